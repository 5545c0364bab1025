/*
 * Checks the header and footer bars of a drop-down's popup, each made with given bounds and tied
 * to a fake host drop-down whose settings it reads. The host's header and footer appearances
 * supply colours, captions and button items, and AddBar attaches a bar to the host before building
 * its buttons, an order that matters because an unattached bar builds none. The tests then read
 * button bounds and captions, drive clicks, keys and mouse moves through the simulator, and
 * compare screenshot pixels with the fixed bar colours. Bars made inside a loop are deleted at the
 * end of each round.
 */
#include "BarsFixture.h"

#include "tests/grid/editing/controls/EditorControlsFixture.h"

#include "dropdowns/base/DropDownDrawing.h"
#include "dropdowns/base/TVezButton.h"
#include "dropdowns/base/TVezFooter.h"
#include "dropdowns/base/TVezHeader.h"
#include "platform/controls/core/ControlTypes.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TImageList.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"

#include <vector>

namespace skelda::dropdowns::testing {
namespace {

// Bar fill and border colours that differ from each other and from the fixture's button and form
// colours, so a single screenshot pixel tells fill from border.
constexpr plat::TColor kBarColor = 0xC0C0C0;
constexpr plat::TColor kBarBorder = 0x800000;

class BarsTest : public BarsFixture {
protected:
    BarsTest()
    {
        // Both appearances get the same flat look: with ColorTo set to clNone, the fill pixels
        // read as kBarColor.
        for (TDropDownBarAppearance* bar : {static_cast<TDropDownBarAppearance*>(&host.Header),
                                            static_cast<TDropDownBarAppearance*>(&host.Footer)}) {
            bar->SetColor(kBarColor);
            bar->SetColorTo(plat::clNone);
            bar->SetBorderColor(kBarBorder);
        }
    }

    template <typename TBar>
    TBar* AddBar(int WidthPx = 300, int HeightPx = 22)
    {
        // Add makes the bar with these bounds. The drop-down must be set before BuildButtons,
        // since a bar without one makes no buttons.
        auto* bar = Add<TBar>(plat::Bounds(0, 0, WidthPx, HeightPx));
        bar->SetVezDropDown(&host);
        bar->BuildButtons();
        return bar;
    }

    // Rectangles of the built buttons in list order, so a whole layout can be compared at once.
    std::vector<plat::TRect> ButtonBounds(const TDropDownBar& Bar) const
    {
        std::vector<plat::TRect> bounds;
        for (int i = 0; i < Bar.ButtonList().Count(); ++i)
            bounds.push_back(Bar.ButtonList().GetItem(i)->GetBoundsRect());
        return bounds;
    }

