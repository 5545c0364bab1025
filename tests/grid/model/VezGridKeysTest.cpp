// The keys on a real grid through the input simulator and the window's key message: the order
// of the grid's steps around the library's navigation, the clipboard keys, and a grid freed or an
// owner's handler raising on the way.

#include "VezGridTesting.h"

#include "grid/settings/TControlLook.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/TStringList.h"
#include "platform/testing/InputSimulator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {
namespace {

class TClipboardGrid : public TProbeGrid {
public:
    using TProbeGrid::TProbeGrid;
    void CopySelectionToClipboard() override { Log.push_back("copy"); }
    void CutSelectionToClipboard() override { Log.push_back("cut"); }
    std::vector<std::string> Log;
};

class VezGridKeysTest : public VezGridTest {
protected:
    void SetUp() override
    {
        form->SetBounds(0, 0, 800, 600);
        grid = Clip = new TClipboardGrid(form);
        grid->SetColCount(6);
        grid->SetRowCount(30);
        grid->SetBounds(0, 0, 500, 300);
        Show();
        grid->SetFocus();
        grid->OnKeyDown = [this](plat::TObject*, unsigned& Key, plat::TShiftState) {
            Clip->Log.push_back("keydown " + std::to_string(Key));
        };
    }
    void Key(unsigned VirtualKey, plat::TShiftState Shift = {}) { ui.Simulator().KeyPress(VirtualKey, Shift); }
    plat::TPoint Cell() const { return {grid->GetCol(), grid->GetRow()}; }

