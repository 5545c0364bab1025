// An owner's handler may free the grid from any event the grid fires while it handles a key, a
// wheel notch, the mouse or a scroll bar: the handling stops there and touches nothing of the
// freed grid. Every input runs with every event freeing the grid; the sanitizer build turns any
// late step into a failure, and the table says which events each input must reach.

#include "VezGridTesting.h"

#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "platform/controls/core/VirtualKeys.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {
namespace {

constexpr int NotchTowardsUser = -120;
constexpr int NotchAway = 120;

// Open to the table's steps.
class VezGridFreedByEventTest : public VezGridTest {
public:
    using VezGridTest::grid;
    using VezGridTest::ui;

    void TearDown() override
    {
        delete std::exchange(grid, nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // 8 x 30 cells, one fixed row and column, 400 x 300 pixels, focused: both bars show.
    void MakeGrid()
    {
        grid = new TProbeGrid(form);
        grid->SetColCount(8);
        grid->SetRowCount(30);
        grid->SetBounds(0, 0, 400, 300);
        Show();
        grid->SetFocus();
    }

    // The handler goes with the grid: nothing of it runs after the delete.
    template <typename... Args>
    void FreeOn(std::function<void(Args...)>& Event)
    {
        Event = [this](Args...) { delete std::exchange(grid, nullptr); };
    }

    // The grid's own bar, as the user works it.
    void OnBar(Qt::Orientation Orientation, const std::function<void(QScrollBar&)>& Work)
    {
        for (QScrollBar* Found : grid->Handle()->findChildren<QScrollBar*>())
            if (Found->orientation() == Orientation && Found->isVisibleTo(grid->Handle()))
                return Work(*Found);
        ADD_FAILURE() << "the bar does not show";
    }
    // Without the grid no control has the focus to take the release.
    void Key(unsigned VirtualKey, plat::TShiftState Shift = {})
    {
        ui.Simulator().KeyDown(VirtualKey, Shift);
        if (grid)
            ui.Simulator().KeyUp(VirtualKey, Shift);
    }
    void Notch(int Delta) { ui.Simulator().Wheel(*grid, {100, 100}, Delta); }
    // The last row that shows whole becomes current, so that one more row down scrolls.
    void CurrentAtTheBottom() { grid->SetRow(grid->GetTopRow() + grid->GetVisibleRowCount() - 1); }
    void CurrentAtTheRight() { grid->SetCol(grid->GetLeftCol() + grid->GetVisibleColCount() - 1); }
    // A point on the row that shows only in part below the whole ones.
    plat::TPoint OnThePartRow() const { return {100, grid->GetClientRect().Bottom - 2}; }
    void Press(plat::TPoint At) { ui.Simulator().MouseDown(*grid, At); }
    void StartPanning()
    {
        ui.Simulator().MouseDown(*grid, PanOrigin, plat::mbMiddle);
        ui.Simulator().MouseUp(*grid, PanOrigin, plat::mbMiddle);
    }
    // The pointer away from the pan origin, then a tick of the pan timer.
    void PanBy(plat::TPoint Offset)
    {
        ui.Simulator().MouseMove(*grid, {PanOrigin.X + Offset.X, PanOrigin.Y + Offset.Y});
        ui.Clock().Advance(10);
    }

    const plat::TPoint PanOrigin{150, 120};
};

struct TFreeingEvent {
    std::string Name;
    std::function<void(VezGridFreedByEventTest&)> Install;
};

struct TInput {
    std::string Name;
    std::function<void(VezGridFreedByEventTest&)> Prepare;
    std::function<void(VezGridFreedByEventTest&)> Act;
    // The events this input fires at least: each of them frees the grid.
    std::set<std::string> Fires;
};

TEST_F(VezGridFreedByEventTest, EachEventOfAnInputMayFreeTheGrid)
{
    using T = VezGridFreedByEventTest;
    const std::vector<TFreeingEvent> Events{
        {"OnTopLeftChanged", [](T& F) { F.FreeOn(F.grid->OnTopLeftChanged); }},
        {"OnSelectCell", [](T& F) { F.FreeOn(F.grid->OnSelectCell); }},
        {"OnRowChanging", [](T& F) { F.FreeOn(F.grid->OnRowChanging); }},
        {"OnColChanging", [](T& F) { F.FreeOn(F.grid->OnColChanging); }},
        {"OnCellChanging", [](T& F) { F.FreeOn(F.grid->OnCellChanging); }},
        {"OnRowChanged", [](T& F) { F.FreeOn(F.grid->OnRowChanged); }},
        {"OnSelectionChanged", [](T& F) { F.FreeOn(F.grid->OnSelectionChanged); }},
        {"OnClick", [](T& F) { F.FreeOn(F.grid->OnClick); }},
        {"OnClickCell", [](T& F) { F.FreeOn(F.grid->OnClickCell); }},
        {"OnKeyDown", [](T& F) { F.FreeOn(F.grid->OnKeyDown); }},
        {"OnKeyPress", [](T& F) { F.FreeOn(F.grid->OnKeyPress); }},
        {"OnKeyUp", [](T& F) { F.FreeOn(F.grid->OnKeyUp); }},
        {"OnMouseDown", [](T& F) { F.FreeOn(F.grid->OnMouseDown); }},
        {"OnMouseMove", [](T& F) { F.FreeOn(F.grid->OnMouseMove); }},
        {"OnMouseUp", [](T& F) { F.FreeOn(F.grid->OnMouseUp); }},
        {"OnMouseWheelDown", [](T& F) { F.FreeOn(F.grid->OnMouseWheelDown); }},
        {"OnMouseWheelUp", [](T& F) { F.FreeOn(F.grid->OnMouseWheelUp); }},
    };
    const auto Nothing = [](T&) {};
    const auto ScrollMode = [](T& F) { F.grid->MouseActions().SetWheelAction(waScroll); };
    const auto Scrolled = [](T& F) {
        F.grid->SetTopRow(10);
        F.grid->SetRow(10);
    };
    const std::set<std::string> Move{"OnTopLeftChanged", "OnSelectCell", "OnRowChanging", "OnCellChanging",
                                     "OnRowChanged",     "OnSelectionChanged"};
    const auto With = [](std::set<std::string> Names, std::initializer_list<std::string> More) {
        Names.insert(More);
        return Names;
    };
    const std::vector<TInput> Inputs{
        {"Page Down", Nothing, [](T& F) { F.Key(plat::VK_NEXT); }, With(Move, {"OnKeyDown", "OnKeyUp"})},
        {"Page Up", Scrolled, [](T& F) { F.Key(plat::VK_PRIOR); }, With(Move, {"OnKeyDown", "OnKeyUp"})},
        {"Ctrl+End", Nothing, [](T& F) { F.Key(plat::VK_END, {plat::ssCtrl}); }, With(Move, {"OnColChanging"})},
        {"Down at the bottom", [](T& F) { F.CurrentAtTheBottom(); }, [](T& F) { F.Key(plat::VK_DOWN); },
         With(Move, {"OnKeyDown", "OnKeyUp"})},
        {"Up at the top", Scrolled, [](T& F) { F.Key(plat::VK_UP); }, With(Move, {"OnKeyDown", "OnKeyUp"})},
        {"Right at the right edge", [](T& F) { F.CurrentAtTheRight(); }, [](T& F) { F.Key(plat::VK_RIGHT); },
         {"OnTopLeftChanged", "OnSelectCell", "OnColChanging", "OnCellChanging", "OnSelectionChanged"}},
        {"Tab at the right edge",
         [](T& F) {
             F.grid->SetOptions(F.grid->GetOptions().Include(plat::goTabs));
             F.CurrentAtTheRight();
         },
         [](T& F) { F.Key(plat::VK_TAB); },
         {"OnTopLeftChanged", "OnSelectCell", "OnColChanging", "OnCellChanging", "OnKeyDown"}},
        {"Enter on a cell that is not edited", Nothing, [](T& F) { F.Key(plat::VK_RETURN); }, {"OnKeyDown"}},
        {"notch scrolling towards the user", ScrollMode, [](T& F) { F.Notch(NotchTowardsUser); },
         {"OnTopLeftChanged", "OnMouseWheelDown"}},
        {"notch scrolling away", [&](T& F) {
             ScrollMode(F);
             Scrolled(F);
         }, [](T& F) { F.Notch(NotchAway); },
         {"OnTopLeftChanged", "OnMouseWheelUp"}},
        {"notch moving the selection", [](T& F) { F.CurrentAtTheBottom(); },
         [](T& F) { F.Notch(NotchTowardsUser); }, With(Move, {"OnMouseWheelDown"})},
        {"notch moving the selection by a step of its own",
         [](T& F) {
             F.grid->MouseActions().SetWheelIncrement(2);
             F.CurrentAtTheBottom();
         },
         [](T& F) { F.Notch(NotchTowardsUser); }, With(Move, {"OnMouseWheelDown"})},
        {"notch moving the selection away", Scrolled, [](T& F) { F.Notch(NotchAway); },
         With(Move, {"OnMouseWheelUp"})},
        {"panning down, scrolling",
         [&](T& F) {
             ScrollMode(F);
             F.StartPanning();
         },
         [](T& F) { F.PanBy({0, 50}); }, {"OnTopLeftChanged"}},
        {"panning sideways, scrolling",
         [&](T& F) {
             ScrollMode(F);
             F.grid->SetIntelliPan(ipHorizontal);
             F.StartPanning();
         },
         [](T& F) { F.PanBy({50, 0}); }, {"OnTopLeftChanged"}},
        {"panning down, moving the selection", [](T& F) { F.StartPanning(); }, [](T& F) { F.PanBy({0, 50}); },
         {"OnSelectCell", "OnRowChanging", "OnCellChanging", "OnRowChanged", "OnSelectionChanged"}},
        {"press on the row shown in part", Nothing, [](T& F) { F.Press(F.OnThePartRow()); },
         {"OnTopLeftChanged", "OnSelectCell", "OnRowChanging", "OnCellChanging", "OnRowChanged", "OnMouseDown"}},
        {"drag below the grid",
         [](T& F) {
             F.Press({100, 60});
             F.ui.Simulator().MouseMove(*F.grid, {100, 200}, {plat::ssLeft});
         },
         [](T& F) {
             F.ui.Simulator().MouseMove(*F.grid, {100, 340}, {plat::ssLeft});
             F.ui.Clock().Advance(500);
         },
         {"OnTopLeftChanged", "OnMouseMove"}},
        {"release", [](T& F) { F.Press({100, 60}); },
         [](T& F) { F.ui.Simulator().MouseUp(*F.grid, {100, 60}); }, {"OnMouseUp", "OnClick"}},
        {"vertical bar's line step", Nothing,
         [](T& F) { F.OnBar(Qt::Vertical, [](QScrollBar& B) { B.triggerAction(QAbstractSlider::SliderSingleStepAdd); }); },
         {"OnTopLeftChanged"}},
        {"vertical bar's page step", Nothing,
         [](T& F) { F.OnBar(Qt::Vertical, [](QScrollBar& B) { B.triggerAction(QAbstractSlider::SliderPageStepAdd); }); },
         {"OnTopLeftChanged"}},
        {"vertical thumb dragged", Nothing,
         [](T& F) {
             F.OnBar(Qt::Vertical, [](QScrollBar& B) {
                 B.setSliderDown(true);
                 B.setSliderPosition(60);
                 B.setSliderDown(false);
             });
         },
         {"OnTopLeftChanged"}},
        {"horizontal bar's line step", Nothing,
         [](T& F) {
             F.OnBar(Qt::Horizontal, [](QScrollBar& B) { B.triggerAction(QAbstractSlider::SliderSingleStepAdd); });
         },
         {"OnTopLeftChanged"}},
    };

    for (const TInput& Input : Inputs) {
        for (const TFreeingEvent& Event : Events) {
            SCOPED_TRACE(Input.Name + ", freed by " + Event.Name);
            MakeGrid();
            Input.Prepare(*this);
            ASSERT_TRUE(grid->Focused()) << "the keys go to the grid";
            Event.Install(*this);
            Input.Act(*this);
            if (Input.Fires.contains(Event.Name)) {
                EXPECT_EQ(grid, nullptr) << "the input never reached the event";
            }
            // Late timers and posted messages would reach a grid freed too early.
            ui.Clock().Advance(1000);
            ui.Pump();
            ui.Simulator().MouseUp(*form, {700, 500});
            delete std::exchange(grid, nullptr);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// A handler of a moved event may free the grid: the move's work after the event stops there,
// whether code or the user moved the line, and with a synchronised grid to follow.
TEST_F(VezGridFreedByEventTest, AMovedEventMayFreeTheGrid)
{
    struct TCase {
        const char* Name;
        void (*Run)(VezGridFreedByEventTest&);
    };
    const TCase Cases[] = {
        {"OnRowMoved", [](VezGridFreedByEventTest& F) {
             F.FreeOn(F.grid->OnRowMoved);
             F.grid->MoveRow(2, 5);
         }},
        {"OnColumnMoved", [](VezGridFreedByEventTest& F) {
             F.FreeOn(F.grid->OnColumnMoved);
             F.grid->MoveColumn(2, 5);
         }},
    };
    for (const TCase& Case : Cases) {
        MakeGrid();
        Case.Run(*this);
        EXPECT_EQ(grid, nullptr) << Case.Name;
        delete std::exchange(grid, nullptr);
    }
}

}  // namespace
}  // namespace skelda::grid::testing
