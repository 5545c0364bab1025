/*
 * Tests of the grid's owner events and cell queries: the order in which events pass column and
 * row, when fixed cells ask the owner, editor buttons, read-only merged blocks, filter lists,
 * minimum fixed rows and columns, the floating footer, counts set through the library type,
 * single-row insertion and removal, default colours, hints, synced grids, expand clicks and click
 * memory. Each test works on the fixture's `grid`: it installs lambdas on the On... members, calls
 * the grid method that should fire them, and checks what the lambdas recorded or what the grid
 * returned.
 */
#include "VezGridTesting.h"

#include "foundation/TVezHintInfo.h"
#include "grid/settings/TBands.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TSyncGrid.h"
#include "grid/support/TCellGraphic.h"
#include "foundation/text/TextKinds.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TPen.h"
#include "platform/grids/EInvalidGridOperation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

// Formats two numbers as "A,B", so a handler can record its arguments in the order it received
// them; Pair(5, 2) gives "5,2".
std::string Pair(int A, int B)
{
    return std::to_string(A) + "," + std::to_string(B);
}

// Each operation is asked about column 2, row 5; the handler writes down the two numbers in the
// order its event passes them.
TEST_F(VezGridTest, QueryEventsPassColumnAndRowInTheirDocumentedOrder)
{
    // One event under test: Run installs the handler on the grid, calls the operation with column
    // 2 and row 5, and returns the handler's record, which must equal Expected.
    struct TCase {
        const char* Name;
        std::function<std::string(TVezEzuzorEvad&)> Run;
        std::string Expected;
    };
    // An Expected of "5,2" means the event passes the row before the column, and "2,5" means the
    // column comes first. Handlers must be written to each event's own order, since the two orders
    // are mixed here, even within a single operation.
    const std::vector<TCase> Cases = {
        {"OnGetCellColor",
         [](TVezEzuzorEvad& G) {
             std::string Got;
             G.OnGetCellColor = [&](plat::TObject*, int A, int B, plat::TGridDrawState, plat::TBrush&, plat::TFont&) {
                 Got = Pair(A, B);
             };
             plat::TFont Font;
             plat::TBrush Brush;
             G.QueryCellColor(2, 5, Font, Brush, {});
             return Got;
         },
         "5,2"},
        {"OnGetCellPrintColor",
         [](TVezEzuzorEvad& G) {
             std::string Got;
             G.OnGetCellPrintColor = [&](plat::TObject*, int A, int B, plat::TGridDrawState, plat::TBrush&,
                                         plat::TFont&) { Got = Pair(A, B); };
             plat::TFont Font;
             plat::TBrush Brush;
             G.GetCellPrintColor(2, 5, Font, Brush, {});
             return Got;
         },
         "5,2"},
        {"OnGetCellBorder",
         [](TVezEzuzorEvad& G) {
             std::string Got;
             // The handler also adds cbBottom, and the case returns its record only if that change
             // is still in the caller's Borders, so the case fails when the set the handler
             // changed never reaches the caller.
             G.OnGetCellBorder = [&](plat::TObject*, int A, int B, plat::TPen&, TCellBorders& Borders) {
                 Got = Pair(A, B);
                 Borders.Include(cbBottom);
             };
             TCellBorders Borders;
             plat::TPen Pen;
             G.GetCellBorder(2, 5, Borders, Pen);
             return Borders.Contains(cbBottom) ? Got : "borders not kept";
         },
         "5,2"},
        {"OnGetAlignment",
         [](TVezEzuzorEvad& G) {
             std::string Got;
             G.OnGetAlignment = [&](plat::TObject*, int A, int B, plat::TAlignment&, TVAlignment&) {
                 Got = Pair(A, B);
             };
             plat::TAlignment H = plat::taLeftJustify;
             TVAlignment V = vtaTop;
             G.QueryCellAlignment(2, 5, H, V);
             return Got;
         },
         "5,2"},
        {"OnGetEditorType",
         [](TVezEzuzorEvad& G) {
             std::string Got;
             G.OnGetEditorType = [&](plat::TObject*, int A, int B, TEditorType&) { Got = Pair(A, B); };
             TEditorType Editor = edNormal;
             G.GetCellEditor(2, 5, Editor);
             return Got;
         },
         "2,5"},
        {"OnIsFixedCell",
         [](TVezEzuzorEvad& G) {
             std::string Got;
             G.OnIsFixedCell = [&](plat::TObject*, int A, int B, bool&) { Got = Pair(A, B); };
             bool Fixed = false;
             G.IsFixedCell(2, 5, Fixed);
             return Got;
         },
         "5,2"},
        {"OnCanEditCell",
         [](TVezEzuzorEvad& G) {
             std::string Got;
             G.OnCanEditCell = [&](plat::TObject*, int A, int B, bool&) { Got = Pair(A, B); };
             bool CanEdit = true;
             G.CanEditCellCheck(2, 5, CanEdit);
             return Got;
         },
         "5,2"},
        {"OnIsPasswordCell",
         [](TVezEzuzorEvad& G) {
             std::string Got;
             G.OnIsPasswordCell = [&](plat::TObject*, int A, int B, bool&) { Got = Pair(A, B); };
             bool Password = false;
             G.QueryPasswordCell(2, 5, Password);
             return Got;
         },
         "5,2"},
        {"OnGetWordWrap",
         [](TVezEzuzorEvad& G) {
             std::string Got;
             G.OnGetWordWrap = [&](plat::TObject*, int A, int B, bool&) { Got = Pair(A, B); };
             bool Wrap = false;
             G.GetCellWordWrap(2, 5, Wrap);
             return Got;
         },
         "2,5"},
        {"OnGridHint",
         [](TVezEzuzorEvad& G) {
             std::string Got;
             G.OnGridHint = [&](plat::TObject*, int A, int B, std::string&) { Got = Pair(A, B); };
             std::string Wide, Hint;
             G.GetGridHint(2, 5, Wide, Hint);
             return Got;
         },
         "5,2"},
        {"OnOfficeHint",
         [](TVezEzuzorEvad& G) {
             std::string Got;
             // This case runs the same GetGridHint call as the case above, but checks the
             // office-hint event, which receives the column first, while OnGridHint receives the
             // row first.
             G.OnOfficeHint = [&](plat::TObject*, int A, int B, foundation::TVezHintInfo&) { Got = Pair(A, B); };
             std::string Wide, Hint;
             G.GetGridHint(2, 5, Wide, Hint);
             return Got;
         },
         "2,5"},
        {"OnComboCloseUp",
         [](TVezEzuzorEvad& G) {
             std::string Got;
             G.OnComboCloseUp = [&](plat::TObject*, int A, int B) { Got = Pair(A, B); };
             G.ComboCloseUp(2, 5);
             return Got;
         },
         "5,2"},
        {"OnComboDropDown",
         [](TVezEzuzorEvad& G) {
             std::string Got;
             G.OnComboDropDown = [&](plat::TObject*, int A, int B) { Got = Pair(A, B); };
             G.ComboDropDown(2, 5);
             return Got;
         },
         "5,2"},
        {"OnGetEditorProp then OnGetEditorPropInt",
         [](TVezEzuzorEvad& G) {
             std::string Got;
             // Both events fire from one GetEditorProp call, in the order the expected text
             // records: first the column-row event, then the row-column one, giving "2,5;5,2".
             G.OnGetEditorProp = [&](plat::TObject*, int A, int B, TEditLink*) { Got += Pair(A, B) + ";"; };
             G.OnGetEditorPropInt = [&](plat::TObject*, int A, int B) { Got += Pair(A, B); };
             G.GetEditorProp(2, 5, nullptr);
             return Got;
         },
         "2,5;5,2"},
        {"OnButtonClick",
         [](TVezEzuzorEvad& G) {
             std::string Got;
             G.OnButtonClick = [&](plat::TObject*, int A, int B) { Got = Pair(A, B); };
             G.ButtonClick(2, 5);
             return Got;
         },
         "2,5"},
        {"OnCheckBoxClick",
         [](TVezEzuzorEvad& G) {
             std::string Got;
             G.OnCheckBoxClick = [&](plat::TObject*, int A, int B, bool State) {
                 Got = Pair(A, B) + (State ? " on" : " off");
             };
             G.CheckBoxClick(2, 5, true);
             return Got;
         },
         "2,5 on"},
        {"OnGetCheckTrue",
         [](TVezEzuzorEvad& G) {
             std::string Got;
             // Value already holds "Y" when the handler runs, so Got becomes "2,5 Y". The
             // handler's "yes" must then reach the caller, which makes the result "2,5 Y yes".
             G.OnGetCheckTrue = [&](plat::TObject*, int A, int B, std::string& Value) {
                 Got = Pair(A, B) + " " + Value;
                 Value = "yes";
             };
             std::string Value;
             G.GetCheckTrue(2, 5, Value);
             return Got + " " + Value;
         },
         "2,5 Y yes"},
        {"OnGetCellCursor",
         [](TVezEzuzorEvad& G) {
             std::string Got;
             G.OnGetCellCursor = [&](plat::TObject*, int A, int B, int X, int Y, plat::TCursor&) {
                 Got = Pair(A, B) + " " + Pair(X, Y);
             };
             G.GetCellCursor(2, 5, 30, 40);
             return Got;
         },
         "2,5 30,40"},
        {"OnSearchFooterAction",
         [](TVezEzuzorEvad& G) {
             std::string Got;
             G.OnSearchFooterAction = [&](plat::TObject*, const std::string& Value, int A, int B,
                                          TSearchAction Action) {
                 // The expected "abc 2,5 2" requires saFindNext to print as 2 through
                 // std::to_string; the value and coordinates are passed through in call order.
                 Got = Value + " " + Pair(A, B) + " " + std::to_string(Action);
             };
             G.SearchFooterAction("abc", 2, 5, saFindNext);
             return Got;
         },
         "abc 2,5 2"},
        {"OnPrintGetPageNum",
         [](TVezEzuzorEvad& G) {
             // The result is the text the handler writes, so the case shows both the argument
             // order and that Text is handed back to the caller.
             G.OnPrintGetPageNum = [](plat::TObject*, int A, int B, std::string& Text) { Text = Pair(A, B); };
             std::string Text;
             G.PrintGetPageNum(2, 5, Text);
             return Text;
         },
         "2,5"},
        {"OnSelectionChanged",
         [](TVezEzuzorEvad& G) {
             std::string Got;
             // The four selection bounds arrive in the order they were passed, with left and top
             // first, then right and bottom.
             G.OnSelectionChanged = [&](plat::TObject*, int L, int T, int R, int B) {
                 Got = Pair(L, T) + "," + Pair(R, B);
             };
             G.SelectionChangedNotify(2, 5, 3, 6);
             return Got;
         },
         "2,5,3,6"},
    };
    // Each failure is labelled with the case name, so a single broken event shows up on its own
    // line.
    for (const TCase& Case : Cases)
        EXPECT_EQ(Case.Run(*grid), Case.Expected) << Case.Name;
}

