/*
 * Draws edges and frame controls on the fixture's 64 x 64 image and checks the colours and extent
 * of what lands there. Most tests first fill the image red or white, so any pixel the drawing
 * leaves alone shows up in a count. They then probe single pixels or compare copied patches.
 * Expected edge colours go through ColorToRGB, because the canvas draws the resolved system
 * colours. The drawing calls return true for kinds they know, and with an adjust flag they shrink
 * the passed rectangle to the area inside the border.
 */
#include "CanvasFixture.h"

#include <string>
#include <vector>

namespace plat {
namespace {

using EdgesAndFrameControls = ImageCanvasTest;

TEST_F(EdgesAndFrameControls, EdgesUseTheSystemShadesOfTheirKind)
{
    // Colours along the middle of each side of a 20 x 20 square: outer ring, then inner ring.
    const struct {
        const char* name;
        unsigned edge, flags;
        TColor outerLeft, outerRight, innerLeft, innerRight;
    } cases[] = {
        {"raised", EDGE_RAISED, BF_RECT, cl3DLight, cl3DDkShadow, clBtnHighlight, clBtnShadow},
        {"sunken", EDGE_SUNKEN, BF_RECT, clBtnShadow, clBtnHighlight, cl3DDkShadow, cl3DLight},
        {"etched", EDGE_ETCHED, BF_RECT, clBtnShadow, clBtnHighlight, clBtnHighlight, clBtnShadow},
        {"bump", EDGE_BUMP, BF_RECT, cl3DLight, cl3DDkShadow, cl3DDkShadow, cl3DLight},
        {"soft raised", EDGE_RAISED, BF_RECT | BF_SOFT, clBtnHighlight, cl3DDkShadow, cl3DLight, clBtnShadow},
        {"soft sunken", EDGE_SUNKEN, BF_RECT | BF_SOFT, cl3DDkShadow, clBtnHighlight, clBtnShadow, cl3DLight},
        {"flat", EDGE_SUNKEN, BF_RECT | BF_FLAT, clBtnShadow, clBtnShadow, clBtnFace, clBtnFace},
        {"mono", EDGE_RAISED, BF_RECT | BF_MONO, clWindowFrame, clWindowFrame, clWindow, clWindow},
    };
    // The 20 x 20 square spans 10..29, so 10 and 29 lie on the outer ring and 11 and 28 on the
    // inner ring.
    for (const auto& c : cases) {
        image.fill(Qt::red);
        TRect r = Rect(10, 10, 30, 30);
        EXPECT_TRUE(canvas.DrawEdge(r, c.edge, c.flags));
        EXPECT_EQ(r, Rect(10, 10, 30, 30)) << "moved without BF_ADJUST: " << c.name;
        const TColor expected[] = {c.outerLeft, c.outerLeft, c.outerRight, c.outerRight,
                                   c.innerLeft, c.innerLeft, c.innerRight, c.innerRight};
        // The probes follow the expected list: the outer ring's left, top, right and bottom, then
        // the same four sides of the inner ring.
        const TPoint probes[] = {{10, 20}, {20, 10}, {29, 20}, {20, 29}, {11, 20}, {20, 11}, {28, 20}, {20, 28}};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(At(probes[i].X, probes[i].Y), ColorToRGB(expected[i])) << c.name << " probe " << i;
        // Without BF_MIDDLE the inside keeps the red fill.
        EXPECT_EQ(At(20, 20), clRed) << c.name << ": the middle is left alone";
    }
}

TEST_F(EdgesAndFrameControls, BottomRightSidesOwnTheCornersAndOnlyFlaggedSidesAreDrawn)
{
    image.fill(Qt::red);
    TRect r = Rect(10, 10, 30, 30);
    // With a single ring, the top-right and bottom-left corners take the bottom-right colour,
    // while the top-left corner keeps the top-left colour.
    canvas.DrawEdge(r, BDR_RAISEDINNER, BF_RECT);
    EXPECT_EQ(At(29, 10), ColorToRGB(clBtnShadow));
    EXPECT_EQ(At(10, 29), ColorToRGB(clBtnShadow));
    EXPECT_EQ(At(10, 10), ColorToRGB(clBtnHighlight));

    image.fill(Qt::red);
    // Only the right column and the bottom row are drawn: 20 + 20 - 1 = 39 pixels, which leaves
    // 400 - 39 = 361 = 19 x 19 pixels red.
    canvas.DrawEdge(r, BDR_SUNKENINNER, BF_RIGHT | BF_BOTTOM);
    EXPECT_EQ(At(10, 20), clRed);
    EXPECT_EQ(At(20, 10), clRed);
    EXPECT_EQ(At(29, 10), ColorToRGB(cl3DLight));
    EXPECT_EQ(Count(Rect(10, 10, 30, 30), clRed), 19 * 19);
}

TEST_F(EdgesAndFrameControls, AdjustAndMiddle)
{
    const struct {
        unsigned edge, flags;
        TRect after;
    } cases[] = {
        {EDGE_RAISED, BF_RECT | BF_ADJUST, Rect(12, 12, 28, 28)},
        {BDR_RAISEDOUTER, BF_RECT | BF_ADJUST, Rect(11, 11, 29, 29)},
        {EDGE_SUNKEN, BF_TOPLEFT | BF_ADJUST, Rect(12, 12, 30, 30)},
        {EDGE_SUNKEN, BF_BOTTOM | BF_ADJUST | BF_MIDDLE, Rect(10, 10, 30, 28)},
    };
    // Each ring moves a flagged side in by one pixel: EDGE_* kinds have two rings and BDR_* kinds
    // one. Only flagged sides move. BF_MIDDLE fills the adjusted rectangle with the button face,
    // which is 20 x 18 in the last case.
    for (const auto& c : cases) {
        image.fill(Qt::red);
        TRect r = Rect(10, 10, 30, 30);
        canvas.DrawEdge(r, c.edge, c.flags);
        EXPECT_EQ(r, c.after) << std::hex << c.edge << " " << c.flags;
        // Counted over the adjusted rectangle, so without BF_MIDDLE no button-face pixel may
        // appear there.
        const int middlePx = Count(c.after, clBtnFace);
        EXPECT_EQ(middlePx, (c.flags & BF_MIDDLE) ? c.after.Width() * c.after.Height() : 0);
    }
}

TEST_F(EdgesAndFrameControls, CheckAndRadioMarksShowOnlyWhenChecked)
{
    for (unsigned kind : {unsigned{DFCS_BUTTONCHECK}, unsigned{DFCS_BUTTONRADIO}}) {
        for (unsigned look : {0u, unsigned{DFCS_FLAT}, unsigned{DFCS_INACTIVE}}) {
            image.fill(Qt::red);
            // Two 13 x 13 faces side by side: the unchecked one at x 4..16 and the checked one at
            // x 24..36.
            TRect unchecked = Rect(4, 4, 17, 17);
            TRect checked = Rect(24, 4, 37, 17);
            EXPECT_TRUE(canvas.DrawFrameControl(unchecked, DFC_BUTTON, kind | look));
            EXPECT_TRUE(canvas.DrawFrameControl(checked, DFC_BUTTON, kind | look | DFCS_CHECKED));
            // For every look, the checked face must differ from the unchecked one.
            EXPECT_NE(image.copy(4, 4, 13, 13), image.copy(24, 4, 13, 13)) << kind << " " << look;
            // Against the red fill, the unchecked face's ink covers exactly its rectangle,
            // reaching every side and going no further.
            EXPECT_EQ(InkBounds(image.copy(0, 0, 20, 20), clRed), Rect(4, 4, 17, 17)) << kind << " " << look;
        }
    }
}

TEST_F(EdgesAndFrameControls, EveryStateAndKindHasItsOwnFace)
{
    // Each face differs from each other of its type, so controls can show what they mean.
    const struct {
        unsigned type;
        std::vector<unsigned> states;
    } cases[] = {
        {DFC_BUTTON, {DFCS_BUTTONPUSH, DFCS_BUTTONPUSH | DFCS_PUSHED, DFCS_BUTTONPUSH | DFCS_CHECKED,
                      DFCS_BUTTONPUSH | DFCS_FLAT, DFCS_BUTTONPUSH | DFCS_FLAT | DFCS_HOT, DFCS_BUTTONPUSH | DFCS_MONO}},
        {DFC_SCROLL, {DFCS_SCROLLUP, DFCS_SCROLLDOWN, DFCS_SCROLLLEFT, DFCS_SCROLLRIGHT, DFCS_SCROLLUP | DFCS_PUSHED,
                      DFCS_SCROLLUP | DFCS_INACTIVE}},
        {DFC_CAPTION, {DFCS_CAPTIONCLOSE, DFCS_CAPTIONMIN, DFCS_CAPTIONMAX, DFCS_CAPTIONRESTORE, DFCS_CAPTIONHELP,
                       DFCS_CAPTIONCLOSE | DFCS_PUSHED, DFCS_CAPTIONCLOSE | DFCS_INACTIVE}},
    };
    for (const auto& c : cases) {
        std::vector<QImage> faces;
        for (unsigned state : c.states) {
            image.fill(Qt::red);
            TRect r = Rect(0, 0, 18, 16);
            EXPECT_TRUE(canvas.DrawFrameControl(r, c.type, state));
            // The face must cover its whole rectangle, so no red may be left inside it.
            EXPECT_EQ(Count(Rect(0, 0, 18, 16), clRed), 0) << c.type << " " << std::hex << state << ": face not covered";
            faces.push_back(image.copy(0, 0, 18, 16));
        }
        // Compares every pair of faces within a type, so two states that draw the same fail with
        // both states named.
        for (std::size_t i = 0; i < faces.size(); ++i)
            for (std::size_t j = i + 1; j < faces.size(); ++j)
                EXPECT_NE(faces[i], faces[j]) << c.type << ": states " << std::hex << c.states[i] << " and " << c.states[j];
    }
    // Every face was drawn at x 0..17, so everything from x 20 on must still be red: 44 columns of
    // 64 rows.
    EXPECT_EQ(Count(Rect(20, 0, 64, 64), clRed), 44 * 64) << "drew outside its rectangle";
}

TEST_F(EdgesAndFrameControls, AdjustRectAndUnknownKinds)
{
    TRect r = Rect(0, 0, 40, 20);
    // The adjust flag shrinks a push button by 2 on each side: 40 x 20 from the origin becomes 36
    // x 16 from (2, 2).
    EXPECT_TRUE(canvas.DrawFrameControl(r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT));
    EXPECT_EQ(r, Rect(2, 2, 38, 18));

    image.fill(Qt::white);
    r = Rect(0, 0, 40, 20);
    // Refused types and states return false and leave the white image as it was.
    EXPECT_FALSE(canvas.DrawFrameControl(r, 99, 0));
    EXPECT_FALSE(canvas.DrawFrameControl(r, DFC_SCROLL, 0x7F));
    EXPECT_FALSE(canvas.DrawFrameControl(r, DFC_CAPTION, 0x20));
    EXPECT_EQ(CountWholeImage(clWhite), 64 * 64);
}

// A face narrower along its arrow than across it (a half of a horizontal spin button, the flat
// half of a cell's spin button) still shows a triangle pointing its way: one pixel at the tip,
// two more on each line towards the base.
TEST_F(EdgesAndFrameControls, ArrowsInNarrowFacesStayTrianglesPointingTheirWay)
{
    struct Case {
        unsigned state;
        TRect face;
        bool horizontal;
        bool towardsZero;  // points left or up
    };
    const Case cases[] = {
        {DFCS_SCROLLLEFT, Rect(0, 0, 10, 30), true, true},
        {DFCS_SCROLLRIGHT, Rect(0, 0, 10, 30), true, false},
        {DFCS_SCROLLUP, Rect(0, 0, 16, 9), false, true},
        {DFCS_SCROLLDOWN, Rect(0, 0, 16, 9), false, false},
    };
    // The arrow is drawn in the resolved button-text colour, so only pixels of that colour count
    // as ink.
    const TColor ink = ColorToRGB(clBtnText);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        image.fill(Qt::white);
        TRect r = c.face;
        ASSERT_TRUE(canvas.DrawFrameControl(r, DFC_SCROLL, c.state));
        // The ink on each line across the arrow, from its tip to its base.
        std::vector<int> lines;
        // For a horizontal arrow the lines are columns across the face's width; otherwise they are
        // rows.
        const int count = c.horizontal ? c.face.Width() : c.face.Height();
        for (int i = 0; i < count; ++i) {
            // Walks from the tip: from 0 upwards when the arrow points left or up, and from the
            // far side otherwise.
            const int k = c.towardsZero ? i : count - 1 - i;
            const TRect line = c.horizontal ? Rect(k, 0, k + 1, c.face.Bottom) : Rect(0, k, c.face.Right, k + 1);
            // Lines with no ink are skipped, so the margins around the arrow do not count.
            if (const int inked = Count(line, ink))
                lines.push_back(inked);
        }
        // The expected counts are 1, 3, 5, … for as many lines as were inked.
        std::vector<int> triangle;
        for (std::size_t i = 0; i < lines.size(); ++i)
            triangle.push_back(static_cast<int>(2 * i + 1));
        // At least two lines are required, so a single inked line cannot pass as a triangle.
        EXPECT_GE(lines.size(), 2u) << "a dot, not an arrow";
        EXPECT_EQ(lines, triangle);
    }
}

}  // namespace
}  // namespace plat
