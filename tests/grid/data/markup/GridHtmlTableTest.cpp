// The grid's HTML table on a fake grid: the documented layout, what each cell text becomes,
// the looks' classes, spans, XHTML that an XML parser takes, and the cells' pictures.

#include "tests/grid/data/markup/FakeMarkupGrid.h"
#include "tests/grid/data/markup/ReferenceMarkupChecks.h"

#include "foundation/text/TextKinds.h"
#include "platform/core/Exception.h"
#include "platform/graphics/JpegCodec.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TImageList.h"
#include "platform/graphics/TJPEGImage.h"
#include "platform/graphics/TPicture.h"
#include "tests/platform/core/TempFiles.h"

#include <QImage>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace skelda::grid {
namespace {

using testing::FakeMarkupGrid;
using testing::HtmlFault;
using testing::XmlTextFault;

// Two columns, a header row and one body row.
void MakeLog(FakeMarkupGrid& Grid)
{
    // Row 0 is fixed, so it gets the header look c0 and carries the column widths. The empty
    // second body cell shows how an empty cell is written.
    Grid.Cols = 2;
    Grid.Rows = 2;
    Grid.Fixed.Y = 1;
    Grid.SetRow(0, {"Call", "kHz"});
    Grid.SetRow(1, {"DL1AB", ""});
}

// The content of the body cell (0, 1) holding Text.
std::string BodyCell(FakeMarkupGrid& Grid, const std::string& Text)
{
    // Replaces only the first body cell, then renders the whole table to a string without an image
    // folder.
    Grid.Texts[{0, 1}] = Text;
    const std::string Html = Grid.Markup.Table.SaveToHTMLString("");
    // XHTML writes lower-case tags and nowrap="nowrap". The classic form writes upper-case TR and
    // TD and a bare nowrap.
    const std::string Open = Grid.Html.GetXHTML() ? "<tr>\r\n<td class=\"c1\" nowrap=\"nowrap\">"
                                                  : "<TR>\r\n<TD class=\"c1\" nowrap>";
    // Searching from the end of the first row skips the header row, so the match is the first body
    // cell.
    const std::size_t From = Html.find(Open, Html.find(Grid.Html.GetXHTML() ? "</tr>" : "</TR>"));
    // Returning a marker containing the whole output, instead of failing, makes the EXPECT_EQ
    // message show what was written.
    if (From == std::string::npos)
        return "(no body cell in " + Html + ")";
    const std::size_t Start = From + Open.size();
    // Even in the classic form the cell closes with a lower-case "</td>", so one end marker serves
    // both forms.
    return Html.substr(Start, Html.find("</td>", Start) - Start);
}

TEST(GridHtmlTable, WritesTheDocumentedTable)
{
    FakeMarkupGrid Grid;
    MakeLog(Grid);
    Grid.Html.ColWidths().Add(80);
    Grid.Html.ColWidths().Add(60);
    // Shows the exact layout: one style class per distinct look (c0 with the grey fixed
    // background, c1 with no background), column widths only on header cells, CRLF line ends, and
    // &nbsp; for the empty cell.
    EXPECT_EQ(Grid.Markup.Table.SaveToHTMLString(""),
              "<style>\r\n"
              ".c0 {background-color: #E0E0E0;color: #000000;font-size:10pt;font-family: Arial;vertical-align: top}\r\n"
              ".c1 {color: #000000;font-size:10pt;font-family: Arial;vertical-align: top}\r\n"
              "</style>\r\n"
              "<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\" WIDTH=\"100%\">\r\n"
              "<TR>\r\n"
              "<TD class=\"c0\" nowrap WIDTH=\"80\">Call</td>\r\n"
              "<TD class=\"c0\" nowrap WIDTH=\"60\">kHz</td>\r\n"
              "</TR>\r\n"
              "<TR>\r\n"
              "<TD class=\"c1\" nowrap>DL1AB</td>\r\n"
              "<TD class=\"c1\" nowrap>&nbsp;</td>\r\n"
              "</TR>\r\n"
              "</TABLE>\r\n");
    // For this two-row table the grid is told of the start, of one next row and of the end.
    EXPECT_EQ(Grid.Exports, (std::vector<TGridExportState>{esExportStart, esExportNextRow, esExportDone}));
}

TEST(GridHtmlTable, WritesTheSettingsIntoTheTable)
{
    FakeMarkupGrid Grid;
    MakeLog(Grid);
    // With no fixed row, both rows take the body look and the first row carries the widths,
    // written in lower case as width="80".
    Grid.Fixed.Y = 0;
    Grid.Html.SetPrefixTag("<h1>Log</h1>");
    Grid.Html.SetSuffixTag("<p>end</p>");
    Grid.Html.SetSummary("QSOs");
    Grid.Html.SetTableStyle("class=\"log\"");
    // Width 50 is written as WIDTH="50%". The attributes follow the order BORDER, CELLSPACING,
    // CELLPADDING, SUMMARY, the table style, then WIDTH.
    Grid.Html.SetWidth(50);
    Grid.Html.SetBorderSize(2);
    Grid.Html.ColWidths().Add(80);
    // WordWrap removes nowrap from every cell. RightAlignedCol 1 adds text-align: right to the
    // class of that column's cells.
    Grid.WordWrap = true;
    Grid.RightAlignedCol = 1;
    const std::string Html = Grid.Markup.Table.SaveToHTMLString("");
    EXPECT_TRUE(Html.starts_with("<h1>Log</h1>\r\n<style>\r\n")) << Html;
    EXPECT_NE(Html.find("<TABLE BORDER=\"2\" CELLSPACING=\"0\" CELLPADDING=\"0\" SUMMARY=\"QSOs\" class=\"log\" "
                        "WIDTH=\"50%\">\r\n"),
              std::string::npos)
        << Html;
    // Without a header row the body cells carry the widths; word wrap drops nowrap.
    EXPECT_NE(Html.find("<TD class=\"c0\" width=\"80\">Call</td>"), std::string::npos) << Html;
    EXPECT_NE(Html.find("font-family: Arial;text-align: right;vertical-align: top}"), std::string::npos) << Html;
    EXPECT_TRUE(Html.ends_with("</TABLE>\r\n<p>end</p>\r\n")) << Html;
}

// Options default to off, so each case lists only the flags up to the last one it turns on, in
// member order.
struct TCellTextCase {
    const char* Name;
    std::string Text;
    std::string Expected;
    bool ConvertSpecialChars = false;
    bool NonBreakingText = false;
    bool UrlShow = false;
    bool UrlFull = false;
};

TEST(GridHtmlTable, WritesEachKindOfCellText)
{
    // The cases cover plain escaping, the kept mini-HTML tags, dropped event handlers, dropped
    // script links (including ones hidden by references, tabs or control characters), line breaks,
    // and links with and without their scheme. In the two long-link cases the shown text stops
    // where the escaped "<br>" or "&amp;" would begin, while the href keeps the whole escaped
    // text.
    const TCellTextCase Cases[] = {
        {"plain text escaped", "a & <b> c", "a &amp; &lt;b&gt; c"},
        {"mini-HTML kept", "<B>bold</B><BR/><font color=\"red\">x</font>",
         "<B>bold</B><BR/><font color=\"red\">x</font>"},
        {"foreign tags escaped", "</TABLE><script>x</script>", "&lt;/TABLE>&lt;script>x&lt;/script>"},
        {"blank only", "   ", "&nbsp;"},
        {"line break", "a\r\nb", "a<br>\nb"},
        {"special chars", "\xC3\xA9 & \"q\"", "&eacute; &amp; &quot;q&quot;", true},
        {"non-breaking", "a b", "a&nbsp;b", false, true},
        {"link shown without scheme", "http://www.example.org/x",
         "<a href=\"http://www.example.org/x\">www.example.org/x</a>", false, false, true},
        {"link shown whole", "http://a.org", "<a href=\"http://a.org\">http://a.org</a>", false, false, true, true},
        {"mail link", "mailto:dl1ab@example.org", "<a href=\"mailto:dl1ab@example.org\">dl1ab@example.org</a>", false,
         false, true},
        {"link off", "http://a.org", "http://a.org"},
        {"packed wide text", PackWideText(u"\u03A9 <"), "\xCE\xA9 &lt;"},
        {"line feed alone", "a\nb\rc", "a<br>\nb<br>c"},
        {"control characters left out", "a\x01\x0B\x1F" "b", "ab"},
        {"values quoted", "<font color=red face='A \"B\"' size = 2>x</font>",
         "<font color=\"red\" face=\"A &quot;B&quot;\" size=\"2\">x</font>"},
        {"event handlers dropped", "<A href=\"x\" onclick=\"alert(1)\" ONMOUSEOVER=y>a</A><IMG src=x onerror=y>",
         "<A href=\"x\">a</A><IMG src=\"x\">"},
        {"script links dropped",
         "<A href=\"javascript:alert(1)\">a</A><A href=' &#106;ava&#x73;cript:x'>b</A>"
         "<A href=\"java\tscript:x\">c</A><a href=\"javascript&colon;x\">d</a><a href=VBScript:x>e</a>",
         "<A>a</A><A>b</A><A>c</A><a>d</a><a>e</a>"},
        {"script links with control characters dropped", "<A href=\"j\x01" "ava\x1Fscript:x\">a</A>", "<A>a</A>"},
        {"a link cannot add attributes", "http://x.org onfocus=alert(1) autofocus",
         "<a href=\"http://x.org onfocus=alert(1) autofocus\">x.org onfocus=alert(1) autofocus</a>", false, false, true},
        {"no link to script", "javascript://%0Aalert(1)", "javascript://%0Aalert(1)", false, false, true},
        {"long link not cut inside a tag", "http://" + std::string(253, 'a') + "\nb",
         "<a href=\"http://" + std::string(253, 'a') + "&lt;br&gt;\nb\">" + std::string(253, 'a') + "</a>", false,
         false, true},
        {"long link not cut inside a reference", "http://" + std::string(252, 'a') + "&x",
         "<a href=\"http://" + std::string(252, 'a') + "&amp;x\">" + std::string(252, 'a') + "</a>", false, false,
         true},
    };
    for (const TCellTextCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        FakeMarkupGrid Grid;
        MakeLog(Grid);
        Grid.Html.SetConvertSpecialChars(Case.ConvertSpecialChars);
        Grid.Html.SetNonBreakingText(Case.NonBreakingText);
        Grid.UrlShow = Case.UrlShow;
        Grid.UrlFull = Case.UrlFull;
        // A fresh grid for every case keeps one case's options from reaching the next.
        EXPECT_EQ(BodyCell(Grid, Case.Text), Case.Expected);
    }
}

TEST(GridHtmlTable, GivesEachDistinctLookOneClassAndColoursOnlyCellsThatHaveOne)
{
    FakeMarkupGrid Grid;
    MakeLog(Grid);
    Grid.Rows = 3;
    Grid.SetRow(2, {"a", "b"});
    // Both no-colour values leave row 1's cells in the plain class c1. Row 2's colour is stored as
    // blue, green, red, so it is written as #EEFFC0. Both cells of row 2 share class c2, so there
    // is no c3.
    Grid.Colors[{0, 1}] = 0x1FFFFFFF;   // clNone: no colour
    Grid.Colors[{1, 1}] = 0x7FFFFFFF;   // the other way of saying so
    Grid.Colors[{0, 2}] = 0x00C0FFEE;   // blue C0, green FF, red EE
    Grid.Colors[{1, 2}] = 0x00C0FFEE;
    const std::string Html = Grid.Markup.Table.SaveToHTMLString("");
    EXPECT_NE(Html.find(".c1 {color: #000000;"), std::string::npos) << Html;
    EXPECT_NE(Html.find(".c2 {background-color: #EEFFC0;color: #000000;"), std::string::npos) << Html;
    EXPECT_EQ(Html.find(".c3"), std::string::npos) << Html;
    // No white appears: neither no-colour value is written as a colour.
    EXPECT_EQ(Html.find("#FFFFFF"), std::string::npos) << Html;

    // With SaveColor off, "color" must not appear anywhere. That one search covers both color and
    // background-color.
    Grid.Html.SetSaveColor(false);
    EXPECT_EQ(Grid.Markup.Table.SaveToHTMLString("").find("color"), std::string::npos);
}

TEST(GridHtmlTable, WritesAMergedCellOnceWithItsSpans)
{
    FakeMarkupGrid Grid;
    MakeLog(Grid);
    Grid.Cols = 3;
    Grid.Rows = 3;
    Grid.SetRow(1, {"wide", "hidden", "c"});
    // A 2 x 2 block from (0, 1) is written once at its top-left cell with both spans. The covered
    // cells, including "hidden" at (1, 1), are left out.
    Grid.Merge(0, 1, 2, 2);
    const std::string Html = Grid.Markup.Table.SaveToHTMLString("");
    EXPECT_NE(Html.find("<TD class=\"c1\" COLSPAN=\"2\" ROWSPAN=\"2\" nowrap>wide</td>"), std::string::npos) << Html;
    EXPECT_EQ(Html.find("hidden"), std::string::npos) << Html;
    // The second body row holds only its third cell.
    EXPECT_NE(Html.find("</TR>\r\n<TR>\r\n<TD class=\"c1\" nowrap>&nbsp;</td>\r\n</TR>\r\n</TABLE>"), std::string::npos)
        << Html;
}

TEST(GridHtmlTable, WritesXhtmlThatAnXmlParserReads)
{
    FakeMarkupGrid Grid;
    MakeLog(Grid);
    // With both set, special characters are written as numeric references such as &#233;, which
    // the XML parser below reads. Named references such as &eacute; are not defined in plain XML.
    Grid.Html.SetXHTML(true);
    Grid.Html.SetConvertSpecialChars(true);
    Grid.Html.SetPrefixTag("<h1>Log</h1>");
    Grid.Html.ColWidths().Add(80);
    Grid.UrlShow = true;
    // The link's double quotes must be escaped inside the href attribute for the document to parse
    // and for the value to read back unchanged.
    Grid.SetRow(1, {"two\r\nlines \xC3\xA9", "http://a.org/?q=\"x\""});
    const std::string Html = Grid.Markup.Table.SaveToHTMLString("");

    EXPECT_TRUE(Html.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                 "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\"\r\n"
                                 "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\r\n"
                                 "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">\r\n"
                                 "<head>\r\n<style>\r\n"))
        << Html;
    EXPECT_TRUE(Html.ends_with("</table>\r\n</body>\r\n</html>\r\n")) << Html;
    EXPECT_NE(Html.find("<td class=\"c0\" nowrap=\"nowrap\" width=\"80\">Call</td>"), std::string::npos) << Html;
    EXPECT_NE(Html.find("two<br />\nlines &#233;"), std::string::npos) << Html;

