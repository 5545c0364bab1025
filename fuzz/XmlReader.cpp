// XML texts read as the grid's records, with every combination of the reading options: a text
// either parses or is refused with the parser's message; a walk stays within its caps or is
// refused with the cap it passed, before its sink has received anything; and the walk into a
// sink stores inside the extent that measuring found, never above row 0 nor left of the first
// column, and offers field names only where the options allow them. The stand-ins the writer
// puts for control characters give every text back, and leave none that XML bars.
//
// Input: a byte of options (bit 0 LevelToRow, 1 LoadFieldDescr, 2 names in row 0, 3
// QuoteEmptyCells, 4 and 5 the first column 0 to 3, 6 and 7 the first row 0 to 3), then the
// file's bytes.

#include "FuzzSupport.h"
#include "TakeValue.h"

#include "grid/data/markup/XmlControlChars.h"
#include "grid/data/markup/XmlRecordReader.h"
#include "platform/core/Exception.h"

#include <cstdint>
#include <string>
#include <string_view>

using skelda::fuzz::Check;
namespace grid = skelda::grid;

namespace {

class CheckingSink : public grid::TXmlRecordSink {
public:
    CheckingSink(const grid::TXmlReadOptions& Options, grid::TXmlExtent Extent)
        : FOptions(Options)
        , FExtent(Extent)
    {
    }

    void FieldName(int Col, std::string_view) override
    {
        Check(FOptions.NamesInFirstRow, "a field name offered without the fixed rows saved");
        CheckColumn(Col);
    }
    void StoreCell(int Col, int Row, std::string_view Text) override
    {
        CheckColumn(Col);
        Check(Row >= 0 && Row <= FExtent.LastRow, "a cell outside the measured rows");
        Check(!(FOptions.QuoteEmptyCells && Text == "\"\""), "a quoted empty cell stored as quotes");
    }

private:
    void CheckColumn(int Col) const
    {
        Check(Col >= FOptions.FirstCol && Col <= FExtent.LastCol, "a cell outside the measured columns");
    }

    const grid::TXmlReadOptions& FOptions;
    grid::TXmlExtent FExtent;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    std::string_view text = skelda::fuzz::AsText(Data, Size);
    const auto flags = skelda::fuzz::Take<std::uint8_t>(text);
    grid::TXmlReadOptions options;
    options.LevelToRow = (flags & 1) != 0;
    options.LoadFieldDescr = (flags & 2) != 0;
    options.NamesInFirstRow = (flags & 4) != 0;
    options.QuoteEmptyCells = (flags & 8) != 0;
    options.FirstCol = (flags >> 4) & 3;
    options.FirstRow = flags >> 6;

    const std::string hidden = grid::HideXmlControlChars(text);
    Check(grid::RestoreXmlControlChars(hidden) == text, "a text that its control stand-ins do not give back");
    for (const char c : hidden)
        Check(static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r',
              "a control character XML bars left in");

    try {
        const grid::TXmlRecords records(text, "fuzz.xml");
        grid::TXmlExtent extent;
        try {
            extent = records.Measure(options);
        } catch (const plat::Exception& error) {
            Check(error.Message().starts_with("XML file fuzz.xml has more than "), "an unexpected walk error",
                  error.Message());
            return 0;
        }
        Check(extent.LastCol >= options.FirstCol && extent.LastRow >= 0, "an extent before the first cell");
        Check(extent.LastCol < grid::MaxXmlColumns && extent.LastRow < grid::MaxXmlRows, "an extent beyond the caps");
        CheckingSink sink(options, extent);
        records.Read(options, sink);
    } catch (const plat::Exception& error) {
        const std::string& message = error.Message();
        Check(message.starts_with("XMLDOM Parsing error ") && message.find(" on line ") != std::string::npos,
              "an unexpected parse error", message);
    }
    return 0;
}
