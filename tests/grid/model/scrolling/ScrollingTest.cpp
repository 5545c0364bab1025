/*
 * Exercises the grid's scrolling model against TFakeScrollingHost. The free thumb functions are
 * checked with tables of cases. The proportional window bars are driven through TGridScrolling,
 * and the test reads the results back from the host's Info and Hidden maps. The flat bars reach a
 * recorder registered for the host's window, with COMCTL32 entries removed from the scoped
 * environment to make initialisation fail. Drag scrolling runs on a fake clock and timer service,
 * so each Advance fires exactly the timer ticks that fall within it.
 */
#include "FakeScrollingHost.h"

#include "grid/model/scrolling/TGridScrolling.h"
#include "platform/controls/core/ScrollBarCodes.h"
#include "platform/system/Environment.h"
#include "platform/testing/FakeTimerService.h"
#include "platform/testing/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace skelda::grid {
namespace {

using testing::TFakeScrollingHost;

// Position 0 gives the first scrolled line, the fixed count, and position 127 gives Count −
// Visible, the last top line that still fills a page (127 → 90 for 100 lines with 10 visible).
// With 138 lines there are exactly 127 steps past the fixed one, so each position is one line: 5 →
// 6.
TEST(ScrollThumbs, ThumbPositionsStandForLinesByMulDiv)
{
    struct Case {
        int Pos, Count, Visible, Fixed, Line;
    } cases[] = {
        {0, 100, 10, 1, 1},     {127, 100, 10, 1, 90},  {64, 100, 10, 1, 46},
        {5, 127 + 1 + 10, 10, 1, 6}, {127, 11, 10, 1, 1},  {100, 1000000, 40, 1, 787370},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineAtThumb(c.Pos, c.Count, c.Visible, c.Fixed), c.Line) << c.Pos << " of " << c.Count;
}

// The arguments are fixed pixels, all lines' pixels, the scrolled offset and the control's height;
// an empty result means the caller keeps its own bar.
TEST(ScrollThumbs, ProportionalThumbFollowsTheVisibleShare)
{
    // 1 + 100 rows of 25 px in a 300 px control with a 26 px fixed row: f = 274 / 2501.
    const auto thumb = ProportionalThumb(26, 2501, 1 + 50 * 25, 300);
    ASSERT_TRUE(thumb);
    // Max and Page are set together so that Max − Page + 1 is always ThumbPosMax.
    EXPECT_EQ(thumb->Max, 142);
    EXPECT_EQ(thumb->Page, 16);
    // 2201 is the 2501 px of lines less the 300 px control: the distance the view can travel,
    // spread over 128 positions.
    EXPECT_EQ(thumb->Pos, 72);  // trunc(1251 / 2201 * 128)
    // The thumb's positions still run 0 .. 127.
    EXPECT_EQ(thumb->Max - thumb->Page + 1, ThumbPosMax);

    // The control not shorter than the lines: no position, the caller chooses.
    const auto fitting = ProportionalThumb(26, 2501, 0, 2600);
    EXPECT_FALSE(fitting);
    EXPECT_FALSE(ProportionalThumb(0, 0, 0, 300)) << "nothing to scroll";
    // The cut lies between these two: 9999 of 10000 px visible counts as fitting, 9998 still gets
    // a thumb.
    EXPECT_FALSE(ProportionalThumb(0, 10000, 0, 9999)) << "0.9999 of the lines visible";
    EXPECT_TRUE(ProportionalThumb(0, 10000, 0, 9998));
    // A control shorter than its fixed lines shows a thumb of one position, never a negative page.
    const auto squeezed = ProportionalThumb(400, 2000, 0, 300);
    ASSERT_TRUE(squeezed);
    EXPECT_EQ(squeezed->Page, 1);
    EXPECT_EQ(squeezed->Pos, 0);
}

// The cases' c is the thumb length, 128 × Visible / Count rounded. The position is stretched by
// 127 / (128 − c). A full-length thumb (c = 128) or no columns returns the position unchanged, and
// halves round to even.
TEST(ScrollThumbs, FlatThumbPositionsStretchBackToTheFullTrack)
{
    struct Case {
        int Pos, Visible, Count, Result;
    } cases[] = {
        {64, 5, 10, 127},   // c = 64: 64 * 127 / 64
        {10, 1, 10, 11},    // c = 13: 10 * 127 / 115 = 11.04 -> 11
        {1, 8, 16, 2},      // c = 64: 1.98 -> 2
        {1, 1, 2, 2},       // c = 64
        {3, 10, 10, 3},     // c = 128: kept
        {3, 0, 0, 3},       // no columns: kept
        {1, 1, 1, 1},
        {32, 4, 8, 64},     // 32 * 127 / 64 = 63.5 -> 64 (halves to even)
        {96, 4, 8, 190},    // 190.5 -> 190
    };
    for (const Case& c : cases)
        EXPECT_EQ(RescaleFlatThumb(c.Pos, c.Visible, c.Count), c.Result) << c.Pos << " " << c.Visible << "/" << c.Count;
}

// With range 0..200 and track position 77, a line step is 10 and a page step is 100. Both are
// clamped into the range (5 up gives 0, 150 down gives 200). Thumb tracking returns the given
// track position, and SB_ENDSCROLL returns no target.
TEST(ScrollThumbs, InCellBarStepsStayWithinItsRange)
{
    struct Case {
        unsigned Code;
        int Pos;
        std::optional<int> Target;
    } cases[] = {
        {plat::SB_LINEUP, 50, 40},     {plat::SB_LINEUP, 5, 0},        {plat::SB_LINEDOWN, 50, 60},
        {plat::SB_LINEDOWN, 200, 200}, {plat::SB_PAGEUP, 150, 50},     {plat::SB_PAGEUP, 50, 0},
        {plat::SB_PAGEDOWN, 50, 150},  {plat::SB_PAGEDOWN, 150, 200},  {plat::SB_THUMBTRACK, 50, 77},
        {plat::SB_ENDSCROLL, 50, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellScrollTarget(c.Code, c.Pos, 0, 200, 77), c.Target) << c.Code << " at " << c.Pos;
}

TEST(ProportionalBars, SetTheWindowBarsOnlyWhenTheLinesDoNotFit)
{
    TFakeScrollingHost host;
    TGridScrolling scrolling(host);
    host.Settings.ScrollProportional = true;
    // Row 51 is past the first scrolled row, so the bar's position must come out above zero.
    host.TopLeft.Y = 51;
    scrolling.Proportional.UpdateVertical();
    ASSERT_TRUE(host.Info.count(plat::SB_VERT));
    // The window bar keeps the same 0..127 track as ProportionalThumb.
    EXPECT_EQ(host.Info[plat::SB_VERT].Max - host.Info[plat::SB_VERT].Page + 1, ThumbPosMax);
    EXPECT_GT(host.Info[plat::SB_VERT].Pos, 0);

    // Locked by a zoom, loading, or every row in view: nothing is touched.
    for (auto change : std::vector<std::function<void(TFakeScrollingHost&)>>{
             [](TFakeScrollingHost& h) { h.Settings.Locked = true; },
             [](TFakeScrollingHost& h) { h.Settings.Loading = true; },
             [](TFakeScrollingHost& h) { h.VisibleRows = 99; }}) {
        // Each change gets a fresh host so one setting does not leak into the next case.
        // VisibleRows 99 puts every row past the fixed one in view.
        TFakeScrollingHost other;
        other.Settings.ScrollProportional = true;
        change(other);
        TGridScrolling bars(other);
        bars.Proportional.UpdateVertical();
        EXPECT_FALSE(other.Info.count(plat::SB_VERT));
    }
}

TEST(ProportionalBars, HorizontalBarIsLeftAsItWasWhenAllColumnsAlmostFit)
{
    TFakeScrollingHost host;
    host.Settings.ScrollProportional = true;
    // Nine scrolled columns of 64 px and their lines: 586 px, all of them beside the fixed one.
    host.WidthPx = 652;
    // The preset values serve as a marker: any rewrite by UpdateHorizontal would show as a changed
    // struct.
    host.Info[plat::SB_HORZ] = {0, 127, 0, 33, 33};
    TGridScrolling scrolling(host);
    scrolling.Proportional.UpdateHorizontal();
    EXPECT_EQ(host.Info[plat::SB_HORZ], (plat::TGridScrollInfo{0, 127, 0, 33, 33}));
    EXPECT_FALSE(host.Hidden.count(plat::SB_HORZ));

    // Wider columns: a proportional thumb, the position kept while the control is not shorter,
    // and the bar stays because the widths reach the control's.
    host.WidthPx = 400;
    scrolling.Proportional.UpdateHorizontal();
    EXPECT_GT(host.Info[plat::SB_HORZ].Page, 0);
    EXPECT_FALSE(host.Hidden.count(plat::SB_HORZ));
}

// The flat entry points as a test window registers them.
class TRecordingFlatBars final : public plat::IFlatScrollBars {
public:
    void SetFlat(bool AFlat) override { Flat = AFlat; }
    bool GetFlat() const override { return Flat; }
    // Only the bar and nMax are kept, which is all the test compares.
    void SetFlatInfo(int ABar, const plat::SCROLLINFO& AInfo) override { Infos.push_back({ABar, AInfo.nMax}); }
    void SetFlatProp(unsigned AIndex, std::intptr_t AValue) override { Props[AIndex] = AValue; }
    void ShowFlatBar(int ABar, bool AShow) override { Shown[ABar] = AShow; }

    bool Flat = false;
    // Bar code and nMax in call order; front() is the first bar synchronised.
    std::vector<std::pair<int, int>> Infos;
    std::map<unsigned, std::intptr_t> Props;
    std::map<int, bool> Shown;
};

TEST(FlatScrollBars, ReachTheWindowThroughTheLibraryAndDoNothingWithoutIt)
{
    plat::testing::ScopedEnvironment env;
    TFakeScrollingHost host;
    TRecordingFlatBars bars;
    // Flat calls for this window go to the recorder until the registration is cleared at the end,
    // before the recorder is destroyed.
    plat::RegisterFlatScrollBars(host.Window, &bars);
    TGridScrolling scrolling(host);

    // Before Init the flat mode is off, so the property is dropped rather than queued.
    scrolling.Flat.SetProp(plat::WSB_PROP_VSTYLE, plat::FSB_FLAT_MODE, true);
    EXPECT_TRUE(bars.Props.empty()) << "properties wait for the flat bars";
    host.Settings.ScrollType = ssEncarta;
    host.Settings.ScrollColor = plat::clRed;
    host.Settings.ScrollWidth = 12;
    // Update copies the window's vertical info into the flat bar, which is why 140 appears as the
    // first recorded nMax.
    host.Info[plat::SB_VERT] = {0, 140, 14, 7, 7};
    scrolling.Flat.Init();
    ASSERT_TRUE(scrolling.Flat.IsFlat());
    scrolling.Flat.Update();
    // The Encarta scroll type becomes the vertical style, the colour becomes the horizontal
    // background, and ScrollWidth becomes the horizontal bar's height.
    EXPECT_EQ(bars.Props[plat::WSB_PROP_VSTYLE], plat::FSB_ENCARTA_MODE);
    EXPECT_EQ(bars.Props[plat::WSB_PROP_HBKGCOLOR], plat::clRed);
    EXPECT_EQ(bars.Props[plat::WSB_PROP_CYHSCROLL], 12);
    EXPECT_TRUE(bars.Shown[plat::SB_VERT]);
    EXPECT_TRUE(bars.Shown[plat::SB_HORZ]);
    EXPECT_EQ(bars.Infos.front(), std::make_pair(int{plat::SB_VERT}, 140));

    // ScrollBars without the horizontal bar: that bar is neither shown nor synchronised.
    bars = {};
    // The recorder is reset but kept in flat mode, so Update still takes the flat path.
    bars.Flat = true;
    host.Settings.ScrollBars = plat::ssVertical;
    scrolling.Flat.Update();
    EXPECT_FALSE(bars.Shown.count(plat::SB_HORZ));
    // Done switches the flat mode back off through the recorder.
    scrolling.Flat.Done();
    EXPECT_FALSE(bars.Flat);

    // Without the function the grid keeps its standard bars.
    env.Libraries().RemoveEntry("COMCTL32.DLL", "InitializeFlatSB");
    // With only InitializeFlatSB missing, Init already fails; the next step removes the whole
    // library.
    scrolling.Flat.Init();
    EXPECT_FALSE(scrolling.Flat.IsFlat());
    env.Libraries().RemoveLibrary("COMCTL32.DLL");
    scrolling.Flat.Init();
    EXPECT_FALSE(scrolling.Flat.IsFlat());
    plat::RegisterFlatScrollBars(host.Window, nullptr);
}

class DragScrolling : public ::testing::Test {
protected:
    // FEnv is declared before FTimers, so the clock exists when the timer service is built on it.
    DragScrolling() : FTimers(FEnv.Clock())
    {
        // Timers created by TDragScroller go to the fake service and fire only when Advance moves
        // the clock.
        plat::Env().Timers = &FTimers;
        // Top row 50 leaves room to scroll both up and down.
        Host.TopLeft.Y = 50;
        Host.Options.SetActive(true);
        Host.Options.Delays().SetInitialDelay(300);
        Host.Options.Delays().SetRepeatDelay(100);
        // The 20 px margins lie inside the host's 400 × 300 control on every side.
        Host.Options.Margins().SetTopMargin(20);
        Host.Options.Margins().SetBottomMargin(20);
        Host.Options.Margins().SetLeftMargin(20);
        Host.Options.Margins().SetRightMargin(20);
    }

    void Advance(int Ms) { FEnv.Clock().Advance(Ms); }

    plat::testing::ScopedEnvironment FEnv;
    plat::testing::FakeTimerService FTimers;

public:
    TFakeScrollingHost Host;
};

// y = 5 lies in the top margin. Nothing moves until 300 ms have passed; then each 100 ms repeat
// moves one row, so 300 ms more takes row 49 to 46.
TEST_F(DragScrolling, TopMarginScrollsOneRowPerRepeatDelayAfterTheInitialDelay)
{
    TDragScroller scroller(Host);
    scroller.DragOver(200, 5, plat::dsDragEnter);
    EXPECT_EQ(scroller.Direction(), TDragScrollDirection{dsdUp});
    Advance(299);
    EXPECT_EQ(Host.TopLeft.Y, 50);
    Advance(1);
    EXPECT_EQ(Host.TopLeft.Y, 49);
    Advance(300);
    EXPECT_EQ(Host.TopLeft.Y, 46);
    scroller.DragOver(200, 5, plat::dsDragLeave);
    // Leaving the control stops scrolling and removes the timer, so later time moves nothing.
    EXPECT_FALSE(scroller.Scrolling());
    Advance(1000);
    EXPECT_EQ(Host.TopLeft.Y, 46);
    EXPECT_EQ(FTimers.ActiveCount(), 0);
}

// (395, 295) is within 20 px of both the right and the bottom edge. One tick moves down and right
// at once: row 50 → 51, column 1 → 2.
TEST_F(DragScrolling, CornersScrollBothWaysAndTheMiddleStops)
{
    TDragScroller scroller(Host);
    scroller.DragOver(395, 295, plat::dsDragMove);
    EXPECT_EQ(scroller.Direction(), (TDragScrollDirection{dsdDown, dsdRight}));
    Advance(300);
    EXPECT_EQ(Host.TopLeft.Y, 51);
    EXPECT_EQ(Host.TopLeft.X, 2);
    scroller.DragOver(200, 150, plat::dsDragMove);
    EXPECT_FALSE(scroller.Scrolling());
    // At the first scrolled row nothing moves up.
    Host.TopLeft.Y = 1;
    // Up and left from row 1: the row stays, but the column still steps left from 2 to 1.
    scroller.DragOver(5, 5, plat::dsDragMove);
    Advance(300);
    EXPECT_EQ(Host.TopLeft.Y, 1);
    EXPECT_EQ(Host.TopLeft.X, 1);
}

// The handler lets up pass but always turns the direction down. The first tick goes from up to
// down and scrolls to 51. From then on the direction is down, so the handler refuses and the row
// stays.
TEST_F(DragScrolling, TheEventMayRefuseOrTurnTheDirection)
{
    TDragScroller scroller(Host);
    Host.OnDragScroll = [](int, int, TDragScrollDirection& Dir, bool& Can) {
        Can = Dir.Contains(dsdUp);
        Dir = {dsdDown};
    };
    scroller.DragOver(200, 5, plat::dsDragEnter);
    Advance(300);
    EXPECT_EQ(Host.TopLeft.Y, 51) << "turned down";
    Advance(100);
    EXPECT_EQ(Host.TopLeft.Y, 51) << "refused once the direction is down";
    EXPECT_EQ(Host.DragScrollCalls, 2);

    // Switched off while hovering: the next tick ends the timer.
    Host.Options.SetActive(false);
    // The next tick sees the options inactive and ends the timer.
    Advance(100);
    EXPECT_FALSE(scroller.Scrolling());
}

// The timer belongs to the scroller: destroying it removes the timer, and no DragScroll call
// follows.
TEST_F(DragScrolling, TheTimerGoesWithItsScroller)
{
    auto scroller = std::make_unique<TDragScroller>(Host);
    scroller->DragOver(200, 5, plat::dsDragEnter);
    EXPECT_EQ(FTimers.ActiveCount(), 1);
    scroller.reset();
    EXPECT_EQ(FTimers.ActiveCount(), 0);
    Advance(1000);
    EXPECT_EQ(Host.DragScrollCalls, 0);
}

}  // namespace
}  // namespace skelda::grid
