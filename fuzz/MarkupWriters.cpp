// A grid of any texts written as XML, XHTML and HTML and held to what a second reader needs:
// the XML is taken by a conforming parser (libxml2, no recovery) and reads back into a fresh
// grid with every text as it was; the XHTML parses with pugixml, and with libxml2 as the file
// holds it; neither HTML has an event attribute, a link to script, an unquoted value or a
// control character.
//
// Input: a byte of settings (bits 0 to 2 the XML encoding, 3 QuoteEmptyCells, 4
// ExportEmptyCells, 5 a fixed row, 6 and 7 one to four columns), a byte of HTML settings (bit 0
// ConvertSpecialChars, 1 NonBreakingText, 2 URLShow, 3 URLFull), then the cells row by row,
// each a byte of length and that many bytes of text.

#include "FuzzSupport.h"
#include "TakeValue.h"
#include "TempFolder.h"

#include "foundation/text/TextKinds.h"
#include "grid/data/markup/MarkupEncodings.h"
#include "platform/core/Utf8.h"
#include "tests/grid/data/markup/FakeMarkupGrid.h"
#include "tests/grid/data/markup/ReferenceMarkupChecks.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

using skelda::fuzz::Check;
using skelda::grid::testing::FakeMarkupGrid;
namespace grid = skelda::grid;

namespace {

constexpr int MaxCells = 64;
const char* const Encodings[] = {"ISO-8859-1", "UTF-8", "windows-1252", "UTF-16", "US-ASCII"};

// The text a cell reads back as: with QuoteEmptyCells a cell of two double quotes is how an
// empty cell is written, so it reads back empty.
std::string ReadBack(const FakeMarkupGrid& Grid, const std::string& Text)
{
    return Grid.QuoteEmpty && Text == "\"\"" ? std::string() : Text;
}

void CheckXml(FakeMarkupGrid& Grid, bool ExportEmptyCells)
{
    static const skelda::fuzz::TTempFolder Folder("markup-writers");
    const std::string File = Folder.File("grid.xml");
    Grid.Markup.Xml.SaveToXML(File, "list", "rec", nullptr, ExportEmptyCells);
    const std::string Fault = grid::testing::XmlFault(File);
    Check(Fault.empty(), "an XML file a second reader refuses", Fault);

    FakeMarkupGrid Loaded;
    Loaded.QuoteEmpty = Grid.QuoteEmpty;
    Loaded.Markup.Xml.LoadFromXML(File, false, false);
    // The reader places a record's fields in the order they come: without ExportEmptyCells the
    // empty cells are not written, and the cells after them move left.
    for (int R = 0; R < Grid.Rows; ++R) {
        int Read = 0;
        for (int C = 0; C < Grid.Cols; ++C) {
            const std::string& Text = Grid.Text(C, R);
            if (Text.empty() && !ExportEmptyCells)
                continue;
            const std::string& Back = Loaded.Text(Read++, R);
            // A text that is not UTF-8 has no characters to write; what it becomes is not fixed.
            // A packed wide text is written as the characters it stands for and reads back as
            // them; one with a surrogate half has no UTF-8 form either.
            const bool Packed = grid::IsPackedWideText(Text);
            const std::u16string Wide = grid::UnpackWideText(Text);
            const bool HasSurrogate =
                std::any_of(Wide.begin(), Wide.end(), [](char16_t U) { return U >= 0xD800 && U <= 0xDFFF; });
            if (Packed ? !HasSurrogate : plat::IsValidUtf8(Text)) {
                const std::string Shown = Packed ? grid::UnpackWideTextUtf8(Text) : Text;
                Check(Back == ReadBack(Grid, Shown), "a cell the XML file changed",
                      "'" + Shown + "' read back as '" + Back + "'");
            }
        }
    }
}

void CheckHtml(FakeMarkupGrid& Grid, bool XHTML)
{
    Grid.Html.SetXHTML(XHTML);
    const std::string Html = Grid.Markup.Table.SaveToHTMLString("");
    const std::string Fault = grid::testing::HtmlFault(Html);
    Check(Fault.empty(), XHTML ? "unsafe XHTML" : "unsafe HTML", Fault + "\n" + Html);
    if (!XHTML)
        return;
    pugi::xml_document Document;
    const pugi::xml_parse_result Parsed = Document.load_string(Html.c_str());
    Check(static_cast<bool>(Parsed), "XHTML an XML reader refuses",
          std::string(Parsed.description()) + " at " + std::to_string(Parsed.offset) + "\n" + Html);
    // As the file holds it, in 7-bit ASCII with character references.
    const std::string Strict = grid::testing::XmlTextFault(grid::SingleByteWithCharRefs(Html, 0x7F));
    Check(Strict.empty(), "XHTML a conforming XML reader refuses", Strict + "\n" + Html);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    std::string_view Input = skelda::fuzz::AsText(Data, Size);
    const auto Settings = skelda::fuzz::Take<std::uint8_t>(Input);
    const auto HtmlSettings = skelda::fuzz::Take<std::uint8_t>(Input);

    FakeMarkupGrid Grid;
    Grid.Encoding = Encodings[(Settings & 7) % std::size(Encodings)];
    Grid.QuoteEmpty = (Settings & 8) != 0;
    const bool ExportEmptyCells = (Settings & 16) != 0;
    Grid.Cols = (Settings >> 6) + 1;
    Grid.Html.SetConvertSpecialChars((HtmlSettings & 1) != 0);
    Grid.Html.SetNonBreakingText((HtmlSettings & 2) != 0);
    Grid.UrlShow = (HtmlSettings & 4) != 0;
    Grid.UrlFull = (HtmlSettings & 8) != 0;

    int Cells = 0;
    while (!Input.empty() && Cells < MaxCells) {
        // The length byte is taken first: as two arguments of one call, the size could be read
        // before it, one byte too long.
        const std::uint8_t Claimed = skelda::fuzz::Take<std::uint8_t>(Input);
        const std::size_t Length = std::min<std::size_t>(Claimed, Input.size());
        Grid.Texts[{Cells % Grid.Cols, Cells / Grid.Cols}] = std::string(Input.substr(0, Length));
        Input.remove_prefix(Length);
        ++Cells;
    }
    Grid.Rows = std::max(1, (Cells + Grid.Cols - 1) / Grid.Cols);
    Grid.Fixed.Y = (Settings & 32) != 0 && Grid.Rows > 1 ? 1 : 0;

    CheckXml(Grid, ExportEmptyCells);
    CheckHtml(Grid, false);
    CheckHtml(Grid, true);
    return 0;
}
