// The popup: opening, choosing, cancelling, sorting, the application's own rows, editing cells
// and the window an event handler shows.

#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/FocusManager.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/testing/Screenshot.h"
#include "tests/grid/griddropdown/GridDropDownFixture.h"

#include "grid/settings/TSortSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>

#include <string>

using namespace plat;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace skelda::grid::testing {
namespace {

class GridDropDownPopupTest : public GridDropDownFixture {
protected:
    // Item i lands on grid row i + 1 because the single fixed header row takes row 0; for example
    // Banana, item 2, shows on row 3, which the tests below rely on.
    GridDropDownPopupTest() { SetItems({"Alpha", "Bravo", "Banana", "Charlie", "Delta"}); }
};

// The drop button, F4 and Alt+Down each open the popup, put the focus in the grid and make the
// chosen item's row current. Alt+Up closes the popup and leaves the choice as it was.
TEST_F(GridDropDownPopupTest, TheMouseAndTheKeyboardOpenTheGrid)
{
    dropDown->SetItemIndex(2);
    ClickDropButton();
    ASSERT_TRUE(dropDown->GetDroppedDown());
    EXPECT_EQ(FocusManager::Focused(), &Grid());
    // Six rows are the header plus the five items. GetCells takes the column first, so (1, 4) is
    // the second column of row 4, Charlie's row.
    EXPECT_EQ(Grid().GetRowCount(), 6);
    EXPECT_EQ(Grid().GetFixedRows(), 1);
    EXPECT_EQ(Grid().GetColCount(), 2);
    EXPECT_EQ(Grid().GetCells(0, 0), "Name");
    EXPECT_EQ(Grid().GetCells(1, 4), "7");
    // Item 2 plus the one header row gives row 3.
    EXPECT_EQ(Grid().GetRow(), 3);
    EXPECT_EQ(dropDown->GetText(), "Banana");
    // Closing with Alt+Up confirms no row, so ItemIndex keeps the 2 it had before the opening.
    Press(VK_UP, {ssAlt});
    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetItemIndex(), 2);

    const struct {
        unsigned Key;
        TShiftState Shift;
    } keys[] = {{VK_F4, {}}, {VK_DOWN, {ssAlt}}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.Key);
        // The key must reach the edit, not the grid that kept the focus from the last opening.
        dropDown->SetFocus();
        Press(k.Key, k.Shift);
        EXPECT_TRUE(dropDown->GetDroppedDown());
        EXPECT_EQ(FocusManager::Focused(), &Grid());
        EXPECT_EQ(Grid().GetRow(), 3);
        // Closes the popup directly so that each key starts from a closed drop-down.
        dropDown->HideDropDown(false);
        ASSERT_FALSE(dropDown->GetDroppedDown());
    }
}

TEST_F(GridDropDownPopupTest, ALeftClickOnADataRowChoosesIt)
{
    Grid().AddCheckBox(1, 5, false, false);
    Open();

    // The header, the right button and a check box choose nothing.
    ui.Simulator().Click(Grid(), CellCentre(0, 0));
    // Column 1 of row 4 is a data cell, so only the right button keeps this click from choosing.
    ui.Simulator().Click(Grid(), CellCentre(1, 4), mbRight);
    EXPECT_TRUE(dropDown->GetDroppedDown());
    // Nothing closed the popup and nothing was selected, so the log is still empty.
    EXPECT_THAT(log.Entries(), IsEmpty());

    // Row 3 holds Banana, item 2.
    ui.Simulator().Click(Grid(), CellCentre(1, 3));

    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetItemIndex(), 2);
    EXPECT_EQ(dropDown->GetText(), "Banana");
    // The popup reports closing before the selection, so "up" comes first.
    EXPECT_THAT(log.Entries(), ElementsAre("up", "select Banana"));
    // Once the choice is made, the focus goes back from the grid to the edit.
    EXPECT_EQ(FocusManager::Focused(), dropDown);
}

// Enter confirms whatever row is current, including the row the opening made current before any
// key moved it.
TEST_F(GridDropDownPopupTest, EnterChoosesTheCurrentRowAlsoRightAfterOpening)
{
    dropDown->SetItemIndex(4);
    Open();
    Press(VK_RETURN);
    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetItemIndex(), 4);
    EXPECT_EQ(dropDown->GetText(), "Delta");
    EXPECT_THAT(log.Entries(), ElementsAre("up", "select Delta"));

    dropDown->SetItemIndex(0);
    Open();
    // Two Downs go from Alpha on row 1 to Banana on row 3. While the popup is open, the edit
    // already follows the current row, before Enter confirms it.
    Press(VK_DOWN);
    Press(VK_DOWN);
    EXPECT_EQ(dropDown->GetText(), "Banana");
    Press(VK_RETURN);
    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetItemIndex(), 2);
    EXPECT_THAT(log.Entries(), ElementsAre("up", "select Banana"));
}

