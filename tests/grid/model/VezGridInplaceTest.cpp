// The in-place editor on a real grid, through the input simulator: its keys, the input rules of
// the editor kinds, the clipboard, lookup completion, focus loss and placement.

#include "VezGridTesting.h"

#include "grid/editing/inplace/TVezInplaceEdit.h"
#include "grid/settings/TNavigation.h"
#include "grid/settings/TSizeWhileTyping.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/FocusManager.h"
#include "platform/controls/standard/TEdit.h"
#include "foundation/text/LocaleSettings.h"
#include "platform/core/TStringList.h"
#include "platform/system/ClipboardText.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/Screenshot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using ::testing::ElementsAre;

// Validation as the grid's validation does it: an accepted value is written into the cell; a
// refused one is left to the editor.
class TInplaceGrid : public TProbeGrid {
public:
    using TProbeGrid::TProbeGrid;
    // Every value is recorded first, so a test sees the call even when it is refused. A set
    // OnValidate handler then takes over and the value counts as accepted without being written.
    // Otherwise Refuse decides: a refused value leaves the cell as it was, and an accepted one is
    // written.
    bool ValidateCell(const std::string& NewValue) override
    {
        Validated.push_back(NewValue);
        if (OnValidate) {
            // The handler may free the grid: nothing of it is touched after.
            const std::function<void()> hook = OnValidate;
            hook();
            // No member is read after the hook, because this object may already be gone.
            return true;
        }
        if (Refuse)
            return false;
        // The value goes to the grid's current column and row, which is the cell the editor
        // covers. For example, "7.1" plus a typed "5" becomes "7.15" in cell 1,1.
        SetCells(GetCol(), GetRow(), NewValue);
        return true;
    }
    // Each call is stored as text, "@", caret index. A focus loss after typing "9" into "7.1"
    // records "7.19@-1".
    void EditKeyUpHook(const std::string& Text, plat::TPoint, int CaretIndex) override
    {
        KeyUpHooks.push_back(Text + "@" + std::to_string(CaretIndex));
    }
    // While true, ValidateCell refuses every value and nothing is written to the cell.
    bool Refuse = false;
    // When set, it runs in place of the write, and the free-the-grid cases use it to delete the
    // grid during validation.
    std::function<void()> OnValidate;
    // Every value handed to ValidateCell, in call order; tests clear it before the step they
    // check.
    std::vector<std::string> Validated;
    // The records made by EditKeyUpHook, in call order.
    std::vector<std::string> KeyUpHooks;
};

// The fixture builds a TInplaceGrid in place of the base grid, so its validation and key-up hooks
// can be watched.
class VezGridInplaceTest : public VezGridTest {
protected:
    void SetUp() override
    {
        // The form is wide enough for the grid and for the extra TEdit some tests place at x 600.
        form->SetBounds(0, 0, 800, 600);
        MakeGrid();
    }
    void MakeGrid()
    {
        // Both pointers name the same grid. The free closure nulls both, and MakeGrid is called
        // again when a case has deleted it.
        grid = inplaceGrid = new TInplaceGrid(form);
        grid->SetColCount(5);
        grid->SetRowCount(6);
        grid->SetDefaultColWidth(90);
        grid->SetDefaultRowHeight(22);
        // Without goEditing, F2 would not open the editor.
        grid->SetOptions(grid->GetOptions().Include(plat::goEditing));
        // These texts are the starting values the tests extend, such as "7.1" becoming "7.12"
        // after typing "2" and pressing Tab.
        grid->SetCells(1, 1, "7.1");
        grid->SetCells(1, 2, "14.0");
        Show();
        // Simulated keys only reach the grid once it has the focus.
        grid->SetFocus();
    }
    void Press(unsigned Key, plat::TShiftState Shift = {})
    {
        ui.Simulator().KeyPress(Key, Shift);
        // Queued messages are processed before the test inspects anything.
        ui.Pump();
    }
    void Type(const std::string& Text)
    {
        ui.Simulator().TypeText(Text);
        ui.Pump();
    }
    // Opens the editor over the cell with its text, the caret at the end.
    void Edit(int ACol, int ARow)
    {
        grid->FocusCell(ACol, ARow);
        // F2 opens the editor with the cell's text and places the caret at its end, which the walk
        // tests rely on.
        Press(plat::VK_F2);
        ASSERT_TRUE(Shown());
    }
    TVezInplaceEdit* Editor() const { return grid->NormalEdit(); }
    // A missing editor also counts as not shown, so this is safe to call after the editor has been
    // closed or freed.
    bool Shown() const { return Editor() && Editor()->GetVisible(); }
    TNavigation& Navigation() { return grid->Navigation(); }

