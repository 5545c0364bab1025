#pragma once

#include "grid/data/sort/TSortKey.h"
#include "grid/data/sort/TSortTextBlocks.h"
#include "grid/data/sort/UnzeroedVector.h"
#include "grid/support/GridLines.h"
#include "platform/grids/GridLimits.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {
class TLocaleCollator;
}  // namespace plat

namespace skelda::grid {

class TSortCellReader;
struct TSortColumnFormat;

// The keys of one column's rows for a sort pass, held by position as arrays of only the parts
// the column's comparisons need: a numeric column costs a flag word and a number per row, a text
// column a flag word and its text. Slot Count holds the pivot's copy. Exchange and CopyToPivot
// move every part held. A ranked column holds only an int per slot, a column of plain numbers
// only its numbers.
class TSortKeyColumn {
public:
    // How the column's keys compare: the format's style, the case rule of the automatic style,
    // and where blanks go when IgnoreBlanks places them.
    struct TRules {
        TSortStyle Format = ssAutomatic;
        bool IgnoreCase = false;
        bool IgnoreBlanks = false;
        bool BlanksLast = false;
    };

    // Reads column ACol of rows Left .. Left + ACount - 1 as a comparison by Format would, row
    // Left + I into slot I. AOrder, when given, names the slots in the order to visit them (ACount
    // of them): the order the rows had before a sort scattered them, which is the order the grid
    // holds their cells in memory. ARows, when given, names the row of each slot from Left in
    // place of Left + I.
    void Read(const TSortCellReader& Reader, const TSortColumnFormat& Format, const TRules& Rules, TRealCol ACol,
              TShownRow ALeft, int ACount, const plat::TLocaleCollator* Collator,
              const std::vector<int>* AOrder = nullptr, const std::vector<int>* ARows = nullptr);
    void CopyToPivot(int AIndex)
    {
        // Every partition of a sort takes a pivot: a column of one part copies it inline.
        if (FPlainNumbers)
            FNumber[FSlots - 1] = FNumber[static_cast<std::size_t>(AIndex)];
        else if (Ranked())
            FRank[FSlots - 1] = FRank[static_cast<std::size_t>(AIndex)];
        else
            CopyPartsToPivot(AIndex);
    }
    void Exchange(int AIndex1, int AIndex2)
    {
        // A sort's exchanges come here tens of millions of times, most to a column of plain
        // numbers or of ranks: its one part is moved inline.
        if (FPlainNumbers)
            std::swap(FNumber[static_cast<std::size_t>(AIndex1)], FNumber[static_cast<std::size_t>(AIndex2)]);
        else if (Ranked())
            std::swap(FRank[static_cast<std::size_t>(AIndex1)], FRank[static_cast<std::size_t>(AIndex2)]);
        else
            ExchangeParts(AIndex1, AIndex2);
    }
    // The comparison of two slots, as CompareSortKeys under the rules; Descending places blanks.
    int Compare(int AIndex1, int AIndex2, bool Descending) const
    {
        // Numbers decide most sorts of a numeric column: compared here, inline in the sort's
        // loops, not through the styles' switch.
        if (FPlainNumbers)
            return CompareValues(FNumber[static_cast<std::size_t>(AIndex1)], FNumber[static_cast<std::size_t>(AIndex2)]);
        if (Ranked())
            return CompareRanked(AIndex1, AIndex2, Descending);
        return CompareByRules(AIndex1, AIndex2, Descending);
    }
    // Where the column's comparison is provably a total preorder (numbers compared as numbers,
    // or well-formed texts compared by their code units, blanks placed by the rules), gives each
    // row's slot the rank of its key, equal keys equal ranks, and keeps only the ranks; false,
    // and the column as it was, for any other column. Called once after Read, before the
    // pivot's slot is written; then Compare compares the ranks.
    bool Rank();
    bool Ranked() const { return !FRank.empty(); }
    // Compare, as an integer comparison.
    int CompareRanked(int AIndex1, int AIndex2, bool Descending) const
    {
        const int A = FRank[static_cast<std::size_t>(AIndex1)];
        const int B = FRank[static_cast<std::size_t>(AIndex2)];
        // The lowest bit marks a blank the rules place: whatever its rank, a blank against a
        // filled key goes to the end the rules and the direction name.
        if (((A ^ B) & 1) == 0)
            return CompareValues(A, B);
        return PlaceBlanks(0, (A & 1) != 0, (B & 1) != 0, FRules.BlanksLast, Descending);
    }
    // A ranked slot's rank with its blank bit: equal for slots CompareRanked finds alike.
    int RankAt(int AIndex) const { return FRank[static_cast<std::size_t>(AIndex)]; }
    // The numbers by slot when Compare is nothing but their order (CompareValues), else null:
    // the sort's scans then compare a run of slots with the pivot's number themselves.
    const double* PlainNumbers() const { return FPlainNumbers && !Ranked() ? FNumber.data() : nullptr; }
    // Likewise the ranks, when no blank bit is set: without IgnoreBlanks.
    const int* PlainRanks() const { return Ranked() && !FRules.IgnoreBlanks ? FRank.data() : nullptr; }

