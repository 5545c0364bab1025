/*
 * Turns a workbook's XML parts (the shared strings, the date formats of the styles part and a
 * worksheet's rows) into cell tables, and converts office "_xHHHH_" escapes both ways.
 * ReadSharedStrings and ReadWorksheetXml parse through ParseXmlInPieces and both count down the
 * caller's CellsLeft through TakeCell, so passing one counter across all calls caps a whole
 * workbook. ReadDateStyles builds a table indexed like cellXfs, which ReadWorksheetXml hands to
 * CellValue so that a cell's "s" attribute decides Date over Number. A shared-string cell is
 * stored as an index into the table the sheet shares, not as copied text.
 */
#include "grid/data/office/files/XlsxSheetXml.h"

#include "grid/data/office/files/OfficeXml.h"
#include "grid/data/office/files/XlsNumberFormats.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>

namespace skelda::grid {

namespace {

// Picks the byte count by range. For example 0xE9 (below 0x800) gives 0xC0|(0xE9>>6) = 0xC3 and
// 0x80|(0xE9&0x3F) = 0xA9. DecodeOfficeEscapes passes at most 0xFFFF (four hex digits), so the
// four-byte branch is never reached from it.
void AppendUtf8(std::string& Out, char32_t C)
{
    if (C < 0x80) {
        Out += static_cast<char>(C);
    } else if (C < 0x800) {
        Out += static_cast<char>(0xC0 | (C >> 6));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else if (C < 0x10000) {
        Out += static_cast<char>(0xE0 | (C >> 12));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | (C >> 18));
        Out += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
}

// Any non-hex character returns -1, which DecodeOfficeEscapes uses to reject the escape.
int HexDigit(char C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    return -1;
}

// Throws before decrementing, so CellsLeft never wraps below zero. The message names
// MaxWorkbookCells whatever count the caller actually started from.
void TakeCell(std::size_t& CellsLeft, const std::string& Origin)
{
    if (CellsLeft == 0)
        throw plat::Exception(Origin + " holds more than the " + std::to_string(MaxWorkbookCells) +
                              " cells a workbook may have");
    --CellsLeft;
}

// A string item: its own text, or its runs' texts; phonetic runs (rPh) are hints, not text.
std::string StringItemText(const pugi::xml_node& Item)
{
    // Only direct "t" and "r" children add text; rPh and any other child are skipped. Escapes are
    // decoded once, on the joined text.
    std::string text;
    for (pugi::xml_node child = Item.first_child(); child; child = child.next_sibling()) {
        if (LocalName(child) == "t")
            text += child.text().get();
        else if (LocalName(child) == "r")
            text += ChildNamed(child, "t").text().get();
    }
    return DecodeOfficeEscapes(text);
}

// Marked noreturn so value-returning callers need no return after it.
[[noreturn]] void Invalid(const std::string& Origin, const std::string& What)
{
    throw plat::Exception(Origin + ": " + What);
}

// A cell's value; a shared string is handed back by its index (SharedIndex) instead, for the
// sheet to show where the table keeps it.
TSheetValue CellValue(const pugi::xml_node& Cell,
                      const TSharedTexts& Shared,
                      const std::string& Origin,
                      const std::vector<TNumberShown>& DateStyles,
                      bool Date1904,
                      std::size_t& SharedIndex)
{
    // A missing "t" attribute gives an empty type, which falls through to the number branch.
    const std::string_view type = AttributeNamed(Cell, "t").value();
    const pugi::xml_node valueNode = ChildNamed(Cell, "v");
    const std::string_view value = valueNode.text().get();
    TSheetValue result;
    // Checked before the "v" test because an inline string keeps its text in "is", not in "v".
    if (type == "inlineStr") {
        result.Kind = TSheetValue::EKind::Text;
        result.Text = StringItemText(ChildNamed(Cell, "is"));
        return result;
    }
    // A cell without "v" (only a style, say) stays Empty, and ReadRows skips it without spending
    // budget.
    if (!valueNode)
        return result;
    if (type == "s") {
        std::size_t index = 0;
        // The whole value must parse and fall below Count(). "3x" stops early and "-1" does not
        // parse as unsigned, so both are rejected.
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
        if (error != std::errc() || end != value.data() + value.size() || index >= Shared.Count())
            Invalid(Origin, "a cell names a shared string that does not exist");
        result.Kind = TSheetValue::EKind::Text;
        // Text is left empty; the caller stores the index via SharedIndex instead.
        SharedIndex = index;
    } else if (type == "str") {
        result.Kind = TSheetValue::EKind::Text;
        result.Text = DecodeOfficeEscapes(value);
    } else if (type == "b") {
        result.Kind = TSheetValue::EKind::Boolean;
        // Any other value, "0" or "yes" alike, reads false.
        result.Boolean = value == "1" || value == "true";
    } else if (type == "e") {
        result.Kind = TSheetValue::EKind::Error;
        // Error text is kept as written (for example "#DIV/0!"), with no escape decoding.
        result.Text = std::string(value);
    } else {
        // Numbers, and dates by their cell format; a number that does not read is kept as
        // the text it is rather than lost.
        const std::size_t from = value.find_first_not_of(" \t\r\n+");
        // from_chars accepts neither leading blanks nor a plus, so they are skipped: " +1.5" reads
        // 1.5. Trailing blanks are not skipped, so the value falls to text.
        const std::string_view digits = from == std::string_view::npos ? std::string_view() : value.substr(from);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result.Number);
        // Tested after the parse: a value that is empty or all blanks counts as no value.
        if (digits.empty())
            return result;
        if (error == std::errc() && end == digits.data() + digits.size()) {
            // A missing style reads 0. An index past DateStyles, including every index when the
            // default empty table is passed, reads as a plain number.
            const std::size_t style = AttributeNamed(Cell, "s").as_uint(0);
            const TNumberShown shown = style < DateStyles.size() ? DateStyles[style] : TNumberShown::Number;
            if (shown != TNumberShown::Number) {
                result.Kind = TSheetValue::EKind::Date;
                result.Number = Serial1900(result.Number, Date1904, shown);
            } else
                result.Kind = TSheetValue::EKind::Number;
        } else {
            result.Kind = TSheetValue::EKind::Text;
            result.Text = std::string(value);
            // Cleared because a partial parse such as "12abc" has already stored 12 before
            // stopping.
            result.Number = 0;
        }
    }
    return result;
}

}  // namespace

// Without any "_x" the text is returned as it is. An escape is exactly seven bytes, "_x" + four
// hex digits + "_"; "_x000D_" becomes a CR byte. "_xZZZZ_" has non-hex digits, so it is copied
// byte by byte.
std::string DecodeOfficeEscapes(std::string_view Text)
{
    if (Text.find("_x") == std::string_view::npos)
        return std::string(Text);
    std::string out;
    out.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size();) {
        if (Text[i] == '_' && i + 6 < Text.size() && Text[i + 1] == 'x' && Text[i + 6] == '_') {
            int code = 0;
            bool hex = true;
            // Accumulates four digits of either case, e.g. "00e9" gives 0xE9. On a bad digit it
            // still finishes the loop, with hex now false.
            for (std::size_t k = i + 2; k < i + 6; ++k) {
                const int digit = HexDigit(Text[k]);
                hex = hex && digit >= 0;
                code = code * 16 + (digit < 0 ? 0 : digit);
            }
            // A lone surrogate has no UTF-8 form; it stays as written.
            if (hex && (code < 0xD800 || code > 0xDFFF)) {
                AppendUtf8(out, static_cast<char32_t>(code));
                i += 7;
                continue;
            }
        }
        // A failed match copies only one byte and retries at the next. So in "__x0041_" the first
        // "_" is copied and the rest decodes to "A".
        out += Text[i++];
    }
    return out;
}

