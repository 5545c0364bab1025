// The tab drag's steps on a fake pager: which way the pointer must go, and how far, before a tab
// tears off or is reordered, for a row of tabs and for a column.

#include "pager/office/TPagerTabDrag.h"
#include "pager/office/TVezOfficePage.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gtest/gtest.h>

#include <string>

namespace skelda::pager {
namespace {

// A pager whose client coordinates are the screen's, its tabs in Tabs; it records what the drag
// asks of it.
class FakeTabDragHost : public ITabDragHost {
public:
    void SetDragCapture(bool) override {}
    bool Floats(const TVezOfficePage&) const override { return false; }
    // The spot holds the fixed Tabs rectangle and the point unchanged, because client and screen
    // coordinates are the same here.
    std::optional<TTabDragSpot> SpotOf(const TVezOfficePage&, plat::TPoint Screen) const override
    {
        return TTabDragSpot{Tabs, Screen, true};
    }
    // The tear-off reports success but gives back no window; only the entry in Done is checked.
    bool TearOff(TVezOfficePage&, plat::TPoint, plat::TCustomForm*& Window) override
    {
        Done += "tear off;";
        Window = nullptr;
        return true;
    }
    bool ShowReorderTarget(TVezOfficePage&, plat::TPoint) override
    {
        Done += "reorder;";
        return true;
    }
    void HideReorderTarget(TVezOfficePage&) override {}
    bool DocksHere(const TVezOfficePage&) const override { return true; }
    void DockBack(TVezOfficePage&) override { Done += "dock;"; }
    void FinishReorder(TVezOfficePage&, plat::TPoint, bool Drop) override
    {
        if (Drop)
            Done += "drop;";
    }
    void TabDragEnded(TVezOfficePage*) override {}

    plat::TRect Tabs;
    std::string Done;
};

// Row cases are pressed at (12,12) inside a 300x24 row, column cases at (12,100) inside a 24x300
// column. For example, in the row y 33 is 9 below its bottom edge 24 and y 34 is 10 below it,
// while in the column x -11 is 11 left of its left edge 0.
TEST(TabDragTest, TearOffAndReorderGoByTheAxesOfTheTabs)
{
    plat::testing::UiTestEnvironment ui;
    TVezOfficePage page(nullptr);
    const plat::TRect row{0, 0, 300, 24};
    const plat::TRect column{0, 0, 24, 300};
    const plat::TPoint pressed{12, 100};
    const struct {
        const char* Name;
        bool Row;
        plat::TPoint To;
        const char* Done;
    } cases[] = {
        {"row: 9 below", true, {100, 33}, ""},
        {"row: 10 below", true, {100, 34}, "tear off;"},
        {"row: 100 beyond its end", true, {400, 12}, ""},
        {"row: 101 beyond its end", true, {401, 12}, "tear off;"},
        {"row: 6 along", true, {18, 12}, "reorder;drop;"},
        {"column: 9 right of it", false, {33, 100}, ""},
        {"column: 10 right of it", false, {34, 100}, "tear off;"},
        {"column: 10 left of it", false, {-10, 100}, ""},
        {"column: 11 left of it", false, {-11, 100}, "tear off;"},
        {"column: 100 above it", false, {12, -100}, ""},
        {"column: 101 above it", false, {12, -101}, "tear off;"},
        {"column: 101 below it", false, {12, 401}, "tear off;"},
        {"column: 5 along", false, {12, 105}, ""},
        {"column: 6 along", false, {12, 106}, "reorder;drop;"},
        {"column: 6 across, inside", false, {18, 100}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FakeTabDragHost host;
        host.Tabs = c.Row ? row : column;
        TPagerTabDrag drag(host);
        // The last argument tells whether the tabs form a row, which sets the axis used for
        // reordering and tear-off.
        drag.Begin(plat::TControlRef<TVezOfficePage>(&page), c.Row ? plat::TPoint{12, 12} : pressed, {}, {}, c.Row);
        drag.Move(c.To);
        const bool dragged = drag.Release(c.To);
        EXPECT_EQ(host.Done, c.Done);
        // Release reports a drag only if the host was asked to do something.
        EXPECT_EQ(dragged, !host.Done.empty()) << "a press that moved nothing is a click";
        EXPECT_FALSE(drag.Dragging());
    }
}

}  // namespace
}  // namespace skelda::pager