    pugi::xml_document Document;
    const pugi::xml_parse_result Parsed = Document.load_string(Html.c_str());
    ASSERT_TRUE(Parsed) << Parsed.description() << " at " << Parsed.offset << "\n" << Html;
    const pugi::xml_node Body = Document.child("html").child("body");
    EXPECT_STREQ(Body.child("h1").text().get(), "Log");
    // Finds the first a element anywhere inside the table, which is the link made from the second
    // body cell.
    const pugi::xml_node Link = Body.child("table").find_node([](const pugi::xml_node& N) {
        return std::string_view(N.name()) == "a";
    });
    EXPECT_STREQ(Link.attribute("href").value(), "http://a.org/?q=\"x\"");
    EXPECT_STREQ(Document.child("html").child("head").child("style").name(), "style");
}

TEST(GridHtmlTable, WritesEveryVariantSafeAndXhtmlWellFormed)
{
    // Each cell tries a different trap: unclosed or stray tags, control characters, event
    // handlers, script links hidden by references, "]]>", bad or out-of-range references,
    // non-characters, and attribute values with ampersands or line breaks.
    const std::vector<std::string> Cells = {
        "line<BR>break", "<IMG src=\"idx:0\">pic", "<B>bold", "x</B>y", "<LI>one<LI>two", "<B><I>x</B>",
        "<P align=center>p</P>", "a\x01" "b\nc\rd", "http://x.org onfocus=alert(1) autofocus",
        "<A href=\"javascript:x\" onclick=\"y\">z</A>", "<a href=' &#106;avascript:x'>j</a>",
        "javascript://%0Aalert(1)", "mailto:a@b.org", "\xC3\xA9 & \"q\" <x>", "<HR><IND x=\"4\">i<font color=red>r</font>",
        "<B>Smith & Sons</B> ]]> &bogus; &#1; &#xFFFF; &#65", "<B x=\"a&b\" y=\"two\r\nlines\">t</B>",
        "a\xEF\xBF\xBE" "b\xEF\xBF\xBF" "c", "<B>\xEF\xBF\xBE</B>"};
    // The five low bits of Variant switch XHTML, special characters, non-breaking text, link
    // display and full links. The 32 variants therefore cover every combination.
    for (int Variant = 0; Variant < 32; ++Variant) {
        const bool XHTML = Variant & 1;
        SCOPED_TRACE("variant " + std::to_string(Variant));
        FakeMarkupGrid Grid;
        Grid.Cols = static_cast<int>(Cells.size());
        Grid.Rows = 2;
        Grid.Fixed.Y = 1;
        // The same cells fill both the fixed header row and the body row, so both looks and both
        // cell forms are checked.
        Grid.SetRow(0, Cells);
        Grid.SetRow(1, Cells);
        Grid.Html.SetXHTML(XHTML);
        Grid.Html.SetConvertSpecialChars(Variant & 2);
        Grid.Html.SetNonBreakingText(Variant & 4);
        Grid.UrlShow = Variant & 8;
        Grid.UrlFull = Variant & 16;
        Grid.Html.ColWidths().Add(80);
        const std::string Html = Grid.Markup.Table.SaveToHTMLString("");
        EXPECT_EQ(HtmlFault(Html), "") << Html;
        // HtmlFault applies to every variant. XML parsing and XmlTextFault apply only to XHTML
        // output.
        if (!XHTML)
            continue;
        pugi::xml_document Document;
        const pugi::xml_parse_result Parsed = Document.load_string(Html.c_str());
        EXPECT_TRUE(Parsed) << Parsed.description() << " at " << Parsed.offset << "\n" << Html;
        EXPECT_EQ(XmlTextFault(Html), "") << Html;
    }
}

