// Computations drawn headless: the results table and the MUF chart as a person sees them, saved
// as pictures in the build tree, and every cell of the table read as it is drawn.

#include "ResultsWindowTesting.h"

#include "app/PresetTargets.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TFont.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/TRecordingCanvas.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace skelda::app::testing {
namespace {

// The font the grid draws the cell's text in.
void CellFont(grid::TVezEzuzorEvad& grid, int col, int row, plat::TFont& font)
{
    plat::TBrush brush;
    grid.GetFontProperties(col, col, row, brush, font, {});
}

class ResultsRenderingTest : public ResultsWindowTest {
protected:
    plat::TColor TextColour(int col, int row)
    {
        plat::TFont font;
        CellFont(window.MUFGrid, col, row, font);
        return font.GetColor();
    }

    // The area of a cell in a screenshot of the grid: cell rectangles are client coordinates, the
    // picture has the grid's border around them.
    plat::TRect CellArea(int col, int row)
    {
        const plat::TRect cell = window.MUFGrid.CellRect(col, row);
        const plat::TPoint client = window.MUFGrid.WidgetClientOffset();
        return plat::Bounds(cell.Left + client.X, cell.Top + client.Y, cell.Width(), cell.Height());
    }
};

// A cell's text as the grid paints it in the cell, and as the same text stands in the same font
// drawn with room to spare. The same pixels in both mean the text shows whole.
struct DrawnText {
    int InCellPx = 0;
    int WholePx = 0;
    // The text ends in three pixels on one row, each alone between empty columns: an ellipsis,
    // which no letter or digit of a cell ends in.
    bool EndsInDots = false;
};

DrawnText DrawCell(grid::TVezEzuzorEvad& grid, int col, int row)
{
    plat::TFont font;
    CellFont(grid, col, row, font);
    const plat::TColor ink = font.GetColor();
    DrawnText drawn;

    plat::testing::TRecordingCanvas whole(200, 20);
    whole.Brush().SetColor(ink ^ 0xFFFFFF);
    whole.FillRect({0, 0, 200, 20});
    whole.Font().Assign(font);
    whole.TextOut(2, 2, grid.GetCellText(col, row));
    drawn.WholePx = plat::testing::CountPixels(whole.Image(), {0, 0, 200, 20}, ink);

    const plat::TRect cell = grid.CellRect(col, row);
    plat::testing::TRecordingCanvas canvas(grid.GetClientWidth(), grid.GetClientHeight());
    grid.PaintCell(canvas, col, row, cell, {});
    const QImage& image = canvas.Image();
    drawn.InCellPx = plat::testing::CountPixels(image, cell, ink);
    std::vector<int> inkRows;
    for (int x = cell.Right - 1; x >= cell.Left && inkRows.size() < 3; --x)
        for (int y = cell.Top; y < cell.Bottom; ++y)
            if (plat::testing::PixelAt(image, x, y) == ink) {
                const bool alone =
                    plat::testing::CountPixels(image, plat::Bounds(x - 1, cell.Top, 3, cell.Height()), ink) == 1;
                inkRows.push_back(alone ? y : -1);
                break;
            }
    drawn.EndsInDots = inkRows.size() == 3 && inkRows[0] >= 0 && inkRows[0] == inkRows[1] && inkRows[1] == inkRows[2];
    return drawn;
}

// A result cell's text: value, propagation letter, hop count, remark.
struct CellTextParts {
    std::string Value;
    std::string Hops;
    char Remark = ' ';
};

CellTextParts SplitCellText(const std::string& text)
{
    CellTextParts parts;
    parts.Remark = text.back();
    std::size_t end = text.size() - 1;
    std::size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1])))
        --start;
    parts.Hops = text.substr(start, end - start);
    parts.Value = text.substr(0, start - 1);
    return parts;
}