    TInplaceGrid* inplaceGrid = nullptr;
};

TEST_F(VezGridInplaceTest, TheGridEditsPlainCellsInItsOwnEditor)
{
    Edit(1, 1);
    EXPECT_EQ(Editor()->ClassName(), "TVezInplaceEdit");
    EXPECT_EQ(Editor()->GetText(), "7.1");
    Type("5");
    Press(plat::VK_RETURN);
    EXPECT_EQ(grid->GetCells(1, 1), "7.15");
}

TEST_F(VezGridInplaceTest, TheEditorsKeys)
{
    // Each case arranges settings, places the caret in the text of cell 1,2 and presses one key.
    // It then checks whether the editor stayed open, which row the grid is on, and where a typed
    // "x" lands.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string cell;
        int caret;
        unsigned key;
        plat::TShiftState shift;
        bool open;
        int row;
        // The editor's text after typing "x", when it stays open.
        std::string editorText;
    };
    const std::string lines = "a\r\nb\r\nc";
    // Up and Down only move between lines inside the editor when cells are multi-line.
    auto multiLine = [this] { grid->SetMultilinecells(true); };
    const Case cases[] = {
        {"escape", {}, "7.1", 3, plat::VK_ESCAPE, {}, false, 2, ""},
        {"ctrl+enter in a one-line grid", {}, "7.1", 3, plat::VK_RETURN, {plat::ssCtrl}, true, 2, "7.1x"},
        {"ctrl+enter in a word-wrapping grid", [this] { grid->SetWordWrap(true); }, "7.1", 3, plat::VK_RETURN,
         {plat::ssCtrl}, true, 2, "7.1\r\nx"},
        {"up on the middle line", multiLine, lines, 2, plat::VK_UP, {}, true, 2, "xa\r\nb\r\nc"},
        {"down on the middle line", multiLine, lines, 2, plat::VK_DOWN, {}, true, 2, "a\r\nb\r\nxc"},
        {"up on the first line", multiLine, lines, 1, plat::VK_UP, {}, false, 1, ""},
        {"down on the last line", multiLine, lines, 5, plat::VK_DOWN, {}, false, 3, ""},
        // The refused text stays, all selected.
        {"enter refused", [this] { inplaceGrid->Refuse = true; }, "7.1", 3, plat::VK_RETURN, {}, true, 2, "x"},
        {"line feed on enter", [this] { Navigation().SetLineFeedOnEnter(true); }, "ab", 1, plat::VK_RETURN, {}, true,
         2, "a\r\nxb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every setting a case may change is reset first, so one case's arrange step does not leak
        // into the next.
        inplaceGrid->Refuse = false;
        grid->SetMultilinecells(false);
        grid->SetWordWrap(false);
        Navigation().SetLineFeedOnEnter(false);
        if (c.arrange)
            c.arrange();
        grid->SetCells(1, 2, c.cell);
        Edit(1, 2);
        // This overrides the caret that Edit left at the end of the text.
        Editor()->SetSelStart(c.caret);
        Press(c.key, c.shift);
        // Keys that close the editor also move the grid. Up on the first line leaves the grid on
        // row 1, and Down on the last line leaves it on row 3.
        ASSERT_EQ(Shown(), c.open);
        EXPECT_EQ(grid->GetRow(), c.row);
        if (c.open) {
            // The typed "x" shows where the key left the caret. Ctrl+Enter in a one-line grid
            // keeps it after "7.1", giving "7.1x". In a word-wrapping grid it inserts a line
            // break, giving "7.1\r\nx".
            Type("x");
            EXPECT_EQ(Editor()->GetText(), c.editorText);
            // Escape discards the edit, so the check below sees the cell's starting text.
            Press(plat::VK_ESCAPE);
        }
        EXPECT_EQ(grid->GetCells(1, 2), c.cell) << "Escape or the commit leaves the cell's text";
    }
}

