// The binary cell stream: the grid's methods forward to its part (grid/data/cellstream), which
// the grid answers in hosts/TCellStreamHostAdapter.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/data/cellstream/TCellStream.h"
#include "grid/model/outline/TOutline.h"

namespace skelda::grid {

// The rectangle's columns are real columns, its rows shown rows.
void TVezEzuzorEvad::SaveRectToBinStream(const plat::TRect& Rect, plat::TStream& Stream)
{
    FCellStream->SaveRectToBinStream({TRealCol(Rect.Left), TShownRow(Rect.Top)},
                                     {TRealCol(Rect.Right), TShownRow(Rect.Bottom)}, Stream);
}
void TVezEzuzorEvad::SaveToBinStream(plat::TStream& Stream)
{
    FCellStream->SaveToBinStream(Stream);
}
void TVezEzuzorEvad::SaveToBinFile(const std::string& FileName)
{
    FCellStream->SaveToBinFile(FileName);
}
// The point's column is a real column, its row a shown row.
void TVezEzuzorEvad::LoadAtPointFromBinStream(const plat::TPoint& Point, plat::TStream& Stream)
{
    FCellStream->LoadAtPointFromBinStream({TRealCol(Point.X), TShownRow(Point.Y)}, Stream);
}
void TVezEzuzorEvad::LoadFromBinStream(plat::TStream& Stream)
{
    FCellStream->LoadFromBinStream(Stream);
}
void TVezEzuzorEvad::LoadFromBinFile(const std::string& FileName)
{
    FCellStream->LoadFromBinFile(FileName);
}

}  // namespace skelda::grid
