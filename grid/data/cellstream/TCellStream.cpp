#include "grid/data/cellstream/TCellStream.h"

#include "grid/data/cellstream/CellStreamEncoding.h"
#include "grid/data/cellstream/TCellStreamHost.h"
#include "grid/data/cellstream/TCellStreamReader.h"
#include "grid/support/TCellGraphic.h"
#include "platform/core/TStream.h"

#include <cstdint>
#include <span>
#include <vector>

namespace skelda::grid {

// Writing is left wholly to the writer, which emits the rectangle at the stream's current
// position.
void TCellStream::SaveRectToBinStream(TStoredCell ATopLeft, TStoredCell ABottomRight, plat::TStream& Stream)
{
    FWriter.WriteRect(ATopLeft, ABottomRight, Stream);
}

void TCellStream::SaveToBinStream(plat::TStream& Stream)
{
    SaveRectToBinStream({FirstSavedCol(), FHost.SaveStartRow()}, {LastSavedCol(), FHost.SaveEndRow()}, Stream);
}

// A stream carries real columns: the hidden columns of the range go with the shown ones, or
// the cells past them would be left out in their place.
TRealCol TCellStream::FirstSavedCol() const
{
    const TShownCol Start = FHost.SaveStartCol();
    return Start.Index() > 0 ? FHost.ToReal(Start - 1) + 1 : TRealCol(0);
}

// Mirrors FirstSavedCol. With the columns above, an end at shown 2 gives ToReal(3) - 1 = real 4.
// An end at the last shown column runs to the last real column, hidden ones included.
TRealCol TCellStream::LastSavedCol() const
{
    const TShownCol End = FHost.SaveEndCol();
    return (End + 1).Index() < FHost.ColCount() ? FHost.ToReal(End + 1) - 1 : TRealCol(FHost.TotalColCount() - 1);
}

void TCellStream::SaveToBinFile(const std::string& FileName)
{
    // The whole stream is built in memory first, so an error while saving raises before the file
    // stream is opened.
    plat::TMemoryStream Memory;
    SaveToBinStream(Memory);
    plat::TReplacingFileStream File(FileName);
    Memory.SaveToStream(File);
    File.Commit();
}

void TCellStream::LoadAtPointFromBinStream(TStoredCell APoint, plat::TStream& Stream)
{
    Load(APoint, Stream, false);
}

void TCellStream::LoadPickedAtPoint(TStoredCell APoint, plat::TStream& Stream, const TPickedCells& Picked)
{
    Load(APoint, Stream, false, &Picked);
}

void TCellStream::LoadFromBinStream(plat::TStream& Stream)
{
    Load(TStoredCell{}, Stream, true);
    RecountNodes();
}

void TCellStream::LoadFromBinFile(const std::string& FileName)
{
    // The file is read whole in the inner scope and closed before any parsing starts.
    plat::TMemoryStream Memory;
    {
        plat::TFileStream File(FileName, plat::fmOpenRead);
        Memory.LoadFromStream(File);
    }
    try {
        LoadFromBinStream(Memory);
    } catch (ECellStreamError& E) {
        E.NameFile(FileName);
        throw;
    }
}

void TCellStream::Load(TStoredCell APoint, plat::TStream& Stream, bool HonourFullGrid, const TPickedCells* Picked)
{
    const std::int64_t Start = Stream.GetPosition();
    // A stream in memory is read where it lies; any other is read into memory first.
    std::vector<std::uint8_t> Copy;
    std::span<const std::uint8_t> Bytes;
    const auto* Memory = dynamic_cast<const plat::TMemoryStream*>(&Stream);
    // A position past the memory stream's end takes the copying path instead of forming a subspan
    // out of range.
    if (Memory && Start <= Memory->GetSize()) {
        Bytes = std::span<const std::uint8_t>(Memory->Bytes()).subspan(static_cast<std::size_t>(Start));
    } else {
        Copy = Stream.ReadRest();
        Bytes = Copy;
    }
    std::size_t Consumed = 0;
    TCellStreamContent Content;
    try {
        // The whole stream is parsed and checked here before the grid changes. On any failure the
        // position returns to Start, including after ReadRest has moved it.
        Content = TCellStreamReader::Read(Bytes, Consumed);
    } catch (...) {
        Stream.SetPosition(Start);
        throw;
    }
    // The position advances only by the bytes one stream used, so anything after it stays for the
    // next reader.
    Stream.SetPosition(Start + static_cast<std::int64_t>(Consumed));
    // The grid is replaced whole only when the caller allows it and the stream's header marks it
    // FullGrid; otherwise the cells land as a rectangle at APoint.
    FLoader.Load(Content, APoint, HonourFullGrid && Content.Header.FullGrid, Picked);
}

// The outline's nodes are kept in real column 0.
void TCellStream::RecountNodes()
{
    // Counts node objects in column 0 from the first non-fixed row on. NodesChanged is called even
    // when none are found, and column 0 is repainted only when at least one node is there.
    const TRealCol NodeCol(0);
    const int Rows = FHost.RowCount();
    int Nodes = 0;
    for (TShownRow R(FHost.FixedRows()); R.Index() < Rows; ++R)
        if (const TCellGraphic* Object = FHost.CellGraphic(NodeCol, R); Object && Object->GetCellType() == ctNode)
            ++Nodes;
    FHost.NodesChanged();
    if (Nodes > 0)
        FHost.RepaintCol(FHost.ToShown(NodeCol));
}

}  // namespace skelda::grid