TEST(GridHtmlTable, WritesMiniHtmlAsWellFormedXhtml)
{
    // A stray end tag such as the one in "x</B>y" is dropped. Tags still open at the end of the
    // cell are closed innermost first. Attributes are lower-cased and quoted, and any that cannot
    // be written as well-formed XML are left out.
    const std::pair<const char*, const char*> Cases[] = {
        {"a<BR>b", "a<br />b"},
        {"a<IMG src=\"idx:1\">b<HR/>", "a<img src=\"idx:1\" />b<hr />"},
        {"<B>bold", "<b>bold</b>"},
        {"x</B>y", "xy"},
        {"<B><I>x</B>y", "<b><i>x</i></b>y"},
        {"<FONT Color=red>r</font>", "<font color=\"red\">r</font>"},
        {"<IND x=\"4\"1 -y=2>i", "<ind x=\"4\" />i"},
        // Written with its name as value, a bare "javascript:" would be a script link.
        {"<A javascript: title=t>z</A>", "<a title=\"t\">z</a>"},
        // A name with a ":" would need a namespace that the page does not declare.
        {"<B x:y=1 javascript:=j z=2>b</B>", "<b z=\"2\">b</b>"},
    };
    for (const auto& [Text, Expected] : Cases) {
        SCOPED_TRACE(Text);
        FakeMarkupGrid Grid;
        MakeLog(Grid);
        Grid.Html.SetXHTML(true);
        EXPECT_EQ(BodyCell(Grid, Text), Expected);
    }
}

