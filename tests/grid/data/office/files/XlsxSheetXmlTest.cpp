/*
 * Tests the readers of a workbook's XML parts: the shared-string table, a worksheet's cells with
 * their kinds and positions, number formats that make dates, the 1904 date system, the limits of
 * sheet and budget, reading a part in pieces, and the office escapes for characters XML cannot
 * carry. SheetText and Number build expected cell values. Shared fills a string table that "s"
 * cells index into, and Sheet wraps rows and optional views in a worksheet element. Each read
 * takes a budget, left, that goes down by one for each string or content cell read, so tests check
 * it after the read.
 */
#include "grid/data/office/files/XlsxSheetXml.h"

#include "platform/core/Exception.h"
#include "tests/grid/data/office/files/SheetValuePrinter.h"
#include "tests/grid/data/office/files/ReferenceXmlPieces.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace skelda::grid {
namespace {

using EKind = TSheetValue::EKind;

// Expected text cell: the number stays 0 and the flag false, since equality compares every field.
TSheetValue SheetText(std::string Value)
{
    return {EKind::Text, std::move(Value), 0, false};
}
TSheetValue Number(double Value)
{
    return {EKind::Number, {}, Value, false};
}

// Texts are added in the order given, so an "s" cell holding i names Texts[i]; with {"zero",
// "one"}, a value of 1 reads "one".
std::shared_ptr<const TSharedTexts> Shared(const std::vector<std::string>& Texts)
{
    auto shared = std::make_shared<TSharedTexts>();
    for (const std::string& text : Texts)
        shared->Add(text);
    return shared;
}

// Copies the texts out by index so a test can compare the whole table with one vector.
std::vector<std::string> TextsOf(const TSharedTexts& Shared)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < Shared.Count(); ++i)
        texts.emplace_back(Shared.At(i));
    return texts;
}

// Views goes before sheetData, where sheetViews stands in a worksheet; most tests pass rows alone.
std::string Sheet(const std::string& Rows, const std::string& Views = {})
{
    return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + Views + "<sheetData>" +
           Rows + "</sheetData></worksheet>";
}

TEST(XlsxSheetXml, JoinsRichRunsAndDecodesEscapesOfSharedStrings)
{
    std::size_t left = 10;
    // Four si items are read, so the budget of 10 ends at 6.
    const auto strings = ReadSharedStrings(
        "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<si><t>plain</t></si>"
        "<si><r><rPr><b/></rPr><t>bold </t></r><r><t xml:space=\"preserve\">and plain</t></r>"
        "<rPh><t>hint</t></rPh></si>"
        "<si><t>a_x000D_b_x005F_x0041_ \u00E9</t></si><si><t> </t></si></sst>",
        "sst", left);
    // Rich runs are joined and the phonetic rPh hint is dropped; _x000D_ becomes a carriage
    // return, _x005F_ becomes an underscore that leaves the following _x0041_ as literal text, and
    // a lone space is kept.
    EXPECT_EQ(TextsOf(*strings), (std::vector<std::string>{"plain", "bold and plain", "a\rb_x0041_ \u00E9", " "}));
    EXPECT_EQ(left, 6u);
}

