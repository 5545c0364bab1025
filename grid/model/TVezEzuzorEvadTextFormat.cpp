// The save range, the cell hooks and the grid's own text format, and how the grid answers
// TTextFormatHost where an answer takes more than a line.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/data/textformat/GridRescale.h"
#include "grid/data/textformat/TSaveRange.h"
#include "grid/data/textformat/TTextFormat.h"
#include "grid/model/TVezEzuzorEvadHost.h"
#include "grid/model/hidden/THiddenLines.h"

#include <algorithm>

namespace skelda::grid {

void TVezEzuzorEvad::SaveCell(int ACol, int ARow, std::string& Value)
{
    FTextFormat->Cells.SaveCell(ACol, ARow, Value);
}
void TVezEzuzorEvad::LoadCell(int ACol, int ARow, std::string Value)
{
    FTextFormat->Cells.LoadCell(ACol, ARow, std::move(Value));
}
plat::TGridRect TVezEzuzorEvad::GetUsedCells() { return FTextFormat->Cells.UsedCells(); }
void TVezEzuzorEvad::SaveToFile(const std::string& FileName, bool Unicode)
{
    FTextFormat->File.SaveToFile(FileName, Unicode);
}
void TVezEzuzorEvad::LoadFromFile(const std::string& FileName) { FTextFormat->File.LoadFromFile(FileName); }
void TVezEzuzorEvad::SaveToStream(plat::TStream& Stream) { FTextFormat->Stream.SaveToStream(Stream); }
void TVezEzuzorEvad::LoadFromStream(plat::TStream& Stream) { FTextFormat->Stream.LoadFromStream(Stream); }
double TVezEzuzorEvad::CellToReal(int ACol, int ARow) { return FTextFormat->Cells.CellToReal(ACol, ARow); }

int TVezEzuzorEvad::GetSaveStartCol() const { return TSaveRange::Of(*FHost).StartCol; }
int TVezEzuzorEvad::GetSaveEndCol() const { return TSaveRange::Of(*FHost).EndCol; }
int TVezEzuzorEvad::GetSaveColCount() const { return TSaveRange::Of(*FHost).ColCount; }
int TVezEzuzorEvad::GetSaveStartRow() const { return TSaveRange::Of(*FHost).StartRow; }
int TVezEzuzorEvad::GetSaveEndRow() const { return TSaveRange::Of(*FHost).EndRow; }
int TVezEzuzorEvad::GetSaveRowCount() const { return TSaveRange::Of(*FHost).RowCount; }

void TVezEzuzorEvad::RescaleGrid(int M, int D)
{
    RescaleGridFonts(*FHost, M, D);
}

// A hidden column's own width stays with the hidden lines, out of reach here: it is written with
// the default width.
int TVezEzuzorEvad::THost::RealColumnWidth(int ARealCol) const
{
    if (FGrid.IsHiddenColumn(ARealCol)) {
        const int KeptPx = FGrid.FHidden->HiddenColumnWidth(ARealCol);
        return KeptPx >= 0 ? KeptPx : FGrid.GetDefaultColWidth();
    }
    return FGrid.GetColWidths(FGrid.DisplColIndex(ARealCol));
}

// Only what the store holds is visited: rows it never reached and columns beyond a row's end
// hold nothing to empty.
void TVezEzuzorEvad::THost::ClearTexts(const plat::TGridRect& ARange)
{
    const plat::TGridCellStore& Store = FGrid.CellStore();
    const int LastRow = std::min(ARange.Bottom, Store.RowExtent() - 1);
    for (int R = std::max(ARange.Top, 0); R <= LastRow; ++R) {
        const plat::TGridRow* Row = Store.FindRow(R);
        if (!Row)
            continue;
        for (int C = std::max(ARange.Left, 0); C <= ARange.Right; ++C) {
            const int RealCol = FGrid.RealColIndex(C);
            if (RealCol >= Row->Count())
                break;
            if (!Row->Find(RealCol)->Text.empty())
                FGrid.SetRawCell(RealCol, R, std::string());
        }
    }
}

}  // namespace skelda::grid
