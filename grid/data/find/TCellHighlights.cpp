#include "grid/data/find/TCellHighlights.h"

#include "foundation/HtmlTagText.h"
#include "grid/data/find/AsciiFold.h"
#include "grid/data/find/ByteScan.h"
#include "grid/support/OnExit.h"
#include "foundation/text/TextKinds.h"

#include <algorithm>

namespace skelda::grid {

using namespace foundation;

namespace {

// A table, not std::toupper: this runs over every cell a highlight reaches, and the locale's
// call per character was the most of its cost.
bool ContainsIgnoringAsciiCase(std::string_view Text, std::string_view Part)
{
    // As std::search answers: the empty part lies in every text but the empty one.
    if (Part.empty())
        return !Text.empty();
    if (Text.size() < Part.size())
        return false;
    const unsigned char First = FoldAscii(Part[0]);
    const std::size_t Last = Text.size() - Part.size();
    for (std::size_t I = 0; I <= Last; ++I) {
        if (FoldAscii(Text[I]) != First)
            continue;
        std::size_t K = 1;
        while (K < Part.size() && FoldAscii(Text[I + K]) == FoldAscii(Part[K]))
            ++K;
        if (K == Part.size())
            return true;
    }
    return false;
}

// Whether Text holds an opening or closing tag named Tag, in any case.
bool HoldsTag(std::string_view Text, std::string_view Tag)
{
    if (Text.find('<') == std::string_view::npos)
        return false;
    const std::string Open = "<" + std::string(Tag) + ">";
    const std::string Close = "</" + std::string(Tag) + ">";
    return ContainsIgnoringAsciiCase(Text, Open) || ContainsIgnoringAsciiCase(Text, Close);
}

// Whether the text is its own visible text: no markup, entities or bytes beyond ASCII.
bool IsPlainAscii(std::string_view Text)
{
    return !TByteScan::Holds<'<', '>', '&'>(Text, true);
}

// Whether tagging Search in Text surely changes nothing, told without decoding the text: a
// text of ASCII without markup or entities is its own visible text, and ASCII letters folded
// match at least where the tagger's upper-casing does. Every other text goes to the tagger, so
// the most cells of a large grid, which lack the text, cost one pass without copies.
bool SurelyLacks(std::string_view Text, std::string_view Search, bool SearchIsPlain, bool DoCase)
{
    if (!SearchIsPlain || !IsPlainAscii(Text))
        return false;
    return DoCase ? Text.find(Search) == std::string_view::npos : !ContainsIgnoringAsciiCase(Text, Search);
}

bool IsRichText(std::string_view Text)
{
    return GetTextKind(Text, true) == tkRtf;
}

}  // namespace

std::string TCellHighlights::TagText(TMatchTag Tag, bool DoCase, const std::string& S, const std::string& Text)
{
    return foundation::InsertMatchTags(S, Text, TagName(Tag), DoCase);
}

std::string TCellHighlights::UntagText(TMatchTag Tag, const std::string& S)
{
    return foundation::RemoveMatchTags(S, TagName(Tag));
}

// ---- The ranges of the operations ---------------------------------------------------------------

TCellHighlights::TRowSpan TCellHighlights::Rows(bool DoFixed) const
{
    if (DoFixed)
        return {TShownRow(0), TShownRow(FHost.RowCount() - 1)};
    return {TShownRow(FHost.FixedRows()), TShownRow(FHost.RowCount() - FHost.FixedFooters() - 1)};
}

// The columns the operations name are real columns counted by the shown ones, with the hidden
// ones added at the end where they reach them too.
TCellHighlights::TColSpan TCellHighlights::Cols(bool DoFixed, bool WithHidden) const
{
    if (DoFixed)
        return {TRealCol(0), TRealCol(FHost.ColCount() - 1)};
    const int Hidden = WithHidden ? FHost.NumHiddenColumns() : 0;
    return {TRealCol(FHost.FixedCols()), TRealCol(FHost.ColCount() - FHost.FixedRightCols() - 1 + Hidden)};
}

// Untagging reaches every real column, the hidden ones too.
TCellHighlights::TColSpan TCellHighlights::AllCols(bool DoFixed) const
{
    if (DoFixed)
        return {TRealCol(0), TRealCol(FHost.TotalColCount() - 1)};
    return Cols(false, true);
}

void TCellHighlights::TagCell(TMatchTag Tag, bool DoCase, TRealCol Col, TShownRow Row, const std::string& Text)
{
    this->Tag({Tag, Text, DoCase}, {Col, Col}, {Row, Row});
}

void TCellHighlights::TagCol(TMatchTag Tag, bool DoFixed, bool DoCase, TRealCol Col, const std::string& Text)
{
    this->Tag({Tag, Text, DoCase}, {Col, Col}, Rows(DoFixed));
}

void TCellHighlights::TagRow(TMatchTag Tag, bool DoFixed, bool DoCase, TShownRow Row, const std::string& Text)
{
    this->Tag({Tag, Text, DoCase}, Cols(DoFixed, false), {Row, Row});
}

void TCellHighlights::TagGrid(TMatchTag Tag, bool DoFixed, bool DoCase, const std::string& Text)
{
    this->Tag({Tag, Text, DoCase}, Cols(DoFixed, Tag == mtHilight), Rows(DoFixed));
}

void TCellHighlights::UntagCell(TMatchTag Tag, TRealCol Col, TShownRow Row)
{
    Untag(Tag, {Col, Col}, {Row, Row});
}

void TCellHighlights::UntagCol(TMatchTag Tag, bool DoFixed, TRealCol Col)
{
    Untag(Tag, {Col, Col}, Rows(DoFixed));
}

void TCellHighlights::UntagRow(TMatchTag Tag, bool DoFixed, TShownRow Row)
{
    Untag(Tag, AllCols(DoFixed), {Row, Row});
}

void TCellHighlights::UntagGrid(TMatchTag Tag, bool DoFixed)
{
    Untag(Tag, AllCols(DoFixed), Rows(DoFixed));
}

// ---- Cells --------------------------------------------------------------------------------------

void TCellHighlights::Tag(const TTagging& Tagging, TColSpan Cols, TRowSpan Rows)
{
    FHost.BeginUpdate();
    const TOnExit End([this] { FHost.EndUpdate(); });
    const TColSpan InCols = Within(Cols, FHost.TotalColCount());
    const TRowSpan InRows = Within(Rows, FHost.RowCount());
    // What holds for every cell is asked once, not once per cell.
    const TTagPass Pass{Tagging, FHost.HasDisplTextEvent(), IsPlainAscii(Tagging.Text)};
    std::string Shown;
    for (TShownRow Row = InRows.First; Row <= InRows.Last; ++Row)
        for (TRealCol Col = InCols.First; Col <= InCols.Last; ++Col)
            TagOne(Pass, Col, Row, Shown);
}

void TCellHighlights::Untag(TMatchTag Tag, TColSpan Cols, TRowSpan Rows)
{
    FHost.BeginUpdate();
    const TOnExit End([this] { FHost.EndUpdate(); });
    const TColSpan InCols = Within(Cols, FHost.TotalColCount());
    const TRowSpan InRows = Within(Rows, FHost.RowCount());
    const bool Event = FHost.HasDisplTextEvent();
    for (TShownRow Row = InRows.First; Row <= InRows.Last; ++Row)
        for (TRealCol Col = InCols.First; Col <= InCols.Last; ++Col)
            UntagOne(Tag, Event, Col, Row);
}

template <class TLine>
TCellHighlights::TSpan<TLine> TCellHighlights::Within(TSpan<TLine> Span, int Count)
{
    return {std::max(Span.First, TLine(0)), std::min(Span.Last, TLine(Count - 1))};
}

bool TCellHighlights::IsBlockBase(TRealCol ACol, TShownRow ARow) const
{
    return FHost.BaseCell(ACol, ARow) == TStoredCell{ACol, ARow};
}

void TCellHighlights::TagOne(const TTagPass& Pass, TRealCol ACol, TShownRow ARow, std::string& Shown)
{
    // Without a display event the stored text is the shown one, read in place; the most cells
    // of a large grid lack the text and are passed on it before their block is looked up. An
    // event is asked only for the bases of blocks, as before.
    const TTagging& Tagging = Pass.Tagging;
    const bool Event = Pass.Event;
    if (Event && !IsBlockBase(ACol, ARow))
        return;
    const std::string& Text = Event ? (Shown = FHost.CellText(ACol, ARow)) : FHost.RawText(ACol, ARow);
    if (SurelyLacks(Text, Tagging.Text, Pass.SearchIsPlain, Tagging.DoCase) || IsRichText(Text))
        return;
    if (!Event && !IsBlockBase(ACol, ARow))
        return;
    // A search without case reads the text as characters, and bytes that are no UTF-8 come back
    // as replacement characters: a text without a match stays as it is, since taking the tags
    // off passes every cell that holds no tag.
    const std::string Tagged = TagText(Tagging.Tag, Tagging.DoCase, Text, Tagging.Text);
    if (Tagged == Text || !HoldsTag(Tagged, TagName(Tagging.Tag)))
        return;
    const std::pair<int, int> At = Key(ACol, ARow);
    auto It = FCells.find(At);
    if (It == FCells.end() || FHost.RawText(ACol, ARow) != It->second.Tagged)
        It = FCells.insert_or_assign(At, TTaggedCell{FHost.RawText(ACol, ARow), Text, {}, {}}).first;
    It->second.Taggings.push_back(Tagging);
    FHost.SetCellText(ACol, ARow, Tagged);
    It->second.Tagged = FHost.RawText(ACol, ARow);
}

void TCellHighlights::UntagOne(TMatchTag Tag, bool Event, TRealCol ACol, TShownRow ARow)
{
    // Every tagged text holds a "<"; the most cells of a large grid hold none and are passed
    // without a look-up, of the tagged cells or of their block.
    if (!Event) {
        if (!TByteScan::Holds<'<'>(FHost.RawText(ACol, ARow), false))
            return;
    }
    if (!IsBlockBase(ACol, ARow))
        return;
    const auto It = FCells.find(Key(ACol, ARow));
    if (It != FCells.end() && FHost.RawText(ACol, ARow) == It->second.Tagged) {
        TTaggedCell& Cell = It->second;
        const auto Removed = std::erase_if(Cell.Taggings, [Tag](const TTagging& T) { return T.Tag == Tag; });
        if (Removed == 0)
            return;
        // The other kind's tags are laid again over the text the first tags went on. Where none
        // of them finds its text there (it matched only in what the first tags wrote), the cell
        // gets its own text back: a text without tags is passed by when they are taken off.
        std::string Text = Cell.Base;
        for (const TTagging& T : Cell.Taggings)
            Text = TagText(T.Tag, T.DoCase, Text, T.Text);
        const bool Tagged = std::any_of(Cell.Taggings.begin(), Cell.Taggings.end(),
                                        [&Text](const TTagging& T) { return HoldsTag(Text, TagName(T.Tag)); });
        if (!Tagged) {
            const std::string Stored = std::move(Cell.Stored);
            FCells.erase(It);
            FHost.SetCellText(ACol, ARow, Stored);
            return;
        }
        FHost.SetCellText(ACol, ARow, Text);
        Cell.Tagged = FHost.RawText(ACol, ARow);
        return;
    }
    if (It != FCells.end())
        FCells.erase(It);
    const std::string Text = Event ? FHost.CellText(ACol, ARow) : FHost.RawText(ACol, ARow);
    if (IsRichText(Text) || !HoldsTag(Text, TagName(Tag)))
        return;
    FHost.SetCellText(ACol, ARow, UntagText(Tag, Text));
}

bool TCellHighlights::TextBeforeTags(TRealCol ACol, TShownRow ARow, std::string& Text) const
{
    const auto It = FCells.find(Key(ACol, ARow));
    if (It == FCells.end() || FHost.RawText(ACol, ARow) != It->second.Tagged)
        return false;
    Text = It->second.Stored;
    return true;
}

}  // namespace skelda::grid
