// Controls that hold a value in a range: scroll bars, progress bars, up-down arrows.

#include "StandardFixture.h"

#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/controls/standard/TProgressBar.h"
#include "platform/controls/standard/TScrollBar.h"
#include "platform/controls/standard/TUpDown.h"
#include "platform/core/Exception.h"
#include "platform/testing/ImageProbe.h"
#include "platform/testing/Screenshot.h"
#include "platform/testing/UnreadableWhenFreed.h"

#include <QImage>

#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;

namespace {

// Adds nothing to StandardFixture; it only names the tests of this file.
class RangeTest : public StandardFixture {};

TEST_F(RangeTest, ScrollBarPositionStaysInItsRange)
{
    auto* bar = AddControl<TScrollBar>(*form, Bounds(10, 10, 200, 16));
    bar->OnChange = log.Notify("change");
    bar->SetParams(50, 0, 100);
    bar->SetPosition(50);
    bar->SetPageSize(20);
    EXPECT_EQ(bar->GetPosition(), 50);
    // With Max 100 and PageSize 20 the highest position is 100-20+1 = 81, so 95 is held at 81; -4
    // is held at the minimum 0.
    bar->SetPosition(95);
    EXPECT_EQ(bar->GetPosition(), 81) << "Max - PageSize + 1";
    bar->SetPosition(-4);
    EXPECT_EQ(bar->GetPosition(), 0);
    // Only three changes are counted, though the position was set five times above.
    EXPECT_EQ(Count("change"), 3);

    // A minimum above the maximum, a maximum below the page size of 20, and a page larger than the
    // range all throw and leave Max at 100.
    EXPECT_THROW(bar->SetParams(0, 10, 5), EInvalidOperation);
    EXPECT_THROW(bar->SetMax(10), EInvalidOperation) << "below the page size";
    EXPECT_THROW(bar->SetPageSize(200), EInvalidOperation);
    EXPECT_EQ(bar->GetMax(), 100);

    // Changing the kind swaps the sides: 200 by 16 becomes 16 by 200.
    bar->SetKind(sbVertical);
    EXPECT_EQ(bar->GetWidth(), 16);
    EXPECT_EQ(bar->GetHeight(), 200);
}

TEST_F(RangeTest, UserScrollingGoesThroughOnScroll)
{
    struct Case {
        unsigned key;
        TScrollCode code;
        int position;
    };
    // Each key must give one scroll code and a position; from 10 with steps of 2 and 20: right 12,
    // left 10, page down 30, page up 10, end 100, home 0.
    const Case cases[] = {
        {VK_RIGHT, scLineDown, 12},
        {VK_LEFT, scLineUp, 10},
        {VK_NEXT, scPageDown, 30},
        {VK_PRIOR, scPageUp, 10},
        {VK_END, scBottom, 100},
        {VK_HOME, scTop, 0},
    };
    auto* bar = AddControl<TScrollBar>(*form, Bounds(10, 10, 200, 16));
    bar->SetSmallChange(2);
    bar->SetLargeChange(20);
    bar->SetPosition(10);
    std::vector<TScrollCode> codes;
    // The position argument is left alone here, so each key moves the bar as its code says.
    bar->OnScroll = [&](TObject*, TScrollCode code, int&) { codes.push_back(code); };
    form->Show();
    bar->SetFocus();
    for (const Case& c : cases) {
        codes.clear();
        ui.Simulator().KeyPress(c.key);
        EXPECT_THAT(codes, ElementsAre(c.code)) << c.key;
        EXPECT_EQ(bar->GetPosition(), c.position) << c.key;
    }

    // The mouse on an arrow, through the native bar.
    codes.clear();
    // x=195 is at the right end of the 200-wide bar; from 0 a line step of 2 gives 2.
    ui.Simulator().Click(*bar, {195, 8});
    EXPECT_THAT(codes, ::testing::Contains(scLineDown));
    EXPECT_EQ(bar->GetPosition(), 2);

    // OnScroll may hold the thumb back.
    bar->OnScroll = [](TObject*, TScrollCode, int& pos) { pos = std::min(pos, 40); };
    ui.Simulator().KeyPress(VK_END);
    EXPECT_EQ(bar->GetPosition(), 40);
}

// A TScrollBar with TUnreadableWhenFreed as a second base; the constructors of TScrollBar are
// taken over as they are.
class TProbeScrollBar : public TScrollBar, public TUnreadableWhenFreed {
public:
    using TScrollBar::TScrollBar;
};

// The thumb dragged: the native bar reports the move from inside its own mouse handling, and a
// handler of that report may free the bar; the move must not reach the bar afterwards.
TEST_F(RangeTest, AHandlerOfADraggedThumbMayFreeTheBar)
{
    // One pass frees the bar from OnChange, the other from OnScroll.
    for (const bool onChange : {false, true}) {
        auto* bar = new TProbeScrollBar(form);
        bar->SetParent(form);
        bar->SetBoundsRect(Bounds(10, 10, 200, 16));
        // Setting the pointer to null on free lets the test see whether a handler ran and keeps
        // later lines from using the freed bar.
        auto freeBar = [&bar] { delete std::exchange(bar, nullptr); };
        if (onChange)
            bar->OnChange = [&](TObject*) { freeBar(); };
        else
            bar->OnScroll = [&](TObject*, TScrollCode, int&) { freeBar(); };
        form->Show();
        ui.Simulator().MouseDown(*bar, {22, 8});
        ASSERT_NE(bar, nullptr) << "a press on the thumb reports no move yet";
        ui.Simulator().MouseMove(*bar, {120, 8}, {ssLeft});
        EXPECT_EQ(bar, nullptr) << (onChange ? "OnChange" : "OnScroll") << " heard no move of the thumb";
        // Released only if no handler freed the bar.
        if (bar)
            ui.Simulator().MouseUp(*bar, {120, 8});
        // Lets any messages still queued run after the bar may be gone.
        ui.Pump();
    }
}

TEST_F(RangeTest, ProgressBarStepsAndWraps)
{
    auto* bar = AddControl<TProgressBar>(*form, Bounds(10, 10, 150, 16));
    bar->SetStep(40);
    // Two steps of 40 give 80; a third would reach 120, past Max 100, and starts again at 0.
    bar->StepIt();
    bar->StepIt();
    EXPECT_EQ(bar->GetPosition(), 80);
    bar->StepIt();
    EXPECT_EQ(bar->GetPosition(), 0) << "past Max it starts again";
    // StepBy does not start again: 250 is held at Max 100.
    bar->StepBy(250);
    EXPECT_EQ(bar->GetPosition(), 100);
    // Lowering Max below the position pulls the position down to 50; a Min of 60 above Max raises
    // Max and the position to 60.
    bar->SetMax(50);
    EXPECT_EQ(bar->GetPosition(), 50);
    bar->SetMin(60);
    EXPECT_EQ(bar->GetMax(), 60);
    EXPECT_EQ(bar->GetPosition(), 60);
}

TEST_F(RangeTest, ProgressBarFillsAndItsMarqueeTravelsOnTheTimer)
{
    auto* bar = AddControl<TProgressBar>(*form, Bounds(10, 10, 104, 16));
    bar->SetSmooth(true);
    bar->SetPosition(50);
    form->Show();
    // Made an RGB colour so it can be compared with screenshot pixels.
    const TColor highlight = ColorToRGB(clHighlight);
    const QImage half = Screenshot(*bar, "progress_half.png");
    // Half of the 100 pixels inside the edge.
    EXPECT_EQ(PixelAt(half, 2 + 49, 8), highlight);
    EXPECT_NE(PixelAt(half, 2 + 51, 8), highlight);

    bar->SetStyle(pbstMarquee);
    bar->SetMarqueeInterval(30);
    // Finds the first highlighted column on row 8, or -1 if none is highlighted.
    auto blockStart = [&] {
        const QImage picture = Screenshot(*bar);
        for (int x = 0; x < picture.width(); ++x)
            if (PixelAt(picture, x, 8) == highlight)
                return x;
        return -1;
    };
    const int first = blockStart();
    // 29 ms is one short of the 30 ms interval, so the block has not moved; one more millisecond
    // moves it.
    ui.Clock().Advance(29);
    EXPECT_EQ(blockStart(), first);
    ui.Clock().Advance(1);
    const int second = blockStart();
    EXPECT_GT(second, first);
    ui.Clock().Advance(30);
    EXPECT_EQ(blockStart() - second, second - first) << "even steps";
    // Round the track and back in at the start.
    ui.Clock().Advance(30 * 20);
    EXPECT_LT(blockStart(), 2 + 100);

    bar->SetStyle(pbstNormal);
    // Back to the normal style, no timer is left running.
    EXPECT_EQ(ui.Timers().ActiveCount(), 0);
}

TEST_F(RangeTest, UpDownStepsAsksFirstAndTellsItsAssociate)
{
    auto* edit = AddControl<TEdit>(*form, Bounds(10, 10, 80, 21));
    auto* updown = AddControl<TUpDown>(*form, Bounds(0, 0, 15, 21));
    updown->SetMax(5);
    updown->SetPosition(4);
    updown->SetAssociate(edit);
    // Attached, the edit gives up the 15 pixels of the up-down: 80 becomes 65, and the up-down
    // sits at 10+65 = 75.
    EXPECT_EQ(edit->GetWidth(), 65);
    EXPECT_EQ(updown->GetLeft(), 75);
    EXPECT_EQ(edit->GetText(), "4");

    updown->OnClick = [&](TObject*, TUDBtnType button) { log.Add(button == btNext ? "next" : "prev"); };
    bool allow = true;
    updown->OnChanging = [&](TObject*, bool& allowChange) {
        log.Add("changing");
        allowChange = allow;
    };
    form->Show();
    // y=3 is on the upper arrow of the 21-high control; the first click goes from 4 to 5, the
    // second is held at Max but still asks and logs next.
    ui.Simulator().Click(*updown, {7, 3});
    ui.Simulator().Click(*updown, {7, 3});
    EXPECT_EQ(updown->GetPosition(), 5) << "held at Max without Wrap";
    EXPECT_THAT(log.Entries(), ElementsAre("changing", "next", "changing", "next"));

    updown->SetWrap(true);
    // With Wrap, a step past Max 5 starts again at the minimum 0, and the edit shows it.
    updown->Step(btNext);
    EXPECT_EQ(updown->GetPosition(), 0);
    EXPECT_EQ(edit->GetText(), "0");

    // What the user typed is where the next step starts; a refused change stays put.
    edit->SetText("3");
    updown->Step(btPrev);
    EXPECT_EQ(updown->GetPosition(), 2);
    allow = false;
    log.Clear();
    // y=17 is on the lower arrow; the refused change logs only changing, and no click.
    ui.Simulator().Click(*updown, {7, 17});
    EXPECT_EQ(updown->GetPosition(), 2);
    EXPECT_THAT(log.Entries(), ElementsAre("changing"));
}

TEST_F(RangeTest, HoldingAnUpDownArrowRepeats)
{
    auto* updown = AddControl<TUpDown>(*form, Bounds(10, 10, 15, 30));
    updown->SetOrientation(udHorizontal);
    form->Show();
    // The press alone steps once, from 0 to 1.
    ui.Simulator().MouseDown(*updown, {12, 10});
    EXPECT_EQ(updown->GetPosition(), 1);
    // Repeating begins only 400 ms after the press; after that, 300 ms more give three steps, one
    // every 100 ms.
    ui.Clock().Advance(399);
    EXPECT_EQ(updown->GetPosition(), 1);
    ui.Clock().Advance(1);
    EXPECT_EQ(updown->GetPosition(), 2);
    ui.Clock().Advance(300);
    EXPECT_EQ(updown->GetPosition(), 5);
    ui.Simulator().MouseUp(*updown, {12, 10});
    // After the release no more steps come.
    ui.Clock().Advance(1000);
    EXPECT_EQ(updown->GetPosition(), 5);
}

}  // namespace
