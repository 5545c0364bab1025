// Editor links on a real grid, through the input simulator: an edit over a cell ended by Enter,
// Escape in a popup, the arrows kept by a combo or handed back, the popup at the cell's corner,
// Tab with goTabs opening the next cell, the dialog code the grid's hook gives the control, two
// popup links in turn, a freed link.
//
// The editor engine opens a link from its edCustom row and commits it from HideSpecialEditor;
// the first test goes through the engine, the others open the link with ShowLinkEditor where the
// engine would.

#include "VezGridTesting.h"

#include "grid/settings/TNavigation.h"
#include "platform/controls/core/VirtualKeys.h"
#include "tests/grid/editing/link/TestEditLinks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class VezGridLinkTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        grid->SetColCount(5);
        grid->SetRowCount(5);
        grid->SetCells(1, 1, "old");
        grid->SetOptions(grid->GetOptions().Include(plat::goEditing));
        Show();
        grid->SetFocus();
        ui.Pump();
        grid->SetEditLink(link);
    }
    void Key(unsigned VirtualKey, plat::TShiftState Shift = {})
    {
        ui.Simulator().KeyPress(VirtualKey, Shift);
        ui.Pump();
    }
    std::vector<std::string> Log;
    TEditBoxLink* link = new TEditBoxLink(form, Log);
};

TEST_F(VezGridLinkTest, AnEditEndedByEnterShowsFillsCommitsChecksAndAdvancesInOrder)
{
    grid->Navigation().SetAdvanceOnEnter(true);
    grid->SetDefaultEditor(edCustom);
    grid->OnGetEditorType = [&](plat::TObject*, int C, int R, TEditorType&) {
        Log.push_back("OnGetEditorType " + CellName(C, R));
    };
    grid->OnGetEditorProp = [&](plat::TObject*, int C, int R, TEditLink* L) {
        Log.push_back("OnGetEditorProp " + CellName(C, R) + (L == link ? " link" : ""));
    };
    grid->OnSetEditText = [&](plat::TObject*, int C, int R, const std::string& Value) {
        Log.push_back("SetEditText " + CellName(C, R) + " " + Value);
    };
    grid->OnCellValidate = [&](plat::TObject*, int C, int R, std::string& Value, bool&) {
        Log.push_back("OnCellValidate " + CellName(C, R) + " " + Value);
    };
    grid->OnEditingDone = [&](plat::TObject*) { Log.push_back("OnEditingDone"); };
    grid->OnEditCellDone = [&](plat::TObject*, int C, int R) { Log.push_back("OnEditCellDone " + CellName(C, R)); };
    grid->OnSelectCell = [&](plat::TObject*, int C, int R, bool&) { Log.push_back("OnSelectCell " + CellName(C, R)); };
    grid->OnRowChanging = [&](plat::TObject*, int From, int To, bool&) {
        Log.push_back("OnRowChanging " + std::to_string(From) + ">" + std::to_string(To));
    };
    grid->OnCellChanging = [&](plat::TObject*, int, int, int NewRow, int NewCol, bool&) {
        Log.push_back("OnCellChanging " + CellName(NewCol, NewRow));
    };

    grid->FocusCell(1, 1);
    Log.clear();
    Key(plat::VK_F2);
    ASSERT_NE(link->Control, nullptr);
    EXPECT_TRUE(link->Control->Focused());
    EXPECT_EQ(link->Grid(), grid);
    ui.Simulator().TypeText("x");
    ui.Pump();
    Key(plat::VK_RETURN);

    const auto Rect = [](const plat::TRect& R) {
        return "SetRect " + std::to_string(R.Left) + "," + std::to_string(R.Top) + "," + std::to_string(R.Right) +
               "," + std::to_string(R.Bottom);
    };
    EXPECT_THAT(Log, ElementsAre("OnGetEditorType 1,1", "CreateEditor", Rect(grid->CellRect(1, 1)), "SetVisible 1",
                                 "SetCellProps", "SetProperties", "OnGetEditorProp 1,1 link", "SetEditorValue old",
                                 "SetFocus 1",
                                 // Enter: the engine's commit, then the check of the same cell validates it.
                                 "SetEditText 1,1 x", "SetVisible 0", "OnEditingDone", "OnCellValidate 1,1 x",
                                 "OnSelectCell 1,1",
                                 // The advance to the next cell, which opens the link there.
                                 "OnCellChanging 2,1", "OnSelectCell 2,1", "OnGetEditorType 2,1", "CreateEditor",
                                 Rect(grid->CellRect(2, 1)), "SetVisible 1", "SetCellProps", "SetProperties",
                                 "OnGetEditorProp 2,1 link", "SetEditorValue ", "SetFocus 1",
                                 // After the key's message is done.
                                 "OnEditCellDone 1,1"));
    EXPECT_EQ(grid->GetCells(1, 1), "x");
    EXPECT_EQ(grid->GetCol(), 2);
}