// With one fixed row and one fixed column, a cell in either is fixed without asking the owner (0
// asks). A normal cell asks once and takes the owner's answer, and here the owner says fixed only
// for row 7. So (3,3) gives false and (3,7) gives true, one ask each.
TEST_F(VezGridTest, FixedCellRulesAskTheOwnerOnlyForNormalCells)
{
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    int Asked = 0;
    grid->OnIsFixedCell = [&](plat::TObject*, int ARow, int, bool& IsFixed) {
        ++Asked;
        IsFixed = ARow == 7;
    };
    struct TCase {
        int Col;
        int Row;
        bool Fixed;
        int Asks;
    };
    const std::vector<TCase> Cases = {{0, 3, true, 0}, {3, 0, true, 0}, {3, 3, false, 1}, {3, 7, true, 1}};
    for (const TCase& Case : Cases) {
        Asked = 0;
        bool Fixed = false;
        grid->IsFixedCell(Case.Col, Case.Row, Fixed);
        EXPECT_EQ(Fixed, Case.Fixed) << Pair(Case.Col, Case.Row);
        EXPECT_EQ(Asked, Case.Asks) << Pair(Case.Col, Case.Row);
    }
    // Footer rows and right-hand fixed columns also count as fixed: with one of each, the last row
    // and the last column are fixed, while (2,2) stays normal.
    grid->SetFixedFooters(1);
    grid->SetFixedRightCols(1);
    EXPECT_TRUE(grid->IsFixed(2, grid->GetRowCount() - 1)) << "footer row";
    EXPECT_TRUE(grid->IsFixed(grid->GetColCount() - 1, 2)) << "right fixed column";
    EXPECT_FALSE(grid->IsFixed(2, 2));
}

