// The special editors on a real grid, through the input simulator: each kind opening over its
// cell filled from it and writing its value back, Escape leaving every cell as it was, the
// character that opened an editor, the combo's list and geometry, one combo edit ended by Enter
// from the kind asked to the edit-done notice, the pickers' events, and the faults mended on the
// way (dates within their limits, seconds kept, the check box's toggle written, the time format
// left alone).

#include "VezGridTesting.h"

#include "grid/editing/celleditors/TGridButton.h"
#include "grid/editing/celleditors/TGridCheckBox.h"
#include "grid/editing/celleditors/TGridCombo.h"
#include "grid/editing/celleditors/TGridDatePicker.h"
#include "grid/editing/celleditors/TGridDateTimePicker.h"
#include "grid/editing/celleditors/TGridEditBtn.h"
#include "grid/editing/celleditors/TGridSpin.h"
#include "grid/editing/celleditors/TGridUnitEditBtn.h"
#include "grid/editing/richtext/ZIzoZudiZiru.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TStringList.h"
#include "platform/system/DateTime.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/Screenshot.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// The editor each special kind opens.
plat::TWinControl& EditorOf(TVezEzuzorEvad& Grid, TEditorType Kind)
{
    // The four spin kinds share one spin editor, and each pair or triple of button kinds shares
    // one editor. Any kind not named here, edDateEdit, edDateEditUpDown and edTimeEdit among them,
    // falls to the date picker, so a plain kind would also get the picker.
    switch (Kind) {
    case edSpinEdit:
    case edFloatSpinEdit:
    case edTimeSpinEdit:
    case edDateSpinEdit:
        return Grid.SpinEdit();
    case edComboEdit:
    case edComboList:
        return Grid.Combobox();
    case edEditBtn:
    case edNumericEditBtn:
    case edFloatEditBtn:
        return Grid.BtnEdit();
    case edUnitEditBtn:
    case edNumericUnitEditBtn:
    case edFloatUnitEditBtn:
        return Grid.BtnUnitEdit();
    case edCheckBox:
        return Grid.CheckEditor();
    case edButton:
        return Grid.Btn();
    case edDateTimeEdit:
        return Grid.DateAndTimePicker();
    case edRichEdit:
        return Grid.InplaceRichEdit();
    default:
        return Grid.DateTimePicker();
    }
}

// The form as a person sees it, the open popups (a combo's list, a calendar) drawn over it where
// they hang, saved under the artifacts folder.
void SnapWithPopups(plat::TWinControl& Form, const std::string& FileName)
{
    // The form is shot first and its top-left corner is taken in screen coordinates, so each popup
    // can be placed relative to the form rather than to the screen.
    const QImage Face = plat::testing::Screenshot(Form);
    const QPoint Origin = Form.Handle()->mapToGlobal(QPoint(0, 0));
    std::vector<QWidget*> Popups;
    QRect Bounds = Face.rect();
    // Only visible top-level windows whose flags hold every bit of Qt::Popup are kept. Qt::Popup
    // includes the Window bit, so the equality test needs both bits, not any one of them.
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (Window->isVisible() && (Window->windowFlags() & Qt::Popup) == Qt::Popup) {
            Popups.push_back(Window);
            // Bounds grows to take in each popup. For example, a 560x300 face and a 200x150 list
            // at (100, 280) give right 559 and bottom 429, so the sheet is 560 by 430.
            Bounds |= QRect(Window->mapToGlobal(QPoint(0, 0)) - Origin, Window->size());
        }
    // QRect's right and bottom are inclusive, hence the +1 on each side of the sheet.
    QImage Sheet(Bounds.right() + 1, Bounds.bottom() + 1, QImage::Format_RGB32);
    Sheet.fill(Qt::white);
    QPainter Painter(&Sheet);
    Painter.drawImage(0, 0, Face);
    // The popups are painted after the face, so they cover the form where they hang, as on screen.
    for (QWidget* Popup : Popups)
        Painter.drawPixmap(Popup->mapToGlobal(QPoint(0, 0)) - Origin, Popup->grab());
    Painter.end();
    Sheet.save(QString::fromStdString(plat::testing::ArtifactPath(FileName)));
}

// The fixture builds the grid used by every test and gives helpers that drive it only through
// simulated keys and clicks, each followed by a pump of the event loop.
class VezGridCellEditorsTest : public VezGridTest {
public:
    using VezGridTest::grid;

