// The editor engine on a real grid: whether an editor shows and of which kind, the edit text,
// the special editors' table, the edit-done notice and its arrival after the current message,
// scrolling with editors and controls over cells, and what raising or grid-freeing events leave.

#include "VezGridTesting.h"

#include "grid/cells/TCellProperties.h"
#include "grid/editing/engine/TSpecialEditorTable.h"
#include "grid/settings/TMouseActions.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/standard/TComboBox.h"
#include "platform/controls/standard/TPanel.h"
#include "platform/core/TStrings.h"
#include "platform/grids/TInplaceEdit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Brings GetEditText and FocusCell from TVezEzuzorEvad into the public section, so the tests can
// call them directly on the grid; the constructors are TProbeGrid's.
class TEngineGrid : public TProbeGrid {
public:
    using TProbeGrid::TProbeGrid;
    using TVezEzuzorEvad::GetEditText;
    using TVezEzuzorEvad::FocusCell;
};

// Each test compares Log, in which the grid's events and the spin editor's handlers record
// themselves in the order they ran, against an exact sequence.
class VezGridEngineTest : public VezGridTest {
protected:
    void SetUp() override
    {
        form->SetBounds(0, 0, 800, 600);
        // Both pointers name the same grid: grid serves the common calls and engineGrid the
        // members made public above.
        grid = engineGrid = new TEngineGrid(form);
        grid->SetColCount(6);
        grid->SetRowCount(60);
        grid->SetDefaultRowHeight(20);
        // goEditing must be on for any editor to show, and the double-click test expects it to be
        // switched off again later.
        grid->SetOptions(grid->GetOptions().Include(plat::goEditing));
        // Escape in the typing test must bring back this text.
        grid->SetCells(2, 3, "old");
        Show();
        grid->SetFocus();
        // Every test works on shown column 2, row 3, which is why the logs read "2,3".
        engineGrid->FocusCell(2, 3, true);
        grid->OnEditingDone = [this](plat::TObject*) { Log.push_back("OnEditingDone"); };
        // Unlike OnEditingDone, this event carries the cell, so the log shows which column the
        // notice reported.
        grid->OnEditCellDone = [this](plat::TObject*, int ACol, int ARow) {
            Log.push_back("OnEditCellDone " + std::to_string(ACol) + "," + std::to_string(ARow));
        };
    }

    // A spin editor for the tests: the shown cell and the committed real column in the log.
    void RegisterSpin()
    {
        // The show handler returns true after logging the shown cell. The commit handler logs the
        // real column, then throws if CommitRaises is set; otherwise it writes "spun" into the
        // cell.
        grid->RegisterSpecialEditor(
            edSpinEdit, {[this](int ACol, int ARow) {
                             Log.push_back("show " + std::to_string(ACol) + "," + std::to_string(ARow));
                             return true;
                         },
                         [this](int ARealCol, int ARow) {
                             Log.push_back("commit " + std::to_string(ARealCol) + "," + std::to_string(ARow));
                             if (CommitRaises)
                                 throw std::runtime_error("commit");
                             // Writing by the real column is what lets the hidden-column test read
                             // "spun" back at column 3.
                             grid->SetDisplEditText(ARealCol, ARow, "spun");
                             return true;
                         },
                         {}});
    }
    // InplaceEditor can be null before any editor has been made, so its visibility is read only
    // after that check.
    bool EditorShown() const { return grid->InplaceEditor() && grid->InplaceEditor()->GetVisible(); }

    TEngineGrid* engineGrid = nullptr;
    std::vector<std::string> Log;
    // Set only by the guards test, to make the commit raise.
    bool CommitRaises = false;
};

