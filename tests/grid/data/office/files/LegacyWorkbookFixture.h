#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace skelda::grid::testing {

// A minimal legacy workbook (BIFF8 in a compound document), written byte by byte: no legacy file
// may be taken from elsewhere. Sheets hold texts (through the shared-string table, continued as
// real files continue it), numbers (plain or in a date format), booleans and formulas with their
// results.
struct TLegacyCell {
    int Row = 0;  // 0-based
    int Col = 0;
    std::u16string Text;  // a text when not empty, else Number
    double Number = 0;
    // A built-in number format for a number: 0 plain, 14 a date, 22 a date and time, 21 a time.
    int Format = 0;
    // 0 or 1: a boolean cell instead (with Formula, a formula's boolean result).
    int Boolean = -1;
    // The text, number or boolean as the cached result of a formula ("=1").
    bool Formula = false;
};

struct TLegacySheet {
    std::u16string Name;
    std::vector<TLegacyCell> Cells;
};

class LegacyWorkbookWriter {
public:
    static std::string Write(const std::vector<TLegacySheet>& Sheets)
    {
        std::vector<std::u16string> strings;
        for (const auto& sheet : Sheets)
            for (const auto& cell : sheet.Cells)
                if (!cell.Text.empty() && !cell.Formula)
                    strings.push_back(cell.Text);

        std::string globals;
        Record(globals, 0x0809, Bof(0x0005));
        Record(globals, 0x0042, U16(0x04B0));
        std::string font = U16(200) + U16(0) + U16(0x7FFF) + U16(400) + U16(0) + std::string(1, '\0') +
                           std::string(1, '\0') + std::string(1, '\0') + std::string(1, '\0');
        font += std::string(1, '\5') + std::string(1, '\1') + Utf16("Arial");
        for (int i = 0; i < 4; ++i)
            Record(globals, 0x0031, font);
        // Style formats 0 to 14, then the cells' formats: 15 plain, one each for the dates' formats.
        const int Formats[] = {0, 14, 22, 21};
        for (int i = 0; i < 19; ++i)
            Record(globals, 0x00E0,
                   U16(0) + U16(i >= 15 ? Formats[i - 15] : 0) + U16(i >= 15 ? 0x0001 : 0xFFF5) +
                       std::string(14, '\0'));
        std::vector<std::size_t> sheetOffsets;
        for (const auto& sheet : Sheets) {
            sheetOffsets.push_back(globals.size() + 4);
            std::string name(1, static_cast<char>(sheet.Name.size()));
            name += '\1' + Utf16Raw(sheet.Name);
            Record(globals, 0x0085, U32(0) + U16(0) + name);
        }
        SharedStrings(globals, strings);
        Record(globals, 0x000A, "");

        std::string stream = globals;
        std::size_t nextString = 0;
        for (std::size_t s = 0; s < Sheets.size(); ++s) {
            // The sheet's place in the stream goes into its BOUNDSHEET record.
            const auto offset = static_cast<std::uint32_t>(stream.size());
            std::memcpy(stream.data() + sheetOffsets[s], &offset, 4);
            int rows = 0, cols = 0;
            for (const auto& cell : Sheets[s].Cells) {
                rows = std::max(rows, cell.Row + 1);
                cols = std::max(cols, cell.Col + 1);
            }
            Record(stream, 0x0809, Bof(0x0010));
            Record(stream, 0x0200, U32(0) + U32(rows) + U16(0) + U16(cols) + U16(0));
            for (const auto& cell : Sheets[s].Cells) {
                const std::string place = U16(cell.Row) + U16(cell.Col) + U16(CellFormat(cell.Format));
                if (cell.Formula) {
                    // The result: a number, or a kind (0 text, 1 boolean) with 0xFFFF at its end.
                    std::string result(8, '\0');
                    if (!cell.Text.empty() || cell.Boolean >= 0) {
                        result[0] = cell.Boolean >= 0 ? '\1' : '\0';
                        result[2] = static_cast<char>(cell.Boolean >= 0 ? cell.Boolean : 0);
                        result[6] = result[7] = '\xFF';
                    } else {
                        std::memcpy(result.data(), &cell.Number, 8);
                    }
                    Record(stream, 0x0006, place + result + U16(0) + U32(0) + U16(3) + '\x1E' + U16(1));
                    if (!cell.Text.empty())
                        FormulaText(stream, cell.Text);
                } else if (cell.Boolean >= 0) {
                    Record(stream, 0x0205, place + static_cast<char>(cell.Boolean) + '\0');
                } else if (!cell.Text.empty()) {
                    Record(stream, 0x00FD, place + U32(static_cast<std::uint32_t>(nextString++)));
                } else {
                    std::string number(8, '\0');
                    std::memcpy(number.data(), &cell.Number, 8);
                    Record(stream, 0x0203, place + number);
                }
            }
            Record(stream, 0x000A, "");
        }
        return Container(stream);
    }

private:
    static int CellFormat(int Format) { return Format == 14 ? 16 : Format == 22 ? 17 : Format == 21 ? 18 : 15; }
    static std::string U16(int Value)
    {
        return {static_cast<char>(Value & 0xFF), static_cast<char>((Value >> 8) & 0xFF)};
    }
    static std::string U32(std::uint32_t Value)
    {
        return U16(static_cast<int>(Value & 0xFFFF)) + U16(static_cast<int>(Value >> 16));
    }
    static std::string Utf16Raw(const std::u16string& Text)
    {
        std::string bytes;
        for (const char16_t c : Text)
            bytes += U16(c);
        return bytes;
    }
    static std::string Utf16(const char* Ascii)
    {
        std::u16string text;
        for (; *Ascii; ++Ascii)
            text += static_cast<char16_t>(*Ascii);
        return Utf16Raw(text);
    }
    static std::string Bof(int Kind)
    {
        return U16(0x0600) + U16(Kind) + U16(0x0DBB) + U16(0x07CC) + U32(0) + U32(0x06);
    }
    static void Record(std::string& Stream, int Type, const std::string& Data)
    {
        Stream += U16(Type) + U16(static_cast<int>(Data.size())) + Data;
    }

