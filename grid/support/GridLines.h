#pragma once

#include <compare>

namespace skelda::grid {

// A row or a column of the grid in one of its two index spaces.
//
// A line's real index is its place with no line hidden: the cell store keeps a column there, and
// a hidden row is parked under it. Its shown index is its place in the grid as it shows: the
// library grid keeps the widths, heights, current cell and selection there, and a hidden line
// has none (it maps to the place it would take). A cell is stored at its real column and its
// shown row.
//
// The spaces are distinct types, so that a line of one passed where the other is asked does not
// compile. Only the grid's lines (TGridLines) convert between them. Arithmetic stays inside a
// space: a line moves by a count of lines, and two lines of one space are a count apart. Index()
// leaves the types behind, for a count, a loop bound or a call into the library grid and its
// cell store, which take plain ints (the library grid shown lines, the store real columns and
// shown rows).
template <class TSpace>
class TGridLine {
public:
    constexpr TGridLine() = default;
    constexpr explicit TGridLine(int AIndex) : FIndex(AIndex) {}

    constexpr int Index() const { return FIndex; }

    friend constexpr bool operator==(TGridLine, TGridLine) = default;
    friend constexpr std::strong_ordering operator<=>(TGridLine, TGridLine) = default;

    constexpr TGridLine operator+(int ALines) const { return TGridLine(FIndex + ALines); }
    constexpr TGridLine operator-(int ALines) const { return TGridLine(FIndex - ALines); }
    friend constexpr int operator-(TGridLine A, TGridLine B) { return A.FIndex - B.FIndex; }
    constexpr TGridLine& operator+=(int ALines)
    {
        FIndex += ALines;
        return *this;
    }
    constexpr TGridLine& operator-=(int ALines)
    {
        FIndex -= ALines;
        return *this;
    }
    constexpr TGridLine& operator++()
    {
        ++FIndex;
        return *this;
    }
    constexpr TGridLine& operator--()
    {
        --FIndex;
        return *this;
    }

private:
    int FIndex = 0;
};

struct TRealColSpace;
struct TShownColSpace;
struct TRealRowSpace;
struct TShownRowSpace;

using TRealCol = TGridLine<TRealColSpace>;
using TShownCol = TGridLine<TShownColSpace>;
using TRealRow = TGridLine<TRealRowSpace>;
using TShownRow = TGridLine<TShownRowSpace>;

// A cell where the store keeps it: its real column and its shown row.
struct TStoredCell {
    TRealCol Col;
    TShownRow Row;
    friend constexpr bool operator==(const TStoredCell&, const TStoredCell&) = default;
};

// A cell where the grid shows it: its shown column and its shown row.
struct TShownCell {
    TShownCol Col;
    TShownRow Row;
    friend constexpr bool operator==(const TShownCell&, const TShownCell&) = default;
};

}  // namespace skelda::grid
