// CSV texts read with every delimiter choice, detection included: a read ends, refuses only an
// empty text or one beyond the reader's caps (and then stores nothing), sizes its sink once and
// stores every field inside that size in reading order. And cells written by the CSV writer
// read back with the writer's options as the same cells, as far as the format keeps texts:
// line breaks come back as CR LF, character 11 (or "~" with JavaCSV) as a line break, and with
// JavaCSV a cell of exactly "^" as empty; with the default options on both sides, where the
// reader detects the delimiter, so do the cells of any texts, padded to rows of one width as a
// grid writes them. Detection on the text's first two lines agrees with its rules written plainly
// over the grid's quote counting, outside quoted fields.
//
// Input: a byte of options (bit 0 JavaCSV, 1 AlwaysQuotes, 2 QuoteEmptyCells, 3 OemConvert on the
// read, 4 LoadFirstRow off, 5 to 7 MaxRows 0 to 7), a byte picking the delimiter (#0, a
// detection candidate or "§"), then the text. The same text, split into rows at byte 1 and into
// cells at byte 0, gives the cells of the round trip.

#include "CellRows.h"
#include "FuzzSupport.h"
#include "TakeValue.h"

#include "foundation/text/CsvDelimiterDetection.h"
#include "foundation/text/CsvReader.h"
#include "foundation/text/CsvWriter.h"
#include "foundation/text/DelimitedLimits.h"
#include "foundation/text/CsvQuoting.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using skelda::fuzz::Check;
namespace foundation = skelda::foundation;

namespace {

// Keeps the cells and checks what a reader promises its sink.
class CheckingSink : public foundation::TCellSink {
public:
    void SizeCells(int Cols, int Rows) override
    {
        Check(!FSized, "SizeCells called twice");
        Check(Cols >= 0 && Rows >= 0, "a negative size");
        FSized = true;
        FCols = Cols;
        FRows = Rows;
    }

    void StoreCell(int Col, int Row, std::string_view Text) override
    {
        Check(FSized, "a cell before SizeCells");
        Check(Col >= 0 && Col < FCols && Row >= 0 && Row < FRows, "a cell outside the size");
        if (Row == static_cast<int>(Cells.size()))
            Cells.emplace_back();
        Check(Row + 1 == static_cast<int>(Cells.size()), "rows out of order");
        Check(Col == static_cast<int>(Cells.back().size()), "fields out of order");
        Cells.back().emplace_back(Text);
    }

    bool Sized() const { return FSized; }
    int Rows() const { return FRows; }