    // Slot AIndex as the comparisons read a key.
    class TView {
    public:
        TView(const TSortKeyColumn& AColumn, int AIndex) : C(AColumn), I(static_cast<std::size_t>(AIndex)) {}
        std::string_view Text() const { return C.TextOf(C.FText[I]); }
        const plat::TCollationKey& Collation() const { return *C.FCollation[I]; }
        double Number() const { return C.FNumber[I]; }
        double Date() const { return C.FDate[I]; }
        double Time() const { return C.FTime[I]; }
        std::intptr_t Image() const { return C.FImage[I]; }
        bool Checked() const { return Flag(fChecked); }
        bool TextBlank() const { return Flag(fTextBlank); }
        bool NumberBlank() const { return Flag(fNumberBlank); }
        TTextFacts Facts() const
        {
            return {static_cast<TAutoKind>(C.FFlags[I] & fKind), Flag(fDateSeparator), Flag(fTimeSeparator)};
        }
        bool IsNumber() const { return Flag(fIsNumber); }
        bool CheckBox() const { return Flag(fCheckBox); }

    private:
        bool Flag(std::uint16_t Bit) const { return (C.FFlags[I] & Bit) != 0; }

        const TSortKeyColumn& C;
        std::size_t I;
    };
    TView At(int AIndex) const { return TView(*this, AIndex); }

private:
    enum : std::uint16_t {
        fKind = 0x7,
        fDateSeparator = 1 << 3,
        fTimeSeparator = 1 << 4,
        fIsNumber = 1 << 5,
        fCheckBox = 1 << 6,
        fChecked = 1 << 7,
        fTextBlank = 1 << 8,
        fNumberBlank = 1 << 9,
    };

    // A text by position: its first eight bytes as a big-endian number (zeros past its end),
    // which orders most pairs without reading the text, its length, which orders two short texts
    // of the same first bytes, and where it lies in FTexts. Left unwritten when made: a slot is
    // read only once Store or a copy wrote it. The length and Rank's slot share eight bytes, so
    // that a ref with its slot takes 24: a text of up to 128 GiB, a slot of the most rows a grid
    // holds.
    struct TTextRef {
        std::uint64_t Prefix;
        const char* Data;
        std::uint64_t Size : 37;
        // Rank's alone: it sorts the refs themselves, each with its slot here.
        std::uint64_t Slot : 27;
    };
    static_assert(plat::MaxGridRows <= 1 << 27);
    static std::string_view TextOf(const TTextRef& Ref) { return {Ref.Data, Ref.Size}; }

