// The binary cell stream: the grid's methods forward to its part (grid/data/cellstream), which
// the grid answers in hosts/TCellStreamHostAdapter.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/data/cellstream/TCellStream.h"
#include "grid/model/outline/TOutline.h"

namespace skelda::grid {

void TVezEzuzorEvad::SaveRectToBinStream(const plat::TRect& Rect, plat::TStream& Stream)
{
    FCellStream->SaveRectToBinStream(Rect, Stream);
}
void TVezEzuzorEvad::SaveToBinStream(plat::TStream& Stream)
{
    FCellStream->SaveToBinStream(Stream);
}
void TVezEzuzorEvad::SaveToBinFile(const std::string& FileName)
{
    FCellStream->SaveToBinFile(FileName);
}
void TVezEzuzorEvad::LoadAtPointFromBinStream(const plat::TPoint& Point, plat::TStream& Stream)
{
    FCellStream->LoadAtPointFromBinStream(Point, Stream);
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
