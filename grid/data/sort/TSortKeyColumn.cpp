#include "grid/data/sort/TSortKeyColumn.h"

#include "grid/data/sort/TSortCellReader.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace skelda::grid {

namespace {

// The parts a row of an automatic column needs as the first of a pair; a column needs for every
// row the parts any of its rows needs so.
unsigned OwnAutomaticParts(bool CheckBox, TAutoKind Kind)
{
    if (CheckBox)
        return kpChecked;
    switch (Kind) {
    case TAutoKind::Number:
        return kpNumber;
    case TAutoKind::Date:
    case TAutoKind::DateTime:
        return kpDate | kpText;
    case TAutoKind::Time:
        return kpTime | kpText;
    case TAutoKind::Text:
        break;
    }
    return kpText;
}

// Past this many distinct keys among ARows a sort of all rows costs less than a table of them.
std::size_t MostFewKeys(std::size_t ARows) { return std::max<std::size_t>(256, ARows / 64); }

template <typename TList>
void Allot(TList& List, bool Needed, std::size_t Slots)
{
    if (Needed && List.size() != Slots)
        List.resize(Slots);
}

// The texts of one column as a pass over its rows reads them, visit after visit: rows in the
// grid's order a block at a time from the stored cells, in one pass over the rows; others cell by
// cell, the cells of the rows a few visits ahead fetched while a row is read.
template <typename TRowOf>
class TColumnTextWalk {
public:
    TColumnTextWalk(const TSortCellReader& AReader, TRealCol ACol, std::size_t ACount, TRowOf ARowOf, bool AInOrder)
        : FReader(AReader), FCol(ACol), FCount(ACount), FRowOf(ARowOf), FInBlocks(AInOrder && AReader.ReadsColumns())
    {
    }

    // The text of visit K, K counting up, visits skipped read nothing. Valid until the next.
    const std::string& Text(std::size_t K)
    {
        if (!FInBlocks) {
            if (K + Ahead < FCount)
                FReader.Expect(FCol, FRowOf(K + Ahead));
            return FReader.Text(FCol, FRowOf(K), FShown);
        }
        if (K < FFirst || K >= FFirst + FFilled) {
            FFirst = K;
            FFilled = std::min(Block, FCount - K);
            FReader.Texts(FCol, FRowOf(K), std::span(FBlock).first(FFilled));
        }
        return *FBlock[K - FFirst];
    }

private:
    static constexpr std::size_t Ahead = 8;
    static constexpr std::size_t Block = 256;
    const TSortCellReader& FReader;
    TRealCol FCol;
    std::size_t FCount;
    TRowOf FRowOf;
    bool FInBlocks;
    std::string FShown;
    std::array<const std::string*, Block> FBlock{};
    std::size_t FFirst = 0;
    std::size_t FFilled = 0;
};

// The rows read so far by their texts, while few distinct texts come (labels, categories): a
// row whose text came before takes the key of the first row that had it, whose facts and parts
// were worked out once for every row alike. Past MostFewKeys distinct texts the rows are read one
// by one again.
class TSameTexts {
public:
    // Every slot is visited once, and its first written then.
    TSameTexts(bool AOn, std::size_t ARows) : FMost(MostFewKeys(ARows)), FOn(AOn)
    {
        if (FOn)
            FFirstOf.resize(ARows);
    }

    // The slot read before with the text of slot ASlot, or -1 when none was.
    int Earlier(const std::string& AText, std::size_t ASlot)
    {
        if (!FOn)
            return -1;
        const auto [At, New] = FSlots.try_emplace(AText, static_cast<int>(ASlot));
        FFirstOf[ASlot] = At->second;
        if (!New)
            return At->second;
        if (FSlots.size() > FMost) {
            FOn = false;
            std::unordered_map<std::string, int>().swap(FSlots);
            TUnzeroedVector<int>().swap(FFirstOf);
        }
        return -1;
    }
    // By slot, the first slot read with the same text; empty once the texts were too many.
    TUnzeroedVector<int> TakeFirsts() { return FOn ? std::move(FFirstOf) : TUnzeroedVector<int>(); }

private:
    std::size_t FMost;
    bool FOn;
    std::unordered_map<std::string, int> FSlots;
    TUnzeroedVector<int> FFirstOf;
};

}  // namespace

