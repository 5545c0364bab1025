/*
 * Checks that column widths and column order saved through TGridPersistence land in the column
 * store as Col<n> and Pos<n> integers and load back, for both an INI file and the registry. The
 * parameterized fixture points a TFakePersistenceGrid's TColumnSize at either store. It reads back
 * what was written through the platform's own INI readers, so the checks do not rest on the code
 * under test. A second fixture loads hand-written INI text to show that a store that does not fit
 * the grid is ignored whole and that loading leaves the file byte for byte as it was.
 */
#include "grid/data/persistence/TColumnStore.h"
#include "grid/data/persistence/TColumnStoreEntries.h"
#include "grid/data/persistence/TGridPersistence.h"

#include "platform/system/TIniFile.h"
#include "platform/system/TRegIniFile.h"
#include "platform/testing/ScopedEnvironment.h"
#include "tests/grid/data/persistence/FakePersistenceGrid.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

std::string FileText(const std::string& FileName)
{
    // Binary mode keeps the bytes as stored, line ends included, so a comparison sees any rewrite.
    std::ifstream In(FileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

void WriteText(const std::string& FileName, const std::string& Text)
{
    // Binary mode lets "\n" reach the file unchanged, so FileText returns exactly Text.
    std::ofstream(FileName, std::ios::binary) << Text;
}

// The same round trips through an INI file and through the registry store.
class ColumnStoreEntries : public ::testing::TestWithParam<TColumnSizeLocation> {
protected:
    void SetUp() override
    {
        Grid.Size.SetLocation(GetParam());
        // The INI store is a file path in the environment's config folder and the registry store
        // is a key path; both use the section "Log".
        Grid.Size.SetKey(GetParam() == clIniFile ? Env.ConfigDir() + "columns.ini" : "Software\\Vantel\\Grid");
        Grid.Size.SetSection("Log");
        Grid.WidthsPx = {50, 60, 70, 80};
    }
    // What the platform's own INI view of the store reads.
    int StoredInteger(const std::string& Ident)
    {
        // The default -999 marks an entry that is absent from the store.
        if (GetParam() == clIniFile)
            return plat::TIniFile(Grid.Size.GetKey()).ReadInteger("Log", Ident, -999);
        return plat::TRegIniFile(Grid.Size.GetKey()).ReadInteger("Log", Ident, -999);
    }

    plat::testing::ScopedEnvironment Env;
    TFakePersistenceGrid Grid{4};
    // Members initialise in declaration order, so Grid exists before Persistence is built from it.
    TGridPersistence Persistence{Grid};
};

TEST_P(ColumnStoreEntries, SizesRoundTrip)
{
    // With real column 1 hidden, the shown columns are real 0, 2 and 3, of widths 50, 70 and 80.
    // Entries are numbered by shown position, so Col3 stays absent.
    Grid.HideColumn(TRealCol(1));
    Persistence.SaveColSizes();
    EXPECT_EQ(StoredInteger("Col0"), 50);
    EXPECT_EQ(StoredInteger("Col1"), 70);
    EXPECT_EQ(StoredInteger("Col2"), 80);
    EXPECT_EQ(StoredInteger("Col3"), -999);

    // The load sets only shown columns: hidden real column 1 keeps its 2, while the others get 50,
    // 70 and 80 back.
    Grid.WidthsPx = {1, 2, 3, 4};
    Persistence.LoadColSizes();
    EXPECT_EQ(Grid.WidthsPx, (std::vector<int>{50, 2, 70, 80}));
}

TEST_P(ColumnStoreEntries, PositionsRoundTripKeepingHiddenColumnsHidden)
{
    // The first move records the order 0,1,2,3 and then moves the entry at 0 to 3, giving 1,2,3,0,
    // which is saved as Pos0..Pos3.
    Grid.MoveColumn(0, 3);  // 1, 2, 3, 0
    Persistence.SaveColPositions();
    for (int P = 0; P < 4; ++P)
        EXPECT_EQ(StoredInteger("Pos" + std::to_string(P)), Grid.Order.GetValue(P));

    TFakePersistenceGrid Fresh(4);
    Fresh.Size.Assign(Grid.Size);
    // Hiding real column 2 before the load shows that the hidden flag travels with the column:
    // afterwards it sits at real position 1, where column 2 went.
    Fresh.HideColumn(TRealCol(2));  // column 2, hidden when the program starts
    TGridPersistence(Fresh).LoadColPositions();
    EXPECT_EQ(Fresh.Columns, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(Fresh.HiddenCols, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(Fresh.Order.GetStrValue(), "1,2,3,0");
}

TEST_P(ColumnStoreEntries, UnsavedOrderIsSavedAsTheFirstAndLeftoversGo)
{
    TFakePersistenceGrid Wider(6);
    Wider.Size.Assign(Grid.Size);
    // The six-column grid first fills Pos0..Pos5 in the shared store.
    Wider.MoveColumn(5, 0);
    TGridPersistence(Wider).SaveColPositions();
    // The four-column grid never moved a column, so its Order is empty. It still saves the
    // identity order 0..3 and removes the Pos4 and Pos5 left by the wider grid.
    Persistence.SaveColPositions();
    for (int P = 0; P < 4; ++P)
        EXPECT_EQ(StoredInteger("Pos" + std::to_string(P)), P);
    EXPECT_EQ(StoredInteger("Pos4"), -999);
    EXPECT_EQ(StoredInteger("Pos5"), -999);
}

TEST_P(ColumnStoreEntries, NothingHappensWithoutKeyOrSectionOrWhileDesigning)
{
    // Case 0 blanks the key, case 1 the section, and case 2 keeps both but sets design mode; in
    // each case all four calls must leave the store without entries.
    for (const int Case : {0, 1, 2}) {
        TFakePersistenceGrid G(2);
        G.Size.Assign(Grid.Size);
        if (Case == 0)
            G.Size.SetKey("");
        else if (Case == 1)
            G.Size.SetSection("");
        else
            G.IsDesigning = true;
        TGridPersistence P(G);
        P.SaveColSizes();
        P.SaveColPositions();
        P.LoadColSizes();
        P.LoadColPositions();
    }
    EXPECT_EQ(StoredInteger("Col0"), -999);
    EXPECT_EQ(StoredInteger("Pos0"), -999);
}

// The name generator gives the instances readable suffixes in place of their indices.
INSTANTIATE_TEST_SUITE_P(Stores, ColumnStoreEntries, ::testing::Values(clIniFile, clRegistry),
                         [](const auto& Info) { return Info.param == clIniFile ? "IniFile" : "Registry"; });

// Loads through an INI file written by hand.
class ColumnStoreLoads : public ::testing::Test {
protected:
    void SetUp() override
    {
        Grid.Size.SetLocation(clIniFile);
        Grid.Size.SetKey(FileName);
        Grid.Size.SetSection("Log");
    }
    void Load(const std::string& Text)
    {
        WriteText(FileName, Text);
        Persistence.LoadColSizes();
        Persistence.LoadColPositions();
        // Loads never write: not even a file read as it stands is formatted anew.
        EXPECT_EQ(FileText(FileName), Text);
    }

    plat::testing::ScopedEnvironment Env;
    std::string FileName = Env.ConfigDir() + "columns.ini";
    TFakePersistenceGrid Grid{3};
    TGridPersistence Persistence{Grid};
};

TEST_F(ColumnStoreLoads, StoresThatDoNotFitTheGridChangeNothing)
{
    // Each text fails to fit in one way. Because it is rejected whole, even a valid entry beside
    // the bad one, such as Col0=10, is not applied. The grid is reused across texts, which works
    // only because each load changes nothing.
    const char* Texts[] = {
        "[Log]\nPos1=0\nPos2=1\n",  // no Pos0
        "[Log]\nPos0=1\nPos1=0\n",  // fewer columns
        "[Log]\nPos0=1\nPos1=0\nPos2=2\nPos3=3\n",  // more columns
        "[Log]\nPos0=1\nPos1=1\nPos2=2\n",  // no permutation
        "[Log]\nPos0=1\nPos1=x\nPos2=2\n",
        "[Log]\nCol0=10\nCol1=-5\nCol2=30\n",  // a width below 0
        "[Log]\nCol0=10\nCol1=wide\n",
    };
    for (const char* Text : Texts) {
        Load(Text);
        EXPECT_EQ(Grid.Columns, (std::vector<int>{0, 1, 2})) << Text;
        EXPECT_EQ(Grid.WidthsPx, (std::vector<int>{64, 64, 64})) << Text;
        // A count of 0 shows the load did not even record an order.
        EXPECT_EQ(Grid.Order.Count(), 0) << Text;
    }
}

TEST_F(ColumnStoreLoads, WidthsMissingFromTheStoreStayAsTheyAre)
{
    // A comment line before the section and spaces around "=" are read, and the missing Col1 keeps
    // the default width 64.
    Load("; the program's own comment\n[Log]\nCol0 = 10\nCol2=30\n");
    EXPECT_EQ(Grid.WidthsPx, (std::vector<int>{10, 64, 30}));
}

TEST(ColumnStoreRegistry, ReadingMakesNoKey)
{
    plat::testing::ScopedEnvironment Env;
    TFakePersistenceGrid G(2);
    G.Size.SetLocation(clRegistry);
    // The environment holds no such key.
    G.Size.SetKey("Software\\Vantel\\Unknown");
    G.Size.SetSection("Log");
    TGridPersistence P(G);
    P.LoadColSizes();
    P.LoadColPositions();
    // Loading from a missing registry key must not create it, and OpenColumnStoreToRead reports
    // the missing store as nullptr.
    plat::TRegistry Registry;
    EXPECT_FALSE(Registry.KeyExists("Software\\Vantel\\Unknown"));
    EXPECT_EQ(OpenColumnStoreToRead(G.Size), nullptr);
}

}  // namespace
}  // namespace skelda::grid::testing