TEST_F(VezGridLinkTest, TheCommitWritesTheValueHidesTheControlAndGivesItsProcedureBack)
{
    grid->SetOptions(grid->GetOptions().Include(plat::goTabs));
    grid->ShowLinkEditor(1, 1);
    plat::TEdit& Edit = *link->Control;
    Edit.SetText("typed");
    // Where the engine's HideSpecialEditor commits an edCustom cell (a real column).
    grid->HideLinkEditor(1, 1);
    EXPECT_EQ(grid->GetCells(1, 1), "typed");
    EXPECT_FALSE(Edit.GetVisible());
    plat::TEdit Plain(form);
    EXPECT_EQ(Edit.Perform(plat::WM_GETDLGCODE), Plain.Perform(plat::WM_GETDLGCODE));
}

// A block whose base column is hidden shows from its first shown column: the link stands there and
// edits the base, at its real column.
TEST_F(VezGridLinkTest, ALinkOverABlockWhoseBaseColumnIsHiddenEditsTheBase)
{
    grid->SetDefaultEditor(edCustom);
    grid->OnGetEditorProp = [&](plat::TObject*, int C, int R, TEditLink*) {
        Log.push_back("OnGetEditorProp " + CellName(C, R));
    };
    grid->MergeCells(1, 1, 2, 1);
    grid->HideColumn(1);
    grid->FocusCell(grid->DisplColIndex(2), 1);
    Log.clear();
    Key(plat::VK_F2);
    ASSERT_NE(link->Control, nullptr);
    EXPECT_EQ(link->EditCell(), plat::Point(1, 1));
    EXPECT_THAT(Log, Contains("OnGetEditorProp 1,1"));
    EXPECT_THAT(Log, Contains("SetEditorValue old"));
    link->Control->SetText("typed");
    Key(plat::VK_RETURN);
    EXPECT_EQ(grid->GetCells(1, 1), "typed");
    EXPECT_EQ(grid->GetCells(2, 1), "");
}

TEST_F(VezGridLinkTest, APopupOpensAtTheCellsCornerAsWideAsTheCellAndEscapeKeepsTheCell)
{
    link->SetEditStyle(esPopup);
    link->SetAutoPopupWidth(true);
    link->SetPopupHeight(60);
    grid->ShowLinkEditor(1, 1);

    const plat::TRect R = grid->CellRect(1, 1);
    const plat::TPoint Corner = grid->ClientToScreen({R.Left, R.Top});
    plat::TWinControl* Popup = link->GetParent();
    ASSERT_NE(Popup, nullptr);
    EXPECT_EQ(Popup->GetBoundsRect(), plat::Bounds(Corner.X, Corner.Y, R.Right - R.Left, 60));
    EXPECT_TRUE(Popup->GetVisible());
    EXPECT_EQ(link->Control->GetText(), "old");

    ui.Simulator().TypeText("new");
    ui.Pump();
    Key(plat::VK_ESCAPE);
    EXPECT_EQ(grid->GetCells(1, 1), "old");
    EXPECT_FALSE(Popup->GetVisible());
    EXPECT_EQ(link->Control, nullptr);
}

