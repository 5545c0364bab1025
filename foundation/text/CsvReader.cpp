#include "foundation/text/CsvReader.h"

#include "foundation/text/CsvDelimiterDetection.h"
#include "foundation/text/DelimitedLimits.h"
#include "foundation/text/LineBreakForms.h"
#include "foundation/text/OemText.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

namespace skelda::foundation {

namespace {

bool IsLineEnd(char C) { return C == '\r' || C == '\n'; }

// Walks the records and fields of a CSV text by index. A field without quotes is answered as a
// view into the text; only a quoted one is built, in a buffer the scanner keeps, and only when
// asked, so that the counting pass allocates nothing and the storing pass no string per field.
class TCsvScanner {
public:
    TCsvScanner(std::string_view Text, std::string_view Delimiter) : FText(Text), FDelimiter(Delimiter)
    {
        FStops['\r'] = FStops['\n'] = true;
        if (!FDelimiter.empty())
            FStops[static_cast<unsigned char>(FDelimiter.front())] = true;
        FQuotedStops['"'] = FQuotedStops['\r'] = FQuotedStops['\n'] = true;
        // The same stops as the table; without a delimiter, CR stands in for it.
        FStopWords = {EveryByte('\r'), EveryByte('\n'), EveryByte(FDelimiter.empty() ? '\r' : FDelimiter.front())};
    }

    bool AtEnd() const { return FPos >= FText.size(); }

    // Reads the next field of the current record into Field, valid until the next call (with
    // Build off a quoted field is passed over and Field left as it was); true when the record
    // goes on after it.
    bool NextField(std::string_view& Field, bool Build)
    {
        const std::size_t start = FPos;
        if (FPos < FText.size() && FText[FPos] == '"') {
            FBuilt.clear();
            ReadQuoted(Build);
            const std::string_view rest = ReadPlain();
            if (Build) {
                FBuilt.append(rest);
                Field = FBuilt;
            }
        } else {
            Field = ReadPlain();
        }
        if (FPos - start > MaxDelimitedFieldBytes)
            throw EDelimitedTextError("A CSV field is longer than " + std::to_string(MaxDelimitedFieldBytes) +
                                      " bytes");
        return EndField();
    }

    // Passes over the current record and answers its fields, where that takes no look at each
    // field: a one-byte delimiter, no quote before the line's end and the record no longer than
    // a field may be. Otherwise 0, nothing passed over, and NextField reads the record. The
    // delimiters up to the line's end are counted eight bytes at a time.
    int CountPlainRecord()
    {
        if constexpr (std::endian::native != std::endian::little)
            return 0;
        if (FDelimiter.size() != 1)
            return 0;
        const char* const text = FText.data();
        const std::size_t size = FText.size();
        const std::size_t last = std::min(size, FPos + MaxDelimitedFieldBytes);
        const std::uint64_t quotes = EveryByte('"');
        std::size_t pos = FPos;
        std::size_t delimiters = 0;
        for (;; pos += sizeof(std::uint64_t)) {
            if (last - pos < sizeof(std::uint64_t)) {
                for (; pos < last && !IsLineEnd(text[pos]); ++pos) {
                    if (text[pos] == '"')
                        return 0;
                    delimiters += text[pos] == FDelimiter.front() ? 1 : 0;
                }
                break;
            }
            std::uint64_t word;
            std::memcpy(&word, text + pos, sizeof word);
            const std::uint64_t ends =
                ExactZeroBytes(word ^ FStopWords[0]) | ExactZeroBytes(word ^ FStopWords[1]) | ExactZeroBytes(word ^ quotes);
            const std::uint64_t marks = ExactZeroBytes(word ^ FStopWords[2]);
            if (ends != 0) {
                const int at = std::countr_zero(ends) / 8;
                if (text[pos + static_cast<std::size_t>(at)] == '"')
                    return 0;
                delimiters += static_cast<std::size_t>(std::popcount(marks & ((std::uint64_t{1} << (at * 8)) - 1)));
                pos += static_cast<std::size_t>(at);
                break;
            }
            delimiters += static_cast<std::size_t>(std::popcount(marks));
        }
        // A record reaching the length cap, or one of too many fields, is read field by field,
        // which raises the error.
        if ((pos == last && last < size) || delimiters >= static_cast<std::size_t>(MaxDelimitedColumns))
            return 0;
        FPos = pos;
        EndField();
        return static_cast<int>(delimiters) + 1;
    }

private:
    bool AtDelimiter() const
    {
        return !FDelimiter.empty() && FText.compare(FPos, FDelimiter.size(), FDelimiter) == 0;
    }

