// The save range, the cell hooks and the grid's own text format, which the grid answers in
// hosts/TTextFormatHostAdapter.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/data/textformat/GridRescale.h"
#include "grid/data/textformat/TSaveRange.h"
#include "grid/data/textformat/TTextFormat.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/TTextFormatHostAdapter.h"
#include "grid/model/hidden/THiddenLines.h"

#include <algorithm>
#include <typeinfo>

namespace skelda::grid {

// The column is a real index, so hidden columns count, while the row is a shown index; the typed
// wrappers keep the text format from mixing the two.
void TVezEzuzorEvad::SaveCell(int ARealCol, int ADisplRow, std::string& Value)
{
    FTextFormat->Cells.SaveCell(TRealCol(ARealCol), TShownRow(ADisplRow), Value);
}
void TVezEzuzorEvad::LoadCell(int ARealCol, int ADisplRow, std::string Value)
{
    FTextFormat->Cells.LoadCell(TRealCol(ARealCol), TShownRow(ADisplRow), std::move(Value));
}
// Loading counts as hooked when an owner set OnLoadCell, or when the object's dynamic type is a
// class derived from TVezEzuzorEvad rather than the grid itself.
bool TVezEzuzorEvad::LoadCellHooked() const
{
    return static_cast<bool>(OnLoadCell) || typeid(*this) != typeid(TVezEzuzorEvad);
}
plat::TGridRect TVezEzuzorEvad::GetUsedCells() { return FTextFormat->Cells.UsedCells(); }
void TVezEzuzorEvad::SaveToFile(const std::string& FileName, bool Unicode)
{
    FTextFormat->File.SaveToFile(FileName, Unicode);
}
void TVezEzuzorEvad::LoadFromFile(const std::string& FileName) { FTextFormat->File.LoadFromFile(FileName); }
void TVezEzuzorEvad::SaveToStream(plat::TStream& Stream) { FTextFormat->Stream.SaveToStream(Stream); }
void TVezEzuzorEvad::LoadFromStream(plat::TStream& Stream) { FTextFormat->Stream.LoadFromStream(Stream); }
double TVezEzuzorEvad::CellToReal(int ARealCol, int ADisplRow)
{
    return FTextFormat->Cells.CellToReal(TRealCol(ARealCol), TShownRow(ADisplRow));
}

// Each getter rebuilds the range from the text format host through TSaveRange::Of, so nothing is
// cached and every value follows the grid's present state.
int TVezEzuzorEvad::GetSaveStartCol() const { return TSaveRange::Of(*FState->TextFormatHost).StartCol.Index(); }
int TVezEzuzorEvad::GetSaveEndCol() const { return TSaveRange::Of(*FState->TextFormatHost).EndCol.Index(); }
int TVezEzuzorEvad::GetSaveColCount() const { return TSaveRange::Of(*FState->TextFormatHost).ColCount; }
int TVezEzuzorEvad::GetSaveStartRow() const { return TSaveRange::Of(*FState->TextFormatHost).StartRow.Index(); }
int TVezEzuzorEvad::GetSaveEndRow() const { return TSaveRange::Of(*FState->TextFormatHost).EndRow.Index(); }
int TVezEzuzorEvad::GetSaveRowCount() const { return TSaveRange::Of(*FState->TextFormatHost).RowCount; }

int TVezEzuzorEvad::RealColWidthPx(TRealCol ACol) const
{
    // A hidden column has no shown width. A kept width of zero or more is used as it is, and a
    // negative one means none was kept, so -1 gives GetDefaultColWidth().
    if (FHidden->IsHidden(ACol)) {
        const int KeptPx = FHidden->HiddenColumnWidth(ACol);
        return KeptPx >= 0 ? KeptPx : GetDefaultColWidth();
    }
    return GetColWidths(FHidden->ToShown(ACol).Index());
}

void TVezEzuzorEvad::SetRealColWidthPx(TRealCol ACol, int AWidthPx)
{
    // Setting the width of a hidden column is ignored, and its kept width stays unchanged.
    if (!FHidden->IsHidden(ACol))
        SetColWidths(FHidden->ToShown(ACol).Index(), AWidthPx);
}

void TVezEzuzorEvad::RescaleGrid(int M, int D)
{
    // The fonts are rescaled through the text format host with the same M and D.
    RescaleGridFonts(*FState->TextFormatHost, M, D);
}

}  // namespace skelda::grid
