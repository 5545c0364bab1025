#include "ReferenceSort.h"

#include "FakeSortGrid.h"
#include "grid/data/sort/QuickSortLoops.h"
#include "grid/data/sort/TGridSort.h"
#include "grid/data/sort/TSortKeyCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace skelda::grid::testing {
namespace {

// Random grids whose cells hold every kind of text the styles read (numbers with and without
// units, dates, times, words in both cases and beyond ASCII, mini-HTML, blanks, many repeated)
// and some check boxes and images, with random sort settings.
class SortReferenceTest : public ::testing::Test {
protected:
    struct TSetup {
        int Cols;
        int Rows;
        std::vector<std::string> Texts;  // by row, then column
        std::vector<TFakeCellData> Objects;  // likewise; ctEmpty for none
        std::map<int, TSortStyle> Styles;
        std::set<int> Ignored;
        std::string Indexes;
        // The rules most cases sort by; a case sets what it varies.
        int Column = 0;
        int Footers = 0;
        // Normal rows after the texts' rows that the store never reached, and a store row opened
        // and closed again at this row (-1: none), which leaves its row list's gap there.
        int PastExtent = 0;
        int GapAt = -1;
        // Each column's cells written one column to the right and the last column moved to the
        // front after: the store's slots no longer follow the columns' indexes.
        bool MovedColumns = false;
        TSortDirection Direction = sdAscending;
        bool Full = true, IgnoreCase = false, AutoFormat = true, IgnoreBlanks = false;
        TSortBlankPosition BlankPos = blFirst;
    };

    static std::string RandomText(std::mt19937& Random)
    {
        static const char* const Words[] = {"apple", "Apple", "banana", "\u00e4pfel", "Zebra", "zebra", "<b>bold</b>",
                                            "<i>apple</i>", "x", "\U0001F600", "\uFF21", "a b", "10 kg", "-2.5 kg",
                                            "$12", "1,234.5", "1e3", "abc1", "12abc"};
        const auto Pick = [&Random](int N) { return static_cast<int>(Random() % static_cast<unsigned>(N)); };
        switch (Pick(9)) {
        case 0:
            return "";
        case 1:
            return std::to_string(Pick(30) - 10);
        case 2:
            return std::to_string(Pick(200) - 100) + "." + std::to_string(Pick(10));
        case 3:
            return std::to_string(1 + Pick(28)) + "/" + std::to_string(1 + Pick(12)) + "/" + std::to_string(2019 + Pick(3));
        case 4:
            return std::to_string(1 + Pick(28)) + "/" + std::to_string(1 + Pick(12)) + "/20" + std::to_string(20 + Pick(3)) +
                   " " + std::to_string(Pick(24)) + ":" + std::to_string(10 + Pick(50));
        case 5:
            return std::to_string(Pick(24)) + ":" + std::to_string(10 + Pick(50));
        case 6:
            return std::to_string(1 + Pick(12)) + "/" + std::to_string(1 + Pick(28)) + "/" + std::to_string(Pick(30));
        default:
            return Words[Pick(static_cast<int>(std::size(Words)))];
        }
    }

    static TSetup RandomSetup(unsigned Seed)
    {
        std::mt19937 Random(Seed);
        const auto Pick = [&Random](int N) { return static_cast<int>(Random() % static_cast<unsigned>(N)); };
        TSetup S;
        S.Cols = 2 + Pick(4);
        S.Rows = 1 + Pick(70);
        // Few distinct texts per column make many ties.
        for (int R = 0; R < S.Rows; ++R)
            for (int C = 0; C < S.Cols; ++C) {
                S.Texts.push_back(Pick(3) == 0 ? std::to_string(Pick(3)) : RandomText(Random));
                TFakeCellData Cell;
                if (Pick(6) == 0) {
                    Cell.Type = Pick(2) ? ctCheckBox : ctDataCheckBox;
                    Cell.Checked = Pick(2) == 0;
                } else if (Pick(8) == 0) {
                    Cell.Type = ctImageList;
                    Cell.Image = Pick(4);
                }
                S.Objects.push_back(Cell);
            }
        for (int C = 0; C < S.Cols; ++C)
            if (Pick(2) == 0)
                S.Styles[C] = static_cast<TSortStyle>(Pick(20));
        if (Pick(4) == 0)
            S.Ignored.insert(Pick(S.Cols));
        for (int N = 1 + Pick(3); N > 0; --N)
            S.Indexes += std::string(S.Indexes.empty() ? "" : ";") + (Pick(2) ? "u" : "d") + std::to_string(Pick(S.Cols + 1));
        S.Column = Pick(S.Cols);
        S.Footers = S.Rows > 3 ? Pick(2) : 0;
        S.Direction = Pick(2) ? sdAscending : sdDescending;
        S.Full = Pick(3) != 0;
        S.IgnoreCase = Pick(2) == 0;
        S.AutoFormat = Pick(4) != 0;
        S.IgnoreBlanks = Pick(3) == 0;
        S.BlankPos = Pick(2) ? blFirst : blLast;
        return S;
    }