    // A formula's text result (STRING), two bytes a character; past a record's 8224 bytes it goes on
    // in CONTINUE records, each starting with its own flags byte, as real files hold it.
    static void FormulaText(std::string& Stream, const std::u16string& Text)
    {
        constexpr std::size_t MaxData = 8224;
        std::string data = U16(static_cast<int>(Text.size())) + '\1';
        int type = 0x0207;
        for (const char16_t ch : Text) {
            if (data.size() + 2 > MaxData) {
                Record(Stream, type, data);
                type = 0x003C;
                data = "\1";
            }
            data += U16(ch);
        }
        Record(Stream, type, data);
    }

    // The shared-string table as real files hold it: a record takes at most 8224 bytes, the rest
    // follows in CONTINUE records. A string's head (length, flags) is never cut; a string cut
    // within its characters goes on with a new flags byte, and each piece is stored one byte a
    // character when all its characters fit in one.
    static void SharedStrings(std::string& Stream, const std::vector<std::u16string>& Strings)
    {
        constexpr std::size_t MaxData = 8224;
        int type = 0x00FC;
        std::string data =
            U32(static_cast<std::uint32_t>(Strings.size())) + U32(static_cast<std::uint32_t>(Strings.size()));
        const auto flush = [&] {
            Record(Stream, type, data);
            type = 0x003C;
            data.clear();
        };
        for (const auto& text : Strings) {
            if (data.size() + 5 > MaxData)
                flush();
            data += U16(static_cast<int>(text.size()));
            for (std::size_t at = 0, first = 1; first || at < text.size(); first = 0) {
                if (!first)
                    flush();
                const std::size_t room = MaxData - data.size() - 1;
                std::size_t count = std::min(text.size() - at, room);
                bool wide = false;
                for (std::size_t i = at; i < at + count; ++i)
                    wide = wide || text[i] > 0xFF;
                if (wide)
                    count = std::min(count, room / 2);
                data += wide ? '\1' : '\0';
                for (std::size_t i = at; i < at + count; ++i)
                    data += wide ? U16(text[i]) : std::string(1, static_cast<char>(text[i]));
                at += count;
            }
        }
        flush();
    }

