// The combo box's edit field: its length limit, character case, completion, caret and
// selection, and the sizes of the field and the open list.

#include "StandardFixture.h"

#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TComboBox.h"
#include "platform/core/TStrings.h"
#include "platform/testing/FreedMemoryQuarantine.h"
#include "platform/testing/UnreadableWhenFreed.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

using namespace plat;
using namespace plat::testing;

namespace {

class ComboEditTest : public StandardFixture {
protected:
    TComboBox* AddCombo()
    {
        auto* combo = AddControl<TComboBox>(*form, Bounds(10, 10, 150, 21));
        for (const char* item : {"Alpha", "Bravo", "Brown"})
            combo->Items().Add(item);
        form->Show();
        combo->SetFocus();
        return combo;
    }
};

TEST_F(ComboEditTest, TypingKeepsToMaxLengthAndCharCase)
{
    const struct {
        int MaxLength;
        TEditCharCase CharCase;
        const char* Typed;
        const char* Text;
    } cases[] = {
        {0, ecNormal, "xYz", "xYz"},   {2, ecNormal, "xYz", "xY"},   {0, ecUpperCase, "xYz1", "XYZ1"},
        {0, ecLowerCase, "xYz", "xyz"}, {3, ecUpperCase, "abcd", "ABC"},
        // One code point for one, as the edit and pasted text take it.
        {0, ecUpperCase, "\u1FB3", "\u1FBC"},
    };
    for (const auto& c : cases) {
        TComboBox* combo = AddCombo();
        combo->SetAutoComplete(false);
        combo->SetMaxLength(c.MaxLength);
        combo->SetCharCase(c.CharCase);
        ui.Simulator().TypeText(c.Typed);
        EXPECT_EQ(combo->GetText(), c.Text) << c.Typed << " max " << c.MaxLength;
        delete combo;
    }
}

TEST_F(ComboEditTest, AutoCompleteFillsInTheFirstMatchingItemSelectingWhatWasAdded)
{
    TComboBox* combo = AddCombo();
    EXPECT_TRUE(combo->GetAutoComplete());
    ui.Simulator().TypeText("bra");
    EXPECT_EQ(combo->GetText(), "Bravo");
    EXPECT_EQ(combo->GetSelStart(), 3);
    EXPECT_EQ(combo->GetSelText(), "vo");
    // Backspace takes the completion away and completes nothing again.
    ui.Simulator().KeyPress(VK_BACK);
    EXPECT_EQ(combo->GetText(), "Bra");
    ui.Simulator().TypeText("w");
    EXPECT_EQ(combo->GetText(), "Braw");
    delete combo;

    combo = AddCombo();
    combo->SetAutoComplete(false);
    ui.Simulator().TypeText("bra");
    EXPECT_EQ(combo->GetText(), "bra");
    EXPECT_EQ(combo->GetSelLength(), 0);
}

TEST_F(ComboEditTest, CaretSelectionAndTheCharacterAtAPoint)
{
    TComboBox* combo = AddCombo();
    combo->SetText("h\xC3\xA9llo");
    combo->SetSelStart(1);
    combo->SetSelLength(3);
    EXPECT_EQ(combo->GetSelStart(), 1);
    EXPECT_EQ(combo->GetSelLength(), 3);
    EXPECT_EQ(combo->GetSelText(), "\xC3\xA9ll");
    EXPECT_EQ(combo->CharAtPos({1, 10}), 0);
    EXPECT_EQ(combo->CharAtPos({120, 10}), 5);

    combo->SetStyle(csDropDownList);
    EXPECT_EQ(combo->CharAtPos({1, 10}), -1);
    EXPECT_EQ(combo->GetSelText(), "");
}

TEST_F(ComboEditTest, FieldHeightAndDroppedWidth)
{
    TComboBox* combo = AddCombo();
    combo->SetFieldHeight(24);
    EXPECT_EQ(combo->GetHeight(), 30);
    EXPECT_EQ(combo->GetFieldHeight(), 24);
    combo->SetDroppedWidth(320);
    combo->SetDroppedDown(true);
    const QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->width(), 320);
    combo->SetDroppedDown(false);
}

// Any handler of the open list may free the combo box or the form around it, also while Qt
// still works the key that closed the list: the widget goes with the event loop, and nothing of
// the freed control is read (the control and the form fault when read, and the memory freed
// meanwhile is held back filled with a pattern).
class TProbeCombo : public TComboBox, public TUnreadableWhenFreed {
public:
    using TComboBox::TComboBox;
};

class TProbeForm : public TForm, public TUnreadableWhenFreed {
public:
    using TForm::TForm;
};

TEST_F(ComboEditTest, AHandlerOfTheOpenListMayFreeTheComboOrItsForm)
{
    using TEvent = TNotifyEvent TComboBox::*;
    const std::pair<const char*, TEvent> Events[] = {
        {"OnDropDown", &TComboBox::OnDropDown},
        {"OnCloseUp", &TComboBox::OnCloseUp},
        {"OnChange", &TComboBox::OnChange},
        {"OnSelect", &TComboBox::OnSelect},
    };
    // F4 opens the list; Down and Enter go to the list as the windowing system hands keys to it.
    const auto ToTheList = [this](int Key) {
        if (QWidget* list = QApplication::activePopupWidget()) {
            QWidget* receiver = list->focusWidget() ? list->focusWidget() : list;
            QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier);
            QApplication::sendEvent(receiver, &press);
            ui.Pump();
        }
    };
    for (const TComboBoxStyle Style : {csDropDownList, csDropDown}) {
        for (const auto& [Name, Event] : Events) {
            for (const bool WholeForm : {false, true}) {
                SCOPED_TRACE(std::string(Name) + (WholeForm ? " frees the form" : " frees the combo") +
                             (Style == csDropDown ? ", edit field" : ", list only"));
                const TFreedMemoryQuarantine held;
                auto* probeForm = new TProbeForm(Application);
                auto* combo = new TProbeCombo(probeForm);
                combo->SetParent(probeForm);
                combo->SetStyle(Style);
                combo->SetBoundsRect(Bounds(10, 10, 150, 21));
                for (const char* item : {"Alpha", "Bravo", "Brown"})
                    combo->Items().Add(item);
                probeForm->Show();
                combo->SetFocus();
                bool freed = false;
                // The handler goes with the combo: nothing of it runs after the delete.
                combo->*Event = [&](TObject*) {
                    freed = true;
                    if (WholeForm)
                        delete probeForm;
                    else
                        delete combo;
                };
                ui.Simulator().KeyDown(VK_F4, {});
                if (!freed)
                    ToTheList(Qt::Key_Down);
                if (!freed)
                    ToTheList(Qt::Key_Return);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                ui.Pump();
                EXPECT_TRUE(freed) << "the keys never reached the event";
                if (!WholeForm)
                    delete probeForm;
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
    }
}

}  // namespace
