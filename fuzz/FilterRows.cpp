// Filter passes on the string grid: filter items with random conditions, and type-ahead
// narrowing, over a small grid. After every pass the rows it hid are exactly the rows the
// grid's MatchFilter rejected before it (narrowing: the rows whose text does not hold the typed
// text, by a plain substring test), each pass taken back shows the rows of the pass before,
// and taking back every pass shows every row again in its order.
//
// Input: a byte for the columns (1 .. 4), a byte for the rows (1 .. 12), a byte per cell
// picking its text, then steps of four bytes: the step's kind and three arguments.

#include "FuzzSupport.h"
#include "HeadlessWidgets.h"

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/settings/TFilter.h"
#include "grid/settings/TFilterData.h"
#include "foundation/text/FilterConditions.h"
#include "foundation/text/TextTrim.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using skelda::fuzz::Check;
namespace grid = skelda::grid;

namespace {

constexpr std::size_t MaxSteps = 40;

const std::array<const char*, 17> Tokens{"",   "a",   "b",   "ab", "AB", "a b", "ba", "a*b", "(a)",
                                          "a|b", "=a", "!a", "<5", "5",  "10",  "x",  " a "};
const std::array<const char*, 14> Conditions{"",  "a",  "*a*",     "ab",        "A*",  "!a",     ">5",
                                              "<=10", "a|b", "(a)&(*b*)", "*", "?", "=a", "\"a b\""};

std::string ConditionOf(std::uint8_t Pick)
{
    const std::string Token = Tokens[Pick / 3 % Tokens.size()];
    switch (Pick % 3) {
    case 0:
        return Conditions[Pick / 3 % Conditions.size()];
    case 1:
        return grid::FilterLiteral(Token);
    default:
        return grid::FilterContainsLiteral(Token);
    }
}

std::string Upper(std::string Text)
{
    for (char& C : Text)
        if (C >= 'a' && C <= 'z')
            C = static_cast<char>(C - 'a' + 'A');
    return Text;
}

class TFilterRun {
public:
    TFilterRun(int ACols, int ARows, const std::uint8_t* Picks) : Grid(nullptr)
    {
        Grid.SetColCount(ACols);
        Grid.SetRowCount(ARows + 1);
        Grid.SetFixedCols(0);
        // The header stays a fixed row when a pass hides every other row.
        Grid.SetFixedRowAlways(true);
        for (int R = 1; R <= ARows; ++R)
            for (int C = 0; C < ACols; ++C)
                Grid.SetCells(C, R, Tokens[Picks[(R - 1) * ACols + C] % Tokens.size()]);
        Texts.resize(static_cast<std::size_t>(ARows + 1));
        for (int R = 0; R <= ARows; ++R)
            for (int C = 0; C < ACols; ++C)
                Texts[static_cast<std::size_t>(R)].push_back(Grid.GetCells(C, R));
        Levels.push_back(Shown());
    }

    void Step(std::uint8_t Kind, std::uint8_t A, std::uint8_t B, std::uint8_t C)
    {
        switch (Kind % 6) {
        case 0: {
            grid::TFilterData& Item = Grid.Filter().Add();
            Item.SetColumn(A % (Grid.GetColCount() + 1) - 1);
            Item.SetCondition(ConditionOf(B));
            Item.SetOperation(static_cast<grid::TFilterOperation>(C % 5));
            Item.SetData(static_cast<grid::TFilterCells>(C / 5 % 5));
            Item.SetCaseSensitive(C / 25 % 2 == 0);
            Item.SetPrefix(C / 50 % 2 ? "a" : "");
            Item.SetSuffix(C / 100 % 2 ? "b" : "");
            break;
        }
        case 1:
            Pass([this] { Grid.ApplyFilter(); });
            break;
        case 2:
            TakeBack();
            break;
        case 3:
            Narrow(A, B, C);
            break;
        case 4:
            if (Grid.GetFilterActive()) {
                Grid.SetFilterActive(false);
                TookBack();
            } else {
                Pass([this] { Grid.SetFilterActive(true); });
            }
            break;
        default:
            Grid.Filter().Clear();
            break;
        }
    }

    void End()
    {
        Grid.RemoveAllFilters();
        Check(Grid.GetFilterLevel() == 0, "passes left after removing them all");
        Check(Shown() == Levels.front(), "rows missing after every pass was taken back");
    }

private:
    // Real rows shown below the header.
    std::vector<int> Shown() const
    {
        std::vector<int> Rows;
        for (int D = 0; D < Grid.GetRowCount(); ++D)
            if (Grid.RealRowIndex(D) != 0)
                Rows.push_back(Grid.RealRowIndex(D));
        return Rows;
    }