TEST_F(VezGridInplaceTest, CtrlASelectsAllAndARefusalKeepsTheEditorWithTheRefusedText)
{
    Edit(1, 1);
    Press('A', {plat::ssCtrl});
    // All three characters of "7.1" are selected.
    EXPECT_EQ(Editor()->GetSelLength(), 3);

    inplaceGrid->Refuse = true;
    Editor()->SetText("bad");
    // Down asks for validation of "bad"; the refusal keeps the grid on row 1 and the editor open
    // with that text.
    Press(plat::VK_DOWN);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(grid->GetRow(), 1);
    EXPECT_EQ(Editor()->GetText(), "bad");
    EXPECT_THAT(inplaceGrid->Validated, ElementsAre("bad"));
}

TEST_F(VezGridInplaceTest, TabCommitsAndMovesWithGoTabsAndGoesToTheGridWithout)
{
    grid->SetOptions(grid->GetOptions().Include(plat::goTabs));
    Edit(1, 1);
    Type("2");
    // With goTabs, Tab validates and writes "7.12", then moves to column 2.
    Press(plat::VK_TAB);
    EXPECT_EQ(grid->GetCells(1, 1), "7.12");
    EXPECT_EQ(grid->GetCol(), 2);

    // Without goTabs a validation event makes the editor claim Tab; the grid gets it after.
    grid->SetOptions(grid->GetOptions().Exclude(plat::goTabs));
    grid->OnCellValidate = [](plat::TObject*, int, int, std::string&, bool&) {};
    Edit(1, 2);
    Type("3");
    Press(plat::VK_TAB);
    EXPECT_EQ(grid->GetCells(1, 2), "14.03");
    EXPECT_FALSE(Shown());
}

TEST_F(VezGridInplaceTest, TheCursorWalksOutOfTheEditorBothWays)
{
    // The caret leaving the text at either end moves to the neighbouring cell. After F2 the caret
    // is at the end, so Right moves from column 2 to 3.
    Navigation().SetCursorWalkEditor(true);
    Edit(2, 1);
    Press(plat::VK_RIGHT);
    EXPECT_EQ(grid->GetCol(), 3);
    EXPECT_TRUE(Shown()) << "CursorWalkAlwaysEdit edits the next cell";
    // The caret must be at the start for Left to walk out of the cell.
    Editor()->SetSelStart(0);
    Press(plat::VK_LEFT);
    EXPECT_EQ(grid->GetCol(), 2);
    EXPECT_EQ(Navigation().GetAdvanceDirection(), adLeftRight);

    // Turning CursorWalkAlwaysEdit off makes the walk leave the editor closed. The advance
    // direction set here must survive the walk.
    Navigation().SetAdvanceDirection(adTopBottom);
    Navigation().SetCursorWalkAlwaysEdit(false);
    Editor()->SetSelStart(0);
    Press(plat::VK_LEFT);
    EXPECT_EQ(grid->GetCol(), 1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Navigation().GetAdvanceDirection(), adTopBottom) << "the walk's direction comes back";
}

TEST_F(VezGridInplaceTest, SizeWhileTypingWidensTheColumn)
{
    grid->SizeWhileTyping().SetWidth(true);
    // The width is taken before editing so that growth caused by typing can be measured.
    const int widthPx = grid->GetColWidths(1);
    Edit(1, 1);
    Type(" and a much longer text than fits");
    EXPECT_GT(grid->GetColWidths(1), widthPx);
}

