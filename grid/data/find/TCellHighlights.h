#pragma once

#include "grid/data/find/TFindHost.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid {

// The kinds of match tags: highlighting wraps occurrences in "hi", marking in "e".
enum TMatchTag { mtHilight, mtMark };

// Highlighting and marking occurrences of a text in cells by wrapping them in mini-HTML tags
// that the cell painter shows, and taking the tags out again, over the ranges the grid's
// operations name: real columns and shown rows, the spans of the whole grid counted as the
// operations count them.
//
// The tags are written into the stored text. So that taking them out gives a cell back exactly
// the text it had (its entities and its own markup included), each tagged cell keeps the text
// it held before, the text the tags were laid over and the tags laid, and the text it holds
// since; untagging restores or rebuilds from them while the cell still holds that text, and
// falls back to removing the tags only from a text changed since. Writers read the text before
// tagging through TextBeforeTags. Rich-text cells and covered cells of merged blocks are left
// alone.
class TCellHighlights {
public:
    explicit TCellHighlights(TFindHost& AHost) : FHost(AHost) {}

    static const char* TagName(TMatchTag Tag) { return Tag == mtHilight ? "hi" : "e"; }
    static std::string TagText(TMatchTag Tag, bool DoCase, const std::string& S, const std::string& Text);
    static std::string UntagText(TMatchTag Tag, const std::string& S);

    void TagCell(TMatchTag Tag, bool DoCase, TRealCol Col, TShownRow Row, const std::string& Text);
    void TagCol(TMatchTag Tag, bool DoFixed, bool DoCase, TRealCol Col, const std::string& Text);
    void TagRow(TMatchTag Tag, bool DoFixed, bool DoCase, TShownRow Row, const std::string& Text);
    void TagGrid(TMatchTag Tag, bool DoFixed, bool DoCase, const std::string& Text);
    void UntagCell(TMatchTag Tag, TRealCol Col, TShownRow Row);
    void UntagCol(TMatchTag Tag, bool DoFixed, TRealCol Col);
    void UntagRow(TMatchTag Tag, bool DoFixed, TShownRow Row);
    void UntagGrid(TMatchTag Tag, bool DoFixed);

    // The text the cell held before it was tagged, while it still holds the tagged text.
    bool TextBeforeTags(TRealCol ACol, TShownRow ARow, std::string& Text) const;

private:
    struct TTagging {
        TMatchTag Tag;
        std::string Text;
        bool DoCase;
    };
    // One tagging over a range, with what holds for all its cells: whether the owner rewrites
    // shown texts, and whether the text tagged is plain ASCII without markup or entities.
    struct TTagPass {
        const TTagging& Tagging;
        bool Event;
        bool SearchIsPlain;
    };
    struct TTaggedCell {
        std::string Stored;
        std::string Base;
        std::vector<TTagging> Taggings;
        std::string Tagged;
    };
    // Lines First .. Last of one space.
    template <class TLine>
    struct TSpan {
        TLine First;
        TLine Last;
    };
    using TColSpan = TSpan<TRealCol>;
    using TRowSpan = TSpan<TShownRow>;

    TRowSpan Rows(bool DoFixed) const;
    TColSpan Cols(bool DoFixed, bool WithHidden) const;
    TColSpan AllCols(bool DoFixed) const;
    void Tag(const TTagging& Tagging, TColSpan Cols, TRowSpan Rows);
    void Untag(TMatchTag Tag, TColSpan Cols, TRowSpan Rows);
    // The part of Span that lies within lines 0 .. Count - 1.
    template <class TLine>
    static TSpan<TLine> Within(TSpan<TLine> Span, int Count);
    void TagOne(const TTagPass& Pass, TRealCol ACol, TShownRow ARow, std::string& Shown);
    // Event: whether the owner rewrites shown texts.
    void UntagOne(TMatchTag Tag, bool Event, TRealCol ACol, TShownRow ARow);
    // Whether the cell is one to tag: the base of its block (every cell outside a block is).
    bool IsBlockBase(TRealCol ACol, TShownRow ARow) const;
    // The tagged cells are kept by their column's and row's index.
    static std::pair<int, int> Key(TRealCol ACol, TShownRow ARow) { return {ACol.Index(), ARow.Index()}; }

    TFindHost& FHost;
    std::map<std::pair<int, int>, TTaggedCell> FCells;
};

}  // namespace skelda::grid
