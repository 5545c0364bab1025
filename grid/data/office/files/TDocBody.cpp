/*
 * Holds a word-processing document's body as an ordered list of blocks (paragraphs, grid-inserted
 * tables, body elements kept as read) and writes it back as XML. Positions count a paragraph's
 * characters plus one for its mark, and a table its rows plus each cell's characters plus one.
 * Locate turns a position into a block and an offset, where inserts split text, runs or
 * paragraphs. Kept elements are node handles into FRead or FPieces (trimmed copies of split runs),
 * both living as long as the body. A trailing sectPr takes no positions and stays last.
 */
#include "grid/data/office/files/TDocBody.h"

#include "grid/data/office/files/DocTableWidths.h"
#include "grid/data/office/files/DocxText.h"
#include "grid/data/office/files/OfficeXml.h"
#include "platform/core/Exception.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <climits>

namespace skelda::grid {

namespace {

// The bytes of code points [From, To) of Text.
std::string Utf8Slice(std::string_view Text, int From, int To)
{
    // Only lead bytes advance index, so it counts code points. begin and end default to the text's
    // end: a From past the last code point gives an empty string, and To = INT_MAX takes the rest.
    // For example, "héllo" with From 1 and To 3 gives "él".
    std::size_t begin = Text.size();
    std::size_t end = Text.size();
    int index = -1;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if ((static_cast<unsigned char>(Text[i]) & 0xC0) == 0x80)
            continue;
        ++index;
        if (index == From)
            begin = i;
        if (index == To) {
            end = i;
            break;
        }
    }
    return begin >= end ? std::string() : std::string(Text.substr(begin, end - begin));
}

}  // namespace

// A piece of paragraph content. Text holds characters the grid inserted. Break is a line break
// counted as one character. Kept is an element of a read paragraph, with Chars taken from
// ElementChars.
struct TDocBody::TInline {
    enum class EKind { Text, Break, Kept };
    EKind Kind = EKind::Text;
    std::string Text;
    pugi::xml_node Node;
    int Chars = 0;
};

struct TDocBody::TParagraph {
    // The paragraph's properties as read, or none.
    pugi::xml_node Properties;
    // An alignment the grid set (wdAlignParagraph...), or -1.
    int Alignment = -1;
    std::vector<TInline> Inlines;

    // These are the inline characters only; TBlock::Length adds the paragraph mark.
    int Chars() const
    {
        int chars = 0;
        for (const TInline& piece : Inlines)
            chars += piece.Chars;
        return chars;
    }
};

namespace {

using TInlines = std::vector<TDocBody::TInline>;

}  // namespace

// A table the grid creates and hands out as IDocTable. Each cell is one paragraph, and cells are
// stored row by row.
class TDocBody::TTable final : public IDocTable {
public:
    TTable(int Rows, int Columns) : FRows(Rows), FColumns(Columns), FCells(static_cast<std::size_t>(Rows) * Columns) {}

    void InsertAfter(int Row, int Column, const std::string& Text) override;
    void SetAlignment(int Row, int Column, int Alignment) override;

    // Each row adds one, and each cell adds its characters plus one mark, so an empty 2 x 2 table
    // counts 2 + 4 = 6 positions.
    int Chars() const
    {
        int chars = FRows;
        for (const TParagraph& cell : FCells)
            chars += cell.Chars() + 1;
        return chars;
    }
    int Rows() const { return FRows; }
    int Columns() const { return FColumns; }
    const TParagraph& Cell(int Row, int Column) const { return FCells[Index(Row, Column)]; }

private:
    // Rows and columns are 1-based, and any pair outside the table raises before the vector is
    // indexed.
    std::size_t Index(int Row, int Column) const
    {
        if (Row < 1 || Row > FRows || Column < 1 || Column > FColumns)
            throw plat::Exception("The table has no cell (" + std::to_string(Row) + ", " + std::to_string(Column) +
                                  ")");
        return static_cast<std::size_t>(Row - 1) * FColumns + static_cast<std::size_t>(Column - 1);
    }

    int FRows;
    int FColumns;
    std::vector<TParagraph> FCells;
};

// One body block. A paragraph uses Paragraph, a table owns Table, and a kept body element uses
// Node with Chars from ElementChars.
struct TDocBody::TBlock {
    enum class EKind { Paragraph, Table, Kept };
    EKind Kind = EKind::Paragraph;
    TParagraph Paragraph;
    std::unique_ptr<TTable> Table;
    pugi::xml_node Node;
    int Chars = 0;