// Whether a cell may be edited and whether it is fixed (as painting and drops see it) ask about
// the same cell: behind a hidden column the owner is asked about the column the user sees.
TEST_F(VezGridTest, AnEditableCellIsNeverOneTheGridCallsFixedBehindHiddenColumns)
{
    // The handler's named parameter is the second number, which OnIsFixedCell passes as the
    // column, so the owner fixes real column 2. For each hidden column, IsEditable takes a shown
    // column while IsFixed takes its real index through RealColIndex. The two must agree for every
    // shown column.
    grid->SetOptions(grid->GetOptions().Include(plat::goEditing));
    grid->SetFixedCols(1);
    grid->OnIsFixedCell = [](plat::TObject*, int, int ACol, bool& IsFixed) { IsFixed = ACol == 2; };
    for (const int HiddenRealCol : {1, 2, 3}) {
        grid->UnHideColumnsAll();
        grid->HideColumn(HiddenRealCol);
        for (int Col = 0; Col < grid->GetColCount(); ++Col)
            EXPECT_EQ(grid->IsEditable(Col, 2), !grid->IsFixed(grid->RealColIndex(Col), 2))
                << "shown column " << Col << ", real column " << HiddenRealCol << " hidden";
    }
}

// Fixed row 0 never gets a spin button, even though the owner says yes. A combo box there is still
// left to the owner.
TEST_F(VezGridTest, SpinButtonsNeverInFixedCellsWhileComboBoxesAreAsked)
{
    grid->SetFixedRows(1);
    grid->OnHasSpinEdit = [](plat::TObject*, int, int, bool& Has) { Has = true; };
    grid->OnHasComboBox = [](plat::TObject*, int, int, bool& Has) { Has = true; };
    EXPECT_FALSE(grid->HasSpinEdit(2, 0));
    EXPECT_TRUE(grid->HasSpinEdit(2, 2));
    EXPECT_TRUE(grid->HasComboBox(2, 0));

    // With the events removed, an edComboList default editor shows its drop-down button only once
    // DropDownAlwaysVisible is set.
    grid->OnHasComboBox = nullptr;
    grid->OnHasSpinEdit = nullptr;
    grid->SetDefaultEditor(edComboList);
    EXPECT_FALSE(grid->HasComboBox(2, 2)) << "drop-down buttons are not always visible";
    grid->ControlLook().SetDropDownAlwaysVisible(true);
    EXPECT_TRUE(grid->HasComboBox(2, 2));
    // OnGetEditorType passes the column first, so column 3 gets a spin edit and every other column
    // gets none. With spin buttons always visible, column 3 shows one, and column 4 counts as
    // having no editor.
    grid->OnGetEditorType = [](plat::TObject*, int ACol, int, TEditorType& Editor) {
        Editor = ACol == 3 ? edSpinEdit : edNone;
    };
    grid->ControlLook().SetSpinButtonsAlwaysVisible(true);
    EXPECT_TRUE(grid->HasSpinEdit(3, 2));
    EXPECT_FALSE(grid->HasSpinEdit(4, 2));
    EXPECT_TRUE(grid->HasNoEditor(4, 2));
    EXPECT_FALSE(grid->HasNoEditor(3, 2));
}

