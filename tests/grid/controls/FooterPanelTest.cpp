/*
 * Tests that TFooterPanel paints the grid's last row, the previews and the border, answers hint
 * requests, reports clicks and tells its host when its window is made, all against a
 * FakeFooterPanelHost. The fixture puts a 300 x 21 panel, bound to the fixture's host, on a shown
 * form. Tests change the host's fields and paint again, so each paint reflects the host as it is
 * at that moment. Paint empties the host's draw record before each screenshot, and ShowHintAt
 * drives the hint path with a CM_HINTSHOW message.
 */
#include "FakeFooterPanelHost.h"

#include "grid/controls/TFooterPanel.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/forms/HintInfo.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <string>
#include <vector>

namespace skelda::grid::testing {
namespace {

using plat::testing::PixelAt;

constexpr int PanelWidth = 300;
constexpr int PanelHeight = 21;

// Columns of 40 (fixed), 50, 60 and 70 pixels on a panel of 300 x 21; the grid's last row is 9.
class FooterPanelTest : public ::testing::Test {
protected:
    // The form is shown here so that the panel has a window to paint into and to take simulated
    // mouse input.
    void SetUp() override
    {
        form->SetBounds(0, 0, 400, 200);
        panel = new TFooterPanel(form, &host);
        panel->SetBounds(0, 0, PanelWidth, PanelHeight);
        panel->SetParent(form);
        form->Show();
    }
    // Drawn is cleared first, so that after the screenshot it holds only the cells of this one
    // paint.
    QImage Paint()
    {
        host.Drawn.clear();
        return plat::testing::Screenshot(*panel);
    }
    // Hint is both input and output: it goes in as the starting HintStr and comes back as whatever
    // the panel left there. The Y of 5 lies inside the 21-pixel height, and the message's result
    // is returned as it is.
    plat::LRESULT ShowHintAt(int X, std::string& Hint)
    {
        plat::THintInfo Info;
        Info.HintControl = panel;
        Info.CursorPos = {X, 5};
        Info.HintStr = Hint;
        const plat::LRESULT Result = panel->Perform(plat::CM_HINTSHOW, 0, reinterpret_cast<plat::LPARAM>(&Info));
        Hint = Info.HintStr;
        return Result;
    }

