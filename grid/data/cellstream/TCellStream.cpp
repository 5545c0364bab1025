#include "grid/data/cellstream/TCellStream.h"

#include "grid/data/cellstream/TCellStreamHost.h"
#include "grid/data/cellstream/TCellStreamReader.h"
#include "grid/support/TCellGraphic.h"
#include "platform/core/TStream.h"

#include <cstdint>
#include <span>
#include <vector>

namespace skelda::grid {

void TCellStream::SaveRectToBinStream(const plat::TRect& Rect, plat::TStream& Stream)
{
    FWriter.WriteRect(Rect, Stream);
}

void TCellStream::SaveToBinStream(plat::TStream& Stream)
{
    SaveRectToBinStream(plat::TRect{FirstSavedRealCol(), FHost.SaveStartRow(), LastSavedRealCol(), FHost.SaveEndRow()},
                        Stream);
}

// A stream carries real columns: the hidden columns of the range go with the shown ones, or
// the cells past them would be left out in their place.
int TCellStream::FirstSavedRealCol() const
{
    const int StartDisplCol = FHost.SaveStartCol();
    return StartDisplCol > 0 ? FHost.RealColIndex(StartDisplCol - 1) + 1 : 0;
}

int TCellStream::LastSavedRealCol() const
{
    const int EndDisplCol = FHost.SaveEndCol();
    return EndDisplCol + 1 < FHost.ColCount() ? FHost.RealColIndex(EndDisplCol + 1) - 1 : FHost.TotalColCount() - 1;
}

void TCellStream::SaveToBinFile(const std::string& FileName)
{
    plat::TMemoryStream Memory;
    SaveToBinStream(Memory);
    plat::TReplacingFileStream File(FileName);
    Memory.SaveToStream(File);
    File.Commit();
}

void TCellStream::LoadAtPointFromBinStream(const plat::TPoint& Point, plat::TStream& Stream)
{
    Load(Point, Stream, false);
}

void TCellStream::LoadFromBinStream(plat::TStream& Stream)
{
    Load(plat::TPoint{0, 0}, Stream, true);
    RecountNodes();
}

void TCellStream::LoadFromBinFile(const std::string& FileName)
{
    plat::TMemoryStream Memory;
    {
        plat::TFileStream File(FileName, plat::fmOpenRead);
        Memory.LoadFromStream(File);
    }
    LoadFromBinStream(Memory);
}

void TCellStream::Load(const plat::TPoint& Point, plat::TStream& Stream, bool HonourFullGrid)
{
    const std::int64_t Start = Stream.GetPosition();
    // A stream in memory is read where it lies; any other is read into memory first.
    std::vector<std::uint8_t> Copy;
    std::span<const std::uint8_t> Bytes;
    const auto* Memory = dynamic_cast<const plat::TMemoryStream*>(&Stream);
    if (Memory && Start <= Memory->GetSize()) {
        Bytes = std::span<const std::uint8_t>(Memory->Bytes()).subspan(static_cast<std::size_t>(Start));
    } else {
        Copy = Stream.ReadRest();
        Bytes = Copy;
    }
    std::size_t Consumed = 0;
    TCellStreamContent Content;
    try {
        Content = TCellStreamReader::Read(Bytes, Consumed);
    } catch (...) {
        Stream.SetPosition(Start);
        throw;
    }
    Stream.SetPosition(Start + static_cast<std::int64_t>(Consumed));
    FLoader.Load(Content, Point, HonourFullGrid && Content.Header.FullGrid);
}

void TCellStream::RecountNodes()
{
    int Nodes = 0;
    for (int R = FHost.FixedRows(); R < FHost.RowCount(); ++R)
        if (const TCellGraphic* Object = FHost.CellGraphic(0, R); Object && Object->GetCellType() == ctNode)
            ++Nodes;
    FHost.NodesChanged();
    if (Nodes > 0)
        FHost.RepaintCol(0);
}

}  // namespace skelda::grid
