// A native control's notification reaches its parent as WM_COMMAND before the control itself
// sees it as CN_COMMAND.

#include "StandardFixture.h"

#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TComboBox.h"
#include "platform/controls/standard/TEdit.h"
#include "platform/controls/standard/TPanel.h"
#include "platform/core/TStrings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;

namespace {

// A parent that logs its children's notifications and may keep them from the child.
class TListeningPanel : public TPanel {
public:
    using TPanel::TPanel;
    EventLog* Log = nullptr;
    bool Swallow = false;

    void Dispatch(TMessage& Message) override
    {
        if (Message.Msg == WM_COMMAND) {
            const TWMCommand Command(Message);
            Log->Add("parent " + std::to_string(Command.NotifyCode()) + (Command.Ctl() ? " from child" : ""));
            if (Swallow)
                return;
        }
        TPanel::Dispatch(Message);
    }
};

class CommandRoutingTest : public StandardFixture {
protected:
    TListeningPanel* AddPanel()
    {
        auto* panel = AddControl<TListeningPanel>(*form, Bounds(0, 0, 300, 200));
        panel->Log = &log;
        return panel;
    }
};

TEST_F(CommandRoutingTest, TheParentHearsAnEditChangeFirstAndTheEditThenHandlesIt)
{
    TListeningPanel* panel = AddPanel();
    auto* edit = AddControl<TEdit>(*panel, Bounds(10, 10, 120, 21));
    edit->OnChange = log.Notify("edit change");
    form->Show();
    edit->SetFocus();

    ui.Simulator().TypeText("a");
    EXPECT_THAT(log.Entries(), ElementsAre("parent " + std::to_string(EN_CHANGE) + " from child", "edit change"));
    EXPECT_TRUE(edit->GetModified());

    // A parent that keeps the notification leaves the edit without it.
    log.Clear();
    panel->Swallow = true;
    ui.Simulator().TypeText("b");
    EXPECT_THAT(log.Entries(), ElementsAre("parent " + std::to_string(EN_CHANGE) + " from child"));
    EXPECT_EQ(edit->GetText(), "ab");
}

// The parent follows the user's edits; a text its own code (or anyone's) writes comes to the
// edit alone, so that a grid writing its editor never takes that for the user's typing.
TEST_F(CommandRoutingTest, AChangeByCodeComesToTheEditAlone)
{
    TListeningPanel* panel = AddPanel();
    auto* edit = AddControl<TEdit>(*panel, Bounds(10, 10, 120, 21));
    edit->OnChange = [&](TObject*) { log.Add("edit change to " + edit->GetText()); };
    panel->Swallow = true;

    // Before and after the window exists.
    edit->SetText("one");
    form->Show();
    edit->SetText("two");
    edit->SetText("two");
    EXPECT_THAT(log.Entries(), ElementsAre("edit change to one", "edit change to two"));
    EXPECT_FALSE(edit->GetModified());
}

TEST_F(CommandRoutingTest, AComboChoiceGoesThroughItsParentToTheCombo)
{
    TListeningPanel* panel = AddPanel();
    auto* combo = AddControl<TComboBox>(*panel, Bounds(10, 40, 120, 21));
    combo->SetStyle(csDropDownList);
    combo->Items().Add("one");
    combo->Items().Add("two");
    combo->OnSelect = log.Notify("combo select");
    form->Show();
    combo->SetFocus();

    ui.Simulator().KeyPress(VK_DOWN);
    EXPECT_THAT(log.Entries(), ElementsAre("parent " + std::to_string(CBN_SELCHANGE) + " from child", "combo select"));
}

}  // namespace