    plat::testing::UiTestEnvironment ui;
    FakeFooterPanelHost host;
    // Owned by the application, so the fixture never deletes it.
    plat::TForm* form = new plat::TForm(plat::Application);
    // Owned and parented by the form once SetUp has run.
    TFooterPanel* panel = nullptr;
};

// With TopLeft.X = 2, fixed column 0 takes 0..40, then column 2 takes 40..100 and column 3 takes
// 100..170, all on row 9. With lines and the raised look each cell starts one pixel further right
// and down. A span of 2 on column 1 gives 40 + 50 + 60 - 1 = 149, and column 2 with span 0 is
// skipped. Right to left counts back from 300: 300 - 40 = 260, and so on.
TEST_F(FooterPanelTest, LastRowDrawsTheFixedColumnsThenThoseFromTheLeftColumn)
{
    using D = FakeFooterPanelHost::TDrawn;
    const struct {
        const char* Name;
        std::function<void(FakeFooterPanelHost&)> Setup;
        std::vector<D> Drawn;
    } Cases[] = {
        {"scrolled by one", [](FakeFooterPanelHost& H) { H.TopLeft.X = 2; },
         {{0, 9, {0, 0, 40, 21}, true}, {2, 9, {40, 0, 100, 21}, true}, {3, 9, {100, 0, 170, 21}, true}}},
        {"lines and a raised look move the cells in",
         [](FakeFooterPanelHost& H) { H.Lines.FixedHorzLine = H.Lines.CellsShiftRight = true; },
         {{0, 9, {1, 1, 40, 21}, true},
          {1, 9, {41, 1, 90, 21}, true},
          {2, 9, {91, 1, 150, 21}, true},
          {3, 9, {151, 1, 220, 21}, true}}},
        {"a merged footer cell reaches over the columns it covers",
         [](FakeFooterPanelHost& H) { H.Spans = {{1, 2}, {2, 0}}; },
         {{0, 9, {0, 0, 40, 21}, true}, {1, 9, {40, 0, 149, 21}, true}, {3, 9, {150, 0, 220, 21}, true}}},
        {"right to left from the right edge", [](FakeFooterPanelHost& H) { H.Rtl = true; },
         {{0, 9, {260, 0, 300, 21}, true},
          {1, 9, {210, 0, 260, 21}, true},
          {2, 9, {150, 0, 210, 21}, true},
          {3, 9, {80, 0, 150, 21}, true}}},
    };
    // The panel holds a pointer to the fixture's host, so each case builds its settings on a fresh
    // fake and copies only the four fields a setup can touch. Case order therefore has no effect
    // on the results.
    for (const auto& Case : Cases) {
        FakeFooterPanelHost Fresh;
        Case.Setup(Fresh);
        host.TopLeft = Fresh.TopLeft;
        host.Lines = Fresh.Lines;
        host.Spans = Fresh.Spans;
        host.Rtl = Fresh.Rtl;
        Paint();
        EXPECT_EQ(host.Drawn, Case.Drawn) << Case.Name;
    }
}

// With TopLeft.X = 1 the columns lie at 0..40, 40..90, 90..150 and 150..220. So x = 120 falls in
// column 2, which has its own colour, and x = 200 falls in column 3. Scrolled columns 1 to 3 go to
// OnFooterPaint, while fixed column 0 goes through DrawCellContent.
TEST_F(FooterPanelTest, LastRowFillsWithTheFooterColourCellColoursAndLeavesScrolledCellsToTheOwner)
{
    host.Footer.SetColor(plat::clYellow);
    host.Grid = plat::clNavy;
    host.CellColors[2] = plat::clLime;
    std::vector<int> Owner;
    host.OnFooterPaint = [&](plat::TObject* Sender, int ACol, plat::TCanvas&, const plat::TRect&) {
        EXPECT_EQ(Sender, panel);
        Owner.push_back(ACol);
    };
    const QImage Image = Paint();
    EXPECT_EQ(PixelAt(Image, 20, 10), plat::clYellow);
    EXPECT_EQ(PixelAt(Image, 120, 10), plat::clLime);
    EXPECT_EQ(PixelAt(Image, 200, 10), plat::clYellow);
    EXPECT_EQ(PixelAt(Image, 260, 10), plat::clNavy) << "right of the last column";
    EXPECT_EQ(Owner, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(host.Drawn.size(), 1u) << "the fixed column stays with the content painter";
    EXPECT_EQ(host.Drawn[0].Col, 0);
}

// Column 1 ends at x = 90, so x = 89 is its right edge. That edge shows 0x808080 until
// ScrolledEdgesInLineColor switches it to the grid line colour.
TEST_F(FooterPanelTest, FixedLinesFollowTheGridsLineOptions)
{
    host.Footer.SetColor(plat::clYellow);
    host.Lines.GridLineColor = plat::clRed;
    host.Lines.FixedVertLine = host.Lines.FixedHorzLine = true;
    QImage Image = Paint();
    EXPECT_EQ(PixelAt(Image, 0, 10), plat::clWhite) << "left edge of the fixed column";
    EXPECT_EQ(PixelAt(Image, 39, 10), plat::clRed) << "right edge of the fixed column";
    EXPECT_EQ(PixelAt(Image, 89, 10), 0x808080) << "right edge of a scrolled column";
    EXPECT_EQ(PixelAt(Image, 60, 0), plat::clRed) << "top edge";

    host.Lines.ScrolledEdgesInLineColor = true;
    Image = Paint();
    EXPECT_EQ(PixelAt(Image, 89, 10), plat::clRed);
}

// The painted width is 220, the sum of the column widths, so x = 250 shows the grid colour.
TEST_F(FooterPanelTest, BorderLineRunsAlongTheTopOfThePaintedWidthUnlessNone)
{
    host.Footer.SetColor(plat::clYellow);
    host.Footer.SetFooterStyle(fsColumnPreview);
    host.Footer.SetBorderColor(plat::clRed);
    host.Grid = plat::clNavy;
    QImage Image = Paint();
    EXPECT_EQ(PixelAt(Image, 100, 0), plat::clRed);
    EXPECT_EQ(PixelAt(Image, 250, 0), plat::clNavy) << "beyond the columns";

    host.Footer.SetBorderColor(plat::clNone);
    Image = Paint();
    EXPECT_EQ(PixelAt(Image, 100, 0), plat::clWhite) << "the preview's own frame";
}

// A column preview draws real column 2 of current row 3 once across all 220 pixels, not as a fixed
// cell. In the custom template, <#2> becomes ColumnText, giving "r3c2". The unknown <#x> is
// dropped and the unclosed <#0 is kept as it stands. The HTML rectangle is moved down by 2, and
// custom paint gets the whole panel rectangle.
TEST_F(FooterPanelTest, PreviewsShowTheCurrentRow)
{
    host.Footer.SetFooterStyle(fsColumnPreview);
    host.Footer.SetColumn(2);
    QImage Image = Paint();
    ASSERT_EQ(host.Drawn.size(), 1u);
    EXPECT_EQ(host.Drawn[0], (FakeFooterPanelHost::TDrawn{2, 3, {0, 0, 220, 21}, false}));
    EXPECT_EQ(PixelAt(Image, 0, 0), plat::clWhite);
    EXPECT_EQ(PixelAt(Image, 219, 20), 0x808080);

    host.Footer.SetFooterStyle(fsCustomPreview);
    host.Footer.SetCustomTemplate("Sum <b><#2></b><#x> of <#0");
    Paint();
    EXPECT_EQ(host.Html, (std::vector<std::string>{"Sum <b>r3c2</b> of <#0"}));
    EXPECT_EQ(host.HtmlRect, plat::Rect(0, 2, 220, 23));
    EXPECT_TRUE(host.Drawn.empty());

    host.Footer.SetFooterStyle(fsCustomPaint);
    std::vector<plat::TRect> Owner;
    host.OnFooterPaint = [&](plat::TObject*, int ACol, plat::TCanvas&, const plat::TRect& R) {
        EXPECT_EQ(ACol, 2);
        Owner.push_back(R);
    };
    Paint();
    EXPECT_EQ(Owner, (std::vector<plat::TRect>{plat::Rect(0, 0, PanelWidth, PanelHeight)}));
}

// x = 45 lies in column 1 (40..90). Even with ShowHint off, the hint text is set from the host,
// but no column is remembered. Moving within column 1 keeps the remembered column, moving to x =
// 120 changes it to column 2, and leaving the panel clears it.
TEST_F(FooterPanelTest, HintsAskTheGridForTheColumnUnderTheMouse)
{
    std::string Hint = "panel";
    EXPECT_EQ(ShowHintAt(45, Hint), 1) << "the panel's ShowHint is off";
    EXPECT_EQ(Hint, "hint 1");
    EXPECT_FALSE(panel->GetLastHintX());

    panel->SetShowHint(true);
    Hint = "panel";
    EXPECT_EQ(ShowHintAt(250, Hint), 0);
    EXPECT_EQ(Hint, "panel") << "right of the last column";
    EXPECT_FALSE(panel->GetLastHintX());

    EXPECT_EQ(ShowHintAt(45, Hint), 0);
    EXPECT_EQ(panel->GetLastHintX(), TShownCol(1));
    ui.Simulator().MouseMove(*panel, {60, 5});
    EXPECT_EQ(panel->GetLastHintX(), TShownCol(1)) << "still the same column";
    ui.Simulator().MouseMove(*panel, {120, 5});
    EXPECT_EQ(panel->GetLastHintX(), TShownCol(2));
    panel->Perform(plat::CM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(panel->GetLastHintX());
}

// Left to right, x = 45 is column 1, x = 5 is fixed column 0 and x = 250 lies beside the columns,
// so it gives -1. Right to left, column 1 spans 210..260, so x = 250 gives 1.
TEST_F(FooterPanelTest, ClicksReportTheColumnUnderTheMouse)
{
    ui.Simulator().Click(*panel, {45, 5});
    ui.Simulator().Click(*panel, {5, 5});
    ui.Simulator().Click(*panel, {250, 5});
    host.Rtl = true;
    ui.Simulator().Click(*panel, {250, 5});
    EXPECT_EQ(host.Clicks, (std::vector<int>{1, 0, -1, 1}));
}

// HandleNeeded makes the window, and the host must be told exactly once.
TEST_F(FooterPanelTest, TellsTheGridWhenItsWindowIsMade)
{
    panel->HandleNeeded();
    EXPECT_EQ(host.WindowsCreated, 1);
}

}  // namespace
}  // namespace skelda::grid::testing
