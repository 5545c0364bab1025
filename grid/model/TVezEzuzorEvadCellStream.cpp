// The binary cell stream: the grid's methods forward to its part (grid/data/cellstream), and
// how the grid answers TCellStreamHost where it takes more than a line.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/data/cellstream/TCellStream.h"
#include "grid/model/TVezEzuzorEvadExchangeHost.h"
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

const TCellProperties* TVezEzuzorEvad::TExchangeHost::FindCellRecord(int ACol, int ARow) const
{
    return FGrid.HasCellProperties(ACol, ARow) ? FGrid.FindCellProperties(ACol, ARow) : nullptr;
}

TImageChangeEvent TVezEzuzorEvad::TExchangeHost::ImageChangeHandler()
{
    return [Grid = &FGrid](plat::TObject* List, int ACol, int ARow) { Grid->MultiImageChanged(List, ACol, ARow); };
}

void TVezEzuzorEvad::TExchangeHost::NodesChanged()
{
    // The node index counts the node rows anew at its next use. An index never used yet knows
    // of no node at all, so it is told of the first one, which makes it count them all.
    TNodeIndex& Index = FGrid.FOutline->Nodes.Index();
    Index.Invalidate();
    for (int R = 0; R < FGrid.GetRowCount(); ++R)
        if (const TCellGraphic* Object = FGrid.GetCellGraphic(0, R); Object && Object->GetCellType() == ctNode) {
            Index.Added(FGrid.RealRowIndex(R));
            return;
        }
}

}  // namespace skelda::grid