TEST_F(VezGridInplaceTest, LosingTheFocusCommitsUnlessAltBackspaceIsHeld)
{
    auto* other = new plat::TEdit(form);
    other->SetBounds(600, 0, 100, 22);
    other->SetParent(form);
    Edit(1, 1);
    Type("9");
    other->SetFocus();
    ui.Pump();
    EXPECT_EQ(grid->GetCells(1, 1), "7.19");
    EXPECT_FALSE(Shown());
    // The record made at the end of the edit carries caret index -1.
    EXPECT_THAT(inplaceGrid->KeyUpHooks, ::testing::Contains("7.19@-1"));

    // Held Alt+Backspace: the editor's focus loss neither validates nor announces the end.
    grid->SetFocus();
    Edit(1, 2);
    Type("8");
    // Clearing here means only calls made during the Alt+Backspace focus loss are counted.
    inplaceGrid->Validated.clear();
    inplaceGrid->KeyUpHooks.clear();
    // Only the press is sent, so the key is still held when the focus moves.
    ui.Simulator().KeyDown(plat::VK_BACK, {plat::ssAlt});
    other->SetFocus();
    ui.Pump();
    EXPECT_TRUE(inplaceGrid->Validated.empty());
    EXPECT_TRUE(inplaceGrid->KeyUpHooks.empty());

    // Released while another control has the focus: the grid taking the focus back closes the
    // editor left open and checks what it left in the cell; the next edit commits again.
    ui.Simulator().KeyUp(plat::VK_BACK, {plat::ssAlt});
    grid->SetFocus();
    // Exactly one validation is expected, and it carries the text now in cell 1,2.
    EXPECT_THAT(inplaceGrid->Validated, ElementsAre(grid->GetCells(1, 2)));
    inplaceGrid->Validated.clear();
    // The cell is reset so the next commit can be checked against a known "14.07".
    grid->SetCells(1, 2, "14.0");
    Edit(1, 2);
    Type("7");
    other->SetFocus();
    ui.Pump();
    EXPECT_THAT(inplaceGrid->Validated, ElementsAre("14.07"));
    EXPECT_EQ(grid->GetCells(1, 2), "14.07");
}

TEST_F(VezGridInplaceTest, TheEndOfAnEditLeftByTheFocusArrivesWithTheRealColumn)
{
    auto* other = new plat::TEdit(form);
    other->SetBounds(600, 0, 100, 22);
    other->SetParent(form);
    std::vector<std::string> done;
    grid->OnEditCellDone = [&](plat::TObject*, int ACol, int ARow) {
        done.push_back(std::to_string(ACol) + "," + std::to_string(ARow));
    };
    // With column 1 hidden, the editor opened at column 1 belongs to column 2, and the done notice
    // must report "2,2".
    grid->HideColumn(1);
    Edit(1, 2);
    Type("3");
    other->SetFocus();
    EXPECT_TRUE(done.empty()) << "the notice waits for the current message";
    ui.Pump();
    EXPECT_THAT(done, ElementsAre("2,2"));
}

TEST_F(VezGridInplaceTest, TheCellsEditorKindFiltersWhatIsTyped)
{
    // Only column 1 is numeric. In column 1 the typed "a" is dropped, giving "125", while column 2
    // keeps "12a5".
    grid->OnGetEditorType = [](plat::TObject*, int ACol, int, TEditorType& AEditor) {
        if (ACol == 1)
            AEditor = edNumeric;
    };
    grid->SetCells(1, 1, "12");
    Edit(1, 1);
    Type("a5");
    EXPECT_EQ(Editor()->GetText(), "125");
    Press(plat::VK_ESCAPE);

    grid->SetCells(2, 1, "12");
    Edit(2, 1);
    Type("a5");
    EXPECT_EQ(Editor()->GetText(), "12a5");
}

