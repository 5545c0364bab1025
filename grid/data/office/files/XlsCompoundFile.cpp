#include "grid/data/office/files/XlsCompoundFile.h"

#include "grid/data/office/files/XlsBytes.h"
#include "platform/core/Exception.h"
#include "platform/core/Utf8.h"

#include <algorithm>

namespace skelda::grid {

namespace {

constexpr std::uint32_t EndOfChain = 0xFFFFFFFE;
constexpr std::size_t HeaderBytes = 512;
constexpr std::size_t DirectoryEntryBytes = 128;
constexpr std::size_t MiniSectorBytes = 64;
constexpr std::uint32_t MiniStreamCutoff = 4096;
constexpr int StreamEntry = 2;
constexpr int RootEntry = 5;

[[noreturn]] void Damaged(const std::string& What)
{
    throw plat::Exception("the compound document is damaged: " + What);
}

std::vector<std::uint32_t> Table(std::string_view Bytes)
{
    std::vector<std::uint32_t> table;
    table.reserve(Bytes.size() / 4);
    for (std::size_t at = 0; at + 4 <= Bytes.size(); at += 4)
        table.push_back(XlsU32(Bytes, at));
    return table;
}

// An entry's name as the compound document keeps it: UTF-16 with its length in bytes, the
// terminating zero counted.
std::string EntryName(std::string_view Entry)
{
    const std::size_t nameBytes = std::min<std::size_t>(XlsU16(Entry, 0x40), 64);
    return nameBytes < 2 ? std::string() : plat::Utf16BytesToUtf8(Entry.substr(0, nameBytes - 2), false);
}

bool SameName(std::string_view A, std::string_view B)
{
    return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](char X, char Y) {
        const auto upper = [](char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C; };
        return upper(X) == upper(Y);
    });
}

}  // namespace

std::string_view TCompoundFile::TSectors::Sector(std::uint32_t Index) const
{
    const std::size_t from = std::min(Bytes.size(), static_cast<std::size_t>(Index) * Size);
    return Bytes.substr(from, Size);
}

TCompoundFile::TCompoundFile(std::string_view File) : FFile(File)
{
    if (File.size() < HeaderBytes)
        Damaged("the file ends within its header");
    const unsigned shift = XlsU16(File, 0x1E);
    if (shift != 9 && shift != 12)
        Damaged("its header gives sectors of 2^" + std::to_string(shift) + " bytes");
    if (XlsU16(File, 0x20) != 6)
        Damaged("its header gives mini sectors of 2^" + std::to_string(XlsU16(File, 0x20)) + " bytes");
    if (XlsU32(File, 0x38) != MiniStreamCutoff)
        Damaged("its header gives a mini stream cutoff of " + std::to_string(XlsU32(File, 0x38)) + " bytes");
    const std::size_t sectorBytes = std::size_t{1} << shift;
    FRegular.Bytes = File.substr(std::min(File.size(), sectorBytes));
    FRegular.Size = sectorBytes;
    ReadFat();
    FDirectory = Chain(FRegular, XlsU32(File, 0x30), std::nullopt, "the directory");
    if (FDirectory.size() < DirectoryEntryBytes || FDirectory[0x42] != RootEntry)
        Damaged("its directory holds no root entry");
}

