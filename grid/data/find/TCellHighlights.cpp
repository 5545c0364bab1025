#include "grid/data/find/TCellHighlights.h"

#include "foundation/HtmlTagText.h"
#include "grid/support/OnExit.h"
#include "foundation/text/TextKinds.h"

#include <algorithm>
#include <cctype>

namespace skelda::grid {

namespace {

bool SameAsciiLetter(char A, char B)
{
    return std::toupper(static_cast<unsigned char>(A)) == std::toupper(static_cast<unsigned char>(B));
}

bool ContainsIgnoringAsciiCase(std::string_view Text, std::string_view Part)
{
    return std::search(Text.begin(), Text.end(), Part.begin(), Part.end(), SameAsciiLetter) != Text.end();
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

bool IsPlainAscii(std::string_view Text)
{
    return std::none_of(Text.begin(), Text.end(), [](char C) {
        return static_cast<unsigned char>(C) >= 0x80 || C == '<' || C == '>' || C == '&';
    });
}

// Whether tagging Search in Text surely changes nothing, told without decoding the text: a
// text of ASCII without markup or entities is its own visible text, and ASCII letters folded
// match at least where the tagger's upper-casing does. Every other text goes to the tagger, so
// the most cells of a large grid, which lack the text, cost one pass without copies.
bool SurelyLacks(std::string_view Text, std::string_view Search, bool DoCase)
{
    if (!IsPlainAscii(Text) || !IsPlainAscii(Search))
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

TCellHighlights::TSpan TCellHighlights::Rows(bool DoFixed) const
{
    if (DoFixed)
        return {0, FHost.RowCount() - 1};
    return {FHost.FixedRows(), FHost.RowCount() - FHost.FixedFooters() - 1};
}

TCellHighlights::TSpan TCellHighlights::Cols(bool DoFixed, bool WithHidden) const
{
    if (DoFixed)
        return {0, FHost.ColCount() - 1};
    const int Hidden = WithHidden ? FHost.NumHiddenColumns() : 0;
    return {FHost.FixedCols(), FHost.ColCount() - FHost.FixedRightCols() - 1 + Hidden};
}

// Untagging reaches every real column, the hidden ones too.
TCellHighlights::TSpan TCellHighlights::AllCols(bool DoFixed) const
{
    if (DoFixed)
        return {0, FHost.ColCount() + FHost.NumHiddenColumns() - 1};
    return Cols(false, true);
}

void TCellHighlights::TagCell(TMatchTag Tag, bool DoCase, int Col, int Row, const std::string& Text)
{
    this->Tag({Tag, Text, DoCase}, {Col, Col}, {Row, Row});
}

void TCellHighlights::TagCol(TMatchTag Tag, bool DoFixed, bool DoCase, int Col, const std::string& Text)
{
    this->Tag({Tag, Text, DoCase}, {Col, Col}, Rows(DoFixed));
}

void TCellHighlights::TagRow(TMatchTag Tag, bool DoFixed, bool DoCase, int Row, const std::string& Text)
{
    this->Tag({Tag, Text, DoCase}, Cols(DoFixed, false), {Row, Row});
}

void TCellHighlights::TagGrid(TMatchTag Tag, bool DoFixed, bool DoCase, const std::string& Text)
{
    this->Tag({Tag, Text, DoCase}, Cols(DoFixed, Tag == mtHilight), Rows(DoFixed));
}

void TCellHighlights::UntagCell(TMatchTag Tag, int Col, int Row)
{
    Untag(Tag, {Col, Col}, {Row, Row});
}

void TCellHighlights::UntagCol(TMatchTag Tag, bool DoFixed, int Col)
{
    Untag(Tag, {Col, Col}, Rows(DoFixed));
}

void TCellHighlights::UntagRow(TMatchTag Tag, bool DoFixed, int Row)
{
    Untag(Tag, AllCols(DoFixed), {Row, Row});
}

void TCellHighlights::UntagGrid(TMatchTag Tag, bool DoFixed)
{
    Untag(Tag, AllCols(DoFixed), Rows(DoFixed));
}

// ---- Cells --------------------------------------------------------------------------------------

void TCellHighlights::Tag(const TTagging& Tagging, TSpan Cols, TSpan Rows)
{
    FHost.BeginUpdate();
    const TOnExit End([this] { FHost.EndUpdate(); });
    for (int Row = Rows.First; Row <= Rows.Last; ++Row)
        for (int Col = Cols.First; Col <= Cols.Last; ++Col)
            if (Taggable(Col, Row))
                TagOne(Tagging, Col, Row);
}

void TCellHighlights::Untag(TMatchTag Tag, TSpan Cols, TSpan Rows)
{
    FHost.BeginUpdate();
    const TOnExit End([this] { FHost.EndUpdate(); });
    for (int Row = Rows.First; Row <= Rows.Last; ++Row)
        for (int Col = Cols.First; Col <= Cols.Last; ++Col)
            if (Taggable(Col, Row))
                UntagOne(Tag, Col, Row);
}

bool TCellHighlights::Taggable(int ACol, int ARow) const
{
    const int Cols = FHost.ColCount() + FHost.NumHiddenColumns();
    if (ACol < 0 || ACol >= Cols || ARow < 0 || ARow >= FHost.RowCount())
        return false;
    return FHost.BaseCell(ACol, ARow) == plat::TPoint{ACol, ARow};
}

std::string TCellHighlights::ShownText(int ACol, int ARow)
{
    return FHost.HasDisplTextEvent() ? FHost.CellText(ACol, ARow) : FHost.RawText(ACol, ARow);
}

void TCellHighlights::TagOne(const TTagging& Tagging, int ACol, int ARow)
{
    const std::string Text = ShownText(ACol, ARow);
    if (SurelyLacks(Text, Tagging.Text, Tagging.DoCase) || IsRichText(Text))
        return;
    const std::string Tagged = TagText(Tagging.Tag, Tagging.DoCase, Text, Tagging.Text);
    if (Tagged == Text)
        return;
    const auto Key = std::make_pair(ACol, ARow);
    auto It = FCells.find(Key);
    if (It == FCells.end() || FHost.RawText(ACol, ARow) != It->second.Tagged)
        It = FCells.insert_or_assign(Key, TTaggedCell{FHost.RawText(ACol, ARow), Text, {}, {}}).first;
    It->second.Taggings.push_back(Tagging);
    FHost.SetCellText(ACol, ARow, Tagged);
    It->second.Tagged = FHost.RawText(ACol, ARow);
}

void TCellHighlights::UntagOne(TMatchTag Tag, int ACol, int ARow)
{
    // Every tagged text holds a "<"; the most cells of a large grid hold none and are passed
    // without a look-up.
    if (!FHost.HasDisplTextEvent() && FHost.RawText(ACol, ARow).find('<') == std::string::npos)
        return;
    const auto It = FCells.find(std::make_pair(ACol, ARow));
    if (It != FCells.end() && FHost.RawText(ACol, ARow) == It->second.Tagged) {
        TTaggedCell& Cell = It->second;
        const auto Removed = std::erase_if(Cell.Taggings, [Tag](const TTagging& T) { return T.Tag == Tag; });
        if (Removed == 0)
            return;
        if (Cell.Taggings.empty()) {
            const std::string Stored = std::move(Cell.Stored);
            FCells.erase(It);
            FHost.SetCellText(ACol, ARow, Stored);
            return;
        }
        // The other kind's tags are laid again over the text the first tags went on.
        std::string Text = Cell.Base;
        for (const TTagging& T : Cell.Taggings)
            Text = TagText(T.Tag, T.DoCase, Text, T.Text);
        FHost.SetCellText(ACol, ARow, Text);
        Cell.Tagged = FHost.RawText(ACol, ARow);
        return;
    }
    if (It != FCells.end())
        FCells.erase(It);
    const std::string Text = ShownText(ACol, ARow);
    if (IsRichText(Text) || !HoldsTag(Text, TagName(Tag)))
        return;
    FHost.SetCellText(ACol, ARow, UntagText(Tag, Text));
}

bool TCellHighlights::TextBeforeTags(int ACol, int ARow, std::string& Text) const
{
    const auto It = FCells.find(std::make_pair(ACol, ARow));
    if (It == FCells.end() || FHost.RawText(ACol, ARow) != It->second.Tagged)
        return false;
    Text = It->second.Stored;
    return true;
}

}  // namespace skelda::grid
