// Any handler a standard control calls while the user works it may free the control or the form
// around it: the combo box and the date picker worked by the mouse, the wheel and the keys, with
// their lists and calendars open and closed, an edit typed into, and each of them reached from
// another field whose OnExit runs first. The control goes with the event loop when Qt is still
// inside it, and nothing of it is read after the handler: the controls and the form fault when
// read after they are freed, and the memory freed meanwhile is held back filled with a pattern.

#include "StandardFixture.h"

#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/FocusManager.h"
#include "platform/controls/standard/TComboBox.h"
#include "platform/controls/standard/TDateTimePicker.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/core/TStrings.h"
#include "platform/testing/FreedMemoryQuarantine.h"
#include "platform/testing/OpenPopupInput.h"
#include "platform/testing/UnreadableWhenFreed.h"

#include <QApplication>
#include <QWidget>

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace plat;
using namespace plat::testing;

namespace freed_by_handler {
namespace {

class TProbeCombo : public TComboBox, public TUnreadableWhenFreed {
public:
    using TComboBox::TComboBox;
};

class TProbePicker : public TDateTimePicker, public TUnreadableWhenFreed {
public:
    using TDateTimePicker::TDateTimePicker;
};

class TProbeEdit : public TEdit, public TUnreadableWhenFreed {
public:
    using TEdit::TEdit;
};

class TProbeForm : public TForm, public TUnreadableWhenFreed {
public:
    using TForm::TForm;
};

// Fixture: it builds a form with a field and a control. Each event helper rechecks the pointers,
// which a handler may have cleared by freeing what they point to.
class FreedByItsHandlerTest : public ::testing::Test {
public:
    // A shown form with the control under test at (10, 10) and a field below it, which comes
    // first in the tab order.
    void MakeForm(const std::function<TWinControl*(TForm&)>& Make)
    {
        // The form is owned by Application, and the field and the control are owned by the form,
        // so freeing the form frees all three.
        form = new TProbeForm(Application);
        form->SetBounds(100, 100, 300, 200);
        field = new TProbeEdit(form);
        field->SetParent(form);
        field->SetBoundsRect(Bounds(10, 100, 100, 21));
        control = Make(*form);
        control->SetParent(form);
        form->Show();
    }
    void FreeForm()
    {
        // std::exchange nulls the pointer before the delete runs, so any handler called during the
        // deletion already sees no form.
        delete std::exchange(form, nullptr);
        control = nullptr;
        field = nullptr;
    }
    // The pointer is nulled before the delete, so ClickAt and ClickPopupLine stop once the control
    // is gone.
    void FreeControl() { delete std::exchange(control, nullptr); }
    // A key as the user types it: the release goes wherever the focus went, if anywhere.
    void Key(unsigned VirtualKey, TShiftState Shift = {})
    {
        ui.Simulator().KeyDown(VirtualKey, Shift);
        if (FocusManager::Focused())
            ui.Simulator().KeyUp(VirtualKey, Shift);
        // Pumping lets posted events from the key, such as focus moves or a closing list, run
        // before the next step.
        ui.Pump();
    }
    // A click as the user makes one: each part only while the control lives.
    void ClickAt(TPoint At)
    {
        ui.Simulator().MouseMove(*control, At);
        if (control)
            ui.Simulator().MouseDown(*control, At);
        if (control)
            ui.Simulator().MouseUp(*control, At);
        ui.Pump();
    }
    void PopupKey(int QtKey)
    {
        // The key goes to the list or calendar that is open at the time.
        PressKeyInOpenPopup(QtKey);
        ui.Pump();
    }
    void ClickPopupLine(int Row)
    {
        if (!control)
            return;
        // A false answer means no popup was open to click.
        if (!ClickLineOfOpenPopup(Row))
            ADD_FAILURE() << "no list shows";
        ui.Pump();
    }