TEST_F(GridDropDownPopupTest, EscapeBringsBackTheItemAndTextOfTheOpening)
{
    const struct {
        const char* Name;
        int ItemIndex;
        std::string Text;
    } cases[] = {
        {"an item", 1, "Bravo"},
        {"no item", -1, ""},
        {"a typed text naming no item", -1, "xyz"},
    };
    // The same fixture drop-down is reused for each case, so every case opens and cancels on its
    // own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        dropDown->SetFocus();
        dropDown->SetItemIndex(c.ItemIndex);
        // Only the third case types. It does so after ItemIndex is set to -1, so the edit holds
        // text that names no item.
        if (!c.Text.empty() && c.ItemIndex < 0)
            Type(c.Text);
        Open();
        // Two Downs change the edit's text, so the restore can be seen. The ASSERT makes sure that
        // holds before Escape.
        Press(VK_DOWN);
        Press(VK_DOWN);
        ASSERT_NE(dropDown->GetText(), c.Text);

        Press(VK_ESCAPE);

        EXPECT_FALSE(dropDown->GetDroppedDown());
        EXPECT_EQ(dropDown->GetItemIndex(), c.ItemIndex);
        EXPECT_EQ(dropDown->GetText(), c.Text);
        // Escape logs only a cancelled close, with no select entry.
        EXPECT_THAT(log.Entries(), ElementsAre("up cancelled"));
    }
}

TEST_F(GridDropDownPopupTest, AnOutsideClickTakesNoRowTheWheelOnlyHighlighted)
{
    dropDown->SetItemIndex(1);
    Open();

    // Two wheel notches of -120 each scroll down from Bravo's row 2. Unlike the arrow keys at the
    // Enter test, the wheel moves the current row without touching the edit's text.
    ui.Simulator().Wheel(Grid(), CellCentre(0, 2), -120);
    ui.Simulator().Wheel(Grid(), CellCentre(0, 2), -120);
    EXPECT_GT(Grid().GetRow(), 2);
    EXPECT_EQ(dropDown->GetText(), "Bravo");
    // Nor does a right click make the highlighted row chosen.
    ui.Simulator().Click(Grid(), CellCentre(0, Grid().GetRow()), mbRight);

    // A click on a control outside the popup closes it.
    ui.Simulator().Click(*other, {5, 5});

    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetItemIndex(), 1);
    EXPECT_EQ(dropDown->GetText(), "Bravo");
    // The close is plain "up": neither cancelled nor followed by a select.
    EXPECT_THAT(log.Entries(), ElementsAre("up"));
}


TEST_F(GridDropDownPopupTest, AHeaderSortKeepsTheChosenItemsRowAndChoosesByItem)
{
    SetItems({"Charlie", "Alpha", "Bravo"});
    dropDown->SetSorting(gsSingleColumn);
    dropDown->SetItemIndex(0);
    Open();
    // Before sorting, Charlie, item 0, sits on row 1.
    ASSERT_EQ(Grid().GetRow(), 1);

    // With gsSingleColumn a header click sorts by the name column, ascending here.
    ui.Simulator().Click(Grid(), CellCentre(0, 0));

    EXPECT_EQ(Rows(), (std::vector<std::string>{"Alpha", "Bravo", "Charlie"}));
    EXPECT_TRUE(dropDown->GetDroppedDown());
    // The current row follows Charlie to row 3 after the sort, and the choice is still item 0.
    EXPECT_EQ(Grid().GetRow(), 3);
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
    EXPECT_EQ(dropDown->GetText(), "Charlie");

    // A row chosen after the sort gives the item it shows, not its position.
    ui.Simulator().Click(Grid(), CellCentre(1, 1));
    EXPECT_EQ(dropDown->GetItemIndex(), 1);
    EXPECT_EQ(dropDown->GetText(), "Alpha");

    // The next opening keeps the sort and finds the item's row again.
    Open();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Alpha", "Bravo", "Charlie"}));
    EXPECT_EQ(Grid().GetRow(), 1);
    // Down from Alpha's row 1 reaches Bravo on row 2, which is item 2 in the unsorted items.
    Press(VK_DOWN);
    Press(VK_RETURN);
    EXPECT_EQ(dropDown->GetItemIndex(), 2);
    EXPECT_EQ(dropDown->GetText(), "Bravo");
}