template <typename F>
void TSortKeyColumn::ForEachPart(F Apply)
{
    Apply(FFlags);
    Apply(FNumber);
    Apply(FDate);
    Apply(FTime);
    Apply(FImage);
    Apply(FText);
    Apply(FCollation);
    Apply(FRank);
}

void TSortKeyColumn::Store(std::size_t AIndex, unsigned Parts, TSortKey& Key)
{
    std::uint16_t& Flags = FFlags[AIndex];
    Flags = static_cast<std::uint16_t>(Key.TextBlank ? Flags | fTextBlank : Flags & ~fTextBlank);
    if (Parts & kpFacts) {
        Flags = static_cast<std::uint16_t>((Flags & ~(fKind | fDateSeparator | fTimeSeparator | fIsNumber | fCheckBox)) |
                                           static_cast<std::uint16_t>(Key.Facts.Kind));
        if (Key.Facts.HasDateSeparator)
            Flags |= fDateSeparator;
        if (Key.Facts.HasTimeSeparator)
            Flags |= fTimeSeparator;
        if (Key.IsNumber)
            Flags |= fIsNumber;
        if (Key.CheckBox)
            Flags |= fCheckBox;
    }
    if (Parts & kpNumber) {
        FNumber[AIndex] = Key.Number;
        Flags = static_cast<std::uint16_t>(Key.NumberBlank ? Flags | fNumberBlank : Flags & ~fNumberBlank);
    }
    if (Parts & kpChecked)
        Flags = static_cast<std::uint16_t>(Key.Checked ? Flags | fChecked : Flags & ~fChecked);
    if (Parts & kpDate)
        FDate[AIndex] = Key.Date;
    if (Parts & kpTime)
        FTime[AIndex] = Key.Time;
    if (Parts & kpImage)
        FImage[AIndex] = Key.Image;
    if (Parts & kpText) {
        const std::string& Text = Key.Text;
        std::uint64_t Prefix = 0;
        for (std::size_t I = 0; I < 8; ++I)
            Prefix = (Prefix << 8) | (I < Text.size() ? static_cast<unsigned char>(Text[I]) : 0u);
        const std::string_view Kept = FTexts.Add(Text);
        FText[AIndex] = {Prefix, Kept.data(), Kept.size(), 0};
    }
    if (Parts & kpCollation)
        FCollation[AIndex] = std::move(Key.Collation);
}