    UiTestEnvironment ui;
    TProbeForm* form = nullptr;
    TWinControl* control = nullptr;
    TProbeEdit* field = nullptr;
};

using T = FreedByItsHandlerTest;

// An event a handler may be hung on: Install makes it run Act, or false when the control has no
// such event.
struct TEvent {
    std::string Name;
    // The installed handler calls Act and ignores its arguments; Install answers false when the
    // control is not of the type the event belongs to.
    std::function<bool(T&, std::function<void()> Act)> Install;
};

// dynamic_cast limits the event to controls of type C, and the generic lambda takes any arguments,
// so one template covers events of different signatures.
template <typename C, typename E>
TEvent On(std::string AName, E C::*AEvent)
{
    return {std::move(AName), [AEvent](T& F, std::function<void()> Act) {
                auto* target = dynamic_cast<C*>(F.control);
                if (!target)
                    return false;
                target->*AEvent = [Act = std::move(Act)](auto&&...) { Act(); };
                return true;
            }};
}

std::vector<TEvent> Events()
{
    // Several entries share a name, such as OnChange for the combo, the picker and the edit; only
    // the entry that matches the control's type installs. The TWinControl events install on any
    // control.
    return {
        On("OnChange", &TComboBox::OnChange),
        On("OnSelect", &TComboBox::OnSelect),
        On("OnDropDown", &TComboBox::OnDropDown),
        On("OnCloseUp", &TComboBox::OnCloseUp),
        On("OnChange", &TDateTimePicker::OnChange),
        On("OnDropDown", &TDateTimePicker::OnDropDown),
        On("OnCloseUp", &TDateTimePicker::OnCloseUp),
        On("OnChange", &TEdit::OnChange),
        On("OnClick", &TWinControl::OnClick),
        On("OnEnter", &TWinControl::OnEnter),
        On("OnExit", &TWinControl::OnExit),
        On("OnKeyDown", &TWinControl::OnKeyDown),
        On("OnKeyPress", &TWinControl::OnKeyPress),
        On("OnKeyUp", &TWinControl::OnKeyUp),
        On("OnMouseDown", &TWinControl::OnMouseDown),
        On("OnMouseUp", &TWinControl::OnMouseUp),
        On("OnMouseEnter", &TWinControl::OnMouseEnter),
        On("OnMouseWheel", &TWinControl::OnMouseWheel),
        {"the field's OnExit", [](T& F, std::function<void()> Act) {
             // The field is a different control, so its events are hung on it directly rather than
             // through On.
             F.field->OnExit = [Act = std::move(Act)](TObject*) { Act(); };
             return true;
         }},
        {"the field's OnEnter", [](T& F, std::function<void()> Act) {
             F.field->OnEnter = [Act = std::move(Act)](TObject*) { Act(); };
             return true;
         }},
    };
}

struct TRoad {
    std::string Name;
    std::function<TWinControl*(TForm&)> Make;
    // Where the focus is as the road starts: on the field, or else on the control.
    bool FromTheField;
    std::function<void(T&)> Act;
    // The names of the events the road must reach at least once.
    std::set<std::string> Fires;
};

std::function<TWinControl*(TForm&)> Combo(TComboBoxStyle Style)
{
    return [Style](TForm& Form) {
        // The combo belongs to the form and starts with three items and the first one selected.
        auto* combo = new TProbeCombo(&Form);
        combo->SetStyle(Style);
        combo->SetBoundsRect(Bounds(10, 10, 150, 21));
        for (const char* item : {"Alpha", "Bravo", "Brown"})
            combo->Items().Add(item);
        combo->SetItemIndex(0);
        return combo;
    };
}

TWinControl* Picker(TForm& Form)
{
    auto* picker = new TProbePicker(&Form);
    picker->SetBoundsRect(Bounds(10, 10, 186, 21));
    return picker;
}

TWinControl* Edit(TForm& Form)
{
    auto* edit = new TProbeEdit(&Form);
    edit->SetBoundsRect(Bounds(10, 10, 150, 21));
    return edit;
}

std::vector<TRoad> Roads()
{
    std::vector<TRoad> roads;
    // Each combo road is made once for each style, and the style is named at the front of the
    // road's name.
    for (const TComboBoxStyle style : {csDropDownList, csDropDown}) {
        const std::string kind = style == csDropDown ? "a combo with an edit field: " : "a list-only combo: ";
        const auto make = Combo(style);
        roads.push_back({kind + "F4 and Escape", make, false,
                         [](T& F) {
                             F.Key(VK_F4);
                             F.PopupKey(Qt::Key_Escape);
                         },
                         {"OnDropDown", "OnCloseUp"}});
        roads.push_back({kind + "a click on the arrow and one on a line of the list", make, false,
                         [](T& F) {
                             // x 140 is near the right end of the 150-wide combo, where its arrow
                             // is; the picker's arrow is at 178 of 186.
                             F.ClickAt({140, 10});
                             F.ClickPopupLine(1);
                         },
                         {"OnDropDown", "OnCloseUp", "OnSelect"}});
        roads.push_back({kind + "a press on the arrow from the field", make, true,
                         [](T& F) { F.ClickAt({140, 10}); }, {"the field's OnExit", "OnEnter", "OnDropDown"}});
        roads.push_back({kind + "Down on the closed combo", make, false, [](T& F) { F.Key(VK_DOWN); },
                         {"OnSelect", "OnKeyDown"}});
        roads.push_back({kind + "a wheel notch over the closed combo", make, false,
                         [](T& F) { F.ui.Simulator().Wheel(*F.control, {40, 10}, -120); }, {}});
        roads.push_back({kind + "Tab from the field", make, true, [](T& F) { F.Key(VK_TAB); },
                         {"the field's OnExit", "OnEnter"}});
        roads.push_back({kind + "Tab to the field", make, false, [](T& F) { F.Key(VK_TAB); },
                         {"OnExit", "the field's OnEnter"}});
        roads.push_back({kind + "a press on the field with the list open", make, false,
                         [](T& F) {
                             F.Key(VK_F4);
                             // A handler called on F4 may already have freed the field, so the
                             // field is checked before each half of the click.
                             if (F.field)
                                 F.ui.Simulator().MouseDown(*F.field, {10, 10});
                             if (F.field)
                                 F.ui.Simulator().MouseUp(*F.field, {10, 10});
                         },
                         {"OnDropDown", "OnExit", "the field's OnEnter"}});
    }
    roads.push_back({"a combo with an edit field: a letter typed", Combo(csDropDown), false,
                     [](T& F) { F.Key('B'); }, {"OnChange", "OnKeyPress"}});
    roads.push_back({"a date picker: Up", Picker, false, [](T& F) { F.Key(VK_UP); }, {"OnChange", "OnKeyDown"}});
    roads.push_back({"a date picker: F4 and Enter in the calendar", Picker, false,
                     [](T& F) {
                         F.Key(VK_F4);
                         F.PopupKey(Qt::Key_Right);
                         F.PopupKey(Qt::Key_Return);
                     },
                     {"OnDropDown", "OnCloseUp", "OnChange"}});
    roads.push_back({"a date picker: F4 and Escape in the calendar", Picker, false,
                     [](T& F) {
                         F.Key(VK_F4);
                         F.PopupKey(Qt::Key_Escape);
                     },
                     {"OnDropDown", "OnCloseUp"}});
    roads.push_back({"a date picker: a click on the arrow and one on a day", Picker, false,
                     [](T& F) {
                         F.ClickAt({178, 10});
                         F.ClickPopupLine(2);
                     },
                     {"OnDropDown", "OnCloseUp", "OnChange"}});
    roads.push_back({"a date picker: a press on the arrow from the field", Picker, true,
                     [](T& F) { F.ClickAt({178, 10}); }, {"the field's OnExit", "OnEnter", "OnDropDown"}});
    roads.push_back({"a date picker: a wheel notch", Picker, false,
                     [](T& F) { F.ui.Simulator().Wheel(*F.control, {20, 10}, -120); }, {}});
    roads.push_back({"an edit: a letter typed", Edit, false, [](T& F) { F.Key('B'); }, {"OnChange", "OnKeyPress"}});
    roads.push_back({"an edit: a press from the field", Edit, true, [](T& F) { F.ClickAt({20, 10}); },
                     {"the field's OnExit", "OnEnter"}});
    roads.push_back({"an edit: a wheel notch", Edit, false,
                     [](T& F) { F.ui.Simulator().Wheel(*F.control, {20, 10}, -120); }, {"OnMouseWheel"}});
    return roads;
}

void RunRoad(T& F, const TRoad& Road, const std::function<void()>& Hang)
{
    F.MakeForm(Road.Make);
    if (Road.FromTheField)
        F.field->SetFocus();
    else
        F.control->SetFocus();
    Hang();
    Road.Act(F);
    // Advancing the clock by a second lets timers fire, and the pump and the DeferredDelete events
    // finish any deletion that was put off.
    F.ui.Clock().Advance(1000);
    F.ui.Pump();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A list or calendar left open goes.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// What the handler frees: the control it was hung on, the form, or the other field, which the
// road left or is about to reach.
enum class TFreed { Control, Form, Field };

const char* NameOf(TFreed Freed)
{
    return Freed == TFreed::Control ? "the control" : Freed == TFreed::Form ? "the form" : "the field";
}

class StandardRoad : public FreedByItsHandlerTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(StandardRoad, AnyHandlerOnTheRoadMayFreeTheControlOrItsForm)
{
    // Roads() builds the same list in the same order each time, so the parameter indexes it.
    const TRoad Road = Roads()[GetParam()];
    const std::vector<TEvent> All = Events();
    std::map<std::string, int> Heard;
    {
        SCOPED_TRACE(Road.Name);
        // The first pass only counts how often each event is heard on the road, with the freed
        // memory held back while it runs.
        const TFreedMemoryQuarantine held;
        RunRoad(*this, Road, [&] {
            for (const TEvent& Event : All)
                Event.Install(*this, [&Heard, Name = Event.Name] { ++Heard[Name]; });
        });
        for (const std::string& Name : Road.Fires)
            EXPECT_TRUE(Heard.contains(Name)) << "the road never reached " << Name;
        FreeForm();
    }
    // Names repeat in Events(), so each name is tried only once.
    std::set<std::string> Done;
    for (const TEvent& Event : All) {
        if (!Heard.contains(Event.Name) || !Done.insert(Event.Name).second)
            continue;
        // The freeing is tried at the first call and at the last one heard; an event heard once is
        // tried twice at call 1.
        for (const int At : {1, Heard[Event.Name]}) {
            for (const TFreed Freed : {TFreed::Control, TFreed::Form, TFreed::Field}) {
                SCOPED_TRACE(Road.Name + ", " + NameOf(Freed) + " freed by " + Event.Name + " at its " +
                             std::to_string(At) + ". call");
                const TFreedMemoryQuarantine held;
                int Calls = 0;
                bool Installed = false;
                RunRoad(*this, Road, [&] {
                    // Every event of that name the control has: a name the combo and the picker share.
                    for (const TEvent& Same : All)
                        if (Same.Name == Event.Name)
                            Installed = Same.Install(*this, [this, Freed, At, &Calls] {
                                // Calls counts the calls to every handler of that name. Only the
                                // At-th call frees anything, and only while the control lives, so
                                // later calls do nothing.
                                if (++Calls != At || !control)
                                    return;
                                if (Freed == TFreed::Form)
                                    FreeForm();
                                else if (Freed == TFreed::Control)
                                    FreeControl();
                                else
                                    delete std::exchange(field, nullptr);
                            }) || Installed;
                });
                EXPECT_TRUE(Installed);
                // When only the field was freed, the control is still there.
                if (Freed != TFreed::Field) {
                    EXPECT_EQ(control, nullptr) << "the event is not reached again";
                }
                // The remaining form is freed and the deletions are flushed before the next
                // combination runs.
                FreeForm();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, StandardRoad, ::testing::Range<std::size_t>(0, Roads().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& Info) {
                             const std::string Road = Roads()[Info.param].Name;
                             std::string Name;
                             // Test names may hold only letters, digits and underscores, so every
                             // other character of the road's name becomes '_'.
                             for (const char c : Road)
                                 Name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return Name;
                         });

}  // namespace
}  // namespace freed_by_handler