TEST_F(VezGridInplaceTest, TheLengthLimitHoldsAndAFullEntryAdvances)
{
    grid->SetMaxEditLength(3);
    grid->SetCells(1, 1, "");
    Edit(1, 1);
    // With a limit of 3, the fourth character is dropped.
    Type("abcd");
    EXPECT_EQ(Editor()->GetText(), "abc");
    Editor()->SetSelStart(1);
    Editor()->SetSelLength(1);
    Type("X");
    EXPECT_EQ(Editor()->GetText(), "aXc") << "a selection is replaced";
    Press(plat::VK_ESCAPE);

    // A limit past 16 bits still limits.
    grid->SetMaxEditLength(40000);
    // The cell already holds 40000 characters, so the typed "w" is dropped and the length stays
    // 40000.
    grid->SetCells(1, 1, std::string(40000, 'w'));
    Edit(1, 1);
    Type("w");
    EXPECT_EQ(Editor()->GetText().size(), 40000u);
    Press(plat::VK_ESCAPE);

    // With AdvanceAuto, filling the 4-character limit commits "1234" and moves the grid to column
    // 2 without a key.
    Navigation().SetAdvanceAuto(true);
    grid->SetMaxEditLength(4);
    grid->SetCells(1, 1, "");
    Edit(1, 1);
    Type("1234");
    EXPECT_EQ(grid->GetCells(1, 1), "1234");
    EXPECT_EQ(grid->GetCol(), 2);
}

TEST_F(VezGridInplaceTest, TheKeypadDecimalKeyTypesTheLocaleSeparator)
{
    grid->SetExcelStyleDecimalSeparator(true);
    grid->SetCells(1, 1, "1");
    Edit(1, 1);
    Press(plat::VK_DECIMAL);
    // The separator comes from the locale settings and is appended after the caret at the end of
    // "1".
    EXPECT_EQ(Editor()->GetText(), std::string("1") + UtilDecimalSeparator());
}

TEST_F(VezGridInplaceTest, PastesGoThroughTheOwnersEvents)
{
    std::vector<std::string> after;
    grid->OnClipboardAfterPasteCell = [&](plat::TObject*, int, int, const std::string& Value) {
        after.push_back(Value);
    };
    // This handler refuses the text "no" and adds "!" to anything else. The first paste therefore
    // inserts "hi!" after "5", and the second changes nothing. The after-paste event fires only
    // for the allowed paste.
    grid->OnClipboardBeforePasteCell = [](plat::TObject*, int, int, std::string& Value, bool& Allow) {
        Allow = Value != "no";
        Value += "!";
    };
    grid->SetCells(1, 1, "5");
    Edit(1, 1);
    plat::SetClipboardText("hi");
    Editor()->PasteFromClipboard();
    EXPECT_EQ(Editor()->GetText(), "5hi!");
    plat::SetClipboardText("no");
    Editor()->PasteFromClipboard();
    EXPECT_EQ(Editor()->GetText(), "5hi!");
    EXPECT_THAT(after, ElementsAre("5hi!"));
}

TEST_F(VezGridInplaceTest, CopyAndCutRunOnlyWhenTheOwnerAllows)
{
    // The copy and cut events share one handler. Both are refused until allow is set, and each
    // request counts one event.
    bool allow = false;
    int events = 0;
    auto ask = [&](plat::TObject*, bool& Allow) {
        ++events;
        Allow = allow;
    };
    grid->OnClipboardCopy = ask;
    grid->OnClipboardCut = ask;
    Edit(1, 1);
    plat::SetClipboardText("before");
    Editor()->SelectAll();
    Editor()->CopyToClipboard();
    Editor()->CutToClipboard();
    EXPECT_EQ(plat::GetClipboardText(), "before");
    EXPECT_EQ(Editor()->GetText(), "7.1");
    allow = true;
    Editor()->CutToClipboard();
    EXPECT_EQ(plat::GetClipboardText(), "7.1");
    EXPECT_EQ(Editor()->GetText(), "");
    // Three events: the refused copy, the refused cut and the allowed cut.
    EXPECT_EQ(events, 3);
}

