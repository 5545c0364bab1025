// The grid's stored settings through the front: the column widths saved as the grid goes and
// loaded as its window is made and as its loading ends, and the column states, visual
// properties and print settings on a real grid.

#include "grid/settings/TColumnSize.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TPrintSettings.h"
#include "platform/core/Exception.h"
#include "platform/system/TIniFile.h"
#include "tests/grid/model/VezGridTesting.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

// Each test starts from a grid that Prepare has set to store its column sizes in the ini file
// IniName, under the section "Log".
class VezGridPersistenceTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        // Tests that make a second grid call Prepare on it too, so that both grids read and write
        // the same file and section.
        Prepare(*grid);
    }
    // Builds a 3 x 3 grid with one fixed row and no fixed columns, and points its column sizes at
    // the ini file. Save is left as the grid has it, so each test that wants widths written turns
    // it on itself.
    void Prepare(TVezEzuzorEvad& G) const
    {
        G.SetColCount(3);
        G.SetRowCount(3);
        G.SetFixedRows(1);
        G.SetFixedCols(0);
        G.ColumnSize().SetLocation(clIniFile);
        G.ColumnSize().SetKey(IniName);
        G.ColumnSize().SetSection("Log");
    }
    // Opens the file anew on each call, so it sees what a grid wrote as it was deleted. -1 stands
    // for a key that was never written.
    int Stored(const std::string& Ident) const { return plat::TIniFile(IniName).ReadInteger("Log", Ident, -1); }

    // The file sits in the test's config directory and is built when the fixture is constructed,
    // before SetUp runs.
    std::string IniName = ui.Base().ConfigDir() + "grid.ini";
};

// Widths are written only when the grid is deleted, and only with Save on. The first grid has Save
// off, so Col1 stays at -1.
TEST_F(VezGridPersistenceTest, WidthsAreSavedAsTheGridGoesOnlyWithSave)
{
    grid->SetColWidths(1, 91);
    delete grid;
    // Clearing the pointer keeps the fixture from holding the freed grid.
    grid = nullptr;
    EXPECT_EQ(Stored("Col1"), -1) << "ColumnSize.Save is off";

    grid = new TProbeGrid(form);
    Prepare(*grid);
    grid->ColumnSize().SetSave(true);
    grid->SetColWidths(1, 91);
    delete grid;
    grid = nullptr;
    // Col0 was never changed, yet it is stored with the 64 it had, so untouched columns are
    // written alongside the changed one.
    EXPECT_EQ(Stored("Col0"), 64);
    EXPECT_EQ(Stored("Col1"), 91);
}

TEST_F(VezGridPersistenceTest, WidthsAreLoadedAsTheWindowIsMadeAndAsLoadingEnds)
{
    // The widths are on disk before the grid's window exists. UpdateFile writes them out so the
    // grid's own reader can find them.
    plat::TIniFile Ini(IniName);
    Ini.WriteInteger("Log", "Col1", 77);
    Ini.WriteInteger("Log", "Col2", 33);
    Ini.UpdateFile();

    grid->ColumnSize().SetSave(true);
    // Making the window is the first of the two moments the stored widths arrive.
    Show();
    EXPECT_EQ(grid->GetColWidths(1), 77);
    EXPECT_EQ(grid->GetColWidths(2), 33);

    auto* Loading = new plat::TForm(plat::Application);
    // The second moment: a grid made inside a form that is still loading gets its widths at
    // EndLoading. That is after Prepare and SetSave have run, so the key and section are already
    // in place when the load happens.
    Loading->BeginLoading();
    auto* Loaded = new TVezEzuzorEvad(Loading);
    Prepare(*Loaded);
    Loaded->ColumnSize().SetSave(true);
    Loading->EndLoading();
    EXPECT_EQ(Loaded->GetColWidths(1), 77);
    // Loaded has Loading as its owner and is not deleted on its own.
    delete Loading;
}

TEST_F(VezGridPersistenceTest, AStoreThatCannotBeWrittenDoesNotStopTheGridGoing)
{
    grid->ColumnSize().SetSave(true);
    // The key names a directory, so the write at deletion cannot succeed. The test passes as long
    // as no exception leaves the delete.
    grid->ColumnSize().SetKey(ui.Base().ConfigDir());  // a folder, not a file
    delete grid;
    grid = nullptr;
    SUCCEED();
}

