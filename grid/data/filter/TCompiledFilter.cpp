/*
 * Compiles a filter's items once and tests rows against them. Rows are tested either through the
 * host, row by row (Matches), or in a quiet pass from texts read a band at a time. Settle marks
 * which items read in place, ReadBand fills their band, and MatchesInPlace tests one band row,
 * answering nothing where the host must make a text. Both paths join the item outcomes through
 * Joined and share TextMatches.
 */
#include "grid/data/filter/TCompiledFilter.h"

#include "grid/data/filter/TFilterHost.h"
#include "grid/settings/TFilter.h"
#include "foundation/text/TextKinds.h"
#include "foundation/text/TextTrim.h"

namespace skelda::grid {

using namespace foundation;

namespace {

// Upper case of a to z only, as type-ahead narrowing over whole rows compares.
std::string PlainUpperCase(std::string Text)
{
    // Bytes outside a to z, including those of multibyte characters, stay as they are.
    for (char& C : Text)
        if (C >= 'a' && C <= 'z')
            C = static_cast<char>(C - 'a' + 'A');
    return Text;
}

}  // namespace

TCompiledFilter::TCompiledFilter(TFilterHost& AHost, const TFilter& AFilter) : FHost(AHost)
{
    FItems.reserve(static_cast<std::size_t>(AFilter.Count()));
    for (int I = 0; I < AFilter.Count(); ++I) {
        const TFilterData& Data = AFilter.GetItem(I);
        TItem& Item = FItems.emplace_back();
        Item.Column = TRealCol(Data.GetColumn());
        Item.Data = Data.GetData();
        Item.Operation = Data.GetOperation();
        Item.Prefix = Data.GetPrefix();
        Item.Suffix = Data.GetSuffix();
        // An empty condition passes every row without anything being compiled.
        Item.AcceptsAll = Data.GetCondition().empty();
        if (Item.Data == fcRow) {
            Item.RowNeedle = PlainUpperCase(Data.GetCondition());
        } else if (!Item.AcceptsAll) {
            try {
                Item.Condition.emplace(Data.GetCondition(), Data.GetCaseSensitive());
                Item.Contains = TLiteralContains::Read(Data.GetCondition(), Data.GetCaseSensitive());
            } catch (...) {
                // Contains stays empty too, so TextMatches finds neither and the item fails.
                Item.Condition.reset();
            }
        }
    }
}

std::string_view TCompiledFilter::ItemText(const TItem& Item, TShownRow ARow, std::string& Owned) const
{
    const int Columns = FHost.TotalColCount();
    if (Item.Data == fcRow) {
        // Every cell of the row, each followed by a newline, makes one text.
        for (TRealCol C(0); C.Index() < Columns; ++C) {
            Owned += FHost.CellText(C, ARow);
            Owned += '\n';
        }
        return Owned;
    }
    // A column outside the grid reads as empty text.
    if (Item.Column.Index() < 0 || Item.Column.Index() >= Columns)
        return {};
    switch (Item.Data) {
    case fcNormal:
        return FHost.RawText(Item.Column, ARow);
    case fcStripHTML:
        Owned = FHost.CellPlainText(Item.Column, ARow);
        break;
    case fcCalculated:
        Owned = FHost.CalculatedCellText(Item.Column, ARow);
        break;
    default:
        // For fcVirtual and any other kind, the stored text is used in place where the grid shows
        // stored texts and has one; otherwise the displayed cell text is used.
        if (FHost.ShowsStoredTexts(Item.Column))
            if (const std::string* Shown = FHost.StoredTextInPlace(Item.Column, ARow))
                return *Shown;
        Owned = FHost.CellText(Item.Column, ARow);
        break;
    }
    return Owned;
}

bool TCompiledFilter::Settle()
{
    const int Columns = FHost.TotalColCount();
    bool All = true;
    for (TItem& Item : FItems) {
        Item.Outside = Item.Column.Index() < 0 || Item.Column.Index() >= Columns;
        // fcRow never reads in place; an outside column counts as in place because its text is
        // always empty.
        Item.InPlace = Item.Data != fcRow && (Item.Outside || Item.Data == fcNormal ||
                                              (Item.Data == fcVirtual && FHost.ShowsStoredTexts(Item.Column)));
        All = All && Item.InPlace;
    }
    return All;
}

void TCompiledFilter::ReadBand(TShownRow AFirst, int ACount)
{
    FBandFirst = AFirst;
    const auto Count = static_cast<std::size_t>(ACount);
    for (TItem& Item : FItems)
        if (Item.InPlace && !Item.Outside) {
            // Allocated once at the full BandRows, so ACount must not exceed BandRows for
            // first(Count) to fit.
            if (Item.Band.empty()) {
                Item.Band.resize(BandRows);
                Item.BandRecords = std::make_unique<bool[]>(BandRows);
            }
            FHost.StoredTexts(Item.Column, AFirst, std::span(Item.Band).first(Count),
                              std::span(Item.BandRecords.get(), Count));
        }
}

const std::string* TCompiledFilter::TextInPlace(const TItem& Item, std::size_t AInBand) const
{
    static const std::string Empty;
    if (Item.Outside)
        return &Empty;
    // A raw text is the stored one with or without a record.
    if (Item.BandRecords[AInBand] && Item.Data != fcNormal)
        return nullptr;
    return Item.Band[AInBand];
}

bool TCompiledFilter::ItemMatches(const TItem& Item, TShownRow ARow) const
{
    // What an item reads may raise (the owner's ReadCellText, say): the item fails.
    std::string Owned;
    std::string_view Text;
    try {
        Text = ItemText(Item, ARow, Owned);
    } catch (...) {
        return false;
    }
    return TextMatches(Item, Text);
}

bool TCompiledFilter::TextMatches(const TItem& Item, std::string_view ItemText) const
{
    // What an item tests may raise too (a condition's conversions): the item fails.
    try {
        std::string Owned;
        std::string_view Text = TrimText(ItemText);
        // Packed wide text is decoded to UTF-8 into Owned, which outlives every use of Text.
        if (IsPackedWideText(Text)) {
            Owned = UnpackWideTextUtf8(Text);
            Text = Owned;
        }
        // fcRow ignores the prefix and suffix; only whether the needle is present counts.
        if (Item.Data == fcRow)
            return PlainUpperCase(std::string(Text)).find(Item.RowNeedle) != std::string::npos;
        // Prefix and suffix are cut after trimming, so the condition sees only the text between
        // them.
        if (!Item.Prefix.empty() && Text.starts_with(Item.Prefix))
            Text.remove_prefix(Item.Prefix.size());
        if (!Item.Suffix.empty() && Text.size() >= Item.Suffix.size() &&
            Text.find(Item.Suffix) == Text.size() - Item.Suffix.size())
            Text.remove_suffix(Item.Suffix.size());
        if (Item.AcceptsAll)
            return true;
        // Contains answers when it can; a nullopt falls back to the compiled condition.
        if (Item.Contains)
            if (const std::optional<bool> Match = Item.Contains->Matches(Text))
                return *Match;
        return Item.Condition && Item.Condition->Matches(Text);
    } catch (...) {
        return false;
    }
}

bool TCompiledFilter::Matches(TShownRow ARow) const
{
    return Joined([&](const TItem& Item) { return ItemMatches(Item, ARow); });
}

std::optional<bool> TCompiledFilter::MatchesInPlace(TShownRow ARow) const
{
    // The row's offset from the band's first row indexes the band arrays.
    const auto InBand = static_cast<std::size_t>(ARow - FBandFirst);
    bool InPlace = true;
    const bool Result = Joined([&](const TItem& Item) {
        const std::string* Text = InPlace && Item.InPlace ? TextInPlace(Item, InBand) : nullptr;
        // Once one item lacks a text in place, every later item gets nullptr too, and the result
        // is discarded.
        InPlace = Text != nullptr;
        return InPlace && TextMatches(Item, *Text);
    });
    // A foSHORT failure before the first such item returns false early and still counts as an
    // answer.
    return InPlace ? std::optional<bool>(Result) : std::nullopt;
}

template <typename F>
bool TCompiledFilter::Joined(F&& ItemMatch) const
{
    // Example: a false foAND item, then a true foOR item: true && false gives false, then false ||
    // true gives true. foNONE replaces the running result with its own outcome.
    bool Result = true;
    for (const TItem& Item : FItems) {
        const bool Match = ItemMatch(Item);
        switch (Item.Operation) {
        case foSHORT:
            Result = Match;
            if (!Match)
                return false;
            break;
        case foNONE:
            Result = Match;
            break;
        case foAND:
            Result = Result && Match;
            break;
        case foXOR:
            Result = Result != Match;
            break;
        case foOR:
            Result = Result || Match;
            break;
        }
    }
    return Result;
}

}  // namespace skelda::grid
