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
// table or run in the page. The kept tags are written again with every attribute value quoted,
// and without event handlers ("onclick=...") and links to script ("javascript:..."), however
// they are spelt. With XHTML they are well-formed XML: lower-case names, BR, HR, IMG, IND and
// CONTROL closed in themselves, a closing tag without its opening one left out and the
// elements a text leaves open closed at its end.
std::string KeepMiniHtmlTags(std::string_view Text, bool XHTML);

// A text holding "://", or else "mailto:", and no "</" as an anchor to itself:
// "<a href="" Text "">" shown "</a>", the shown text being the whole text with URLFull and
// otherwise what follows "://" (or "mailto:"), at most 255 characters of it. The address is
// quoted and its "<", ">" and '"' escaped, so that it cannot add attributes to the anchor. An
// address that would run script ("javascript:") and other texts come back unchanged.
std::string LinkURLText(std::string_view Text, bool URLFull);

}  // namespace skelda::grid
