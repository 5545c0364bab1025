/*
 * Parses XML with pugixml and finds elements and attributes by local name, ignoring namespace
 * prefixes. ParseXmlInPieces lets a large document be parsed a slice at a time. FindPieces scans
 * the raw text tag by tag with NextTag to locate one element's content and the points after its
 * children where slices may end. The document without that content is parsed as a skeleton, then
 * each slice is wrapped in the element's tag name and parsed alone. Where the scan cannot be sure
 * it reads the text as the parser would, the whole text is parsed at once instead.
 */
#include "grid/data/office/files/OfficeXml.h"

#include "platform/core/Exception.h"

#include <optional>
#include <sstream>
#include <vector>

namespace skelda::grid {

// parse_ws_pcdata_single keeps a text of only whitespace when it is an element's only child, so a
// lone space in a text element survives; the encoding is taken from the byte-order mark or the
// declaration.
void ParseXml(pugi::xml_document& Document, std::string_view Xml, const std::string& Origin)
{
    const pugi::xml_parse_result result = Document.load_buffer(
        Xml.data(), Xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_auto);
    if (!result)
        throw plat::Exception(Origin + " is not well-formed XML (" + result.description() + ")");
}

namespace {

// The part after the first colon, or the whole name without one: "w:p" and "p" both give "p".
std::string_view LocalOf(std::string_view Name)
{
    const std::size_t colon = Name.find(':');
    return colon == std::string_view::npos ? Name : Name.substr(colon + 1);
}

// A tag of the markup: a start tag (SelfClosing for an empty element) or an end tag, from Begin
// (its "<") to End (one past its ">").
struct TTag {
    bool IsEnd = false;
    bool SelfClosing = false;
    std::string_view Name;
    std::size_t Begin = 0;
    std::size_t End = 0;
};

// The next tag at or after From, stepping over comments, CDATA sections and processing
// instructions; none at the end of Xml. False for what this scan does not read: a document type
// declaration, or markup left open.
bool NextTag(std::string_view Xml, std::size_t& From, std::optional<TTag>& Tag)
{
    // Cleared first, so a true return with no tag means the text holds no further tag.
    Tag.reset();
    for (;;) {
        const std::size_t at = Xml.find('<', From);
        if (at == std::string_view::npos)
            return true;
        const std::string_view rest = Xml.substr(at);
        // Looks for Close after the Open characters of the opener and moves From past it; false
        // when it is never closed.
        const auto skip = [&](std::string_view Close, std::size_t Open) {
            const std::size_t close = Xml.find(Close, at + Open);
            From = close == std::string_view::npos ? std::string_view::npos : close + Close.size();
            return close != std::string_view::npos;
        };
        if (rest.starts_with("<!--")) {
            if (!skip("-->", 4))
                return false;
        } else if (rest.starts_with("<![CDATA[")) {
            if (!skip("]]>", 9))
                return false;
        } else if (rest.starts_with("<?")) {
            if (!skip("?>", 2))
                return false;
        } else if (rest.starts_with("<!")) {
            // Any other "<!" is a document type declaration, which the scan gives up on.
            return false;
        } else {
            TTag found;
            found.Begin = at;
            // The name runs up to ">", "/" or whitespace and keeps its prefix: "<w:p w:x='1'>"
            // gives "w:p".
            found.IsEnd = rest.size() > 1 && rest[1] == '/';
            std::size_t i = at + (found.IsEnd ? 2 : 1);
            const std::size_t nameBegin = i;
            while (i < Xml.size() && Xml[i] != '>' && Xml[i] != '/' && Xml[i] != ' ' && Xml[i] != '\t' &&
                   Xml[i] != '\r' && Xml[i] != '\n')
                ++i;
            found.Name = Xml.substr(nameBegin, i - nameBegin);
            // Attribute values may hold a ">".
            for (char quote = 0; i < Xml.size(); ++i) {
                if (quote) {
                    if (Xml[i] == quote)
                        quote = 0;
                } else if (Xml[i] == '"' || Xml[i] == '\'') {
                    quote = Xml[i];
                } else if (Xml[i] == '>') {
                    break;
                }
            }
            // A tag that never closes, or "<" followed straight by a delimiter, ends the scan.
            if (i >= Xml.size() || found.Name.empty())
                return false;
            // A start tag whose ">" follows a "/" is an empty element, as in "<w:br/>".
            found.SelfClosing = !found.IsEnd && Xml[i - 1] == '/';
            found.End = i + 1;
            From = found.End;
            Tag = found;
            return true;
        }
    }
}

// Where the children of the element lie, and where to cut them into pieces.
struct TPieces {
    // Name keeps the prefix as written; ContentBegin is one past the start tag, ContentEnd is the
    // "<" of the end tag, and each cut is an offset into Xml where a piece ends, the last piece
    // ending at ContentEnd.
    std::string_view Name;
    std::size_t ContentBegin = 0;
    std::size_t ContentEnd = 0;
    std::vector<std::size_t> Cuts;
};

// The element's children cut into pieces at the ends of children; none where the scan cannot
// tell them apart, or where the element holds no more than one piece.
std::optional<TPieces> FindPieces(std::string_view Xml, std::string_view Local, std::size_t PieceBytes)
{
    // Text in another encoding is not scanned byte by byte, and the parser ends a text at a NUL.
    if (Xml.starts_with("\xFF\xFE") || Xml.starts_with("\xFE\xFF") || Xml.find('\0') != std::string_view::npos)
        return std::nullopt;
    // The declaration, after a byte-order mark, may name another encoding.
    if (const std::size_t declaration = Xml.find("<?xml"); declaration != std::string_view::npos && declaration <= 3) {
        // Without a closing "?>" the subtraction wraps and substr takes the rest of the text.
        const std::string_view head = Xml.substr(declaration, Xml.find("?>", declaration) - declaration);
        if (const std::size_t encoding = head.find("encoding"); encoding != std::string_view::npos) {
            const std::size_t quote = head.find_first_of("\"'", encoding);
            if (quote == std::string_view::npos)
                return std::nullopt;
            std::string name;
            for (std::size_t i = quote + 1; i < head.size() && head[i] != head[quote]; ++i)
                name += static_cast<char>(head[i] >= 'A' && head[i] <= 'Z' ? head[i] - 'A' + 'a' : head[i]);
            if (name != "utf-8" && name != "utf8")
                return std::nullopt;
        }
    }
    // The element is sought at depth 0, the document element itself, for an empty Local, and
    // otherwise among the document element's children at depth 1.
    const int wanted = Local.empty() ? 0 : 1;
    TPieces pieces;
    int depth = 0;
    int elementDepth = -1;
    std::size_t from = 0;
    std::size_t last = 0;
    bool rootSeen = false;
    // The loop also stops when NextTag gives up, and both that and reaching the end without
    // closing the element fall through to whole-document parsing.
    for (std::optional<TTag> tag; NextTag(Xml, from, tag) && tag;) {
        // The parser takes a second element at the top as the first one's sibling, and the
        // document element as the first: the element sought is the first one's.
        if (depth == 0 && !tag->IsEnd) {
            if (rootSeen)
                return std::nullopt;
            rootSeen = true;
        }
        if (elementDepth < 0) {
            if (!tag->IsEnd && depth == wanted && (Local.empty() || LocalOf(tag->Name) == Local)) {
                // An empty element has no children to cut.
                if (tag->SelfClosing)
                    return std::nullopt;
                pieces.Name = tag->Name;
                pieces.ContentBegin = last = tag->End;
                // Depth is raised here and the step skipped, so the element's own start tag is not
                // counted twice.
                elementDepth = depth++;
                continue;
            }
        }
        if (tag->IsEnd)
            --depth;
        else if (!tag->SelfClosing)
            ++depth;
        // An end tag with nothing open means the scan has lost track of the nesting.
        if (depth < 0)
            return std::nullopt;
        if (elementDepth < 0)
            continue;
        if (tag->IsEnd && depth == elementDepth) {
            pieces.ContentEnd = tag->Begin;
            // Without a cut the element is one piece, which gains nothing over a whole parse.
            if (pieces.Cuts.empty())
                return std::nullopt;
            return pieces;
        }
        // A cut falls only after a direct child ends and once PieceBytes have gathered since the
        // last cut: with 1000 and children of 400 bytes, it falls after every third child (400,
        // 800, 1200).
        if (depth == elementDepth + 1 && (tag->IsEnd || tag->SelfClosing) && tag->End - last >= PieceBytes) {
            pieces.Cuts.push_back(tag->End);
            last = tag->End;
        }
    }
    return std::nullopt;
}

}  // namespace

void ParseXmlInPieces(std::string_view Xml, std::string_view Local, const std::string& Origin,
                      const std::function<void(const pugi::xml_node& Root)>& Root,
                      const std::function<void(const pugi::xml_node& Element)>& Piece, std::size_t PieceBytes)
{
    // Whole-document path: Root gets the document element with everything in it, and Piece gets
    // the element only when it is found, ChildNamed taking the first child of that local name.
    const std::optional<TPieces> pieces = FindPieces(Xml, Local, PieceBytes);
    if (!pieces) {
        pugi::xml_document document;
        ParseXml(document, Xml, Origin);
        const pugi::xml_node root = document.document_element();
        Root(root);
        if (const pugi::xml_node element = Local.empty() ? root : ChildNamed(root, Local))
            Piece(element);
        return;
    }
    {
        // Everything before the content and after it, so the element stays in the skeleton,
        // attributes and all, but empty.
        std::string skeleton(Xml.substr(0, pieces->ContentBegin));
        skeleton += Xml.substr(pieces->ContentEnd);
        pugi::xml_document document;
        ParseXml(document, skeleton, Origin);
        Root(document.document_element());
    }
    // pugixml does not check namespace declarations, so the prefixed name parses without the
    // ancestors' xmlns attributes; the element's own attributes are not repeated.
    const std::string open = "<" + std::string(pieces->Name) + ">";
    const std::string close = "</" + std::string(pieces->Name) + ">";
    std::size_t from = pieces->ContentBegin;
    // Runs once more than there are cuts; cuts at 1200 and 2400 give three pieces. Each document
    // is freed after Piece returns, so its nodes are valid only during that call.
    for (std::size_t i = 0; i <= pieces->Cuts.size(); ++i) {
        const std::size_t to = i < pieces->Cuts.size() ? pieces->Cuts[i] : pieces->ContentEnd;
        std::string part = open;
        part += Xml.substr(from, to - from);
        part += close;
        pugi::xml_document document;
        ParseXml(document, part, Origin);
        Piece(document.document_element());
        from = to;
    }
}

std::string_view LocalName(const pugi::xml_node& Node)
{
    const std::string_view name = Node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The prefix with its colon, as "w:", or empty for a name without one.
std::string PrefixOf(const pugi::xml_node& Node)
{
    const std::string_view name = Node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? std::string() : std::string(name.substr(0, colon + 1));
}

// The first element child with that local name, or a null node; any prefix matches.
pugi::xml_node ChildNamed(const pugi::xml_node& Parent, std::string_view Local)
{
    for (pugi::xml_node child = Parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && LocalName(child) == Local)
            return child;
    return {};
}

// Matches attributes by local name but skips xmlns: declarations, so Local "w" never finds
// "xmlns:w".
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
    // format_raw writes no indentation or line breaks between nodes.
    Document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

}  // namespace skelda::grid