TEST_F(VezGridPersistenceTest, ColumnStatesRoundTripCarriesTheCellsAlong)
{
    for (int C = 0; C < 3; ++C)
        grid->SetCells(C, 1, "c" + std::to_string(C));
    grid->SetColWidths(0, 64);
    grid->SetColWidths(1, 80);
    grid->SetColWidths(2, 40);
    // With three columns of widths 64, 80 and 40, the text shows the count, then the widths, then
    // two lists with one entry per column.
    EXPECT_EQ(grid->ColumnStatesToString(), "3#64,80,40#0,1,2#1,1,1");
    grid->MoveColumn(2, 0);  // c2 c0 c1
    grid->HideColumn(1);     // c0 hidden
    const std::string Saved = grid->ColumnStatesToString();

    // The order, visibility and a width are all changed before the restore, so only the string can
    // bring them back.
    grid->UnHideColumnsAll();
    grid->ResetColumnOrder();
    grid->SetColWidths(0, 10);
    grid->StringToColumnStates(Saved);
    EXPECT_EQ(grid->ColumnStatesToString(), Saved);
    // Three columns with one hidden leaves a count of 2.
    EXPECT_EQ(grid->GetColCount(), 2);
    // RealColIndex maps a display position to a real column. Display 0 holds c2 and display 1
    // holds c1.
    EXPECT_EQ(grid->GetCells(grid->RealColIndex(0), 1), "c2");
    EXPECT_EQ(grid->GetCells(grid->RealColIndex(1), 1), "c1");
    EXPECT_TRUE(grid->IsHiddenColumn(1));
    EXPECT_EQ(grid->GetCells(1, 1), "c0");

    // A string written for four columns does not fit this three-column grid. It raises
    // EConvertError, and the next line checks that the states were left as they were.
    EXPECT_THROW(grid->StringToColumnStates("4#1,2,3,4#0,1,2,3#1,1,1,1"), plat::EConvertError);
    EXPECT_EQ(grid->ColumnStatesToString(), Saved);
}

// What a user sees of five columns made as c0 .. c4 in row 0: the shown ones in display order
// with their widths, and the hidden ones.
struct TShownLayout {
    // Row-0 texts in display order.
    std::vector<std::string> Shown;
    // The width at each display position, paired by index with Shown. For example, c2 is shown
    // with 40 when widths are 20 + 10 * column.
    std::vector<int> WidthsPx;
    // Row-0 texts of hidden columns, in real-column order.
    std::vector<std::string> Hidden;

    // The defaulted comparison checks all three vectors, which lets EXPECT_EQ compare two layouts.
    bool operator==(const TShownLayout&) const = default;
};

// Prints a failing layout for gtest, such as "c2:40 c0:20 hidden c1".
std::ostream& operator<<(std::ostream& Out, const TShownLayout& L)
{
    for (std::size_t D = 0; D < L.Shown.size(); ++D)
        Out << L.Shown[D] << ":" << L.WidthsPx[D] << " ";
    Out << "hidden";
    for (const std::string& H : L.Hidden)
        Out << " " << H;
    return Out;
}

TShownLayout ShownLayout(const TVezEzuzorEvad& G)
{
    TShownLayout L;
    // Visible positions run up to GetColCount(). The text is looked up through the real column,
    // while the width is read by display position.
    for (int D = 0; D < G.GetColCount(); ++D) {
        L.Shown.push_back(G.GetCells(G.RealColIndex(D), 0));
        L.WidthsPx.push_back(G.GetColWidths(D));
    }
    // Real columns run up to the visible count plus the hidden count, so that every hidden one is
    // reached.
    for (int R = 0; R < G.GetColCount() + G.NumHiddenColumns(); ++R)
        if (G.IsHiddenColumn(R))
            L.Hidden.push_back(G.GetCells(R, 0));
    return L;
}