TEST_F(ResultsRenderingTest, TheTableAndTheChartOfAComputationRender)
{
    window.Settings.Seuil = true;
    window.Settings.SeuilFreq = 14;
    window.Compute();

    const QImage chart = plat::testing::Screenshot(window.PTB);
    ASSERT_EQ(chart.width(), MufChart::kWidthPx);
    ASSERT_EQ(chart.height(), MufChart::kHeightPx);
    EXPECT_TRUE(chart.save(SKELDA_APP_TEST_OUTPUT "/muf-chart.png", "PNG"));
    EXPECT_EQ(plat::testing::PixelAt(chart, 49, 250), plat::clBlack) << "background between the grid lines";
    EXPECT_EQ(plat::testing::PixelAt(chart, 63, 250), plat::clGray) << "the grid line of 1h";
    EXPECT_EQ(plat::testing::PixelAt(chart, 600, 167), plat::clRed) << "the threshold at 14 MHz";
    EXPECT_EQ(plat::testing::PixelAt(chart, 418, 240), plat::clYellow) << "13:40 UTC";
    // 19.5 MHz at 2 and 3 UTC: a level stretch of the curve at y = 115.
    EXPECT_EQ(plat::testing::PixelAt(chart, 112, 115), plat::clLime) << "the curve";
    EXPECT_GT(plat::testing::CountPixels(chart, plat::Bounds(0, 0, 710, 298), plat::clAqua), 100) << "its labels";

    const QImage table = plat::testing::Screenshot(window.MUFGrid);
    EXPECT_TRUE(table.save(SKELDA_APP_TEST_OUTPUT "/results-table.png", "PNG"));
    auto corner = [&](int col, int row) {
        const plat::TRect cell = CellArea(col, row);
        return plat::testing::PixelAt(table, cell.Left + 1, cell.Top + 1);
    };
    EXPECT_EQ(corner(1, 1), plat::clBlack) << "30 MHz closed at 0 UTC";
    EXPECT_EQ(corner(1, 7), plat::clGreen) << "18x3 at 0 UTC";
    EXPECT_EQ(corner(13, 9), plat::clRed) << "-4j3s at 12 UTC";
    EXPECT_EQ(corner(14, 17), plat::clYellow) << "the current hour";
    EXPECT_EQ(corner(13, 16), plat::clNavy);
    EXPECT_GT(plat::testing::CountPixels(table, CellArea(1, 7), plat::clYellow), 5) << "its text";
}

// The hourly rows of the current hour are bold, wider than the regular face: at 3 UTC the sun's
// elevation "-16.1" lost its last digit in a column of the default width. Each value there shows
// as many pixels as it does in a column with room to spare.
TEST_F(ResultsRenderingTest, TheCurrentHoursBoldValuesShowWhole)
{
    SetUtcNow(2024, 6, 15, 3, 10);
    window.Compute();
    const int column = 4;
    ASSERT_EQ(window.MUFGrid.GetCellText(column, ResultsTable::kSunRow), "-16.1");
    auto textPixels = [&](int row, plat::TColor textColour) {
        return plat::testing::CountPixels(plat::testing::Screenshot(window.MUFGrid), CellArea(column, row), textColour);
    };
    const struct {
        int Row;
        plat::TColor Text;
    } rows[] = {{ResultsTable::kUtcRow, plat::clBlack},
                {ResultsTable::kLocalRow, plat::clBlack},
                {ResultsTable::kMufRow, plat::clRed},
                {ResultsTable::kSunRow, plat::clBlack}};
    std::vector<int> shown;
    for (const auto& r : rows)
        shown.push_back(textPixels(r.Row, r.Text));
    window.MUFGrid.SetColWidths(column, 50);
    for (std::size_t i = 0; i < std::size(rows); ++i)
        EXPECT_EQ(shown[i], textPixels(rows[i].Row, rows[i].Text)) << window.MUFGrid.GetCellText(column, rows[i].Row);
}

// Outside the current hour an hour column has its default width, where "-10x3s" lost its remark
// and more. From JN18EU to the east coast of the United States on 15 June it stands at 4 MHz at
// 7 UTC and at 2 MHz at 23 UTC; at every hour of the day one of them, outside the current hour, is
// drawn whole and ends inside its cell.
TEST_F(ResultsRenderingTest, AValueOutsideTheCurrentHourShowsWholeAtEveryHour)
{
    window.Settings.Latitude = 48.854L;
    window.Settings.Longitude = -2.375L;
    window.Settings.SolarValue = 118.8L;
    const struct {
        int Col;
        int Row;
    } wideValues[] = {{8, 14}, {24, 15}};
    for (int hour = 0; hour < 24; ++hour) {
        SCOPED_TRACE(hour);
        SetUtcNow(2024, 6, 15, hour, 10);
        window.Compute();
        const auto& [col, row] = wideValues[hour == 7 ? 1 : 0];
        ASSERT_EQ(window.MUFGrid.GetCellText(col, row), "-10x3s");
        ASSERT_NE(col, hour + 1);
        const plat::TColor ink = TextColour(col, row);
        const QImage table = plat::testing::Screenshot(window.MUFGrid);
        const plat::TRect cell = CellArea(col, row);
        const int shownPx = plat::testing::CountPixels(table, cell, ink);
        int lastInkX = -1;
        for (int x = cell.Left; x < cell.Right; ++x)
            if (plat::testing::CountPixels(table, plat::Bounds(x, cell.Top, 1, cell.Height()), ink) > 0)
                lastInkX = x;
        // The grid line is the cell's last column.
        EXPECT_LT(lastInkX, cell.Right - 1);

        const int defaultWidth = window.MUFGrid.GetColWidths(col);
        window.MUFGrid.SetColWidths(col, 60);
        const QImage roomy = plat::testing::Screenshot(window.MUFGrid);
        EXPECT_EQ(shownPx, plat::testing::CountPixels(roomy, CellArea(col, row), ink));
        window.MUFGrid.SetColWidths(col, defaultWidth);
    }
}

