// The bookmarks of a document.xml found in random bytes: the search ends in bookmarks or in
// plat::Exception, never in a crash or a deep recursion. Positions never go back, the document
// model finds each bookmark where the search does, and the body written back by the model holds
// the same bookmarks at the same positions.

#include "FuzzSupport.h"

#include "grid/data/office/files/DocxText.h"
#include "grid/data/office/files/TDocBody.h"
#include "platform/core/Exception.h"

#include <string>

using skelda::fuzz::Check;
namespace grid = skelda::grid;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size > (1u << 20))
        return 0;
    const std::string_view xml = skelda::fuzz::AsText(Data, Size);
    std::vector<grid::TDocxBookmark> bookmarks;
    try {
        bookmarks = grid::FindDocxBookmarks(xml, "document.xml");
    } catch (const plat::Exception&) {
        return 0;
    }
    for (std::size_t i = 0; i < bookmarks.size(); ++i)
        Check(bookmarks[i].Position >= 0 && (i == 0 || bookmarks[i].Position >= bookmarks[i - 1].Position),
              "bookmark positions go back", bookmarks[i].Name);
    try {
        const grid::TDocBody body(xml, "document.xml");
        for (const auto& bookmark : bookmarks) {
            int first = -1;
            for (const auto& other : bookmarks)
                if (first < 0 && grid::SameBookmarkName(other.Name, bookmark.Name))
                    first = other.Position;
            Check(body.BookmarkPosition(bookmark.Name) == first, "model and search disagree", bookmark.Name);
        }
        const auto again = grid::FindDocxBookmarks(body.DocumentXml(), "written");
        Check(again.size() == bookmarks.size(), "bookmarks lost in writing");
        for (std::size_t i = 0; i < again.size() && i < bookmarks.size(); ++i)
            Check(again[i].Name == bookmarks[i].Name && again[i].Position == bookmarks[i].Position,
                  "bookmark moved in writing", bookmarks[i].Name);
    } catch (const plat::Exception&) {
        Check(bookmarks.empty(), "a body with bookmarks refused by the model");
    }
    return 0;
}
