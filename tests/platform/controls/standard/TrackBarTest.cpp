// The track bar: its range and clamped position, the keys, paging by a press on the channel,
// dragging the thumb, and the ticks it draws.

#include "StandardFixture.h"

#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TTrackBar.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"

#include <QImage>

#include <gtest/gtest.h>

#include <climits>

using namespace plat;
using namespace plat::testing;

namespace {

class TrackBarTest : public StandardFixture {
protected:
    // The bar is 224x45 and is not shown; every change logs the position the bar then holds.
    TrackBarTest()
    {
        form->SetBounds(100, 100, 400, 200);
        bar = AddControl<TTrackBar>(*form, Bounds(10, 10, 224, 45));
        bar->OnChange = [this](TObject*) { log.Add("change " + std::to_string(bar->GetPosition())); };
    }

    // The thumb's centre, in the bar's client pixels.
    TPoint ThumbCentre() const
    {
        const TRect thumb = bar->ThumbRect();
        // The centre is found by integer halving of the thumb rectangle.
        return {(thumb.Left + thumb.Right) / 2, (thumb.Top + thumb.Bottom) / 2};
    }

    TTrackBar* bar = nullptr;
};

TEST_F(TrackBarTest, AnEmptyRangeIsRefusedAndThePositionStaysInside)
{
    // The default range is 0..10, so 50 clamps to 10.
    bar->SetPosition(50);
    EXPECT_EQ(bar->GetPosition(), 10) << "Max is 10 by default";
    bar->SetPosition(-3);
    EXPECT_EQ(bar->GetPosition(), 0);

    bar->SetMin(11);
    // Min 11 would exceed Max 10, so the call is refused.
    EXPECT_EQ(bar->GetMin(), 0) << "a Min above Max";
    bar->SetMax(20);
    bar->SetPosition(15);
    bar->SetMin(-5);
    // Min -5 is accepted and the position stays 15; Max -6 is refused.
    bar->SetMax(-6);
    EXPECT_EQ(bar->GetMax(), 20) << "a Max below Min";
    // Min equal to Max (20) is accepted, which pulls 15 up to 20.
    bar->SetMin(20);
    EXPECT_EQ(bar->GetMin(), 20) << "a range of one value is a range";
    EXPECT_EQ(bar->GetPosition(), 20) << "the position moves into the new range";
    bar->SetMin(0);
    bar->SetMax(5);
    // Max 5 pulls 20 down to 5.
    EXPECT_EQ(bar->GetPosition(), 5);
    bar->SetPosition(5);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"change 10", "change 0", "change 15", "change 20", "change 5"}))
        << "a change only when the position moves";
}

TEST_F(TrackBarTest, KeysMoveByOneByAPageAndToTheEnds)
{
    const struct {
        unsigned Key;
        int Position;
    } Cases[] = {
        {VK_LEFT, 4}, {VK_UP, 3},     {VK_RIGHT, 4},  {VK_DOWN, 5},  {VK_NEXT, 8},
        {VK_NEXT, 10}, {VK_RIGHT, 10}, {VK_PRIOR, 7}, {VK_HOME, 0}, {VK_UP, 0}, {VK_END, 10},
    };
    bar->SetPageSize(3);
    bar->SetPosition(5);
    form->Show();
    bar->SetFocus();
    for (const auto& C : Cases) {
        ui.Simulator().KeyPress(C.Key);
        EXPECT_EQ(bar->GetPosition(), C.Position) << "key " << C.Key;
    }
}