    std::vector<std::string> Captions(const TDropDownBar& Bar) const
    {
        std::vector<std::string> captions;
        for (int i = 0; i < Bar.ButtonList().Count(); ++i)
            captions.push_back(Bar.ButtonList().GetItem(i)->GetCaption());
        return captions;
    }
};

// Appends one item per width and height pair to a header's or footer's button items.
template <typename TButtons>
void AddButtons(TButtons& Buttons, const std::vector<std::pair<int, int>>& Sizes)
{
    for (const auto& [widthPx, heightPx] : Sizes) {
        auto& item = Buttons.Add();
        // Count is read after Add, so the captions run B1, B2 and so on.
        item.SetCaption("B" + std::to_string(Buttons.Count()));
        item.SetWidth(widthPx);
        item.SetHeight(heightPx);
    }
}

TEST_F(BarsTest, ButtonsLineUpFromEitherEdgeWithinTheButtonArea)
{
    // Bars 300 x 22: the header's area is (2, 2, 298, 19), the footer's (2, 2, 298 or 286, 20).
    const struct {
        const char* Name;
        bool Footer;
        bool Sizeable;
        TButtonAlignment Alignment;
        std::vector<plat::TRect> Bounds;
    } cases[] = {
        {"header right", false, false, baRight,
         {plat::Bounds(268, 2, 30, 17), plat::Bounds(228, 4, 40, 10)}},
        {"header left", false, false, baLeft,
         {plat::Bounds(2, 2, 30, 17), plat::Bounds(32, 4, 40, 10)}},
        {"footer right, no grip", true, false, baRight,
         {plat::Bounds(268, 2, 30, 18), plat::Bounds(228, 5, 40, 10)}},
        {"footer right, grip", true, true, baRight,
         {plat::Bounds(256, 2, 30, 18), plat::Bounds(216, 5, 40, 10)}},
        {"footer left, grip", true, true, baLeft,
         {plat::Bounds(2, 2, 30, 18), plat::Bounds(32, 5, 40, 10)}},
    };
    // The first button asks for more height than the area has.
    AddButtons(host.Header.Buttons(), {{30, 40}, {40, 10}});
    // The same items go into the footer, so each case can read whichever bar it builds.
    AddButtons(host.Footer.Buttons(), {{30, 40}, {40, 10}});
    // Worked case, header right: the area ends at 298, so the first button spans 268 to 298, and
    // its asked height of 40 is cut to the area's 17 from top 2. The 40-wide second button sits
    // flush against its left side at 228 and keeps its own height of 10. The grip moves the
    // footer's right edge to 286, which shifts everything 12 pixels left. Left alignment starts at
    // 2 and runs rightward.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        host.Sizeable = c.Sizeable;
        host.Header.SetButtonAlignment(c.Alignment);
        host.Footer.SetButtonAlignment(c.Alignment);
        // A new bar is built for each case, so it lays out with that case's alignment and grip.
        TDropDownBar* bar = c.Footer ? static_cast<TDropDownBar*>(AddBar<TVezFooter>()) : AddBar<TVezHeader>();
        EXPECT_EQ(ButtonBounds(*bar), c.Bounds);
        delete bar;
    }
}

TEST_F(BarsTest, ButtonsTakeTheItemsSettingsAndSizeToTheirContentByDefault)
{
    // An image list on the host, to check that the button takes the host's list.
    plat::TImageList images(nullptr);
    host.Images = &images;
    auto& item = host.Header.Buttons().Add();
    item.SetCaption("Today");
    item.SetImageIndex(3);
    item.SetEnabled(false);
    // The button copies the item's caption, image index and enabled state, and it takes the host's
    // image list.
    TVezHeader* header = AddBar<TVezHeader>();
    ASSERT_EQ(header->ButtonList().Count(), 1);
    TVezButton* button = header->ButtonList().GetItem(0);
    EXPECT_EQ(button->GetCaption(), "Today");
    EXPECT_EQ(button->GetImageIndex(), 3);
    EXPECT_EQ(button->GetImages(), &images);
    EXPECT_FALSE(button->GetEnabled());
    EXPECT_EQ(button->GetAppearance(), &host.ButtonAppearance) << "shared, not copied";
    EXPECT_EQ(button->GetVezDropDown(), nullptr) << "header buttons close nothing";

    // A lone button with the same appearance and caption, sized to its content, gives the size the
    // bar's button should have.
    TVezButton alone(nullptr);
    alone.SetAppearance(&host.ButtonAppearance);
    alone.SetCaption("Today");
    alone.SizeToContent();
    EXPECT_EQ(button->GetWidth(), alone.GetWidth());
    EXPECT_EQ(button->GetHeight(), alone.GetHeight());

    // UpdateButtons follows the items without making new buttons ...
    item.SetCaption("A much longer caption");
    item.SetEnabled(true);
    // The button stays the same object: it grows with its caption yet still ends at 298, the right
    // edge of the area.
    header->UpdateButtons();
    ASSERT_EQ(header->ButtonList().GetItem(0), button);
    EXPECT_EQ(button->GetCaption(), "A much longer caption");
    EXPECT_TRUE(button->GetEnabled());
    EXPECT_GT(button->GetWidth(), alone.GetWidth());
    EXPECT_EQ(button->GetLeft() + button->GetWidth(), 298);
    // ... and sizes them as they were made: the item's own width, the height within the area.
    item.SetWidth(70);
    item.SetHeight(50);
    header->UpdateButtons();
    // A width of 70 ending at 298 puts the left edge at 228, and the asked height of 50 is cut to
    // the area's 17 from top 2.
    EXPECT_EQ(button->GetBoundsRect(), plat::Bounds(228, 2, 70, 17));
}

TEST_F(BarsTest, AClickReportsTheItemsPositionAndFooterButtonsCloseByTheirResult)
{
    form->Show();
    AddButtons(host.Header.Buttons(), {{30, 0}, {30, 0}});
    AddButtons(host.Footer.Buttons(), {{30, 0}, {30, 0}});
    // Only the second footer item closes the popup, with mrCancel.
    host.Footer.Buttons().GetItem(1).SetModalResult(plat::mrCancel);
    TVezHeader* header = AddBar<TVezHeader>();
    TVezFooter* footer = AddBar<TVezFooter>();
    // Both bars are built at the origin, so the footer is moved down to keep the clicks apart.
    footer->SetTop(100);

    ClickAt(*header->ButtonList().GetItem(1), {3, 3});
    ClickAt(*footer->ButtonList().GetItem(0), {3, 3});
    ClickAt(*footer->ButtonList().GetItem(1), {3, 3});
    // Each report names the bar and the item's position. The cancelled hide is logged before the
    // second footer button's report, and the first footer button, which has no result, hides
    // nothing.
    EXPECT_EQ(host.Log, (std::vector<std::string>{"header 1", "footer 0", "hide cancelled", "footer 1"}));
}

TEST_F(BarsTest, AHandlerThatChangesTheButtonsGetsThemRebuiltOnceItsClickIsOver)
{
    form->Show();
    AddButtons(host.Footer.Buttons(), {{30, 0}, {30, 0}});
    // The first footer item closes with mrOk, so pressing Enter on it hides the popup and runs
    // OnHide.
    host.Footer.Buttons().GetItem(0).SetModalResult(plat::mrOk);
    TVezFooter* footer = AddBar<TVezFooter>();
    TVezButton* clicked = nullptr;
    bool aliveInHandler = false;
    int round = 0;
    bool modalLoop = false;
    // Rebuilds the buttons from inside the button's own event, then checks through a control
    // reference whether the clicked button still exists.
    const auto changeButtons = [&] {
        host.Footer.Buttons().GetItem(0).SetCaption("Round " + std::to_string(++round));
        footer->BuildButtons();
        // A dialog shown from the handler runs the posted messages meanwhile.
        if (modalLoop)
            ui.Pump();
        aliveInHandler = plat::TControlRef<TVezButton>(clicked).Get() != nullptr;
    };
    // The owner's click handler, and the popup closing by the button's result (a keyboard
    // click fires no OnClick).
    const struct {
        const char* Name;
        bool ByKey;
        bool ModalLoop;
    } cases[] = {{"click", false, false}, {"Enter", true, false}, {"click showing a dialog", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both handlers are cleared so that only this case's handler runs.
        host.OnButtonClicked = nullptr;
        host.OnHide = nullptr;
        if (c.ByKey)
            host.OnHide = changeButtons;
        else
            host.OnButtonClicked = [&](int) { changeButtons(); };
        clicked = footer->ButtonList().GetItem(0);
        // The caption before the rebuild; the bar must keep showing it until the posted messages
        // are pumped.
        const std::string before = clicked->GetCaption();
        aliveInHandler = false;
        modalLoop = c.ModalLoop;
        if (c.ByKey) {
            clicked->SetFocus();
            ui.Simulator().KeyPress(plat::VK_RETURN);
        } else {
            ClickAt(*clicked, {3, 3});
        }
        EXPECT_TRUE(aliveInHandler) << "the clicked button outlives its own event";
        EXPECT_EQ(footer->ButtonList().GetItem(0)->GetCaption(), before) << "not yet";
        // Pumping the posted messages carries out the put-off rebuild, which shows this round's
        // caption.
        ui.Pump();
        EXPECT_EQ(footer->ButtonList().GetItem(0)->GetCaption(), "Round " + std::to_string(round));
    }

    host.Footer.Buttons().GetItem(0).SetCaption("Now");
    footer->BuildButtons();
    EXPECT_EQ(footer->ButtonList().GetItem(0)->GetCaption(), "Now") << "outside any event it is not put off";
}

TEST_F(BarsTest, TheGripShowsOnlyForASizeableDropDownAndHandsTheFormACornerDrag)
{
    const struct {
        bool SizeGrip, Sizeable, Attached, Visible;
    } cases[] = {
        {true, true, true, true},
        {true, false, true, false},
        {false, true, true, false},
        {true, true, false, false},
    };
    // Each later case turns off one condition of the first. The grip shows only when the footer's
    // SizeGrip, the host's Sizeable and an attached drop-down all hold.
    for (const auto& c : cases) {
        // The trace writes the three flags as 1 or 0.
        SCOPED_TRACE(std::to_string(c.SizeGrip) + std::to_string(c.Sizeable) + std::to_string(c.Attached));
        host.Footer.SetSizeGrip(c.SizeGrip);
        host.Sizeable = c.Sizeable;
        TVezFooter* footer = AddBar<TVezFooter>(200, 22);
        if (!c.Attached)
            footer->SetVezDropDown(nullptr);
        EXPECT_EQ(footer->SizeGripVisible(), c.Visible);
        // On a 200-pixel bar, a visible grip takes 12 pixels off the button area's right edge,
        // moving it from 198 to 186.
        EXPECT_EQ(footer->GetButtonArea(), plat::Rect(2, 2, c.Visible ? 186 : 198, 20));
        // In the grip (183, 1, 198, 22) the corner's dot is dark at (L + 12, B - 5) with its
        // white one to the lower right at (L + 14, B - 3).
        const QImage picture = plat::testing::Screenshot(*footer);
        // Without a grip, both probed pixels stay bar fill.
        EXPECT_EQ(plat::testing::PixelAt(picture, 183 + 12, 22 - 5), c.Visible ? kBarBorder : kBarColor);
        EXPECT_EQ(plat::testing::PixelAt(picture, 183 + 14, 22 - 3), c.Visible ? plat::clWhite : kBarColor);
        delete footer;
    }

    // A fresh footer on the shown form, for the cursor and the press.
    host.Footer.SetSizeGrip(true);
    host.Sizeable = true;
    form->Show();
    TVezFooter* footer = AddBar<TVezFooter>(200, 22);
    footer->SetTop(50);
    std::vector<plat::TMessage> received;
    // The form's own handler is kept so that other messages still reach it and it can be restored
    // at the end.
    const plat::TControl::TWndMethod formProc = form->GetWindowProc();
    // Non-client left presses are caught instead of handled, so the test sees what the bar sends
    // without the form starting a real drag.
    form->SetWindowProc([&](plat::TMessage& Message) {
        if (Message.Msg == plat::WM_NCLBUTTONDOWN)
            received.push_back(Message);
        else
            formProc(Message);
    });
    const plat::TCursor before = plat::Screen->GetCursor();
    // The point 150 lies on the bar but outside the grip, so the cursor must not change there.
    ui.Simulator().MouseMove(*footer, {150, 10});
    EXPECT_EQ(plat::Screen->GetCursor(), before);
    ui.Simulator().MouseMove(*footer, {195, 15});
    // Over the grip, the cursor becomes the diagonal sizing one.
    EXPECT_EQ(plat::Screen->GetCursor(), plat::crSizeNWSE);
    ui.Simulator().MouseMove(*footer, {150, 15});
    EXPECT_EQ(plat::Screen->GetCursor(), before) << "outside the grip the cursor comes back";

    ui.Simulator().MouseDown(*footer, {150, 15});
    ui.Simulator().MouseUp(*footer, {150, 15});
    EXPECT_TRUE(received.empty()) << "a press outside the grip";
    ui.Simulator().MouseMove(*footer, {195, 15});
    ui.Simulator().MouseDown(*footer, {195, 15});
    ASSERT_EQ(received.size(), 1u);
    // The message asks the form for a drag at its bottom-right corner, with the press point in
    // screen coordinates packed into LParam.
    EXPECT_EQ(received[0].WParam, static_cast<plat::WPARAM>(plat::HTBOTTOMRIGHT));
    EXPECT_EQ(received[0].LParam, plat::PointToLParam(footer->ClientToScreen({195, 15})));
    EXPECT_EQ(plat::GetCaptureControl(), nullptr) << "the form's drag takes the mouse";
    // Leaving the bar puts the cursor back, even after it was over the grip.
    ui.Simulator().Leave(*footer);
    EXPECT_EQ(plat::Screen->GetCursor(), before);
    // The form gets its own message handler back.
    form->SetWindowProc(formProc);
}

TEST_F(BarsTest, DraggingTheGripSizesTheFormItSitsOn)
{
    host.Sizeable = true;
    form->Show();
    TVezFooter* footer = AddBar<TVezFooter>(400, 22);
    // Aligned to the bottom, the footer stays on the form's bottom edge and takes the form's
    // client width.
    footer->SetAlign(plat::alBottom);
    const plat::TRect before = form->GetBoundsRect();
    // Points on the form, whose corner stays put while the footer moves down with its bottom.
    const plat::TPoint grip = form->ScreenToClient(footer->ClientToScreen({395, 15}));
    ui.Simulator().MouseMove(*footer, {395, 15});
    ui.Simulator().MouseDown(*footer, {395, 15});
    // The drag moves 40 right and 30 down in two steps, measured from the grip's place on the
    // form.
    ui.Simulator().MouseMove(*form, {grip.X + 20, grip.Y + 10});
    ui.Simulator().MouseMove(*form, {grip.X + 40, grip.Y + 30});
    ui.Simulator().MouseUp(*form, {grip.X + 40, grip.Y + 30});
    // The form grows by exactly the drag distance.
    EXPECT_EQ(form->GetWidth(), before.Width() + 40);
    EXPECT_EQ(form->GetHeight(), before.Height() + 30);
    EXPECT_EQ(footer->GetWidth(), form->GetClientWidth()) << "the footer follows its form";
}

TEST_F(BarsTest, OnDrawBackGroundPaintsTheWholeBar)
{
    // A caption is set, so its absence from the screenshot shows that the handler replaced the
    // bar's own drawing.
    host.Header.SetCaption("<b>Not drawn</b>");
    TVezHeader* header = AddBar<TVezHeader>(120, 22);
    plat::TRect painted;
    header->OnDrawBackGround = [&](plat::TObject* Sender, plat::TCanvas& Canvas, const plat::TRect& Rect) {
        EXPECT_EQ(Sender, header);
        // The handler gets the header as Sender and the whole client rectangle.
        painted = Rect;
        Canvas.Brush().SetColor(0x123456);
        Canvas.FillRect(Rect);
    };
    const QImage picture = plat::testing::Screenshot(*header);
    EXPECT_EQ(painted, plat::Rect(0, 0, 120, 22));
    EXPECT_EQ(plat::testing::CountPixels(picture, painted, 0x123456), 120 * 22)
        << "no background, border, image or caption of the bar's own";
}

TEST_F(BarsTest, TheBorderLineFacesTheContentAndTheOuterEdgesComeFromThePopupFrame)
{
    // A 3-pixel border: the outer edges show below the 1-pixel highlight frame when no popup
    // frame draws them.
    host.Header.SetBorderWidth(3);
    host.Footer.SetBorderWidth(3);
    // The colour the test expects of the inner highlight frame, made by BlendColor from the bar
    // border and white.
    const plat::TColor highlight = BlendColor(kBarBorder, plat::clWhite, 20);
    // The popup frame counts only with a nonzero width and a colour other than clNone; in the
    // other cases the bar draws its own outer edges.
    const struct {
        const char* Name;
        bool Footer;
        int FrameWidthPx;
        plat::TColor FrameColor;
        bool Framed;
    } cases[] = {
        {"header, framed", false, 1, plat::clBlack, true},
        {"header, no frame colour", false, 1, plat::clNone, false},
        {"header, no frame width", false, 0, plat::clBlack, false},
        {"footer, framed", true, 1, plat::clBlack, true},
        {"footer, no frame", true, 0, plat::clBlack, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        host.BorderWidth = c.FrameWidthPx;
        host.BorderColor = c.FrameColor;
        // The bars are 100 by 24, so row 23 is the bottom row and column 0 is the left edge.
        TDropDownBar* bar = c.Footer ? static_cast<TDropDownBar*>(AddBar<TVezFooter>(100, 24)) : AddBar<TVezHeader>(100, 24);
        const QImage picture = plat::testing::Screenshot(*bar);
        // The line along the content's edge: the bottom for the header, the top for the footer.
        // The far edges run on the client's edge lines: half of the pen shows inside, where
        // the highlight frame does not cover it (the footer's bottom row is the frame's).
        EXPECT_EQ(plat::testing::PixelAt(picture, 50, c.Footer ? 1 : 22), kBarBorder);
        if (c.Footer)
            EXPECT_EQ(plat::testing::PixelAt(picture, 50, 23), highlight);
        else
            EXPECT_EQ(plat::testing::PixelAt(picture, 50, 1), c.Framed ? kBarColor : kBarBorder);
        // Column 1 on the left edge shows the bar's border only when no popup frame draws it.
        EXPECT_EQ(plat::testing::PixelAt(picture, 1, 12), c.Framed ? kBarColor : kBarBorder);
        EXPECT_EQ(plat::testing::PixelAt(picture, 0, 12), highlight) << "the inner highlight frame";
        delete bar;
    }

    // With clNone as the border colour, the bar draws no line and every pixel is fill.
    host.Header.SetBorderColor(plat::clNone);
    TVezHeader* plain = AddBar<TVezHeader>(100, 24);
    EXPECT_EQ(plat::testing::CountPixels(plat::testing::Screenshot(*plain), plat::Rect(0, 0, 100, 24), kBarColor),
              100 * 24)
        << "no border colour, no border";
}

TEST_F(BarsTest, TheBackgroundIsASolidFillOrAGradientAlongTheDirection)
{
    // With no border, the edge pixels are fill too, and a black-to-white ramp lets one channel
    // show the gradient.
    host.Header.SetBorderColor(plat::clNone);
    host.Header.SetColor(0x000000);
    host.Header.SetColorTo(0xFFFFFF);
    for (const TGradientDirection direction : {gdVertical, gdHorizontal}) {
        host.Header.SetGradientDirection(direction);
        TVezHeader* header = AddBar<TVezHeader>(160, 40);
        const QImage picture = plat::testing::Screenshot(*header);
        // Reads the low byte of a pixel; on a black-to-white ramp every channel carries the same
        // grey.
        const auto grey = [&](int X, int Y) { return plat::testing::PixelAt(picture, X, Y) & 0xFF; };
        if (direction == gdVertical) {
            // Vertical: a row is even across and gets lighter downward.
            EXPECT_EQ(grey(5, 10), grey(150, 10));
            EXPECT_LT(grey(80, 2), grey(80, 37));
        } else {
            // Horizontal: a column is even top to bottom and gets lighter to the right.
            EXPECT_EQ(grey(10, 5), grey(10, 35));
            EXPECT_LT(grey(2, 20), grey(157, 20));
        }
        delete header;
    }
}

TEST_F(BarsTest, TheCaptionIsMiniHtmlLeftOfTheButtonsAndOnGetTextMayReplaceIt)
{
    host.Header.SetBorderColor(plat::clNone);
    host.Header.SetCaption("<b>Pick a colour</b>");
    host.Header.Font().SetColor(plat::clBlack);
    TVezHeader* header = AddBar<TVezHeader>(200, 22);
    const plat::TRect whole = plat::Rect(0, 0, 200, 22);
    // Counts the pixels that differ from the bar fill, which is the caption's ink since the border
    // is off.
    const auto inked = [&] { return 200 * 22 - plat::testing::CountPixels(plat::testing::Screenshot(*header), whole, kBarColor); };
    EXPECT_GT(inked(), 20);
    // Without buttons, the caption rectangle is reported as all -1.
    EXPECT_EQ(header->GetCaptionRect(), plat::Rect(-1, -1, -1, -1)) << "no buttons";

    // OnGetText may change the text to draw; clearing it must leave the bar bare.
    header->OnGetText = [](plat::TObject*, std::string& Text) { Text.clear(); };
    EXPECT_EQ(inked(), 0) << "an emptied text draws nothing";

    header->OnGetText = nullptr;
    AddButtons(host.Header.Buttons(), {{150, 0}});
    header->BuildButtons();
    // A 150-pixel button ends at 198 on this 200-pixel bar, so it starts at 48. The caption
    // rectangle stops at 46, two pixels short, within the area's rows 2 to 19.
    EXPECT_EQ(header->GetCaptionRect(), plat::Rect(2, 2, 46, 19));
    // The caption stops at the caption rectangle, short of the button.
    const QImage picture = plat::testing::Screenshot(*header);
    // Columns 46 and 47, the gap between caption and button, hold only fill: 2 by 22 pixels.
    EXPECT_EQ(plat::testing::CountPixels(picture, plat::Rect(46, 0, 48, 22), kBarColor), 2 * 22);
}

TEST_F(BarsTest, TheBarFollowsItsAppearanceAndItsDropDown)
{
    plat::TImageList images(nullptr);
    host.Images = &images;
    host.Header.SetCaption("From the drop-down");
    host.Header.SetHeight(30);
    host.Header.Buttons().Add().SetCaption("OK");
    TVezHeader* header = Add<TVezHeader>(plat::Bounds(0, 0, 100, 22));
    // Before a drop-down is set, the bar has no button collection, and building makes nothing.
    EXPECT_EQ(header->GetButtons(), nullptr);
    header->BuildButtons();
    EXPECT_EQ(header->ButtonList().Count(), 0) << "no drop-down, no buttons";

    // Attaching hands the bar the host's images, its header appearance and its header button
    // items.
    header->SetVezDropDown(&host);
    EXPECT_EQ(header->GetImages(), &images);
    EXPECT_EQ(header->Appearance().GetCaption(), "From the drop-down");
    EXPECT_EQ(header->GetButtons(), &host.Header.Buttons());

    // The bar's visibility and height follow its appearance.
    header->Appearance().SetHeight(26);
    header->Appearance().SetVisible(false);
    EXPECT_FALSE(header->GetVisible());
    EXPECT_EQ(header->GetHeight(), 26);

    // Detaching clears the images and the button collection again.
    header->SetVezDropDown(nullptr);
    EXPECT_EQ(header->GetImages(), nullptr);
    EXPECT_EQ(header->GetButtons(), nullptr);

    TVezFooter* footer = Add<TVezFooter>(plat::Bounds(0, 50, 100, 22));
    host.Footer.SetCaption("Footer");
    // A footer takes the host's footer appearance and items instead.
    footer->SetVezDropDown(&host);
    EXPECT_EQ(footer->Appearance().GetCaption(), "Footer");
    EXPECT_EQ(footer->GetButtons(), &host.Footer.Buttons());
    delete footer;

    // An image list given directly and then deleted is dropped by the bar, which keeps no pointer
    // to it.
    auto* owned = new plat::TImageList(nullptr);
    header->SetImages(owned);
    delete owned;
    EXPECT_EQ(header->GetImages(), nullptr);
}

// Both bars in a few looks, kept for a person to look at.
TEST_F(BarsTest, PicturesOfTheBars)
{
    form->Show();
    plat::TImageList images(nullptr);
    // A solid 16 by 16 picture as image 0, which the header shows through SetImageIndex(0).
    plat::TBitmap picture;
    picture.SetSize(16, 16);
    picture.Canvas().Brush().SetColor(0x3080E0);
    picture.Canvas().FillRect(plat::Rect(0, 0, 16, 16));
    images.Add(picture, nullptr);
    host.Images = &images;
    // The button colours go back to a default appearance, replacing the fixture's state colours.
    host.ButtonAppearance.Assign(TVezButtonAppearance());
    host.Sizeable = true;
    AddButtons(host.Header.Buttons(), {{0, 0}});
    host.Header.Buttons().GetItem(0).SetCaption("Clear");
    AddButtons(host.Footer.Buttons(), {{0, 0}, {0, 0}});
    host.Footer.Buttons().GetItem(0).SetCaption("OK");
    host.Footer.Buttons().GetItem(1).SetCaption("Cancel");
    host.Header.SetImageIndex(0);
    host.Header.SetCaption("Pick a <b>colour</b>");
    host.Footer.SetCaption("<i>3 items</i>");

    // Three looks; only the first gives the popup a frame, one pixel wide in the border colour.
    const struct {
        plat::TColor Color, ColorTo, Border;
        TGradientDirection Direction;
        int FrameWidthPx;
    } looks[] = {
        {0xF0F0F0, 0xC0C0C0, 0x808080, gdVertical, 1},
        {0xFFEFE3, 0xFFD2AF, 0xB99D7F, gdVertical, 0},
        {0xE0FFFF, 0x80C0C0, 0x406060, gdHorizontal, 0},
    };
    grid::testing::PictureSheet headers(260, 30, 1, 3);
    grid::testing::PictureSheet footers(260, 30, 1, 3);
    for (const auto& look : looks) {
        for (TDropDownBarAppearance* bar : {static_cast<TDropDownBarAppearance*>(&host.Header),
                                            static_cast<TDropDownBarAppearance*>(&host.Footer)}) {
            bar->SetColor(look.Color);
            bar->SetColorTo(look.ColorTo);
            bar->SetBorderColor(look.Border);
            bar->SetGradientDirection(look.Direction);
        }
        host.BorderWidth = look.FrameWidthPx;
        host.BorderColor = look.Border;
        TVezHeader* header = AddBar<TVezHeader>(250, 24);
        TVezFooter* footer = AddBar<TVezFooter>(250, 24);
        // The footer is moved down so that the header and footer do not overlap on the shown form.
        footer->SetTop(40);
        headers.Add(plat::testing::Screenshot(*header));
        footers.Add(plat::testing::Screenshot(*footer));
        delete header;
        delete footer;
    }
    // The pictures are written to files for a person to view; only the saving is checked.
    EXPECT_TRUE(headers.Save("bars-header.png"));
    EXPECT_TRUE(footers.Save("bars-footer.png"));
}

}  // namespace
}  // namespace skelda::dropdowns::testing
