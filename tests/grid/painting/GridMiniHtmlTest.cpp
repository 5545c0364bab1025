// The grid's mini-HTML cells drawn with and without kept layouts: the same pixels either way, a
// new layout whenever what it was made from changes, and the cache within its memory.

#include "foundation/THTMLPicture.h"
#include "tests/foundation/HtmlPictureBytes.h"
#include "foundation/TPictureContainer.h"
#include "grid/painting/GridMiniHtml.h"
#include "grid/painting/TGridHtmlLayoutCache.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvasBackend.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace skelda::grid {
namespace {

using plat::TRect;

// A cell text's image: the text drawn on white in a cell at (10, 5).
class CellImage {
public:
    // FImage is declared before FCanvas, so it already exists when the canvas backend is made from
    // it. Swapping the two member declarations would hand the backend an image not yet
    // constructed. At 300 by 120 pixels the image holds the cell rect up to a width of 290.
    CellImage() : FImage(300, 120, QImage::Format_RGB32), FCanvas(plat::MakeImageCanvasBackend(FImage))
    {
        // Every CellImage starts with the same face and height, so the uncached and cached images
        // in a comparison begin from one font. The layout test later changes each of these to
        // force a new layout.
        FCanvas.Font().SetName("Tahoma");
        FCanvas.Font().SetHeight(-11);
    }

    plat::TCanvas& Canvas() { return FCanvas; }
    const QImage& Image() const { return FImage; }

