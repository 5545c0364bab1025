#pragma once

#include <string>

namespace skelda::grid {

class TMarkupHost;

// The grid's cells as an HTML table (or an XHTML document), with HTMLSettings: a CSS class per
// distinct cell look, merged cells as column and row spans, links for addresses with URLShow
// and, with ExportImages, the cells' pictures as JPEG files (TCellImageExport).
//
// The table runs over the shown columns from the first saved one to the last (fixed right
// columns included, hidden columns not) and the rows from the first saved one to the last;
// with the fixed rows saved, row 0 is a header row of its own. A merged block spans the columns
// it shows in, as the grid shows it. Each cell's text comes from the grid's SaveCell. A text that is not mini-HTML shows as it stands ("&", "<" and ">" escaped;
// a packed wide text as the characters it carries), and mini-HTML keeps only the tags of
// mini-HTML (KeepMiniHtmlTags); with ConvertSpecialChars the body's texts
// are written with HTML entities instead, with NonBreakingText their blanks as non-breaking
// spaces. A cell without a colour of its own (the grid's colour, clNone) gets no background.
//
// With XHTML the document is well-formed XML: the declaration for UTF-8, the XHTML 1.0 Strict
// DOCTYPE, a head holding the style block and a body holding the table, lower-case elements
// and attributes, quoted values, closed br and img elements, and character references in
// place of named entities, which an XML reader without the DTD does not know.
class TGridHtmlTable {
public:
    explicit TGridHtmlTable(TMarkupHost& AHost) : FHost(AHost) {}

    // Dir is the prefix of the images folder (empty: the current folder), ending in "/".
    std::string SaveToHTMLString(const std::string& Dir);

private:
    TMarkupHost& FHost;
};

}  // namespace skelda::grid