TEST_F(VezGridEngineTest, TheCellDecidesWhetherTheTextEditorShowsASpecialEditorOpensOrNothingDoes)
{
    // Shows means the text editor is visible. EditActive means a non-text editor took the edit
    // instead.
    struct Case {
        const char* Name;
        std::function<void(TEngineGrid&)> Arrange;
        bool Shows;
        bool EditActive;
    };
    const Case Cases[] = {
        {"a text kind", [](TEngineGrid& G) { G.SetDefaultEditor(edFloat); }, true, false},
        {"edNone", [](TEngineGrid& G) { G.SetDefaultEditor(edNone); }, false, false},
        {"the owner's edNone",
         [](TEngineGrid& G) { G.OnGetEditorType = [](plat::TObject*, int, int, TEditorType& E) { E = edNone; }; }, false,
         false},
        {"a clickable cell object", [](TEngineGrid& G) { G.AddCheckBox(2, 3, false, false); }, false, false},
        {"a special kind with an editor", [](TEngineGrid& G) { G.SetDefaultEditor(edSpinEdit); }, false, true},
        {"a special kind without one", [](TEngineGrid& G) { G.SetDefaultEditor(edVezGridDropDown); }, false, false},
        {"the link's kind", [](TEngineGrid& G) { G.SetDefaultEditor(edCustom); }, false, true},
        {"a data check box", [](TEngineGrid& G) { G.SetDefaultEditor(edDataCheckBox); }, false, true},
    };
    RegisterSpin();
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Each pass first ends any edit, then resets the default editor, the owner's event, the
        // check box and the editor mode, so a case cannot inherit the previous case's state.
        grid->HideInplaceEdit();
        grid->SetDefaultEditor(edNormal);
        grid->OnGetEditorType = nullptr;
        grid->RemoveCheckBox(2, 3);
        grid->SetEditorMode(false);
        C.Arrange(*engineGrid);
        // The library's editor mode asks CanEditShow whether its editor shows.
        grid->SetEditorMode(true);
        EXPECT_EQ(EditorShown(), C.Shows);
        EXPECT_EQ(grid->GetEditActive(), C.EditActive);
    }
    // Each "OnEditingDone" comes from the hide that follows an open edit. The first comes from
    // edFloat's text editor, hidden at the start of the edNone pass. The spin pass gives "show
    // 2,3", and the next pass's hide gives "commit 2,3" and "OnEditingDone". The last two come
    // from edCustom and edDataCheckBox.
    grid->HideInplaceEdit();
    // The text editor announces the end of its edit as it loses the focus to the grid; the
    // special editors announce theirs when committed.
    EXPECT_THAT(Log, ElementsAre("OnEditingDone", "show 2,3", "commit 2,3", "OnEditingDone", "OnEditingDone",
                                 "OnEditingDone"));
}

TEST_F(VezGridEngineTest, TheEditTextLosesItsTagsUnlessEditWithTagsAndTheEditorShowsIt)
{
    // Without EditWithTags, "<b>" and "</b>" are dropped and "<BR>" becomes "\r\n", giving
    // "bold\r\nnext".
    grid->SetCells(2, 3, "<b>bold</b><BR>next");
    EXPECT_EQ(engineGrid->GetEditText(2, 3), "bold\r\nnext");
    grid->SetEditWithTags(true);
    EXPECT_EQ(engineGrid->GetEditText(2, 3), "<b>bold</b><BR>next");

    grid->SetCells(2, 3, "<i>x</i>");
    grid->SetEditWithTags(false);
    // EditWithTags is off again, so the editor shows "x" rather than "<i>x</i>".
    grid->ShowInplaceEdit();
    ASSERT_TRUE(EditorShown());
    EXPECT_EQ(grid->InplaceEditor()->GetText(), "x");
    EXPECT_EQ(grid->CurrentEditor(), edNormal);
}

