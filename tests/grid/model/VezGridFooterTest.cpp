// The floating footer in a real grid: its settings put into effect, the footer row, the column
// calculations it asks for and its panel's events.

#include "VezGridTesting.h"

#include "grid/controls/TFooterPanel.h"
#include "grid/settings/TFloatingFooter.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/forms/HintInfo.h"
#include "platform/core/Exception.h"
#include "platform/graphics/TCanvas.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"

#include <QImage>
#include <QPainter>

#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {
namespace {

using plat::testing::PixelAt;

// Records the footer calculations asked for instead of doing them.
class TFooterGrid : public TProbeGrid {
public:
    using TProbeGrid::TProbeGrid;
    // The base calculation is not run, so each test sees exactly which columns the grid asked for,
    // and in what order.
    void CalcFooter(int ACol) override { Calculated.push_back(ACol); }
    std::vector<int> Calculated;
};

class VezGridFooterTest : public VezGridTest {
protected:
    void SetUp() override
    {
        VezGridTest::SetUp();
        // The fixture's grid is replaced by a recording one; grid and footerGrid then point at the
        // same object.
        delete grid;
        footerGrid = new TFooterGrid(form);
        grid = footerGrid;
        grid->SetColCount(5);
        grid->SetRowCount(8);
        // A white grid colour gives LastRowBackground a known value when the footer hides the last
        // row.
        grid->SetColor(plat::clWhite);
    }
    // The background the grid paints for a cell of its last row, which lies above the panel.
    plat::TColor LastRowBackground()
    {
        // The sample lies inside column 2 of the last row, 5 pixels in from its right edge and 4
        // up from its bottom.
        const plat::TRect R = grid->CellRect(2, grid->GetRowCount() - 1);
        return PixelAt(plat::testing::Screenshot(*grid), R.Right - 5, R.Bottom - 4);
    }