TEST(XlsxSheetXml, ReadsEveryKindOfCell)
{
    std::size_t left = 100;
    // Eight cells have content, so left goes from 100 to 92; the styled but empty I2 takes
    // nothing.
    const TWorksheetXml sheet = ReadWorksheetXml(
        Sheet("<row r=\"2\"><c r=\"B2\" t=\"s\"><v>1</v></c><c t=\"inlineStr\"><is><t>inline\nline</t></is></c>"
              "<c r=\"E2\"><v>2.5</v></c><c r=\"F2\" t=\"b\"><v>1</v></c><c r=\"G2\" t=\"e\"><v>#DIV/0!</v></c>"
              "<c r=\"H2\" t=\"str\"><f>A1&amp;\"x\"</f><v>joined</v></c><c r=\"I2\" s=\"3\"/></row>"
              "<row><c><v>45000</v></c><c r=\"C3\" t=\"s\"><v>1</v></c></row>",
              "<sheetViews><sheetView><selection activeCell=\"C7\"/></sheetView></sheetViews>"),
        Shared({"zero", "one"}), "sheet1.xml", left);
    EXPECT_EQ(sheet.Cells.Get(2, 2), SheetText("one"));
    // The inline cell has no r, so it takes the column after B2, which is 3.
    EXPECT_EQ(sheet.Cells.Get(2, 3), SheetText("inline\nline")) << "a cell without a reference follows its neighbour";
    EXPECT_EQ(sheet.Cells.Get(2, 5), Number(2.5));
    EXPECT_EQ(sheet.Cells.Get(2, 6), (TSheetValue{EKind::Boolean, {}, 0, true}));
    EXPECT_EQ(sheet.Cells.Get(2, 7), (TSheetValue{EKind::Error, "#DIV/0!", 0, false}));
    EXPECT_EQ(sheet.Cells.Get(2, 8), SheetText("joined")) << "a formula gives its cached result";
    // The second row has no r, so it is row 3 after row 2, and its first unreferenced cell starts
    // at column 1.
    EXPECT_EQ(sheet.Cells.Get(3, 1), Number(45000)) << "a row without a number follows the one before";
    // A shared string is held once, by the table, however many cells show it.
    EXPECT_EQ(sheet.Cells.View(3, 3).Text.data(), sheet.Cells.View(2, 2).Text.data());
    EXPECT_EQ(sheet.Cells.Count(), 8u) << "a cell with only a style is no content";
    // Rows 2 to 3 and columns 1 to 8: A3 gives the least column, H2 the greatest, and I2 is not
    // counted.
    EXPECT_EQ(sheet.Cells.UsedArea(), (TSheetArea{2, 1, 3, 8}));
    // The selection's activeCell C7 gives row 7.
    EXPECT_EQ(sheet.ActiveCellRow, 7);
    EXPECT_EQ(left, 92u);
}

