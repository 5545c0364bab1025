#include "grid/data/office/files/XlsCompoundFile.h"

#include "grid/data/office/files/XlsBytes.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace skelda::grid {

namespace {

constexpr std::uint32_t EndOfChain = 0xFFFFFFFE;
constexpr std::size_t DirectoryEntryBytes = 128;

// One kind of sector with the table that chains them: the file's regular sectors and the FAT, or
// the mini stream's sectors and the mini FAT. A last sector cut short by the file's end counts.
struct TSectors {
    std::string_view Bytes;  // where sector 0 starts
    std::size_t Size = 512;
    std::vector<std::uint32_t> Table;

    std::size_t Count() const { return (Bytes.size() + Size - 1) / Size; }
    std::string_view Sector(std::uint32_t Index) const
    {
        const std::size_t from = std::min(Bytes.size(), static_cast<std::size_t>(Index) * Size);
        return Bytes.substr(from, Size);
    }
};

// The sectors of a chain joined, cut to Size when one is given; nothing when the chain names a
// sector twice, leaves the sectors or ends before Size.
std::optional<std::string> Chain(const TSectors& Sectors, std::uint32_t First, std::optional<std::size_t> Size)
{
    std::string out;
    std::vector<bool> visited(Sectors.Count());
    for (std::uint32_t at = First; at != EndOfChain && (!Size || out.size() < *Size); at = Sectors.Table[at]) {
        if (at >= visited.size() || at >= Sectors.Table.size() || visited[at])
            return std::nullopt;
        visited[at] = true;
        out += Sectors.Sector(at);
    }
    if (Size) {
        if (out.size() < *Size)
            return std::nullopt;
        out.resize(*Size);
    }
    return out;
}

std::vector<std::uint32_t> Table(std::string_view Bytes)
{
    std::vector<std::uint32_t> table;
    table.reserve(Bytes.size() / 4);
    for (std::size_t at = 0; at + 4 <= Bytes.size(); at += 4)
        table.push_back(XlsU32(Bytes, at));
    return table;
}

// The FAT from the sectors the header and the DIFAT chain name. A FAT sector named again, or a
// DIFAT sector reached again, is passed over: a FAT never holds more than the file's sectors.
std::vector<std::uint32_t> ReadFat(std::string_view File, const TSectors& Sectors)
{
    std::vector<bool> taken(Sectors.Count());
    std::vector<std::uint32_t> fat;
    const auto take = [&](std::uint32_t FatSector) {
        if (FatSector >= taken.size() || taken[FatSector])
            return;
        taken[FatSector] = true;
        const std::vector<std::uint32_t> part = Table(Sectors.Sector(FatSector));
        fat.insert(fat.end(), part.begin(), part.end());
    };
    for (std::size_t i = 0; i < 109; ++i)
        take(XlsU32(File, 0x4C + i * 4));
    std::vector<bool> walked(Sectors.Count());
    for (std::uint32_t difat = XlsU32(File, 0x44); difat < walked.size() && !walked[difat];) {
        walked[difat] = true;
        const std::string_view data = Sectors.Sector(difat);
        for (std::size_t i = 0; i + 1 < Sectors.Size / 4; ++i)
            take(XlsU32(data, i * 4));
        difat = XlsU32(data, Sectors.Size - 4);
    }
    return fat;
}

struct TDirectoryEntry {
    std::uint32_t Start = 0;
    std::size_t Size = 0;
};

std::optional<TDirectoryEntry> FindEntry(std::string_view Directory, int Type, std::string_view Name)
{
    for (std::size_t at = 0; at + DirectoryEntryBytes <= Directory.size(); at += DirectoryEntryBytes) {
        const std::string_view data = Directory.substr(at, DirectoryEntryBytes);
        const std::size_t nameBytes = std::min<std::size_t>(XlsU16(data, 0x40), 64);
        if (data[0x42] != Type || nameBytes < 2 || plat::Utf16BytesToUtf8(data.substr(0, nameBytes - 2), false) != Name)
            continue;
        return TDirectoryEntry{XlsU32(data, 0x74), XlsU32(data, 0x78)};
    }
    return std::nullopt;
}

// The mini stream's sectors (kept in the root entry's chain) with the mini FAT.
std::optional<std::string> MiniStreamChain(std::string_view File, const TSectors& Regular, std::string_view Directory,
                                           TDirectoryEntry Entry)
{
    if (XlsU16(File, 0x20) != 6 || Directory.size() < DirectoryEntryBytes || Directory[0x42] != 5)
        return std::nullopt;
    const std::optional<std::string> miniStream =
        Chain(Regular, XlsU32(Directory, 0x74), std::size_t{XlsU32(Directory, 0x78)});
    const std::optional<std::string> miniFat = Chain(Regular, XlsU32(File, 0x3C), std::nullopt);
    if (!miniStream || !miniFat)
        return std::nullopt;
    TSectors mini{*miniStream, 64, Table(*miniFat)};
    return Chain(mini, Entry.Start, Entry.Size);
}

}  // namespace

std::optional<std::string> ReadCompoundStream(std::string_view File, std::string_view Name)
{
    if (!File.starts_with(std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
        return std::nullopt;
    const unsigned shift = XlsU16(File, 0x1E);
    if (shift < 9 || shift > 12 || File.size() < (std::size_t{1} << shift))
        return std::nullopt;
    TSectors regular{File.substr(std::size_t{1} << shift), std::size_t{1} << shift, {}};
    regular.Table = ReadFat(File, regular);
    const std::optional<std::string> directory = Chain(regular, XlsU32(File, 0x30), std::nullopt);
    if (!directory)
        return std::nullopt;
    const std::optional<TDirectoryEntry> entry = FindEntry(*directory, 2, Name);
    if (!entry)
        return std::nullopt;
    if (entry->Size < XlsU32(File, 0x38))
        return MiniStreamChain(File, regular, *directory, *entry);
    return Chain(regular, entry->Start, entry->Size);
}

}  // namespace skelda::grid