TEST_F(VezGridEngineTest, TheDoneNoticeCarriesTheRealColumnAndArrivesAfterTheCurrentMessage)
{
    RegisterSpin();
    // With column 1 hidden, shown column 2 is real column 3. The show handler therefore logs 2,3
    // while the commit and the notice name 3,3.
    grid->HideColumn(1);
    // Puts the current cell back on shown column 2 after the column was hidden.
    engineGrid->FocusCell(2, 3, true);
    grid->SetDefaultEditor(edSpinEdit);
    grid->ShowInplaceEdit();
    // A special editor takes the edit without showing the text editor.
    EXPECT_FALSE(EditorShown());
    grid->HideInplaceEdit();
    EXPECT_THAT(Log, ElementsAre("show 2,3", "commit 3,3", "OnEditingDone"));
    EXPECT_EQ(grid->GetCellText(3, 3), "spun");

    // OnEditCellDone is posted, not called. It was missing from the log above and arrives only
    // once the queue is pumped.
    ui.Pump();
    EXPECT_THAT(Log, ElementsAre("show 2,3", "commit 3,3", "OnEditingDone", "OnEditCellDone 3,3"));
}

TEST_F(VezGridEngineTest, WithEditOnDoubleClickOnlyFinishingAnEditSwitchesEditingOff)
{
    RegisterSpin();
    grid->SetDefaultEditor(edSpinEdit);
    grid->ShowInplaceEdit();
    // Set while the spin editor is open, so it is in force when that edit finishes.
    grid->MouseActions().SetEditOnDblClickOnly(true);
    grid->HideInplaceEdit();
    // The selection check on the same cell switched editing off already; the owner switches it on.
    grid->SetOptions(grid->GetOptions().Include(plat::goEditing));
    // The queued done notice runs here, and it is what removes goEditing that the test added back
    // just before.
    ui.Pump();
    EXPECT_FALSE(grid->GetOptions().Contains(plat::goEditing));
    EXPECT_THAT(Log, ElementsAre("show 2,3", "commit 2,3", "OnEditingDone", "OnEditCellDone 2,3"));
}

TEST_F(VezGridEngineTest, ScrollingCommitsASpecialEditorButNotTheTextEditor)
{
    grid->ShowInplaceEdit();
    ASSERT_TRUE(EditorShown());
    // Row 3 stays in view with row 2 on top, and the text editor remains open.
    grid->SetTopRow(2);
    EXPECT_TRUE(EditorShown());
    grid->HideInplaceEdit();

    RegisterSpin();
    grid->SetDefaultEditor(edSpinEdit);
    // Scrolls back first, so the following scroll happens with the spin editor open.
    grid->SetTopRow(1);
    grid->ShowInplaceEdit();
    grid->SetTopRow(2);
    // The first announcement is the text editor's, hidden by the owner and not by the scrolling.
    EXPECT_THAT(Log, ElementsAre("OnEditingDone", "show 2,3", "commit 2,3", "OnEditingDone"));
    // The scroll committed the spin editor and ended its edit.
    EXPECT_FALSE(grid->GetEditActive());
}

TEST_F(VezGridEngineTest, ScrollingHidesControlsOutOfViewShowsThemBackBesideTheirCellAndLeavesFixedOnes)
{
    auto* InCell = new plat::TPanel(form);
    InCell->SetParent(grid);
    auto* InFixed = new plat::TPanel(form);
    InFixed->SetParent(grid);
    InFixed->SetBounds(1, 2, 30, 10);
    // One panel is tied to cell (2, 3) and one to column 0. CellControlsUpdate(true) then places
    // them.
    grid->GetCellProperties(2, 3).SetControl(InCell);
    grid->GetCellProperties(0, 5).SetControl(InFixed);
    grid->CellControlsUpdate(true);

    // With row 20 at the top, row 3 is out of view, so its panel hides.
    grid->SetTopRow(20);
    EXPECT_FALSE(InCell->GetVisible());
    grid->SetTopRow(2);
    const plat::TRect Cell = grid->CellRect(2, 3);
    EXPECT_TRUE(InCell->GetVisible());
    // The panel comes back one pixel up and left of the cell rectangle and one pixel larger in
    // each direction.
    EXPECT_EQ(InCell->GetBoundsRect(), plat::Bounds(Cell.Left - 1, Cell.Top - 1, Cell.Width() + 1, Cell.Height() + 1));
    EXPECT_TRUE(InFixed->GetVisible());
    // The column-0 panel keeps the bounds it was given before the cell was set.
    EXPECT_EQ(InFixed->GetBoundsRect(), plat::Bounds(1, 2, 30, 10));
}