TEST_F(GridDropDownPopupTest, ASortWhileTheChosenItemHasNoRowKeepsTheCurrentDataRow)
{
    SetItems({"Berlin", "Bonn", "London"});
    dropDown->SetSorting(gsSingleColumn);
    dropDown->SetLookupMethod(lmNarrowDown);
    dropDown->SetAutoShowDropDown(true);
    dropDown->SetItemIndex(0);
    // "on" begins no item, so Berlin stays chosen while the rows narrow to those containing it.
    dropDown->SelectAll();
    Type("on");
    ASSERT_TRUE(dropDown->GetDroppedDown());
    ASSERT_EQ(Rows(), (std::vector<std::string>{"Bonn", "London"}));
    ASSERT_EQ(dropDown->GetItemIndex(), 0);

    // Two header clicks sort ascending and then descending, giving London before Bonn.
    ui.Simulator().Click(Grid(), CellCentre(0, 0));
    ui.Simulator().Click(Grid(), CellCentre(0, 0));

    EXPECT_EQ(Rows(), (std::vector<std::string>{"London", "Bonn"}));
    // Berlin has no row to follow, so the check is only that the current row is still a data row
    // and not the header.
    EXPECT_GE(Grid().GetRow(), Grid().GetFixedRows());
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
    EXPECT_TRUE(dropDown->GetDroppedDown());
}

TEST_F(GridDropDownPopupTest, WithoutItemsTheApplicationsRowsAreShownAndChosen)
{
    // The application fills the grid itself and the drop-down has no items. The rows stand in for
    // the items, in row order.
    FillGrid({"Berlin", "Bern", "Bonn"});
    dropDown->SetItemIndex(1);
    // Index 1 takes its text from the second data row.
    EXPECT_EQ(dropDown->GetText(), "Bern");
    // Stepping counts the grid's data rows.
    Press(VK_DOWN);
    EXPECT_EQ(dropDown->GetItemIndex(), 2);
    EXPECT_EQ(dropDown->GetText(), "Bonn");
    // Bonn is the last data row, so another Down keeps index 2.
    Press(VK_DOWN);
    EXPECT_EQ(dropDown->GetItemIndex(), 2);
    Press(VK_UP);
    ASSERT_EQ(dropDown->GetText(), "Bern");

    Open();
    // Item 1 shows on row 2, below the header.
    EXPECT_EQ(Grid().GetRow(), 2);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Berlin", "Bern", "Bonn"}));
    EXPECT_EQ(dropDown->GetColumns().Count(), 2);
    Press(VK_UP);
    EXPECT_EQ(dropDown->GetText(), "Berlin");
    EXPECT_EQ(dropDown->GetItemIndex(), 0);
    // Escape restores the index and text from the moment of opening, Bern and 1, even though Up
    // had moved to Berlin.
    Press(VK_ESCAPE);
    EXPECT_EQ(dropDown->GetText(), "Bern");
    EXPECT_EQ(dropDown->GetItemIndex(), 1);

    Open();
    // Row 3 holds Bonn, which becomes item 2.
    ui.Simulator().Click(Grid(), CellCentre(0, 3));
    EXPECT_FALSE(dropDown->GetDroppedDown());
    EXPECT_EQ(dropDown->GetItemIndex(), 2);
    EXPECT_EQ(dropDown->GetText(), "Bonn");
    EXPECT_THAT(log.Entries(), ElementsAre("up", "select Bonn"));
}

TEST_F(GridDropDownPopupTest, WithoutItemsEveryOpeningShowsTheLookupTextsWhole)
{
    // The application names no columns: the drop-down makes its own for the grid's.
    dropDown->GetColumns().Clear();
    FillGrid({"2026-11-02", "2026-11-03", "2026-12-24"});
    // The text is measured on the grid's own canvas, so it can be compared with the grid's column
    // width.
    const int textPx = Grid().Canvas().TextWidth("2026-11-02");
    std::vector<int> widths;
    for (int opening = 0; opening < 3; ++opening) {
        Open();
        widths.push_back(Grid().GetColWidths(0));
        Press(VK_ESCAPE);
    }
    // The first opening sizes the column to its widest cell; the later ones spread the columns by
    // those widths over the popup, which keeps one pixel of the room back.
    EXPECT_GT(widths[0], textPx);
    // Every width w must satisfy widths[0] - 1 <= w <= widths[0]; a first width of 100 allows only
    // 99 or 100 later.
    EXPECT_THAT(widths, ::testing::Each(::testing::AllOf(::testing::Ge(widths[0] - 1), ::testing::Le(widths[0]))));
}