    int Length() const
    {
        switch (Kind) {
            case EKind::Paragraph:
                // The +1 is the paragraph mark, so a paragraph "ab" spans 3 positions.
                return Paragraph.Chars() + 1;
            case EKind::Table:
                return Table->Chars();
            case EKind::Kept:
                break;
        }
        return Chars;
    }
    // A kept block whose element is a "p" also counts as a paragraph, for LastParagraphStart and
    // for the paragraph InsertTable requires after a table.
    bool IsParagraph() const { return Kind == EKind::Paragraph || (Kind == EKind::Kept && LocalName(Node) == "p"); }
};

namespace {

// Text as inlines: runs of characters, with line breaks between them; control characters other
// than the tab have no place in the file.
TInlines MakeInlines(std::string_view AText)
{
    // Only characters XML allows go into the document, or no word processor opens any of it: a
    // byte that is not UTF-8 and the non-characters U+FFFE and U+FFFF become U+FFFD, and the
    // control characters but the tab go (line breaks become breaks of their own).
    const std::string Text = plat::Utf8Sanitize(AText);
    // "a\r\nb" gives Text "a", one Break, then Text "b", for 3 characters. CR LF makes one break,
    // while a lone CR or LF each makes its own.
    TInlines inlines;
    std::string piece;
    const auto flush = [&] {
        if (!piece.empty())
            inlines.push_back({TDocBody::TInline::EKind::Text, piece, {}, CodePointCount(piece)});
        piece.clear();
    };
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n')
                ++i;
            flush();
            inlines.push_back({TDocBody::TInline::EKind::Break, {}, {}, 1});
        } else if (Text.compare(i, 2, "\xEF\xBF") == 0 && i + 2 < Text.size() &&
                   (Text[i + 2] == '\xBE' || Text[i + 2] == '\xBF')) {
            // These three bytes are the UTF-8 form of U+FFFD. The two sequences matched above are
            // U+FFFE and U+FFFF, and both are replaced by it.
            piece += "\xEF\xBF\xBD";
            i += 2;
        } else if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') {
            // Bytes of multi-byte characters are at least 0x80 and pass here, while the other
            // control characters are dropped.
            piece += c;
        }
    }
    flush();
    return inlines;
}

int InlinesChars(const TInlines& Inlines)
{
    int chars = 0;
    for (const auto& piece : Inlines)
        chars += piece.Chars;
    return chars;
}

// Keeps of a copied run the characters [From, To): its properties stay, text elements are cut.
void TrimRun(pugi::xml_node Run, int From, int To)
{
    // Non-element children and rPr stay and count nothing, and next is read before a child may be
    // removed. An element with no characters stays when its position lies in [From, To). A longer
    // element that straddles a cut is sliced, while a one-character element is kept or dropped
    // whole. So t "hello" trimmed to [0, 2) keeps "he", and to [2, INT_MAX) keeps "llo".
    int at = 0;
    for (pugi::xml_node child = Run.first_child(); child;) {
        const pugi::xml_node next = child.next_sibling();
        if (child.type() != pugi::node_element || LocalName(child) == "rPr") {
            child = next;
            continue;
        }
        const int length = ElementChars(child);
        const bool keep = length == 0 ? at >= From && at < To : at + length > From && at < To;
        if (!keep) {
            Run.remove_child(child);
        } else if (length > 1 && (at < From || at + length > To)) {
            const std::string text =
                Utf8Slice(child.text().get(), std::max(From - at, 0), std::min(To, at + length) - at);
            child.text().set(text.c_str());
        }
        at += length;
        child = next;
    }
}

void WriteParagraph(pugi::xml_node Parent, const TDocBody::TParagraph& Paragraph, const std::string& Prefix);

}  // namespace

// The new text goes after whatever the cell already holds; its line breaks become breaks within
// the cell's one paragraph.
void TDocBody::TTable::InsertAfter(int Row, int Column, const std::string& Text)
{
    TParagraph& cell = FCells[Index(Row, Column)];
    TInlines more = MakeInlines(Text);
    cell.Inlines.insert(cell.Inlines.end(), more.begin(), more.end());
}