TEST_F(VezGridInplaceTest, TypedTextCompletesFromTheLookupList)
{
    grid->SetLookup(true);
    grid->LookupItems().Add("Apple");
    grid->LookupItems().Add("Apricot");
    grid->SetCells(1, 1, "");
    Edit(1, 1);
    // "ap" completes to "apple", the first matching item, in the typed case. The added "ple" is
    // selected: it starts at 2 and is 3 long.
    Type("ap");
    EXPECT_EQ(Editor()->GetText(), "apple");
    EXPECT_EQ(Editor()->GetSelStart(), 2);
    EXPECT_EQ(Editor()->GetSelLength(), 3);
    Press(plat::VK_BACK);
    EXPECT_EQ(Editor()->GetText(), "ap") << "Backspace removes the completion and completes nothing";
}

TEST_F(VezGridInplaceTest, TheEditorSitsOverMergedAndRightToLeftCells)
{
    // Merged away from the selection: a record made over the selected cell keeps its colours.
    grid->FocusCell(3, 4);
    // The focus was moved to 3,4 first, so the merge happens away from the selected cell.
    grid->MergeCells(1, 1, 2, 2);
    grid->SetCells(1, 1, "first line\r\nsecond line");
    grid->SetMultilinecells(true);
    Edit(1, 1);
    const plat::TRect block = grid->CellRect(1, 1);
    // The editor covers the whole merged block, one pixel short on the right and bottom.
    EXPECT_EQ(Editor()->GetBoundsRect(), (plat::TRect{block.Left, block.Top, block.Right - 1, block.Bottom - 1}));
    EXPECT_EQ(Editor()->LineCount(), 2);
    plat::testing::Screenshot(*form).save(
        QString::fromStdString(plat::testing::ArtifactPath("inplace-merged-two-lines.png")), "PNG");
    Press(plat::VK_ESCAPE);

    grid->SetBiDiMode(plat::bdRightToLeft);
    grid->FocusCell(3, 3);
    Edit(3, 3);
    const plat::TRect cell = grid->CellRect(3, 3);
    // In right-to-left mode the editor is also inset one pixel on the left.
    EXPECT_EQ(Editor()->GetBoundsRect(), (plat::TRect{cell.Left + 1, cell.Top, cell.Right - 1, cell.Bottom - 1}));
}

TEST_F(VezGridInplaceTest, AnEventThatFreesTheGridEndsTheEditorsStep)
{
    struct Case {
        const char* what;
        // handOver receives the closure that frees the grid and installs it on one event; act then
        // triggers that event.
        std::function<void(std::function<void()>)> handOver;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"paste", [this](auto Free) { grid->OnClipboardPaste = [Free](plat::TObject*, bool&) { Free(); }; },
         [this] { Editor()->PasteFromClipboard(); }},
        {"before paste",
         [this](auto Free) {
             grid->OnClipboardBeforePasteCell = [Free](plat::TObject*, int, int, std::string&, bool&) { Free(); };
         },
         [this] { Editor()->PasteFromClipboard(); }},
        {"copy", [this](auto Free) { grid->OnClipboardCopy = [Free](plat::TObject*, bool&) { Free(); }; },
         [this] { Editor()->CopyToClipboard(); }},
        {"edit change",
         [this](auto Free) { grid->OnEditChange = [Free](plat::TObject*, int, int, const std::string&) { Free(); }; },
         [this] { ui.Simulator().KeyDown('Z'); }},
        {"validation", [this](auto Free) { inplaceGrid->OnValidate = Free; },
         [this] { ui.Simulator().KeyDown(plat::VK_RETURN); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A previous case deleted the grid, so a fresh one is built.
        if (!grid)
            MakeGrid();
        plat::SetClipboardText("pasted");
        Edit(1, 1);
        c.handOver([this] {
            // inplaceGrid is cleared together with grid, so neither fixture pointer is left
            // pointing at the freed grid.
            inplaceGrid = nullptr;
            delete std::exchange(grid, nullptr);
        });
        // Only the key's press: the release would find nothing focused.
        c.act();
        ui.Pump();
        EXPECT_EQ(grid, nullptr);
        // No control is left on the form once the grid is gone.
        EXPECT_EQ(form->ControlCount(), 0);
        // Freeing the grid inside the event must not raise an error box.
        EXPECT_THAT(ui.ErrorBoxes(), ::testing::IsEmpty());
    }
}

}  // namespace
}  // namespace skelda::grid::testing
