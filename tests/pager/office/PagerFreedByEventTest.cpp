// Any handler of the pager's events or of its pages' may free the pager or the form that holds it
// (the commonest: the window closes as its last page closes): the input stops there and the
// pager touches nothing of itself. Each input runs once with every event told, then once for
// each event it reached with that event's handler freeing the pager, and once freeing the form.
// The pager and the form fault when read after they are freed, and the memory freed during a
// run is held back filled with a pattern, so that a late step crashes the plain build too.

#include "pager/office/TPageButtonSettings.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/testing/FreedMemoryQuarantine.h"
#include "platform/testing/UnreadableWhenFreed.h"
#include "tests/pager/office/PagerFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace skelda::pager::testing {
namespace {

class TProbePager : public TVezOfficePager, public plat::testing::TUnreadableWhenFreed {
public:
    using TVezOfficePager::TVezOfficePager;
};

class TProbeForm : public plat::TForm, public plat::testing::TUnreadableWhenFreed {
public:
    using plat::TForm::TForm;
};

class PagerFreedByEventTest : public ::testing::Test {
public:
    // A shown form with a pager of pages A, B and C, A active, and a field below the pager.
    void MakePager(int Pages)
    {
        form = new TProbeForm(plat::Application);
        form->SetClientWidth(600);
        form->SetClientHeight(300);
        pager = new TProbePager(form);
        pager->SetTextMeasurer(&measurer);
        pager->SetParent(form);
        pager->SetBounds(0, 0, 600, 250);
        for (int i = 0; i < Pages; ++i) {
            auto* page = new TVezOfficePage(form);
            page->SetCaption(std::string(1, static_cast<char>('A' + i)));
            pager->AddVezPage(page);
        }
        pager->SetActivePageIndex(0);
        form->Show();
    }
    void FreeForm()
    {
        delete std::exchange(form, nullptr);
        pager = nullptr;
    }
    plat::TPoint TabCentre(int Index) const
    {
        const plat::TRect r = pager->GetTabRect(Index);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // A click as the user makes one: each part reaches the pager only while it lives.
    void ClickOn(plat::TControl& AControl, plat::TPoint At, plat::TMouseButton Button = plat::mbLeft)
    {
        ui.Simulator().MouseMove(AControl, At);
        if (pager)
            ui.Simulator().MouseDown(AControl, At, Button);
        if (pager)
            ui.Simulator().MouseUp(AControl, At, Button);
    }
    // Two clicks as the platform delivers a double click: each part only while the pager lives.
    void DoubleClickOn(plat::TPoint At)
    {
        ClickOn(*pager, At);
        if (pager)
            ui.Simulator().MouseDown(*pager, At);
        if (pager) {
            const QPointF local(At.X, At.Y);
            QMouseEvent twice(QEvent::MouseButtonDblClick, local, pager->Handle()->mapToGlobal(local), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pager->Handle(), &twice);
        }
        if (pager)
            ui.Simulator().MouseUp(*pager, At);
    }
    void Key(unsigned VirtualKey, plat::TShiftState Shift = {})
    {
        ui.Simulator().KeyDown(VirtualKey, Shift);
        if (pager)
            ui.Simulator().KeyUp(VirtualKey, Shift);
    }

    FixedTextMeasurer measurer;
    plat::testing::UiTestEnvironment ui;
    TProbeForm* form = nullptr;
    TProbePager* pager = nullptr;
};

using T = PagerFreedByEventTest;

// An event the owner may hang a handler on: Install makes the handler run Act.
struct TPagerEvent {
    std::string Name;
    std::function<void(T&, std::function<void()> Act)> Install;
};

template <typename C, typename E>
TPagerEvent OnPager(std::string AName, E C::*AEvent)
{
    return {std::move(AName), [AEvent](T& F, std::function<void()> Act) {
                F.pager->*AEvent = [Act = std::move(Act)](auto&&...) { Act(); };
            }};
}

// The pages' OnShow and OnHide: every page's handler runs Act.
TPagerEvent OnPages(std::string AName, plat::TNotifyEvent TVezOfficePage::*AEvent)
{
    return {std::move(AName), [AEvent](T& F, std::function<void()> Act) {
                for (int i = 0; i < F.pager->GetVezPageCount(); ++i)
                    F.pager->VezPages(i)->*AEvent = [Act](plat::TObject*) { Act(); };
            }};
}

std::vector<TPagerEvent> PagerEvents()
{
    return {
        OnPager("OnChange", &TVezOfficePager::OnChange),
        OnPager("OnChanging", &TVezOfficePager::OnChanging),
        OnPager("OnClosePage", &TVezOfficePager::OnClosePage),
        OnPager("OnClosedPage", &TVezOfficePager::OnClosedPage),
        OnPager("OnTabMoved", &TVezOfficePager::OnTabMoved),
        OnPager("OnInsertPage", &TVezOfficePager::OnInsertPage),
        OnPager("OnTabClick", &TVezOfficePager::OnTabClick),
        OnPager("OnTabRightClick", &TVezOfficePager::OnTabRightClick),
        OnPager("OnTabDblClick", &TVezOfficePager::OnTabDblClick),
        OnPager("OnTabCheckBoxClick", &TVezOfficePager::OnTabCheckBoxClick),
        OnPager("OnTabMouseEnter", &TVezOfficePager::OnTabMouseEnter),
        OnPager("OnTabMouseLeave", &TVezOfficePager::OnTabMouseLeave),
        OnPager("OnMouseDown", &TVezOfficePager::OnMouseDown),
        OnPager("OnMouseUp", &TVezOfficePager::OnMouseUp),
        OnPager("OnMouseMove", &TVezOfficePager::OnMouseMove),
        OnPager("OnKeyDown", &TVezOfficePager::OnKeyDown),
        OnPages("a page's OnShow", &TVezOfficePage::OnShow),
        OnPages("a page's OnHide", &TVezOfficePage::OnHide),
    };
}

struct TPagerInput {
    std::string Name;
    int Pages;
    std::function<void(T&)> Prepare;
    std::function<void(T&)> Act;
    // The events the input reaches at least.
    std::set<std::string> Fires;
};

// The close button on the active page's tab.
void CloseActiveTab(T& F)
{
    plat::TControl* button = F.pager->GetActivePage()->GetCloseButton();
    if (!button)
        return ADD_FAILURE() << "the tab has no close button";
    F.ClickOn(*button, {button->GetWidth() / 2, button->GetHeight() / 2});
}

std::vector<TPagerInput> PagerInputs()
{
    const auto Nothing = [](T&) {};
    const auto CloseOnTab = [](bool FreeOnClose) {
        return [FreeOnClose](T& F) {
            F.pager->ButtonSettings().SetCloseButton(true);
            F.pager->SetCloseOnTab(true);
            F.pager->SetFreeOnClose(FreeOnClose);
        };
    };
    const std::set<std::string> Switch{"OnChanging", "OnChange", "a page's OnShow", "a page's OnHide"};
    const auto With = [](std::set<std::string> Names, std::initializer_list<std::string> More) {
        Names.insert(More);
        return Names;
    };
    return {
        {"a press on another tab", 3, Nothing, [](T& F) { F.ClickOn(*F.pager, F.TabCentre(1)); },
         With(Switch, {"OnTabClick", "OnMouseDown", "OnMouseUp"})},
        {"a right press on another tab", 3, Nothing,
         [](T& F) { F.ClickOn(*F.pager, F.TabCentre(2), plat::mbRight); }, With(Switch, {"OnTabRightClick"})},
        {"a double click on a tab", 3, Nothing,
         [](T& F) { F.DoubleClickOn(F.TabCentre(0)); },
         {"OnTabDblClick"}},
        {"a click on a tab's check box", 3, [](T& F) { F.pager->VezPages(0)->SetShowCheckBox(true); },
         [](T& F) {
             const plat::TRect box = F.pager->Layout().GetCheckBoxRect(0);
             F.ClickOn(*F.pager, {(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2});
         },
         {"OnTabCheckBoxClick"}},
        {"the pointer onto a tab and off it", 3, Nothing,
         [](T& F) {
             F.ui.Simulator().MouseMove(*F.pager, F.TabCentre(1));
             if (F.pager)
                 F.ui.Simulator().MouseMove(*F.pager, {300, 200});
         },
         {"OnTabMouseEnter", "OnTabMouseLeave"}},
        {"the close button of the active tab", 3, CloseOnTab(false), CloseActiveTab,
         With(Switch, {"OnClosePage", "OnClosedPage"})},
        {"the close button of the active tab, pages freed on close", 3, CloseOnTab(true), CloseActiveTab,
         With(Switch, {"OnClosePage", "OnClosedPage"})},
        {"the close button of the last page", 1, CloseOnTab(false), CloseActiveTab,
         {"OnClosePage", "OnClosedPage", "a page's OnHide"}},
        {"the close button of the last page, freed on close", 1, CloseOnTab(true), CloseActiveTab,
         {"OnClosePage", "OnClosedPage", "a page's OnHide"}},
        {"Right on the focused pager", 3, [](T& F) { F.pager->SetFocus(); },
         [](T& F) { F.Key(plat::VK_RIGHT); }, With(Switch, {"OnKeyDown"})},
        {"a click on the insert button", 2, [](T& F) { F.pager->ButtonSettings().SetShowInsertButton(true); },
         [](T& F) {
             const plat::TRect r = F.pager->Layout().GetInsertButtonRect();
             F.ClickOn(*F.pager, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
         },
         // The new page's OnShow is its own, which no owner set yet.
         {"OnChanging", "OnChange", "a page's OnHide", "OnInsertPage"}},
        {"a tab dragged onto another", 3, [](T& F) { F.pager->SetTabReorder(true); },
         [](T& F) {
             const plat::TPoint from = F.TabCentre(0);
             const plat::TPoint to = F.TabCentre(2);
             F.ui.Simulator().MouseMove(*F.pager, from);
             if (F.pager)
                 F.ui.Simulator().MouseDown(*F.pager, from);
             for (int step = 1; step <= 4 && F.pager; ++step)
                 F.ui.Simulator().MouseMove(*F.pager, {from.X + (to.X - from.X) * step / 4, from.Y},
                                            {plat::ssLeft});
             if (F.pager)
                 F.ui.Simulator().MouseUp(*F.pager, to);
         },
         {"OnTabMoved"}},
    };
}

void RunInput(T& F, const TPagerInput& Input, const std::function<void()>& Hang)
{
    F.MakePager(Input.Pages);
    Input.Prepare(F);
    Hang();
    Input.Act(F);
    F.ui.Clock().Advance(1000);
    F.ui.Pump();
}

TEST_F(PagerFreedByEventTest, EachEventOfAnInputMayFreeThePagerOrItsForm)
{
    const std::vector<TPagerEvent> Events = PagerEvents();
    for (const TPagerInput& Input : PagerInputs()) {
        std::set<std::string> Heard;
        {
            SCOPED_TRACE(Input.Name);
            const plat::testing::TFreedMemoryQuarantine held;
            RunInput(*this, Input, [&] {
                for (const TPagerEvent& Event : Events)
                    Event.Install(*this, [&Heard, Name = Event.Name] { Heard.insert(Name); });
            });
            for (const std::string& Name : Input.Fires)
                EXPECT_TRUE(Heard.contains(Name)) << "the input never reached " << Name;
            FreeForm();
        }
        for (const TPagerEvent& Event : Events) {
            if (!Heard.contains(Event.Name))
                continue;
            for (const bool WholeForm : {false, true}) {
                SCOPED_TRACE(Input.Name + ", " + (WholeForm ? "the form" : "the pager") + " freed by " + Event.Name);
                const plat::testing::TFreedMemoryQuarantine held;
                RunInput(*this, Input, [&] {
                    Event.Install(*this, [this, WholeForm] {
                        if (WholeForm)
                            FreeForm();
                        else
                            delete std::exchange(pager, nullptr);
                    });
                });
                EXPECT_EQ(pager, nullptr) << "the event the input reached before is not reached again";
                delete std::exchange(form, nullptr);
                pager = nullptr;
            }
        }
    }
}

}  // namespace
}  // namespace skelda::pager::testing
