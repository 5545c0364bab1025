// The drop side's readers on blocks from any program: the grid-cells block, the column block and
// the file list, read alone and through a drop target that is offered the same block under every
// format. No read goes past its block; what is read survives being written and read again; a drop
// delivers only what the object offers and the target accepts, and reports an effect only when it
// delivered something.
//
// Input: a byte of switches (bit 0 AcceptText, 1 AcceptFiles, 2 AcceptCols, 3 AcceptURLs, 4
// OleDropRTFEnabled, 5 Ctrl held, 6 the file list's block, wide with bit 0, 7 the cells' block,
// written by our own writers from the rest before the drop), then the block.

#include "FuzzSupport.h"

#include "grid/data/dragdrop/DropBlocks.h"
#include "grid/data/dragdrop/DropFormats.h"
#include "grid/data/dragdrop/TVEEDropTarget.h"

#include <cstdint>
#include <string>
#include <vector>

using skelda::fuzz::Check;
namespace grid = skelda::grid;

namespace {

using TBlock = grid::TGlobalMemory;

class BlockEnum final : public grid::IEnumFormatEtc {
public:
    explicit BlockEnum(std::vector<grid::TFormatEtc> Entries) : FEntries(std::move(Entries)) {}
    grid::HRESULT Next(std::span<grid::TFormatEtc> Entries, std::uint32_t* Fetched) override
    {
        std::uint32_t Given = 0;
        while (Given < Entries.size() && FIndex < FEntries.size())
            Entries[Given++] = FEntries[FIndex++];
        if (Fetched != nullptr)
            *Fetched = Given;
        return Given == Entries.size() ? plat::S_OK : plat::S_FALSE;
    }
    grid::HRESULT Skip(std::uint32_t) override { return plat::S_FALSE; }
    grid::HRESULT Reset() override
    {
        FIndex = 0;
        return plat::S_OK;
    }
    grid::HRESULT Clone(std::shared_ptr<grid::IEnumFormatEtc>&) override { return plat::E_NOTIMPL; }

private:
    std::vector<grid::TFormatEtc> FEntries;
    std::size_t FIndex = 0;
};

// Offers one block under every format a drop reads.
class BlockObject final : public grid::IDataObject {
public:
    BlockObject(TBlock Block, std::vector<std::uint16_t> Formats)
        : FBlock(std::move(Block)), FFormats(std::move(Formats))
    {}
    grid::HRESULT GetData(const grid::TFormatEtc&, grid::TStgMedium& Medium) override
    {
        Medium = {grid::TYMED_HGLOBAL, std::make_shared<const TBlock>(FBlock)};
        return plat::S_OK;
    }
    grid::HRESULT QueryGetData(const grid::TFormatEtc&) override { return plat::S_OK; }
    grid::HRESULT EnumFormatEtc(grid::TDataDirection, std::shared_ptr<grid::IEnumFormatEtc>& Enum) override
    {
        std::vector<grid::TFormatEtc> Entries;
        for (const std::uint16_t Format : FFormats)
            Entries.push_back(grid::TFormatEtc{Format});
        Enum = std::make_shared<BlockEnum>(std::move(Entries));
        return plat::S_OK;
    }

private:
    TBlock FBlock;
    std::vector<std::uint16_t> FFormats;
};

class CheckingTarget final : public grid::TVEEDropTarget {
public:
    explicit CheckingTarget(std::size_t BlockBytes) : FBlockBytes(BlockBytes) {}
    int Delivered = 0;
    bool Column = false;

protected:
    grid::TDropTaken DropText(plat::TPoint, const std::string&) override { return Deliver(GetAcceptText()); }
    grid::TDropTaken DropRTF(plat::TPoint, const std::string&) override
    {
        Check(grid::OleDropRTFEnabled(), "RTF delivered while the process does not take it");
        return Deliver(GetAcceptText());
    }
    grid::TDropTaken DropStream(plat::TPoint, plat::TMemoryStream& Stream, const std::string&) override
    {
        Check(static_cast<std::size_t>(Stream.GetSize()) + grid::GridCellsHeaderBytes <= FBlockBytes,
              "a stream longer than its block");
        return Deliver(true);
    }
    grid::TDropTaken DropCol(plat::TPoint, int) override
    {
        Column = true;
        return Deliver(GetAcceptCols());
    }
    grid::TDropTaken DropFiles(plat::TPoint, const std::vector<std::string>& Files) override
    {
        Check(!Files.empty(), "an empty file list delivered");
        return Deliver(GetAcceptFiles());
    }
    grid::TDropTaken DropURL(plat::TPoint, const std::string&) override { return Deliver(GetAcceptURLs()); }

private:
    // Every delivery counts as all stored, so that the effect follows the deliveries.
    grid::TDropTaken Deliver(bool Accepted)
    {
        Check(Accepted, "a kind delivered that the target declines");
        Check(!Column || Delivered == 0, "more than a column delivered");
        ++Delivered;
        return grid::dtAll;
    }