void TSortKeyColumn::Read(const TSortCellReader& Reader, const TSortColumnFormat& Format, const TRules& Rules,
                          TRealCol ACol, TShownRow ALeft, int ACount, const plat::TLocaleCollator* Collator,
                          const std::vector<int>* AOrder, const std::vector<int>* ARows)
{
    FRules = Rules;
    const bool IgnoreCase = Rules.IgnoreCase;
    FUniform = IsAlphaNumeric(Format.Style) ? ssAutomatic : Format.Style;
    FSlots = static_cast<std::size_t>(ACount) + 1;
    FFlags.assign(FSlots, 0);
    FTexts.Clear();
    FRank.clear();
    FFirstOf.clear();
    const auto Row = [ALeft, ARows](std::size_t I) {
        return ALeft + (ARows ? (*ARows)[I] : static_cast<int>(I));
    };
    const std::size_t Rows = FSlots - 1;
    // Each slot is read on its own, so the order of the visits changes nothing but the reads'
    // speed.
    const auto Visit = [AOrder](std::size_t K) {
        return AOrder ? static_cast<std::size_t>((*AOrder)[K]) : K;
    };
    const auto RowOfVisit = [&](std::size_t K) { return Row(Visit(K)); };
    const auto Walk = [&] { return TColumnTextWalk(Reader, ACol, Rows, RowOfVisit, !AOrder && !ARows); };
    TSortKey Key;
    if (Format.Style != ssAutomatic && !IsAlphaNumeric(Format.Style)) {
        const unsigned Parts = SortKeyPartsFor(Format.Style);
        Allot(FNumber, Parts & kpNumber, FSlots);
        Allot(FDate, Parts & kpDate, FSlots);
        Allot(FTime, Parts & kpTime, FSlots);
        Allot(FImage, Parts & kpImage, FSlots);
        Allot(FText, Parts & kpText, FSlots);
        Allot(FCollation, Parts & kpCollation, FSlots);
        auto Texts = Walk();
        for (std::size_t K = 0; K < Rows; ++K) {
            const std::size_t I = Visit(K);
            Reader.Fill(Key, Parts, Format, IgnoreCase, ACol, Row(I), Texts.Text(K), Collator);
            Store(I, Parts, Key);
        }
        FOrdinal = SortKeyPartsFor(FUniform) == kpText;
        FNumeric = FUniform == ssNumeric || FUniform == ssFinancial;
        FPlainNumbers = FNumeric && !Rules.IgnoreBlanks;
        KeepOnlyWhatComparesNeed();
        return;
    }
    // The facts first, with the parts each row needs as the first of a pair; then what the
    // other rows need of a row as the second, read again where a row lacks it.
    const bool Automatic = Format.Style == ssAutomatic;
    const auto Own = [&](std::size_t I) {
        const TView V = At(static_cast<int>(I));
        return Automatic ? OwnAutomaticParts(V.CheckBox(), V.Facts().Kind) : kpNumber | kpText;
    };
    unsigned Needed = 0;
    // Whether every row, as the first of any pair, decides on numbers, or every row on text.
    bool AllNumbers = true;
    bool AllText = true;
    // Where no cell of the column has a check box, the cells' types are not asked one by one.
    const bool NoCheckBoxes = Reader.NoCheckBoxesIn(ACol);
    // The automatic style reads a key from its text alone where no cell has a check box.
    TSameTexts Same(Automatic && NoCheckBoxes, Rows);
    auto Texts = Walk();
    for (std::size_t K = 0; K < Rows; ++K) {
        const std::size_t I = Visit(K);
        const std::string& Text = Texts.Text(K);
        if (const int First = Same.Earlier(Text, I); First >= 0) {
            // The first row's own parts: others it lacks yet are read for both on the way back.
            CopyParts(static_cast<std::size_t>(First), I, Own(static_cast<std::size_t>(First)));
            continue;
        }
        unsigned Filled = 0;
        if (NoCheckBoxes) {
            Filled = TSortCellReader::FillTextFacts(Key, Format, Text);
            Key.CheckBox = false;
        } else {
            Filled = Reader.FillFacts(Key, Format, ACol, Row(I), Text);
        }
        Key.TextBlank = Text.empty();
        Store(I, kpFacts, Key);
        const unsigned Parts = Own(I);
        Needed |= Parts;
        const TView V = At(static_cast<int>(I));
        AllNumbers = AllNumbers && (Automatic ? !V.CheckBox() && V.Facts().Kind == TAutoKind::Number : V.IsNumber());
        AllText = AllText && (Automatic ? !V.CheckBox() && V.Facts().Kind == TAutoKind::Text : !V.IsNumber());
        Allot(FNumber, Parts & kpNumber, FSlots);
        Allot(FDate, Parts & kpDate, FSlots);
        Allot(FTime, Parts & kpTime, FSlots);
        Allot(FText, Parts & kpText, FSlots);
        Reader.Fill(Key, Parts & ~Filled, Format, IgnoreCase, ACol, Row(I), Text, Collator);
        Store(I, Parts, Key);
    }
    Allot(FNumber, Needed & kpNumber, FSlots);
    Allot(FText, Needed & kpText, FSlots);
    Allot(FDate, Needed & kpDate, FSlots);
    Allot(FTime, Needed & kpTime, FSlots);
    Allot(FImage, Needed & kpImage, FSlots);
    if (AllNumbers)
        FUniform = ssNumeric;
    else if (AllText)
        FUniform = Format.Style == ssAlphaNumeric ? ssAlphabetic
                   : Format.Style == ssAlphaNumericNoCase || IgnoreCase ? ssAlphaNoCase
                                                                      : ssAlphabetic;
    FFirstOf = Same.TakeFirsts();
    auto Again = Walk();
    for (std::size_t K = 0; K < Rows; ++K) {
        const std::size_t I = Visit(K);
        const unsigned Missing = Needed & ~Own(I);
        if (Missing == 0)
            continue;
        // The first row of the same text was visited before this one.
        if (!FFirstOf.empty() && FFirstOf[I] != static_cast<int>(I)) {
            CopyParts(static_cast<std::size_t>(FFirstOf[I]), I, Needed);
            continue;
        }
        Reader.Fill(Key, Missing, Format, IgnoreCase, ACol, Row(I), Again.Text(K), Collator);
        Store(I, Missing, Key);
    }
    FOrdinal = FUniform != ssAutomatic && SortKeyPartsFor(FUniform) == kpText;
    FNumeric = FUniform == ssNumeric || FUniform == ssFinancial;
    FPlainNumbers = FNumeric && !Rules.IgnoreBlanks;
    KeepOnlyWhatComparesNeed();
}

