#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace skelda::grid::testing {

// A minimal legacy workbook (BIFF8, or BIFF5 of Excel 5 and 95, in a compound document), written
// byte by byte: no legacy file may be taken from elsewhere. Sheets hold texts (through the
// shared-string table, continued as real files continue it, or in LABEL records), numbers (plain,
// as RK numbers, in a date format), booleans, error values and formulas with their results.
struct TLegacyCell {
    int Row = 0;  // 0-based
    int Col = 0;
    std::u16string Text = {};  // a text when not empty, else Number; BIFF5: the bytes of the code page
    double Number = 0;
    // A built-in number format for a number: 0 plain, 14 a date, 22 a date and time, 21 a time.
    int Format = 0;
    // 0 or 1: a boolean cell instead (with Formula, a formula's boolean result).
    int Boolean = -1;
    // The text, number, boolean or error as the cached result of a formula ("=1").
    bool Formula = false;
    // An error value's code (0x07 for #DIV/0!, ...) instead.
    int Error = -1;
    // The text in a LABEL record of its own rather than the shared-string table.
    bool Label = false;
    // Not 0: the number as this RK value instead; RK cells side by side in a row go into one MULRK.
    std::uint32_t Rk = 0;
};

struct TLegacySheet {
    std::u16string Name = {};
    std::vector<TLegacyCell> Cells = {};
    // The dimensions the sheet declares; 0: those of its cells.
    int DeclaredRows = 0;
    int DeclaredCols = 0;
    // RepeatedCells cells from A1 on, 256 a row, each showing Repeated through the shared-string
    // table, after Cells.
    std::u16string Repeated = {};
    int RepeatedCells = 0;
    // A chart sheet instead of a worksheet.
    bool Chart = false;
};

struct TLegacyBook {
    bool Biff5 = false;
    // The CODEPAGE record's value; none without it (BIFF8 files hold 1200).
    int CodePage = -1;
    bool Date1904 = false;
    // The tab the window shows (WINDOW1).
    int ActiveTab = 0;
    // Formulas' text results one byte a character, continued without the flags byte each CONTINUE
    // record should start with, as one other program writes them.
    bool BareContinues = false;
};

class LegacyWorkbookWriter {
public:
    // Sector 0 of the FAT lies right after the 512-byte header, and the FAT's sectors come first.
    static constexpr std::size_t HeaderBytes = 512;

    static std::string Write(const std::vector<TLegacySheet>& Sheets, const TLegacyBook& Book = {})
    {
        LegacyWorkbookWriter writer(Book);
        return writer.Workbook(Sheets);
    }

    // Where the FAT entry of a regular sector lies in a file Write made.
    static std::size_t FatEntryAt(std::uint32_t Sector) { return HeaderBytes + Sector * 4; }
    // The first sector of the workbook stream in a file Write made with a stream of 4096 bytes or
    // more, which lies in regular sectors.
    static std::uint32_t StreamStart(const std::string& File)
    {
        const std::size_t entry = File.size() - 512 + 128;
        std::uint32_t start = 0;
        std::memcpy(&start, File.data() + entry + 0x74, 4);
        return start;
    }

private:
    explicit LegacyWorkbookWriter(const TLegacyBook& Book) : FBook(Book) {}

