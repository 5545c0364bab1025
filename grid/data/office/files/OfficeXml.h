#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <functional>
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
// Parses a part that one element holds nearly whole in children of its own (a sheet's rows, a
// table's strings) a piece of children at a time, so that the document object of a part of
// millions of elements is never built whole (it takes some 250 bytes an element): Root sees the
// document element with that element emptied, then Piece sees the element once for each run of
// its children, in document order, together a megabyte of XML or so. The element is the document
// element itself for an empty Local, else the first child of the document element of that local
// name. A part this way cannot read (a document type declaration, an encoding other than UTF-8,
// markup left open) is parsed whole, Root and Piece seeing the one document object, and a part
// that is not well-formed raises as ParseXml does, whole or in pieces. PieceBytes sets the size of
// a piece.
void ParseXmlInPieces(std::string_view Xml, std::string_view Local, const std::string& Origin,
                      const std::function<void(const pugi::xml_node& Root)>& Root,
                      const std::function<void(const pugi::xml_node& Element)>& Piece,
                      std::size_t PieceBytes = std::size_t{1} << 20);
// The document serialised as UTF-8 without indentation, so that texts keep their blanks.
std::string SaveXml(const pugi::xml_document& Document);

}  // namespace skelda::grid