// A 4 x 3 picture of one colour.
QImage Swatch(QRgb Color)
{
    // The 4 x 3 size lets the test check that a decoded file keeps the picture's size.
    QImage Image(4, 3, QImage::Format_RGB32);
    Image.fill(Color);
    return Image;
}

TEST(GridHtmlTable, WritesTheCellsPicturesAsNumberedJpegFiles)
{
    TempFolder Folder;
    // File("") gives the folder with a trailing separator. The pictures go into its "images"
    // subfolder.
    const std::string Dir = Folder.File("") ;
    FakeMarkupGrid Grid;
    MakeLog(Grid);
    Grid.Rows = 3;
    Grid.SetRow(2, {"pic", "list"});

    plat::TBitmap Bitmap;
    Bitmap.LoadFromImage(Swatch(qRgb(255, 0, 0)));
    // Three kinds of picture are used: a bitmap, which is encoded to JPEG; a picture holding a
    // JPEG, which is saved unchanged; and an image-list index.
    Grid.Object(1, 0).SetBitmap(&Bitmap, false, haLeft, vaTop);

    const std::vector<std::uint8_t> JpegBytes = plat::JpegCodec::Encode(Swatch(qRgb(0, 0, 255)), 75);
    plat::TJPEGImage Jpeg;
    Jpeg.LoadFromBytes(JpegBytes);
    plat::TPicture Picture;
    Picture.SetGraphic(&Jpeg);
    Grid.Object(0, 2).SetPicture(&Picture, false, noStretch, 0, haLeft, vaTop);

    plat::TImageList List(nullptr);
    plat::TBitmap Strip;
    Strip.LoadFromImage(Swatch(qRgb(0, 255, 0)).scaled(32, 16));
    List.Add(Strip, nullptr);
    Grid.Images = &List;
    // Index 1 is expected to be found in the list built from the strip. Index 7 is not, so that
    // cell gets no file.
    Grid.Object(1, 2).SetImageIdx(1, haLeft, vaTop);
    Grid.Object(0, 1).SetImageIdx(7, haLeft, vaTop);  // beyond the list: text only

    const std::string Html = Grid.Markup.Table.SaveToHTMLString(Dir);
    const std::string Images = Dir + "images/";
    // Files are numbered in row order: (1, 0) gets img1, (0, 2) gets img2 and (1, 2) gets img3. A
    // bitmap or picture follows the cell text, while an image-list image comes before it.
    EXPECT_NE(Html.find(">kHz<img src= \"file://" + Images + "img1.jpg\"></td>"), std::string::npos) << Html;
    EXPECT_NE(Html.find(">pic<img src= \"file://" + Images + "img2.jpg\"></td>"), std::string::npos) << Html;
    EXPECT_NE(Html.find("><img src= \"file://" + Images + "img3.jpg\">list</td>"), std::string::npos) << Html;
    EXPECT_NE(Html.find(">DL1AB</td>"), std::string::npos) << Html;
    // Only three files exist: the out-of-range index made none.
    EXPECT_FALSE(std::filesystem::exists(Images + "img4.jpg"));

    const std::string Saved = ReadBytes(Images + "img2.jpg");
    EXPECT_EQ(Saved, std::string(JpegBytes.begin(), JpegBytes.end())) << "a JPEG picture is saved unchanged";
    const std::string Drawn = ReadBytes(Images + "img1.jpg");
    const QImage Decoded =
        plat::JpegCodec::Decode(std::span(reinterpret_cast<const std::uint8_t*>(Drawn.data()), Drawn.size()));
    EXPECT_EQ(Decoded.size(), QSize(4, 3));
    // JPEG is lossy, so the re-encoded red bitmap is checked by its size and a strongly red pixel
    // rather than by its exact bytes.
    EXPECT_GT(qRed(Decoded.pixel(1, 1)), 200);

    Grid.Html.SetExportImages(false);
    // With ExportImages off, no img tag is written even though the cells still have graphics.
    EXPECT_EQ(Grid.Markup.Table.SaveToHTMLString(Dir + "off/").find("<img"), std::string::npos);
}

TEST(GridHtmlTable, StopsWhenTheImagesFolderCannotBeMade)
{
    TempFolder Folder;
    // A plain file stands where the folder path should continue, so creating its "images"
    // subfolder must fail.
    WriteBytes(Folder.File("file"), "not a folder");
    FakeMarkupGrid Grid;
    MakeLog(Grid);
    plat::TBitmap Bitmap;
    Bitmap.LoadFromImage(Swatch(qRgb(255, 0, 0)));
    Grid.Object(0, 1).SetBitmap(&Bitmap, false, haLeft, vaTop);
    const std::string Dir = Folder.File("file") + "/";
    try {
        Grid.Markup.Table.SaveToHTMLString(Dir);
        // FAIL records a failure only if the save returns without throwing. The message must name
        // the full images path, without a trailing slash.
        FAIL() << "no error";
    } catch (const plat::Exception& Error) {
        EXPECT_EQ(Error.Message(), "Cannot create " + Dir + "images");
    }
}

}  // namespace
}  // namespace skelda::grid