TEST_F(VezGridPersistenceTest, AStoredLayoutWithHiddenColumnsComesBackAsTheUserLeftIt)
{
    // A step hides a real column (Hide >= 0) or moves a shown column from one display position
    // to another.
    struct TStep {
        // -1 marks a move; any value of 0 or more is the real column to hide.
        int Hide = -1;
        int From = 0;
        int To = 0;
    };
    const auto Hide = [](int Real) { return TStep{Real, 0, 0}; };
    const auto Move = [](int From, int To) { return TStep{-1, From, To}; };
    struct TCase {
        const char* Name;
        std::vector<TStep> Steps;
    };
    // Each case puts the hidden column before or after the moved one's source and target, or mixes
    // hides with moves, because those orders change how display and real indices line up.
    const TCase Cases[] = {
        {"hidden before, moved to the front past it", {Hide(1), Move(2, 0)}},
        {"hidden before, moved further back", {Hide(0), Move(1, 3)}},
        {"hidden after, moved back past it", {Hide(3), Move(0, 3)}},
        {"hidden after, moved to the front", {Hide(4), Move(3, 0)}},
        {"moved, then another hidden", {Move(0, 3), Hide(1)}},
        {"two hidden, then moved", {Hide(1), Hide(3), Move(2, 0)}},
        {"hidden, moved, another hidden, moved back", {Hide(2), Move(0, 3), Hide(0), Move(2, 0)}},
    };
    // Prepare sets 3 columns, which this widens to 5. Each column's width, 20 + 10 * C, tells it
    // apart: c0 is 20 and c4 is 60.
    const auto Made = [this](TVezEzuzorEvad& G) {
        Prepare(G);
        G.SetColCount(5);
        for (int C = 0; C < 5; ++C) {
            G.SetCells(C, 0, "c" + std::to_string(C));
            G.SetColWidths(C, 20 + 10 * C);
        }
    };
    for (const TCase& Case : Cases) {
        // Each case is restored twice: once from the ColumnStatesToString text and once from
        // positions and sizes stored in the ini file.
        for (const bool AsText : {true, false}) {
            SCOPED_TRACE(std::string(Case.Name) + (AsText ? ", as text" : ", as stored positions"));
            // Deleting the file keeps one case's stored positions from reaching the next.
            std::remove(IniName.c_str());
            const auto Left = std::make_unique<TVezEzuzorEvad>(form);
            Made(*Left);
            for (const TStep& Step : Case.Steps) {
                if (Step.Hide >= 0)
                    Left->HideColumn(Step.Hide);
                else
                    Left->MoveColumn(Step.From, Step.To);
            }
            // Expected is taken from the grid as the user left it, before anything is saved.
            const TShownLayout Expected = ShownLayout(*Left);
            const std::string Text = Left->ColumnStatesToString();
            if (!AsText) {
                Left->SaveColPositions();
                Left->SaveColSizes();
            }

            // The next start: the same columns, the program hiding what it hid before.
            const auto Fresh = std::make_unique<TVezEzuzorEvad>(form);
            Made(*Fresh);
            if (AsText) {
                Fresh->StringToColumnStates(Text);
            } else {
                // Hidden texts read "c<n>", so "c3" hides real column 3. Hiding comes before
                // loading, because the stored positions describe a grid that already had those
                // columns hidden.
                for (const std::string& Name : Expected.Hidden)
                    Fresh->HideColumn(std::stoi(Name.substr(1)));
                Fresh->LoadColPositions();
                Fresh->LoadColSizes();
            }
            // On failure, the states text is printed with the layouts.
            EXPECT_EQ(ShownLayout(*Fresh), Expected) << Text;
        }
    }
}

TEST_F(VezGridPersistenceTest, VisualPropertiesReachTheGridsOwnSettings)
{
    const std::string FileName = ui.Base().ConfigDir() + "look.txt";
    // Four settings are saved to a text file and loaded into a second grid. The last check
    // compares the whole look, not only these four.
    grid->ControlLook().SetFixedGradientFrom(plat::clRed);
    grid->ControlLook().SetFixedGradientTo(plat::clBlue);
    grid->SetGridLineColor(plat::clGreen);
    grid->SetActiveCellColor(plat::clYellow);
    grid->SaveVisualProps(FileName);

    auto* Other = new TProbeGrid(form);
    Other->LoadVisualProps(FileName);
    EXPECT_EQ(Other->ControlLook().GetFixedGradientFrom(), plat::clRed);
    EXPECT_EQ(Other->ControlLook().GetFixedGradientTo(), plat::clBlue);
    EXPECT_EQ(Other->GetGridLineColor(), plat::clGreen);
    EXPECT_EQ(Other->GetActiveCellColor(), plat::clYellow);
    EXPECT_EQ(Other->GetLook(), grid->GetLook());
}

TEST_F(VezGridPersistenceTest, PrintSettingsRoundTrip)
{
    // The values are saved, then overwritten with different ones. Loading can pass only by
    // bringing back false and "Page ".
    grid->PrintSettings().SetCentered(false);
    grid->PrintSettings().SetPagePrefix("Page ");
    grid->SavePrintSettings(IniName, "Print");
    grid->PrintSettings().SetCentered(true);
    grid->PrintSettings().SetPagePrefix("");
    grid->LoadPrintSettings(IniName, "Print");
    EXPECT_FALSE(grid->PrintSettings().GetCentered());
    EXPECT_EQ(grid->PrintSettings().GetPagePrefix(), "Page ");
}

}  // namespace
}  // namespace skelda::grid::testing
