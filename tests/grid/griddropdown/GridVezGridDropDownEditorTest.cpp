// The grid drop-down as a string grid's cell editor, made through the creator the test registers:
// opening over its cell filled from it, the grid's keys with the popup closed and open, the
// value written back and Escape leaving the cell as it was.

#include "dropdowns/base/TDropDownForm.h"
#include "grid/griddropdown/TDropDownColumn.h"
#include "grid/griddropdown/TDropDownItem.h"
#include "grid/griddropdown/TGridVezGridDropDown.h"
#include "grid/griddropdown/TVezColGrid.h"
#include "foundation/ColorTones.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/TStringList.h"
#include "tests/grid/model/VezGridTesting.h"

#include <gtest/gtest.h>

#include <string>

namespace skelda::grid::testing {
namespace {

using grid::testing::VezGridTest;

class GridVezGridDropDownEditorTest : public VezGridTest {
protected:
    void SetUp() override
    {
        TGridVezGridDropDown::RegisterGridEditor();
        VezGridTest::SetUp();
        Layout();
        TGridVezGridDropDown& Lookup = Editor();
        Lookup.GetColumns().Add().SetHeader("Name");
        Lookup.GetColumns().Add().SetHeader("Length");
        for (const std::string Name : {"Alpha", "Bravo", "Charlie"}) {
            plat::TStringList& Lines = Lookup.GetItems().Add().Text();
            Lines.Add(Name);
            Lines.Add(std::to_string(Name.size()));
        }
        grid->SetDefaultEditor(grid::edVezGridDropDown);
        Home();
    }
    void TearDown() override { TGridVezGridDropDown::UnregisterGridEditor(); }

public:
    // Six columns of 40 rows, editable, shown.
    void Layout()
    {
        grid->SetBounds(0, 0, 560, 300);
        grid->SetColCount(6);
        grid->SetRowCount(40);
        grid->SetDefaultColWidth(110);
        grid->SetDefaultRowHeight(24);
        grid->SetOptions(grid->GetOptions().Include(plat::goEditing).Include(plat::goTabs));
        Show();
    }
    TGridVezGridDropDown& Editor()
    {
        grid::TVezGridDropDownEditor* Made = grid->VezGridDropDown();
        EXPECT_NE(Made, nullptr);
        return dynamic_cast<TGridVezGridDropDown&>(Made->Control());
    }
    // The grid has the focus on the cell (2, 3), which holds "Bravo", no editor open.
    void Home()
    {
        grid->SetCells(2, 3, "Bravo");
        grid->SetFocus();
        grid->SetCol(2);
        grid->SetRow(3);
        ui.Pump();
    }
    void Key(unsigned VirtualKey, plat::TShiftState Shift = {})
    {
        ui.Simulator().KeyPress(VirtualKey, Shift);
        ui.Pump();
    }
    void Type(const std::string& Text)
    {
        for (const char Ch : Text) {
            ui.Simulator().TypeText(std::string(1, Ch));
            ui.Pump();
        }
    }
    bool OpenAt(int ACol, int ARow)
    {
        const TGridVezGridDropDown& Lookup = Editor();
        return Lookup.GetVisible() && Lookup.GetLeft() == grid->CellRect(ACol, ARow).Left &&
               Lookup.GetTop() == grid->CellRect(ACol, ARow).Top;
    }
    // No editor left open; the popup may not reopen at once after a close.
    void Close()
    {
        if (Editor().GetDroppedDown())
            Editor().HideDropDown(true);
        if (Editor().GetVisible())
            grid->HideInplaceEdit();
        ui.Clock().Advance(1000);
        Home();
    }
};

TEST_F(GridVezGridDropDownEditorTest, ItOpensOverItsCellFilledFromItInTheGridsStyle)
{
    grid->SetComponentStyle(foundation::tsOffice2007Obsidian);
    Key(plat::VK_F2);
    TGridVezGridDropDown& Lookup = Editor();
    ASSERT_TRUE(OpenAt(2, 3));
    EXPECT_TRUE(Lookup.Focused());
    EXPECT_EQ(Lookup.GetText(), "Bravo");
    EXPECT_TRUE(Lookup.GetEditorEnabled());
    ASSERT_NE(Lookup.Grid(), nullptr);
    EXPECT_TRUE(Lookup.Grid()->GetFixedRowAlways());
    EXPECT_EQ(Lookup.GetComponentStyle(), foundation::tsOffice2007Obsidian);

    // The grid's tones reach the editor it made.
    const foundation::TColorTones Tones = foundation::MakeMetroTones(true, plat::clGreen, plat::clBlack);
    grid->SetColorTones(Tones);
    EXPECT_EQ(Lookup.GetBorderColor(), Tones.Background.BorderColor);
}

// A grid that has tried to open such a cell before the creator was registered opens it once the
// creator is there.
TEST_F(GridVezGridDropDownEditorTest, ACreatorRegisteredAfterTheGridWasMadeOpensItsCells)
{
    TGridVezGridDropDown::UnregisterGridEditor();
    delete grid;
    grid = new grid::testing::TProbeGrid(form);
    Layout();
    grid->SetDefaultEditor(grid::edVezGridDropDown);
    Home();
    Key(plat::VK_F2);
    EXPECT_EQ(grid->VezGridDropDown(), nullptr);
    EXPECT_FALSE(grid->GetEditActive());

    TGridVezGridDropDown::RegisterGridEditor();
    Key(plat::VK_F2);
    ASSERT_TRUE(OpenAt(2, 3));
    EXPECT_TRUE(Editor().Focused());
    EXPECT_EQ(Editor().GetText(), "Bravo");
}

// The chosen row follows the cell's text, from the items or from rows the application wrote into
// the popup's grid, so that Enter on the popup as it opened keeps the cell's value.
TEST_F(GridVezGridDropDownEditorTest, ThePopupOpensOnTheRowOfTheCellsText)
{
    TGridVezGridDropDown& Lookup = Editor();
    for (const bool UseItems : {true, false}) {
        SCOPED_TRACE(UseItems ? "items" : "the application's rows");
        Lookup.SetUseItems(UseItems);
        if (!UseItems) {
            TVezColGrid& Popup = *Lookup.Grid();
            Popup.SetColCount(2);
            Popup.SetRowCount(4);
            const char* Names[] = {"Name", "Delta", "Echo", "Charlie"};
            for (int Row = 0; Row < 4; ++Row)
                Popup.SetCells(0, Row, Names[Row]);
        }
        grid->SetCells(2, 3, "Charlie");
        Key(plat::VK_F2);
        EXPECT_EQ(Lookup.GetItemIndex(), 2);
        Key(plat::VK_DOWN, {plat::ssAlt});
        ASSERT_TRUE(Lookup.GetDroppedDown());
        Key(plat::VK_RETURN);
        EXPECT_FALSE(Lookup.GetVisible());
        EXPECT_EQ(grid->GetCells(2, 3), "Charlie");
        Close();
    }
}

// Where the edit stands after a key: the editor closed with the grid focused on (Col, Row), or
// open on (Col, Row) (Tab opens it on the next cell), and whether its popup is still open.
struct TAfterKey {
    bool EditorOpen;
    bool PopupOpen;
    int Col;
    int Row;
};

// The popup's grid keeps Tab and its own navigation keys; Enter takes its row and ends the edit.
TEST_F(GridVezGridDropDownEditorTest, TheGridsKeysLeaveTheCellUntouchedWithThePopupClosedOrOpen)
{
    struct Case {
        const char* Name;
        unsigned Key;
        TAfterKey Closed;
        TAfterKey Open;
    };
    const TAfterKey Stays{true, false, 2, 3};
    const TAfterKey InPopup{true, true, 2, 3};
    const TAfterKey Left{false, false, 2, 3};
    const Case Cases[] = {
        {"Tab", plat::VK_TAB, {true, false, 3, 3}, InPopup},
        {"Enter", plat::VK_RETURN, Left, Left},
        {"Escape", plat::VK_ESCAPE, Left, Left},
        {"Up", plat::VK_UP, {false, false, 2, 2}, InPopup},
        {"Down", plat::VK_DOWN, {false, false, 2, 4}, InPopup},
        {"End", plat::VK_END, Stays, InPopup},
    };
    for (const Case& C : Cases)
        for (const bool Dropped : {false, true}) {
            SCOPED_TRACE(std::string(C.Name) + (Dropped ? " popup open" : " popup closed"));
            const TAfterKey& After = Dropped ? C.Open : C.Closed;
            Key(plat::VK_F2);
            ASSERT_TRUE(OpenAt(2, 3));
            if (Dropped) {
                Key(plat::VK_DOWN, {plat::ssAlt});
                ASSERT_TRUE(Editor().GetDroppedDown());
            }
            Key(C.Key);
            EXPECT_EQ(grid->GetCol(), After.Col);
            EXPECT_EQ(grid->GetRow(), After.Row);
            EXPECT_EQ(OpenAt(After.Col, After.Row), After.EditorOpen);
            EXPECT_EQ(Editor().GetDroppedDown(), After.PopupOpen);
            EXPECT_EQ(grid->Focused(), !After.EditorOpen);
            // A closing popup never leaves a hidden editor's window open.
            if (!Editor().GetVisible()) {
                EXPECT_FALSE(Editor().GetDropDownForm()->GetVisible());
            }
            EXPECT_EQ(grid->GetCells(2, 3), "Bravo");
            Close();
        }
}

TEST_F(GridVezGridDropDownEditorTest, EnterWritesWhatTheUserChoseAndEscapeLeavesTheCellAsItWas)
{
    struct Case {
        const char* Name;
        void (*Change)(GridVezGridDropDownEditorTest&);
        std::string Written;
    };
    const Case Cases[] = {
        {"typed", [](GridVezGridDropDownEditorTest& T) { T.Type("Ch"); }, "Charlie"},
        {"chosen in the popup",
         [](GridVezGridDropDownEditorTest& T) {
             T.Key(plat::VK_DOWN, {plat::ssAlt});
             T.Key(plat::VK_DOWN);
         },
         "Charlie"},
    };
    for (const Case& C : Cases)
        for (const bool Cancel : {true, false}) {
            SCOPED_TRACE(std::string(C.Name) + (Cancel ? " Escape" : " Enter"));
            Key(plat::VK_F2);
            C.Change(*this);
            Key(Cancel ? plat::VK_ESCAPE : plat::VK_RETURN);
            EXPECT_FALSE(Editor().GetVisible());
            EXPECT_EQ(grid->GetCells(2, 3), Cancel ? "Bravo" : C.Written);
            Close();
        }
}

// Typed on the closed cell, a scanner's keys come faster than the event queue runs: the one that
// opens the editor still goes in first, so that the letters complete the item they spell.
TEST_F(GridVezGridDropDownEditorTest, TheCharacterThatOpensItStaysAheadOfTheKeysTypedAfterIt)
{
    for (const bool Fast : {false, true}) {
        SCOPED_TRACE(Fast ? "typed fast" : "typed key by key");
        if (Fast)
            ui.Simulator().TypeText("Ch");
        else
            Type("Ch");
        ui.Pump();
        Key(plat::VK_RETURN);
        EXPECT_EQ(grid->GetCells(2, 3), "Charlie");
        Close();
    }
}

}  // namespace
}  // namespace skelda::grid::testing