// The 2x2 block based at (1,1) is made read-only through the base cell's record alone. Every cell
// of the block is refused, and the owner is asked about the base cell each time. OnCanEditCell
// passes the row first, so the handler swaps its arguments to record "col,row".
TEST_F(VezGridTest, ReadOnlyMergedBlockIsReadOnlyInEveryCell)
{
    plat::TGridOptions Options = grid->GetOptions();
    Options.Include(plat::goEditing);
    grid->SetOptions(Options);
    grid->MergeCells(1, 1, 2, 2);
    grid->GetCellProperties(1, 1).SetReadOnly(true);
    std::vector<std::string> Asked;
    grid->OnCanEditCell = [&](plat::TObject*, int ARow, int ACol, bool&) { Asked.push_back(Pair(ACol, ARow)); };
    for (const plat::TPoint Cell : {plat::TPoint{1, 1}, plat::TPoint{2, 1}, plat::TPoint{2, 2}}) {
        bool CanEdit = true;
        grid->CanEditCellCheck(Cell.X, Cell.Y, CanEdit);
        EXPECT_FALSE(CanEdit) << Pair(Cell.X, Cell.Y);
    }
    EXPECT_EQ(Asked, (std::vector<std::string>{"1,1", "1,1", "1,1"})) << "the owner is asked about the base cell";

    // Cell (3,3) lies outside the block and has no record, so nothing changes the caller's true.
    bool CanEdit = true;
    grid->CanEditCellCheck(3, 3, CanEdit);
    EXPECT_TRUE(CanEdit) << "no record: nothing refuses";
}