    std::string Workbook(const std::vector<TLegacySheet>& Sheets)
    {
        std::vector<std::u16string> strings;
        std::map<std::u16string, std::uint32_t> indexes;
        const auto share = [&](const std::u16string& Text) {
            const auto [at, added] = indexes.emplace(Text, static_cast<std::uint32_t>(strings.size()));
            if (added)
                strings.push_back(Text);
            return at->second;
        };
        if (!FBook.Biff5)
            for (const auto& sheet : Sheets) {
                for (const auto& cell : sheet.Cells)
                    if (!cell.Text.empty() && !cell.Formula && !cell.Label)
                        share(cell.Text);
                if (sheet.RepeatedCells > 0)
                    share(sheet.Repeated);
            }

        std::string globals;
        Record(globals, 0x0809, Bof(0x0005));
        Record(globals, 0x003D, U16(0) + U16(0) + U16(0x4000) + U16(0x2000) + U16(0x38) + U16(FBook.ActiveTab) + U16(0) +
                                    U16(1) + U16(600));
        if (FBook.CodePage >= 0)
            Record(globals, 0x0042, U16(FBook.CodePage));
        else if (!FBook.Biff5)
            Record(globals, 0x0042, U16(0x04B0));
        if (FBook.Date1904)
            Record(globals, 0x0022, U16(1));
        std::string font = U16(200) + U16(0) + U16(0x7FFF) + U16(400) + U16(0) + std::string(1, '\0') +
                           std::string(1, '\0') + std::string(1, '\0') + std::string(1, '\0');
        font += FBook.Biff5 ? std::string(1, '\5') + "Arial" : std::string(1, '\5') + std::string(1, '\1') + Utf16("Arial");
        for (int i = 0; i < 4; ++i)
            Record(globals, 0x0031, font);
        // Style formats 0 to 14, then the cells' formats: 15 plain, one each for the dates' formats.
        const int Formats[] = {0, 14, 22, 21};
        for (int i = 0; i < 19; ++i)
            Record(globals, 0x00E0,
                   U16(0) + U16(i >= 15 ? Formats[i - 15] : 0) + U16(i >= 15 ? 0x0001 : 0xFFF5) +
                       std::string(FBook.Biff5 ? 10 : 14, '\0'));
        std::vector<std::size_t> sheetOffsets;
        for (const auto& sheet : Sheets) {
            sheetOffsets.push_back(globals.size() + 4);
            std::string name(1, static_cast<char>(sheet.Name.size()));
            name += FBook.Biff5 ? Bytes(sheet.Name) : '\1' + Utf16Raw(sheet.Name);
            Record(globals, 0x0085, U32(0) + std::string(1, '\0') + std::string(1, sheet.Chart ? '\2' : '\0') + name);
        }
        if (!FBook.Biff5)
            SharedStrings(globals, strings);
        Record(globals, 0x000A, "");

        std::string stream = globals;
        for (std::size_t s = 0; s < Sheets.size(); ++s) {
            const TLegacySheet& sheet = Sheets[s];
            // The sheet's place in the stream goes into its BOUNDSHEET record.
            const auto offset = static_cast<std::uint32_t>(stream.size());
            std::memcpy(stream.data() + sheetOffsets[s], &offset, 4);
            if (sheet.Chart) {
                Record(stream, 0x0809, Bof(0x0020));
                Record(stream, 0x000A, "");
                continue;
            }
            int rows = sheet.RepeatedCells > 0 ? (sheet.RepeatedCells + 255) / 256 : 0;
            int cols = sheet.RepeatedCells > 0 ? std::min(sheet.RepeatedCells, 256) : 0;
            for (const auto& cell : sheet.Cells) {
                rows = std::max(rows, cell.Row + 1);
                cols = std::max(cols, cell.Col + 1);
            }
            rows = sheet.DeclaredRows > 0 ? sheet.DeclaredRows : rows;
            cols = sheet.DeclaredCols > 0 ? sheet.DeclaredCols : cols;
            Record(stream, 0x0809, Bof(0x0010));
            Record(stream, 0x0200,
                   FBook.Biff5 ? U16(0) + U16(rows) + U16(0) + U16(cols) + U16(0)
                               : U32(0) + U32(static_cast<std::uint32_t>(rows)) + U16(0) + U16(cols) + U16(0));
            for (std::size_t c = 0; c < sheet.Cells.size(); ++c)
                c = Cell(stream, sheet.Cells, c, indexes);
            const std::uint32_t repeated = sheet.RepeatedCells > 0 ? indexes.at(sheet.Repeated) : 0;
            for (int i = 0; i < sheet.RepeatedCells; ++i)
                Record(stream, 0x00FD, U16(i / 256) + U16(i % 256) + U16(15) + U32(repeated));
            Record(stream, 0x000A, "");
        }
        return Container(stream, FBook.Biff5 ? "Book" : "Workbook");
    }