    int CompareByRules(int AIndex1, int AIndex2, bool Descending) const;
    // The ordinal order of two slots' texts.
    int CompareTexts(int AIndex1, int AIndex2) const
    {
        return CompareTexts(FText[static_cast<std::size_t>(AIndex1)], FText[static_cast<std::size_t>(AIndex2)]);
    }
    int CompareTexts(const TTextRef& A, const TTextRef& B) const
    {
        if (A.Prefix != B.Prefix) {
            const int Shift = 56 - (std::countl_zero(A.Prefix ^ B.Prefix) & ~7);
            const auto ByteA = static_cast<unsigned>((A.Prefix >> Shift) & 0xFF);
            const auto ByteB = static_cast<unsigned>((B.Prefix >> Shift) & 0xFF);
            // Two ASCII bytes order as the code units do; other bytes need the whole rule.
            if (ByteA < 0x80 && ByteB < 0x80)
                return ByteA < ByteB ? -1 : 1;
        } else if (A.Size <= 8 && B.Size <= 8) {
            // Both texts lie whole in their prefixes, and the longer one goes on in zero bytes:
            // the shorter comes first, and texts far apart in memory are not read (ties).
            return CompareValues(A.Size, B.Size);
        }
        return CompareOrdinal(TextOf(A), TextOf(B));
    }
    using TRanks = TUnzeroedVector<int>;
    // By slot, the rank of each row's key under Order (shifted left by one), from the keys each
    // with its slot (SlotOf), sorted here in place.
    template <typename TKey, typename TSlotOf, typename TOrder>
    TRanks RankBy(std::span<TKey> Keys, TSlotOf SlotOf, TOrder Order) const;
    // RankBy's ranks by a table of the distinct keys, when there are few of them; none else.
    template <typename TKey, typename TKeyOf, typename TOrder>
    std::optional<TRanks> RankFew(std::size_t ARows, TKeyOf KeyOf, TOrder Order) const;
    // RankBy's ranks by the first slot of each text (FFirstOf's), with no table of the keys.
    template <typename TKeyOf, typename TOrder>
    TRanks RankFirsts(const TUnzeroedVector<int>& FirstOf, TKeyOf KeyOf, TOrder Order) const;
    void Store(std::size_t AIndex, unsigned Parts, TSortKey& Key);
    // Slot ATo takes the flags and the Parts (of kpNumber, kpDate, kpTime, kpText) slot AFrom
    // holds.
    void CopyParts(std::size_t AFrom, std::size_t ATo, unsigned Parts);
    // Once read: a column of plain numbers lets go of every part but its numbers, which are all
    // its comparisons read.
    void KeepOnlyWhatComparesNeed();
    void CopyPartsToPivot(int AIndex);
    void ExchangeParts(int AIndex1, int AIndex2);
    template <typename F>
    void ForEachPart(F Apply);

    TRules FRules;
    // The style every pair resolves to when the rows leave no choice (all numbers, say), else
    // ssAutomatic: then each pair is resolved.
    TSortStyle FUniform = ssAutomatic;
    // FUniform orders by the texts' ordinal order.
    bool FOrdinal = false;
    // FUniform orders by Number; without IgnoreBlanks nothing else.
    bool FNumeric = false;
    bool FPlainNumbers = false;
    std::size_t FSlots = 0;
    // The parts by slot. Each is sized when a row first needs it and its slots are written as
    // the rows are read: those of numbers and texts are not zeroed first.
    std::vector<std::uint16_t> FFlags;
    TUnzeroedVector<double> FNumber;
    TUnzeroedVector<double> FDate;
    TUnzeroedVector<double> FTime;
    TUnzeroedVector<std::intptr_t> FImage;
    TUnzeroedVector<TTextRef> FText;
    // The texts in the order they were read: a few blocks instead of a string per row.
    TSortTextBlocks FTexts;
    std::vector<std::optional<plat::TCollationKey>> FCollation;
    // By slot, from Read until Rank, where the column held few distinct texts: the first slot
    // read with the same text, its own for the first; empty else. Slots of one text hold equal
    // keys, so ranking needs only the first of each. A column never ranked keeps it unread.
    TUnzeroedVector<int> FFirstOf;
    // A ranked column's ranks, each shifted left by one above its blank bit; the pivot's slot is
    // written by CopyToPivot.
    TRanks FRank;
};

}  // namespace skelda::grid