void TDocBody::TTable::SetAlignment(int Row, int Column, int Alignment)
{
    // Values 0 to 3 index WriteParagraph's table of left, center, right and both.
    if (Alignment < 0 || Alignment > 3)
        throw plat::Exception("Unknown paragraph alignment " + std::to_string(Alignment));
    FCells[Index(Row, Column)].Alignment = Alignment;
}

TDocBody::TDocBody() : FPieces(std::make_unique<pugi::xml_document>())
{
    // A new body holds one empty paragraph of length 1. FRead stays null, which DocumentXml takes
    // as the signal to build a new document.
    FBlocks.emplace_back();
}

TDocBody::TDocBody(std::string_view DocumentXml, const std::string& Origin)
    : FRead(std::make_unique<pugi::xml_document>()), FPieces(std::make_unique<pugi::xml_document>())
{
    ParseXml(*FRead, DocumentXml, Origin);
    const pugi::xml_node body = ChildNamed(FRead->document_element(), "body");
    if (!body)
        throw plat::Exception(Origin + " holds no document body");
    // Non-element nodes between blocks are skipped, so they are not written back.
    for (pugi::xml_node node = body.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        TBlock block;
        if (LocalName(node) == "p") {
            for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
                if (child.type() != pugi::node_element)
                    continue;
                // Only the first pPr becomes the paragraph's properties. Every other child, a
                // later pPr included, is kept as an inline in document order.
                if (LocalName(child) == "pPr" && !block.Paragraph.Properties)
                    block.Paragraph.Properties = child;
                else
                    block.Paragraph.Inlines.push_back({TInline::EKind::Kept, {}, child, ElementChars(child)});
            }
        } else {
            // Any other body element, such as a read table or the sectPr, is kept whole with its
            // character count.
            block.Kind = TBlock::EKind::Kept;
            block.Node = node;
            block.Chars = ElementChars(node);
        }
        FBlocks.push_back(std::move(block));
    }
}

TDocBody::~TDocBody() = default;

int TDocBody::Length() const
{
    int length = 0;
    for (std::size_t i = 0; i < EndIndex(); ++i)
        length += FBlocks[i].Length();
    return length;
}

std::size_t TDocBody::EndIndex() const
{
    // Section properties that close the body take no positions. Appends and end inserts go before
    // them, so they stay the body's last element.
    if (!FBlocks.empty() && FBlocks.back().Kind == TBlock::EKind::Kept && LocalName(FBlocks.back().Node) == "sectPr")
        return FBlocks.size() - 1;
    return FBlocks.size();
}

TDocBody::TPlace TDocBody::Locate(int Position) const
{
    if (Position < 0)
        throw plat::Exception("Invalid document position " + std::to_string(Position));
    // Each block covers [start, start + length). With paragraphs "ab" (3) and "c" (2), position 3
    // is block 1 at offset 0. Positions 5 and 9 both give the end with Start 5, so a position past
    // the end acts as the end.
    int start = 0;
    for (std::size_t i = 0; i < EndIndex(); ++i) {
        const int length = FBlocks[i].Length();
        if (Position < start + length)
            return {i, start, Position - start, false};
        start += length;
    }
    return {EndIndex(), start, 0, true};
}

std::size_t TDocBody::SplitInlines(TParagraph& Paragraph, int Offset)
{
    // Returns the index of the first inline at or after Offset, splitting the one that straddles
    // it. Offset 0 gives 0, and an Offset at or past all inlines gives their count.
    int at = 0;
    for (std::size_t i = 0; i < Paragraph.Inlines.size(); ++i) {
        if (at >= Offset)
            return i;
        TInline& piece = Paragraph.Inlines[i];
        if (at + piece.Chars <= Offset) {
            at += piece.Chars;
            continue;
        }
        const int inside = Offset - at;
        if (piece.Kind == TInline::EKind::Text) {
            // The text is cut by code points, and the two halves' counts sum to the original
            // count.
            TInline rest{TInline::EKind::Text, Utf8Slice(piece.Text, inside, INT_MAX), {}, piece.Chars - inside};
            piece.Text = Utf8Slice(piece.Text, 0, inside);
            piece.Chars = inside;
            Paragraph.Inlines.insert(Paragraph.Inlines.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(rest));
        } else if (piece.Kind == TInline::EKind::Kept && LocalName(piece.Node) == "r") {
            // Both halves are copies owned by FPieces and cut with TrimRun, while the read run
            // itself is left unchanged. The second half's count is the total less the first's, so
            // the paragraph's length stays the same.
            pugi::xml_node first = FPieces->append_copy(piece.Node);
            pugi::xml_node second = FPieces->append_copy(piece.Node);
            TrimRun(first, 0, inside);
            TrimRun(second, inside, INT_MAX);
            const int total = piece.Chars;
            piece.Node = first;
            piece.Chars = ElementChars(first);
            Paragraph.Inlines.insert(Paragraph.Inlines.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                     TInline{TInline::EKind::Kept, {}, second, total - ElementChars(first)});
        }
        // A straddled kept element that is not a run is not split, so the insertion point falls
        // after the whole element.
        return i + 1;
    }
    return Paragraph.Inlines.size();
}