    // Writes the cell at Index (with the RK cells right of it, as one MULRK) and gives the index
    // of the last cell written.
    std::size_t Cell(std::string& Stream, const std::vector<TLegacyCell>& Cells, std::size_t Index,
                     const std::map<std::u16string, std::uint32_t>& Shared) const
    {
        const TLegacyCell& cell = Cells[Index];
        const std::string place = U16(cell.Row) + U16(cell.Col) + U16(CellFormat(cell.Format));
        if (cell.Rk != 0) {
            std::size_t last = Index;
            while (last + 1 < Cells.size() && Cells[last + 1].Rk != 0 && Cells[last + 1].Row == cell.Row &&
                   Cells[last + 1].Col == Cells[last].Col + 1)
                ++last;
            if (last == Index) {
                Record(Stream, 0x027E, place + U32(cell.Rk));
                return Index;
            }
            std::string data = U16(cell.Row) + U16(cell.Col);
            for (std::size_t i = Index; i <= last; ++i)
                data += U16(CellFormat(Cells[i].Format)) + U32(Cells[i].Rk);
            Record(Stream, 0x00BD, data + U16(Cells[last].Col));
            return last;
        }
        if (cell.Formula) {
            // The result: a number, or a kind (0 text, 1 boolean, 2 error) with 0xFFFF at its end.
            std::string result(8, '\0');
            if (!cell.Text.empty() || cell.Boolean >= 0 || cell.Error >= 0) {
                result[0] = cell.Error >= 0 ? '\2' : cell.Boolean >= 0 ? '\1' : '\0';
                result[2] = static_cast<char>(cell.Error >= 0 ? cell.Error : cell.Boolean >= 0 ? cell.Boolean : 0);
                result[6] = result[7] = '\xFF';
            } else {
                std::memcpy(result.data(), &cell.Number, 8);
            }
            Record(Stream, 0x0006, place + result + U16(0) + U32(0) + U16(3) + '\x1E' + U16(1));
            if (!cell.Text.empty())
                FormulaText(Stream, cell.Text);
        } else if (cell.Boolean >= 0 || cell.Error >= 0) {
            Record(Stream, 0x0205,
                   place + static_cast<char>(cell.Error >= 0 ? cell.Error : cell.Boolean) + (cell.Error >= 0 ? '\1' : '\0'));
        } else if (!cell.Text.empty() && (cell.Label || FBook.Biff5)) {
            Record(Stream, 0x0204,
                   place + U16(static_cast<int>(cell.Text.size())) +
                       (FBook.Biff5 ? Bytes(cell.Text) : '\1' + Utf16Raw(cell.Text)));
        } else if (!cell.Text.empty()) {
            Record(Stream, 0x00FD, place + U32(Shared.at(cell.Text)));
        } else {
            std::string number(8, '\0');
            std::memcpy(number.data(), &cell.Number, 8);
            Record(Stream, 0x0203, place + number);
        }
        return Index;
    }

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
    // BIFF5's byte texts: each character is a byte of the code page.
    static std::string Bytes(const std::u16string& Text)
    {
        std::string bytes;
        for (const char16_t c : Text)
            bytes += static_cast<char>(c);
        return bytes;
    }
    static std::string Utf16(const char* Ascii)
    {
        std::u16string text;
        for (; *Ascii; ++Ascii)
            text += static_cast<char16_t>(*Ascii);
        return Utf16Raw(text);
    }
    std::string Bof(int Kind) const
    {
        if (FBook.Biff5)
            return U16(0x0500) + U16(Kind) + U16(0x0DBB) + U16(0x07CC);
        return U16(0x0600) + U16(Kind) + U16(0x0DBB) + U16(0x07CC) + U32(0) + U32(0x06);
    }
    static void Record(std::string& Stream, int Type, const std::string& Data)
    {
        Stream += U16(Type) + U16(static_cast<int>(Data.size())) + Data;
    }

    // A formula's text result (STRING). BIFF8 stores it two bytes a character; past a record's
    // 8224 bytes it goes on in CONTINUE records, each starting with its own flags byte, as real
    // files hold it.
    void FormulaText(std::string& Stream, const std::u16string& Text) const
    {
        if (FBook.Biff5) {
            Record(Stream, 0x0207, U16(static_cast<int>(Text.size())) + Bytes(Text));
            return;
        }
        constexpr std::size_t MaxData = 8224;
        const bool bare = FBook.BareContinues;
        std::string data = U16(static_cast<int>(Text.size())) + (bare ? '\0' : '\1');
        int type = 0x0207;
        for (const char16_t ch : Text) {
            if (data.size() + (bare ? 1 : 2) > MaxData) {
                Record(Stream, type, data);
                type = 0x003C;
                data = bare ? "" : "\1";
            }
            data += bare ? std::string(1, static_cast<char>(ch)) : U16(ch);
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
    static std::string Container(const std::string& Stream, const char* StreamName)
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
            entry(StreamName, 2, free, mini ? 0 : dataStart, size) + entry("", 0, free, 0, 0) + entry("", 0, free, 0, 0);
        return header + fatTable + miniFat + sectors + directory;
    }

    TLegacyBook FBook;
};

}  // namespace skelda::grid::testing
