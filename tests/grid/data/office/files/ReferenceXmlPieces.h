#pragma once

#include "grid/data/office/files/OfficeXml.h"
#include "platform/core/Exception.h"

#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>

namespace skelda::grid::testing {

// What ParseXmlInPieces hands its readers, pieces of PieceBytes: the document element's name
// and attributes, then each child of the element as pugixml prints it; "refused" for a part that
// is not well-formed (the first fault a parse meets may differ between the pieces and the whole). With SIZE_MAX the part is read whole: the reference the
// pieces are held to.
inline std::string XmlPiecesSeen(std::string_view Xml, std::string_view Local, std::size_t PieceBytes,
                                 int* Pieces = nullptr)
{
    std::string Seen;
    try {
        ParseXmlInPieces(
            Xml, Local, "part",
            [&](const pugi::xml_node& Root) {
                Seen += std::string("root ") + Root.name();
                for (const pugi::xml_attribute& Attribute : Root.attributes())
                    Seen += std::string(" ") + Attribute.name() + "=" + Attribute.value();
                Seen += "\n";
            },
            [&](const pugi::xml_node& Element) {
                if (Pieces)
                    ++*Pieces;
                for (const pugi::xml_node& Child : Element.children()) {
                    std::ostringstream Out;
                    Child.print(Out, "", pugi::format_raw);
                    Seen += Out.str() + "\n";
                }
            },
            PieceBytes);
    } catch (const plat::Exception&) {
        return "refused";
    }
    return Seen;
}

}  // namespace skelda::grid::testing