    std::size_t FBlockBytes;
};

void CheckReaders(const TBlock& Block)
{
    if (const auto Stream = grid::ReadGridCellsStream(Block)) {
        Check(Stream->size() + grid::GridCellsHeaderBytes <= Block.size(), "a stream past its block");
        Check(Stream->data() == Block.data() + grid::GridCellsHeaderBytes, "a stream not after its header");
        const TBlock Again = grid::GridCellsBlock(*Stream);
        const auto Reread = grid::ReadGridCellsStream(Again);
        Check(Reread && std::equal(Reread->begin(), Reread->end(), Stream->begin(), Stream->end()),
              "a stream changed by writing it again");
    } else {
        const std::uint32_t Length =
            Block.size() < 4 ? 0
                             : Block[0] | Block[1] << 8 | Block[2] << 16 | static_cast<std::uint32_t>(Block[3]) << 24;
        Check(Block.size() < grid::GridCellsHeaderBytes || Length > Block.size() - grid::GridCellsHeaderBytes,
              "a whole cells block refused");
    }
    Check((grid::ReadColumn(Block) == -1) == (Block.size() < 4 || (Block[0] & Block[1] & Block[2] & Block[3]) == 0xFF),
          "a column read from a block too short for it");
    const std::vector<std::string> Names = grid::ReadFileList(Block);
    std::size_t Bytes = 0;
    for (const std::string& Name : Names) {
        Check(!Name.empty() && Name.find('\0') == std::string::npos, "an empty or broken name");
        Bytes += Name.size();
    }
    // A character of one or two bytes in the block becomes at most 3 bytes of UTF-8, a pair 4.
    Check(Bytes <= 3 * Block.size(), "more names than the block holds");
    Check(grid::ReadFileList(grid::FileListBlock(Names, true)) == Names, "names changed by writing them again");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size == 0)
        return 0;
    const std::uint8_t Flags = Data[0];
    TBlock Block(Data + 1, Data + Size);
    CheckReaders(Block);

    if ((Flags & 0x40) != 0) {
        std::vector<std::string> Names;
        for (std::size_t Start = 0; Start < Block.size();) {
            std::size_t End = Start;
            while (End < Block.size() && Block[End] != 0)
                ++End;
            if (End > Start)
                Names.emplace_back(reinterpret_cast<const char*>(Block.data() + Start), End - Start);
            Start = End + 1;
        }
        Block = grid::FileListBlock(Names, (Flags & 1) != 0);
    } else if ((Flags & 0x80) != 0) {
        Block = grid::GridCellsBlock(Block);
    }

    grid::SetOleDropRTFFlag((Flags & 0x10) != 0);
    const std::vector<std::uint16_t> Formats{grid::CF_TEXT,  grid::CF_UNICODETEXT, grid::CF_HDROP,    grid::CF_RTF(),
                                             grid::CF_URL(), grid::CF_GRIDCELLS(), grid::CF_GRIDCOL()};
    for (std::size_t Without = 0; Without <= Formats.size(); ++Without) {
        // Every format offered, then each one left out in turn.
        std::vector<std::uint16_t> Offered = Formats;
        if (Without < Formats.size())
            Offered.erase(Offered.begin() + static_cast<std::ptrdiff_t>(Without));
        const auto Object = std::make_shared<BlockObject>(Block, Offered);
        CheckingTarget Target(Block.size());
        Target.SetAcceptText((Flags & 1) != 0);
        Target.SetAcceptFiles((Flags & 2) != 0);
        Target.SetAcceptCols((Flags & 4) != 0);
        Target.SetAcceptURLs((Flags & 8) != 0);
        const std::uint32_t Keys = (Flags & 0x20) != 0 ? grid::MK_CONTROL : 0;
        std::uint32_t Effect = grid::DROPEFFECT_COPY | grid::DROPEFFECT_MOVE;
        Target.DragEnter(Object, Keys, {}, Effect);
        Effect = grid::DROPEFFECT_COPY;
        Target.Drop(Object, Keys, {}, Effect);
        Check((Effect != grid::DROPEFFECT_NONE) == (Target.Delivered > 0),
              "an effect without a delivery or none with one");
        Check(Effect == grid::DROPEFFECT_NONE || Effect == grid::DROPEFFECT_COPY, "an effect the source did not allow");
    }
    grid::SetOleDropRTFFlag(false);
    return 0;
}