std::size_t TDocBody::SplitParagraph(std::size_t Block, int Offset)
{
    TParagraph& first = FBlocks[Block].Paragraph;
    const std::size_t at = SplitInlines(first, Offset);
    TBlock second;
    // The new paragraph shares the properties node and the alignment. WriteParagraph copies the
    // node once for each paragraph.
    second.Paragraph.Properties = first.Properties;
    second.Paragraph.Alignment = first.Alignment;
    second.Paragraph.Inlines.assign(std::make_move_iterator(first.Inlines.begin() + static_cast<std::ptrdiff_t>(at)),
                                    std::make_move_iterator(first.Inlines.end()));
    first.Inlines.erase(first.Inlines.begin() + static_cast<std::ptrdiff_t>(at), first.Inlines.end());
    FBlocks.insert(FBlocks.begin() + static_cast<std::ptrdiff_t>(Block) + 1, std::move(second));
    return Block + 1;
}

int TDocBody::InsertText(int Position, std::string_view Text)
{
    TInlines inlines = MakeInlines(Text);
    const int chars = InlinesChars(inlines);
    const TPlace place = Locate(Position);
    if (!place.AtEnd && FBlocks[place.Block].Kind == TBlock::EKind::Paragraph) {
        TParagraph& paragraph = FBlocks[place.Block].Paragraph;
        const std::size_t at = SplitInlines(paragraph, place.Offset);
        paragraph.Inlines.insert(paragraph.Inlines.begin() + static_cast<std::ptrdiff_t>(at), inlines.begin(),
                                 inlines.end());
        // Inserting "xy" at 1 into "ab" gives "axyb" and returns 3, the position just after the
        // new text.
        return place.Start + place.Offset + chars;
    }
    // At the end, or at a table or kept block, the text becomes a new paragraph placed before that
    // block; at the end it goes before the sectPr. The returned position sits before the new
    // paragraph's mark.
    TBlock block;
    block.Paragraph.Inlines = std::move(inlines);
    FBlocks.insert(FBlocks.begin() + static_cast<std::ptrdiff_t>(place.Block), std::move(block));
    return place.Start + chars;
}

int TDocBody::InsertParagraphMark(int Position)
{
    const TPlace place = Locate(Position);
    if (!place.AtEnd && FBlocks[place.Block].Kind == TBlock::EKind::Paragraph) {
        SplitParagraph(place.Block, place.Offset);
        // The returned position follows the new mark, which is the start of the second half.
        return place.Start + place.Offset + 1;
    }
    // Elsewhere an empty paragraph goes before the block, and the position after its mark is
    // returned.
    FBlocks.insert(FBlocks.begin() + static_cast<std::ptrdiff_t>(place.Block), TBlock());
    return place.Start + 1;
}

void TDocBody::AppendParagraph()
{
    FBlocks.insert(FBlocks.begin() + static_cast<std::ptrdiff_t>(EndIndex()), TBlock());
}

int TDocBody::LastParagraphStart() const
{
    int start = 0;
    int last = 0;
    // The result is 0 when no block before EndIndex is a paragraph.
    for (std::size_t i = 0; i < EndIndex(); ++i) {
        if (FBlocks[i].IsParagraph())
            last = start;
        start += FBlocks[i].Length();
    }
    return last;
}

std::optional<int> TDocBody::BookmarkPosition(std::string_view Name) const
{
    int start = 0;
    // Every block is searched, the trailing sectPr too. Tables hold only the grid's text and are
    // skipped, though their length still counts. A non-negative offset from BookmarkOffset counts
    // as found.
    for (const TBlock& block : FBlocks) {
        if (block.Kind == TBlock::EKind::Kept) {
            if (const int offset = BookmarkOffset(block.Node, Name); offset >= 0)
                return start + offset;
        } else if (block.Kind == TBlock::EKind::Paragraph) {
            int at = start;
            for (const TInline& piece : block.Paragraph.Inlines) {
                if (piece.Kind == TInline::EKind::Kept)
                    if (const int offset = BookmarkOffset(piece.Node, Name); offset >= 0)
                        return at + offset;
                at += piece.Chars;
            }
        }
        start += block.Length();
    }
    return std::nullopt;
}