    // From the opening quote past the closing one.
    void ReadQuoted(bool Build)
    {
        ++FPos;
        while (FPos < FText.size()) {
            const char c = FText[FPos];
            if (c == '"') {
                std::size_t run = 0;
                while (FPos < FText.size() && FText[FPos] == '"') {
                    ++run;
                    ++FPos;
                }
                if (Build)
                    FBuilt.append(run / 2, '"');
                if (run % 2 == 1)
                    return;
            } else if (IsLineEnd(c)) {
                SkipLineEnd();
                if (Build)
                    FBuilt += "\r\n";
            } else {
                const std::size_t start = FPos;
                while (FPos < FText.size() && !FQuotedStops[static_cast<unsigned char>(FText[FPos])])
                    ++FPos;
                if (Build)
                    FBuilt.append(FText.substr(start, FPos - start));
            }
        }
    }

    // Up to the delimiter or the line's end, over every byte of the text twice (counting, then
    // storing).
    std::string_view ReadPlain()
    {
        const std::size_t start = FPos;
        const std::size_t size = FText.size();
        for (;;) {
            FPos = SkipToStop(FPos);
            // A stop of a one-byte delimiter is the delimiter itself, without a comparison.
            if (FPos >= size || IsLineEnd(FText[FPos]) || FDelimiter.size() == 1 || AtDelimiter())
                break;
            ++FPos;
        }
        return FText.substr(start, FPos - start);
    }

    // The first byte from APos on that may stop a plain field, or the text's end. Eight bytes are
    // tested at once, where the machine's words keep their first byte lowest: a field of a few
    // bytes then ends within one word, without the branch per byte that a field's end makes
    // the processor mispredict. The rest goes by the table, a look-up per byte.
    std::size_t SkipToStop(std::size_t APos) const
    {
        const char* const text = FText.data();
        const std::size_t size = FText.size();
        if constexpr (std::endian::native == std::endian::little)
            for (; size - APos >= sizeof(std::uint64_t); APos += sizeof(std::uint64_t)) {
                std::uint64_t word;
                std::memcpy(&word, text + APos, sizeof word);
                const std::uint64_t hits =
                    ZeroBytes(word ^ FStopWords[0]) | ZeroBytes(word ^ FStopWords[1]) | ZeroBytes(word ^ FStopWords[2]);
                if (hits != 0)
                    return APos + static_cast<std::size_t>(std::countr_zero(hits)) / 8;
            }
        while (APos < size && !FStops[static_cast<unsigned char>(text[APos])])
            ++APos;
        return APos;
    }

    // The high bit of each zero byte of AWord. A byte above a zero byte may be marked as well,
    // never one below the first: the lowest mark is the first zero byte.
    static std::uint64_t ZeroBytes(std::uint64_t AWord)
    {
        return (AWord - 0x0101010101010101u) & ~AWord & 0x8080808080808080u;
    }

    // The high bit of each zero byte of AWord and of no other byte, for counting them.
    static std::uint64_t ExactZeroBytes(std::uint64_t AWord)
    {
        constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Fu;
        return ~(((AWord & low7) + low7) | AWord | low7);
    }

    static std::uint64_t EveryByte(char AByte)
    {
        return 0x0101010101010101u * static_cast<unsigned char>(AByte);
    }

    void SkipLineEnd()
    {
        if (FText[FPos] == '\r' && FPos + 1 < FText.size() && FText[FPos + 1] == '\n')
            ++FPos;
        ++FPos;
    }

    bool EndField()
    {
        if (FPos >= FText.size())
            return false;
        if (IsLineEnd(FText[FPos])) {
            SkipLineEnd();
            return false;
        }
        FPos += FDelimiter.size();
        return true;
    }