// Row 0 is the fixed header and is left out. The five data rows give four items: "(All)" first,
// then alpha, beta and "two words", sorted. " alpha " and "alpha" count as one item, and the
// duplicate beta is dropped. "two words" is quoted by the comma text because of its space. The
// event sees the finished list of 4 exactly once.
TEST_F(VezGridTest, FilterItemsListValuesAsTheyStandAfterTheClearItem)
{
    grid->SetFixedRows(1);
    grid->SetFilterDropDownAuto(true);
    const std::vector<std::string> Texts = {"header", "beta", " alpha ", "two words", "beta", "alpha"};
    for (int R = 0; R < static_cast<int>(Texts.size()); ++R)
        grid->SetCellText(1, R, Texts[static_cast<size_t>(R)]);
    grid->SetRowCount(static_cast<int>(Texts.size()));
    int Told = 0;
    grid->OnGetColumnFilter = [&](plat::TObject*, int Column, plat::TStrings& Filter) {
        ++Told;
        EXPECT_EQ(Column, 1);
        EXPECT_EQ(Filter.Count(), 4);
    };
    EXPECT_TRUE(grid->GetFilterItems(1));
    EXPECT_EQ(grid->FilterList().GetCommaText(), "(All),alpha,beta,\"two words\"");
    EXPECT_EQ(Told, 1);

    // With the automatic list off, GetFilterItems returns false, but the owner event still fires,
    // so Told reaches 2.
    grid->SetFilterDropDownAuto(false);
    grid->OnGetColumnFilter = [&](plat::TObject*, int, plat::TStrings&) { ++Told; };
    EXPECT_FALSE(grid->GetFilterItems(1));
    EXPECT_EQ(Told, 2) << "the event fires in every case";
}

// With FixedRowAlways set, asking for 0 fixed rows still leaves 1. With 3 rows, a request for 5 is
// held at 2 and remembered as the minimum of 5. That minimum is applied once 8 rows make room.
TEST_F(VezGridTest, FixedRowAlwaysKeepsOneFixedRowAndRemembersTheRequest)
{
    grid->SetFixedRowAlways(true);
    grid->SetFixedRows(0);
    EXPECT_EQ(grid->GetFixedRows(), 1);
    grid->SetRowCount(3);
    grid->SetFixedRows(5);
    EXPECT_EQ(grid->GetFixedRows(), 2);
    EXPECT_EQ(grid->GetMinFixedRows(), 5);
    grid->SetRowCount(8);
    EXPECT_EQ(grid->GetFixedRows(), 5);

    // Without the flag the same kind of request is refused: 8 fixed rows in 8 rows throws. Fixed
    // columns behave like rows: 4 requested on 2 columns gives 1, and widening to 6 columns
    // restores 4.
    grid->SetFixedRowAlways(false);
    EXPECT_THROW(grid->SetFixedRows(8), plat::EInvalidGridOperation);
    grid->SetFixedColAlways(true);
    grid->SetColCount(2);
    grid->SetFixedCols(4);
    EXPECT_EQ(grid->GetFixedCols(), 1);
    grid->SetColCount(6);
    EXPECT_EQ(grid->GetFixedCols(), 4);
    EXPECT_EQ(grid->GetMaxColCount(), 6);
}