void TSortKeyColumn::KeepOnlyWhatComparesNeed()
{
    if (!FPlainNumbers)
        return;
    ForEachPart([this](auto& List) {
        if (static_cast<const void*>(&List) != static_cast<const void*>(&FNumber))
            std::decay_t<decltype(List)>().swap(List);
    });
    FTexts.Clear();
}

int TSortKeyColumn::CompareByRules(int AIndex1, int AIndex2, bool Descending) const
{
    const TView A = At(AIndex1);
    const TView B = At(AIndex2);
    if (FNumeric)
        return PlaceBlanks(CompareValues(A.Number(), B.Number()), A.NumberBlank(), B.NumberBlank(), FRules.BlanksLast,
                           Descending);
    if (FUniform == ssAutomatic)
        return CompareSortKeys(FRules.Format, FRules.IgnoreCase, A, B, FRules.IgnoreBlanks, FRules.BlanksLast,
                               Descending);
    const int Result = FOrdinal ? CompareTexts(AIndex1, AIndex2) : CompareSortKeys(FUniform, A, B);
    if (!FRules.IgnoreBlanks)
        return Result;
    return PlaceBlanks(Result, IsBlankSortKey(FUniform, A), IsBlankSortKey(FUniform, B), FRules.BlanksLast,
                       Descending);
}

template <typename TKey, typename TSlotOf, typename TOrder>
TSortKeyColumn::TRanks TSortKeyColumn::RankBy(std::span<TKey> Sorted, TSlotOf SlotOf, TOrder Order) const
{
    std::sort(Sorted.begin(), Sorted.end(), [&Order](const TKey& A, const TKey& B) { return Order(A, B) < 0; });
    // Every row's slot is written below; the pivot's by CopyToPivot.
    TRanks Ranks(FSlots);
    int Rank = 0;
    for (std::size_t K = 0; K < Sorted.size(); ++K) {
        if (K > 0 && Order(Sorted[K - 1], Sorted[K]) != 0)
            ++Rank;
        Ranks[static_cast<std::size_t>(SlotOf(Sorted[K]))] = Rank << 1;
    }
    return Ranks;
}