TEST_F(VezGridEngineTest, TheGuardsComeBackWhenTheOwnersDoneEventRaises)
{
    RegisterSpin();
    grid->SetDefaultEditor(edSpinEdit);
    grid->ShowInplaceEdit();
    grid->OnEditingDone = [](plat::TObject*) { throw std::runtime_error("done"); };
    unsigned Key = plat::VK_RETURN;
    // The owner's event raises after the commit. The grid must still have restored BlockFocus and
    // ended the edit.
    EXPECT_THROW(grid->DoneInplaceEdit(Key, {}), std::runtime_error);
    EXPECT_FALSE(grid->GetBlockFocus());
    EXPECT_FALSE(grid->GetEditActive());

    // The commit itself raising leaves the grid ready for the next edit.
    grid->OnEditingDone = nullptr;
    grid->ShowInplaceEdit();
    CommitRaises = true;
    // This time the commit handler raises, and the edit is over all the same.
    EXPECT_THROW(grid->HideInplaceEdit(), std::runtime_error);
    EXPECT_FALSE(grid->GetEditActive());
}

TEST_F(VezGridEngineTest, ADoneEventThatFreesTheGridEndsTheEditAndNoNoticeArrives)
{
    RegisterSpin();
    grid->SetDefaultEditor(edSpinEdit);
    grid->ShowInplaceEdit();
    // The grid frees itself from inside its own done event; the exchange nulls the fixture's
    // pointer so nothing uses it again.
    grid->OnEditingDone = [this](plat::TObject*) { delete std::exchange(grid, nullptr); };
    unsigned Key = plat::VK_RETURN;
    // Called through engineGrid because grid becomes null during the call.
    engineGrid->DoneInplaceEdit(Key, {});
    ui.Pump();
    EXPECT_EQ(grid, nullptr);
    // "OnEditingDone" is missing because the handler was replaced, and "OnEditCellDone" because
    // the posted notice found no grid. No error box appeared while pumping.
    EXPECT_THAT(Log, ElementsAre("show 2,3", "commit 2,3"));
    EXPECT_THAT(ui.ErrorBoxes(), IsEmpty());
}

TEST_F(VezGridEngineTest, ANoticePostedToAGridFreedBeforeItArrivesIsDropped)
{
    RegisterSpin();
    grid->SetDefaultEditor(edSpinEdit);
    grid->ShowInplaceEdit();
    // The flag is shared so it stays alive after the grid, and the handler that holds a copy, are
    // deleted.
    auto Arrived = std::make_shared<bool>(false);
    grid->OnEditCellDone = [Arrived](plat::TObject*, int, int) { *Arrived = true; };
    grid->HideInplaceEdit();
    // The notice is already queued by the hide when the grid is freed; pumping must drop it.
    delete std::exchange(grid, nullptr);
    ui.Pump();
    EXPECT_FALSE(*Arrived);
    EXPECT_THAT(ui.ErrorBoxes(), IsEmpty());
}