// Works byte by byte; multibyte UTF-8 passes through untouched except the two noncharacters. A "_"
// before "x" becomes "_x005F_" (0x5F >> 4 = 5, 0x5F & 15 = F). So the literal "_x0041_" is written
// "_x005F_x0041_", which DecodeOfficeEscapes turns back into "_x0041_".
std::string EncodeOfficeEscapes(std::string_view Text, TControlEscapes Controls)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const auto c = static_cast<unsigned char>(Text[i]);
        // Every "_x" is escaped, not just those that read as an escape already: an escape written
        // next to it could complete one ("_x0041" before a control character).
        const bool looksEscaped = c == '_' && i + 1 < Text.size() && Text[i + 1] == 'x';
        // Tab and LF are never escaped and NUL always is. CR and the other controls are escaped
        // only under Written.
        const bool control = c < 0x20 && c != '\t' && c != '\n' &&
                             (c == 0 || Controls == TControlEscapes::Written);
        // U+FFFE and U+FFFF (EF BF BE, EF BF BF) are no characters, which XML bars too.
        const bool nonCharacter = Text.substr(i, 2) == "\xEF\xBF" && i + 2 < Text.size() &&
                                  (Text[i + 2] == '\xBE' || Text[i + 2] == '\xBF');
        if (control || looksEscaped) {
            out += "_x00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
            out += '_';
        } else if (nonCharacter) {
            // Together with the loop's ++i, this skips all three bytes of the noncharacter.
            out += Text[i + 2] == '\xBE' ? "_xFFFE_" : "_xFFFF_";
            i += 2;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Each "si" takes one unit of CellsLeft whether or not a cell shows it.
std::shared_ptr<const TSharedTexts> ReadSharedStrings(std::string_view Xml, const std::string& Origin,
                                                      std::size_t& CellsLeft)
{
    auto strings = std::make_shared<TSharedTexts>();
    ParseXmlInPieces(Xml, {}, Origin, [](const pugi::xml_node&) {}, [&](const pugi::xml_node& Table) {
        for (pugi::xml_node item = Table.first_child(); item; item = item.next_sibling()) {
            if (LocalName(item) != "si")
                continue;
            TakeCell(CellsLeft, Origin);
            strings->Add(StringItemText(item));
        }
    });
    return strings;
}

// The result is indexed by the position of each xf in cellXfs, which is what a cell's "s" names. A
// custom numFmt overrides a built-in of the same id; with duplicate custom ids the later one wins,
// and one without an id is stored under -1.
std::vector<TNumberShown> ReadDateStyles(std::string_view Xml, const std::string& Origin)
{
    pugi::xml_document document;
    ParseXml(document, Xml, Origin);
    const pugi::xml_node root = document.document_element();
    std::map<int, TNumberShown> custom;
    // Walks siblings from the first numFmt, so other elements among them are filtered again by
    // name.
    for (pugi::xml_node format = ChildNamed(ChildNamed(root, "numFmts"), "numFmt"); format;
         format = format.next_sibling())
        if (LocalName(format) == "numFmt")
            custom[AttributeNamed(format, "numFmtId").as_int(-1)] = FormatCodeShows(AttributeNamed(format, "formatCode").value());
    std::vector<TNumberShown> shown;
    for (pugi::xml_node xf = ChildNamed(ChildNamed(root, "cellXfs"), "xf"); xf; xf = xf.next_sibling()) {
        if (LocalName(xf) != "xf")
            continue;
        // An xf without numFmtId reads 0 and goes to BuiltInFormatShows.
        const int id = AttributeNamed(xf, "numFmtId").as_int(0);
        const auto own = custom.find(id);
        shown.push_back(own != custom.end() ? own->second : BuiltInFormatShows(id));
    }
    return shown;
}

TWorksheetXml ReadWorksheetXml(std::string_view Xml,
                               const std::shared_ptr<const TSharedTexts>& SharedStrings,
                               const std::string& Origin,
                               std::size_t& CellsLeft,
                               const std::vector<TNumberShown>& DateStyles,
                               bool Date1904)
{
    TWorksheetXml sheet;
    const TSharedTexts noStrings;
    // Gives CellValue a table to check indexes against when the caller passes none.
    const TSharedTexts& shared = SharedStrings ? *SharedStrings : noStrings;
    // The sheet keeps the same table, so the indexes passed to SetShared resolve in it.
    if (SharedStrings)
        sheet.Cells.ShareTexts(SharedStrings);
    const auto ReadRoot = [&](const pugi::xml_node& Root) {
        const pugi::xml_node selection =
            ChildNamed(ChildNamed(ChildNamed(Root, "sheetViews"), "sheetView"), "selection");
        // Only the first sheetView's selection is read. An absent or unparsable activeCell leaves
        // ActiveCellRow at 1.
        if (const auto active = ParseCellRef(AttributeNamed(selection, "activeCell").value()))
            sheet.ActiveCellRow = active->FirstRow;
    };
    // The rows are read a piece at a time: a sheet of a million cells would take the parser a
    // quarter of a gigabyte read whole.
    int rowNumber = 0;
    const auto ReadRows = [&](const pugi::xml_node& SheetData) {
        for (pugi::xml_node row = ChildNamed(SheetData, "row"); row; row = row.next_sibling()) {
            if (LocalName(row) != "row")
                continue;
            const pugi::xml_attribute rowAttribute = AttributeNamed(row, "r");
            // An unreadable "r" reads 0, which the range check then rejects.
            rowNumber = rowAttribute ? rowAttribute.as_int(0) : rowNumber + 1;
            if (rowNumber < 1 || rowNumber > MaxSheetRows)
                Invalid(Origin, "a row lies outside the sheet");
            // Reset for each row, so the first cell without a reference is column 1.
            int colNumber = 0;
            for (pugi::xml_node cell = row.first_child(); cell; cell = cell.next_sibling()) {
                if (LocalName(cell) != "c")
                    continue;
                if (const pugi::xml_attribute reference = AttributeNamed(cell, "r")) {
                    const auto area = ParseCellRef(reference.value());
                    if (!area)
                        Invalid(Origin, "a cell reference lies outside the sheet");
                    // A referenced cell sets both the column and the row, overriding the row's own
                    // "r". Later unreferenced cells continue from this column.
                    colNumber = area->FirstCol;
                    rowNumber = area->FirstRow;
                } else if (++colNumber > MaxSheetColumns) {
                    Invalid(Origin, "a cell lies outside the sheet");
                }
                // SIZE_MAX means not shared; CellValue overwrites it only for t="s".
                std::size_t sharedIndex = SIZE_MAX;
                TSheetValue value = CellValue(cell, shared, Origin, DateStyles, Date1904, sharedIndex);
                if (value.Kind == TSheetValue::EKind::Empty)
                    continue;
                // Shared-string cells are counted here as well as by their "si" entry.
                TakeCell(CellsLeft, Origin);
                if (sharedIndex != SIZE_MAX)
                    sheet.Cells.SetShared(rowNumber, colNumber, sharedIndex);
                else
                    sheet.Cells.Set(rowNumber, colNumber, std::move(value));
            }
        }
    };
    ParseXmlInPieces(Xml, "sheetData", Origin, ReadRoot, ReadRows);
    return sheet;
}

}  // namespace skelda::grid