IDocTable& TDocBody::InsertTable(int Position, int Rows, int Columns)
{
    if (Rows < 1 || Rows > MaxDocTableRows || Columns < 1 || Columns > MaxDocTableColumns)
        throw plat::Exception("A table has 1 to " + std::to_string(MaxDocTableRows) + " rows and 1 to " +
                              std::to_string(MaxDocTableColumns) + " columns, not " + std::to_string(Rows) + " x " +
                              std::to_string(Columns));
    const TPlace place = Locate(Position);
    std::size_t at = place.Block;
    // Inside a paragraph's text, the paragraph is split and the table goes between the halves. At
    // the paragraph's mark (offset ≥ chars) the table goes after it. At offset 0, at a table or
    // kept block, or at the end, it goes before that block.
    if (!place.AtEnd && FBlocks[place.Block].Kind == TBlock::EKind::Paragraph && place.Offset > 0) {
        const int chars = FBlocks[place.Block].Paragraph.Chars();
        at = place.Offset >= chars ? place.Block + 1 : SplitParagraph(place.Block, place.Offset);
    }
    TBlock block;
    block.Kind = TBlock::EKind::Table;
    block.Table = std::make_unique<TTable>(Rows, Columns);
    // The table lives on the heap, so the returned reference stays valid when later inserts
    // reallocate FBlocks.
    TTable& table = *block.Table;
    FBlocks.insert(FBlocks.begin() + static_cast<std::ptrdiff_t>(at), std::move(block));
    // This makes the block after the table a paragraph. A table therefore never ends the text
    // before the sectPr, and never sits directly before a non-paragraph block.
    if (at + 1 >= EndIndex() || !FBlocks[at + 1].IsParagraph())
        FBlocks.insert(FBlocks.begin() + static_cast<std::ptrdiff_t>(at) + 1, TBlock());
    return table;
}