    TClipboardGrid* Clip = nullptr;
};

TEST_F(VezGridKeysTest, ArrowsMoveOnceAndWrapAfterTheLibrarysStep)
{
    Key(plat::VK_DOWN);
    Key(plat::VK_RIGHT);
    EXPECT_EQ(Cell(), (plat::TPoint{2, 2}));
    EXPECT_EQ(Clip->Log, (std::vector<std::string>{"keydown 40", "keydown 39"}));

    grid->Navigation().SetCursorAdvance(caSnake);
    grid->SetCol(5);
    Key(plat::VK_RIGHT);
    EXPECT_EQ(Cell(), (plat::TPoint{1, 3}));
    grid->SetRow(29);
    grid->SetCol(3);
    Key(plat::VK_DOWN);
    EXPECT_EQ(Cell(), (plat::TPoint{4, 1}));
}

// The cell objects lie at real columns; with real column 1 hidden, display column 2 shows real
// column 3. Space steps its radio group, and selects its radio button before the owner hears of
// it at the real column, as a click does.
TEST_F(VezGridKeysTest, SpaceReachesRadioCellsBehindAHiddenColumn)
{
    grid->ControlLook().SetRadioAlwaysActive(true);
    grid->HideColumn(1);
    plat::TStringList* Items = grid->CreateRadio(3, 1, 0, 0);
    Items->Add("AM");
    Items->Add("FM");
    grid->AddRadioButton(3, 2, false);
    std::vector<int> Clicked;
    grid->OnRadioButtonClick = [&](plat::TObject*, int ACol, int ARow) { Clicked = {ACol, ARow}; };

    grid->FocusCell(2, 1);
    Key(plat::VK_SPACE);
    int Idx = -1;
    ASSERT_TRUE(grid->GetRadioIdx(3, 1, Idx));
    EXPECT_EQ(Idx, 1);

    grid->FocusCell(2, 2);
    Key(plat::VK_SPACE);
    EXPECT_TRUE(grid->IsRadioButtonChecked(3, 2));
    EXPECT_EQ(Clicked, (std::vector<int>{3, 2}));
}

// Form controls in a cell take the keys in their own controls, whatever case the tag is written
// in: neither Enter nor a typed letter opens the grid's editor over them.
TEST_F(VezGridKeysTest, KeysLeaveACellWithFormControlsToThem)
{
    plat::TGridOptions Options = grid->GetOptions();
    Options.Include(plat::goEditing);
    grid->SetOptions(Options);
    grid->SetEnableHTML(true);
    const std::string Form = "<B>x</B><control id=\"c\" type=\"edit\">";
    grid->SetCells(1, 1, Form);
    grid->FocusCell(1, 1);
    Key(plat::VK_RETURN);
    EXPECT_FALSE(grid->GetEditorMode());
    Key('A');
    EXPECT_FALSE(grid->GetEditorMode());
    EXPECT_EQ(grid->GetCells(1, 1), Form);

    // A plain cell beside it opens the editor on Enter.
    grid->FocusCell(2, 1);
    Key(plat::VK_RETURN);
    EXPECT_TRUE(grid->GetEditorMode());
}

// With disjunct rows, Shift and a paging key copy the selection into the row flags: a row
// flagged before outside it is no longer flagged.
TEST_F(VezGridKeysTest, ShiftDownCopiesTheSelectionIntoTheRowFlags)
{
    grid->MouseActions().SetDisjunctRowSelect(true);
    plat::TGridOptions Options = grid->GetOptions();
    Options.Include(plat::goRangeSelect);
    grid->SetOptions(Options);
    grid->FocusCell(1, 1);
    grid->SetRowSelect(20, true);
    Key(plat::VK_DOWN, {plat::ssShift});
    Key(plat::VK_DOWN, {plat::ssShift});
    EXPECT_EQ(grid->GetSelection(), (plat::TGridRect{1, 1, 1, 3}));
    for (int R = 1; R <= 3; ++R)
        EXPECT_TRUE(grid->GetRowSelect(R)) << R;
    EXPECT_FALSE(grid->GetRowSelect(20));
    EXPECT_FALSE(grid->GetRowSelect(4));
}

TEST_F(VezGridKeysTest, ScrollOnlyDownStopsAtTheLastPageAndLeavesTheCell)
{
    grid->Navigation().SetMoveScrollOnly(true);
    const int LastTop = grid->GetRowCount() - grid->GetVisibleRowCount();
    for (int I = 0; I < 40; ++I)
        Key(plat::VK_DOWN);
    EXPECT_EQ(grid->GetTopRow(), LastTop);
    EXPECT_EQ(Cell(), (plat::TPoint{1, 1}));
    Key(plat::VK_NEXT);
    EXPECT_EQ(grid->GetTopRow(), LastTop);
}

TEST_F(VezGridKeysTest, CtrlCReachesTheClipboardOnlyWhenAllowed)
{
    Key('C', {plat::ssCtrl});
    EXPECT_EQ(Clip->Log, (std::vector<std::string>{"keydown 67"}));

    grid->Navigation().SetAllowClipboardShortCuts(true);
    bool Allow = false;
    grid->OnClipboardCopy = [&](plat::TObject*, bool& A) { A = Allow; };
    Key('C', {plat::ssCtrl});
    Allow = true;
    Key('C', {plat::ssCtrl});
    EXPECT_EQ(Clip->Log, (std::vector<std::string>{"keydown 67", "keydown 67", "keydown 67", "copy"}));
}

TEST_F(VezGridKeysTest, InsertAndDeleteRowsFromTheKeyboard)
{
    grid->Navigation().SetAllowInsertRow(true);
    grid->Navigation().SetAllowDeleteRow(true);
    grid->SetCells(1, 3, "three");
    grid->SetFilterActive(true);
    grid->SetRow(3);
    std::vector<int> Inserted;
    grid->OnAutoInsertRow = [&](plat::TObject*, int ARow) {
        Inserted.push_back(ARow);
        EXPECT_FALSE(grid->GetFilterActive());
    };
    Key(plat::VK_INSERT);
    EXPECT_EQ(grid->GetRowCount(), 31);
    EXPECT_EQ(grid->GetCells(1, 4), "three");
    EXPECT_EQ(Inserted, std::vector<int>{3});
    EXPECT_TRUE(grid->GetFilterActive());
    EXPECT_TRUE(grid->GetModified());

    grid->SetModified(false);
    grid->OnCanDeleteRow = [](plat::TObject*, int, bool& CanDelete) { CanDelete = false; };
    Key(plat::VK_DELETE);
    EXPECT_EQ(grid->GetRowCount(), 31);
    EXPECT_FALSE(grid->GetModified());
    EXPECT_TRUE(grid->GetFilterActive());

    grid->OnCanDeleteRow = nullptr;
    Key(plat::VK_DELETE);
    EXPECT_EQ(grid->GetRowCount(), 30);
    EXPECT_EQ(grid->GetCells(1, 3), "three");
    EXPECT_TRUE(grid->GetModified());
}

TEST_F(VezGridKeysTest, InsertAndDeleteTakeTheCurrentRowBelowAHiddenOne)
{
    grid->Navigation().SetAllowInsertRow(true);
    grid->Navigation().SetAllowDeleteRow(true);
    for (int R = 1; R < grid->GetRowCount(); ++R)
        grid->SetCells(1, R, "r" + std::to_string(R));
    grid->HideRow(2);
    // Display row 5 is real row 6.
    grid->SetRow(5);
    ASSERT_EQ(grid->GetCells(1, 5), "r6");
    Key(plat::VK_INSERT);
    EXPECT_EQ(grid->GetCells(1, 5), "");
    EXPECT_EQ(grid->GetCells(1, 6), "r6");
    Key(plat::VK_DELETE);
    EXPECT_EQ(grid->GetCells(1, 5), "r6") << "the new row went, not its neighbour";
    EXPECT_EQ(grid->GetCells(1, 4), "r5");
}

TEST_F(VezGridKeysTest, TheFilterComesBackWhenAnInsertHandlerRaises)
{
    grid->Navigation().SetAllowInsertRow(true);
    grid->SetFilterActive(true);
    grid->OnAutoInsertRow = [](plat::TObject*, int) { throw std::runtime_error("insert"); };
    plat::TMessage Message{plat::WM_KEYDOWN, plat::VK_INSERT, 0, 0};
    EXPECT_THROW(grid->Perform(Message), std::runtime_error);
    EXPECT_TRUE(grid->GetFilterActive());
}

TEST_F(VezGridKeysTest, AGridFreedByItsOwnKeyDownHandlerIsNotTouchedAgain)
{
    // Enter on a cell that cannot be edited fires OnKeyDown from the key table; Down fires it from
    // inside the library's navigation.
    for (const unsigned KeyCode : {unsigned(plat::VK_RETURN), unsigned(plat::VK_DOWN)}) {
        TProbeGrid* Doomed = new TProbeGrid(form);
        Doomed->SetParent(form);
        Doomed->SetBounds(0, 0, 400, 300);
        Doomed->OnKeyDown = [Slot = &Doomed](plat::TObject*, unsigned&, plat::TShiftState) {
            delete std::exchange(*Slot, nullptr);
        };
        plat::TMessage Message{plat::WM_KEYDOWN, KeyCode, 0, 0};
        Doomed->Perform(Message);
        EXPECT_EQ(Doomed, nullptr) << KeyCode;
    }
}

}  // namespace
}  // namespace skelda::grid::testing
