// The editor engine on a fake grid: which editor a cell opens, the special editors' table,
// committing and reporting an edit, the keys a special editor hands back, and what a raising or
// grid-freeing event leaves behind.

#include "FakeEngineGrid.h"

#include "grid/editing/engine/TEditorEngine.h"
#include "platform/controls/core/VirtualKeys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace skelda::grid;
using namespace skelda::grid::testing;
using ::testing::ElementsAre;

namespace {

// Turns editing on, puts "old" in the current cell 2,3 and registers a spin editor whose show and
// commit log their cell; commit then returns whatever the swappable Commit returns, so a test can
// make a commit refuse or raise.
class EditorEngineTest : public ::testing::Test {
protected:
    EditorEngineTest()
    {
        grid.Opts.Include(plat::goEditing);
        grid.Current = {2, 3};
        grid.Texts[{2, 3}] = "old";
        // The three parts of a table row are show, commit and live text; commit logs the column it
        // is handed, so a hidden column shows whether the engine passes the real one, and live
        // text always answers "12".
        engine.SpecialEditors().Register(edSpinEdit, {[this](int ACol, int ARow) {
                                                          grid.Log.push_back("show spin " + FakeEngineGrid::Cell(ACol, ARow));
                                                          return true;
                                                      },
                                                      [this](int ARealCol, int ARow) {
                                                          grid.Log.push_back("commit spin " +
                                                                             FakeEngineGrid::Cell(ARealCol, ARow));
                                                          return Commit();
                                                      },
                                                      [] { return std::string("12"); }});
    }

    // Alive is checked because CanEditShow clears it when an event frees the grid; the return
    // value says whether the library's text editor should show.
    bool Ask(bool LibraryAnswer = true)
    {
        bool Alive = true;
        const bool Shows = engine.CanEditShow(LibraryAnswer, Alive);
        EXPECT_TRUE(Alive);
        return Shows;
    }

    // Opens the spin editor over the current cell.
    void OpenSpin()
    {
        // A spin kind makes CanEditShow answer false, because the special editor shows in place of
        // the text editor, yet edit mode still turns on; the log is cleared so tests see only what
        // follows, and callers that open again first set grid.Editing false.
        grid.Default = edSpinEdit;
        ASSERT_FALSE(Ask());
        ASSERT_TRUE(grid.EditMode());
        grid.Log.clear();
    }

