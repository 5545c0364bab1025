#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

// How a document's XML counts as characters, the word processor's way as far as a file tells it:
// each character of a text (w:t, deleted and field-code texts too) is one, and so are a tab, a
// line break, a hyphen mark, a symbol and a field character; a paragraph adds one for its end
// mark, a table one per cell (its last paragraph's mark) and one per row for the row's end mark.
// Text boxes are stories of their own and the fallback branch of alternate content repeats the
// choice, so neither counts. Characters are Unicode code points.

int CodePointCount(std::string_view Utf8);
// The characters of an element: a run, a hyperlink or a bookmark mark inside a paragraph, or a
// block of the body (a paragraph, a table, a content control ...).
int ElementChars(const pugi::xml_node& Node);

struct TDocxBookmark {
    std::string Name;
    int Position = 0;
};

// The bookmarks of a document.xml (w:bookmarkStart/@w:name) in document order with their
// character positions. Raises plat::Exception naming Origin for XML that is not well-formed.
// Cost: one pass; nesting is followed with an explicit stack, so deep XML cannot exhaust the
// call stack.
std::vector<TDocxBookmark> FindDocxBookmarks(std::string_view DocumentXml, const std::string& Origin);

// The characters before the first bookmark named Name inside Node's subtree, or -1 when there is
// none.
int BookmarkOffset(const pugi::xml_node& Node, std::string_view Name);

// Bookmark names are compared as the word processor does, ignoring the case of A … Z.
[[nodiscard]] bool SameBookmarkName(std::string_view A, std::string_view B);

}  // namespace skelda::grid