    static std::unique_ptr<TFakeSortGrid> MakeGrid(const TSetup& S)
    {
        auto G = std::make_unique<TFakeSortGrid>(S.Cols, S.Rows + 1 + S.PastExtent + S.Footers);
        G->Footers = S.Footers;
        for (int R = 0; R < S.Rows; ++R)
            for (int C = 0; C < S.Cols; ++C) {
                const auto At = static_cast<std::size_t>(R * S.Cols + C);
                const int StoreCol = S.MovedColumns ? (C + 1) % S.Cols : C;
                G->Store.SetText(StoreCol, R + 1, S.Texts[At]);
                const TFakeCellData& Object = S.Objects[At];
                if (Object.Type != ctEmpty)
                    static_cast<TFakeCellData&>(G->Cell(StoreCol, R + 1)) = Object;
            }
        if (S.MovedColumns)
            G->Store.MoveColumn(0, S.Cols - 1);
        for (int F = 0; F < S.Footers; ++F)
            G->Store.SetText(0, S.Rows + 1 + S.PastExtent + F, "footer");
        if (S.GapAt >= 0) {
            G->Store.InsertRow(S.GapAt);
            G->Store.DeleteRow(S.GapAt);
        }
        G->Styles = S.Styles;
        G->Ignored = S.Ignored;
        G->Indexes.LoadFromString(S.Indexes);
        TSortSettings& Settings = G->Settings;
        Settings.SetColumn(S.Column);
        Settings.SetDirection(S.Direction);
        Settings.SetFull(S.Full);
        Settings.SetIgnoreCase(S.IgnoreCase);
        Settings.SetAutoFormat(S.AutoFormat);
        Settings.SetIgnoreBlanks(S.IgnoreBlanks);
        Settings.SetBlankPos(S.BlankPos);
        return G;
    }

    // Every cell's text and object, row by row.
    static std::vector<std::string> Contents(const TFakeSortGrid& G)
    {
        std::vector<std::string> Cells;
        for (int R = 0; R < G.RowCount() + 3; ++R)
            for (int C = 0; C < G.TotalColCount(); ++C) {
                const TFakeCell* Object = G.FindCell(TRealCol(C), TShownRow(R));
                Cells.push_back(G.Store.GetText(C, R) + "|" +
                                (Object ? std::to_string(Object->Type) + std::to_string(Object->Checked) +
                                              std::to_string(Object->Image)
                                        : ""));
            }
        return Cells;
    }

