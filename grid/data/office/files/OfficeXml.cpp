#include "grid/data/office/files/OfficeXml.h"

#include "platform/core/Exception.h"

#include <sstream>

namespace skelda::grid {

void ParseXml(pugi::xml_document& Document, std::string_view Xml, const std::string& Origin)
{
    const pugi::xml_parse_result result = Document.load_buffer(
        Xml.data(), Xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_auto);
    if (!result)
        throw plat::Exception(Origin + " is not well-formed XML (" + result.description() + ")");
}

std::string_view LocalName(const pugi::xml_node& Node)
{
    const std::string_view name = Node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string PrefixOf(const pugi::xml_node& Node)
{
    const std::string_view name = Node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? std::string() : std::string(name.substr(0, colon + 1));
}

pugi::xml_node ChildNamed(const pugi::xml_node& Parent, std::string_view Local)
{
    for (pugi::xml_node child = Parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && LocalName(child) == Local)
            return child;
    return {};
}

pugi::xml_attribute AttributeNamed(const pugi::xml_node& Node, std::string_view Local)
{
    for (pugi::xml_attribute attribute = Node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        std::string_view name = attribute.name();
        const std::size_t colon = name.find(':');
        if (colon != std::string_view::npos) {
            if (name.substr(0, colon) == "xmlns")
                continue;
            name = name.substr(colon + 1);
        }
        if (name == Local)
            return attribute;
    }
    return {};
}

std::string SaveXml(const pugi::xml_document& Document)
{
    std::ostringstream out;
    Document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

}  // namespace skelda::grid
