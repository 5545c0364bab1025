#include "grid/data/office/files/XlsCellRecords.h"

#include "grid/data/office/files/SheetAddress.h"
#include "platform/core/Utf8.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace skelda::grid {

namespace {

std::uint32_t ReadU32(std::string_view Bytes, std::size_t At)
{
    if (At + 4 > Bytes.size())
        return 0xFFFFFFFF;
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(Bytes[At + static_cast<std::size_t>(i)]);
    return value;
}

unsigned ReadU16(std::string_view Bytes, std::size_t At)
{
    if (At + 2 > Bytes.size())
        return 0;
    return static_cast<unsigned char>(Bytes[At]) | static_cast<unsigned>(static_cast<unsigned char>(Bytes[At + 1])) << 8;
}

constexpr std::uint32_t EndOfChain = 0xFFFFFFFE;

// The stream "Workbook" of a compound document, when it lies in regular sectors.
std::optional<std::string> WorkbookStream(std::string_view File)
{
    if (File.size() < 512 || !File.starts_with(std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
        return std::nullopt;
    const unsigned shift = ReadU16(File, 0x1E);
    if (shift < 9 || shift > 12)
        return std::nullopt;
    const std::size_t sectorSize = std::size_t{1} << shift;
    const std::size_t sectors = (File.size() - 512) / sectorSize + 1;
    const auto sector = [&](std::uint32_t Index) { return File.substr(std::min(File.size(), (Index + 1) * sectorSize)); };

    // The FAT's sectors: 109 in the header, the others in the DIFAT chain.
    std::vector<std::uint32_t> fatSectors;
    for (std::size_t i = 0; i < 109; ++i)
        fatSectors.push_back(ReadU32(File, 0x4C + i * 4));
    std::uint32_t difat = ReadU32(File, 0x44);
    for (std::size_t guard = 0; difat < sectors && guard < sectors; ++guard) {
        const std::string_view data = sector(difat);
        for (std::size_t i = 0; i + 1 < sectorSize / 4; ++i)
            fatSectors.push_back(ReadU32(data, i * 4));
        difat = ReadU32(data, sectorSize - 4);
    }
    std::vector<std::uint32_t> fat;
    for (const std::uint32_t fatSector : fatSectors) {
        if (fatSector >= sectors)
            continue;
        const std::string_view data = sector(fatSector);
        for (std::size_t i = 0; i < sectorSize / 4; ++i)
            fat.push_back(ReadU32(data, i * 4));
    }
    // A chain that loops or leaves the file ends the read: nothing is taken from it. Without a
    // Size (the directory's) the whole chain is read.
    const auto chain = [&](std::uint32_t First, std::optional<std::size_t> Size) -> std::optional<std::string> {
        std::string out;
        for (std::uint32_t at = First; at != EndOfChain && (!Size || out.size() < *Size); at = fat[at]) {
            if (at >= sectors || at >= fat.size() || out.size() > sectors * sectorSize)
                return std::nullopt;
            out += sector(at).substr(0, sectorSize);
        }
        if (Size) {
            if (out.size() < *Size)
                return std::nullopt;
            out.resize(*Size);
        }
        return out;
    };
    const std::optional<std::string> directory = chain(ReadU32(File, 0x30), std::nullopt);
    const std::size_t cutoff = ReadU32(File, 0x38);
    for (std::size_t entry = 0; directory && entry + 128 <= directory->size(); entry += 128) {
        const std::string_view data = std::string_view(*directory).substr(entry, 128);
        if (data[0x42] != 2 || ReadU16(data, 0x40) != 18 ||
            plat::Utf16BytesToUtf8(data.substr(0, 16), false) != "Workbook")
            continue;
        const std::size_t size = ReadU32(data, 0x78);
        if (size < cutoff)
            return std::nullopt;
        return chain(ReadU32(data, 0x74), size);
    }
    return std::nullopt;
}

const char* ErrorText(unsigned Code)
{
    switch (Code) {
        case 0x00: return "#NULL!";
        case 0x07: return "#DIV/0!";
        case 0x0F: return "#VALUE!";
        case 0x17: return "#REF!";
        case 0x1D: return "#NAME?";
        case 0x24: return "#NUM!";
        default: return "#N/A";
    }
}

TSheetValue BooleanOrError(unsigned Value, bool Error)
{
    TSheetValue result;
    if (Error) {
        result.Kind = TSheetValue::EKind::Error;
        result.Text = ErrorText(Value);
    } else {
        result.Kind = TSheetValue::EKind::Boolean;
        result.Boolean = Value != 0;
    }
    return result;
}

// A STRING record's text (BIFF8: characters, a flag for two bytes each, the characters).
std::string StringRecordText(std::string_view Data)
{
    const std::size_t count = ReadU16(Data, 0);
    if (Data.size() < 3)
        return {};
    const bool wide = (Data[2] & 1) != 0;
    const std::string_view chars = Data.substr(3, wide ? count * 2 : count);
    if (wide)
        return plat::Utf16BytesToUtf8(chars, false);
    std::string text;
    // One byte a character: the low byte of its code point.
    for (const char c : chars)
        text += plat::CodePointToUtf8(static_cast<unsigned char>(c));
    return text;
}

// A string of the shared-string table, and whether its characters go on in a CONTINUE record.
struct TSharedString {
    std::string Text;
    bool Continued = false;
};

// The shared-string table: the SST record and the CONTINUE records after it, as one run of
// pieces. A string's characters may be cut at a piece's end; the next piece then starts with
// its own flags byte, so the one-byte or two-byte form may change within a string.
class TSharedStringReader {
public:
    TSharedStringReader(std::vector<std::string_view> Pieces) : m_Pieces(std::move(Pieces)) {}

    std::vector<TSharedString> ReadAll()
    {
        std::vector<TSharedString> strings;
        const std::uint32_t unique = ReadU32(m_Pieces.front(), 4);
        m_At = 8;
        while (strings.size() < unique && !AtEnd())
            strings.push_back(ReadString());
        return strings;
    }

private:
    bool AtEnd()
    {
        while (m_Piece < m_Pieces.size() && m_At >= m_Pieces[m_Piece].size()) {
            ++m_Piece;
            m_At = 0;
        }
        return m_Piece >= m_Pieces.size();
    }
    unsigned Byte()
    {
        if (AtEnd())
            return 0;
        return static_cast<unsigned char>(m_Pieces[m_Piece][m_At++]);
    }
    unsigned Word() { return Byte() | Byte() << 8; }
    void Skip(std::size_t Bytes)
    {
        for (; Bytes > 0 && !AtEnd(); --Bytes)
            ++m_At;
    }

    TSharedString ReadString()
    {
        TSharedString result;
        std::size_t left = Word();
        const unsigned flags = Byte();
        bool wide = (flags & 1) != 0;
        const std::size_t runs = (flags & 8) ? Word() : 0;
        const std::size_t extra = (flags & 4) ? (Word() | static_cast<std::size_t>(Word()) << 16) : 0;
        std::u16string text;
        for (std::size_t piece = m_Piece; left > 0 && !AtEnd();) {
            if (m_Piece != piece) {
                // A piece that goes on with the characters starts with their flags byte.
                piece = m_Piece;
                result.Continued = true;
                wide = (Byte() & 1) != 0;
                continue;
            }
            for (; left > 0 && m_At + (wide ? 2 : 1) <= m_Pieces[m_Piece].size(); --left)
                text += static_cast<char16_t>(wide ? Word() : Byte());
            if (left > 0 && m_At < m_Pieces[m_Piece].size())
                break;  // half a character before the piece's end: a damaged table
        }
        Skip(runs * 4 + extra);
        std::string bytes;
        for (const char16_t c : text)
            bytes += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
        result.Text = plat::Utf16BytesToUtf8(bytes, false);
        return result;
    }

    std::vector<std::string_view> m_Pieces;
    std::size_t m_Piece = 0;
    std::size_t m_At = 0;
};

void ReadSheet(std::string_view Stream, std::size_t At, const std::vector<TSharedString>& Strings, int Sheet,
               TXlsCellRecords& Records)
{
    TSheetCells& Cells = Records.Sheets.back();
    // The cell whose formula gave a text waits for the STRING record that follows it.
    int pendingRow = -1, pendingCol = -1;
    while (At + 4 <= Stream.size()) {
        const unsigned type = ReadU16(Stream, At);
        const std::string_view data = Stream.substr(At + 4, ReadU16(Stream, At + 2));
        At += 4 + data.size();
        if (type == 0x000A)
            break;
        if (data.size() < 6 && type != 0x0207)
            continue;
        const int row = static_cast<int>(ReadU16(data, 0)) + 1;
        const int col = static_cast<int>(ReadU16(data, 2)) + 1;
        // A damaged file may name cells beyond the sheet, or more than a workbook may hold.
        if (type != 0x0207 && (col > MaxSheetColumns || Cells.Count() >= MaxWorkbookCells))
            continue;
        if (type == 0x0205 && data.size() >= 8) {
            Cells.Set(row, col, BooleanOrError(static_cast<unsigned char>(data[6]), data[7] != 0));
        } else if (type == 0x0006 && data.size() >= 14) {
            const std::string_view result = data.substr(6, 8);
            if (ReadU16(result, 6) != 0xFFFF) {
                TSheetValue number;
                number.Kind = TSheetValue::EKind::Number;
                std::memcpy(&number.Number, result.data(), 8);
                Cells.Set(row, col, number);
            } else if (result[0] == 0) {
                pendingRow = row;
                pendingCol = col;
            } else if (result[0] == 1 || result[0] == 2) {
                Cells.Set(row, col, BooleanOrError(static_cast<unsigned char>(result[2]), result[0] == 2));
            }
        } else if (type == 0x00FD && data.size() >= 10 && ReadU32(data, 6) < Strings.size()) {
            const TSharedString& shared = Strings[ReadU32(data, 6)];
            Cells.Set(row, col, {TSheetValue::EKind::Text, shared.Text, 0, false});
            if (shared.Continued && Records.ContinuedTextCell.empty()) {
                Records.ContinuedTextCell = ColumnLetters(col) + std::to_string(row) + " of sheet " + std::to_string(Sheet);
                Records.ContinuedTextLength = plat::Utf8ToUtf16(shared.Text).size();
            }
        } else if (type == 0x0207 && pendingRow > 0) {
            Cells.Set(pendingRow, pendingCol, {TSheetValue::EKind::Text, StringRecordText(data), 0, false});
            pendingRow = -1;
        }
    }
}

}  // namespace

TXlsCellRecords ReadXlsCellRecords(std::string_view FileBytes)
{
    const std::optional<std::string> stream = WorkbookStream(FileBytes);
    // BIFF8 only: its BOF record names version 0x0600.
    if (!stream || ReadU16(*stream, 0) != 0x0809 || ReadU16(*stream, 4) != 0x0600)
        return {};
    std::vector<std::size_t> sheetStarts;
    std::vector<std::string_view> sharedPieces;
    for (std::size_t at = 0, previous = 0; at + 4 <= stream->size(); previous = at, at += 4 + ReadU16(*stream, at + 2)) {
        const unsigned type = ReadU16(*stream, at);
        const std::string_view data = std::string_view(*stream).substr(at + 4, ReadU16(*stream, at + 2));
        if (type == 0x000A)
            break;
        // BOUNDSHEET: where the sheet starts, and its kind (0: a worksheet).
        if (type == 0x0085 && data.size() >= 6 && data[5] == 0)
            sheetStarts.push_back(ReadU32(data, 0));
        if ((type == 0x00FC && data.size() >= 8) ||
            (type == 0x003C && !sharedPieces.empty() && sharedPieces.back().data() == stream->data() + previous + 4))
            sharedPieces.push_back(data);
    }
    const std::vector<TSharedString> strings =
        sharedPieces.empty() ? std::vector<TSharedString>{} : TSharedStringReader(std::move(sharedPieces)).ReadAll();
    TXlsCellRecords records;
    for (const std::size_t start : sheetStarts) {
        records.Sheets.emplace_back();
        ReadSheet(*stream, start, strings, static_cast<int>(records.Sheets.size()), records);
    }
    return records;
}

}  // namespace skelda::grid