// A date is a number in a date or time format; which formats those are, and whether they show a
// day, the styles part tells. A workbook of the 1904 system counts its days from 1904-01-01: its
// dates come as the 1900 system's serials, a time of day alone as it is.
TEST(XlsxSheetXml, NumbersInADateOrTimeFormatAreDates)
{
    using EShown = TNumberShown;
    struct TCase {
        const char* Format;  // a built-in id, or a custom code
        EShown Shown;
    };
    const TCase cases[] = {
        {"0", EShown::Number},
        {"2", EShown::Number},
        {"14", EShown::Date},
        {"20", EShown::Time},
        {"22", EShown::Date},
        {"47", EShown::Time},
        {"49", EShown::Number},
        {"yyyy\\-mm\\-dd", EShown::Date},
        {"mmm", EShown::Date},
        {"[$-409]h:mm\\ AM/PM", EShown::Time},
        {"mm:ss", EShown::Time},
        {"[h]:mm", EShown::Time},
        {"d.m.yyyy\\ h:mm", EShown::Date},
        {"0.00\\ \"days\"", EShown::Number},
        {"[Red]#,##0", EShown::Number},
        {"0.0E+00", EShown::Number},
        {"General", EShown::Number},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Format);
        // Digits alone name a built-in format by its id; any other text is a custom code put under
        // id 164.
        const bool builtIn = std::string(c.Format).find_first_not_of("0123456789") == std::string::npos;
        const std::string id = builtIn ? c.Format : "164";
        std::string code;
        for (const char ch : std::string(c.Format))
            code += ch == '"' ? std::string("&quot;") : std::string(1, ch);
        // Two xfs: style 0 with format 0 and style 1 with the format under test, so ReadDateStyles
        // gives one entry per xf.
        const std::string styles =
            "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" +
            (builtIn ? std::string() : "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"" +
                                           code + "\"/></numFmts>") +
            "<cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"" + id + "\"/></cellXfs></styleSheet>";
        const std::vector<TNumberShown> shown = ReadDateStyles(styles, "styles.xml");
        EXPECT_EQ(shown, (std::vector<TNumberShown>{EShown::Number, c.Shown}));
        const EKind kind = c.Shown == EShown::Number ? EKind::Number : EKind::Date;
        for (const bool in1904 : {false, true}) {
            SCOPED_TRACE(in1904 ? "1904" : "1900");
            std::size_t left = 10;
            const TWorksheetXml sheet = ReadWorksheetXml(
                Sheet("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>43905.25</v></c><c r=\"B1\"><v>7</v></c>"
                      "<c r=\"C1\" s=\"1\"><v>0</v></c><c r=\"D1\" s=\"1\"><v>0.5</v></c></row>"),
                {}, "sheet1.xml", left, shown, in1904);
            // Worked case: a date format under the 1904 system gives days 1462, so A1's 43905.25
            // is expected as 45367.25.
            const double days = in1904 && kind == EKind::Date ? 1462 : 0;
            // A time-only format adds no days, so D1's 0.5 in a time format stays 0.5 under either
            // system.
            const double dayless = c.Shown == EShown::Date ? days : 0;
            EXPECT_EQ(sheet.Cells.Get(1, 1), (TSheetValue{kind, {}, 43905.25 + days, false}));
            // B1 has no style, so it stays a number whatever the format.
            EXPECT_EQ(sheet.Cells.Get(1, 2), Number(7));
            EXPECT_EQ(sheet.Cells.Get(1, 3), (TSheetValue{kind, {}, dayless, false}));
            EXPECT_EQ(sheet.Cells.Get(1, 4), (TSheetValue{kind, {}, 0.5 + dayless, false}));
        }
    }
}