template <typename TKey, typename TKeyOf, typename TOrder>
std::optional<TSortKeyColumn::TRanks> TSortKeyColumn::RankFew(std::size_t ARows, TKeyOf KeyOf,
                                                              TOrder Order) const
{
    const std::size_t Most = MostFewKeys(ARows);
    std::unordered_map<TKey, int> Numbers;
    TRanks Ids(FSlots);
    for (std::size_t I = 0; I < ARows; ++I) {
        Ids[I] = Numbers.try_emplace(KeyOf(I), static_cast<int>(Numbers.size())).first->second;
        if (Numbers.size() > Most)
            return std::nullopt;
    }
    std::vector<std::pair<TKey, int>> Distinct(Numbers.begin(), Numbers.end());
    std::sort(Distinct.begin(), Distinct.end(),
              [&Order](const auto& A, const auto& B) { return Order(A.first, B.first) < 0; });
    std::vector<int> RankOfId(Distinct.size());
    int Rank = 0;
    for (std::size_t K = 0; K < Distinct.size(); ++K) {
        if (K > 0 && Order(Distinct[K - 1].first, Distinct[K].first) != 0)
            ++Rank;
        RankOfId[static_cast<std::size_t>(Distinct[K].second)] = Rank << 1;
    }
    for (std::size_t I = 0; I < ARows; ++I)
        Ids[I] = RankOfId[static_cast<std::size_t>(Ids[I])];
    return Ids;
}

template <typename TKeyOf, typename TOrder>
TSortKeyColumn::TRanks TSortKeyColumn::RankFirsts(const TUnzeroedVector<int>& FirstOf, TKeyOf KeyOf,
                                                  TOrder Order) const
{
    const std::size_t Rows = FSlots - 1;
    std::vector<std::size_t> Firsts;
    for (std::size_t I = 0; I < Rows; ++I)
        if (FirstOf[I] == static_cast<int>(I))
            Firsts.push_back(I);
    std::sort(Firsts.begin(), Firsts.end(),
              [&](std::size_t A, std::size_t B) { return Order(KeyOf(A), KeyOf(B)) < 0; });
    // The first slots are written below, then every row's from its first.
    TRanks Ranks(FSlots);
    int Rank = 0;
    for (std::size_t K = 0; K < Firsts.size(); ++K) {
        if (K > 0 && Order(KeyOf(Firsts[K - 1]), KeyOf(Firsts[K])) != 0)
            ++Rank;
        Ranks[Firsts[K]] = Rank << 1;
    }
    for (std::size_t I = 0; I < Rows; ++I)
        Ranks[I] = Ranks[static_cast<std::size_t>(FirstOf[I])];
    return Ranks;
}