TEST_F(GridDropDownPopupTest, AModalDialogFromAButtonCellKeepsThePopupOpen)
{
    // The button is added in OnBeforeDropDown, so it is on the grid for this opening. It sits at
    // column 1, row 2, which is Bravo's row.
    dropDown->OnBeforeDropDown = [this](TObject*) { Grid().AddButton(1, 2, 40, 16, "...", grid::haCenter, grid::vaCenter); };
    // The dialog is owned by the popup, so it is created in the popup's context.
    auto* dialog = new TForm(&Popup());
    dialog->SetBounds(50, 50, 120, 60);
    auto* dialogEdit = new TEdit(dialog);
    dialogEdit->SetParent(dialog);
    dialogEdit->SetBounds(5, 5, 100, 21);
    // The handler logs who sent the click and at which cell. While it runs, the popup must be
    // blocking activation, or the modal dialog taking the focus could close it.
    dropDown->OnGridButtonClick = [&](TObject* Sender, int ACol, int ARow) {
        log.Add((Sender == &Grid() ? "grid " : "other ") + std::to_string(ACol) + "," + std::to_string(ARow));
        EXPECT_TRUE(Popup().GetBlockActivate());
        // ShowModal does not return until the dialog ends. The queued action runs inside its loop,
        // types into the dialog's edit and ends it with mrOk.
        ui.Queue().WhenIdle([&] {
            ui.Simulator().TypeText("ok");
            dialog->SetModalResult(mrOk);
        });
        log.Add(dialog->ShowModal() == mrOk ? "dialog ok" : "dialog not ok");
    };
    // Buttons of cells that cannot be edited are disabled.
    dropDown->SetGridEditable(true);
    dropDown->SetItemIndex(0);
    Open();

    const TRect button = Grid().GetButtonRect(1, 2);
    ui.Simulator().Click(Grid(), {(button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2});
    // Lets pending messages run so that the queued idle action and the modal loop finish before
    // the checks.
    ui.Pump();

    EXPECT_EQ(dialogEdit->GetText(), "ok");
    EXPECT_THAT(log.Entries(), ElementsAre("grid 1,2", "dialog ok"));
    EXPECT_TRUE(dropDown->GetDroppedDown());
    EXPECT_TRUE(Popup().GetVisible());
    // Once the handler has returned, the popup stops blocking activation.
    EXPECT_FALSE(Popup().GetBlockActivate());
}

TEST_F(GridDropDownPopupTest, TheEditTakingTheFocusRemovesTheNarrowing)
{
    SetItems({"Berlin", "Bern", "Bonn"});
    dropDown->SetLookupMethod(lmNarrowDown);
    Open();
    Type("ber");
    ASSERT_EQ(Rows(), (std::vector<std::string>{"Berlin", "Bern"}));
    Press(VK_ESCAPE);
    ASSERT_FALSE(dropDown->GetDroppedDown());

    // The focus leaves the edit and comes back; this entry is what clears the narrowing.
    other->SetFocus();
    dropDown->SetFocus();

    EXPECT_EQ(Rows(), (std::vector<std::string>{"Berlin", "Bern", "Bonn"}));
    // The search starts afresh too.
    Open();
    // "o" is in Bonn only. A search that had kept "ber" would now look for "bero" and show
    // nothing.
    Type("o");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Bonn"}));
}

TEST_F(GridDropDownPopupTest, TheOpenPopupSortedAndNarrowedLooksRight)
{
    SetItems({"Charlie", "Alpha", "Bravo", "Banana", "Delta"});
    // Column 1 gets a colour and right alignment, so both can be seen in the screenshots.
    dropDown->GetColumns().GetItem(1).SetColor(0xE0FFFF);
    dropDown->GetColumns().GetItem(1).SetAlignment(taRightJustify);
    dropDown->SetSorting(gsSingleColumn);
    dropDown->SetLookupMethod(lmNarrowDown);
    dropDown->SetItemIndex(2);
    Open();
    // The header click sorts by name before the first screenshot.
    ui.Simulator().Click(Grid(), CellCentre(0, 0));
    const QImage sorted = plat::testing::Screenshot(Popup(), "griddropdown-open-sorted.png");
    EXPECT_FALSE(sorted.isNull());
    // Among the five items, only Banana contains "an".
    Type("an");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Banana"}));
    const QImage narrowed = plat::testing::Screenshot(Popup(), "griddropdown-open-narrowed.png");
    EXPECT_FALSE(narrowed.isNull());
    Press(VK_RETURN);
    EXPECT_EQ(dropDown->GetText(), "Banana");
    // This screenshot is of the closed edit showing the confirmed text, not of the popup.
    const QImage closed = plat::testing::Screenshot(*dropDown, "griddropdown-closed.png");
    EXPECT_FALSE(closed.isNull());
}

}  // namespace
}  // namespace skelda::grid::testing