    template <typename F>
    void Pass(F Apply)
    {
        std::vector<int> Expected;
        for (int D = Grid.GetFixedRows(); D < Grid.GetRowCount(); ++D)
            if (Grid.MatchFilter(D))
                Expected.push_back(Grid.RealRowIndex(D));
        const int Level = Grid.GetFilterLevel();
        Apply();
        Check(Grid.GetFilterLevel() == Level + 1, "a pass opened no level");
        Check(Shown() == Expected, "a pass hid other rows than the filter rejects");
        Levels.push_back(Shown());
    }

    void TookBack()
    {
        Levels.pop_back();
        Check(Levels.size() == static_cast<std::size_t>(Grid.GetFilterLevel() + 1), "levels out of step");
        Check(Shown() == Levels.back(), "a pass taken back did not show the rows of the pass before");
    }

    void TakeBack()
    {
        if (Grid.GetFilterLevel() == 0) {
            Check(!Grid.RemoveLastFilter(), "took back a pass that was not there");
            return;
        }
        Grid.RemoveLastFilter();
        TookBack();
    }

    // Whether real row ARow holds Typed, ignoring case: its trimmed text in column ACol, or
    // for -1 its cells each followed by a line break, trimmed as a whole.
    bool Holds(int ARow, int ACol, const std::string& Typed) const
    {
        const std::vector<std::string>& Row = Texts[static_cast<std::size_t>(ARow)];
        std::string Text;
        if (ACol >= 0) {
            Text = Row[static_cast<std::size_t>(ACol)];
        } else {
            for (const std::string& Cell : Row)
                Text += Cell + "\n";
        }
        return Upper(std::string(grid::TrimText(Text))).find(Upper(Typed)) != std::string::npos;
    }

    void Narrow(std::uint8_t A, std::uint8_t B, std::uint8_t C)
    {
        // The next text: the last one with a character added or removed, or another.
        std::string Typed = Last;
        if (B % 3 == 0)
            Typed += "ab *|()="[C % 8];
        else if (B % 3 == 1 && !Typed.empty())
            Typed.pop_back();
        else
            Typed = Tokens[C % Tokens.size()];
        const int Column = A % (Grid.GetColCount() + 1) - 1;
        const std::vector<int> Before = Shown();
        Grid.NarrowDown(Typed, Column);
        const bool Extended = Typed.size() == Last.size() + 1 && Typed.starts_with(Last);
        const bool Shrunk = !Typed.empty() && Typed.size() + 1 == Last.size() && Last.starts_with(Typed);
        Last = Typed;
        if (Shrunk) {
            if (Levels.size() > 1)
                TookBack();
            return;
        }
        const std::vector<int>& From = Extended ? Before : Levels.front();
        if (!Extended)
            Levels.resize(1);
        if (Typed.empty()) {
            Check(Grid.GetFilterLevel() == 0, "an empty text left passes");
            return;
        }
        std::vector<int> Expected;
        for (int R : From)
            if (Holds(R, Column, Typed))
                Expected.push_back(R);
        Check(Shown() == Expected, "narrowing hid other rows than those without the text", Typed);
        Levels.push_back(Shown());
        Check(Levels.size() == static_cast<std::size_t>(Grid.GetFilterLevel() + 1), "narrowing levels out of step");
    }

    grid::TVezEzuzorEvad Grid;
    std::vector<std::vector<std::string>> Texts;
    // The shown rows at each level, level 0 first.
    std::vector<std::vector<int>> Levels;
    std::string Last;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv)
{
    skelda::fuzz::StartHeadlessWidgets(Argc, Argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size < 2)
        return 0;
    const int Cols = 1 + Data[0] % 4;
    const int Rows = 1 + Data[1] % 12;
    const std::size_t CellBytes = static_cast<std::size_t>(Cols * Rows);
    if (Size < 2 + CellBytes || Size > 2 + CellBytes + 4 * MaxSteps)
        return 0;
    TFilterRun Run(Cols, Rows, Data + 2);
    for (std::size_t At = 2 + CellBytes; At + 4 <= Size; At += 4)
        Run.Step(Data[At], Data[At + 1], Data[At + 2], Data[At + 3]);
    Run.End();
    return 0;
}