    TRows Cells;

private:
    bool FSized = false;
    int FCols = 0;
    int FRows = 0;
};

// What the format gives back for a cell.
std::string Kept(std::string_view Cell, bool JavaCSV)
{
    std::string kept;
    for (std::size_t i = 0; i < Cell.size(); ++i) {
        const char c = Cell[i];
        if (c == '\r' && i + 1 < Cell.size() && Cell[i + 1] == '\n')
            ++i;
        const bool lineBreak = c == '\r' || c == '\n' || (JavaCSV ? c == '~' : c == '\x0B');
        kept += lineBreak ? std::string("\r\n") : std::string(1, c);
    }
    return JavaCSV && kept == "^" ? std::string() : kept;
}

// Line outside its quoted fields, which begin at the line's start or after any candidate: each
// stands as one double quote, which is no candidate.
std::string OutsideQuotes(std::string_view Line)
{
    std::string outside;
    bool fieldStart = true;
    for (std::size_t i = 0; i < Line.size(); ++i) {
        if (fieldStart && Line[i] == '"') {
            std::size_t run = 0;
            for (++i; i < Line.size(); ++i) {
                if (Line[i] == '"') {
                    ++run;
                } else if (run % 2 == 1) {
                    break;
                } else {
                    run = 0;
                }
            }
            outside += '"';
            fieldStart = false;
            if (i == Line.size())
                break;
        }
        outside += Line[i];
        fieldStart = std::find(foundation::CsvDelimiterCandidates.begin(), foundation::CsvDelimiterCandidates.end(),
                               static_cast<unsigned char>(Line[i])) != foundation::CsvDelimiterCandidates.end();
    }
    return outside;
}

// The detection rules as documented, one candidate loop per rule.
char32_t ReferenceDelimiter(std::string_view First, std::string_view Second)
{
    const auto plain = [](char32_t Candidate, std::string_view Line) {
        const std::string outside = OutsideQuotes(Line);
        return static_cast<int>(std::count(outside.begin(), outside.end(), static_cast<char>(Candidate)));
    };
    const auto closingCount = [](char32_t Candidate, std::string_view Line) {
        return foundation::CountUnpairedQuotes(Candidate, OutsideQuotes(Line));
    };
    for (const bool closing : {true, false}) {
        char32_t taken = 0;
        int best = 0;
        for (const char32_t candidate : foundation::CsvDelimiterCandidates) {
            const int first = closing ? closingCount(candidate, First) : plain(candidate, First);
            const int second = closing ? closingCount(candidate, Second) : plain(candidate, Second);
            if (first == second && first > best) {
                taken = candidate;
                best = first;
            }
        }
        if (taken != 0)
            return taken;
    }
    char32_t taken = 0;
    int best = 0;
    for (const char32_t candidate : foundation::CsvDelimiterCandidates) {
        const int count = std::max(plain(candidate, First), plain(candidate, Second));
        if (count > best) {
            taken = candidate;
            best = count;
        }
    }
    return taken;
}

void CheckDetection(std::string_view Text)
{
    const std::size_t split = std::min(Text.find('\n'), Text.size());
    const std::string_view first = Text.substr(0, split);
    const std::string_view second = split < Text.size() ? Text.substr(split + 1) : std::string_view();
    Check(foundation::DetectCsvDelimiter(first, second) == ReferenceDelimiter(first, second),
          "detection does not follow its rules");
}

void CheckRead(std::string_view Text, const foundation::TCsvReadOptions& Options)
{
    CheckingSink sink;
    try {
        const foundation::TCsvReadResult result = foundation::ReadCsvText(Text, Options, sink);
        Check(result.Rows == sink.Rows() && static_cast<int>(sink.Cells.size()) == result.Rows,
              "the rows stored are not the rows sized");
        Check(result.Rows <= static_cast<int>(Text.size()), "more records than bytes");
        if (Options.MaxRows > 0)
            Check(result.Rows <= Options.MaxRows, "more records than MaxRows");
    } catch (const foundation::EDelimitedTextError&) {
        Check(!sink.Sized(), "a refused text was partly stored");
    } catch (const plat::Exception& error) {
        Check(Text.empty() && error.Message() == "File is empty", "an unexpected error", error.Message());
        Check(!sink.Sized(), "an empty text was stored");
    }
}

void CheckRoundTrip(const TRows& Rows, const foundation::TCsvOptions& Options)
{
    std::string text;
    for (const auto& row : Rows)
        foundation::AppendCsvLine(text, row, Options);
    foundation::TCsvReadOptions read;
    read.Csv = Options;
    read.Csv.Delimiter = Options.Delimiter == 0 ? U',' : Options.Delimiter;
    CheckingSink sink;
    foundation::ReadCsvText(text, read, sink);
    Check(sink.Cells.size() == Rows.size(), "the round trip changed the row count", text);
    for (std::size_t r = 0; r < Rows.size(); ++r) {
        Check(sink.Cells[r].size() == Rows[r].size(), "the round trip changed a row's field count", text);
        for (std::size_t c = 0; c < Rows[r].size(); ++c)
            Check(sink.Cells[r][c] == Kept(Rows[r][c], Options.JavaCSV), "the round trip changed a cell",
                  text + " | " + Rows[r][c] + " -> " + sink.Cells[r][c]);
    }
}

// The grid's default settings on both sides: "," is written and detected on reading.
void CheckDefaultRoundTrip(TRows Rows)
{
    std::size_t width = 0;
    for (const auto& row : Rows)
        width = std::max(width, row.size());
    std::string text;
    for (auto& row : Rows) {
        row.resize(width);
        foundation::AppendCsvLine(text, row, {});
    }
    CheckingSink sink;
    foundation::ReadCsvText(text, {}, sink);
    Check(sink.Cells.size() == Rows.size(), "the default round trip changed the row count", text);
    for (std::size_t r = 0; r < Rows.size(); ++r) {
        Check(sink.Cells[r].size() == width, "the default round trip changed a row's field count", text);
        for (std::size_t c = 0; c < width; ++c)
            Check(sink.Cells[r][c] == Kept(Rows[r][c], false), "the default round trip changed a cell",
                  text + " | " + Rows[r][c] + " -> " + sink.Cells[r][c]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    std::string_view text = skelda::fuzz::AsText(Data, Size);
    const auto flags = skelda::fuzz::Take<std::uint8_t>(text);
    const auto delimiterChoice = skelda::fuzz::Take<std::uint8_t>(text);
    foundation::TCsvOptions options;
    options.JavaCSV = (flags & 1) != 0;
    options.AlwaysQuotes = (flags & 2) != 0;
    options.QuoteEmptyCells = (flags & 4) != 0;
    const std::size_t candidates = foundation::CsvDelimiterCandidates.size();
    const std::size_t pick = delimiterChoice % (candidates + 2);
    options.Delimiter = pick == 0 ? 0 : pick <= candidates ? foundation::CsvDelimiterCandidates[pick - 1] : U'§';

    foundation::TCsvReadOptions read;
    read.Csv = options;
    read.Csv.OemConvert = (flags & 8) != 0;
    read.LoadFirstRow = (flags & 16) == 0;
    read.MaxRows = flags >> 5;
    CheckRead(text, read);
    CheckDetection(text);
    CheckRoundTrip(SplitCells(text), options);
    CheckDefaultRoundTrip(SplitCells(text));
    return 0;
}