// The FAT from the sectors the header and then the DIFAT chain name, in their order, up to the
// first free or missing one, and no more of them than the file's sectors need: what lies beyond
// would describe sectors the file does not have, whatever the header's counts claim. A chain
// that needs a sector the FAT does not cover is refused where it is read.
void TCompoundFile::ReadFat()
{
    const std::size_t entriesPerSector = FRegular.Size / 4;
    const std::size_t needed = (FRegular.Count() + entriesPerSector - 1) / entriesPerSector;
    std::size_t taken = 0;
    const auto take = [&](std::uint32_t FatSector) {
        if (taken == needed || FatSector >= FRegular.Count())
            return false;
        const std::vector<std::uint32_t> part = Table(FRegular.Sector(FatSector));
        FRegular.Table.insert(FRegular.Table.end(), part.begin(), part.end());
        return ++taken < needed;
    };
    for (std::size_t i = 0; i < 109; ++i)
        if (!take(XlsU32(FFile, 0x4C + i * 4)))
            return;
    std::vector<bool> walked(FRegular.Count());
    for (std::uint32_t difat = XlsU32(FFile, 0x44); difat < walked.size() && !walked[difat];) {
        walked[difat] = true;
        const std::string_view data = FRegular.Sector(difat);
        for (std::size_t i = 0; i + 1 < entriesPerSector; ++i)
            if (!take(XlsU32(data, i * 4)))
                return;
        difat = XlsU32(data, FRegular.Size - 4);
    }
}

std::string TCompoundFile::Chain(const TSectors& Sectors, std::uint32_t First, std::optional<std::size_t> Size,
                                 const std::string& What)
{
    std::string out;
    std::vector<bool> visited(Sectors.Count());
    for (std::uint32_t at = First; at != EndOfChain && (!Size || out.size() < *Size); at = Sectors.Table[at]) {
        if (at >= visited.size())
            Damaged("the sector chain of " + What + " names sector " + std::to_string(at) + ", beyond the " +
                    std::to_string(visited.size()) + " sectors of " + Sectors.Name);
        if (at >= Sectors.Table.size())
            Damaged("the sector chain of " + What + " names sector " + std::to_string(at) + ", which " +
                    Sectors.TableName + " does not cover");
        if (visited[at])
            Damaged("the sector chain of " + What + " loops at sector " + std::to_string(at));
        visited[at] = true;
        out += Sectors.Sector(at);
    }
    if (Size) {
        if (out.size() < *Size)
            Damaged(What + " ends after " + std::to_string(out.size()) + " of its " + std::to_string(*Size) + " bytes");
        out.resize(*Size);
    }
    return out;
}

// The root's children form a tree by their left and right siblings; a damaged tree that comes
// back to an entry is walked no further there.
std::optional<TCompoundFile::TEntry> TCompoundFile::FindStream(std::string_view Name) const
{
    const std::size_t entries = FDirectory.size() / DirectoryEntryBytes;
    std::vector<bool> seen(entries);
    std::vector<std::uint32_t> next{XlsU32(FDirectory, 0x4C)};
    while (!next.empty()) {
        const std::uint32_t index = next.back();
        next.pop_back();
        if (index >= entries || seen[index])
            continue;
        seen[index] = true;
        const std::string_view entry = std::string_view(FDirectory).substr(index * DirectoryEntryBytes, DirectoryEntryBytes);
        if (entry[0x42] == StreamEntry && SameName(EntryName(entry), Name))
            return TEntry{XlsU32(entry, 0x74), XlsU32(entry, 0x78)};
        next.push_back(XlsU32(entry, 0x44));
        next.push_back(XlsU32(entry, 0x48));
    }
    return std::nullopt;
}

std::optional<std::string> TCompoundFile::Stream(std::string_view Name) const
{
    const std::optional<TEntry> entry = FindStream(Name);
    if (!entry)
        return std::nullopt;
    const std::string what = "stream \"" + std::string(Name) + "\"";
    if (entry->Size >= MiniStreamCutoff)
        return Chain(FRegular, entry->Start, entry->Size, what);
    // The mini stream's sectors are kept in the root entry's chain, and chained by the mini FAT.
    const std::string miniStream =
        Chain(FRegular, XlsU32(FDirectory, 0x74), std::size_t{XlsU32(FDirectory, 0x78)}, "the mini stream");
    const std::string miniFat = Chain(FRegular, XlsU32(FFile, 0x3C), std::nullopt, "the mini FAT");
    return Chain(TSectors{miniStream, MiniSectorBytes, Table(miniFat), "the mini stream", "its mini FAT"}, entry->Start,
                 entry->Size, what);
}

}  // namespace skelda::grid