TEST_F(TrackBarTest, APressBesideTheThumbPagesTowardItAndTheThumbFollowsADrag)
{
    bar->SetPageSize(3);
    bar->SetPosition(5);
    form->Show();
    const int y = ThumbCentre().Y;

    // A press right of the thumb at 5 pages up by 3, giving 8, not 9.
    ui.Simulator().Click(*bar, {bar->PositionToX(9), y});
    EXPECT_EQ(bar->GetPosition(), 8);
    EXPECT_TRUE(bar->Focused()) << "a press focuses the bar";
    ui.Simulator().Click(*bar, {2, y});
    EXPECT_EQ(bar->GetPosition(), 5);
    ui.Simulator().Click(*bar, {2, y});
    // From 5 the two presses give 2, then 0 after clamping.
    ui.Simulator().Click(*bar, {2, y});
    EXPECT_EQ(bar->GetPosition(), 0) << "paging stops at Min";

    // Taken 3 pixels right of the thumb's centre, the thumb keeps that hold.
    const TPoint grip{ThumbCentre().X + 3, y};
    ui.Simulator().MouseDown(*bar, grip);
    // The 3-pixel offset from the grip is kept, so PositionToX(7) + 3 gives 7.
    ui.Simulator().MouseMove(*bar, {bar->PositionToX(7) + 3, y});
    EXPECT_EQ(bar->GetPosition(), 7);
    ui.Simulator().MouseMove(*bar, {bar->GetWidth() + 50, y});
    EXPECT_EQ(bar->GetPosition(), 10) << "past the end";
    ui.Simulator().MouseMove(*bar, {-50, y});
    EXPECT_EQ(bar->GetPosition(), 0);
    ui.Simulator().MouseUp(*bar, {-50, y});
    ui.Simulator().MouseMove(*bar, {bar->PositionToX(6), y});
    // Once released, a mouse move no longer drags.
    EXPECT_EQ(bar->GetPosition(), 0) << "the release ends the drag";
}

TEST_F(TrackBarTest, AWideRangeMapsOntoTheChannelWithoutOverflow)
{
    bar->SetMin(INT_MIN);
    bar->SetMax(INT_MAX);
    bar->SetPosition(INT_MAX);
    // INT_MAX - INT_MIN does not fit in an int; the checks cover both ends and the middle of the
    // channel.
    const TRect channel = bar->ChannelRect();
    EXPECT_EQ(bar->PositionToX(INT_MIN), channel.Left);
    EXPECT_EQ(bar->PositionToX(INT_MAX), channel.Right);
    EXPECT_EQ(bar->PositionToX(0), (channel.Left + channel.Right) / 2);
    form->Show();
    bar->SetFocus();
    ui.Simulator().KeyPress(VK_NEXT);
    // Page Down at INT_MAX stays there.
    EXPECT_EQ(bar->GetPosition(), INT_MAX);
    ui.Simulator().KeyPress(VK_HOME);
    ui.Simulator().KeyPress(VK_UP);
    // Home reaches INT_MIN, and Up there stays without wrapping.
    EXPECT_EQ(bar->GetPosition(), INT_MIN);
}

TEST_F(TrackBarTest, TicksMarkEveryFrequencyUnits)
{
    const struct {
        int Frequency;
        int Max;
        int Ticks;
    } Cases[] = {
        {1, 10, 11},
        {5, 10, 3},
        {4, 10, 4},
        {0, 10, 2},
        {1, 100000, 2},
    };
    form->Show();
    // The row three pixels below the thumb's bottom edge crosses every tick.
    const int tickRow = TTrackBar::ThumbTopPx + TTrackBar::ThumbHeightPx + 3;
    const TColor tickColor = ColorToRGB(clBtnText);
    for (const auto& C : Cases) {
        SCOPED_TRACE("every " + std::to_string(C.Frequency) + " up to " + std::to_string(C.Max));
        bar->SetMax(C.Max);
        bar->SetFrequency(C.Frequency);
        const QImage image = Screenshot(*bar, "trackbar_ticks_" + std::to_string(C.Frequency) + ".png");
        // Counts the pixels in that one row that are the button-text colour, one for each tick.
        EXPECT_EQ(CountPixels(image, {0, tickRow, image.width(), tickRow + 1}, tickColor), C.Ticks);
    }
}

}  // namespace