TEST_F(VezGridEngineTest, TypingWritesTheCellAsItGoesAndOtherNotificationsReachTheirControls)
{
    grid->ShowInplaceEdit();
    ASSERT_TRUE(EditorShown());
    ui.Simulator().TypeText("ab");
    ui.Pump();
    // Each key reaches the cell while the editor is still open, not only when the edit ends.
    EXPECT_EQ(grid->GetCells(2, 3), "ab");
    EXPECT_TRUE(EditorShown());
    // Escape brings back the text the cell had when editing began, and moving on keeps it.
    ui.Simulator().KeyPress(plat::VK_ESCAPE);
    ui.Pump();
    EXPECT_EQ(grid->GetCells(2, 3), "old");
    // Moving down ends the edit, producing the first two log entries. The cell keeps the restored
    // "old".
    ui.Simulator().KeyPress(plat::VK_DOWN);
    ui.Pump();
    EXPECT_EQ(grid->GetCells(2, 3), "old");
    engineGrid->FocusCell(2, 3, true);

    // A child's own notification goes back to it; an edit change also tells the owner.
    auto* Child = new plat::TComboBox(form);
    Child->SetParent(grid);
    Child->Items().Add("one");
    Child->Items().Add("two");
    Child->OnSelect = [this](plat::TObject*) { Log.push_back("child select"); };
    grid->OnComboChange = [this](plat::TObject*, int ACol, int ARow, int AIndex, const std::string&) {
        Log.push_back("OnComboChange " + std::to_string(ACol) + "," + std::to_string(ARow) + " " + std::to_string(AIndex));
    };
    // The child's pointer travels as the message's lParam, identifying which control the
    // notification came from.
    const auto Sender = reinterpret_cast<plat::LPARAM>(Child);
    // A selection change goes only to the child's OnSelect; the owner hears nothing.
    grid->Perform(plat::WM_COMMAND, plat::MAKEWPARAM(0, plat::CBN_SELCHANGE), Sender);
    // An edit change also raises OnComboChange for the current cell, with index -1.
    grid->Perform(plat::WM_COMMAND, plat::MAKEWPARAM(0, plat::CBN_EDITCHANGE), Sender);
    // Leaving the cell ended the text edit with its announcements first.
    EXPECT_THAT(Log, ElementsAre("OnEditingDone", "OnEditCellDone 2,3", "child select", "OnComboChange 2,3 -1"));
}

TEST_F(VezGridEngineTest, EscapeAfterLiveTypingPutsBackTheCellsTextByteForByte)
{
    // Tags the editor never shows, a line break and letters outside ASCII.
    const std::string Original = "<b>Ma\xC3\x9F</b>\r\n\xC3\xA9t\xC3\xA9";
    grid->SetCells(2, 3, Original);
    grid->ShowInplaceEdit();
    ASSERT_TRUE(EditorShown());
    ui.Simulator().TypeText("x");
    ui.Pump();
    // Confirms the live typing reached the cell, so the Escape check below tests a real restore.
    ASSERT_NE(grid->GetCells(2, 3), Original);
    ui.Simulator().KeyPress(plat::VK_ESCAPE);
    ui.Pump();
    // The restored text must match byte for byte, including the tags the editor never showed.
    EXPECT_EQ(grid->GetCells(2, 3), Original);
}

TEST_F(VezGridEngineTest, ANotificationReportsTheRealColumnAndStopsWhenItsControlFreesTheGrid)
{
    grid->HideColumn(1);
    auto* Child = new plat::TComboBox(form);
    Child->SetParent(grid);
    grid->OnComboChange = [this](plat::TObject*, int ACol, int ARow, int AIndex, const std::string&) {
        Log.push_back("OnComboChange " + std::to_string(ACol) + "," + std::to_string(ARow) + " " + std::to_string(AIndex));
    };
    const auto Sender = reinterpret_cast<plat::LPARAM>(Child);
    // With column 1 hidden, the current shown column 2 is reported as real column 3.
    grid->Perform(plat::WM_COMMAND, plat::MAKEWPARAM(0, plat::CBN_EDITCHANGE), Sender);
    EXPECT_THAT(Log, ElementsAre("OnComboChange 3,3 -1"));

    // The child's handler now frees the grid, and the empty log shows no owner event ran
    // afterwards.
    Child->OnSelect = [this](plat::TObject*) { delete std::exchange(grid, nullptr); };
    Log.clear();
    grid->Perform(plat::WM_COMMAND, plat::MAKEWPARAM(0, plat::CBN_SELCHANGE), Sender);
    EXPECT_EQ(grid, nullptr);
    EXPECT_THAT(Log, IsEmpty());
}

}  // namespace
}  // namespace skelda::grid::testing