// The footer texts and colour are set on row 9, which the test treats as the last row. Growing to
// 12 rows moves them to row 11, clears row 9, drops row 9's record, and updates the moved record's
// owner row to 11.
TEST_F(VezGridTest, FloatingFooterRowFollowsTheRowCount)
{
    grid->FloatingFooter().SetVisible(true);
    for (int C = 0; C < grid->GetColCount(); ++C)
        grid->SetCellText(C, 9, "sum " + std::to_string(C));
    grid->SetCellColor(1, 9, plat::clYellow);
    grid->SetCellText(1, 8, "data");
    grid->SetRowCount(12);
    for (int C = 0; C < grid->GetColCount(); ++C) {
        EXPECT_EQ(grid->GetCellText(C, 11), "sum " + std::to_string(C));
        EXPECT_EQ(grid->GetCellText(C, 9), "");
    }
    EXPECT_EQ(grid->GetCellColor(1, 11), plat::clYellow);
    EXPECT_FALSE(grid->HasCellProperties(1, 9));
    EXPECT_EQ(grid->FindCellProperties(1, 11)->GetOwnerRow(), 11);
    // Shrinking to 9 rows moves the footer onto row 8, replacing "data" there, and the blocks must
    // stay consistent afterwards.
    grid->SetRowCount(9);
    EXPECT_EQ(grid->GetCellText(2, 8), "sum 2") << "shrinking moves the footer up over the last data row";
    EXPECT_EQ(grid->GetCellColor(1, 8), plat::clYellow);
    ExpectConsistentBlocks(*grid);
}

// The library grid's count setters are not the string grid's: a count set through the library
// type must keep the same bookkeeping.
TEST_F(VezGridTest, CountsSetAsTheLibraryGridKeepTheStringGridsBookkeeping)
{
    // Calls made through this base-class reference reach the library setters, which the test
    // checks keep the grid's normal and maximum row counts. It also checks that reads of row 15
    // still pass through the display-text event.
    plat::TCustomGrid& Library = *grid;
    std::vector<int> Asked;
    grid->OnGetDisplText = [&](plat::TObject*, int, int ARow, std::string&) { Asked.push_back(ARow); };
    Library.SetRowCount(20);
    EXPECT_EQ(grid->GetNormalRowCount(), 20);
    EXPECT_EQ(grid->GetMaxRowCount(), 20);
    grid->GetCellText(1, 15);
    EXPECT_EQ(Asked, std::vector<int>{15}) << "row 15 passes through the display-text event";

    grid->FloatingFooter().SetVisible(true);
    grid->SetCellText(1, 19, "sum");
    grid->MergeCells(2, 19, 2, 1);
    // Growing with a floating footer moves the footer's text from row 19 to row 23 and clears row
    // 19.
    Library.SetRowCount(24);
    EXPECT_EQ(grid->GetRawCell(1, 23), "sum");
    EXPECT_EQ(grid->GetRawCell(1, 19), "");
    ExpectConsistentBlocks(*grid);
    // Lowered, the footer row's blocks are split while the row is still there to split.
    grid->MergeCells(2, 23, 2, 1);
    Library.SetRowCount(21);
    EXPECT_EQ(grid->GetRawCell(1, 20), "sum");
    EXPECT_EQ(grid->GetMergeCount(), 0);
    ExpectConsistentBlocks(*grid);

    // Fixed columns and rows set through the library type are recorded as minimums too. So
    // shrinking to 2 columns and growing to 7 gives back 3 fixed columns.
    grid->SetFixedColAlways(true);
    Library.SetFixedCols(3);
    EXPECT_EQ(grid->GetMinFixedCols(), 3);
    Library.SetFixedRows(2);
    EXPECT_EQ(grid->GetMinFixedRows(), 2);
    Library.SetColCount(2);
    Library.SetColCount(7);
    EXPECT_EQ(grid->GetFixedCols(), 3);
    EXPECT_EQ(grid->GetMaxColCount(), 7);
}