    // Draws Text at WidthPx and returns the width the grid keeps.
    int Draw(const std::string& Text, int WidthPx, const TGridHtmlRoles& Roles)
    {
        // The whole image is refilled on every draw, so pixels left by an earlier text can never
        // make two images differ or agree by accident.
        FImage.fill(Qt::white);
        FCanvas.Brush().SetColor(plat::clWhite);
        FCanvas.Font().SetColor(plat::clBlack);
        // The cell spans x from 10 to 10 + WidthPx and y from 5 to 115. For example, width 60
        // gives {10, 5, 70, 115}. DrawGridHtml's return value is what the tests compare as the
        // kept width.
        return DrawGridHtml(FCanvas, Text, TRect{10, 5, 10 + WidthPx, 115}, Roles);
    }

private:
    QImage FImage;
    plat::TCanvas FCanvas;
};

// Only CellTopLeft is set, and every other role keeps its default. Tests that want kept layouts
// set Layouts on the result themselves.
TGridHtmlRoles RolesAt(plat::TPoint CellTopLeft)
{
    TGridHtmlRoles roles;
    roles.CellTopLeft = CellTopLeft;
    return roles;
}

TEST(GridMiniHtml, KeptLayoutsPaintWhatALayoutMadeAtEveryPaintPaints)
{
    const std::vector<std::string> texts = {
        "<b>14.2</b> MHz",
        "<font color=\"clRed\" bgcolor=\"clYellow\">-12</font> dB and some words that wrap in a narrow cell",
        "<a href=\"http://example.org\">link</a> <i>note</i> <a href=\"x\">second link over lines</a>",
        "<u>S</u>9 <hi>+10</hi> <E>error words</E> <SH>shadow</SH>",
        "<IMG src=\"SSYS:1\" align=\"middle\"> 7 hops<BR><P align=\"right\">right</P><UL><LI>item</UL>",
        "<CONTROL type=\"CHECK\" id=\"c\" value=\"TRUE\" width=\"16\"> on <CONTROL type=\"EDIT\" width=\"40\">",
        "H<SUB>2</SUB>O <R a=\"20\">turned</R> <BLINK>blink</BLINK> &amp; &lt;x&gt;",
    };
    TGridHtmlLayoutCache layouts;
    CellImage uncached;
    CellImage cached;
    // 2 orders × 2 hovers × 2 widths × 7 texts make 56 runs. Each run draws once without a cache
    // and twice with it. One cache serves every run, so a layout kept for another order, hover or
    // width would show up as a width or pixel difference.
    for (const std::uint8_t order : {std::uint8_t{0}, std::uint8_t{1}})
        for (const int hover : {-1, 1})
            for (const int width : {60, 200})
                for (const std::string& text : texts) {
                    SCOPED_TRACE(text + " at " + std::to_string(width) + ", order " + std::to_string(order));
                    TGridHtmlRoles roles = RolesAt({10, 5});
                    roles.BiDiMode = order;
                    roles.HoverAnchor = hover;
                    roles.UnderlineOnHover = hover > 0;
                    roles.LinkColor = plat::clGreen;
                    // The reference is drawn before Layouts is set on the same roles, so it comes
                    // from a fresh layout. The two cached draws then differ from it only in the
                    // cache.
                    const int expected = uncached.Draw(text, width, roles);
                    roles.Layouts = &layouts;
                    EXPECT_EQ(cached.Draw(text, width, roles), expected) << "laid out";
                    // The first cached draw makes the layout and the second takes it from the
                    // cache. Each must match both the reference width and its pixels.
                    EXPECT_EQ(cached.Image(), uncached.Image()) << "laid out";
                    EXPECT_EQ(cached.Draw(text, width, roles), expected) << "kept";
                    EXPECT_EQ(cached.Image(), uncached.Image()) << "kept";
                }
}

TEST(GridMiniHtml, LocatingFindsTheLinkUnderAPointWhereItIsDrawn)
{
    CellImage cell;
    const std::string text = "<a href=\"first\">one</a> and <a href=\"second\" title=\"Go\">two</a>";
    const TRect place{10, 5, 290, 115};
    // The text must be wider than 20 pixels so the probe at 10 + drawnPx - 4 lies well right of
    // the first probe at x 12. For example, drawnPx 80 puts it at x 86.
    const int drawnPx = cell.Draw(text, 280, RolesAt({10, 5}));
    ASSERT_GT(drawnPx, 20);
    // (12, 10) is 2 pixels right of and 5 pixels below the cell's top-left, on the first word
    // "one".
    const TGridHtmlHit first = LocateGridHtml(cell.Canvas(), text, place, RolesAt({10, 5}), {12, 10});
    EXPECT_EQ(first.Anchor, "first");
    // The second link ends the drawn text.
    const TGridHtmlHit second =
        LocateGridHtml(cell.Canvas(), text, place, RolesAt({10, 5}), {10 + drawnPx - 4, 10});
    EXPECT_EQ(second.Anchor, "second");
    EXPECT_EQ(second.Title, "Go");
    EXPECT_NE(second.LinkIndex, first.LinkIndex);
    // At y 100 the point is still inside the cell but below the drawn line, so the hit carries an
    // empty anchor and LinkIndex -1.
    const TGridHtmlHit none = LocateGridHtml(cell.Canvas(), text, place, RolesAt({10, 5}), {12, 100});
    EXPECT_TRUE(none.Anchor.empty());
    EXPECT_EQ(none.LinkIndex, -1);
}

TEST(GridMiniHtml, AChangedTextFontWidthOrHoverLaysOutAnew)
{
    TGridHtmlLayoutCache layouts;
    CellImage cell;
    TGridHtmlRoles roles = RolesAt({10, 5});
    roles.Layouts = &layouts;
    roles.UnderlineOnHover = true;
    const std::string text = "<b>bold</b> and <a href=\"x\">link</a>";
    // laidOutBy applies Change, draws text at width 150, and returns how many layouts were made in
    // between. Changes carry over to later calls, so each expectation assumes all the steps before
    // it.
    const auto laidOutBy = [&](const std::function<void()>& Change) {
        const std::size_t before = layouts.LayoutsMade();
        Change();
        cell.Draw(text, 150, roles);
        return layouts.LayoutsMade() - before;
    };
    EXPECT_EQ(laidOutBy([] {}), 1u) << "the first paint";
    EXPECT_EQ(laidOutBy([] {}), 0u) << "a repaint";
    // The other text makes its one layout inside Change. The count of 1 shows that redrawing text
    // afterwards reused its kept layout.
    EXPECT_EQ(laidOutBy([&] { cell.Draw("<b>other</b>", 150, roles); }), 1u) << "another text; this one is kept";
    EXPECT_EQ(laidOutBy([&] { cell.Canvas().Font().SetHeight(-14); }), 1u) << "a bigger font";
    EXPECT_EQ(laidOutBy([&] { cell.Canvas().Font().SetStyle({plat::fsItalic}); }), 1u) << "an italic font";
    EXPECT_EQ(laidOutBy([&] { cell.Canvas().Font().SetName("DejaVu Sans"); }), 1u) << "another face";
    // Hover changes the layout because UnderlineOnHover was turned on at the start.
    EXPECT_EQ(laidOutBy([&] { roles.HoverAnchor = 1; }), 1u) << "the link hovered";
    // Only the width counts, not where the cell stands nor the colours.
    EXPECT_EQ(laidOutBy([&] {
                  roles.CellTopLeft = {40, 40};
                  roles.LinkColor = plat::clRed;
              }),
              0u);
    // The narrower width is drawn directly, because laidOutBy always draws at 150.
    const std::size_t before = layouts.LayoutsMade();
    cell.Draw(text, 90, roles);
    EXPECT_EQ(layouts.LayoutsMade() - before, 1u) << "a narrower cell";
}

// A picture of the grid's container is measured afresh at every paint: a changed picture takes
// its new size at once.
TEST(GridMiniHtml, ContainerPicturesAreNeverTakenFromAKeptLayout)
{
    foundation::TPictureContainer container(nullptr);
    foundation::TPictureItem& item = container.Items().Add();
    item.SetName("pic");
    // Every load puts a new solid blue PNG, WidthPx wide and 10 high, into the same item. The text
    // src="pic" therefore stays exactly the same between the two draws.
    const auto load = [&](int WidthPx) { item.Picture().LoadFromBytes(foundation::testing::SolidPng(WidthPx, 10, qRgb(0, 0, 255))); };
    TGridHtmlLayoutCache layouts;
    CellImage cell;
    TGridHtmlRoles roles = RolesAt({10, 5});
    roles.Container = &container;
    roles.Layouts = &layouts;
    load(20);
    const int narrow = cell.Draw("<IMG src=\"pic\">", 200, roles);
    load(50);
    // Same text, width and roles, so only a fresh measure of the picture explains the change. The
    // width grows by 50 - 20 = 30.
    EXPECT_EQ(cell.Draw("<IMG src=\"pic\">", 200, roles), narrow + 30);
}

TEST(GridMiniHtml, KeptLayoutsStayWithinTheirMemory)
{
    constexpr std::size_t capacity = 64 * 1024;
    TGridHtmlLayoutCache layouts(capacity);
    CellImage cell;
    TGridHtmlRoles roles = RolesAt({10, 5});
    roles.Layouts = &layouts;
    // Each of the 2000 texts is new, and memory is checked after every draw, with i shown on
    // failure.
    for (int i = 0; i < 2000; ++i) {
        cell.Draw("<b>" + std::to_string(i) + "</b> cell text number " + std::to_string(i), 150, roles);
        ASSERT_LE(layouts.MemoryBytes(), capacity) << i;
    }
    // More than 10 kept layouts shows the cache holds many. Fewer than 2000 shows it let some go.
    EXPECT_GT(layouts.Count(), 10u);
    EXPECT_LT(layouts.Count(), 2000u);
    // The latest stay, the oldest went first.
    std::size_t made = layouts.LayoutsMade();
    // The text drawn last is still kept, so drawing it makes no layout. The first text drawn,
    // number 0, is gone and needs a new one.
    cell.Draw("<b>1999</b> cell text number 1999", 150, roles);
    EXPECT_EQ(layouts.LayoutsMade(), made);
    cell.Draw("<b>0</b> cell text number 0", 150, roles);
    EXPECT_EQ(layouts.LayoutsMade(), made + 1);

    // A text too big for the whole cache is drawn and not kept.
    const std::size_t count = layouts.Count();
    std::string huge;
    // 3000 bold words make one text meant to be larger than the whole 64 KiB.
    for (int i = 0; i < 3000; ++i)
        huge += "<b>w" + std::to_string(i) + "</b> ";
    made = layouts.LayoutsMade();
    cell.Draw(huge, 150, roles);
    cell.Draw(huge, 150, roles);
    // Two layouts for two equal draws shows the first was not kept. The count not growing shows
    // nothing kept was added.
    EXPECT_EQ(layouts.LayoutsMade(), made + 2);
    EXPECT_LE(layouts.Count(), count);
    EXPECT_LE(layouts.MemoryBytes(), capacity);
}

}  // namespace
}  // namespace skelda::grid
