#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace skelda::grid {

// What the office readers share over pugixml. Office parts name their elements with or without a
// namespace prefix ("w:p", "x:c"), so elements are found by their local names.

// Parses Xml; plat::Exception "<Origin> is not well-formed XML" when it is not. Blanks that are
// a text element's only content are kept: a cell or a run may hold a single space.
void ParseXml(pugi::xml_document& Document, std::string_view Xml, const std::string& Origin);
std::string_view LocalName(const pugi::xml_node& Node);
// The element's namespace prefix with its colon ("w:"), empty for a name without one.
std::string PrefixOf(const pugi::xml_node& Node);
pugi::xml_node ChildNamed(const pugi::xml_node& Parent, std::string_view Local);
// An attribute by its local name ("r:id" answers to "id" only when no plain "id" comes first).
pugi::xml_attribute AttributeNamed(const pugi::xml_node& Node, std::string_view Local);
// The document serialised as UTF-8 without indentation, so that texts keep their blanks.
std::string SaveXml(const pugi::xml_document& Document);

}  // namespace skelda::grid