// Every cell of the table shows its text whole within the grid's width, or, a result cell only,
// ends in an ellipsis and is explained whole on a click. Checked after every step of a random
// walk through the settings, the display formats, the dates and the hours of the clock.
TEST_F(ResultsRenderingTest, EveryCellShowsItsTextWholeOrMarksTheCutAndExplainsIt)
{
    std::mt19937 random(20261215);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    PredictionSettings& settings = window.Settings;
    int cutCells = 0;
    for (int step = 0; step < 200; ++step) {
        switch (pick(0, 8)) {
        case 0:
            settings.Latitude = pick(-800, 800) / 10.0L;
            settings.Longitude = pick(-1800, 1800) / 10.0L;
            break;
        case 1:
            if (pick(0, 1) == 0) {
                const PresetTarget& preset = PresetTargets[static_cast<std::size_t>(pick(0, kPresetTargetCount - 1))];
                settings.DestLat = preset.DestLat;
                settings.DestLon = preset.DestLon;
            } else {
                settings.DestLat = pick(-800, 800) / 10.0L;
                settings.DestLon = pick(-1800, 1800) / 10.0L;
            }
            break;
        case 2:
            settings.Path = !settings.Path;
            break;
        case 3:
            settings.MinAngle = pick(0, 40);
            break;
        case 4:
            // The group's click computes in the format chosen.
            window.DisplayFormatGroup.SetItemIndex(pick(0, 3));
            break;
        case 5:
            settings.SolarKind = pick(0, 1) == 0 ? engine::SolarValueKind::Flux : engine::SolarValueKind::SunSpots;
            settings.SolarValue =
                settings.SolarKind == engine::SolarValueKind::Flux ? pick(600, 3000) / 10.0L : pick(0, 250);
            break;
        case 6:
            settings.Power = pick(5, 2500);
            break;
        case 7:
            settings.GainTable = pick(0, 2);
            break;
        default:
            SetUtcNow(2024, pick(1, 12), pick(1, 28), pick(0, 23), pick(0, 59));
            break;
        }
        window.Compute();
        ui.Dialogs().Clear();
        ASSERT_LE(window.MUFGrid.CellRect(ResultsTable::kColCount - 1, 0).Right, window.MUFGrid.GetClientWidth())
            << "step " << step;
        for (int col = 0; col < ResultsTable::kColCount; ++col)
            for (int row = 0; row < ResultsTable::kRowCount; ++row) {
                const std::string text = window.MUFGrid.GetCellText(col, row);
                if (text.empty())
                    continue;
                const DrawnText drawn = DrawCell(window.MUFGrid, col, row);
                if (drawn.InCellPx == drawn.WholePx)
                    continue;
                ++cutCells;
                SCOPED_TRACE("step " + std::to_string(step) + ", cell " + std::to_string(col) + "," +
                             std::to_string(row) + " \"" + text + "\"");
                const bool resultCell = col > 0 && row <= ResultsTable::kLastFrequencyRow &&
                                        !(row == ResultsTable::kBestFrequencyRow &&
                                          window.MUFGrid.GetCellText(0, row) == "FRQ");
                EXPECT_TRUE(resultCell) << "only a result cell has an explanation to show the rest in";
                EXPECT_TRUE(drawn.EndsInDots)
                    << "cut without a mark: " << drawn.InCellPx << " of " << drawn.WholePx << " pixels";
                bool canSelect = true;
                window.Table.CellWasSelected(&window.MUFGrid, col, row, canSelect);
                ASSERT_EQ(ui.Dialogs().Shown().size(), 1u);
                const std::string& explanation = ui.Dialogs().Shown()[0].Text;
                const CellTextParts parts = SplitCellText(text);
                EXPECT_NE(explanation.find(" : " + parts.Value), std::string::npos) << explanation;
                EXPECT_NE(explanation.find("hops : " + parts.Hops + " "), std::string::npos) << explanation;
                if (parts.Remark == 's') {
                    EXPECT_NE(explanation.find("below the rated receiver sensitivity"), std::string::npos);
                }
                if (parts.Remark == 'm') {
                    EXPECT_NE(explanation.find("multipath"), std::string::npos);
                }
                ui.Dialogs().Clear();
            }
    }
    // The walk reaches values that no face shows whole, such as levels with two-digit hop counts.
    EXPECT_GT(cutCells, 0);
}

}  // namespace
}  // namespace skelda::app::testing
