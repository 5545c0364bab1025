// The roads to the pager's events beyond a press on a tab: its scroll buttons clicked and held,
// its list buttons and their menus, the single close button, the keys that switch pages from a
// field inside a page, shortcut hints, the focus arriving from another field, the wheel, a tab
// torn off into a floating window and docked back. Any handler on the road may free the pager or
// its form, at the first or the last time it is told: the road stops there and nothing of the
// pager is touched again. A handler may also free the control the road is about to hand the
// focus to, as a page's OnShow that builds its controls afresh does.

#include "pager/glow/TVezGlowButton.h"
#include "pager/office/TPageButtonSettings.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/FocusManager.h"
#include "platform/controls/forms/TPopupMenu.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/testing/FakeMonitorLayout.h"
#include "platform/testing/FreedMemoryQuarantine.h"
#include "platform/testing/UnreadableWhenFreed.h"
#include "tests/pager/office/PagerFixture.h"

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace skelda::pager::testing::roads {
namespace {

// Adds nothing to the pager but the TUnreadableWhenFreed base, so that any handler may delete it
// mid-road; the inherited constructors let it be built like a plain pager.
class TRoadPager : public TVezOfficePager, public plat::testing::TUnreadableWhenFreed {
public:
    using TVezOfficePager::TVezOfficePager;
};

// The form takes the same base because a road's handler may delete the whole form, taking the
// pager, its pages and the fields with it.
class TRoadForm : public plat::TForm, public plat::testing::TUnreadableWhenFreed {
public:
    using plat::TForm::TForm;
};

// Every field the fixture makes is of this type, so the fields a road may free carry the same base
// as the pager and the form.
class TRoadEdit : public plat::TEdit, public plat::testing::TUnreadableWhenFreed {
public:
    using plat::TEdit::TEdit;
};

// A shown 600 × 300 form: a 400 × 200 pager of six pages A to F with tabs 100 long (three fit
// beside the scroll buttons), A active, a field on page A and one on page B, and a field of the
// form below the pager.
class PagerFreedOnEveryRoadTest : public ::testing::Test {
public:
    // Replaces form, pager and fields without freeing the earlier ones, so each run must end in
    // FreeForm before the next MakePager.
    void MakePager()
    {
        // The form belongs to the application, so a form left unfreed would outlive the run and
        // its quarantine.
        form = new TRoadForm(plat::Application);
        form->SetBounds(300, 200, 700, 400);
        form->SetClientWidth(600);
        form->SetClientHeight(300);
        pager = new TRoadPager(form);
        pager->SetTextMeasurer(&measurer);
        pager->SetParent(form);
        pager->SetBounds(0, 0, 400, 200);
        // With a fixed tab width, six tabs take 600, more than the pager's 400, so the scroll
        // buttons have tabs to scroll.
        pager->TabSettings().SetWidth(100);
        for (int i = 0; i < 6; ++i) {
            // Each page is made with the form as its owner, and the pager only adds it.
            auto* page = new TVezOfficePage(form);
            // The & before each letter marks the tab's accelerator, which the Alt+B road presses.
            page->SetCaption(std::string("&") + static_cast<char>('A' + i));
            pager->AddVezPage(page);
        }
        pager->SetActivePageIndex(0);
        // The fields go in only after the pages exist, because EditOn parents them on a page of
        // the pager.
        onA = EditOn(0);
        onB = EditOn(1);
        field = new TRoadEdit(form);
        field->SetParent(form);
        // An x of 420 lies past the pager's right edge at 400, so this field belongs to the form
        // and to no page.
        field->SetBounds(420, 250, 100, 20);
        form->Show();
    }
    // Needs a live form and pager and a page index below the page count; the field is owned by the
    // form but placed on the page.
    TRoadEdit* EditOn(int PageIndex)
    {
        auto* edit = new TRoadEdit(form);
        edit->SetParent(pager->VezPages(PageIndex));
        edit->SetBounds(10, 10, 80, 20);
        return edit;
    }
    // Nulling every pointer is how the roads learn the pager is gone: each step tests F.pager
    // before it goes on. Deleting a null form, after a handler already freed it, does nothing.
    void FreeForm()
    {
        delete std::exchange(form, nullptr);
        pager = nullptr;
        onA = onB = field = nullptr;
    }
    // The integer centre of the tab's rectangle; a tab from 100 to 200 across gives 150.
    plat::TPoint TabCentre(int Index) const
    {
        const plat::TRect r = pager->GetTabRect(Index);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // A click as the user makes one: each part only while the pager lives.
    void ClickOn(plat::TControl* AControl)
    {
        if (!AControl || !AControl->GetVisible()) {
            ADD_FAILURE() << "the button does not show";
            return;
        }
        // Coordinates are the control's own, so a 24 × 20 button is pressed at 12, 10.
        const plat::TPoint at{AControl->GetWidth() / 2, AControl->GetHeight() / 2};
        ui.Simulator().MouseMove(*AControl, at);
        if (pager)
            ui.Simulator().MouseDown(*AControl, at);
        if (pager)
            ui.Simulator().MouseUp(*AControl, at);
    }
    void Key(unsigned VirtualKey, plat::TShiftState Shift = {})
    {
        ui.Simulator().KeyDown(VirtualKey, Shift);
        // The release goes to the control the press left the focus on, if any is left.
        if (plat::FocusManager::Focused())
            ui.Simulator().KeyUp(VirtualKey, Shift);
    }

    FixedTextMeasurer measurer;
    // One fake monitor, so where the floating pages go does not depend on the machine; the page
    // floated at 900, 500 with 300 × 200 lies inside both rectangles given.
    plat::testing::FakeMonitorLayout monitors{{{plat::Rect(0, 0, 1920, 1080), plat::Rect(0, 0, 1920, 1040), true}}};
    // Gives the tests the input simulator, the clock, the menus and Pump, through which every road
    // sends its input.
    plat::testing::UiTestEnvironment ui;
    TRoadForm* form = nullptr;
    TRoadPager* pager = nullptr;
    TRoadEdit* onA = nullptr;
    TRoadEdit* onB = nullptr;
    TRoadEdit* field = nullptr;
};

using T = PagerFreedOnEveryRoadTest;

// Install hangs a handler that calls Act; it reads the fixture's live pointers, so it may run only
// after MakePager and Prepare.
struct TEvent {
    std::string Name;
    std::function<void(T&, std::function<void()> Act)> Install;
};

// The handler is a generic lambda that ignores all its arguments, so one template serves events of
// any signature. Assigning replaces whatever handler Prepare hung there.
template <typename C, typename E>
TEvent OnPager(std::string AName, E C::*AEvent)
{
    return {std::move(AName), [AEvent](T& F, std::function<void()> Act) {
                F.pager->*AEvent = [Act = std::move(Act)](auto&&...) { Act(); };
            }};
}

// Each page gets its own copy of Act, as several pages share it. The page count is read at install
// time, so a page added later has no handler.
TEvent OnPages(std::string AName, plat::TNotifyEvent TVezOfficePage::*AEvent)
{
    return {std::move(AName), [AEvent](T& F, std::function<void()> Act) {
                for (int i = 0; i < F.pager->GetVezPageCount(); ++i)
                    F.pager->VezPages(i)->*AEvent = [Act](plat::TObject*) { Act(); };
            }};
}

// Besides the pager's and the pages' events, the two fields' OnExit count, since a road that moves
// the focus reaches them.
std::vector<TEvent> Events()
{
    return {
        OnPager("OnChange", &TVezOfficePager::OnChange),
        OnPager("OnChanging", &TVezOfficePager::OnChanging),
        OnPager("OnClosePage", &TVezOfficePager::OnClosePage),
        OnPager("OnClosedPage", &TVezOfficePager::OnClosedPage),
        OnPager("OnClosedListClick", &TVezOfficePager::OnClosedListClick),
        OnPager("OnPageListClick", &TVezOfficePager::OnPageListClick),
        OnPager("OnTabMoved", &TVezOfficePager::OnTabMoved),
        OnPager("OnInsertPage", &TVezOfficePager::OnInsertPage),
        OnPager("OnTabUnDock", &TVezOfficePager::OnTabUnDock),
        OnPager("OnTabDock", &TVezOfficePager::OnTabDock),
        OnPager("OnTabClick", &TVezOfficePager::OnTabClick),
        OnPager("OnTabRightClick", &TVezOfficePager::OnTabRightClick),
        OnPager("OnTabDblClick", &TVezOfficePager::OnTabDblClick),
        OnPager("OnTabMouseEnter", &TVezOfficePager::OnTabMouseEnter),
        OnPager("OnTabMouseLeave", &TVezOfficePager::OnTabMouseLeave),
        OnPager("OnFirstClick", &TVezOfficePager::OnFirstClick),
        OnPager("OnLastClick", &TVezOfficePager::OnLastClick),
        OnPager("OnPrevClick", &TVezOfficePager::OnPrevClick),
        OnPager("OnNextClick", &TVezOfficePager::OnNextClick),
        OnPager("OnMouseDown", &TVezOfficePager::OnMouseDown),
        OnPager("OnMouseUp", &TVezOfficePager::OnMouseUp),
        OnPager("OnMouseMove", &TVezOfficePager::OnMouseMove),
        OnPager("OnMouseWheel", &TVezOfficePager::OnMouseWheel),
        OnPager("OnKeyDown", &TVezOfficePager::OnKeyDown),
        OnPager("OnKeyPress", &TVezOfficePager::OnKeyPress),
        OnPager("OnEnter", &TVezOfficePager::OnEnter),
        OnPager("OnExit", &TVezOfficePager::OnExit),
        OnPages("a page's OnShow", &TVezOfficePage::OnShow),
        OnPages("a page's OnHide", &TVezOfficePage::OnHide),
        {"the field's OnExit", [](T& F, std::function<void()> Act) {
             // Only the form's own field and the field on page A get handlers; the field on page B
             // gets none.
             F.field->OnExit = [Act = std::move(Act)](plat::TObject*) { Act(); };
         }},
        {"the page field's OnExit", [](T& F, std::function<void()> Act) {
             F.onA->OnExit = [Act = std::move(Act)](plat::TObject*) { Act(); };
         }},
    };
}

// A road is one way of driving the pager; Prepare runs before any handler is hung, Act after.
struct TRoad {
    std::string Name;
    std::function<void(T&)> Prepare;
    std::function<void(T&)> Act;
    // Events the road reaches at least.
    std::set<std::string> Fires;
    // Events that would stand in for the road's own work: no handler is hung on them.
    std::set<std::string> Unhung = {};
};

// The pager's floating page, if any.
TVezOfficePage* Floating(T& F)
{
    // Tests the pager first because roads call this after a handler may already have freed it;
    // only the first floating page is returned.
    return F.pager && F.pager->FloatingPageCount() ? F.pager->FloatingPages(0) : nullptr;
}

std::vector<TRoad> Roads()
{
    const auto Nothing = [](T&) {};
    // The scroll in Prepare runs before Hang, so it tells no counted event.
    const auto Buttons = [](T& F) {
        F.pager->ButtonSettings().SetFirstButton(true);
        F.pager->ButtonSettings().SetLastButton(true);
        // Scrolled one tab on, so that every scroll button may go both ways.
        F.ClickOn(F.pager->GetScrollNextButton());
    };
    // The list buttons, page E closed.
    const auto Lists = [](T& F) {
        F.pager->ButtonSettings().SetPageListButton(true);
        F.pager->ButtonSettings().SetClosedListButton(true);
        // Index 4 is page E, which gives the closed-pages list one entry.
        F.pager->VezPages(4)->SetTabVisible(false);
    };
    // Presses tab B and drags 40 below the tab strip with the button still down; the road that
    // follows must go on from this held press.
    const auto TornOff = [](T& F) {
        F.pager->SetAllowTabUndock(true);
        const plat::TPoint from = F.TabCentre(1);
        F.ui.Simulator().MouseDown(*F.pager, from);
        F.ui.Simulator().MouseMove(*F.pager, {from.X, F.pager->Layout().GetTabsRect().Bottom + 40});
    };
    // The events any page switch reaches.
    const std::set<std::string> Switch{"OnChanging", "OnChange", "a page's OnShow", "a page's OnHide"};
    // Takes Names by value, so Switch itself stays as it is.
    const auto With = [](std::set<std::string> Names, std::initializer_list<std::string> More) {
        Names.insert(More);
        return Names;
    };
    return {
        {"a click on the next scroll button", Buttons, [](T& F) { F.ClickOn(F.pager->GetScrollNextButton()); },
         {"OnNextClick"}},
        {"a click on the previous scroll button", Buttons, [](T& F) { F.ClickOn(F.pager->GetScrollPrevButton()); },
         {"OnPrevClick"}},
        {"a click on the first scroll button", Buttons, [](T& F) { F.ClickOn(F.pager->GetScrollFirstButton()); },
         {"OnFirstClick"}},
        {"a click on the last scroll button", Buttons, [](T& F) { F.ClickOn(F.pager->GetScrollLastButton()); },
         {"OnLastClick"}},
        // The button clicks again and again while it is held.
        {"the next scroll button held down",
         [Buttons](T& F) {
             Buttons(F);
             // Goes back to the first tab after Buttons scrolled one on, so the held button has
             // tabs to scroll through.
             F.pager->ScrollToFirst();
         },
         [](T& F) {
             // Taken once, before any tick; after the ticks the button is asked for again.
             TVezGlowButton* next = F.pager->GetScrollNextButton();
             F.ui.Simulator().MouseMove(*next, {5, 5});
             if (F.pager)
                 F.ui.Simulator().MouseDown(*next, {5, 5});
             // Up to ten ticks of 150, 1500 in all, each letting the held button click again; it
             // stops as soon as a handler freed the pager.
             for (int tick = 0; tick < 10 && F.pager; ++tick)
                 F.ui.Clock().Advance(150);
             // The getter's result is checked, since handlers ran during the ticks.
             if (F.pager && F.pager->GetScrollNextButton())
                 F.ui.Simulator().MouseUp(*F.pager->GetScrollNextButton(), {5, 5});
         },
         {"OnNextClick"}},
        {"a click on the page-list button standing in for its menu",
         [Lists](T& F) {
             Lists(F);
             // A handler of its own on the button makes the click tell the event and stand in for
             // the menu; Hang then replaces it with the counting one, which stands in as well.
             F.pager->OnPageListClick = [](plat::TObject*, int, int) {};
         },
         [](T& F) { F.ClickOn(F.pager->GetPageListButton()); }, {"OnPageListClick"}},
        {"a click on the closed-pages button standing in for its menu",
         [Lists](T& F) {
             Lists(F);
             F.pager->OnClosedListClick = [](plat::TObject*, int, int) {};
         },
         [](T& F) { F.ClickOn(F.pager->GetClosedListButton()); }, {"OnClosedListClick"}},
        {"a page chosen from the page-list menu",
         [Lists](T& F) {
             Lists(F);
             // The menu is owned by the form. Here OnPageListClick is left unhung, so the menu,
             // not a handler, answers the click.
             F.pager->SetPageListMenu(new plat::TPopupMenu(F.form));
         },
         [](T& F) {
             // The choice is set before the click that opens the menu.
             F.ui.Menus().Choose("D");
             F.ClickOn(F.pager->GetPageListButton());
         },
         Switch, {"OnPageListClick"}},
        {"a closed page chosen from the closed-pages menu",
         // Every tab closed: the page that comes back becomes the active one.
         [Lists](T& F) {
             Lists(F);
             // Every tab is hidden, E included, so the closed-pages list holds all six pages.
             for (int i = 0; i < F.pager->GetVezPageCount(); ++i)
                 F.pager->VezPages(i)->SetTabVisible(false);
         },
         [](T& F) {
             F.ui.Menus().Choose("A");
             F.ClickOn(F.pager->GetClosedListButton());
         },
         {}, {"OnClosedListClick"}},
        {"the single close button", [](T& F) { F.pager->ButtonSettings().SetCloseButton(true); }, [](T& F) { F.ClickOn(F.pager->GetCloseButtonGlobal()); },
         With(Switch, {"OnClosePage", "OnClosedPage"})},
        {"the close button of a tab not selected",
         [](T& F) {
             F.pager->ButtonSettings().SetCloseButton(true);
             F.pager->SetCloseOnTab(true);
             F.pager->SetShowCloseOnNonSelectedTabs(true);
             F.pager->SetFreeOnClose(true);
         },
         [](T& F) { F.ClickOn(F.pager->VezPages(1)->GetCloseButton()); }, {"OnClosePage", "OnClosedPage"}},
        {"Ctrl+Tab from a field on the page", [](T& F) { F.onA->SetFocus(); },
         [](T& F) { F.Key(plat::VK_TAB, {plat::ssCtrl}); }, With(Switch, {"the page field's OnExit"})},
        {"Ctrl+Shift+Tab from a field on the page", [](T& F) { F.onA->SetFocus(); },
         [](T& F) { F.Key(plat::VK_TAB, {plat::ssCtrl, plat::ssShift}); }, Switch},
        {"Alt and a tab's accelerator from the field", [](T& F) { F.field->SetFocus(); },
         [](T& F) { F.Key('B', {plat::ssAlt}); }, Switch},
        {"a shortcut hint typed",
         [](T& F) {
             // Pages get hints '1' to '6'; '1' + 1 gives '2' for page B, the key the road types.
             for (int i = 0; i < F.pager->GetVezPageCount(); ++i)
                 F.pager->VezPages(i)->SetShortCutHint(std::string(1, static_cast<char>('1' + i)));
             F.pager->SetShowShortCutHints(true);
             // The focus passes through the field first, so the pager receives it from another
             // control.
             F.field->SetFocus();
             F.pager->SetFocus();
         },
         [](T& F) { F.Key('2'); }, Switch},
        {"a press on a tab while the field has the focus", [](T& F) { F.field->SetFocus(); },
         [](T& F) {
             F.ui.Simulator().MouseMove(*F.pager, F.TabCentre(1));
             if (F.pager)
                 F.ui.Simulator().MouseDown(*F.pager, F.TabCentre(1));
             if (F.pager)
                 F.ui.Simulator().MouseUp(*F.pager, F.TabCentre(1));
         },
         With(Switch, {"OnTabClick"})},
        {"Tab from the field into the pager", [](T& F) {
             // The pager comes first in the tab order and the field second; the road itself
             // expects only the field's OnExit.
             F.pager->SetTabStop(true);
             F.pager->SetTabOrder(0);
             F.field->SetTabOrder(1);
             F.field->SetFocus();
         },
         [](T& F) { F.Key(plat::VK_TAB); }, {"the field's OnExit"}},
        {"Left and Right on the focused pager", [](T& F) { F.pager->SetFocus(); },
         [](T& F) {
             // Right moves to B and Left back to A; the second key goes only while the pager
             // lives.
             F.Key(plat::VK_RIGHT);
             if (F.pager)
                 F.Key(plat::VK_LEFT);
         },
         With(Switch, {"OnKeyDown"})},
        {"a wheel notch over the tabs", Nothing,
         [](T& F) { F.ui.Simulator().Wheel(*F.pager, F.TabCentre(1), -120); }, {}},
        {"the pointer leaving the pager from a tab", Nothing,
         [](T& F) {
             F.ui.Simulator().MouseMove(*F.pager, F.TabCentre(1));
             // The pause between entering and leaving, and the longer one after, let timed work
             // run on the way.
             F.ui.Clock().Advance(100);
             if (F.pager)
                 F.ui.Simulator().Leave(*F.pager);
             F.ui.Clock().Advance(1000);
         },
         {"OnTabMouseEnter"}},
        {"a tab torn off, moved and let go", [](T& F) { F.pager->SetAllowTabUndock(true); },
         [](T& F) {
             const plat::TPoint from = F.TabCentre(1);
             F.ui.Simulator().MouseDown(*F.pager, from);
             // Four steps, each 10 across and 20 down from the tabs' bottom; the fourth ends 40
             // across and 80 below it.
             for (int step = 1; step <= 4 && F.pager; ++step)
                 F.ui.Simulator().MouseMove(*F.pager, {from.X + 10 * step, F.pager->Layout().GetTabsRect().Bottom + 20 * step},
                                            {plat::ssLeft});
             if (F.pager)
                 F.ui.Simulator().MouseUp(*F.pager, {from.X + 40, 120});
         },
         {"OnTabUnDock"}},
        {"a torn-off tab brought back over the strip", TornOff,
         [](T& F) {
             // Taken before the check, while TornOff left the pager alive; the drag goes on with
             // the button held since TornOff's press.
             const plat::TPoint to = F.TabCentre(0);
             if (!Floating(F))
                 return ADD_FAILURE() << "nothing floats";
             F.ui.Simulator().MouseMove(*F.pager, to, {plat::ssLeft});
             if (F.pager)
                 F.ui.Simulator().MouseUp(*F.pager, to);
         },
         {"OnTabDock"}},
        {"the window of a floating page closed",
         [](T& F) { F.pager->FloatPage(F.pager->VezPages(1), 900, 500, 300, 200); },
         [](T& F) {
             if (!Floating(F) || !Floating(F)->GetFloatingWindow())
                 return ADD_FAILURE() << "nothing floats";
             // Closing the floating window docks the page back, and the road expects OnChange and
             // OnTabDock.
             Floating(F)->GetFloatingWindow()->Close();
         },
         {"OnChange", "OnTabDock"}},
    };
}

// The pump after Prepare finishes its queued work before handlers hang, so it is not counted; the
// clock and the pump after Act run the timed and posted work, where a late step would still reach
// the pager.
void RunRoad(T& F, const TRoad& Road, const std::function<void()>& Hang)
{
    F.MakePager();
    Road.Prepare(F);
    F.ui.Pump();
    Hang();
    Road.Act(F);
    F.ui.Clock().Advance(1000);
    F.ui.Pump();
}

// The parameter is an index into Roads(), which is built afresh on each call.
class PagerRoad : public PagerFreedOnEveryRoadTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(PagerRoad, AnyHandlerOnTheRoadMayFreeThePagerOrItsForm)
{
    const TRoad Road = Roads()[GetParam()];
    const std::vector<TEvent> All = Events();
    // Counts each event's calls, so the count gives the number of the last call.
    std::map<std::string, int> Heard;
    {
        SCOPED_TRACE(Road.Name);
        // The quarantine spans the run and FreeForm, so memory freed at any point stays held until
        // the scope ends.
        const plat::testing::TFreedMemoryQuarantine held;
        RunRoad(*this, Road, [&] {
            for (const TEvent& Event : All)
                if (!Road.Unhung.contains(Event.Name))
                    Event.Install(*this, [&Heard, Name = Event.Name] { ++Heard[Name]; });
        });
        for (const std::string& Name : Road.Fires)
            EXPECT_TRUE(Heard.contains(Name)) << "the road never reached " << Name;
        FreeForm();
    }
    // Only events the counting run reached are tried: two calls and two kinds of freeing, four
    // runs each.
    for (const TEvent& Event : All) {
        if (!Heard.contains(Event.Name))
            continue;
        // At the first time the event is told, and at the last.
        for (const int At : {1, Heard[Event.Name]}) {
            for (const bool WholeForm : {false, true}) {
                SCOPED_TRACE(Road.Name + ", " + (WholeForm ? "the form" : "the pager") + " freed by " + Event.Name +
                             " at its " + std::to_string(At) + ". call");
                const plat::testing::TFreedMemoryQuarantine held;
                int Calls = 0;
                RunRoad(*this, Road, [&] {
                    Event.Install(*this, [this, WholeForm, At, &Calls] {
                        // The test of pager keeps a call after the form went from freeing again;
                        // Calls still counts every call.
                        if (++Calls != At || !pager)
                            return;
                        if (WholeForm)
                            FreeForm();
                        else
                            delete std::exchange(pager, nullptr);
                    });
                });
                // A null pager shows the handler ran, so the road reached the event at the same
                // call as in the counting run.
                EXPECT_EQ(pager, nullptr) << "the event is not reached again";
                // The form that stays remembers no control that went.
                if (form && form->FocusedControl()) {
                    EXPECT_TRUE(form->ContainsControl(form->FocusedControl())) << "the form's focus is on a control that went";
                }
                // The form may already be gone; FreeForm then deletes null.
                FreeForm();
            }
        }
    }
}

// Test names come from road names with every other character made '_': "Ctrl+Tab from a field on
// the page" gives Ctrl_Tab_from_a_field_on_the_page.
INSTANTIATE_TEST_SUITE_P(Roads, PagerRoad, ::testing::Range<std::size_t>(0, Roads().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& Info) {
                             const std::string Road = Roads()[Info.param].Name;
                             std::string Name;
                             for (const char c : Road)
                                 Name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return Name;
                         });

// The page the switch goes to builds its controls afresh as it shows: the focus that Ctrl+Tab
// hands into the page goes to what is there then, never to a control freed meanwhile.
TEST_F(PagerFreedOnEveryRoadTest, APageThatRebuildsItsFieldsAsItShowsTakesTheFocusOfCtrlTab)
{
    const plat::testing::TFreedMemoryQuarantine held;
    MakePager();
    onA->SetFocus();
    // Page B's OnShow deletes its field and makes a new one, so the field that was there when
    // Ctrl+Tab began is gone before the focus is handed in.
    pager->VezPages(1)->OnShow = [this](plat::TObject*) {
        delete std::exchange(onB, nullptr);
        onB = EditOn(1);
    };
    Key(plat::VK_TAB, {plat::ssCtrl});
    ui.Pump();
    EXPECT_EQ(pager->GetActivePageIndex(), 1);
    // onB now points to the field made in OnShow, which must be the one that has the focus.
    EXPECT_TRUE(onB->Focused());
    FreeForm();
}

}  // namespace
}  // namespace skelda::pager::testing::roads
