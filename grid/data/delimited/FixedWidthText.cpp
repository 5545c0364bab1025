/*
 * Writes and reads fixed-width text. Writing turns each cell's line breaks into blanks, fits the
 * cell to its column width, and ends each line with CR LF. Reading cuts each line at sorted
 * 1-based character positions into one field fewer than there are positions. It walks the text
 * twice: first to count rows and check limits, then to store, so the sink is sized first and
 * receives nothing if a limit throws.
 */
#include "grid/data/delimited/FixedWidthText.h"

#include "foundation/text/DelimitedLimits.h"
#include "grid/data/delimited/TextColumns.h"
#include "foundation/text/TextTrim.h"

#include <algorithm>
#include <vector>

namespace skelda::grid {

using namespace foundation;

namespace {

// Lines are joined with one blank each: a cell "a", line break, "b" becomes "a b".
std::string LineBreaksToBlanks(std::string_view Text)
{
    std::string result;
    const std::vector<std::string_view> lines = SplitCellLines(Text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            result += ' ';
        result += lines[i];
    }
    return result;
}

std::vector<int> CheckedPositions(std::span<const int> PositionsChars)
{
    std::vector<int> positions(PositionsChars.begin(), PositionsChars.end());
    std::sort(positions.begin(), positions.end());
    // Positions {1, 5, 9} make two columns, characters 1 to 4 and 5 to 8; text past the last
    // position is not read.
    if (positions.size() < 2)
        throw EDelimitedTextError("Fixed-width text needs two field positions or more");
    if (positions.front() < 1)
        throw EDelimitedTextError("Field positions start at 1");
    if (positions.size() - 1 > static_cast<std::size_t>(MaxDelimitedColumns))
        throw EDelimitedTextError("Fixed-width text has more than " + std::to_string(MaxDelimitedColumns) +
                                  " columns");
    return positions;
}

// The lines of the text, each a view into it.
class TFixedWidthLines {
public:
    explicit TFixedWidthLines(std::string_view Text) : FText(Text) {}

    bool Next(std::string_view& Line)
    {
        if (FText.empty())
            return false;
        const std::size_t end = FText.find_first_of("\r\n");
        Line = FText.substr(0, end);
        if (end == std::string_view::npos) {
            FText = {};
            return true;
        }
        // CR LF counts as one break, and a lone CR or LF as one each; a final break leaves FText
        // empty, so no empty last line follows.
        const bool crLf = FText[end] == '\r' && end + 1 < FText.size() && FText[end + 1] == '\n';
        FText.remove_prefix(end + (crLf ? 2 : 1));
        return true;
    }

private:
    std::string_view FText;
};

// Calls Field(col, text) for each field of Line; one walk over the line.
template <typename TField>
void ForEachField(std::string_view Line, const std::vector<int>& Positions, TField Field)
{
    // The first field starts Positions[0] - 1 characters in, and each field spans the gap between
    // two neighbouring positions.
    std::size_t start = SkipChars(Line, 0, static_cast<std::size_t>(Positions[0] - 1));
    for (std::size_t i = 1; i < Positions.size(); ++i) {
        const std::size_t end = SkipChars(Line, start, static_cast<std::size_t>(Positions[i] - Positions[i - 1]));
        Field(static_cast<int>(i - 1), Line.substr(start, end - start));
        start = end;
    }
}

}  // namespace

void AppendFixedWidthLine(std::string& Out, std::span<const std::string> Cells, std::span<const int> WidthsChars)
{
    // Extra widths are allowed, but fewer widths than cells throw before any cell is appended.
    if (WidthsChars.size() < Cells.size())
        throw EDelimitedTextError("A fixed-width column has no width");
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        const int width = WidthsChars[i];
        if (width < 0 || static_cast<std::size_t>(width) > MaxDelimitedFieldBytes)
            throw EDelimitedTextError("A fixed-width column is " + std::to_string(width) + " characters wide");
        Out += FitToWidth(LineBreaksToBlanks(Cells[i]), static_cast<std::size_t>(width));
    }
    Out += "\r\n";
}

int ReadFixedWidthText(std::string_view Text, std::span<const int> PositionsChars,
                       const TFixedWidthReadOptions& Options, TCellSink& Sink)
{
    const std::vector<int> positions = CheckedPositions(PositionsChars);
    // -1 sets no cap of its own: one row past MaxDelimitedRows lets the check below throw on an
    // overlong text. Any other value takes at least one row.
    const int maxRows = Options.MaxRows == -1 ? MaxDelimitedRows + 1 : std::max(1, Options.MaxRows);
    const auto walk = [&](TCellSink* Store) {
        TFixedWidthLines lines(Text);
        int rows = 0;
        for (std::string_view line; rows < maxRows && lines.Next(line); ++rows) {
            if (rows == MaxDelimitedRows)
                throw EDelimitedTextError("Fixed-width text has more than " + std::to_string(MaxDelimitedRows) +
                                          " rows");
            ForEachField(line, positions, [&](int Col, std::string_view Field) {
                if (Field.size() > MaxDelimitedFieldBytes)
                    throw EDelimitedTextError("A fixed-width field is longer than " +
                                              std::to_string(MaxDelimitedFieldBytes) + " bytes");
                if (Store)
                    Store->StoreCell(Col, rows, Options.DoTrim ? TrimText(Field) : Field);
            });
        }
        return rows;
    };
    const int rows = walk(nullptr);
    Sink.SizeCells(static_cast<int>(positions.size()) - 1, rows);
    walk(&Sink);
    return rows;
}

}  // namespace skelda::grid
