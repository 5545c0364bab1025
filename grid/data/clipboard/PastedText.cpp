/*
 * Splits pasted text into lines of tab-separated fields and turns a field into the text a cell
 * takes. SplitPastedText walks the text once and steps over a closed quoted field whole.
 * GetTextDimensions measures that split, and PastedFieldText is applied to each field on its own.
 */
#include "grid/data/clipboard/PastedText.h"

#include "foundation/text/ClipboardFields.h"
#include "foundation/text/LineBreakForms.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace skelda::grid {

using namespace foundation;

std::vector<TPastedLine> SplitPastedText(std::string_view Text)
{
    std::vector<TPastedLine> Lines;
    if (Text.empty())
        return Lines;
    // With any CR in the text, only CR ends a line, so a lone LF stays inside its field.
    const bool CrLines = Text.find('\r') != std::string_view::npos;
    TPastedLine Line;
    std::size_t FieldStart = 0;
    std::size_t I = 0;
    while (I < Text.size()) {
        if (I == FieldStart && Text[I] == '"') {
            if (const std::size_t End = QuotedFieldEnd(Text, I); End != std::string_view::npos) {
                I = End;
                if (I == Text.size())
                    break;
            }
        }
        const char Ch = Text[I];
        if (Ch == '\t') {
            Line.Fields.push_back(Text.substr(FieldStart, I - FieldStart));
            FieldStart = ++I;
        } else if (Ch == '\r' || (Ch == '\n' && !CrLines)) {
            Line.Fields.push_back(Text.substr(FieldStart, I - FieldStart));
            Lines.push_back(std::move(Line));
            Line = {};
            // CR LF is one break, so "a" CR LF "b" gives two lines, not an empty one between.
            I += (Ch == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n') ? 2 : 1;
            FieldStart = I;
        } else {
            ++I;
        }
    }
    // A break at the very end leaves nothing behind it: no further line.
    if (!(Line.Fields.empty() && FieldStart == Text.size())) {
        Line.Fields.push_back(Text.substr(FieldStart));
        Lines.push_back(std::move(Line));
    }
    return Lines;
}

std::string PastedFieldText(std::string_view Field, bool VerticalTabBreaks)
{
    if (std::optional<std::string> Cell = QuotedFieldCell(Field, VerticalTabBreaks))
        return *std::move(Cell);
    if (Field.find_first_of("\r\n\x0B") == std::string_view::npos)
        return std::string(Field);
    if (!Field.empty() && Field.front() == '"')
        Field.remove_prefix(1);
    if (!Field.empty() && Field.back() == '"')
        Field.remove_suffix(1);
    std::string Value;
    Value.reserve(Field.size() + 8);
    for (std::size_t I = 0; I < Field.size(); ++I) {
        const char Ch = Field[I];
        if (Ch == '\r' || Ch == '\n' || Ch == VerticalTab) {
            Value += "\r\n";
            if (Ch == '\r' && I + 1 < Field.size() && Field[I + 1] == '\n')
                ++I;
        } else {
            Value += Ch;
        }
    }
    return Value;
}

void GetTextDimensions(std::string_view Text, std::array<int, 2>& Dims)
{
    const std::vector<TPastedLine> Lines = SplitPastedText(Text);
    int Fields = 0;
    for (const TPastedLine& Line : Lines)
        Fields = std::max(Fields, static_cast<int>(Line.Fields.size()));
    // The line count less one, floored at 0 for an empty text: "a" TAB "b" CR LF "c" gives {2, 1}.
    Dims = {Fields, std::max(0, static_cast<int>(Lines.size()) - 1)};
}

}  // namespace skelda::grid
