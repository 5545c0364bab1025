/*
 * Checks how controls paint: the colours at chosen pixels of a form's screenshot, the order in
 * which a parent and its windowless children paint, a paint handler that throws, a client edge,
 * and the double-buffered path where a control reads back its own pixels and draws its parent's
 * backdrop with PaintParentBackdrop. Each test builds a control tree on a fresh form under a
 * UiTestEnvironment. It renders the tree with Screenshot, RenderControl or PaintControlTo and
 * samples pixels with PixelAt. The buffered tests share a fixture that gives the form a 200 by 120
 * client area.
 */
#include "TestControls.h"

#include "platform/controls/core/ParentBackdrop.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/qt/ControlRendering.h"
#include "platform/core/Exception.h"
#include "platform/graphics/QtConversions.h"
#include "platform/graphics/TBitmap.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QImage>

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;

namespace {

// Turns the Qt pixel into a TColor so that expectations compare directly with constants such as
// clRed; x and y are in the image's own coordinates.
TColor PixelAt(const QImage& image, int x, int y)
{
    return FromQRgb(image.pixel(x, y));
}

// A control with a sunken client edge around its client area.
class TFramedControl : public TLoggingControl {
public:
    using TLoggingControl::TLoggingControl;

protected:
    void CreateParams(TCreateParams& Params) const override
    {
        TLoggingControl::CreateParams(Params);
        // The base params come first, and the client edge is added on top of them; the frame test
        // shows this edge takes 2 pixels from each side, so a 100 by 50 control keeps a 96 by 46
        // client area.
        Params.ExStyle |= WS_EX_CLIENTEDGE;
    }
};

class PaintTest : public ::testing::Test {
protected:
    UiTestEnvironment ui;
    EventLog log;
    // Each test starts with its own form under Application; controls added with AddControl go onto
    // it or onto its children.
    TForm* form = new TForm(Application);
};

TEST_F(PaintTest, AFormRendersHeadlessWithItsControlsInTheirColours)
{
    form->SetClientWidth(300);
    form->SetClientHeight(200);
    // Bounds(10, 10, 100, 50) covers x 10 to 109 and y 10 to 59, which the edge checks below rely
    // on.
    auto* red = AddControl<TLoggingControl>(*form, Bounds(10, 10, 100, 50));
    red->FillColor = clRed;
    auto* panel = AddControl<TLoggingControl>(*form, Bounds(150, 10, 100, 100));
    panel->FillColor = clBlue;
    // The bounds are in the panel's coordinates: the panel at 150,10 plus 10,10 puts the graphic
    // at 160..189, 20..49 on the form, so 165,25 lands on it.
    auto* green = AddControl<TLoggingGraphic>(*panel, Bounds(10, 10, 30, 30));
    green->FillColor = clLime;
    auto* yellow = AddControl<TLoggingGraphic>(*form, Bounds(10, 100, 40, 40));
    yellow->FillColor = clYellow;

    const QImage image = Screenshot(*form, "control-model-form.png");
    ASSERT_EQ(image.width(), 300);
    ASSERT_EQ(image.height(), 200);
    // 5,5 lies outside every control, so it shows the form's own background; ColorToRGB turns the
    // system colour into the RGB value that the image holds.
    EXPECT_EQ(PixelAt(image, 5, 5), ColorToRGB(clBtnFace));
    EXPECT_EQ(PixelAt(image, 20, 20), clRed);
    // 109,59 is the last pixel inside the red control and 110,60 the first outside it, so together
    // they pin its exact extent.
    EXPECT_EQ(PixelAt(image, 109, 59), clRed);
    EXPECT_EQ(PixelAt(image, 110, 60), ColorToRGB(clBtnFace));
    EXPECT_EQ(PixelAt(image, 200, 100), clBlue);
    EXPECT_EQ(PixelAt(image, 165, 25), clLime);
    EXPECT_EQ(PixelAt(image, 15, 105), clYellow);
}

TEST_F(PaintTest, WindowlessChildrenPaintAfterTheirParentInZOrder)
{
    auto* panel = AddControl<TLoggingControl>(*form, Bounds(0, 0, 100, 100), &log, "panel");
    panel->FillColor = clBlue;
    auto* lower = AddControl<TLoggingGraphic>(*panel, Bounds(10, 10, 40, 40), &log, "lower");
    lower->FillColor = clRed;
    // Upper is added after lower and overlaps it in the square from 30 to 49, so upper lies above
    // lower in z order.
    auto* upper = AddControl<TLoggingGraphic>(*panel, Bounds(30, 30, 40, 40), &log, "upper");
    upper->FillColor = clLime;

    // Drops the entries logged while the controls were added, so that only the order of this
    // render is checked.
    log.Clear();
    QImage image = RenderControl(*panel);
    EXPECT_THAT(log.Entries(), ElementsAre("panel:paint", "lower:paint", "upper:paint"));
    // 35,35 lies in the overlap, so it shows whichever graphic painted last.
    EXPECT_EQ(PixelAt(image, 35, 35), clLime);

    // Moving lower to the front makes it paint after upper, so the overlap turns red.
    lower->BringToFront();
    image = RenderControl(*panel);
    EXPECT_EQ(PixelAt(image, 35, 35), clRed);
    // Rendering upper alone gives a 40 by 40 image; its 35,35 is panel 65,65, which only upper
    // covers, so the two lime pixels must match.
    EXPECT_EQ(RenderControl(*upper).pixel(35, 35), image.pixel(65, 65));
}

TEST_F(PaintTest, ControlPaintedIntoABitmapTakesItsSizeAndPicture)
{
    auto* panel = AddControl<TLoggingControl>(*form, Bounds(0, 0, 60, 40), &log, "panel");
    panel->FillColor = clBlue;
    AddControl<TLoggingGraphic>(*panel, Bounds(10, 10, 20, 20), &log, "inner")->FillColor = clRed;
    TBitmap bitmap;
    // The bitmap takes the control's 60 by 40 size and gets the panel together with its windowless
    // child.
    PaintControlTo(*panel, bitmap);
    EXPECT_EQ(bitmap.GetWidth(), 60);
    EXPECT_EQ(bitmap.GetHeight(), 40);
    EXPECT_EQ(PixelAt(bitmap.Image(), 15, 15), clRed);
    EXPECT_EQ(PixelAt(bitmap.Image(), 50, 30), clBlue);
}

TEST_F(PaintTest, AnExceptionInPaintIsHandledAndTheRestStillPaints)
{
    auto* failing = AddControl<TLoggingControl>(*form, Bounds(0, 0, 50, 50));
    // The handler throws on every paint, so the exception comes up inside the form's render below.
    failing->OnPaint = [] { throw EInvalidOperation("cannot paint"); };
    auto* sibling = AddControl<TLoggingGraphic>(*failing, Bounds(10, 10, 20, 20));
    sibling->FillColor = clRed;
    auto* other = AddControl<TLoggingControl>(*form, Bounds(60, 0, 50, 50));
    other->FillColor = clLime;

    // Rendering the whole form must not let the exception out: it becomes an error box, and the
    // rest of the tree still paints.
    const QImage image = RenderControl(*form);
    EXPECT_EQ(PixelAt(image, 70, 10), clLime);
    // 15,15 lies on the child of the control whose paint threw, so children still paint after a
    // parent's failure.
    EXPECT_EQ(PixelAt(image, 15, 15), clRed);
    ASSERT_FALSE(ui.ErrorBoxes().empty());
    EXPECT_EQ(ui.ErrorBoxes().front(), "cannot paint.");
}

TEST_F(PaintTest, AFrameTakesRoomFromTheClientArea)
{
    auto* framed = AddControl<TFramedControl>(*form, Bounds(10, 20, 100, 50));
    framed->FillColor = clRed;
    // The edge takes 2 pixels on each side: 100 - 4 = 96 and 50 - 4 = 46, and the client origin
    // maps to the form's 10 + 2, 20 + 2 = 12,22.
    EXPECT_EQ(framed->GetClientRect(), Rect(0, 0, 96, 46));
    EXPECT_EQ(framed->ClientToClient({0, 0}, *form), TPoint(12, 22));

    const QImage image = RenderControl(*framed);
    // The rendered image covers the whole control with its frame, so it is 100 wide, not 96.
    EXPECT_EQ(image.width(), 100);
    // 0,0 is on the outer edge, drawn in the shadow colour; 2,2 and 97,47 are the first and last
    // client pixels.
    EXPECT_EQ(PixelAt(image, 0, 0), ColorToRGB(clBtnShadow));
    EXPECT_EQ(PixelAt(image, 2, 2), clRed);
    EXPECT_EQ(PixelAt(image, 97, 47), clRed);
}

TEST_F(PaintTest, TheCanvasMeasuresTextOutsidePainting)
{
    auto* control = AddControl<TLoggingControl>(*form, Bounds(0, 0, 100, 30));
    int widthWhilePainting = 0;
    // The handler measures the text while the canvas is bound to the render, to compare with a
    // measurement made afterwards.
    control->OnPaint = [&] { widthWhilePainting = control->Canvas().TextWidth("Hello"); };
    RenderControl(*control);

    EXPECT_GT(widthWhilePainting, 0);
    // Outside painting the canvas still measures text, and the width matches the one taken during
    // paint.
    EXPECT_EQ(control->Canvas().TextWidth("Hello"), widthWhilePainting);
}

// Red left of x = 50, blue from there: where a backdrop comes from shows in its colours.
class TSplitPanel : public TLoggingControl {
public:
    using TLoggingControl::TLoggingControl;

protected:
    // Fills x 0 to 49 red and x 50 to the right edge blue over the full height, so a backdrop
    // taken from this panel is red or blue depending on where it sits against x = 50.
    void Paint() override
    {
        Canvas().Brush().SetColor(clRed);
        Canvas().FillRect(Rect(0, 0, 50, GetHeight()));
        Canvas().Brush().SetColor(clBlue);
        Canvas().FillRect(Rect(50, 0, GetWidth(), GetHeight()));
    }
};

// A control that erases nothing, so that only what its paint handler draws is in its buffer.
TLoggingControl* AddUnerased(TWinControl& Parent, TRect Bounds, EventLog* Log = nullptr, std::string Name = {})
{
    // The style is read, csOpaque is added and the style is written back, so the flags the control
    // already has remain.
    auto* control = AddControl<TLoggingControl>(Parent, Bounds, Log, std::move(Name));
    TControlStyle style = control->GetControlStyle();
    style.Include(csOpaque);
    control->SetControlStyle(style);
    return control;
}

class BufferedPaintTest : public PaintTest {
protected:
    // Sizes the form so that every control in these tests lies fully inside its client area.
    BufferedPaintTest()
    {
        form->SetClientWidth(200);
        form->SetClientHeight(120);
    }
};

TEST_F(BufferedPaintTest, ADoubleBufferedControlShowsItsParentWhereItPaintsNothingAndReadsWhatItPainted)
{
    // The control covers form pixels 10..69 by 10..39; its child at 40,0 covers form 50..59 by
    // 10..19.
    auto* control = AddUnerased(*form, Bounds(10, 10, 60, 30));
    control->SetDoubleBuffered(true);
    auto* child = AddControl<TLoggingGraphic>(*control, Bounds(40, 0, 10, 10));
    child->FillColor = clLime;
    std::vector<TColor> read;
    control->OnPaint = [&] {
        TCanvas& canvas = control->Canvas();
        canvas.Brush().SetColor(clRed);
        canvas.FillRect(Rect(0, 0, 10, 10));
        // Reading a pixel back right after the fill works only on a buffered canvas; the next test
        // checks the unbuffered case.
        read.push_back(canvas.GetPixels(5, 5));
        // Copies the control's own square 0..9 to 20..29, reading pixels it painted moments
        // before; on the form that square is 30..39, so 35,15 turns red.
        canvas.CopyRect(Rect(20, 0, 30, 10), canvas, Rect(0, 0, 10, 10));
    };

    const QImage image = Screenshot(*form, "double-buffered-control.png");

    EXPECT_THAT(read, ElementsAre(clRed));
    EXPECT_EQ(PixelAt(image, 15, 15), clRed);
    EXPECT_EQ(PixelAt(image, 35, 15), clRed) << "copied from its own pixels";
    EXPECT_EQ(PixelAt(image, 55, 15), clLime) << "windowless children paint into the buffer";
    // 25,15 is control x 15, between the two red squares where nothing was painted, so the form
    // shows through.
    EXPECT_EQ(PixelAt(image, 25, 15), ColorToRGB(clBtnFace)) << "unpainted pixels show the parent";
    // 65,35 is control 55,25, below the child and outside both squares, so it too shows the form.
    EXPECT_EQ(PixelAt(image, 65, 35), ColorToRGB(clBtnFace));
}

TEST_F(BufferedPaintTest, OnlyADoubleBufferedControlCanReadItsPixelsWhilePainting)
{
    // The same control runs once buffered and once not; each pass deletes its control so that the
    // next one is alone on the form.
    for (const bool buffered : {true, false}) {
        auto* control = AddUnerased(*form, Bounds(10, 10, 20, 20));
        control->SetDoubleBuffered(buffered);
        TColor read = clNone;
        control->OnPaint = [&] {
            control->Canvas().Brush().SetColor(clRed);
            control->Canvas().FillRect(control->GetClientRect());
            read = control->Canvas().GetPixels(3, 3);
        };
        Screenshot(*form);
        // The unbuffered control reads CLR_INVALID even after filling its whole client area red.
        EXPECT_EQ(read, buffered ? clRed : CLR_INVALID) << buffered;
        delete control;
    }
}

TEST_F(BufferedPaintTest, TheBackdropIsTheParentsPaintAndWindowlessChildrenAtTheControlsPlace)
{
    // The panel covers the whole form; the control sits at panel 40..59 by 10..29, and the graphic
    // at 55..64 by 10..19 overlaps its right edge.
    auto* panel = AddControl<TSplitPanel>(*form, Bounds(0, 0, 200, 120), &log, "panel");
    auto* control = AddUnerased(*panel, Bounds(40, 10, 20, 20), &log, "control");
    auto* graphic = AddControl<TLoggingGraphic>(*panel, Bounds(55, 10, 10, 10), &log, "graphic");
    graphic->FillColor = clLime;
    // The windowed sibling covers panel 45..54 by 20..29, inside the control's area, and is yellow
    // so that it would show if the backdrop drew it.
    auto* sibling = AddControl<TLoggingControl>(*panel, Bounds(45, 20, 10, 10), &log, "sibling");
    sibling->FillColor = clYellow;
    // A full paint comes first; the log is then cleared so that only the paints caused by the
    // backdrop are counted.
    Screenshot(*form);
    log.Clear();

    TBitmap backdrop;
    backdrop.SetSize(20, 20);
    // The backdrop is drawn with the control's origin, panel 40,10, at the bitmap's 0,0.
    PaintParentBackdrop(*control, backdrop.Canvas());

    EXPECT_THAT(log.Entries(), ElementsAre("panel:paint", "graphic:paint")) << "no windowed child paints";
    TCanvas& canvas = backdrop.Canvas();
    // 9,15 is panel 49,25, the last red column; 10,5 is panel 50,15, the first blue one.
    EXPECT_EQ(canvas.GetPixels(9, 15), clRed);
    EXPECT_EQ(canvas.GetPixels(10, 5), clBlue);
    // 15,5 and 19,9 are panel 55,15 and 59,19, the graphic's corner inside the control.
    EXPECT_EQ(canvas.GetPixels(15, 5), clLime);
    EXPECT_EQ(canvas.GetPixels(19, 9), clLime);
    // 7,15 is panel 47,25, under the yellow sibling, yet it shows the panel's red.
    EXPECT_EQ(canvas.GetPixels(7, 15), clRed) << "the windowed sibling is left out";
    EXPECT_EQ(canvas.GetPixels(12, 15), clBlue);
}

TEST_F(BufferedPaintTest, TheBackdropKeepsToTheCanvasClipEvenASinglePixel)
{
    auto* panel = AddControl<TSplitPanel>(*form, Bounds(0, 0, 200, 120));
    auto* control = AddUnerased(*panel, Bounds(40, 10, 20, 20));
    TBitmap backdrop;
    backdrop.SetSize(20, 20);
    TCanvas& canvas = backdrop.Canvas();
    canvas.Brush().SetColor(clWhite);
    canvas.FillRect(Rect(0, 0, 20, 20));

    // The clip is two single pixels, the bitmap's top-left and bottom-right corners.
    TRegion corners(Rect(0, 0, 1, 1));
    corners = corners.Union(TRegion(Rect(19, 19, 20, 20)));
    canvas.SelectClipRgn(&corners);
    PaintParentBackdrop(*control, canvas);
    // The clip is removed again before the canvas is read.
    canvas.SelectClipRgn(nullptr);

    // 0,0 is panel 40,10, red; 19,19 is panel 59,29, blue; every other pixel keeps the white fill.
    EXPECT_EQ(canvas.GetPixels(0, 0), clRed);
    EXPECT_EQ(canvas.GetPixels(19, 19), clBlue);
    EXPECT_EQ(canvas.GetPixels(1, 0), clWhite);
    EXPECT_EQ(canvas.GetPixels(10, 10), clWhite);
    EXPECT_EQ(canvas.GetPixels(18, 19), clWhite);
}

TEST_F(BufferedPaintTest, ATransparentDoubleBufferedControlPaintsItsBackdropOnceFromItsOwnPaint)
{
    auto* panel = AddControl<TSplitPanel>(*form, Bounds(0, 0, 200, 120), &log, "panel");
    auto* control = AddUnerased(*panel, Bounds(40, 10, 20, 20), &log, "control");
    control->SetDoubleBuffered(true);
    std::vector<TColor> read;
    control->OnPaint = [&] {
        // The control draws its backdrop into its own buffered canvas at the start of its paint
        // and reads it back: 5,5 is panel 45,15, red, and 15,5 is panel 55,15, blue.
        PaintParentBackdrop(*control, control->Canvas());
        read = {control->Canvas().GetPixels(5, 5), control->Canvas().GetPixels(15, 5)};
        control->Canvas().Brush().SetColor(clLime);
        // The lime square 8..11 is form 48..51 by 18..21, so form 50,20 lies inside it.
        control->Canvas().FillRect(Rect(8, 8, 12, 12));
    };

    log.Clear();
    const QImage image = Screenshot(*form, "parent-backdrop.png");

    // Calling PaintParentBackdrop from the control's own paint must not make the control paint
    // again, so exactly one paint is logged.
    EXPECT_EQ(std::count(log.Entries().begin(), log.Entries().end(), "control:paint"), 1);
    EXPECT_THAT(read, ElementsAre(clRed, clBlue));
    EXPECT_EQ(PixelAt(image, 45, 15), clRed);
    EXPECT_EQ(PixelAt(image, 55, 15), clBlue);
    EXPECT_EQ(PixelAt(image, 50, 20), clLime);
}

TEST_F(BufferedPaintTest, ADoubleBufferedControlKeepsItsLastPaintForItsChildrenToRead)
{
    // Pager is double buffered and covers the form; plain is an unbuffered split panel for
    // comparison.
    auto* pager = AddControl<TSplitPanel>(*form, Bounds(0, 0, 200, 120));
    pager->SetDoubleBuffered(true);
    auto* plain = AddControl<TSplitPanel>(*form, Bounds(0, 0, 10, 10));
    auto* page = AddUnerased(*pager, Bounds(40, 10, 20, 20));
    std::vector<TColor> outside;
    // The page reads the pager's canvas during its own paint: 39,9 lies left of x = 50 and is red,
    // 60,30 lies right and is blue.
    page->OnPaint = [&] { outside = {pager->Canvas().GetPixels(39, 9), pager->Canvas().GetPixels(60, 30)}; };
    // Before any paint the buffer holds nothing, so reads give CLR_INVALID.
    EXPECT_EQ(pager->Canvas().GetPixels(5, 5), CLR_INVALID) << "nothing painted yet";

    Screenshot(*form);

    EXPECT_THAT(outside, ElementsAre(clRed, clBlue));
    EXPECT_EQ(pager->Canvas().GetPixels(100, 100), clBlue) << "kept after the paint";
    EXPECT_EQ(plain->Canvas().GetPixels(5, 5), CLR_INVALID) << "a window without a buffer keeps nothing";
    // Turning double buffering off drops the kept picture, so the same read fails again.
    pager->SetDoubleBuffered(false);
    EXPECT_EQ(pager->Canvas().GetPixels(100, 100), CLR_INVALID);
}

TEST_F(BufferedPaintTest, AControlWithoutParentHasNoBackdrop)
{
    // The control gets the form as owner but no parent, so PaintParentBackdrop has nothing to draw
    // and the white fill stays.
    auto* control = new TLoggingControl(form);
    TBitmap backdrop;
    backdrop.SetSize(4, 4);
    backdrop.Canvas().Brush().SetColor(clWhite);
    backdrop.Canvas().FillRect(Rect(0, 0, 4, 4));
    PaintParentBackdrop(*control, backdrop.Canvas());
    EXPECT_EQ(backdrop.Canvas().GetPixels(1, 1), clWhite);
}

}  // namespace