namespace {

void WriteParagraph(pugi::xml_node Parent, const TDocBody::TParagraph& Paragraph, const std::string& Prefix)
{
    // Alignment indexes this table, from 0 to 3 as SetAlignment allows, and -1 skips it.
    static const char* const kAlignments[] = {"left", "center", "right", "both"};
    pugi::xml_node p = Parent.append_child((Prefix + "p").c_str());
    pugi::xml_node properties;
    if (Paragraph.Properties)
        properties = p.append_copy(Paragraph.Properties);
    if (Paragraph.Alignment >= 0) {
        if (!properties)
            properties = p.append_child((Prefix + "pPr").c_str());
        // An existing jc keeps its element and only its val changes, so the grid's alignment
        // overrides the read one.
        pugi::xml_node jc = ChildNamed(properties, "jc");
        if (!jc) {
            jc = properties.append_child((Prefix + "jc").c_str());
            jc.append_attribute((Prefix + "val").c_str());
        }
        AttributeNamed(jc, "val").set_value(kAlignments[Paragraph.Alignment]);
    }
    pugi::xml_node run;
    for (const TDocBody::TInline& piece : Paragraph.Inlines) {
        // A kept element closes the current run, so text after it opens a new run. Consecutive
        // Text and Break inlines share one run.
        if (piece.Kind == TDocBody::TInline::EKind::Kept) {
            p.append_copy(piece.Node);
            run = pugi::xml_node();
            continue;
        }
        if (!run)
            run = p.append_child((Prefix + "r").c_str());
        if (piece.Kind == TDocBody::TInline::EKind::Break) {
            run.append_child((Prefix + "br").c_str());
            continue;
        }
        // Tabs become tab elements between t elements. "a\tb" writes t "a", a tab, then t "b", and
        // a lone "\t" writes only a tab, with no empty t.
        std::size_t from = 0;
        while (from <= piece.Text.size()) {
            const std::size_t tab = piece.Text.find('\t', from);
            const std::size_t to = tab == std::string::npos ? piece.Text.size() : tab;
            if (to > from) {
                pugi::xml_node t = run.append_child((Prefix + "t").c_str());
                // xml:space="preserve" keeps leading and trailing blanks, which XML readers may
                // otherwise drop.
                t.append_attribute("xml:space") = "preserve";
                t.text().set(piece.Text.substr(from, to - from).c_str());
            }
            if (tab == std::string::npos)
                break;
            run.append_child((Prefix + "tab").c_str());
            from = tab + 1;
        }
    }
}

// The lines of a paragraph's text: its line breaks divide them.
std::vector<std::string> Lines(const TDocBody::TParagraph& Paragraph)
{
    std::vector<std::string> lines(1);
    // Kept inlines carry no Text, so they add nothing to a line.
    for (const auto& piece : Paragraph.Inlines) {
        if (piece.Kind == TDocBody::TInline::EKind::Break)
            lines.emplace_back();
        else
            lines.back() += piece.Text;
    }
    return lines;
}

// What each column's texts take; the first row holds the headings, which do not break.
std::vector<TDocColumnText> ColumnTexts(const TDocBody::TTable& Table)
{
    std::vector<TDocColumnText> columns(static_cast<std::size_t>(Table.Columns()));
    for (int r = 1; r <= Table.Rows(); ++r)
        for (int c = 1; c <= Table.Columns(); ++c) {
            TDocColumnText& column = columns[static_cast<std::size_t>(c - 1)];
            for (const std::string& line : Lines(Table.Cell(r, c))) {
                const int lineTwips = DefaultDocTextTwips(line);
                column.LineTwips = std::max(column.LineTwips, lineTwips);
                // Row 1 must fit on one line, so its word width is the width of its whole line.
                column.WordTwips = std::max(column.WordTwips, r == 1 ? lineTwips : DefaultDocWordTwips(line));
                column.CharTwips = std::max(column.CharTwips, DefaultDocCharTwips(line));
            }
        }
    return columns;
}

// The page's width between its margins as the section gives it, in twips.
int PageTextTwips(const pugi::xml_node& SectionProperties)
{
    const pugi::xml_node size = ChildNamed(SectionProperties, "pgSz");
    const pugi::xml_node margins = ChildNamed(SectionProperties, "pgMar");
    // Missing elements or attributes read as 0, and 11906 − 1440 − 1440 gives 9026. A width that
    // is zero, negative or too large for an int falls back to DefaultPageTextTwips.
    const long long width = AttributeNamed(size, "w").as_llong(0) - AttributeNamed(margins, "left").as_llong(0) -
                            AttributeNamed(margins, "right").as_llong(0);
    return width > 0 && width <= INT_MAX ? static_cast<int>(width) : DefaultPageTextTwips;
}

// The section of a document turned for a wide table: an A4 page in landscape, margins of an inch
// (LandscapePageTextTwips between them).
void AppendLandscapeSection(pugi::xml_node Body, const std::string& Prefix)
{
    pugi::xml_node section = Body.append_child((Prefix + "sectPr").c_str());
    pugi::xml_node size = section.append_child((Prefix + "pgSz").c_str());
    // The page is 16838 wide and 11906 high, in twips. Margins of 1440 on each side leave 13958
    // between left and right.
    size.append_attribute((Prefix + "w").c_str()) = "16838";
    size.append_attribute((Prefix + "h").c_str()) = "11906";
    size.append_attribute((Prefix + "orient").c_str()) = "landscape";
    pugi::xml_node margins = section.append_child((Prefix + "pgMar").c_str());
    for (const char* side : {"top", "right", "bottom", "left"})
        margins.append_attribute((Prefix + side).c_str()) = "1440";
    for (const char* side : {"header", "footer"})
        margins.append_attribute((Prefix + side).c_str()) = "720";
    margins.append_attribute((Prefix + "gutter").c_str()) = "0";
}

// A table with single borders round and between its cells, its columns as wide as their texts
// within the page's text width, with narrow cell margins where the default ones leave a column
// too narrow for its text.
void WriteTable(pugi::xml_node Parent, const TDocBody::TTable& Table, int PageTwips, const std::string& Prefix)
{
    const auto child = [&](pugi::xml_node Node, const char* Name) {
        return Node.append_child((Prefix + Name).c_str());
    };
    const auto attribute = [&](pugi::xml_node Node, const char* Name, const std::string& Value) {
        Node.append_attribute((Prefix + Name).c_str()) = Value.c_str();
    };
    // The layout gives one width per column within PageTwips, and the same strings feed both
    // gridCol and each cell's tcW.
    const TDocTableLayout layout = DocTableLayout(ColumnTexts(Table), PageTwips);
    std::vector<std::string> columnTwips;
    for (const int width : layout.Widths)
        columnTwips.push_back(std::to_string(width));
    pugi::xml_node tbl = child(Parent, "tbl");
    pugi::xml_node properties = child(tbl, "tblPr");
    pugi::xml_node width = child(properties, "tblW");
    attribute(width, "w", "0");
    attribute(width, "type", "auto");
    pugi::xml_node borders = child(properties, "tblBorders");
    for (const char* edge : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        pugi::xml_node border = child(borders, edge);
        attribute(border, "val", "single");
        attribute(border, "sz", "4");
        attribute(border, "space", "0");
        attribute(border, "color", "auto");
    }
    // Cell margins are written only when the layout chose something other than the default.
    // CellMarginTwips covers both sides, so each side gets half.
    if (layout.CellMarginTwips != DocCellMarginTwips) {
        pugi::xml_node margins = child(properties, "tblCellMar");
        for (const char* side : {"left", "right"}) {
            pugi::xml_node margin = child(margins, side);
            attribute(margin, "w", std::to_string(layout.CellMarginTwips / 2));
            attribute(margin, "type", "dxa");
        }
    }
    pugi::xml_node grid = child(tbl, "tblGrid");
    for (const std::string& width : columnTwips)
        attribute(child(grid, "gridCol"), "w", width);
    for (int r = 1; r <= Table.Rows(); ++r) {
        pugi::xml_node row = child(tbl, "tr");
        for (int c = 1; c <= Table.Columns(); ++c) {
            pugi::xml_node cell = child(row, "tc");
            // Each cell repeats its grid column's width in dxa, which is twips, and holds exactly
            // one paragraph.
            pugi::xml_node cellWidth = child(child(cell, "tcPr"), "tcW");
            attribute(cellWidth, "w", columnTwips[static_cast<std::size_t>(c - 1)]);
            attribute(cellWidth, "type", "dxa");
            WriteParagraph(cell, Table.Cell(r, c), Prefix);
        }
    }
}

}  // namespace