// Inserting at row 2 leaves a blank row there and shifts "r2" down to row 3. The normal row count
// follows the new total of 5. Row 9 lies beyond the 5 rows and throws.
TEST_F(VezGridTest, RowsInsertedAndRemovedOneAtATime)
{
    grid->SetFixedRows(1);
    grid->SetRowCount(4);
    for (int R = 0; R < 4; ++R)
        grid->SetCellText(1, R, "r" + std::to_string(R));
    grid->MergeCells(2, 1, 2, 2);
    grid->InsertRowAt(2);
    EXPECT_EQ(grid->GetRowCount(), 5);
    EXPECT_EQ(grid->GetCellText(1, 2), "");
    EXPECT_EQ(grid->GetCellText(1, 3), "r2");
    EXPECT_EQ(grid->GetNormalRowCount(), 5);
    ExpectConsistentBlocks(*grid);
    EXPECT_THROW(grid->InsertRowAt(9), plat::EInvalidGridOperation);

    std::vector<int> Deleted;
    grid->OnAutoDeleteRow = [&](plat::TObject*, int ARow) { Deleted.push_back(ARow); };
    // After the insert, row 3 holds "r2", so removing it brings "r3" up to row 3. OnAutoDeleteRow
    // records each removed index.
    grid->RemoveRowAt(3);
    EXPECT_EQ(grid->GetCellText(1, 3), "r3");
    ExpectConsistentBlocks(*grid);
    // With 2 rows, row 1 is the only normal row, so removing it empties its text and record
    // instead of dropping the row. The event still reports row 1.
    grid->SetRowCount(2);
    grid->SetCellColor(1, 1, plat::clRed);
    grid->RemoveRowAt(1);
    EXPECT_EQ(grid->GetRowCount(), 2) << "the only normal row is emptied, not removed";
    EXPECT_EQ(grid->GetCellText(1, 1), "");
    EXPECT_FALSE(grid->HasCellProperties(1, 1));
    EXPECT_EQ(Deleted, (std::vector<int>{3, 1}));
}

// A new record's defaults take only colours the grid itself gives. A normal cell gets the grid
// colour (white). A fixed cell, the selected cell, and any cell while bands are active get clNone.
// The selected cell's font keeps the normal font colour.
TEST_F(VezGridTest, NewRecordsTakeNoColourOnlyTheGridGives)
{
    grid->SetColor(plat::clWhite);
    grid->SetFixedRows(1);
    grid->SetSelection({3, 3, 3, 3});
    struct TCase {
        const char* Name;
        int Col;
        int Row;
        plat::TColor Brush;
    };
    plat::TBrush NormalBrush;
    plat::TFont NormalFont;
    grid->GetCellPropertyDefaults(1, 2, NormalBrush, NormalFont);
    for (const TCase& Case : {TCase{"normal", 1, 2, plat::clWhite}, TCase{"fixed", 1, 0, plat::clNone},
                              TCase{"selected", 3, 3, plat::clNone}}) {
        plat::TBrush Brush;
        plat::TFont Font;
        grid->GetCellPropertyDefaults(Case.Col, Case.Row, Brush, Font);
        EXPECT_EQ(Brush.GetColor(), Case.Brush) << Case.Name;
    }
    // The selection's text colour is no more the cell's own than its background is.
    plat::TBrush SelectedBrush;
    plat::TFont SelectedFont;
    grid->GetCellPropertyDefaults(3, 3, SelectedBrush, SelectedFont);
    EXPECT_EQ(SelectedFont.GetColor(), NormalFont.GetColor());
    grid->Bands().SetActive(true);
    plat::TBrush Brush;
    plat::TFont Font;
    grid->GetCellPropertyDefaults(1, 2, Brush, Font);
    EXPECT_EQ(Brush.GetColor(), plat::clNone) << "bands";
}

// QueryCellColor applies the cell's record before the owner event runs: the handler sees the
// recorded red, and the italic style reaches the caller's font. For a check-box cell the red
// record is not applied, so the event sees the caller's white.
TEST_F(VezGridTest, CellColourQueryAppliesTheRecordBeforeTheEvent)
{
    grid->SetCellColor(1, 1, plat::clRed);
    grid->SetCellFontStyle(1, 1, {plat::fsItalic});
    auto* Check = new TCellGraphic;
    Check->SetCellType(ctCheckBox);
    grid->SetGraphicObject(2, 1, Check);
    grid->SetCellColor(2, 1, plat::clRed);
    plat::TColor SeenByEvent = 0;
    grid->OnGetCellColor = [&](plat::TObject*, int, int, plat::TGridDrawState, plat::TBrush& Brush, plat::TFont&) {
        SeenByEvent = Brush.GetColor();
    };
    plat::TFont Font;
    plat::TBrush Brush;
    Brush.SetColor(plat::clWhite);
    grid->QueryCellColor(1, 1, Font, Brush, {});
    EXPECT_EQ(SeenByEvent, plat::clRed);
    EXPECT_TRUE(Font.GetStyle().Contains(plat::fsItalic));
    Brush.SetColor(plat::clWhite);
    grid->QueryCellColor(2, 1, Font, Brush, {});
    EXPECT_EQ(SeenByEvent, plat::clWhite) << "a check-box cell keeps the grid's background";
}

