// Cell-level operations of the string grid: per-cell and per-row look, text access, fills,
// repaints, the current cell and the cell controls it draws on a canvas.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hidden/THiddenLines.h"
#include "grid/model/outline/TOutline.h"
#include "grid/support/OnExit.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TMouseActions.h"
#include "grid/support/TCellGraphic.h"
#include "foundation/text/LineBreakForms.h"
#include "foundation/HtmlTagText.h"
#include "platform/core/TStrings.h"
#include "platform/core/Format.h"
#include "platform/grids/EInvalidGridOperation.h"
#include "platform/system/DateTimeFormat.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

namespace skelda::grid {

using namespace foundation;

namespace {

void ClearBrushColor(TCellProperties& Record)
{
    Record.SetBrushColor(plat::clNone);
}

void ClearBrushColorTo(TCellProperties& Record)
{
    Record.SetBrushColorTo(plat::clNone);
}

void ClearFontColor(TCellProperties& Record)
{
    Record.SetFontColor(plat::clNone);
}

}  // namespace

TCellType TVezEzuzorEvad::GetCellType(int ARealCol, int ADisplRow)
{
    // Negative coordinates, such as a point outside the cells, give ctEmpty before any lookup is
    // made.
    if (ARealCol < 0 || ADisplRow < 0)
        return ctEmpty;
    // Column 0 reports ctRowCheckBox whenever the mouse actions' row-select setting is on,
    // whatever graphic that cell holds.
    if (ARealCol == 0 && FState->MouseActions->GetHotmailRowSelect())
        return ctRowCheckBox;
    // A cell with no graphic object, or one of another class, makes the cast yield null and the
    // answer ctEmpty.
    const auto* Graphic = dynamic_cast<const TCellGraphic*>(GetGraphicObject(ARealCol, ADisplRow));
    return Graphic ? Graphic->GetCellType() : ctEmpty;
}

// ---- Per-cell look --------------------------------------------------------------------------

void TVezEzuzorEvad::SetCellColor(int ARealCol, int ADisplRow, plat::TColor Value)
{
    // Setters go through GetCellProperties, while the getters below only ask FindCellProperties
    // after HasCellProperties says a record exists.
    GetCellProperties(ARealCol, ADisplRow).SetBrushColor(Value);
    // Only this setter skips its repaint while the grid is updating; the setters below repaint the
    // cell at once.
    if (!Updating())
        RepaintCell(DisplColIndex(ARealCol), ADisplRow);
}

plat::TColor TVezEzuzorEvad::GetCellColor(int ARealCol, int ADisplRow) const
{
    // Reading never goes through GetCellProperties: a cell without a record answers clNone here,
    // false for read-only and null for the control.
    const TCellProperties* Record =
        HasCellProperties(ARealCol, ADisplRow) ? FindCellProperties(ARealCol, ADisplRow) : nullptr;
    return Record ? Record->GetBrushColor() : plat::clNone;
}

void TVezEzuzorEvad::SetCellColorTo(int ARealCol, int ADisplRow, plat::TColor Value)
{
    GetCellProperties(ARealCol, ADisplRow).SetBrushColorTo(Value);
    // The record is keyed by real column, but the repaint needs the display column, hence
    // DisplColIndex.
    RepaintCell(DisplColIndex(ARealCol), ADisplRow);
}

void TVezEzuzorEvad::SetCellFontColor(int ARealCol, int ADisplRow, plat::TColor Value)
{
    GetCellProperties(ARealCol, ADisplRow).SetFontColor(Value);
    RepaintCell(DisplColIndex(ARealCol), ADisplRow);
}

void TVezEzuzorEvad::SetCellFontStyle(int ARealCol, int ADisplRow, plat::TFontStyles Value)
{
    GetCellProperties(ARealCol, ADisplRow).SetFontStyle(Value);
    RepaintCell(DisplColIndex(ARealCol), ADisplRow);
}

void TVezEzuzorEvad::SetCellAlignment(int ARealCol, int ADisplRow, plat::TAlignment Value)
{
    GetCellProperties(ARealCol, ADisplRow).SetAlignment(Value);
    RepaintCell(DisplColIndex(ARealCol), ADisplRow);
}

bool TVezEzuzorEvad::GetCellReadOnly(int ARealCol, int ADisplRow) const
{
    const TCellProperties* Record =
        HasCellProperties(ARealCol, ADisplRow) ? FindCellProperties(ARealCol, ADisplRow) : nullptr;
    return Record && Record->GetReadOnly();
}

plat::TControl* TVezEzuzorEvad::GetCellControl(int ARealCol, int ADisplRow) const
{
    const TCellProperties* Record =
        HasCellProperties(ARealCol, ADisplRow) ? FindCellProperties(ARealCol, ADisplRow) : nullptr;
    return Record ? Record->GetControl() : nullptr;
}

// ---- Per-row look ---------------------------------------------------------------------------

void TVezEzuzorEvad::SetRowColor(int ADisplRow, plat::TColor Value)
{
    // Passing clNone does not write clNone into every cell. It clears only the brush colour of
    // cells that already have a record and may free records left empty.
    if (Value == plat::clNone) {
        ClearRowField(TShownRow(ADisplRow), ClearBrushColor);
        return;
    }
    plat::CheckGridIndex(ADisplRow, GetRowCount());
    // Only the columns from GetFixedCols() up to GetAllColCount() - 1 get the colour, so fixed
    // columns keep their own look. The index check comes before the loop, and ClearRowField
    // repeats it for the clNone path.
    for (int C = GetFixedCols(); C < GetAllColCount(); ++C)
        GetCellProperties(C, ADisplRow).SetBrushColor(Value);
    RepaintRow(ADisplRow);
}

void TVezEzuzorEvad::SetRowColorTo(int ADisplRow, plat::TColor Value)
{
    // Same split as SetRowColor: clNone clears the gradient end colour through ClearRowField, and
    // any other value is written to each non-fixed column of the row.
    if (Value == plat::clNone) {
        ClearRowField(TShownRow(ADisplRow), ClearBrushColorTo);
        return;
    }
    plat::CheckGridIndex(ADisplRow, GetRowCount());
    for (int C = GetFixedCols(); C < GetAllColCount(); ++C)
        GetCellProperties(C, ADisplRow).SetBrushColorTo(Value);
    RepaintRow(ADisplRow);
}

void TVezEzuzorEvad::SetRowFontColor(int ADisplRow, plat::TColor Value)
{
    // With clNone, records that only differed from the defaults by their font colour are freed
    // afterwards.
    if (Value == plat::clNone) {
        ClearRowField(TShownRow(ADisplRow), ClearFontColor);
        return;
    }
    plat::CheckGridIndex(ADisplRow, GetRowCount());
    for (int C = GetFixedCols(); C < GetAllColCount(); ++C)
        GetCellProperties(C, ADisplRow).SetFontColor(Value);
    RepaintRow(ADisplRow);
}

// Clearing a row's colour must not take the cells' other settings with it: a check box, a merged
// block, a read-only flag or a bold font outlive "no colour". Only a record that then holds
// nothing of its own is dropped, and cells without a record get none.
void TVezEzuzorEvad::ClearRowField(TShownRow ARow, void (*Clear)(TCellProperties&))
{
    // ARow is a shown row. Its index is checked against GetRowCount(), so a bad row raises before
    // any cell is touched.
    const int Row = ARow.Index();
    plat::CheckGridIndex(Row, GetRowCount());
    for (int C = GetFixedCols(); C < GetAllColCount(); ++C) {
        TCellProperties* Record = FindCellProperties(C, Row);
        // A level 0 is all such a record would have held of its own.
        if (!Record && C == 0 && GetRowLevel(Row) == 0)
            CellStore().SetLevel(Row, -1);
        if (!Record)
            continue;
        // The clear is applied first, so HoldsOnlyDefaults judges the record as it stands without
        // the colour.
        Clear(*Record);
        if (HoldsOnlyDefaults({TRealCol(C), ARow}, *Record))
            FreeCellProperty(C, Row);
    }
    // The row is repainted once after all columns, not per cell.
    RepaintRow(Row);
}

// Empties a cell's object slot for the time of a question and puts the record back, also when
// an owner's event raises.
class TVezEzuzorEvad::TRecordSetAside {
public:
    // The record is read in the initializer, before the slot is emptied in the body, so the
    // destructor can restore exactly what was there.
    TRecordSetAside(TVezEzuzorEvad& AGrid, TStoredCell ACell)
        : FGrid(AGrid), FCell(ACell), FRecord(AGrid.GetRawObject(ACell.Col.Index(), ACell.Row.Index()))
    {
        FGrid.SetRawObject(FCell.Col.Index(), FCell.Row.Index(), nullptr);
    }
    // Restoring in the destructor puts the record back on every exit from the scope, including an
    // exception.
    ~TRecordSetAside() { FGrid.SetRawObject(FCell.Col.Index(), FCell.Row.Index(), FRecord); }
    // Copying is deleted so the record is put back only once.
    TRecordSetAside(const TRecordSetAside&) = delete;
    TRecordSetAside& operator=(const TRecordSetAside&) = delete;

private:
    TVezEzuzorEvad& FGrid;
    TStoredCell FCell;
    plat::TObject* FRecord;
};

bool TVezEzuzorEvad::HoldsOnlyDefaults(TStoredCell ACell, const TCellProperties& Record)
{
    // A record that holds cell data, or a brush style other than bsSolid, is never treated as
    // defaults, whatever its colours.
    if (Record.HoldsCellData() || Record.GetBrushStyle() != plat::bsSolid)
        return false;
    // Brush and Font are filled in by GetCellPropertyDefaults below and serve as the default brush
    // colour, font colour, style, size and name.
    plat::TBrush Brush;
    plat::TFont Font;
    // The defaults are the look the cell has without this record, which the look query would
    // otherwise read back as its own answer.
    TCellLookDefaults Look;
    {
        // The inner braces end Aside right after the query, so the record is back in its slot
        // before the comparisons run.
        const TRecordSetAside Aside(*this, ACell);
        Look = GetCellPropertyDefaults(ACell.Col.Index(), ACell.Row.Index(), Brush, Font);
    }
    // For colours, clNone counts as default just like an exact match. Style, size, name,
    // alignment, word wrap and gradient direction must equal the defaults exactly.
    const auto DefaultColor = [](plat::TColor Value, plat::TColor Default) {
        return Value == plat::clNone || Value == Default;
    };
    return DefaultColor(Record.GetBrushColor(), Brush.GetColor()) &&
           DefaultColor(Record.GetBrushColorTo(), Look.ColorTo) &&
           DefaultColor(Record.GetFontColor(), Font.GetColor()) && Record.GetFontStyle() == Font.GetStyle() &&
           Record.GetFontSize() == Font.GetSize() && Record.GetFontName() == Font.GetName() &&
           Record.GetAlignment() == Look.Alignment && Record.GetVAlignment() == Look.VAlignment &&
           Record.GetWordWrap() == Look.WordWrap && Record.GetGradientDirection() == Look.GradientDirection;
}

// ---- Text -----------------------------------------------------------------------------------

std::string TVezEzuzorEvad::GetCellPlainText(int ARealCol, int ADisplRow)
{
    // The text is read through GetCellText and then has its HTML tags removed, so markup never
    // reaches the caller.
    return foundation::StripHtmlTags(GetCellText(ARealCol, ADisplRow));
}

int TVezEzuzorEvad::GetMaxRowLines(int ADisplRow) const
{
    // With multi-line cells off, every row counts as one line, whatever its text holds.
    if (!GetMultilinecells())
        return 1;
    int Lines = 1;
    // Each display column is mapped to its real column before reading. For example, cells with 1,
    // 3 and 2 lines give 3.
    for (int Displ = 0; Displ < GetColCount(); ++Displ)
        Lines = std::max(Lines, CountLines(GetCells(RealColIndex(Displ), ADisplRow), true));
    return Lines;
}

std::string TVezEzuzorEvad::GetAllCellText(int ARealCol, int ARealRow)
{
    // Real coordinates: negative ones give empty text instead of raising.
    if (ARealCol < 0 || ARealRow < 0)
        return {};
    // A hidden row is read from the strings kept for it, and a column past their count gives empty
    // text. A shown row is read through its display row.
    if (const plat::TStrings* Hidden = GetHiddenRowStrings(ARealRow))
        return ARealCol < Hidden->Count() ? Hidden->GetStrings(ARealCol) : std::string();
    return GetCellText(ARealCol, DisplRowIndex(ARealRow));
}

int TVezEzuzorEvad::GetAllCellObject(int ARealCol, int ARealRow)
{
    if (ARealCol < 0 || ARealRow < 0)
        return 0;
    // For a hidden row, the object comes from the record stored beside its strings. A missing or
    // foreign object gives 0.
    if (const plat::TStrings* Hidden = GetHiddenRowStrings(ARealRow)) {
        const auto* Record =
            ARealCol < Hidden->Count() ? dynamic_cast<const TCellProperties*>(Hidden->GetObjects(ARealCol)) : nullptr;
        return Record ? Record->GetCellObject() : 0;
    }
    return GetCellObject(ARealCol, DisplRowIndex(ARealRow));
}

void TVezEzuzorEvad::SetCellDate(int ARealCol, int ADisplRow, plat::TDateTime Date)
{
    // A date of 0 or less becomes empty text unless ShowNullDates is set, in which case it is
    // formatted like any other date.
    SetCellText(ARealCol, ADisplRow,
                Date > 0 || FState->ShowNullDates ? plat::FormatDateTime("ddddd", Date) : std::string());
}

// The current cell is a display cell; its text is stored at its real column.
std::string TVezEzuzorEvad::GetCurrentCell()
{
    // The real column and current row go through BaseCell, and the text is read raw from the cell
    // BaseCell returns.
    const plat::TPoint RealBase = BaseCell(RealColIndex(GetCol()), GetRow());
    return GetRawCell(RealBase.X, RealBase.Y);
}

void TVezEzuzorEvad::SetCurrentCell(const std::string& Value)
{
    const plat::TPoint RealBase = BaseCell(RealColIndex(GetCol()), GetRow());
    // The write targets the same cell the getter reads, via SetCellText rather than a raw write.
    SetCellText(RealBase.X, RealBase.Y, Value);
}

std::string TVezEzuzorEvad::GetCurrentCellText()
{
    return GetCellText(RealColIndex(GetCol()), GetRow());
}

void TVezEzuzorEvad::SetCurrentEditText(const std::string& Value)
{
    SetEditText(GetCol(), GetRow(), Value);
}

// ---- Fills ----------------------------------------------------------------------------------

template <typename F>
void TVezEzuzorEvad::ForFillCells(bool DoFixed, F Fill)
{
    // With DoFixed false, fixed rows, footers and fixed right columns are left alone. For example,
    // 10 rows with 1 fixed row and 1 footer fill rows 1 to 8.
    const int FirstRow = DoFixed ? 0 : GetFixedRows();
    const int LastRow = DoFixed ? GetRowCount() - 1 : GetRowCount() - FState->FixedFooters - 1;
    const int FirstCol = DoFixed ? 0 : GetFixedCols();
    const int LastCol = DoFixed ? GetColCount() - 1 : GetColCount() - FState->FixedRightCols - 1;
    for (int R = FirstRow; R <= LastRow; ++R)
        for (int C = FirstCol; C <= LastCol; ++C)
            SetCellText(C, R, Fill(C, R));
    // Footers are recalculated once after the whole fill, with -1 as the argument.
    CalcFooter(-1);
}

void TVezEzuzorEvad::TextFill(bool DoFixed, const std::string& Txt)
{
    ForFillCells(DoFixed, [&Txt](int, int) { return Txt; });
}

void TVezEzuzorEvad::FormatFill(bool DoFixed, const std::string& Fmt)
{
    ForFillCells(DoFixed, [&Fmt](int C, int R) { return plat::Format(Fmt, {C, R}); });
}

void TVezEzuzorEvad::RandomFill(bool DoFixed, int Rnd)
{
    // The generator is static, so it is seeded once per process and shared by every grid.
    static std::minstd_rand Generator{std::random_device{}()};
    // Values run from 0 to Rnd - 1, so Rnd = 10 gives 0 to 9. Rnd of 0 or less still gives a valid
    // range that yields only 0.
    std::uniform_int_distribution<int> Values(0, std::max(Rnd - 1, 0));
    ForFillCells(DoFixed, [&](int, int) { return std::to_string(Values(Generator)); });
}

void TVezEzuzorEvad::LinearFill(bool DoFixed)
{
    // Each cell gets its column and row, so column 2 in row 3 reads "2:3".
    ForFillCells(DoFixed, [](int C, int R) { return std::to_string(C) + ":" + std::to_string(R); });
}

// ---- Repaint --------------------------------------------------------------------------------

void TVezEzuzorEvad::RepaintRow(int ADisplRow)
{
    // Nothing is invalidated without a window handle, during destruction or for a row out of
    // range.
    if (!HandleAllocated() || IsDestroying() || ADisplRow < 0 || ADisplRow >= GetRowCount())
        return;
    // The strip runs from column 0 to the last visible column, clamped to the grid. For example,
    // LeftCol 3, 5 visible and 6 columns give min(8, 5) = 5.
    const int LastCol = std::min(GetLeftCol() + GetVisibleColCount(), GetColCount() - 1);
    const plat::TRect First = CalcCellRect(0, ADisplRow);
    const plat::TRect Last = CalcCellRect(LastCol, ADisplRow);
    InvalidateRect({First.Left, First.Top, Last.Right, First.Bottom});
}

void TVezEzuzorEvad::RepaintCol(int ADisplCol)
{
    if (!HandleAllocated() || IsDestroying() || ADisplCol < 0 || ADisplCol >= GetColCount())
        return;
    // Same clamp as RepaintRow, applied to rows. The strip spans row 0 through the last visible
    // row of the column.
    const int LastRow = std::min(GetTopRow() + GetVisibleRowCount(), GetRowCount() - 1);
    const plat::TRect First = CalcCellRect(ADisplCol, 0);
    const plat::TRect Last = CalcCellRect(ADisplCol, LastRow);
    InvalidateRect({First.Left, First.Top, First.Right, Last.Bottom});
}

void TVezEzuzorEvad::RepaintRect(const plat::TRect& R)
{
    // R is in cell coordinates, and any negative edge makes the call do nothing.
    if (R.Left < 0 || R.Top < 0 || R.Right < 0 || R.Bottom < 0 || !HandleAllocated() || IsDestroying())
        return;
    const plat::TRect First = CellRect(R.Left, R.Top);
    // The right edge is clamped to the visible columns plus the fixed ones.
    const plat::TRect Last = CellRect(std::min(GetVisibleColCount() + GetFixedCols(), R.Right), R.Bottom);
    // If either corner has an empty rectangle, the whole control is invalidated instead.
    if (First.IsEmpty() || Last.IsEmpty()) {
        Invalidate();
        return;
    }
    // Taking min and max of both corners gives the right rectangle even when R's corners are given
    // in reverse.
    InvalidateRect({std::min(First.Left, Last.Left), std::min(First.Top, Last.Top), std::max(First.Right, Last.Right),
                    std::max(First.Bottom, Last.Bottom)});
}

// The list knows its cell by where the store keeps it; the repaint goes where the cell shows.
void TVezEzuzorEvad::MultiImageChanged(plat::TObject*, int ARealCol, int ADisplRow)
{
    // The first argument, the sender, is not used.
    RepaintCell(DisplColIndex(ARealCol), ADisplRow);
}

// ---- Cells and the current cell -------------------------------------------------------------

void TVezEzuzorEvad::SwapCells(plat::TPoint FromCell, plat::TPoint ToCell)
{
    // Both cells are checked first, columns against TotalColCount and rows against GetRowCount. A
    // bad index raises before anything moves.
    for (const plat::TPoint Cell : {FromCell, ToCell}) {
        plat::CheckGridIndex(Cell.X, TotalColCount());
        plat::CheckGridIndex(Cell.Y, GetRowCount());
    }
    if (FromCell == ToCell)
        return;
    // The outline belongs to the rows: a node cell's node (or summary mark) and every level stay
    // on their rows while the cells change places, and a node makes way for a cell that brings an
    // object of its own into column 0, its rows shown first.
    const bool ZeroMoves = FromCell.X == 0 || ToCell.X == 0;
    if (ZeroMoves && FOutline->Nodes.HasNodes()) {
        const TRealRow FromRow = FHidden->ToReal(TShownRow(FromCell.Y));
        const TRealRow ToRow = FHidden->ToReal(TShownRow(ToCell.Y));
        // If either node refuses to give way, the swap is dropped entirely and neither cell
        // changes.
        if ((FromCell.X == 0 && !FOutline->NodeColumn.GiveWayToCell(FromRow, TRealCol(ToCell.X), ToRow)) ||
            (ToCell.X == 0 && !FOutline->NodeColumn.GiveWayToCell(ToRow, TRealCol(FromCell.X), FromRow)))
            return;
        // Giving way can change where the real rows are shown, so the shown rows are computed
        // again from the real rows kept above.
        FromCell.Y = FHidden->ToShown(FromRow).Index();
        ToCell.Y = FHidden->ToShown(ToRow).Index();
        std::vector<TRealRow> Rows;
        for (const plat::TPoint Cell : {FromCell, ToCell})
            if (Cell.X == 0)
                Rows.push_back(FHidden->ToReal(TShownRow(Cell.Y)));
        // The column-0 rows are sorted and made unique before TakeOut.
        std::sort(Rows.begin(), Rows.end());
        Rows.erase(std::unique(Rows.begin(), Rows.end()), Rows.end());
        // A block of one cell too: its record would carry the block away from where it is kept.
        for (const plat::TPoint Cell : {FromCell, ToCell})
            SplitCells(Cell.X, Cell.Y);
        FOutline->NodeColumn.TakeOut(Rows);
        // PutBack runs on every exit from this branch, including when ExchangeCells raises.
        TOnExit PutBack([&] { FOutline->NodeColumn.PutBack(); });
        ExchangeCells(FromCell, ToCell);
        return;
    }
    for (const plat::TPoint Cell : {FromCell, ToCell}) {
        SplitCells(Cell.X, Cell.Y);
        // The records change places below, and a level goes with them as a record would.
        if (Cell.X == 0)
            MoveLevelIntoRecord(Cell.Y);
    }
    // Without outline nodes in play, each cell is split and a column-0 level is moved into its
    // record before the exchange.
    ExchangeCells(FromCell, ToCell);
}

void TVezEzuzorEvad::ExchangeCells(plat::TPoint FromCell, plat::TPoint ToCell)
{
    // The source text is saved before it is overwritten. Both records are found before either slot
    // is rewritten, so neither lookup sees the other's record.
    const std::string FromText = GetRawCell(FromCell.X, FromCell.Y);
    SetRawCell(FromCell.X, FromCell.Y, GetRawCell(ToCell.X, ToCell.Y));
    SetRawCell(ToCell.X, ToCell.Y, FromText);
    TCellProperties* FromRecord = FindCellProperties(FromCell.X, FromCell.Y);
    TCellProperties* ToRecord = FindCellProperties(ToCell.X, ToCell.Y);
    SetObjects(FromCell.X, FromCell.Y, ToRecord);
    SetObjects(ToCell.X, ToCell.Y, FromRecord);
    // A record repaints the cell it names: it names its new cell from now on.
    if (FromRecord) {
        FromRecord->SetOwnerCol(ToCell.X);
        FromRecord->SetOwnerRow(ToCell.Y);
    }
    if (ToRecord) {
        ToRecord->SetOwnerCol(FromCell.X);
        ToRecord->SetOwnerRow(FromCell.Y);
    }
}

void TVezEzuzorEvad::GotoCell(int ADisplCol, int ADisplRow)
{
    // The row is set before the column.
    SetRow(ADisplRow);
    SetCol(ADisplCol);
}

void TVezEzuzorEvad::EditCell(int ADisplCol, int ADisplRow)
{
    // Focus comes first, then the move, and the editor opens on the cell just made current.
    SetFocus();
    GotoCell(ADisplCol, ADisplRow);
    SetEditorMode(true);
    ShowEditor();
}

void TVezEzuzorEvad::MoveToCell(int ADisplCol, int ADisplRow)
{
    MoveColRow(ADisplCol, ADisplRow, true, true);
}

void TVezEzuzorEvad::ScreenToCell(plat::TPoint ScreenPoint, int& ADisplCol, int& ADisplRow) const
{
    const plat::TPoint Client = ScreenToClient(ScreenPoint);
    MouseToCell(Client.X, Client.Y, ADisplCol, ADisplRow);
}

bool TVezEzuzorEvad::IsOnSizingBorder(int X, int Y) const
{
    // A point outside any cell never counts as a sizing border.
    const plat::TGridCoord Cell = MouseCoord(X, Y);
    if (Cell.X < 0 || Cell.Y < 0)
        return false;
    const plat::TRect R = CellRect(Cell.X, Cell.Y);
    bool Result = false;
    // The tolerance is 4 pixels on either side of an edge. When both sizing options apply, the row
    // test replaces the column test's result.
    if (GetOptions().Contains(plat::goColSizing) && Cell.Y <= GetFixedRows())
        Result = std::abs(X - R.Left) < 4 || std::abs(X - R.Right) < 4;
    if (GetOptions().Contains(plat::goRowSizing) && Cell.X <= GetFixedCols())
        Result = std::abs(Y - R.Top) < 4 || std::abs(Y - R.Bottom) < 4;
    return Result;
}

void TVezEzuzorEvad::SetSelection(const plat::TGridRect& Value)
{
    // The current cell leaves as the keys and the mouse make it leave: an open editor ends first,
    // its value validated into its own cell, and the new current cell is the one the next editor
    // edits and validates into.
    const bool Moves = Value.Right != GetCol() || Value.Bottom != GetRow();
    // If hiding the editor does not let the grid go on, the selection stays as it was.
    if (Moves && GetEditorMode() && !FireAlive([this] { HideInplaceEdit(); }))
        return;
    plat::TStringGrid::SetSelection(Value);
    // The base class has already moved the current cell, so GetCol() and GetRow() name the new
    // cell whose value is saved here.
    if (Moves)
        SaveOldCellValue(GetCol(), GetRow());
    // With the active-cell look on, the header row and column are repainted.
    if (FLook->GetActiveCellShow()) {
        RepaintRow(0);
        RepaintCol(0);
    }
}

// ---- Cell controls on a canvas --------------------------------------------------------------

void TVezEzuzorEvad::DrawCheck(const plat::TRect& Rect, bool Checked, TCheckBoxState TriStateValue, bool TriState,
                               TControlStyle Style, bool Greyed, bool Enabled)
{
    // The check is drawn on the grid's own canvas, while DrawRadioGroup draws on the canvas it is
    // given. Both use the shared control look.
    TCheckDrawer(Canvas(), *FState->ControlLook)
        .DrawCheck(Rect, Checked, TriStateValue, TriState, Style, Greyed, Enabled);
}

void TVezEzuzorEvad::DrawRadioGroup(plat::TCanvas& Canvas, const TRadioGroupItems& Group)
{
    TCheckDrawer(Canvas, *FState->ControlLook).DrawRadioGroup(Group);
}

}  // namespace skelda::grid