std::string TDocBody::DocumentXml() const
{
    pugi::xml_document document;
    pugi::xml_node body;
    if (FRead) {
        // A read document is copied whole and only its body is emptied, so the root, its
        // namespaces and everything outside the body survive. The blocks then refill the body.
        document.reset(*FRead);
        body = ChildNamed(document.document_element(), "body");
        while (body.first_child())
            body.remove_child(body.first_child());
    } else {
        // A new document declares the w and r namespaces on its root element.
        pugi::xml_node root = document.append_child("w:document");
        root.append_attribute("xmlns:w") = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
        root.append_attribute("xmlns:r") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
        body = root.append_child("w:body");
    }
    // New elements take the body's own prefix, "w:" for a new document, so they match the naming
    // of a read document.
    const std::string prefix = PrefixOf(body);
    const bool ownSection = EndIndex() < FBlocks.size();
    // A trailing sectPr supplies the page width, and with it the page is never turned.
    int pageTwips = ownSection ? PageTextTwips(FBlocks.back().Node) : DefaultPageTextTwips;
    // A document that does not describe its page takes a turned one for a table that the upright
    // page cannot hold even with narrow cell margins; a page the document describes stays its own.
    const bool turned = !ownSection && std::any_of(FBlocks.begin(), FBlocks.end(), [&](const TBlock& block) {
        return block.Kind == TBlock::EKind::Table &&
               DocTableLeastTwips(ColumnTexts(*block.Table), DocNarrowCellMarginTwips) > pageTwips;
    });
    if (turned)
        pageTwips = LandscapePageTextTwips;
    // Blocks are written in order, so a kept trailing sectPr is written last.
    for (const TBlock& block : FBlocks) {
        switch (block.Kind) {
            case TBlock::EKind::Paragraph:
                WriteParagraph(body, block.Paragraph, prefix);
                break;
            case TBlock::EKind::Table:
                WriteTable(body, *block.Table, pageTwips, prefix);
                break;
            case TBlock::EKind::Kept:
                body.append_copy(block.Node);
                break;
        }
    }
    // The landscape section is appended after all blocks, so it ends the body.
    if (turned)
        AppendLandscapeSection(body, prefix);
    return SaveXml(document);
}

}  // namespace skelda::grid
