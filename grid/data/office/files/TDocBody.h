#pragma once

#include "grid/data/office/files/OfficeServers.h"

#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

// The limits of a table the word processor makes.
inline constexpr int MaxDocTableColumns = 63;
inline constexpr int MaxDocTableRows = 32767;

// The body of a document held in memory: paragraphs and tables, with what a .docx file held
// kept as its XML (runs, tables, content controls and section properties the grid does not
// touch are written back as they were read).
//
// Positions: characters counted as DocxText.h says, from 0 at the body's start. A paragraph of n
// characters spans n + 1 positions (its end mark last); a table spans its cells' paragraphs plus
// one per row. A position inside a paragraph falls between two characters; a position inside a
// table or another kept block stands for that block's start; positions from the end on stand for
// the end of the body (before a closing section's properties).
//
// Text: line feeds (CR LF, CR or LF) become line breaks, a tab a tab; other control characters
// cannot be written to the file and are left out. Splitting kept text divides a run where the
// position falls inside one; inside other kept elements (a hyperlink, a field) the position moves
// to that element's end.
//
// Errors: plat::Exception for a negative position, a table beyond the word processor's limits
// (1 … 32,767 rows, 1 … 63 columns) and a cell out of the table.
class TDocBody {
public:
    class TTable;

    // A new body: one empty paragraph.
    TDocBody();
    // The body of a document.xml (raises plat::Exception naming Origin when the XML is not
    // well-formed or has no body).
    TDocBody(std::string_view DocumentXml, const std::string& Origin);
    ~TDocBody();
    TDocBody(const TDocBody&) = delete;
    TDocBody& operator=(const TDocBody&) = delete;

    int Length() const;
    // Each returns the position after what it inserted.
    int InsertText(int Position, std::string_view Text);
    int InsertParagraphMark(int Position);
    // An empty paragraph at the end.
    void AppendParagraph();
    int LastParagraphStart() const;
    std::optional<int> BookmarkPosition(std::string_view Name) const;
    // A table of empty cells at Position: before the paragraph that starts there, after one whose
    // end mark is there, splitting one that the position lies inside; a paragraph always follows
    // a table. The table lives as long as the body.
    IDocTable& InsertTable(int Position, int Rows, int Columns);
    // The document.xml of the body: the read one with its body replaced, or a new one.
    std::string DocumentXml() const;

    // The pieces of the body; public so that the file's helpers can write them.
    struct TInline;
    struct TParagraph;

private:
    struct TBlock;
    struct TPlace {
        std::size_t Block = 0;
        int Start = 0;
        int Offset = 0;
        bool AtEnd = false;
    };

    TPlace Locate(int Position) const;
    std::size_t EndIndex() const;
    std::size_t SplitInlines(TParagraph& Paragraph, int Offset);
    std::size_t SplitParagraph(std::size_t Block, int Offset);

    std::unique_ptr<pugi::xml_document> FRead;
    // Where the pieces of divided runs live.
    std::unique_ptr<pugi::xml_document> FPieces;
    std::vector<TBlock> FBlocks;
};

}  // namespace skelda::grid