    FakeEngineGrid grid{6, 8};
    TEditorEngine engine{grid};
    // The answer of the spin editor's commit; tests swap it for one that raises.
    std::function<bool()> Commit = [] { return true; };
};

TEST_F(EditorEngineTest, TheCellsKindDecidesWhetherTheInplaceEditorShowsASpecialEditorOpensOrNothingDoes)
{
    struct Case {
        const char* Name;
        std::function<void(FakeEngineGrid&)> Arrange;
        bool LibraryAnswer;
        bool Shows;
        bool EditMode;
        bool SpinShown;
    };
    // Each row gives the setup, the library's answer and the expected text-editor answer, edit
    // mode and spin show; "the library's no" shows that a false library answer wins even for a
    // text kind.
    const Case Cases[] = {
        {"a text kind", [](FakeEngineGrid& G) { G.Default = edUpperCase; }, true, true, true, false},
        {"a special kind with an editor", [](FakeEngineGrid& G) { G.Default = edSpinEdit; }, true, false, true, true},
        {"the owner's kind", [](FakeEngineGrid& G) { G.OnGetEditorType = [](int, int, TEditorType& K) { K = edSpinEdit; }; },
         true, false, true, true},
        {"edNone", [](FakeEngineGrid& G) { G.Default = edNone; }, true, false, false, false},
        {"a special kind without an editor", [](FakeEngineGrid& G) { G.Default = edComboList; }, true, false, false, false},
        {"a validation running", [](FakeEngineGrid& G) { G.IsValidating = true; }, true, false, false, false},
        {"a clickable cell object", [](FakeEngineGrid& G) { G.ControlCells.insert({2, 3}); }, true, false, false, false},
        {"the library's no", [](FakeEngineGrid&) {}, false, false, false, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // A fresh grid and engine for each case keep one case's kind, handler or flags out of the
        // next.
        FakeEngineGrid G(6, 8);
        G.Current = {2, 3};
        TEditorEngine E(G);
        // This row has only a show part, which is enough for CanEditShow to open it.
        E.SpecialEditors().Register(edSpinEdit, {[&G](int ACol, int ARow) {
                                                     G.Log.push_back("show " + FakeEngineGrid::Cell(ACol, ARow));
                                                     return true;
                                                 },
                                                 {}, {}});
        C.Arrange(G);
        bool Alive = true;
        EXPECT_EQ(E.CanEditShow(C.LibraryAnswer, Alive), C.Shows);
        EXPECT_EQ(G.EditMode(), C.EditMode);
        EXPECT_EQ(G.Logged("show 2,3"), C.SpinShown);
        // Editing is set whenever either editor opened, while ShowEditProcess follows only the
        // text editor.
        EXPECT_EQ(G.EditingFlag, C.Shows || C.SpinShown);
        EXPECT_EQ(G.ShowEditProcess, C.Shows);
    }
}

TEST_F(EditorEngineTest, OpeningAsksTheOwnerForTheBaseCellsRealColumnAndKeepsItsText)
{
    // With a hidden column before shown column 1, shown 3 is real 4 and shown 2 is real 3.
    grid.HiddenColBefore = 1;
    // The block shows in columns 2 and 3; its base lies at real column 3.
    grid.Blocks[{3, 2}] = {1, 1};
    grid.Texts[{2, 2}] = "base";
    grid.Current = {3, 3};
    grid.Default = edSpinEdit;
    grid.FocusHelper = true;

    EXPECT_FALSE(Ask());
    // The owner is asked at the block's base in real terms (3,2), the text editor's control is
    // cleared, the spin shows at the base's shown cell 2,2, and the focus window follows because
    // FocusHelper is on.
    EXPECT_THAT(grid.Log, ElementsAre("OnGetEditorType 3,2", "ClearEditCtrl", "show spin 2,2", "ShowFocusWindow"));
    EXPECT_TRUE(grid.Active && grid.Special && grid.Entered && grid.NoEditChange);
    EXPECT_EQ(grid.Kind, edSpinEdit);

    // The library asks again once it has made its editor: the special editor stays alone.
    EXPECT_FALSE(Ask());
}

TEST_F(EditorEngineTest, TheDataCheckBoxKindStaysInEditModeWithoutAControlAndAnEdNoneRowNeverOpens)
{
    // An empty row still counts as a special editor: edit mode turns on with nothing shown.
    engine.SpecialEditors().Register(edDataCheckBox, {});
    grid.Default = edDataCheckBox;
    EXPECT_FALSE(Ask());
    EXPECT_TRUE(grid.EditMode());
    EXPECT_FALSE(Ask());

    FakeEngineGrid G(6, 8);
    TEditorEngine E(G);
    // edNone never opens, even with a row registered for it.
    E.SpecialEditors().Register(edNone, {});
    G.Default = edNone;
    bool Alive = true;
    EXPECT_FALSE(E.CanEditShow(true, Alive));
    EXPECT_FALSE(G.EditMode());
}

TEST_F(EditorEngineTest, HidingCommitsThroughTheTableWithTheRealColumnAndPostsTheDoneNotice)
{
    grid.HiddenColBefore = 1;
    OpenSpin();

    // Order of a hide: close the text editor, commit at real column 3 (shown 2 plus the hidden
    // one), tell the owner, post the done notice at the real column, then reselect the shown
    // current cell.
    EXPECT_TRUE(engine.HideInplaceEdit());
    EXPECT_THAT(grid.Log, ElementsAre("CloseTextEditor", "commit spin 3,3", "OnEditingDone", "PostEditDone 3,3",
                                      "SelectCell 2,3"));
    EXPECT_FALSE(grid.EditMode());
    EXPECT_FALSE(grid.Active || grid.Special || grid.BlockKill);

    // Nothing open: nothing to hide.
    grid.Log.clear();
    // With nothing open, hiding still answers true and touches nothing.
    EXPECT_TRUE(engine.HideInplaceEdit());
    EXPECT_TRUE(grid.Log.empty());
}

TEST_F(EditorEngineTest, AKindWithoutARowCommitsNothingAndATextKindReportsNothing)
{
    // edNormal has no row, so hiding only closes and reselects: no commit, no OnEditingDone, no
    // posted notice.
    grid.Default = edNormal;
    ASSERT_TRUE(Ask());
    grid.Log.clear();
    EXPECT_TRUE(engine.HideInplaceEdit());
    EXPECT_THAT(grid.Log, ElementsAre("CloseTextEditor", "SelectCell 2,3"));
}

TEST_F(EditorEngineTest, ScrollingCommitsASpecialEditorButLeavesTheTextEditorOpen)
{
    grid.Default = edNumeric;
    ASSERT_TRUE(Ask());
    // Scrolling with a text kind answers true and leaves edit mode on.
    EXPECT_TRUE(engine.Scrolled());
    EXPECT_TRUE(grid.EditMode());

    grid.Editing = false;
    OpenSpin();
    // With the spin open, scrolling commits it and ends edit mode.
    EXPECT_TRUE(engine.Scrolled());
    EXPECT_TRUE(grid.Logged("commit spin 2,3"));
    EXPECT_FALSE(grid.EditMode());
}

TEST_F(EditorEngineTest, TheLiveTextComesFromTheOpenKindsRow)
{
    std::string Text;
    grid.Kind = edComboEdit;
    // edComboEdit has no row in this fixture, so there is no live text to read.
    EXPECT_FALSE(engine.LiveText(Text));
    grid.Kind = edSpinEdit;
    EXPECT_TRUE(engine.LiveText(Text));
    EXPECT_EQ(Text, "12");
}

TEST_F(EditorEngineTest, AKeyHandedBackCommitsMovesOnAndFocusesTheGridWithoutAlwaysEdit)
{
    struct Case {
        const char* Name;
        unsigned Key;
        bool LastRow;
        std::vector<std::string> After;
    };
    // Enter focuses the grid and then advances from 2,3; Tab and Down pass their key codes on to
    // the grid before focusing, and Down on the last row with append on arrow down appends a row
    // first; Escape only focuses.
    const Case Cases[] = {
        {"Enter", plat::VK_RETURN, false, {"TakeGridFocus AlwaysEdit off blocked", "AdvanceToNextCell 2,3"}},
        {"Tab", plat::VK_TAB, false, {"GridKeyDown 9", "TakeGridFocus AlwaysEdit off blocked"}},
        {"Down on the last row", plat::VK_DOWN, true,
         {"AppendRow", "GridKeyDown 40", "TakeGridFocus AlwaysEdit off blocked"}},
        {"Escape", plat::VK_ESCAPE, false, {"TakeGridFocus AlwaysEdit off blocked"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        grid.Editing = false;
        grid.Nav.SetAlwaysEdit(true);
        grid.Nav.SetAppendOnArrowDown(true);
        grid.LastNormalRow = C.LastRow;
        OpenSpin();
        unsigned Key = C.Key;
        EXPECT_TRUE(engine.DoneInplaceEdit(Key, {}));
        std::vector<std::string> Expected{"CloseTextEditor", "commit spin 2,3", "OnEditingDone", "PostEditDone 2,3",
                                          "SelectCell 2,3"};
        Expected.insert(Expected.end(), C.After.begin(), C.After.end());
        EXPECT_EQ(grid.Log, Expected);
        // During focusing the log shows AlwaysEdit off and focus blocked; afterwards both are back
        // as they were.
        EXPECT_TRUE(grid.Nav.GetAlwaysEdit());
        EXPECT_FALSE(grid.BlockFocus);
    }
}

TEST_F(EditorEngineTest, FlagsAndSettingsComeBackWhenAnEventRaises)
{
    OpenSpin();
    Commit = [] () -> bool { throw std::runtime_error("commit"); };
    // A raising commit still leaves BlockKill and Active cleared on the way out.
    EXPECT_THROW((void)engine.HideSpecialEditor(TShownCol(2), TShownRow(3)), std::runtime_error);
    EXPECT_FALSE(grid.BlockKill);
    EXPECT_FALSE(grid.Active);

    Commit = [] { return true; };
    grid.Editing = false;
    OpenSpin();
    grid.Nav.SetAlwaysEdit(true);
    grid.OnEvent["TakeGridFocus"] = []() -> bool { throw std::runtime_error("focus"); };
    unsigned Key = plat::VK_RETURN;
    // A raising focus still restores AlwaysEdit and clears BlockFocus.
    EXPECT_THROW((void)engine.DoneInplaceEdit(Key, {}), std::runtime_error);
    EXPECT_TRUE(grid.Nav.GetAlwaysEdit());
    EXPECT_FALSE(grid.BlockFocus);

    // A commit inside one already under way leaves the outer block in place.
    grid.Editing = false;
    OpenSpin();
    // With BlockKill already set, the engine puts back the value it found instead of clearing it.
    grid.BlockKill = true;
    (void)engine.HideSpecialEditor(TShownCol(2), TShownRow(3));
    EXPECT_TRUE(grid.BlockKill);
}

TEST_F(EditorEngineTest, AnEventThatFreesTheGridStopsTheEngineAtOnce)
{
    struct Case {
        const char* Event;
        const char* NotAfter;
    };
    const Case Cases[] = {
        {"OnEditingDone", "PostEditDone 2,3"},
        {"CloseTextEditor", "commit spin 2,3"},
        {"SelectCell", "TakeGridFocus AlwaysEdit off blocked"},
        {"GridKeyDown", "TakeGridFocus AlwaysEdit off blocked"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Event);
        grid.Editing = false;
        grid.OnEvent.clear();
        OpenSpin();
        // BlockFocus starts false here and ends true, so the engine set it before the freeing
        // event and restores nothing afterwards.
        grid.BlockFocus = false;
        grid.OnEvent[C.Event] = [] { return false; };
        unsigned Key = plat::VK_TAB;
        // Each listed event answering false makes DoneInplaceEdit return false, and the step that
        // would come next never runs.
        EXPECT_FALSE(engine.DoneInplaceEdit(Key, {}));
        EXPECT_FALSE(grid.Logged(C.NotAfter));
        // Nothing is touched on a freed grid, the flag it set included.
        EXPECT_TRUE(grid.BlockFocus);
    }

    grid.OnEvent.clear();
    grid.Editing = false;
    grid.OnEvent["OnGetEditorType"] = [] { return false; };
    grid.Default = edSpinEdit;
    bool Alive = true;
    // A freeing OnGetEditorType stops CanEditShow before the spin editor is shown.
    EXPECT_FALSE(engine.CanEditShow(true, Alive));
    EXPECT_FALSE(Alive);
    EXPECT_FALSE(grid.Logged("show spin 2,3"));
}

TEST_F(EditorEngineTest, TheDoneNoticeTellsTheOwnerAndWithEditOnDoubleClickOnlyEndsEditing)
{
    grid.Editing = true;
    // The done notice reaches the owner with the real column, and the editing option stays.
    EXPECT_TRUE(engine.EditCellDone(TRealCol(4), TShownRow(3)));
    EXPECT_THAT(grid.Log, ElementsAre("OnEditCellDone 4,3"));
    EXPECT_TRUE(grid.Opts.Contains(plat::goEditing));

    grid.Log.clear();
    grid.Actions.SetEditOnDblClickOnly(true);
    EXPECT_TRUE(engine.EditCellDone(TRealCol(4), TShownRow(3)));
    // With edit on double click only, the notice also closes the text editor, reselects the
    // current cell, leaves edit mode and drops goEditing.
    EXPECT_THAT(grid.Log, ElementsAre("OnEditCellDone 4,3", "CloseTextEditor", "SelectCell 2,3"));
    EXPECT_FALSE(grid.EditMode());
    EXPECT_FALSE(grid.Opts.Contains(plat::goEditing));

    grid.Log.clear();
    grid.Opts.Include(plat::goEditing);
    grid.OnEvent["OnEditCellDone"] = [] { return false; };
    // When the owner's handler frees the grid, goEditing is left untouched.
    EXPECT_FALSE(engine.EditCellDone(TRealCol(4), TShownRow(3)));
    EXPECT_TRUE(grid.Opts.Contains(plat::goEditing));
}

TEST_F(EditorEngineTest, NothingIsCommittedWhileTheGridIsDestroyed)
{
    OpenSpin();
    grid.IsDestroying = true;
    // While the grid is being destroyed, hiding the special editor answers true and commits
    // nothing.
    EXPECT_TRUE(engine.HideSpecialEditor(TShownCol(2), TShownRow(3)));
    EXPECT_TRUE(grid.Log.empty());
}

}  // namespace
