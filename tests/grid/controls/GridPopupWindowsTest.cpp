/*
 * Checks the shapes and pictures of the grid's popup windows. The arrow window's region must be
 * the arrow of its direction, and the header drag button must draw its caption as plain centred
 * text, or through the host's HTML drawing when it closes a tag. The focus window must be a
 * layered glow ring around a cell.
 */
#include "grid/controls/TArrowWindow.h"
#include "grid/controls/TGridFocusWindow.h"
#include "grid/controls/THeaderDragButton.h"
#include "grid/controls/THeaderDragButtonHost.h"
#include "platform/controls/core/LayeredWindow.h"
#include "platform/controls/core/WindowRegion.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TRegion.h"
#include "platform/testing/Artifacts.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skelda::grid {
namespace {

// The window is 11 x 11, and the points are in its local coordinates. Each direction's region is
// also drawn green into its own 12-pixel strip of the sheet, which is saved at 8 times the size.
TEST(ArrowWindowTest, RegionIsTheArrowOfItsDirection)
{
    plat::testing::UiTestEnvironment ui;
    using P = plat::TPoint;
    const struct {
        TArrowDirection Dir;
        std::vector<P> Inside, Outside;
    } Cases[] = {
        {arrUp, {{4, 0}, {4, 4}, {1, 4}, {5, 8}}, {{1, 1}, {8, 1}, {1, 7}, {8, 7}}},
        {arrDown, {{4, 0}, {1, 4}, {7, 4}, {4, 7}}, {{1, 1}, {8, 1}, {1, 7}, {8, 7}}},
        {arrLeft, {{0, 4}, {7, 4}, {4, 1}, {4, 8}}, {{1, 1}, {1, 8}, {7, 1}, {7, 8}}},
        {arrRight, {{0, 4}, {7, 4}, {3, 1}, {3, 8}}, {{1, 1}, {1, 8}, {7, 1}, {7, 8}}},
    };
    QImage Sheet(4 * 12, 12, QImage::Format_RGB32);
    Sheet.fill(Qt::white);
    for (const auto& Case : Cases) {
        SCOPED_TRACE(static_cast<int>(Case.Dir));
        auto* Arrow = new TArrowWindow(plat::Application, Case.Dir);
        Arrow->SetBounds(100, 100, 11, 11);
        // The window must exist before its region can be read.
        Arrow->HandleNeeded();
        const auto Region = plat::GetWindowRgn(*Arrow);
        ASSERT_TRUE(Region.has_value());
        for (P Point : Case.Inside)
            EXPECT_TRUE(Region->Contains(Point)) << Point.X << "," << Point.Y;
        for (P Point : Case.Outside)
            EXPECT_FALSE(Region->Contains(Point)) << Point.X << "," << Point.Y;
        for (int Y = 0; Y < 11; ++Y)
            for (int X = 0; X < 11; ++X)
                if (Region->Contains({X, Y}))
                    Sheet.setPixel(Case.Dir * 12 + X, Y, qRgb(0, 255, 0));
        // Deleted here although the application owns it, so that the next case starts with its own
        // window.
        delete Arrow;
    }
    Sheet.scaled(Sheet.size() * 8).save(QString::fromStdString(plat::testing::ArtifactPath("grid-arrow-windows.png")));
}

// A yellow fixed-cell background lets the test tell the face apart from the dark text pixels, and
// HTML calls are recorded instead of drawn.
class FakeDragButtonHost : public THeaderDragButtonHost {
public:
    void PaintFixedCellBackground(plat::TCanvas& Canvas, const plat::TRect& Rect) override
    {
        Canvas.Brush().SetColor(plat::clYellow);
        Canvas.FillRect(Rect);
    }
    void DrawHtml(plat::TCanvas&, const std::string& Text, const plat::TRect& Rect) override
    {
        Html.push_back(Text);
        HtmlRect = Rect;
    }
    std::vector<std::string> Html;
    plat::TRect HtmlRect;
};

// The columns with a pixel darker than the face: where the caption's text lies.
std::pair<int, int> TextColumns(const QImage& Image)
{
    // With no dark pixel, First stays above Last, which the ASSERT_LT below catches.
    int First = Image.width(), Last = -1;
    // Inside the thin border.
    for (int Y = 2; Y < Image.height() - 2; ++Y)
        for (int X = 2; X < Image.width() - 2; ++X)
            if (qGray(Image.pixel(X, Y)) < 128) {
                First = std::min(First, X);
                Last = std::max(Last, X);
            }
    return {First, Last};
}

TEST(HeaderDragButtonTest, CaptionIsPlainAndCentredUnlessItClosesATag)
{
    plat::testing::UiTestEnvironment ui;
    FakeDragButtonHost Host;
    auto* Button = new THeaderDragButton(plat::Application);
    Button->SetHost(&Host);
    Button->SetBounds(10, 10, 120, 24);
    const plat::TRect Client = Button->GetClientRect();

    Button->SetCaption("Name");
    QImage Shown = plat::testing::Screenshot(*Button);
    EXPECT_TRUE(Host.Html.empty());
    EXPECT_EQ(plat::testing::PixelAt(Shown, 2, 2), plat::clYellow);
    const auto [First, Last] = TextColumns(Shown);
    ASSERT_LT(First, Last);
    // The text is centred when First + Last is close to Client.Right - 1, that is, when its middle
    // sits on the client's middle, within 3 pixels.
    EXPECT_NEAR(First + Last, Client.Right - 1, 3);

    // Too long for one line: cut at the end, still inside the button.
    Button->SetCaption(std::string(60, 'W'));
    Shown = plat::testing::Screenshot(*Button);
    EXPECT_TRUE(Host.Html.empty());
    EXPECT_GT(TextColumns(Shown).first, 2);
    EXPECT_LT(TextColumns(Shown).second, Client.Right - 1);

    // A caption that closes a tag goes to the host's DrawHtml with the whole client rectangle
    // instead.
    Button->SetCaption("<b>Name</b>");
    plat::testing::Screenshot(*Button);
    ASSERT_EQ(Host.Html, std::vector<std::string>{"<b>Name</b>"});
    EXPECT_EQ(Host.HtmlRect, Client);
    delete Button;
}

TEST(GridFocusWindowTest, GlowStandsAroundTheCellAndShowsOnlyItsRing)
{
    plat::testing::UiTestEnvironment ui;
    auto* Window = new TGridFocusWindow(plat::Application);
    const plat::TRect Cell = plat::Bounds(200, 150, 64, 20);
    Window->ShowAround(Cell);
    EXPECT_TRUE(Window->GetVisible());
    // Around a 64 x 20 cell at (200, 150), the window starts 4 pixels up and to the left and is 73
    // x 29. That leaves 5 pixels past the cell's right and bottom edges.
    EXPECT_EQ(Window->GetBoundsRect(), plat::Bounds(196, 146, 73, 29));
    ASSERT_TRUE(plat::IsWindowLayered(*Window));
    const auto Look = plat::GetLayeredLook(*Window);
    ASSERT_NE(Look, nullptr);
    EXPECT_EQ(Look->ConstantAlpha, 230);
    EXPECT_TRUE(Look->PerPixelAlpha);
    EXPECT_EQ(Look->Picture->GetWidth(), 73);
    EXPECT_EQ(Look->Picture->GetHeight(), 29);

    const auto Region = plat::GetWindowRgn(*Window);
    ASSERT_TRUE(Region.has_value());
    const plat::TRect Hole = plat::Bounds(4, 4, 64, 20);
    // The region misses the hole entirely, and the full rectangle minus the region minus the hole
    // is empty. So the region is exactly the ring around the cell.
    EXPECT_TRUE(Region->Intersect(plat::TRegion(Hole)).IsEmpty());
    EXPECT_TRUE(plat::TRegion(plat::Rect(0, 0, 73, 29)).Subtract(*Region).Subtract(plat::TRegion(Hole)).IsEmpty());

    // Following the cell keeps the picture.
    Window->MoveAround(plat::Bounds(300, 50, 64, 20));
    // Moving keeps the window's size and its 73-pixel-wide picture.
    EXPECT_EQ(Window->GetBoundsRect(), plat::Bounds(296, 46, 73, 29));
    EXPECT_EQ(plat::GetLayeredLook(*Window)->Picture->GetWidth(), 73);
    delete Window;
}

}  // namespace
}  // namespace skelda::grid