bool TSortKeyColumn::Rank()
{
    const std::size_t Rows = FSlots - 1;
    const TUnzeroedVector<int> FirstOf = std::move(FFirstOf);
    FFirstOf.clear();
    if (FNumeric) {
        // A NaN would tie with every number while numbers order among themselves.
        if (std::any_of(FNumber.begin(), FNumber.begin() + static_cast<std::ptrdiff_t>(Rows),
                        [](double Value) { return std::isnan(Value); }))
            return false;
    } else if (FOrdinal) {
        // The ordinal order of ill-formed texts is not transitive: a stray byte orders as the
        // byte, against characters ordered by their UTF-16 code units.
        if (!FTexts.AllAscii())
            for (std::size_t I = 0; I < Rows; ++I)
                if (!plat::IsValidUtf8(TextOf(FText[I])))
                    return false;
    } else {
        return false;
    }
    // Which rows the rules place as blanks, read before the parts are let go.
    std::vector<bool> Blanks(Rows, false);
    if (FRules.IgnoreBlanks)
        for (std::size_t I = 0; I < Rows; ++I) {
            const TView V = At(static_cast<int>(I));
            Blanks[I] = FNumeric ? V.NumberBlank() : IsBlankSortKey(FUniform, V);
        }
    // The keys are sorted with their slots, not the slots by their keys: the comparisons of the
    // sort then read the keys in order, not scattered over the column. The parts go before the
    // sort (the texts themselves after it), and text refs are sorted where they are, so that a
    // column's memory does not double: a million-row array made afresh costs its pages.
    const auto Release = [this] { ForEachPart([](auto& List) { std::decay_t<decltype(List)>().swap(List); }); };
    TRanks Ranks;
    const auto ByNumber = [](double A, double B) { return CompareValues(A, B); };
    const auto ByText = [this](const TTextRef& A, const TTextRef& B) { return CompareTexts(A, B); };
    // Few distinct keys (labels, categories) are ranked among themselves: by the first rows of
    // their texts where the reading told them, else by a table of the keys.
    if (std::optional<TRanks> Few =
            !FirstOf.empty()
                ? (FNumeric ? RankFirsts(FirstOf, [this](std::size_t I) { return FNumber[I]; }, ByNumber)
                            : RankFirsts(FirstOf, [this](std::size_t I) { return FText[I]; }, ByText))
            : FNumeric ? RankFew<double>(Rows, [this](std::size_t I) { return FNumber[I]; }, ByNumber)
                     : RankFew<std::string_view>(Rows, [this](std::size_t I) { return TextOf(FText[I]); },
                                                 [](std::string_view A, std::string_view B) {
                                                     return CompareOrdinal(A, B);
                                                 })) {
        Release();
        Ranks = std::move(*Few);
    } else if (FNumeric) {
        std::vector<std::pair<double, int>> Keys;
        Keys.reserve(Rows);
        for (std::size_t I = 0; I < Rows; ++I)
            Keys.emplace_back(FNumber[I], static_cast<int>(I));
        Release();
        Ranks = RankBy(
            std::span(Keys), [](const std::pair<double, int>& Key) { return Key.second; },
            [&ByNumber](const std::pair<double, int>& A, const std::pair<double, int>& B) {
                return ByNumber(A.first, B.first);
            });
    } else {
        TUnzeroedVector<TTextRef> Refs = std::move(FText);
        for (std::size_t I = 0; I < Rows; ++I)
            Refs[I].Slot = I;
        Release();
        Ranks = RankBy(std::span(Refs).first(Rows), [](const TTextRef& Ref) { return std::size_t{Ref.Slot}; }, ByText);
    }
    FTexts.Clear();
    for (std::size_t I = 0; I < Rows; ++I)
        if (Blanks[I])
            Ranks[I] |= 1;
    FPlainNumbers = false;
    FRank = std::move(Ranks);
    return true;
}

void TSortKeyColumn::CopyParts(std::size_t AFrom, std::size_t ATo, unsigned Parts)
{
    FFlags[ATo] = FFlags[AFrom];
    if (Parts & kpNumber)
        FNumber[ATo] = FNumber[AFrom];
    if (Parts & kpDate)
        FDate[ATo] = FDate[AFrom];
    if (Parts & kpTime)
        FTime[ATo] = FTime[AFrom];
    if (Parts & kpText)
        FText[ATo] = FText[AFrom];
}

void TSortKeyColumn::CopyPartsToPivot(int AIndex)
{
    const std::size_t From = static_cast<std::size_t>(AIndex);
    const std::size_t Pivot = FSlots - 1;
    ForEachPart([&](auto& List) {
        if (!List.empty())
            List[Pivot] = List[From];
    });
}

void TSortKeyColumn::ExchangeParts(int AIndex1, int AIndex2)
{
    const std::size_t A = static_cast<std::size_t>(AIndex1);
    const std::size_t B = static_cast<std::size_t>(AIndex2);
    ForEachPart([&](auto& List) {
        if (!List.empty())
            std::swap(List[A], List[B]);
    });
}

}  // namespace skelda::grid