TEST_F(VezGridLinkTest, TabWithGoTabsMovesOnAndOpensTheNextCellsEditorThroughF2)
{
    grid->SetOptions(grid->GetOptions().Include(plat::goTabs));
    std::vector<unsigned> GridKeys;
    grid->OnKeyDown = [&](plat::TObject*, unsigned& Key, plat::TShiftState) { GridKeys.push_back(Key); };
    grid->ShowLinkEditor(1, 1);

    // The hook makes the edit ask for Tab, so the form does not take it.
    EXPECT_EQ(link->Control->Perform(plat::WM_GETDLGCODE), 0x83);
    Key(plat::VK_TAB);
    EXPECT_EQ(grid->GetCol(), 2);
    EXPECT_THAT(GridKeys, Contains(plat::VK_F2));
    EXPECT_TRUE(grid->GetEditorMode());
}

TEST_F(VezGridLinkTest, WithoutGoTabsTheHookLeavesTheDialogCodeToTheControl)
{
    plat::TEdit Plain(form);
    const plat::LRESULT Own = Plain.Perform(plat::WM_GETDLGCODE);
    grid->ShowLinkEditor(1, 1);
    EXPECT_EQ(link->Control->Perform(plat::WM_GETDLGCODE), Own);
}

TEST_F(VezGridLinkTest, AComboThatWantsUpAndDownKeepsThemAndOtherwiseTheGridMovesOn)
{
    std::vector<std::string> ComboLog;
    auto* combo = new TComboBoxLink(form, ComboLog);
    grid->SetEditLink(combo);
    for (bool Wants : {true, false}) {
        SCOPED_TRACE(Wants ? "wants" : "hands back");
        combo->SetWantKeyUpDown(Wants);
        grid->ShowLinkEditor(1, 1);
        ASSERT_TRUE(combo->Control->Focused());
        Key(plat::VK_DOWN);
        EXPECT_EQ(grid->GetRow(), Wants ? 1 : 2);
        EXPECT_EQ(combo->Control->Focused(), Wants);
        EXPECT_EQ(combo->Control->GetEnabled(), Wants);
    }
}

TEST_F(VezGridLinkTest, TwoPopupLinksInTurnEachKeepTheirOwnForm)
{
    std::vector<std::string> OtherLog;
    auto* other = new TEditBoxLink(form, OtherLog);
    for (TEditLink* L : {static_cast<TEditLink*>(link), static_cast<TEditLink*>(other)}) {
        L->SetEditStyle(esPopup);
        L->SetPopupWidth(90);
        L->SetPopupHeight(40);
    }
    grid->ShowLinkEditor(1, 1);
    plat::TWinControl* First = link->GetParent();
    Key(plat::VK_ESCAPE);

    grid->SetEditLink(other);
    grid->ShowLinkEditor(1, 1);
    plat::TWinControl* Second = other->GetParent();
    EXPECT_NE(Second, First);
    Key(plat::VK_ESCAPE);

    // The first link's form was neither freed nor taken by the second: it opens again.
    grid->SetEditLink(link);
    grid->ShowLinkEditor(1, 1);
    EXPECT_EQ(link->GetParent(), First);
    EXPECT_TRUE(First->GetVisible());
    EXPECT_FALSE(Second->GetVisible());
    Key(plat::VK_ESCAPE);
}

TEST_F(VezGridLinkTest, AFreedLinkIsForgottenAndItsRoutedControlLeftAlone)
{
    grid->ShowLinkEditor(1, 1);
    delete link;
    EXPECT_EQ(grid->GetEditLink(), nullptr);
    EXPECT_EQ(grid->LinkEditControl(), nullptr);
    grid->ShowLinkEditor(1, 1);
    grid->HideLinkEditor(1, 1);
}

}  // namespace
}  // namespace skelda::grid::testing