    // The stream as the only one of a compound document (512-byte sectors, as many FAT sectors as
    // it needs). A stream below 4096 bytes goes into the mini stream (64-byte sectors chained by
    // the mini FAT, kept in the root entry's sectors), as real files keep it.
    static std::string Container(const std::string& Stream)
    {
        constexpr std::uint32_t free = 0xFFFFFFFF, end = 0xFFFFFFFE, fat = 0xFFFFFFFD;
        const bool mini = Stream.size() < 4096;
        std::string miniFat;
        std::string sectors = Stream;  // what the regular sectors after the FAT (and mini FAT) hold
        if (mini) {
            sectors.resize((Stream.size() + 63) / 64 * 64, '\0');
            const auto miniSectors = static_cast<std::uint32_t>(sectors.size() / 64);
            for (std::uint32_t i = 1; i <= miniSectors; ++i)
                miniFat += U32(i < miniSectors ? i : end);
            miniFat.resize(512, '\xFF');
        }
        const std::size_t miniStreamSize = sectors.size();
        sectors.resize((sectors.size() + 511) / 512 * 512, '\0');
        const auto dataSectors = static_cast<std::uint32_t>(sectors.size() / 512);
        // The FAT's own sectors come first, then the mini FAT's, the data's and the directory's.
        const std::uint32_t miniFatSectors = mini ? 1 : 0;
        const std::uint32_t fatSectors = (dataSectors + miniFatSectors + 1 + 127) / 127;
        const std::uint32_t dataStart = fatSectors + miniFatSectors;
        const std::uint32_t directorySector = dataStart + dataSectors;

        std::string header = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + std::string(16, '\0');
        header += U16(0x003E) + U16(0x0003) + U16(0xFFFE) + U16(9) + U16(6) + std::string(6, '\0');
        header += U32(0) + U32(fatSectors) + U32(directorySector) + U32(0) + U32(4096) +
                  U32(mini ? fatSectors : end) + U32(miniFatSectors) + U32(end) + U32(0);
        for (std::uint32_t i = 0; i < 109; ++i)
            header += U32(i < fatSectors ? i : free);

        std::string fatTable;
        for (std::uint32_t i = 0; i < fatSectors; ++i)
            fatTable += U32(fat);
        if (mini)
            fatTable += U32(end);
        for (std::uint32_t i = 1; i < dataSectors; ++i)
            fatTable += U32(dataStart + i);
        fatTable += U32(end) + U32(end);
        while (fatTable.size() < fatSectors * 512)
            fatTable += U32(free);

        const auto entry = [&](const char* Name, int Type, std::uint32_t Child, std::uint32_t Start,
                               std::uint32_t Size) {
            std::string name = Utf16(Name);
            const int nameBytes = Name[0] ? static_cast<int>(name.size()) + 2 : 0;
            name.resize(64, '\0');
            return name + U16(nameBytes) + std::string(1, static_cast<char>(Type)) + std::string(1, '\1') + U32(free) +
                   U32(free) + U32(Child) + std::string(16, '\0') + U32(0) + std::string(16, '\0') + U32(Start) +
                   U32(Size) + U32(0);
        };
        const auto size = static_cast<std::uint32_t>(Stream.size());
        std::string directory =
            entry("Root Entry", 5, 1, mini ? dataStart : end, mini ? static_cast<std::uint32_t>(miniStreamSize) : 0) +
            entry("Workbook", 2, free, mini ? 0 : dataStart, size) + entry("", 0, free, 0, 0) + entry("", 0, free, 0, 0);
        return header + fatTable + miniFat + sectors + directory;
    }
};

}  // namespace skelda::grid::testing