TEST(XlsxSheetXml, RefusesPartsBeyondTheSheetOrTheBudget)
{
    // In order: a column one past XFD, a row one past the sheet's last, string indexes 5 and -1
    // outside a one-string table, three cells against a budget of 2, and a document left open.
    const std::pair<std::string, std::size_t> cases[] = {
        {Sheet("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"), 10},
        {Sheet("<row r=\"1048577\"><c><v>1</v></c></row>"), 10},
        {Sheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>5</v></c></row>"), 10},
        {Sheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>-1</v></c></row>"), 10},
        {Sheet("<row><c><v>1</v></c><c><v>2</v></c><c><v>3</v></c></row>"), 2},
        {"<worksheet><sheetData><row>", 10},
    };
    for (const auto& [xml, budget] : cases) {
        std::size_t left = budget;
        EXPECT_THROW(ReadWorksheetXml(xml, Shared({"only"}), "sheet1.xml", left), plat::Exception) << xml;
    }
    // Two strings against a budget of 1 must also raise.
    std::size_t left = 1;
    EXPECT_THROW(ReadSharedStrings("<sst><si><t>a</t></si><si><t>b</t></si></sst>", "sst", left), plat::Exception);
}

// A part read a piece at a time (a sheet's rows, a table's strings) reads as it does whole, and
// one that is not well-formed is refused as whole, with markup that a scan for tags could take
// for a child's end: comments, CDATA, instructions, a ">" in an attribute, prefixes, a byte-order
// mark. Parts it cannot scan (another encoding, a document type) are read whole.
TEST(XlsxSheetXml, APartReadInPiecesReadsAsItDoesWhole)
{
    // Escaped text in an inline cell checks that pieces decode entities as the whole does.
    const std::string Rows = "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><t>"
                             "a &lt;b&gt; &amp; c</t></is></c></row>";
    const struct {
        const char* Name;
        std::string Xml;
        std::string_view Local;
        bool Cut;  // read in more than one piece
    } Cases[] = {
        {"plain rows", Sheet(Rows), "sheetData", true},
        {"a declaration and a byte-order mark", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + Sheet(Rows),
         "sheetData", true},
        {"comments, CDATA and an instruction among the rows",
         Sheet("<!-- <row r=\"9\"> --><row r=\"1\"><c><is><t><![CDATA[</row><row>]]></t></is></c></row><?pi </row> ?>" + Rows),
         "sheetData", true},
        {"a \">\" and a \"/\" in attributes", Sheet("<row r=\"1\" spans=\"1:2\" x=\"a>/b\"><c r=\"A1\" y='/>'><v>3</v></c></row>" + Rows),
         "sheetData", true},
        {"prefixed names", "<x:worksheet xmlns:x=\"urn:x\"><x:sheetData>" + Rows + "<x:row/></x:sheetData></x:worksheet>",
         "sheetData", true},
        {"views and columns around the rows", Sheet(Rows, "<sheetViews><sheetView><selection activeCell=\"B7\"/></sheetView></sheetViews>") ,
         "sheetData", true},
        {"a string table", "<sst count=\"3\"><si><t>one</t></si><si><r><t>t</t></r><r><t>wo</t></r></si><si><t/></si></sst>", "", true},
        {"an encoding other than UTF-8", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + Sheet(Rows), "sheetData", false},
        {"a document type", "<!DOCTYPE worksheet>" + Sheet(Rows), "sheetData", false},
        {"an empty element", "<worksheet><sheetData/></worksheet>", "sheetData", false},
        {"a row left open", "<worksheet><sheetData><row><c/></sheetData></worksheet>", "sheetData", false},
        {"an end tag of another name", "<worksheet><sheetData><row></row><row></rox></sheetData></worksheet>", "sheetData", true},
        {"the element's end of another name", "<worksheet><sheetData><row/><row/></sheetDatx></worksheet>", "sheetData", true},
        {"markup after the document element", Sheet(Rows) + "<more/>", "sheetData", true},
        {"an element before the document element", "<b/>" + Sheet(Rows), "sheetData", false},
        {"a NUL before the rows", "<worksheet>" + std::string(1, '\0') + "<sheetData>" + Rows + "</sheetData></worksheet>",
         "sheetData", false},
        {"an unknown entity in a row", Sheet(Rows + "<row><c><v>&nope;</v></c></row>"), "sheetData", true},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // SIZE_MAX as the piece limit reads in one go; a limit of 1 then cuts the part as finely
        // as the reader allows, and Pieces counts the pieces.
        const std::string Whole = testing::XmlPiecesSeen(Case.Xml, Case.Local, SIZE_MAX);
        int Pieces = 0;
        EXPECT_EQ(testing::XmlPiecesSeen(Case.Xml, Case.Local, 1, &Pieces), Whole);
        // A refused part must give the same result both ways, but its piece count is not checked.
        if (!Whole.starts_with("refused")) {
            EXPECT_EQ(Pieces > 1, Case.Cut) << Pieces << " pieces";
        }
    }
}

TEST(XlsxSheetXml, EscapesWhatXmlCannotCarryAndReadsItBack)
{
    for (const std::string& text :
         std::vector<std::string>{"tab\there", "cr\rlf\n", std::string("nul\0x", 5), "_x0041_ stays",
                                  "_x0041\x01 completes no escape", "\u00FC\x01"}) {
        // Round trip: text that only looks like an escape, such as _x0041_, must come back
        // unchanged, not as the character it names.
        const std::string encoded = EncodeOfficeEscapes(text);
        // Only CR, NUL and \x01 are checked for, so tab and line feed may stay as they are.
        EXPECT_EQ(encoded.find_first_of(std::string("\r\0\x01", 3)), std::string::npos) << encoded;
        EXPECT_EQ(DecodeOfficeEscapes(encoded), text);
    }
}

}  // namespace
}  // namespace skelda::grid
