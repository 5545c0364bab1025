#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace skelda::foundation {

// One cell as a field of the clipboard's tab-separated text, written and read back by one rule,
// the one spreadsheet programs exchange such text by: a field holding a double quote, a tab, a
// CR, an LF or the character 11 is enclosed in double quotes with its own quotes doubled, so
// that nothing inside it ends a field or a line; any other field stands bare, as it is.
//
// Line breaks: a cell whose breaks are all CR LF is written with LF alone, as spreadsheets keep
// their cells' lines, and a quoted field without a CR reads back with CR LF, the grid's line
// break. Lone CRs and LFs mixed with CR LF travel as they stand; only a cell whose breaks are
// all lone LFs comes back with CR LF.

// Text as its field.
std::string ClipboardField(std::string_view Text);

// Where the quoted field whose opening quote stands at Start ends: the index just past its
// closing quote, which a tab, CR, LF or the text's end follows. npos when the quotes inside are
// not all doubled or none closes: then the quote was the field's own text.
std::size_t QuotedFieldEnd(std::string_view Text, std::size_t Start);

// The cell a whole Field written by ClipboardField's quoting stands for; nothing for a field of
// another form (bare, or quotes around text that needs none, which stay the field's own).
// With VerticalTabBreaks, the grid's ExcelClipboardFormat, each character 11 is a line break
// and becomes CR LF; otherwise it is kept.
std::optional<std::string> QuotedFieldCell(std::string_view Field, bool VerticalTabBreaks);

}  // namespace skelda::foundation