    TFooterGrid* footerGrid = nullptr;
};

TEST_F(VezGridFooterTest, TheLastRowStyleTakesOverTheLastRowWhileTheFooterShows)
{
    Show();
    TFloatingFooter& Footer = grid->FloatingFooter();
    TFooterPanel& Panel = *grid->FooterPanel();
    // Lime on the last row's cell tells whether the grid still paints that row; while it is
    // hidden, the white grid colour shows instead.
    grid->SetCellColor(2, grid->GetRowCount() - 1, plat::clLime);
    ASSERT_EQ(Footer.GetHeight(), 22) << "the default row height";

    // The steps run in order, each starting from the state the step before left.
    const struct {
        const char* Name;
        bool Visible;
        TFooterStyle Style;
        int FixedFooters;
        bool Hidden;
        int PanelHeight;
    } Steps[] = {
        {"shown as the last row", true, fsFixedLastRow, 1, true, 21},
        {"a column preview", true, fsColumnPreview, 0, false, 21},
        {"the last row again", true, fsFixedLastRow, 1, true, 21},
        {"hidden", false, fsFixedLastRow, 0, false, 0},
    };
    for (const auto& Step : Steps) {
        Footer.SetVisible(Step.Visible);
        Footer.SetFooterStyle(Step.Style);
        EXPECT_EQ(grid->GetFixedFooters(), Step.FixedFooters) << Step.Name;
        EXPECT_EQ(grid->GetHideLastRow(), Step.Hidden) << Step.Name;
        EXPECT_EQ(LastRowBackground(), Step.Hidden ? plat::clWhite : plat::clLime) << Step.Name;
        // The panel is one pixel shorter than the footer: a height of 22 gives 21, and 30 gives 29
        // below.
        EXPECT_EQ(Panel.GetHeight(), Step.PanelHeight) << Step.Name;
        EXPECT_EQ(Panel.GetVisible(), Step.Visible) << Step.Name;
    }

    Footer.SetVisible(true);
    Footer.SetHeight(30);
    EXPECT_EQ(Panel.GetHeight(), 29);
    Footer.SetShowHint(true);
    EXPECT_TRUE(Panel.GetShowHint());
}

TEST_F(VezGridFooterTest, AHiddenFootersStyleLeavesFixedFootersToTheOwner)
{
    // The owner's fixed footer row is set first; a column-preview footer that is not even visible
    // leaves it at 1.
    grid->SetFixedFooters(1);
    grid->FloatingFooter().SetFooterStyle(fsColumnPreview);
    EXPECT_EQ(grid->GetFixedFooters(), 1);
    EXPECT_FALSE(grid->GetHideLastRow());
}

TEST_F(VezGridFooterTest, AssignPutsTheCopiedFooterIntoEffect)
{
    // A settings object of its own; SetFloatingFooter copies it into the grid and applies it as
    // direct changes would.
    TFloatingFooter Source;
    Source.SetVisible(true);
    Source.SetShowHint(true);
    grid->SetFloatingFooter(Source);
    // Source's style is left at its default, and the copy still takes over the last row.
    EXPECT_EQ(grid->GetFixedFooters(), 1);
    EXPECT_TRUE(grid->GetHideLastRow());
    EXPECT_TRUE(grid->FooterPanel()->GetShowHint());
}

TEST_F(VezGridFooterTest, FooterTotalsAreCalculatedWhenTheLastRowStyleComesBack)
{
    TFloatingFooter& Footer = grid->FloatingFooter();
    // The preview style is set before the footer shows, and no calculation is asked for while that
    // style holds.
    Footer.SetFooterStyle(fsColumnPreview);
    Footer.SetVisible(true);
    EXPECT_TRUE(footerGrid->Calculated.empty());
    Footer.SetFooterStyle(fsFixedLastRow);
    // The return to last-row style asks for a single calculation, with -1 as the column.
    EXPECT_EQ(footerGrid->Calculated, (std::vector<int>{-1}));
    // A colour change, then a style equal to the one already in effect, asks for nothing more.
    Footer.SetColor(plat::clRed);
    Footer.SetFooterStyle(fsFixedLastRow);
    EXPECT_EQ(footerGrid->Calculated, (std::vector<int>{-1})) << "nothing new to calculate";
}

TEST_F(VezGridFooterTest, ColumnCalcMarksTheFooterCellAndCalculatesThatColumn)
{
    // The calculation type is stored on the last row's cell of column 3, and that column alone is
    // recalculated.
    grid->SetColumnCalc(3, acSUM);
    const TCellProperties* Record = grid->FindCellProperties(3, grid->GetRowCount() - 1);
    ASSERT_NE(Record, nullptr);
    EXPECT_EQ(Record->GetCalcType(), acSUM);
    EXPECT_EQ(footerGrid->Calculated, (std::vector<int>{3}));

    // Column 5 lies past columns 0 to 4, so the call throws before any calculation is asked for.
    EXPECT_THROW(grid->SetColumnCalc(5, acSUM), plat::Exception);
    EXPECT_EQ(footerGrid->Calculated, (std::vector<int>{3}));
}

TEST_F(VezGridFooterTest, ThePanelReportsHintsAndClicksAsCellsOfTheLastRow)
{
    int Created = 0;
    // The event fires with the grid as sender, once, when the panel's window is made.
    grid->OnCreatedFloatingFooter = [&](plat::TObject* Sender) {
        EXPECT_EQ(Sender, grid);
        ++Created;
    };
    grid->FloatingFooter().SetVisible(true);
    Show();
    TFooterPanel& Panel = *grid->FooterPanel();
    Panel.HandleNeeded();
    EXPECT_EQ(Created, 1);
    EXPECT_EQ(Panel.GetHeight(), 21);

    std::vector<std::string> Events;
    grid->OnClick = [&](plat::TObject*) { Events.push_back("click"); };
    grid->OnClickCell = [&](plat::TObject*, int ARow, int ACol) {
        Events.push_back("cell " + std::to_string(ACol) + "," + std::to_string(ARow));
    };
    grid->OnGridHint = [&](plat::TObject*, int ARow, int ACol, std::string& Hint) {
        Hint = "total " + std::to_string(ACol) + "," + std::to_string(ARow);
    };
    // X lands 3 pixels into column 2, after the widths of columns 0 and 1; for example 64 + 64 + 3
    // = 131.
    const int X = grid->GetColWidths(0) + grid->GetColWidths(1) + 3;
    ui.Simulator().Click(Panel, {X, 5});
    // The panel hands the click to the grid as OnClick and then as a cell click on column 2 of row
    // 7, the last of 8 rows.
    EXPECT_EQ(Events, (std::vector<std::string>{"click", "cell 2,7"}));

    plat::THintInfo Info;
    Info.CursorPos = {X, 5};
    // A hint request on the panel is answered through the grid's OnGridHint, for the same cell.
    Panel.Perform(plat::CM_HINTSHOW, 0, reinterpret_cast<plat::LPARAM>(&Info));
    EXPECT_EQ(Info.HintStr, "total 2,7");
}

// A footer cell merged over real columns 1 to 3 paints as a block of the columns it shows in: with
// real column 2 or its base's column 1 hidden, as a block of two columns does in a grid without
// hidden columns.
TEST_F(VezGridFooterTest, AMergedFooterCellCoversTheColumnsItShowsIn)
{
    grid->FloatingFooter().SetVisible(true);
    Show();
    std::vector<std::pair<int, plat::TRect>> Painted;
    grid->OnFooterPaint = [&](plat::TObject*, int ACol, plat::TCanvas&, plat::TRect R) {
        Painted.emplace_back(ACol, R);
    };
    const auto PaintFooter = [&] {
        Painted.clear();
        plat::testing::Screenshot(*grid->FooterPanel());
        return Painted;
    };
    const int LastRow = grid->GetRowCount() - 1;
    // A two-column merge gives the reference; three paint calls are recorded for it.
    grid->MergeCells(1, LastRow, 2, 1);
    const std::vector<std::pair<int, plat::TRect>> TwoColumns = PaintFooter();
    ASSERT_EQ(TwoColumns.size(), 3u);
    grid->SplitCells(1, LastRow);
    // The merge is redone over three columns, so hiding any one of them should leave a block of
    // two.
    grid->MergeCells(1, LastRow, 3, 1);
    for (const int Hidden : {2, 1}) {
        SCOPED_TRACE("real column " + std::to_string(Hidden) + " hidden");
        grid->HideColumn(Hidden);
        // With a column hidden, the footer paints two pieces, equal in column and rectangle to the
        // first two of the reference.
        EXPECT_EQ(PaintFooter(), (std::vector<std::pair<int, plat::TRect>>{TwoColumns[0], TwoColumns[1]}));
        // The column is shown again, so the next pass starts with every column visible.
        grid->UnHideColumn(Hidden);
    }
}

// The four styles, each painted by a grid with its panel, one above the other.
TEST_F(VezGridFooterTest, PicturesOfTheFourStyles)
{
    grid->SetBounds(0, 0, 360, 150);
    grid->SetDefaultColWidth(70);
    // Rows 1 to 6 hold R times C, for example 12 at column 4, row 3; row 7, the last row, holds
    // totals such as "Sum 84" for column 4 (21 = 1 + 2 + ... + 6).
    for (int R = 1; R < 7; ++R)
        for (int C = 1; C < 5; ++C)
            grid->SetCells(C, R, std::to_string(R * C));
    for (int C = 1; C < 5; ++C)
        grid->SetCells(C, 7, "Sum " + std::to_string(21 * C));
    // Row 3 is current, so the preview styles show its values and column 2 in particular.
    grid->SetRow(3);
    TFloatingFooter& Footer = grid->FloatingFooter();
    Footer.SetColumn(2);
    Footer.SetCustomTemplate("Row 3: <b><#2></b> of <i><#4></i>");
    Footer.SetBorderColor(plat::clNavy);
    Footer.SetVisible(true);
    const TFooterPaintEvent OwnerPaint = [](plat::TObject*, int, plat::TCanvas& Canvas, plat::TRect R) {
        Canvas.Brush().SetColor(0xC0E0FF);
        Canvas.FillRect(R);
        Canvas.TextOut(R.Left + 4, R.Top + 3, "drawn by the owner");
    };
    Show();

    const TFooterStyle Styles[] = {fsFixedLastRow, fsColumnPreview, fsCustomPreview, fsCustomPaint};
    // Four grid shots stacked on one sheet, 150 pixels each, saved as an artifact.
    QImage Sheet(360, 150 * 4, QImage::Format_RGB32);
    QPainter Painter(&Sheet);
    for (int I = 0; I < 4; ++I) {
        // The owner's paint handler is set only for the custom-paint style and cleared for the
        // others.
        grid->OnFooterPaint = Styles[I] == fsCustomPaint ? OwnerPaint : nullptr;
        Footer.SetFooterStyle(Styles[I]);
        Painter.drawImage(0, 150 * I, plat::testing::Screenshot(*grid));
        const QImage Panel = plat::testing::Screenshot(*grid->FooterPanel());
        // Every style draws the navy border along the panel's top row.
        EXPECT_EQ(PixelAt(Panel, 5, 0), plat::clNavy) << "border line, style " << I;
        if (Styles[I] == fsCustomPaint) {
            // Under custom paint, the owner's fill shows in the middle of the panel.
            EXPECT_EQ(PixelAt(Panel, 200, 15), 0xC0E0FF);
        }
    }
    Painter.end();
    Sheet.save(QString::fromStdString(plat::testing::ArtifactPath("grid-footer-styles.png")), "PNG");
}

}  // namespace
}  // namespace skelda::grid::testing