    void SetUp() override
    {
        VezGridTest::SetUp();
        // The grid has 6 columns of 110 pixels and 40 rows of 24 pixels, enough room for cell (2,
        // 3) and for the cells that clicks and walks move to.
        grid->SetBounds(0, 0, 560, 300);
        grid->SetColCount(6);
        grid->SetRowCount(40);
        grid->SetDefaultColWidth(110);
        grid->SetDefaultRowHeight(24);
        // Without goEditing, F2 and typing open no editor at all.
        grid->SetOptions(grid->GetOptions().Include(plat::goEditing));
        // The tests rely on this order of combo items (Alpha at 0, Bravo at 1, Charlie at 2) and
        // on MHz being a known unit, so "14MHz" splits into a number and a unit.
        grid->Combobox().Items().SetCommaText("Alpha,Bravo,Charlie");
        grid->BtnUnitEdit().Units().SetCommaText("kHz,MHz");
        Show();
        // The grid must have the focus on (2, 3) before any key, because the simulator sends keys
        // to the focused control.
        grid->SetFocus();
        grid->SetCol(2);
        grid->SetRow(3);
        ui.Pump();
    }
    // The cell (2, 3) opens an editor of Kind by F2.
    void Open(TEditorType Kind, const std::string& Text)
    {
        // The text goes in before the kind is set and F2 is pressed, so the editor reads it when
        // it opens. The default editor applies to any cell whose kind OnGetEditorType leaves
        // unchanged.
        grid->SetCells(2, 3, Text);
        grid->SetDefaultEditor(Kind);
        Key(plat::VK_F2);
    }
    void Key(unsigned VirtualKey, plat::TShiftState Shift = {})
    {
        // Pumping after each key lets the editor's reaction, such as a close or a write-back,
        // happen before the next step or check.
        ui.Simulator().KeyPress(VirtualKey, Shift);
        ui.Pump();
    }
    void Type(const std::string& Text)
    {
        ui.Simulator().TypeText(Text);
        ui.Pump();
    }
    // Every test edits the same cell, so Text reads only (2, 3).
    std::string Text() const { return grid->GetCells(2, 3); }
    // A change that selects the editor's whole text and types Value over it.
    static std::function<void(VezGridCellEditorsTest&)> Retype(std::string Value)
    {
        // Value is captured by copy, so the returned change stays valid after the caller's string
        // is gone. Ctrl+A selects all, so the typing replaces the whole text rather than adding to
        // it.
        return [Value](VezGridCellEditorsTest& T) {
            T.Key('A', {plat::ssCtrl});
            T.Type(Value);
        };
    }
    void ClickCell(int ACol, int ARow)
    {
        const plat::TRect R = grid->CellRect(ACol, ARow);
        // The click lands in the cell's middle, by integer halves. For example, a cell from 220 to
        // 330 is hit at x 275.
        ui.Simulator().Click(*grid, {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
        ui.Pump();
    }
    // Another control of the form takes the focus.
    void FocusElsewhere()
    {
        // The edit is made once and reused. The form owns and parents it, and it sits at 600, 320,
        // outside the grid's 560x300 bounds, so focusing it takes the focus away from the grid and
        // its editor.
        if (!Other) {
            Other = new plat::TEdit(form);
            Other->SetBounds(600, 320, 100, 22);
            Other->SetParent(form);
        }
        Other->SetFocus();
        ui.Pump();
    }
    // No editor open, the grid focused on the cell (2, 3) again.
    void BackToTheCell()
    {
        // Any leftover editor is closed first, then the focus and the cursor are put back, because
        // a previous Tab, click or focus loss may have moved or unfocused the grid.
        grid->HideInplaceEdit();
        grid->SetFocus();
        grid->SetCol(2);
        grid->SetRow(3);
        ui.Pump();
    }

    // Log collects one string per owner event, so a test can check the order and the count of the
    // events.
    std::vector<std::string> Log;
    plat::TEdit* Other = nullptr;
};

// ---- Opening and writing back -------------------------------------------------------------------

TEST_F(VezGridCellEditorsTest, EachKindOpensOverItsCellFilledFromItAndEnterWritesTheNewValue)
{
    // Shown is the text the editor should display on opening, and an empty Shown skips that check.
    // Written is what the cell must hold after Enter.
    struct Case {
        TEditorType Kind;
        std::string Cell;
        std::string Shown;
        std::function<void(VezGridCellEditorsTest&)> Change;
        std::string Written;
    };
    const Case Cases[] = {
        {edSpinEdit, "12", "12", Retype("57"), "57"},
        {edFloatSpinEdit, "$ 12.50", "12.5", Retype("2.25"), "2.25"},
        {edDateSpinEdit, "15/03/2024", "15/03/2024",
         [](VezGridCellEditorsTest& T) { T.grid->SpinEdit().UpClick(nullptr); }, "16/03/2024"},
        {edComboEdit, "Bravo", "Bravo", Retype("Delta"), "Delta"},
        {edComboList, "Bravo", "Bravo", [](VezGridCellEditorsTest& T) { T.grid->Combobox().SetItemIndex(2); },
         "Charlie"},
        {edEditBtn, "plain", "plain", Retype("other"), "other"},
        {edUnitEditBtn, "14MHz", "14", Retype("7"), "7MHz"},
        {edCheckBox, "N", "N", [](VezGridCellEditorsTest& T) { T.Key(plat::VK_SPACE); }, "Y"},
        {edDateEdit, "15/03/2024", "15/03/2024", [](VezGridCellEditorsTest& T) { T.Key(plat::VK_UP); },
         "16/03/2024"},
        {edDateTimeEdit, "15/03/2024 10:20:35", "", [](VezGridCellEditorsTest& T) {
             // The date and time values are added to make one date-time, 16 March 2024 at
             // 11:00:05, set straight on the picker.
             T.grid->DateAndTimePicker().SetDateTime(plat::EncodeDate(2024, 3, 16) + plat::EncodeTime(11, 0, 5, 0));
         },
         "16/03/2024 11:00:05"},
    };
    for (const Case& C : Cases) {
        // The kind's number names the failing case, since every case runs in one test.
        SCOPED_TRACE(static_cast<int>(C.Kind));
        Open(C.Kind, C.Cell);
        plat::TWinControl& Editor = EditorOf(*grid, C.Kind);
        // If the editor did not open, the rest of the case would type into the grid, so the case
        // stops here.
        ASSERT_TRUE(Editor.GetVisible());
        EXPECT_TRUE(Editor.Focused());
        const plat::TRect R = grid->CellRect(2, 3);
        // The editor may sit up to one pixel off the cell's corner.
        EXPECT_NEAR(Editor.GetLeft(), R.Left, 1);
        EXPECT_NEAR(Editor.GetTop(), R.Top, 1);
        if (!C.Shown.empty()) {
            // The date picker's displayed text is read through its own Text(). The other editors
            // give theirs through GetText(), which is how the float spin's "12.5" from "$ 12.50"
            // and the unit edit's "14" from "14MHz" are checked.
            EXPECT_EQ(C.Kind == edDateEdit ? grid->DateTimePicker().Text() : Editor.GetText(), C.Shown);
        }
        C.Change(*this);
        Key(plat::VK_RETURN);
        // The unit edit writes its number with the unit it kept: "7" typed over "14" becomes
        // "7MHz".
        EXPECT_EQ(Text(), C.Written);
        EXPECT_FALSE(Editor.GetVisible());
        EXPECT_FALSE(grid->GetEditActive());
    }
}

// A block whose base column is hidden shows from its first shown column: the editor stands there,
// and the kind, the text it opens with and the value it writes are the base's, at its real column.
TEST_F(VezGridCellEditorsTest, ABlockWhoseBaseColumnIsHiddenIsEditedAtItsBase)
{
    struct Case {
        TEditorType Kind;
        std::string Shown;
        std::function<void(VezGridCellEditorsTest&)> Change;
        std::string Written;
    };
    const Case Cases[] = {
        {edSpinEdit, "12", Retype("57"), "57"},
        {edComboEdit, "12", Retype("Delta"), "Delta"},
        {edEditBtn, "12", Retype("other"), "other"},
        {edUnitEditBtn, "12", Retype("7"), "7"},
        {edComboList, "Alpha", [](VezGridCellEditorsTest& T) { T.grid->Combobox().SetItemIndex(2); }, "Charlie"},
    };
    // Columns 1 and 2 of row 3 are merged with column 1 as the base, then column 1 is hidden, so
    // the block shows only at column 2.
    const int BaseCol = 1;
    const int CoveredCol = 2;
    std::vector<int> KindAskedAt;
    std::vector<int> PropsAskedAt;
    TEditorType BaseKind = edNormal;
    // Only the base cell gets the kind under test. KindAskedAt records each column the grid asks
    // about, to show that the base is asked and column 2 is not.
    grid->OnGetEditorType = [&](plat::TObject*, int C, int R, TEditorType& Kind) {
        KindAskedAt.push_back(C);
        if (C == BaseCol && R == 3)
            Kind = BaseKind;
    };
    // PropsAskedAt records the column of every property query, so the Each check below proves that
    // none of them went to the covered column.
    grid->OnGetEditorProp = [&](plat::TObject*, int C, int, TEditLink*) { PropsAskedAt.push_back(C); };
    grid->MergeCells(BaseCol, 3, 2, 1);
    grid->HideColumn(BaseCol);
    for (const Case& C : Cases) {
        SCOPED_TRACE(static_cast<int>(C.Kind));
        BaseKind = C.Kind;
        KindAskedAt.clear();
        PropsAskedAt.clear();
        // The base holds "12" and the covered cell is emptied, so a write to the wrong column
        // shows in one of the two checks at the end.
        grid->SetCells(BaseCol, 3, "12");
        grid->SetCells(CoveredCol, 3, "");
        // Focus is placed by the displayed index of column 2, which the hidden column 1 shifts
        // away from its real number.
        grid->FocusCell(grid->DisplColIndex(CoveredCol), 3);
        Key(plat::VK_F2);
        EXPECT_THAT(KindAskedAt, ElementsAre(BaseCol));
        EXPECT_THAT(PropsAskedAt, Each(BaseCol));
        plat::TWinControl& Editor = EditorOf(*grid, C.Kind);
        ASSERT_TRUE(Editor.GetVisible());
        // A list combo shows "Alpha" because "12" is not among its items. The unit edit shows and
        // writes a bare number because "12" carries no unit.
        EXPECT_EQ(Editor.GetText(), C.Shown);
        C.Change(*this);
        Key(plat::VK_RETURN);
        EXPECT_EQ(grid->GetCells(BaseCol, 3), C.Written);
        EXPECT_EQ(grid->GetCells(CoveredCol, 3), "");
    }
}

// Right at the end of an edit-with-button's text walks onto the cell beside its block as the block
// shows: a column hidden inside the block is no step, so the walk neither jumps over the cell
// beside the block onto a check box further on nor stops short of it.
TEST_F(VezGridCellEditorsTest, TheEditButtonsWalkRightLeavesTheBlockAsItShows)
{
    // A seventh column makes room for the check box at column 6. CursorWalkEditor lets Right at
    // the end of the text leave the editor for the next cell.
    grid->SetColCount(7);
    grid->Navigation().SetCursorWalkEditor(true);
    // The block spans real columns 2 to 4 with column 3 hidden, so the cell beside it is column 5
    // and the check box is one step further on.
    grid->MergeCells(2, 3, 3, 1);
    grid->HideColumn(3);
    grid->AddCheckBox(6, 3, false, false);
    grid->FocusCell(2, 3);
    Open(edEditBtn, "ab");
    ASSERT_TRUE(grid->BtnEdit().GetVisible());
    // End moves the caret to the end of the text, where Right walks out instead of moving the
    // caret.
    Key(plat::VK_END);
    Key(plat::VK_RIGHT);
    // The cursor is compared with the displayed index of column 5, since the hidden column 3
    // shifts the displayed numbers after it.
    EXPECT_EQ(grid->GetCol(), grid->DisplColIndex(5));
    EXPECT_EQ(grid->GetRow(), 3);
    // Walking out with the text unchanged keeps "ab" in the block.
    EXPECT_EQ(grid->GetCells(2, 3), "ab");
}

// A sheet for a person to look at: every kind's editor open over its cell, the grid around it.
TEST_F(VezGridCellEditorsTest, EveryKindsEditorIsPicturedOverItsCell)
{
    const std::pair<TEditorType, std::string> Kinds[] = {
        {edSpinEdit, "12"},         {edFloatSpinEdit, "2.5"},       {edTimeSpinEdit, "10:20:00"},
        {edDateSpinEdit, "15/03/2024"}, {edComboEdit, "Bravo"},     {edComboList, "Charlie"},
        {edEditBtn, "text"},        {edNumericEditBtn, "42"},       {edUnitEditBtn, "14MHz"},
        {edCheckBox, "Y"},          {edButton, "Press"},            {edDateEdit, "15/03/2024"},
        {edDateEditUpDown, "15/03/2024"}, {edTimeEdit, "10:20:35"}, {edDateTimeEdit, "15/03/2024 10:20:35"},
    };
    const plat::TRect R = grid->CellRect(2, 3);
    // Each tile is the cell's rectangle padded by 20 pixels on the left and right and 12 above and
    // below, so a little of the grid shows around the editor.
    const QRect Around(R.Left - 20, R.Top - 12, R.Right - R.Left + 40, R.Bottom - R.Top + 24);
    // Three tiles across by five down fit the fifteen kinds.
    QImage Sheet(Around.width() * 3, Around.height() * 5, QImage::Format_RGB32);
    Sheet.fill(Qt::white);
    QPainter Painter(&Sheet);
    int N = 0;
    for (const auto& [Kind, CellText] : Kinds) {
        Open(Kind, CellText);
        ASSERT_TRUE(EditorOf(*grid, Kind).GetVisible()) << Kind;
        // Tile N goes to column N % 3 and row N / 3. For example, the fifth kind (N = 4) lands in
        // the middle of the second row.
        Painter.drawImage((N % 3) * Around.width(), (N / 3) * Around.height(), plat::testing::Screenshot(*grid).copy(Around));
        ++N;
        // Escape closes this editor before the next kind opens on the same cell.
        Key(plat::VK_ESCAPE);
    }
    Painter.end();
    // The sheet counts as a result only if it is saved. No pixels are compared.
    EXPECT_TRUE(Sheet.save(QString::fromStdString(plat::testing::ArtifactPath("cell-editors-open.png"))));
}

TEST_F(VezGridCellEditorsTest, EscapeLeavesTheCellAsItWasInEveryKind)
{
    struct Case {
        TEditorType Kind;
        std::string Cell;
        std::function<void(VezGridCellEditorsTest&)> Change;
    };
    // This local Retype hides the fixture's Retype and always types "9".
    const auto Retype = [](VezGridCellEditorsTest& T) {
        T.Key('A', {plat::ssCtrl});
        T.Type("9");
    };
    const auto Step = [](VezGridCellEditorsTest& T) { T.Key(plat::VK_UP); };
    const auto Spin = [](VezGridCellEditorsTest& T) { T.grid->SpinEdit().UpClick(nullptr); };
    // Texts the editors cannot show as they stand: a spin or picker would rewrite them.
    const Case Cases[] = {
        {edSpinEdit, "twelve", Retype},
        {edFloatSpinEdit, "1,5 EUR", Retype},
        {edTimeSpinEdit, "noon", Retype},
        {edDateSpinEdit, "1.2.2020", Spin},
        {edComboEdit, "Bravo", Retype},
        {edComboList, "Zulu", [](VezGridCellEditorsTest& T) { T.grid->Combobox().SetItemIndex(2); }},
        {edEditBtn, "Grüße € ✓", Retype},
        {edNumericEditBtn, "x1", Retype},
        {edFloatEditBtn, "2,5", Retype},
        {edUnitEditBtn, "14MHz", Retype},
        {edCheckBox, "true", [](VezGridCellEditorsTest& T) { T.Key(plat::VK_SPACE); }},
        {edButton, "Press", [](VezGridCellEditorsTest&) {}},
        {edDateEdit, "2024-03-15", Step},
        {edDateEditUpDown, "15/03/2024", Step},
        {edTimeEdit, "10:20:35", Step},
        {edDateTimeEdit, "15/03/2024 10:20:35",
         [](VezGridCellEditorsTest& T) { T.grid->DateAndTimePicker().SetDateTime(plat::EncodeDate(2025, 1, 1)); }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(static_cast<int>(C.Kind));
        Open(C.Kind, C.Cell);
        ASSERT_TRUE(EditorOf(*grid, C.Kind).GetVisible());
        C.Change(*this);
        Key(plat::VK_ESCAPE);
        // After Escape the cell holds its first text exactly, even where the editor showed a
        // different reading of it, and the grid itself has the focus back.
        EXPECT_EQ(Text(), C.Cell);
        EXPECT_FALSE(EditorOf(*grid, C.Kind).GetVisible());
        EXPECT_TRUE(grid->Focused());
    }
}

// A visit changes nothing: an editor left however the user leaves it, without a change of its
// value, leaves in the cell the text it found, also one it could not show as it stands (it
// showed its own reading of it), and the owner's validation hears of no edit.
TEST_F(VezGridCellEditorsTest, AVisitLeavesTheCellAsItWasInEveryKindHoweverTheEditorIsLeft)
{
    struct Way {
        const char* Name;
        std::function<void(VezGridCellEditorsTest&)> Leave;
        // Up and Down stay with the pickers, which step the field under the caret with them.
        bool LeavesPickers;
    };
    // Press returns a leaving action that captures the key and the shift by value, so each Way
    // keeps its own pair.
    const auto Press = [](unsigned Key, plat::TShiftState Shift = {}) {
        return [Key, Shift](VezGridCellEditorsTest& T) { T.Key(Key, Shift); };
    };
    const Way Ways[] = {
        {"Enter", Press(plat::VK_RETURN), true},
        {"Tab", Press(plat::VK_TAB), true},
        {"Shift+Tab", Press(plat::VK_TAB, {plat::ssShift}), true},
        {"Up", Press(plat::VK_UP), false},
        {"Down", Press(plat::VK_DOWN), false},
        {"click elsewhere", [](VezGridCellEditorsTest& T) { T.ClickCell(4, 6); }, true},
        {"Escape", Press(plat::VK_ESCAPE), true},
        {"focus lost", [](VezGridCellEditorsTest& T) { T.FocusElsewhere(); }, true},
    };
    struct Visit {
        TEditorType Kind;
        std::string Cell;
    };
    // Texts the editors cannot show as they stand: each would put its own reading in the cell.
    const Visit Visits[] = {
        {edSpinEdit, "twelve"},
        {edSpinEdit, ""},
        {edSpinEdit, "007"},
        {edFloatSpinEdit, "1,5"},
        {edTimeSpinEdit, "noon"},
        {edDateSpinEdit, "2024-03-15"},
        {edComboEdit, "Bravo"},
        {edComboList, "Zulu"},
        {edEditBtn, "Grüße € ✓"},
        {edNumericEditBtn, "x1"},
        {edFloatEditBtn, "2,5"},
        {edUnitEditBtn, "14 MHz"},
        {edCheckBox, "true"},
        {edButton, "Press"},
        {edDateEdit, "2024-03-15"},
        {edDateEditUpDown, "15.3.2024"},
        {edTimeEdit, "noon"},
        {edDateTimeEdit, "15/03/2024 10:00"},
    };
    // goTabs gives Tab and Shift+Tab to the grid, so they move between cells instead of leaving
    // the grid.
    grid->SetOptions(grid->GetOptions().Include(plat::goTabs));
    // Up and Down then leave a combo rather than step its list.
    grid->Navigation().SetComboGetUpDown(false);
    // Each validation is logged with its cell and value. An empty log means no edit was reported.
    grid->OnCellValidate = [&](plat::TObject*, int C, int R, std::string& Value, bool&) {
        Log.push_back("OnCellValidate " + CellName(C, R) + " " + Value);
    };
    for (const Visit& V : Visits)
        for (const Way& W : Ways) {
            // The four picker kinds skip the ways that step a field rather than leave the editor.
            const bool Picker = V.Kind == edDateEdit || V.Kind == edDateEditUpDown || V.Kind == edTimeEdit ||
                                V.Kind == edDateTimeEdit;
            if (Picker && !W.LeavesPickers)
                continue;
            // The kind's number, the cell's text and the way appear in any failure, since 18
            // visits times up to 8 ways run in one loop.
            SCOPED_TRACE(std::to_string(V.Kind) + " \"" + V.Cell + "\" left by " + W.Name);
            // Each pair starts from the same state, because the previous way may have moved the
            // cursor, left the focus elsewhere or left an editor open.
            BackToTheCell();
            Open(V.Kind, V.Cell);
            ASSERT_TRUE(EditorOf(*grid, V.Kind).GetVisible());
            // The user looks a while: a time read afresh from the clock would differ by now.
            ui.Clock().Advance(5000);
            // The log is cleared after opening, so only events raised by leaving are counted.
            Log.clear();
            W.Leave(*this);
            EXPECT_EQ(Text(), V.Cell);
            EXPECT_THAT(Log, ::testing::IsEmpty());
        }
}

// With AlwaysEdit each Tab opens the next cell's editor: a walk across a row of special cells
// leaves every one as it was.
TEST_F(VezGridCellEditorsTest, ATabWalkAcrossARowWithAlwaysEditLeavesEveryCellAsItWas)
{
    // Row[C - 1] gives the kind and the text of column C in row 3, for columns 1 to 5.
    const std::pair<TEditorType, std::string> Row[] = {
        {edSpinEdit, "twelve"}, {edDateEdit, "2024-03-15"}, {edComboList, "Zulu"},
        {edDateTimeEdit, "15/03/2024 10:00"}, {edFloatSpinEdit, "1,5"},
    };
    grid->SetOptions(grid->GetOptions().Include(plat::goTabs));
    grid->Navigation().SetAlwaysEdit(true);
    // Kinds are given only to row 3, columns 1 to 5. Every other cell keeps the default editor.
    grid->OnGetEditorType = [&](plat::TObject*, int C, int R, TEditorType& Kind) {
        if (R == 3 && C >= 1 && C <= 5)
            Kind = Row[C - 1].first;
    };
    grid->OnCellValidate = [&](plat::TObject*, int C, int R, std::string& Value, bool&) {
        Log.push_back("OnCellValidate " + CellName(C, R) + " " + Value);
    };
    for (int C = 1; C <= 5; ++C)
        grid->SetCells(C, 3, Row[C - 1].second);
    // The row is still 3 from SetUp, so F2 opens the spin edit of column 1.
    grid->SetCol(1);
    Key(plat::VK_F2);
    ASSERT_TRUE(grid->SpinEdit().GetVisible());
    // Each Tab moves one column, and AlwaysEdit opens that column's editor at once. The check
    // before each Tab confirms which column is current and that its editor is showing.
    for (int C = 1; C <= 5; ++C) {
        SCOPED_TRACE(C);
        EXPECT_EQ(grid->GetCol(), C);
        EXPECT_TRUE(EditorOf(*grid, Row[C - 1].first).GetVisible());
        Key(plat::VK_TAB);
    }
    // The Tab from column 5, the last column, wraps to the next row.
    EXPECT_EQ(grid->GetRow(), 4);
    // Escape closes whatever editor AlwaysEdit opened on row 4, so nothing is left open.
    Key(plat::VK_ESCAPE);
    for (int C = 1; C <= 5; ++C)
        EXPECT_EQ(grid->GetCells(C, 3), Row[C - 1].second) << C;
    EXPECT_THAT(Log, ::testing::IsEmpty());
}

// A value the user did change still goes into the cell however the editor is left (Escape
// aside), and past the owner's validation, once.
TEST_F(VezGridCellEditorsTest, AChangedValueIsWrittenAndValidatedHoweverTheEditorIsLeft)
{
    struct Way {
        const char* Name;
        std::function<void(VezGridCellEditorsTest&)> Leave;
    };
    const Way Ways[] = {
        {"Enter", [](VezGridCellEditorsTest& T) { T.Key(plat::VK_RETURN); }},
        {"Tab", [](VezGridCellEditorsTest& T) { T.Key(plat::VK_TAB); }},
        {"Shift+Tab", [](VezGridCellEditorsTest& T) { T.Key(plat::VK_TAB, {plat::ssShift}); }},
        {"Up", [](VezGridCellEditorsTest& T) { T.Key(plat::VK_UP); }},
        {"Down", [](VezGridCellEditorsTest& T) { T.Key(plat::VK_DOWN); }},
        {"click elsewhere", [](VezGridCellEditorsTest& T) { T.ClickCell(4, 6); }},
        {"focus lost", [](VezGridCellEditorsTest& T) { T.FocusElsewhere(); }},
    };
    grid->SetOptions(grid->GetOptions().Include(plat::goTabs));
    grid->OnCellValidate = [&](plat::TObject*, int C, int R, std::string& Value, bool&) {
        Log.push_back("OnCellValidate " + CellName(C, R) + " " + Value);
    };
    for (const Way& W : Ways) {
        SCOPED_TRACE(W.Name);
        BackToTheCell();
        // The spin opens on "twelve", which it cannot show, and "57" typed over the whole text is
        // the change.
        Open(edSpinEdit, "twelve");
        Key('A', {plat::ssCtrl});
        Type("57");
        // Clearing after the typing counts only the events raised while leaving. Exactly one
        // validation, with the new value, is expected.
        Log.clear();
        W.Leave(*this);
        EXPECT_EQ(Text(), "57");
        EXPECT_THAT(Log, ElementsAre("OnCellValidate 2,3 57"));
    }
}

TEST_F(VezGridCellEditorsTest, TheCharacterThatOpensAnEditorArrivesWhereTheEditorTakesTypingAndNowhereElse)
{
    struct Case {
        TEditorType Kind;
        bool Arrives;
    };
    const Case Cases[] = {
        {edSpinEdit, true},  {edComboEdit, true},    {edEditBtn, true},       {edUnitEditBtn, true},
        {edDateEdit, true},  {edRichEdit, true},     {edTimeEdit, false},     {edDateTimeEdit, false},
        {edCheckBox, false}, {edButton, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(static_cast<int>(C.Kind));
        // The date edit gets a real date so its picker has fields to take the key. The other kinds
        // start from an empty cell.
        grid->SetCells(2, 3, C.Kind == edDateEdit ? "15/03/2024" : "");
        grid->SetDefaultEditor(C.Kind);
        // No F2 is pressed: the typed character itself opens the default editor.
        Type("7");
        plat::TWinControl& Editor = EditorOf(*grid, C.Kind);
        ASSERT_TRUE(Editor.GetVisible());
        const std::string Shown = C.Kind == edDateEdit ? grid->DateTimePicker().Text() : Editor.GetText();
        // The check asks only whether a '7' appears anywhere in the shown text. Shown is printed
        // on failure.
        EXPECT_EQ(Shown.find('7') != std::string::npos, C.Arrives) << Shown;
        Key(plat::VK_ESCAPE);
    }
}

// ---- The combo -----------------------------------------------------------------------------------

TEST_F(VezGridCellEditorsTest, AListComboOnATextNotInTheListChoosesTheFirstItemAndSaysSoBeforeTheUserActs)
{
    grid->OnComboChange = [&](plat::TObject*, int C, int R, int Index, const std::string& Value) {
        Log.push_back("OnComboChange " + CellName(C, R) + " " + std::to_string(Index) + " " + Value);
    };
    // With column 1 hidden, the displayed and real column numbers differ, so the column in the
    // notice shows which of the two it reports.
    grid->SetColWidths(0, 20);
    grid->HideColumn(1);
    grid->SetCol(2);
    Open(edComboList, "Zulu");
    // "Zulu" is not in the list, so the combo falls to item 0, Alpha.
    EXPECT_EQ(grid->Combobox().GetItemIndex(), 0);
    EXPECT_EQ(grid->Combobox().GetText(), "Alpha");
    // The real column: the hidden one to the left does not shift it.
    EXPECT_THAT(Log, ElementsAre("OnComboChange 3,3 0 Alpha"));
    Key(plat::VK_ESCAPE);

    Log.clear();
    // SetComboSelection(1) makes the second item the choice for a text not in the list, so
    // "Yankee" shows Bravo, and this time no change notice comes.
    grid->SetComboSelection(1);
    Open(edComboList, "Yankee");
    EXPECT_EQ(grid->Combobox().GetText(), "Bravo");
    EXPECT_TRUE(Log.empty());
}

TEST_F(VezGridCellEditorsTest, ASelectionStringSetOnAnOpenComboIsWhatEnterStores)
{
    for (const TEditorType Kind : {edComboEdit, edComboList}) {
        SCOPED_TRACE(Kind == edComboEdit ? "edComboEdit" : "edComboList");
        Open(Kind, "Alpha");
        ASSERT_TRUE(grid->Combobox().GetVisible());
        // A text in the list returns true and becomes the combo's text. A text not in the list
        // returns false.
        EXPECT_TRUE(grid->SetComboSelectionString("Charlie"));
        EXPECT_EQ(grid->Combobox().GetText(), "Charlie");
        EXPECT_FALSE(grid->SetComboSelectionString("Zulu"));
        EXPECT_EQ(grid->Combobox().GetText(), "Charlie") << "a text not in the list changes nothing";
        Key(plat::VK_RETURN);
        EXPECT_EQ(grid->GetCells(2, 3), "Charlie");
    }
}

TEST_F(VezGridCellEditorsTest, TheComboFillsItsCellAndItsListTakesTheLooksCountAndTheWidestItem)
{
    // The look's drop-down count and AutoComboDropSize set the list's length and width. The long
    // item added here forces a list wider than the cell.
    grid->ControlLook().SetDropDownCount(2);
    grid->Navigation().SetAutoComboDropSize(true);
    grid->Combobox().Items().Add("An item far wider than the cell it drops from");
    // The glXP look makes the combo flat, and the glClassic look below makes it not flat.
    grid->SetLook(glXP);
    Open(edComboEdit, "Alpha");
    TGridCombo& Combo = grid->Combobox();
    const plat::TRect R = grid->CellRect(2, 3);
    EXPECT_EQ(Combo.GetLeft(), R.Left);
    EXPECT_EQ(Combo.GetTop(), R.Top);
    // The combo is one pixel narrower than the cell's rectangle.
    EXPECT_EQ(Combo.GetWidth(), R.Right - R.Left - 1);
    EXPECT_EQ(Combo.GetDropDownCount(), 2);
    EXPECT_TRUE(Combo.GetFlat());
    EXPECT_GT(Combo.GetDroppedWidth(), Combo.GetWidth());
    Key(plat::VK_ESCAPE);

    grid->SetLook(glClassic);
    // DirectComboDrop opens the list as the combo opens, so the snapshot below shows the dropped
    // list.
    grid->MouseActions().SetDirectComboDrop(true);
    Open(edComboEdit, "Alpha");
    EXPECT_FALSE(Combo.GetFlat());
    EXPECT_TRUE(Combo.GetDroppedDown());
    SnapWithPopups(*form, "cell-editor-combo-dropped.png");
    Key(plat::VK_ESCAPE);
}

TEST_F(VezGridCellEditorsTest, AComboEditEndedByEnterTellsTheOwnerInOrderUpToTheEditDoneNotice)
{
    // Enter moves down one row and opens no editor there, so the log ends with the move and the
    // late done notice.
    grid->Navigation().SetAdvanceOnEnter(true);
    grid->Navigation().SetAdvanceDirection(adTopBottom);
    grid->Navigation().SetAdvanceAutoEdit(false);
    grid->SetDefaultEditor(edComboEdit);
    grid->SetCells(2, 3, "Alpha");
    grid->OnGetEditorType = [&](plat::TObject*, int C, int R, TEditorType&) {
        Log.push_back("OnGetEditorType " + CellName(C, R));
    };
    grid->OnGetEditorProp = [&](plat::TObject*, int C, int R, TEditLink*) {
        Log.push_back("OnGetEditorProp " + CellName(C, R));
    };
    // This handler receives the row before the column and passes them to CellName in column, row
    // order. The date picker handlers below do the same.
    grid->OnGetEditorPropInt = [&](plat::TObject*, int R, int C) { Log.push_back("OnGetEditorPropInt " + CellName(C, R)); };
    grid->OnEditChange = [&](plat::TObject*, int C, int R, const std::string& Value) {
        Log.push_back("OnEditChange " + CellName(C, R) + " " + Value);
    };
    grid->OnCellValidate = [&](plat::TObject*, int C, int R, std::string& Value, bool&) {
        Log.push_back("OnCellValidate " + CellName(C, R) + " " + Value);
    };
    grid->OnSetEditText = [&](plat::TObject*, int C, int R, const std::string& Value) {
        Log.push_back("SetEditText " + CellName(C, R) + " " + Value);
    };
    grid->OnEditingDone = [&](plat::TObject*) { Log.push_back("OnEditingDone"); };
    grid->OnSelectCell = [&](plat::TObject*, int C, int R, bool&) { Log.push_back("OnSelectCell " + CellName(C, R)); };
    grid->OnRowChanging = [&](plat::TObject*, int From, int To, bool&) {
        Log.push_back("OnRowChanging " + std::to_string(From) + ">" + std::to_string(To));
    };
    grid->OnCellChanging = [&](plat::TObject*, int, int, int NewRow, int NewCol, bool&) {
        Log.push_back("OnCellChanging " + CellName(NewCol, NewRow));
    };
    grid->OnEditCellDone = [&](plat::TObject*, int C, int R) { Log.push_back("OnEditCellDone " + CellName(C, R)); };

    Key(plat::VK_F2);
    Key(plat::VK_END);
    // End then "x" makes the text "Alphax".
    Type("x");
    // The key is sent without a pump and a marker goes into the log, so events raised while Enter
    // is handled come before the marker and OnEditCellDone, raised later in the pump, comes after
    // it.
    ui.Simulator().KeyPress(plat::VK_RETURN);
    Log.push_back("-- Enter handled");
    ui.Pump();
    // The advance asks only OnCellChanging: it moves with the changing events held.
    EXPECT_THAT(Log, ElementsAre("OnGetEditorType 2,3", "OnGetEditorProp 2,3", "OnGetEditorPropInt 2,3",
                                 "OnEditChange 2,3 Alphax", "OnCellValidate 2,3 Alphax", "SetEditText 2,3 Alphax",
                                 "OnEditingDone", "OnSelectCell 2,3", "OnCellChanging 2,4", "OnSelectCell 2,4",
                                 "-- Enter handled", "OnEditCellDone 2,3"));
    EXPECT_EQ(Text(), "Alphax");
    // The advance moved the cursor down to row 4.
    EXPECT_EQ(grid->GetRow(), 4);
}

// ---- The spin ----------------------------------------------------------------------------------

TEST_F(VezGridCellEditorsTest, AnEmptiedSpinClearsTheCellOnlyWhereEmptyValuesAreAllowed)
{
    for (bool Allow : {false, true}) {
        SCOPED_TRACE(Allow);
        // The first case forbids empty values and the second allows them. Emptied with Ctrl+A and
        // Delete, the spin writes "0" or "" accordingly.
        grid->SpinEdit().SetAllowEmptyValue(Allow);
        Open(edSpinEdit, "12");
        Key('A', {plat::ssCtrl});
        Key(plat::VK_DELETE);
        Key(plat::VK_RETURN);
        EXPECT_EQ(Text(), Allow ? "" : "0");
    }
}

TEST_F(VezGridCellEditorsTest, ScrollingCommitsAnOpenSpinAndClosesIt)
{
    Open(edSpinEdit, "12");
    // UpClick steps the value from 12 to 13 without the keyboard.
    grid->SpinEdit().UpClick(nullptr);
    ASSERT_EQ(grid->SpinEdit().GetText(), "13");
    // Scrolling by one row is the only action, and it alone must write 13 and close the spin.
    grid->SetTopRow(grid->GetTopRow() + 1);
    ui.Pump();
    EXPECT_EQ(Text(), "13");
    EXPECT_FALSE(grid->SpinEdit().GetVisible());
    EXPECT_FALSE(grid->GetEditActive());
}

// ---- The pickers --------------------------------------------------------------------------------

TEST_F(VezGridCellEditorsTest, ADatePickerOpensOnTheCellsDateHeldWithinItsLimitsAndLeavesDatesInsideAlone)
{
    // The picker is limited to the year 2024. The cases are the two limits, a date after the year,
    // a date before it and one inside it.
    const plat::TDateTime Min = plat::EncodeDate(2024, 1, 1);
    const plat::TDateTime Max = plat::EncodeDate(2024, 12, 31);
    grid->DateTimePicker().SetMinDate(Min);
    grid->DateTimePicker().SetMaxDate(Max);
    const std::pair<std::string, plat::TDateTime> Cases[] = {
        {"31/12/2024", Max}, {"01/01/2024", Min}, {"15/06/2025", Max}, {"15/06/2023", Min},
        {"15/06/2024", plat::EncodeDate(2024, 6, 15)},
    };
    for (const auto& [CellText, Opened] : Cases) {
        SCOPED_TRACE(CellText);
        Open(edDateEdit, CellText);
        // A TDateTime is a floating value, so the dates are compared with EXPECT_DOUBLE_EQ.
        // "15/06/2025" opens at Max and "15/06/2023" at Min.
        EXPECT_DOUBLE_EQ(grid->DateTimePicker().Date(), Opened);
        Key(plat::VK_ESCAPE);
        // Escape leaves the cell's first text even where the picker showed a date clamped to its
        // limits.
        EXPECT_EQ(Text(), CellText);
    }
}

// The picker's window is made again for each cell: typing starts on the first field, not on the
// field where the edit before ended.
TEST_F(VezGridCellEditorsTest, EveryDateCellOpensItsPickerOnTheFirstField)
{
    // Two rounds with different days: the second proves that re-opening starts again on the first
    // field and does not resume where the first round's Right presses left it.
    for (const char* Day : {"2", "4"}) {
        SCOPED_TRACE(Day);
        Open(edDateEdit, "15/03/2024");
        EXPECT_EQ(grid->DateTimePicker().CurrentField(), 0);
        // The typed digit fills the day field, so "2" becomes "02" in the written date, and the
        // two Right presses move off the day before Enter.
        Type(Day);
        Key(plat::VK_RIGHT);
        Key(plat::VK_RIGHT);
        Key(plat::VK_RETURN);
        EXPECT_EQ(Text(), std::string("0") + Day + "/03/2024");
        BackToTheCell();
    }
}

TEST_F(VezGridCellEditorsTest, AnUncheckedDatePickerWritesAnEmptyCell)
{
    // The check box is turned on inside OnGetEditorProp, that is, while the editor is being set up
    // for the cell.
    grid->OnGetEditorProp = [&](plat::TObject*, int, int, TEditLink*) {
        grid->DateTimePicker().SetShowCheckbox(true);
    };
    Open(edDateEdit, "15/03/2024");
    grid->DateTimePicker().SetChecked(false);
    Key(plat::VK_RETURN);
    EXPECT_EQ(Text(), "");
}

TEST_F(VezGridCellEditorsTest, TheDateAndTimeEditorKeepsTheSecondsAndTheTimeEditorLeavesTheTimeFormatAlone)
{
    Open(edDateTimeEdit, "15/03/2024 10:20:35");
    // Only the date is set, so the time 10:20:35 must survive, seconds included.
    grid->DateAndTimePicker().SetDate(plat::EncodeDate(2024, 3, 16));
    Key(plat::VK_RETURN);
    EXPECT_EQ(Text(), "16/03/2024 10:20:35");

    // The global long time format is read before the time edit, to prove afterwards that the edit
    // left it unchanged.
    const std::string LongTime = plat::FormatSettings().LongTimeFormat;
    // The format "HH:mm" is set on the picker for this cell only. Up then steps the hour, the
    // first field, so 10:20 becomes 11:20.
    grid->OnGetEditorProp = [&](plat::TObject*, int, int, TEditLink*) { grid->DateTimePicker().SetFormat("HH:mm"); };
    Open(edTimeEdit, "10:20");
    Key(plat::VK_UP);
    Key(plat::VK_RETURN);
    EXPECT_EQ(Text(), "11:20");
    EXPECT_EQ(plat::FormatSettings().LongTimeFormat, LongTime);
}

TEST_F(VezGridCellEditorsTest, ThePickersTellTheOwnerOfChangesDropDownsAndCloseUps)
{
    grid->OnEditChange = [&](plat::TObject*, int C, int R, const std::string& Value) {
        Log.push_back("OnEditChange " + CellName(C, R) + " " + Value);
    };
    grid->OnDatePickerDropDown = [&](plat::TObject*, int R, int C) { Log.push_back("OnDatePickerDropDown " + CellName(C, R)); };
    grid->OnDatePickerCloseUp = [&](plat::TObject*, int R, int C) { Log.push_back("OnDatePickerCloseUp " + CellName(C, R)); };
    grid->OnDateTimeChange = [&](plat::TObject*, int C, int R, plat::TDateTime) {
        Log.push_back("OnDateTimeChange " + CellName(C, R));
    };
    TGridDatePicker& Picker = grid->DateTimePicker();
    // Week numbers on and today off must show up as the two calendar style bits together.
    Picker.SetWeeknumbers(true);
    Picker.SetShowToday(false);
    Open(edDateEdit, "15/03/2024");
    // Up steps the day from 15 to 16, which raises the date change and then the edit change,
    // before F4 drops the calendar.
    Key(plat::VK_UP);
    Key(plat::VK_F4);
    EXPECT_TRUE(Picker.GetDropped());
    EXPECT_EQ(Picker.GetCalendarStyle(), static_cast<unsigned>(plat::MCS_WEEKNUMBERS | plat::MCS_NOTODAY));
    const plat::TSize Least = Picker.CalendarMinimumSize();
    // The calendar is its minimum size plus 2 pixels in each direction.
    EXPECT_EQ(Picker.CalendarSize(), (plat::TSize{Least.cx + 2, Least.cy + 2}));
    SnapWithPopups(*form, "cell-editor-date-picker.png");
    Picker.CloseUp();
    ui.Pump();
    EXPECT_THAT(Log, ElementsAre("OnDateTimeChange 2,3", "OnEditChange 2,3 16/03/2024", "OnDatePickerDropDown 2,3",
                                 "OnDatePickerCloseUp 2,3"));
    Key(plat::VK_ESCAPE);

    // With DirectDateClose the close-up ends the edit.
    Log.clear();
    // With DirectDateClose the picker's close-up also closes the editor and ends the edit.
    grid->MouseActions().SetDirectDateClose(true);
    Open(edDateEdit, "15/03/2024");
    Key(plat::VK_F4);
    Picker.CloseUp();
    ui.Pump();
    EXPECT_FALSE(Picker.GetVisible());
    EXPECT_FALSE(grid->GetEditActive());
}

// ---- The check box, the button and the unit edit ------------------------------------------------

TEST_F(VezGridCellEditorsTest, TheCheckBoxOpensOnTheCellsCheckTextAndWritesOnlyAToggle)
{
    // Y and N are the texts for checked and unchecked. The editor opens checked on "Y" and writes
    // "N" after one toggle.
    grid->SetCheckTrue("Y");
    grid->SetCheckFalse("N");
    Open(edCheckBox, "Y");
    EXPECT_TRUE(grid->CheckEditor().GetChecked());
    Key(plat::VK_SPACE);
    Key(plat::VK_RETURN);
    EXPECT_EQ(Text(), "N");

    // Toggled and toggled back, or left alone: the cell keeps its text, whatever it is.
    Open(edCheckBox, "maybe");
    // "maybe" matches neither text, so the box opens unchecked. Two toggles bring it back, and the
    // cell keeps "maybe".
    EXPECT_FALSE(grid->CheckEditor().GetChecked());
    Key(plat::VK_SPACE);
    Key(plat::VK_SPACE);
    Key(plat::VK_RETURN);
    EXPECT_EQ(Text(), "maybe");
}

TEST_F(VezGridCellEditorsTest, TheEllipsisOfTheEditWithAButtonTakesTheOwnersTextAndMayEndTheEdit)
{
    // The handler logs the text it was given and replaces it with "picked", which the editor then
    // shows.
    grid->OnEllipsClick = [&](plat::TObject*, int C, int R, std::string& S) {
        Log.push_back("OnEllipsClick " + CellName(C, R) + " " + S);
        S = "picked";
    };
    Open(edEditBtn, "plain");
    TGridEditBtn& Edit = grid->BtnEdit();
    // ClickBtn stands for a click on the ellipsis. Without StopEditAfterClick the editor stays
    // open with the new text until Enter.
    Edit.ClickBtn(&Edit);
    ui.Pump();
    EXPECT_EQ(Edit.GetText(), "picked");
    EXPECT_TRUE(Edit.GetVisible());
    Key(plat::VK_RETURN);
    EXPECT_EQ(Text(), "picked");

    // With StopEditAfterClick the click itself writes "picked", closes the editor and gives the
    // focus back to the grid.
    Edit.SetStopEditAfterClick(true);
    Open(edEditBtn, "plain");
    Edit.ClickBtn(&Edit);
    ui.Pump();
    EXPECT_FALSE(Edit.GetVisible());
    EXPECT_TRUE(grid->Focused());
    EXPECT_EQ(Text(), "picked");
    // Both clicks passed "plain", since each edit opened on that text.
    EXPECT_THAT(Log, ElementsAre("OnEllipsClick 2,3 plain", "OnEllipsClick 2,3 plain"));
}

TEST_F(VezGridCellEditorsTest, TheUnitEditorSplitsTheCellByTheUnitsTheOwnerGivesAndReportsAChosenUnit)
{
    // The units from SetUp are cleared, so only the units the owner gives while the editor is set
    // up count.
    grid->BtnUnitEdit().Units().Clear();
    grid->OnGetEditorProp = [&](plat::TObject*, int, int, TEditLink*) {
        grid->BtnUnitEdit().Units().SetCommaText("W,kW");
    };
    grid->OnUnitChanged = [&](plat::TObject*, int C, int R, const std::string& Unit) {
        Log.push_back("OnUnitChanged " + CellName(C, R) + " " + Unit);
    };
    Open(edUnitEditBtn, "100W");
    TGridUnitEditBtn& Edit = grid->BtnUnitEdit();
    // "100W" splits by the owner's units into the number "100" and the unit "W".
    EXPECT_EQ(Edit.GetText(), "100");
    EXPECT_EQ(Edit.GetUnitID(), "W");
    // The editor's unit-change handler is called directly with "kW", and the grid passes it on as
    // the owner's OnUnitChanged for cell (2, 3).
    Edit.OnUnitChanged(&Edit, "kW");
    EXPECT_THAT(Log, ElementsAre("OnUnitChanged 2,3 kW"));
    Key(plat::VK_ESCAPE);
}

TEST_F(VezGridCellEditorsTest, AGridFreedByAnOwnersHandlerStopsTheEditorAtOnce)
{
    // Freeing the grid frees this handler too: nothing of it may be touched after the delete.
    grid->OnEllipsClick = [&](plat::TObject*, int, int, std::string&) {
        // The grid pointer is copied and the fixture's member is cleared before the delete, so the
        // test can see the grid was freed without touching freed memory.
        TProbeGrid* Gone = grid;
        grid = nullptr;
        delete Gone;
    };
    Open(edEditBtn, "plain");
    // The reference is taken before the click and is tested after the pump to show that the editor
    // was destroyed with the grid.
    plat::TControlRef<> Edit(&grid->BtnEdit());
    // The click is sent with a null sender. The handler above frees the grid inside it.
    grid->BtnEdit().ClickBtn(nullptr);
    ui.Pump();
    EXPECT_FALSE(Edit);
    EXPECT_EQ(grid, nullptr);
}


// The validation's move back to the edited cell leaves the open editor alone: closing it there
// committed the refused text over the value the validation settled on.
TEST_F(VezGridCellEditorsTest, ARefusedComboValueLeavesTheCellAsItWasAndTheEditorOpenOnTheSettledValue)
{
    // The validation answers "Banana" by replacing it with "Bravo" and refusing it. Other values
    // pass untouched.
    grid->OnCellValidate = [](plat::TObject*, int, int, std::string& Value, bool& Valid) {
        if (Value == "Banana") {
            Value = "Bravo";
            Valid = false;
        }
    };
    Open(edComboEdit, "Alpha");
    Key('A', {plat::ssCtrl});
    Type("Banana");
    Key(plat::VK_RETURN);
    EXPECT_EQ(Text(), "Bravo");
    EXPECT_TRUE(grid->Combobox().GetVisible());
    EXPECT_EQ(grid->Combobox().GetText(), "Bravo");
    // The refusal keeps the cursor on row 3.
    EXPECT_EQ(grid->GetRow(), 3);
}

}  // namespace
}  // namespace skelda::grid::testing