    std::string_view FText;
    std::string_view FDelimiter;
    std::size_t FPos = 0;
    std::array<bool, 256> FStops{};
    std::array<bool, 256> FQuotedStops{};
    std::array<std::uint64_t, 3> FStopWords{};
    std::string FBuilt;
};

// The records Sink receives, counted or stored.
class TCsvRecords {
public:
    TCsvRecords(std::string_view Text, std::string_view Delimiter, const TCsvReadOptions& Options)
        : FText(Text), FDelimiter(Delimiter), FOptions(Options), FMayHoldBreaks(MayHoldBreaks(Text, Options))
    {
    }

    // Walks the records kept; with a sink stores their fields. Returns the size they fill.
    TCsvReadResult Walk(TCellSink* Sink) const
    {
        TCsvScanner scanner(FText, FDelimiter);
        TCsvReadResult size;
        std::string_view field;
        std::string restored;
        const bool build = Sink != nullptr;
        if (!FOptions.LoadFirstRow && !scanner.AtEnd())
            while (scanner.NextField(field, false)) {
            }
        while (!scanner.AtEnd() && (FOptions.MaxRows <= 0 || size.Rows < FOptions.MaxRows)) {
            if (size.Rows == MaxDelimitedRows)
                throw EDelimitedTextError("A CSV text has more than " + std::to_string(MaxDelimitedRows) + " rows");
            // Counting passes over a plain record whole.
            int col = build ? 0 : scanner.CountPlainRecord();
            for (bool more = col == 0; more; ++col) {
                if (col == MaxDelimitedColumns)
                    throw EDelimitedTextError("A CSV text has more than " + std::to_string(MaxDelimitedColumns) +
                                              " columns");
                more = scanner.NextField(field, build);
                if (Sink)
                    Sink->StoreCell(col, size.Rows, RestoreLineBreaks(field, restored));
            }
            size.Cols = std::max(size.Cols, col);
            ++size.Rows;
        }
        return size;
    }

private:
    // Field with its encoded line breaks restored; a field without any is handed on as it is,
    // which spares most fields a copy.
    std::string_view RestoreLineBreaks(std::string_view Field, std::string& Restored) const
    {
        const bool java = FOptions.Csv.JavaCSV;
        if (!FMayHoldBreaks)
            return Field;
        if (Field.find(java ? '~' : '\x0B') == std::string_view::npos && !(java && Field == "^"))
            return Field;
        Restored = java ? TildeToLineBreaks(Field) : VerticalTabsToLineBreaks(Field);
        return Restored;
    }

    // Whether any byte of Text encodes a line break: one search of the whole text, where most
    // texts hold none, spares each field its own.
    static bool MayHoldBreaks(std::string_view Text, const TCsvReadOptions& Options)
    {
        if (Options.Csv.JavaCSV)
            return Text.find_first_of("~^") != std::string_view::npos;
        return Text.find('\x0B') != std::string_view::npos;
    }

    std::string_view FText;
    std::string_view FDelimiter;
    const TCsvReadOptions& FOptions;
    bool FMayHoldBreaks;
};

}  // namespace

TCsvReadResult ReadCsvText(std::string_view Text, const TCsvReadOptions& Options, TCellSink& Sink)
{
    if (Text.empty())
        throw plat::Exception("File is empty");
    std::string converted;
    if (Options.Csv.OemConvert) {
        converted = Text;
        OemToString(converted);
        Text = converted;
    }
    TCsvOptions used = Options.Csv;
    if (used.Delimiter == 0) {
        const TDetectionRecords records = CsvDetectionRecords(Text);
        used.Delimiter = DetectCsvDelimiter(records.First, records.Second);
    }
    const std::string delimiter = used.Delimiter == 0 ? std::string() : CsvDelimiterText(used);
    const TCsvRecords records(Text, delimiter, Options);
    TCsvReadResult result = records.Walk(nullptr);
    Sink.SizeCells(result.Cols, result.Rows);
    records.Walk(&Sink);
    result.Delimiter = used.Delimiter;
    return result;
}

}  // namespace skelda::foundation
