#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

// A compound document, the container of legacy .xls workbooks, over the file's bytes (which it
// does not copy, and which must outlive it): its header, its sector allocation table (FAT, from
// the header's list and the DIFAT chain) and its directory, read when it is made.
//
// Errors: plat::Exception whose message says what is damaged ("the sector chain of stream
// \"Workbook\" loops at sector 12"), for a header whose fields no compound document holds, a
// directory without its root, and a chain (directory, mini FAT, mini stream, a stream) that
// names a sector twice, names one beyond the file or the FAT, or ends before the size it claims.
//
// Cost: every chain is walked once and each of its sectors taken at most once, so that time and
// memory stay within a small multiple of the file's size whatever its tables claim.
class TCompoundFile {
public:
    explicit TCompoundFile(std::string_view File);

    // The bytes of the stream Name (a stream of the root storage, its name matched without regard
    // to case), from its regular sectors or, below the document's cutoff, from its mini stream.
    // Nothing when the root storage holds no such stream.
    std::optional<std::string> Stream(std::string_view Name) const;

private:
    // One kind of sector with the table that chains them: the file's regular sectors and the FAT,
    // or the mini stream's sectors and the mini FAT. A last sector cut short by the file's end
    // counts.
    struct TSectors {
        std::string_view Bytes;  // where sector 0 starts
        std::size_t Size = 512;
        std::vector<std::uint32_t> Table;
        // What errors call them.
        const char* Name = "the file";
        const char* TableName = "its FAT";

        std::size_t Count() const { return (Bytes.size() + Size - 1) / Size; }
        std::string_view Sector(std::uint32_t Index) const;
    };
    struct TEntry {
        std::uint32_t Start = 0;
        std::size_t Size = 0;
    };

    void ReadFat();
    std::optional<TEntry> FindStream(std::string_view Name) const;
    // The sectors of a chain joined, cut to Size when one is given; What names the chain in errors.
    static std::string Chain(const TSectors& Sectors, std::uint32_t First, std::optional<std::size_t> Size,
                             const std::string& What);

    std::string_view FFile;
    TSectors FRegular;
    std::string FDirectory;
};

}  // namespace skelda::grid
