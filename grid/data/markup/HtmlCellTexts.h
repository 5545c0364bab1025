#pragma once

#include <string>
#include <string_view>

namespace skelda::grid {

// The texts of the HTML table's cells.

// "&", "<" and ">" as "&amp;", "&lt;" and "&gt;": a plain cell text shows as it stands, so
// that a cell "</TABLE>" cannot end the table.
std::string EscapeHtmlText(std::string_view Text);

// A mini-HTML text with the tags of mini-HTML kept (A, B, BR, FONT, IMG, SUB, ...) and every
// other "<" escaped, so that a cell's "</TABLE>" or "<SCRIPT>" shows as text and cannot end the
// table or run in the page.
std::string KeepMiniHtmlTags(std::string_view Text);

// A text holding "://", or else "mailto:", and no "</" as an anchor to itself:
// "<a href=" Text ">" shown "</a>", the shown text being the whole text with URLFull and
// otherwise what follows "://" (or "mailto:"), at most 255 characters of it. With XHTML the
// address is quoted and its "<", ">" and '"' escaped, so that the document stays well-formed.
// Other texts come back unchanged.
std::string LinkURLText(std::string_view Text, bool URLFull, bool XHTML);

}  // namespace skelda::grid