// The plain hint is returned and also stored as the first line of the office hint's notes. A wide
// hint given as UTF-8 comes back as packed wide text, which GetTextKind recognises as
// tkPackedWide.
TEST_F(VezGridTest, HintsFillTheOfficeHintAndPreferTheWideText)
{
    grid->OnGridHint = [](plat::TObject*, int, int, std::string& Hint) { Hint = "plain"; };
    std::string Wide, Hint;
    grid->GetGridHint(1, 1, Wide, Hint);
    EXPECT_EQ(Hint, "plain");
    EXPECT_EQ(grid->OfficeHint().Notes().GetStrings(0), "plain");
    // "wide Ω": the hint comes back packed, every character kept.
    grid->OnGridWideHint = [](plat::TObject*, int, int, std::string& Hint) { Hint = "wide \xCE\xA9"; };
    grid->GetGridHint(1, 1, Wide, Hint);
    EXPECT_EQ(Hint, PackWideText(u"wide \u03A9"));
    EXPECT_EQ(GetTextKind(Hint, false), tkPackedWide);
}

// Each grid follows the other's column. Setting either one's column moves the other without an
// endless back-and-forth. Deleting Other clears grid's link to it, and the final SetCol must then
// run with no synced grid.
TEST_F(VezGridTest, SyncedGridsFollowEachOthersColumnWithoutLooping)
{
    auto* Other = new TVezEzuzorEvad(form);
    grid->SyncGrid().SetGrid(Other);
    grid->SyncGrid().SetSelectionColumn(true);
    Other->SyncGrid().SetGrid(grid);
    Other->SyncGrid().SetSelectionColumn(true);
    grid->SetCol(3);
    EXPECT_EQ(Other->GetCol(), 3);
    Other->SetCol(2);
    EXPECT_EQ(grid->GetCol(), 2);
    delete Other;
    EXPECT_EQ(grid->SyncGrid().GetGrid(), nullptr);
    grid->SetCol(1);
}

// The expand graphic's angle (60) sets the row height when expanded and its index (22) sets it
// when collapsed. Both clicks reach OnExpandClick in order. A cell without the graphic gives the
// default row height.
TEST_F(VezGridTest, ExpandClickSetsTheRowHeightForTheNewState)
{
    auto* Expand = new TCellGraphic;
    Expand->SetCellType(ctExpand);
    Expand->SetCellAngle(60);
    Expand->SetCellIndex(22);
    grid->SetGraphicObject(1, 2, Expand);
    std::vector<bool> States;
    grid->OnExpandClick = [&](plat::TObject*, int, int, bool Expanded) { States.push_back(Expanded); };
    grid->ExpandClick(1, 2, true);
    EXPECT_EQ(grid->GetRowHeights(2), 60);
    grid->ExpandClick(1, 2, false);
    EXPECT_EQ(grid->GetRowHeights(2), 22);
    EXPECT_EQ(States, (std::vector<bool>{true, false}));
    EXPECT_EQ(grid->GetExpandHeight(3, 3, true), grid->GetDefaultRowHeight());
}

// Click stores the cell it started on, that cell's text, and the modified flag in OldCell.
TEST_F(VezGridTest, ClickRemembersTheCellItStartedOn)
{
    grid->SetCellText(2, 3, "before");
    grid->FocusCell(2, 3);
    grid->SetModified(true);
    grid->Click();
    EXPECT_EQ(grid->OldCell().Col, 2);
    EXPECT_EQ(grid->OldCell().Row, 3);
    EXPECT_EQ(grid->OldCell().Text, "before");
    EXPECT_TRUE(grid->OldCell().Modified);
}

}  // namespace
}  // namespace skelda::grid::testing
