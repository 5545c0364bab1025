#include "grid/data/office/files/DocxText.h"

#include "grid/data/office/files/OfficeXml.h"

namespace skelda::grid {

namespace {

bool IsTextElement(std::string_view Name)
{
    return Name == "t" || Name == "delText" || Name == "instrText" || Name == "delInstrText";
}

bool IsOneCharElement(std::string_view Name)
{
    return Name == "tab" || Name == "br" || Name == "cr" || Name == "noBreakHyphen" || Name == "softHyphen" ||
           Name == "sym" || Name == "fldChar";
}

// Text boxes are stories of their own, the fallback of alternate content repeats its choice, and
// paragraph properties hold no text of the paragraph.
bool IsOtherStory(std::string_view Name)
{
    return Name == "txbxContent" || Name == "Fallback" || Name == "pPr";
}

// The characters an element adds when the walk enters it (its own text) and when it leaves it
// (a paragraph's end mark, a row's end mark).
int CharsOnEntry(const pugi::xml_node& Node)
{
    const std::string_view name = LocalName(Node);
    if (IsTextElement(name))
        return CodePointCount(Node.text().get());
    return IsOneCharElement(name) ? 1 : 0;
}

int CharsOnExit(const pugi::xml_node& Node)
{
    const std::string_view name = LocalName(Node);
    return name == "p" || name == "tr" ? 1 : 0;
}

// Walks Root's subtree in document order without recursion; Visit(Node, Position) is called on
// entering each element with the characters counted before it. Returns the subtree's characters.
template <typename F>
int Walk(const pugi::xml_node& Root, F&& Visit)
{
    int position = 0;
    pugi::xml_node node = Root;
    while (node) {
        bool descend = false;
        if (node.type() == pugi::node_element && !IsOtherStory(LocalName(node))) {
            Visit(node, position);
            position += CharsOnEntry(node);
            descend = !IsTextElement(LocalName(node)) && node.first_child();
        }
        if (descend) {
            node = node.first_child();
            continue;
        }
        // Leave the node and every ancestor whose children are done.
        for (;;) {
            if (node.type() == pugi::node_element && !IsOtherStory(LocalName(node)))
                position += CharsOnExit(node);
            if (node == Root)
                return position;
            if (node.next_sibling()) {
                node = node.next_sibling();
                break;
            }
            node = node.parent();
        }
    }
    return position;
}

}  // namespace

int CodePointCount(std::string_view Utf8)
{
    int count = 0;
    for (const char c : Utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

int ElementChars(const pugi::xml_node& Node)
{
    return Walk(Node, [](const pugi::xml_node&, int) {});
}

bool SameBookmarkName(std::string_view A, std::string_view B)
{
    if (A.size() != B.size())
        return false;
    for (std::size_t i = 0; i < A.size(); ++i) {
        const auto upper = [](char C) { return C >= 'a' && C <= 'z' ? static_cast<char>(C - 32) : C; };
        if (upper(A[i]) != upper(B[i]))
            return false;
    }
    return true;
}

int BookmarkOffset(const pugi::xml_node& Node, std::string_view Name)
{
    int found = -1;
    Walk(Node, [&](const pugi::xml_node& Element, int Position) {
        if (found < 0 && LocalName(Element) == "bookmarkStart" &&
            SameBookmarkName(AttributeNamed(Element, "name").value(), Name))
            found = Position;
    });
    return found;
}

std::vector<TDocxBookmark> FindDocxBookmarks(std::string_view DocumentXml, const std::string& Origin)
{
    pugi::xml_document document;
    ParseXml(document, DocumentXml, Origin);
    std::vector<TDocxBookmark> bookmarks;
    const pugi::xml_node body = ChildNamed(document.document_element(), "body");
    if (!body)
        return bookmarks;
    Walk(body, [&](const pugi::xml_node& Node, int Position) {
        if (LocalName(Node) == "bookmarkStart")
            bookmarks.push_back({AttributeNamed(Node, "name").value(), Position});
    });
    return bookmarks;
}

}  // namespace skelda::grid