    // Sorts S by the reference, by the keys (the rows placed once at the end), cell by cell, with
    // a display hook that changes nothing (whose pivot copy holds shown texts), and by the keys
    // with every exchange watched (the rows moved exchange by exchange); expects the same cells,
    // Compares and Swaps. Returns the reference's Swaps.
    int ExpectLikeReference(const TSetup& S, bool Indexed)
    {
        auto Reference = MakeGrid(S);
        TReferenceSort Plain(*Reference);
        Plain.Sort(Indexed);
        for (const int Road : {0, 1, 2, 3}) {
            SCOPED_TRACE("road " + std::to_string(Road));
            auto G = MakeGrid(S);
            G->CellByCell = Road == 1;
            if (Road == 2)
                G->OnDisplay = [](TRealCol, TShownRow, std::string&) {};
            if (Road == 3)
                G->OnSwap = [](TShownRow, TShownRow) {};
            TGridSort Sort(*G);
            G->Sort = &Sort;
            if (Indexed)
                Sort.QSortIndexed();
            else
                Sort.QSort();
            EXPECT_EQ(Contents(*G), Contents(*Reference));
            EXPECT_EQ(Sort.Counters().Compares, Plain.Counters.Compares);
            EXPECT_EQ(Sort.Counters().Swaps, Plain.Counters.Swaps);
        }
        return Plain.Counters.Swaps;
    }

private:
    TPinnedSortSettings FPinned;
};

TEST_F(SortReferenceTest, PassesLeaveTheOrderComparesAndSwapsOfThePlainRecursiveLoops)
{
    int Keyed = 0;
    for (unsigned Seed = 1; Seed <= 400; ++Seed) {
        SCOPED_TRACE("seed " + std::to_string(Seed));
        Keyed += ExpectLikeReference(RandomSetup(Seed), Seed % 3 == 0) > 0;
        if (HasFailure())
            break;
    }
    EXPECT_GT(Keyed, 100);
}

// The rows placed once at the end of a pass land where the exchanges put them also where the
// store's row list has its gap among the rows sorted, and where the pass's blank rows lie past
// the rows the store holds: the rows it holds then move out beyond them.
TEST_F(SortReferenceTest, RowsPlacedAtTheEndLandAsExchangedAcrossTheStoresGapAndExtent)
{
    struct TCase {
        const char* Name;
        int PastExtent;
        int GapAt;
        TSortDirection Direction;
    };
    const TCase Cases[] = {
        {"a gap amid the rows", 0, 40, sdAscending},
        {"blank rows past the extent, first", 25, -1, sdAscending},
        {"blank rows past the extent, last", 25, -1, sdDescending},
        {"both", 25, 17, sdAscending},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TSetup S;
        S.Cols = 2;
        S.Rows = 120;
        for (int R = 0; R < S.Rows; ++R) {
            S.Texts.push_back("label" + std::to_string((R * 7) % 9));
            S.Texts.push_back(std::to_string((R * 37) % 101));
            S.Objects.resize(S.Texts.size());
        }
        S.PastExtent = Case.PastExtent;
        S.GapAt = Case.GapAt;
        S.Direction = Case.Direction;
        EXPECT_GT(ExpectLikeReference(S, false), 0);
    }
}

// Long runs of rows alike in every column a comparison reaches, and runs alike in the sort
// column only, by one column and by the index list (which exchanges tied rows), in both
// directions; check boxes whose texts tie but whose checks do not.
TEST_F(SortReferenceTest, RunsOfTiesLeaveTheOrderComparesAndSwapsOfTheLoops)
{
    struct TCase {
        const char* Name;
        int Rows;
        int Labels;       // distinct texts of the sort column, repeated down the rows
        int OtherLabels;  // of the other columns; 0: the sort column's text again
        bool Full;
        bool Indexed;
        TSortDirection Direction;
        bool Checks;  // column 1 holds check boxes, every third one checked
    };
    const TCase Cases[] = {
        {"two rows alike", 2, 1, 0, true, false, sdAscending, false},
        {"one label everywhere", 300, 1, 0, true, false, sdAscending, false},
        {"one label everywhere, by the index list", 300, 1, 0, true, true, sdAscending, false},
        {"one label everywhere, descending by the index list", 257, 1, 0, true, true, sdDescending, false},
        {"a few labels alike to the right", 400, 7, 0, true, false, sdAscending, false},
        {"a few labels alike to the right, by the index list", 400, 7, 0, true, true, sdDescending, false},
        {"a few labels, the other columns differing", 400, 5, 61, true, false, sdDescending, false},
        {"a few labels, the other columns differing, by the index list", 400, 5, 61, true, true, sdAscending, false},
        {"a few labels, the other columns not compared", 400, 5, 61, false, false, sdAscending, false},
        {"a few labels, the other columns not compared, by the index list", 400, 5, 61, false, true, sdAscending, false},
        {"one label whose check boxes differ", 200, 1, 0, true, false, sdAscending, true},
        {"one label whose check boxes differ, by the index list", 200, 1, 0, true, true, sdDescending, true},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TSetup S;
        S.Cols = 3;
        S.Rows = Case.Rows;
        for (int R = 0; R < S.Rows; ++R) {
            const std::string Label = "label" + std::to_string((R * 7) % Case.Labels);
            for (int C = 0; C < S.Cols; ++C) {
                S.Texts.push_back(C == 0 || Case.OtherLabels == 0 ? Label
                                                                  : std::to_string((R * 13 + C) % Case.OtherLabels));
                TFakeCellData Cell;
                if (Case.Checks && C == 1) {
                    Cell.Type = ctCheckBox;
                    Cell.Checked = R % 3 == 0;
                }
                S.Objects.push_back(Cell);
            }
        }
        S.Indexes = "u0;d1;u2";
        S.Direction = Case.Direction;
        S.Full = Case.Full;
        ExpectLikeReference(S, Case.Indexed);
    }
}

// A column of a few labels over columns of every kind a tie reaches, repeated with periods that
// leave ties across several columns, many enough to be read whole: numbers, texts in mixed case,
// blanks placed either way, both directions, by one column and by the index list (whose
// directions differ by column), and columns whose keys no single order holds.
TEST_F(SortReferenceTest, TiesAcrossColumnsOfEveryKindLeaveTheOrderComparesAndSwapsOfTheLoops)
{
    const std::vector<std::string> Numbers = {"10", "9", "-1.5", "1e3", "10.00", "0", "", "$12"};
    const std::vector<std::string> MixedCase = {"apple", "Apple", "APPLE", "banana", "", "Banana", "b", "B"};
    const std::vector<std::string> NumbersAndTexts = {"10", "apple", "", "9", "Apple", "2"};
    const std::vector<std::string> IllFormed = {"\xF0\x90\x80\x80", "\xEE\x80\x80", "\xEF\x41", "a", ""};
    struct TCase {
        const char* Name;
        const std::vector<std::string>* Column1;
        const std::vector<std::string>* Column2;
        bool IgnoreCase;
        bool IgnoreBlanks;
        TSortBlankPosition BlankPos;
        TSortDirection Direction;
        bool Indexed;
    };
    const TCase Cases[] = {
        {"numbers, then texts", &Numbers, &MixedCase, false, false, blFirst, sdAscending, false},
        {"numbers, then texts, descending", &Numbers, &MixedCase, false, false, blFirst, sdDescending, false},
        {"texts, case ignored, then numbers", &MixedCase, &Numbers, true, false, blFirst, sdAscending, false},
        {"blanks first", &Numbers, &MixedCase, false, true, blFirst, sdAscending, false},
        {"blanks last, descending", &MixedCase, &Numbers, true, true, blLast, sdDescending, false},
        {"blanks last, by the index list", &Numbers, &MixedCase, false, true, blLast, sdAscending, true},
        {"blanks first, case ignored, by the index list", &MixedCase, &Numbers, true, true, blFirst, sdDescending,
         true},
        {"numbers and texts mixed", &NumbersAndTexts, &MixedCase, false, true, blLast, sdAscending, false},
        {"numbers and texts mixed, by the index list", &MixedCase, &NumbersAndTexts, true, false, blFirst,
         sdDescending, true},
        {"ill-formed texts", &IllFormed, &Numbers, false, true, blFirst, sdAscending, false},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TSetup S;
        S.Cols = 3;
        S.Rows = 360;
        const auto Pick = [](const std::vector<std::string>& Values, int R, int Period) {
            return Values[static_cast<std::size_t>((R * 7 / Period) % static_cast<int>(Values.size()))];
        };
        for (int R = 0; R < S.Rows; ++R) {
            S.Texts.push_back("label" + std::to_string((R * 7) % 4));
            S.Texts.push_back(Pick(*Case.Column1, R, 3));
            S.Texts.push_back(Pick(*Case.Column2, R, 5));
            S.Objects.resize(S.Texts.size());
        }
        S.Indexes = "u0;d1;u2";
        S.Direction = Case.Direction;
        S.IgnoreCase = Case.IgnoreCase;
        S.IgnoreBlanks = Case.IgnoreBlanks;
        S.BlankPos = Case.BlankPos;
        ExpectLikeReference(S, Case.Indexed);
    }
}

// A sort column of a few labels over one to three columns whose values repeat so that ties
// reach them all, read whole and taken together before any row moves: numbers that tie as
// numbers but not as texts, blanks placed either way, numbers and texts mixed (which no single
// order holds), an ignored column among them, both directions, and grids sampled in part.
TEST_F(SortReferenceTest, TiesReachingSeveralNextColumnsLeaveTheOrderComparesAndSwapsOfTheLoops)
{
    using TValues = std::vector<std::string>;
    const TValues Numbers = {"10", "9", "", "-1.5", "10.00"};
    const TValues Texts = {"b", "a", "", "B", "a"};
    const TValues NumbersAndTexts = {"10", "apple", "", "9"};
    const TValues Labels = {"x", "y"};
    struct TCase {
        const char* Name;
        int Rows;
        std::vector<const TValues*> Next;  // the columns right of the sort column
        TSortDirection Direction;
        bool IgnoreBlanks;
        TSortBlankPosition BlankPos;
        std::set<int> Ignored;
    };
    const TCase Cases[] = {
        {"one next column", 400, {&Texts}, sdAscending, false, blFirst, {}},
        {"two next columns", 400, {&Labels, &Numbers}, sdAscending, false, blFirst, {}},
        {"two next columns, descending", 400, {&Numbers, &Labels}, sdDescending, false, blFirst, {}},
        {"three next columns, blanks first", 400, {&Texts, &Labels, &Numbers}, sdAscending, true, blFirst, {}},
        {"three next columns, blanks last, descending", 400, {&Numbers, &Texts, &Labels}, sdDescending, true, blLast,
         {}},
        {"blanks first, descending", 400, {&Labels, &Texts, &Numbers}, sdDescending, true, blFirst, {}},
        {"numbers and texts mixed in the middle", 400, {&Labels, &NumbersAndTexts, &Texts}, sdAscending, false,
         blFirst, {}},
        {"numbers and texts mixed last, descending", 400, {&Labels, &Texts, &NumbersAndTexts}, sdDescending, true,
         blLast, {}},
        {"an ignored column among them", 400, {&Labels, &Texts, &Numbers}, sdAscending, false, blFirst, {2}},
        {"a sample of the rows", 1100, {&Labels, &Texts, &Numbers}, sdDescending, true, blFirst, {}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TSetup S;
        S.Cols = 1 + static_cast<int>(Case.Next.size());
        S.Rows = Case.Rows;
        for (int R = 0; R < S.Rows; ++R) {
            S.Texts.push_back("label" + std::to_string((R * 7) % 3));
            for (std::size_t C = 0; C < Case.Next.size(); ++C) {
                const TValues& Values = *Case.Next[C];
                const int Period = 2 + static_cast<int>(C) * 3;
                S.Texts.push_back(Values[static_cast<std::size_t>((R * 11 / Period) % static_cast<int>(Values.size()))]);
            }
            S.Objects.resize(S.Texts.size());
        }
        S.Direction = Case.Direction;
        S.IgnoreBlanks = Case.IgnoreBlanks;
        S.BlankPos = Case.BlankPos;
        S.Ignored = Case.Ignored;
        ExpectLikeReference(S, false);
    }
}

// A column read whole shares the key of each text among the rows that repeat it while its texts
// are few, and reads row by row once they become many: texts equal but for case, numbers written
// two ways, numbers beside texts that only start like them, and blanks over the first rows, then
// hundreds of distinct texts, as the sort column and as the column its ties reach.
TEST_F(SortReferenceTest, ColumnsOfFewTextsTurningIntoManyLeaveTheOrderComparesAndSwapsOfTheLoops)
{
    const std::vector<std::string> Few = {"apple", "Apple", "10", "10.0", "10 kg", "", "APPLE", "9"};
    constexpr int FewRows = 300;
    constexpr int ManyRows = 400;
    struct TCase {
        const char* Name;
        bool SortColumn;  // else the column right of it, which its ties reach
        bool IgnoreCase;
        bool IgnoreBlanks;
        TSortDirection Direction;
    };
    const TCase Cases[] = {
        {"as the sort column", true, false, false, sdAscending},
        {"as the sort column, case ignored, descending", true, true, true, sdDescending},
        {"as the column ties reach", false, false, true, sdAscending},
        {"as the column ties reach, case ignored, descending", false, true, false, sdDescending},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TSetup S;
        S.Cols = 2;
        S.Rows = FewRows + ManyRows;
        for (int R = 0; R < S.Rows; ++R) {
            const std::string Text = R < FewRows ? Few[static_cast<std::size_t>((R * 5) % Few.size())]
                                     : R % 2 == 0 ? "w" + std::to_string(R * 37 % 1000)
                                                  : std::to_string(R * 37 % 1000);
            const std::string Label = "label" + std::to_string((R * 7) % 3);
            S.Texts.push_back(Case.SortColumn ? Text : Label);
            S.Texts.push_back(Case.SortColumn ? Label : Text);
            S.Objects.resize(S.Texts.size());
        }
        S.IgnoreCase = Case.IgnoreCase;
        S.IgnoreBlanks = Case.IgnoreBlanks;
        S.Direction = Case.Direction;
        ExpectLikeReference(S, false);
    }
}

// A sort column whose texts tie often and the next columns read whole before any row moves:
// with the store's slots away from the columns' indexes, short rows, a gap in the row list,
// blank rows past the extent, an ignored next column (whose neighbour the ties reach instead),
// and a next column of few texts that turn into many.
TEST_F(SortReferenceTest, TiedColumnsReadWholeWhereverTheirCellsLieLeaveTheOrderComparesAndSwapsOfTheLoops)
{
    struct TCase {
        const char* Name;
        bool MovedColumns;
        int PastExtent;
        int GapAt;
        std::set<int> Ignored;
        bool ManyTexts;  // the next column's texts turn distinct past the first rows
        TSortDirection Direction;
        bool IgnoreBlanks;
    };
    const TCase Cases[] = {
        {"columns moved", true, 0, -1, {}, false, sdAscending, false},
        {"columns moved, blanks placed, descending", true, 0, -1, {}, false, sdDescending, true},
        {"a gap and rows past the extent", false, 30, 50, {}, false, sdAscending, true},
        {"columns moved, a gap and rows past the extent, descending", true, 30, 50, {}, false, sdDescending, false},
        {"the next column ignored", false, 0, -1, {1}, false, sdAscending, false},
        {"the next column ignored, columns moved", true, 0, -1, {1}, false, sdDescending, true},
        {"many texts next", false, 0, -1, {}, true, sdAscending, false},
        {"many texts next, columns moved, descending", true, 10, 20, {}, true, sdDescending, true},
    };
    const std::vector<std::string> Numbers = {"10", "9", "", "-1.5", "10.00", "9 kg", "Nine", "nine"};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TSetup S;
        S.Cols = 3;
        S.Rows = 700;
        for (int R = 0; R < S.Rows; ++R) {
            S.Texts.push_back(R % 50 == 7 ? "" : "label" + std::to_string((R * 7) % 5));
            S.Texts.push_back(Case.ManyTexts && R > 200 ? std::to_string(R * 37 % 1000)
                                                        : Numbers[static_cast<std::size_t>((R * 11 / 3) % 8)]);
            // Short rows: the last column's cell never written.
            S.Texts.push_back(R % 3 == 0 ? "" : "w" + std::to_string(R % 4));
            S.Objects.resize(S.Texts.size());
        }
        S.MovedColumns = Case.MovedColumns;
        S.PastExtent = Case.PastExtent;
        S.GapAt = Case.GapAt;
        S.Ignored = Case.Ignored;
        S.Direction = Case.Direction;
        S.IgnoreBlanks = Case.IgnoreBlanks;
        EXPECT_GT(ExpectLikeReference(S, false), 0);
    }
}

// Node groups sorted one by one, each a pass of its own over rows that tie often across the
// next columns: the keys give the cells, Compares and Swaps of the cell-by-cell comparisons.
TEST_F(SortReferenceTest, GroupsOfFrequentTiesSortAsCellByCell)
{
    const std::vector<std::string> Labels = {"x", "y", ""};
    const std::vector<std::string> Numbers = {"10", "9", "10.00", "-1.5"};
    constexpr int GroupRows = 150;
    TSetup S;
    S.Cols = 4;
    S.Rows = 4 * GroupRows;
    S.Column = 1;
    S.Direction = sdDescending;
    for (int R = 0; R < S.Rows; ++R) {
        S.Texts.push_back(R % GroupRows == 0 ? "node" : "");
        S.Texts.push_back("label" + std::to_string((R * 7) % 3));
        S.Texts.push_back(Labels[static_cast<std::size_t>((R * 11 / 2) % 3)]);
        S.Texts.push_back(Numbers[static_cast<std::size_t>((R * 11 / 5) % 4)]);
        S.Objects.resize(S.Texts.size());
    }
    std::vector<std::vector<std::string>> Cells;
    std::vector<int> Compares;
    std::vector<int> Swaps;
    for (const int Road : {0, 1, 2}) {
        auto G = MakeGrid(S);
        for (int Group = 0; Group < 4; ++Group) {
            TFakeCellData& Node = G->Cell(0, 1 + Group * GroupRows);
            Node.NodeLevel = 0;
            Node.NodeSpan = GroupRows;
        }
        G->CellByCell = Road == 1;
        if (Road == 2)
            G->OnSwap = [](TShownRow, TShownRow) {};
        TGridSort Sort(*G);
        G->Sort = &Sort;
        Sort.QSortGroup();
        Cells.push_back(Contents(*G));
        Compares.push_back(Sort.Counters().Compares);
        Swaps.push_back(Sort.Counters().Swaps);
    }
    EXPECT_GT(Swaps[1], 0);
    for (const std::size_t Road : {0u, 2u}) {
        SCOPED_TRACE("road " + std::to_string(Road));
        EXPECT_EQ(Cells[Road], Cells[1]);
        EXPECT_EQ(Compares[Road], Compares[1]);
        EXPECT_EQ(Swaps[Road], Swaps[1]);
    }
}

TEST_F(SortReferenceTest, KeysCompareAsTheCellsDo)
{
    for (unsigned Seed = 1; Seed <= 200; ++Seed) {
        SCOPED_TRACE("seed " + std::to_string(Seed));
        const TSetup S = RandomSetup(Seed);
        auto G = MakeGrid(S);
        TSortCounters KeyCounts;
        TSortCounters CellCounts;
        const TShownRow First(1);
        const TShownRow Last(S.Rows);
        const TShownRow Scratch = Last + 2;
        const TRealCol Column(S.Column);
        // The first column read whole, the others cell by cell as ties reach them, or whole
        // first where ties are frequent.
        TSortKeyCache Keys(*G, KeyCounts, First, Last, Scratch, Column, false, true);
        TSortKeyCache IndexKeys(*G, KeyCounts, First, Last, Scratch,
                                TRealCol(G->Indexes.Count() ? G->Indexes.GetSortColumn(0) : 0), false, false);
        TSortComparer Cells(*G, CellCounts);
        for (TShownRow A = First; A <= Last; ++A)
            for (TShownRow B = First; B <= Last; ++B) {
                ASSERT_EQ(Keys.CompareRows(Column, A, B), Cells.CompareRows(Column, A, B))
                    << A.Index() << " " << B.Index();
                ASSERT_EQ(IndexKeys.CompareRowsIndexed(0, A, B), Cells.CompareRowsIndexed(0, A, B))
                    << A.Index() << " " << B.Index();
            }
        EXPECT_EQ(KeyCounts.Compares, CellCounts.Compares);
    }
}

// Texts about the eight bytes the keys order by without reading the text (alike in them,
// shorter, longer, ending in zero bytes, beyond ASCII at the eighth), and numbers with blanks,
// each pair of a column compared by keys and cell by cell, by every style that reads them so.
TEST_F(SortReferenceTest, KeysOfTextsAndNumbersAboutThePrefixCompareAsTheCellsDo)
{
    const std::vector<std::string> Texts = {"",
                                            "a",
                                            std::string("a\0", 2),
                                            std::string("a\0\0", 3),
                                            "abcdefgh",
                                            std::string("abcdefgh\0", 9),
                                            "abcdefghi",
                                            "abcdefghj",
                                            "abcdefgg",
                                            "abcdefg\xC3\xA4",
                                            "abcdefg\xEF\xBC\xA1",
                                            "abcdefg\xF0\x9F\x98\x80",
                                            "ABCDEFGHI",
                                            "label12",
                                            "label120"};
    const std::vector<std::string> Numbers = {"", "10", "9", "-1.5", "1e3", "10.00", "$12", "0"};
    struct TCase {
        const char* Name;
        const std::vector<std::string>* Cells;
        std::optional<TSortStyle> Style;  // none: the automatic style
        bool IgnoreCase;
        bool IgnoreBlanks;
        TSortBlankPosition BlankPos;
        TSortDirection Direction;
    };
    const TCase Cases[] = {
        {"texts alphabetic", &Texts, ssAlphabetic, false, false, blFirst, sdAscending},
        {"texts automatic", &Texts, std::nullopt, false, false, blFirst, sdAscending},
        {"texts automatic, blanks last, descending", &Texts, std::nullopt, false, true, blLast, sdDescending},
        {"texts automatic, case ignored", &Texts, std::nullopt, true, false, blFirst, sdAscending},
        {"numbers numeric", &Numbers, ssNumeric, false, false, blFirst, sdAscending},
        {"numbers numeric, blanks first, descending", &Numbers, ssNumeric, false, true, blFirst, sdDescending},
        {"numbers numeric, blanks last", &Numbers, ssNumeric, false, true, blLast, sdAscending},
        {"numbers financial, blanks last, descending", &Numbers, ssFinancial, false, true, blLast, sdDescending},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TSetup S;
        S.Cols = 1;
        S.Rows = static_cast<int>(Case.Cells->size());
        S.Texts = *Case.Cells;
        S.Objects.resize(S.Texts.size());
        if (Case.Style)
            S.Styles[0] = *Case.Style;
        S.Direction = Case.Direction;
        S.IgnoreCase = Case.IgnoreCase;
        S.IgnoreBlanks = Case.IgnoreBlanks;
        S.BlankPos = Case.BlankPos;
        auto G = MakeGrid(S);
        TSortCounters KeyCounts;
        TSortCounters CellCounts;
        const TShownRow First(1);
        const TShownRow Last(S.Rows);
        const TRealCol Col0(0);
        TSortKeyCache Keys(*G, KeyCounts, First, Last, Last + 2, Col0, false, true);
        TSortComparer Cells(*G, CellCounts);
        for (TShownRow A = First; A <= Last; ++A)
            for (TShownRow B = First; B <= Last; ++B)
                EXPECT_EQ(Keys.CompareRows(Col0, A, B), Cells.CompareRows(Col0, A, B))
                    << S.Texts[static_cast<std::size_t>(A - First)] << " / "
                    << S.Texts[static_cast<std::size_t>(B - First)];
        ExpectLikeReference(S, false);
    }
}

// A sort column of plain numbers, whose scans compare the numbers with the pivot's directly: runs
// already in order either way, runs of ties (broken by the next columns with Full, or by an
// ignored column), blanks, fixed footers and numbers alike but for their sign or form.
TEST_F(SortReferenceTest, ScansOfANumberColumnLeaveTheOrderComparesAndSwapsOfTheLoops)
{
    enum TValues { Shuffled, Ascending, Descending, Alike };
    struct TCase {
        const char* Name;
        int Rows;
        TValues Values;
        int Distinct;  // numbers the sort column repeats
        bool Full;
        TSortDirection Direction;
        int Footers;
        bool IgnoreSecond;  // column 1, which ties go on to with Full, is ignored
        bool Blanks;        // every fifth cell blank, the column numeric
        bool IgnoreBlanks;
    };
    const TCase Cases[] = {
        {"distinct numbers", 300, Shuffled, 300, true, sdAscending, 0, false, false, false},
        {"distinct numbers, descending", 300, Shuffled, 300, true, sdDescending, 0, false, false, false},
        {"in order already", 200, Ascending, 200, true, sdAscending, 0, false, false, false},
        {"in order already, descending", 200, Ascending, 200, false, sdDescending, 0, false, false, false},
        {"in reverse order", 201, Descending, 201, true, sdAscending, 0, false, false, false},
        {"one number everywhere", 150, Alike, 1, true, sdAscending, 0, false, false, false},
        {"one number everywhere, without Full", 150, Alike, 1, false, sdDescending, 0, false, false, false},
        {"a few numbers, ties broken to the right", 400, Shuffled, 6, true, sdAscending, 0, false, false, false},
        {"a few numbers, ties broken to the right, descending", 400, Shuffled, 6, true, sdDescending, 0, false, false,
         false},
        {"a few numbers, ties left as they are", 400, Shuffled, 6, false, sdAscending, 0, false, false, false},
        {"a few numbers, the next column ignored", 400, Shuffled, 6, true, sdDescending, 0, true, false, false},
        {"a few numbers over fixed footers", 300, Shuffled, 9, true, sdAscending, 2, false, false, false},
        {"numbers with blanks", 300, Shuffled, 40, true, sdAscending, 0, false, true, false},
        {"numbers with blanks, descending", 300, Shuffled, 40, false, sdDescending, 1, false, true, false},
        {"numbers with blanks placed", 300, Shuffled, 40, true, sdAscending, 0, false, true, true},
    };
    // Forms of the same numbers: a tie in value between different texts.
    const auto Text = [](int Value, int Row) {
        switch (Row % 4) {
        case 0:
            return std::to_string(Value);
        case 1:
            return std::to_string(Value) + ".0";
        case 2:
            return Value == 0 ? std::string("-0") : std::to_string(Value) + ".00";
        default:
            return std::to_string(Value) + "e0";
        }
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TSetup S;
        S.Cols = 3;
        S.Rows = Case.Rows;
        for (int R = 0; R < S.Rows; ++R) {
            int Value = 0;
            switch (Case.Values) {
            case Shuffled:
                Value = (R * 97 + 13) % Case.Distinct - Case.Distinct / 2;
                break;
            case Ascending:
                Value = R;
                break;
            case Descending:
                Value = S.Rows - R;
                break;
            case Alike:
                Value = 5;
                break;
            }
            S.Texts.push_back(Case.Blanks && R % 5 == 0 ? std::string() : Text(Value, R));
            S.Texts.push_back(std::to_string((R * 31) % 11));
            S.Texts.push_back("row" + std::to_string(R % 17));
        }
        S.Objects.resize(S.Texts.size());
        if (Case.Blanks)
            S.Styles[0] = ssNumeric;
        if (Case.IgnoreSecond)
            S.Ignored.insert(1);
        S.Footers = Case.Footers;
        S.Direction = Case.Direction;
        S.Full = Case.Full;
        S.IgnoreBlanks = Case.IgnoreBlanks;
        S.BlankPos = blLast;
        ExpectLikeReference(S, false);
    }
}

// The unsort's quick sort on the cross-reference's values, recursive and literal.
void ReferenceUnsort(std::vector<int>& Values, int Left, int Right, std::vector<std::pair<int, int>>& Swaps)
{
    const int Pivot = Values[static_cast<std::size_t>((Left + Right) / 2)];
    int I = Left;
    int J = Right;
    do {
        while (Values[static_cast<std::size_t>(I)] < Pivot && I < Right)
            ++I;
        while (Pivot < Values[static_cast<std::size_t>(J)] && J > Left)
            --J;
        if (I <= J) {
            if (I != J && Values[static_cast<std::size_t>(I)] != Values[static_cast<std::size_t>(J)]) {
                Swaps.emplace_back(I, J);
                std::swap(Values[static_cast<std::size_t>(I)], Values[static_cast<std::size_t>(J)]);
            }
            ++I;
            --J;
        }
    } while (I <= J);
    if (Left < J)
        ReferenceUnsort(Values, Left, J, Swaps);
    if (I < Right)
        ReferenceUnsort(Values, I, Right, Swaps);
}

TEST(UnsortLoops, MakeTheExchangesOfTheLiteralLoops)
{
    std::mt19937 Random(7);
    for (const int Count : {1, 2, 3, 10, 257}) {
        std::vector<int> Values(static_cast<std::size_t>(Count));
        std::iota(Values.begin(), Values.end(), 0);
        std::shuffle(Values.begin(), Values.end(), Random);
        std::vector<int> Expected = Values;
        std::vector<std::pair<int, int>> ExpectedSwaps;
        ReferenceUnsort(Expected, 0, Count - 1, ExpectedSwaps);

        std::vector<std::pair<int, int>> Swaps;
        UnsortRows(Values, TShownRow(0), TShownRow(Count - 1),
                   [&Swaps](TShownRow A, TShownRow B) { Swaps.emplace_back(A.Index(), B.Index()); });
        EXPECT_EQ(Swaps, ExpectedSwaps) << Count << " rows";
        EXPECT_TRUE(std::is_sorted(Values.begin(), Values.end()));
    }
}

}  // namespace
}  // namespace skelda::grid::testing
