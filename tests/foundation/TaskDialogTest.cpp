// The task dialog component: the dialog it asks the platform for, the path it takes, the events
// it turns the dialog's notifications into, and how it steers the dialog while it is shown and
// leaves it alone afterwards.

#include "foundation/IVezMessageForm.h"
#include "foundation/NewlineEscapes.h"
#include "foundation/TCustomVezTaskDialog.h"
#include "ShapingTaskDialog.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TForm.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TIcon.h"
#include "platform/system/Environment.h"
#include "platform/testing/EventLog.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QBuffer>
#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;

namespace skelda::foundation {
namespace {

TEST(NewlineEscapesTest, PairsBreakTheLineUnlessTheTextEscapesThem)
{
    struct Case {
        const char* text;
        const char* expanded;
    };
    // The third case is a plain text, so each backslash-n pair becomes a line break. The fourth
    // holds an escaped backslash, so the whole text keeps its pairs: the double backslash shrinks
    // to one, and the single pair stays literal.
    for (const Case c : {Case{"", ""}, Case{"no escape \\ here", "no escape \\ here"}, Case{"a\\nb\\n", "a\nb\n"},
                         Case{"literal \\\\n and \\n", "literal \\n and \\n"}})
        EXPECT_EQ(ExpandNewlineEscapes(c.text), c.expanded) << c.text;
}

class TaskDialogTest : public ::testing::Test {
protected:
    TaskDialogTest()
    {
        form = new TForm(Application);
        dialog = new TVezTaskDialog(form);
    }
    // Some tests replace the global message form factory, so each test puts the default back here
    // to keep it from leaking into the next test.
    ~TaskDialogTest() override { SetMessageFormFactory(DefaultMessageFormFactory()); }

    // Returns the task dialog that the UI environment recorded most recently, meaning the one the
    // last Execute asked the platform for.
    const TRecordedTaskDialog& Shown() { return ui.Dialogs().TaskDialogs().back(); }
    // Shows the dialog once, using whatever answer the environment holds at that moment, and
    // returns the configuration that was passed to the platform.
    TTaskDialogConfig ConfigOf()
    {
        dialog->Execute();
        return Shown().Config;
    }

    UiTestEnvironment ui;
    TForm* form = nullptr;
    TVezTaskDialog* dialog = nullptr;
    EventLog log;
};

TEST_F(TaskDialogTest, ExecuteReturnsThePressedButtonAndKeepsTheRadioAndVerificationOutcome)
{
    for (const char* caption : {"Retry", "Use the prediction", "Type a value"})
        dialog->CustomButtons().Add(caption);
    dialog->RadioButtons().Add("Solar flux");
    dialog->RadioButtons().Add("Sun spots");
    dialog->SetVerificationText("Do not show again");
    // Tells the recorded dialog to answer with button 101, radio button 201 and the verification
    // box checked. Custom buttons get ids from 100 upward and radio buttons from 200 upward, in
    // the order they were added.
    ui.Dialogs().AnswerTaskDialog(101, 201, true);

    EXPECT_EQ(dialog->Execute(), 101);
    EXPECT_EQ(dialog->GetRadioButtonResult(), 201);
    EXPECT_TRUE(dialog->GetVerifyResult());
    EXPECT_THAT(Shown().Config.Buttons,
                ElementsAre(plat::TTaskDialogButton{100, "Retry"}, plat::TTaskDialogButton{101, "Use the prediction"},
                            plat::TTaskDialogButton{102, "Type a value"}));
    EXPECT_THAT(Shown().Config.RadioButtons,
                ElementsAre(plat::TTaskDialogButton{200, "Solar flux"}, plat::TTaskDialogButton{201, "Sun spots"}));
    // No default radio button was set, so the first radio id, 200, is passed on.
    EXPECT_EQ(Shown().Config.DefaultRadioButton, 200);
    EXPECT_EQ(dialog->hWnd(), nullptr) << "the dialog is gone";

    // No answer is queued this time, so the recorded dialog returns its default button. With none
    // set, that is the first custom button, 100.
    EXPECT_EQ(dialog->Execute(), 100) << "the default button, the first";
    EXPECT_FALSE(dialog->GetVerifyResult()) << "each Execute starts afresh";
    EXPECT_EQ(dialog->CustomButtons().Count(), 3) << "the lists stay for the next dialog";
}

TEST_F(TaskDialogTest, ADescendantsCaptionsReachThePlatformsDialog)
{
    // TShapingTaskDialog is a descendant that records each create and caption call in Calls and
    // reshapes the captions. The config shows that this reshaping happens before the newline
    // escapes are expanded.
    auto* shaping = new testing::TShapingTaskDialog(form);
    shaping->CustomButtons().Add("Close this warning\\nand go on");
    shaping->RadioButtons().Add("Solar flux");
    // Button and radio objects are created on the form only while the dialog is being built.
    // Counting components before Execute shows that they are all freed again afterwards.
    const int components = form->ComponentCount();
    ui.Dialogs().AnswerTaskDialog(100, 200, false);

    EXPECT_EQ(shaping->Execute(), 100);
    EXPECT_THAT(Shown().Config.Buttons, ElementsAre(plat::TTaskDialogButton{100, "> Close this warning\nand go on"}));
    EXPECT_THAT(Shown().Config.RadioButtons, ElementsAre(plat::TTaskDialogButton{200, "(Solar flux)"}));
    EXPECT_THAT(shaping->Calls, ElementsAre("create button", "caption Close this warning\\nand go on",
                                            "create radio", "text Solar flux"));
    EXPECT_EQ(form->ComponentCount(), components) << "nothing is left of the buttons";
}

TEST_F(TaskDialogTest, TextsGoToTheDialogWithTheirEscapesExpandedWhereThePlatformWantsThat)
{
    dialog->SetTitle("Warning!\\nnow");
    dialog->SetInstruction("Failed\\nto download");
    dialog->SetContent("One\\ntwo \\\\n");
    dialog->SetFooter("F\\nG");
    dialog->SetExpandedText("E\\nF");
    dialog->SetExpandControlText("Hide infos\\n");
    dialog->SetCollapsControlText("Want to know more ?");
    dialog->SetVerificationText("V\\n");
    dialog->CustomButtons().Add("Close this warning\\nand go on");
    // 1500 ASCII characters are cut to 1023. The accented text has 1500 two-byte UTF-8 characters
    // and is cut to 1023 characters, which is 2046 bytes, so the limit counts characters and never
    // splits one.
    dialog->CustomButtons().Add(std::string(1500, 'x'));
    std::string accented;
    for (int i = 0; i < 1500; ++i)
        accented += "\xC3\xA9";
    dialog->RadioButtons().Add(accented);

    // Title, instruction, content, footer and button captions have their escapes expanded.
    // Expanded text, both control texts and the verification text are passed on unchanged.
    const TTaskDialogConfig config = ConfigOf();
    EXPECT_EQ(config.WindowTitle, "Warning!\nnow");
    EXPECT_EQ(config.MainInstruction, "Failed\nto download");
    EXPECT_EQ(config.Content, "One\\ntwo \\n") << "a text with an escaped escape keeps its pairs";
    EXPECT_EQ(config.Footer, "F\nG");
    EXPECT_EQ(config.ExpandedInformation, "E\\nF");
    EXPECT_EQ(config.ExpandedControlText, "Hide infos\\n");
    EXPECT_EQ(config.CollapsedControlText, "Want to know more ?");
    EXPECT_EQ(config.VerificationText, "V\\n");
    EXPECT_EQ(config.Buttons[0].ButtonText, "Close this warning\nand go on");
    EXPECT_EQ(config.Buttons[1].ButtonText, std::string(1023, 'x'));
    EXPECT_EQ(config.RadioButtons[0].ButtonText.size(), 2u * 1023u) << "1023 characters, not bytes";
}

TEST_F(TaskDialogTest, OptionsPositionAndAutoCloseBecomeTheDialogsFlags)
{
    struct Case {
        TTaskDialogOptions options;
        bool customButton;
        bool autoClose;
        TTaskDialogPosition position;
        unsigned flags;
    };
    // Command links become a flag only when a custom button exists. The no-icon variant is used
    // even without a custom button, and it wins when both options are set. Progress bar, marquee,
    // timer and auto-close all need the timer callback. dpOwnerFormCenter adds the
    // relative-to-window flag.
    const Case cases[] = {
        {{}, false, false, dpScreenCenter, 0},
        {{doCommandLinks}, false, false, dpScreenCenter, 0},
        {{doCommandLinks}, true, false, dpScreenCenter, TDF_USE_COMMAND_LINKS},
        {{doCommandLinks, doCommandLinksNoIcon}, true, false, dpScreenCenter, TDF_USE_COMMAND_LINKS_NO_ICON},
        {{doCommandLinksNoIcon}, false, false, dpScreenCenter, TDF_USE_COMMAND_LINKS_NO_ICON},
        {{doHyperlinks, doExpandedDefault, doExpandedFooter, doAllowMinimize, doVerifyChecked, doNoDefaultRadioButton,
          doAllowDialogCancel},
         false, false, dpOwnerFormCenter,
         TDF_ENABLE_HYPERLINKS | TDF_EXPANDED_BY_DEFAULT | TDF_EXPAND_FOOTER_AREA | TDF_CAN_BE_MINIMIZED |
             TDF_VERIFICATION_FLAG_CHECKED | TDF_NO_DEFAULT_RADIO_BUTTON | TDF_ALLOW_DIALOG_CANCELLATION |
             TDF_POSITION_RELATIVE_TO_WINDOW},
        {{doProgressBar}, false, false, dpScreenCenter, TDF_SHOW_PROGRESS_BAR | TDF_CALLBACK_TIMER},
        {{doProgressBarMarquee}, false, false, dpScreenCenter, TDF_SHOW_MARQUEE_PROGRESS_BAR | TDF_CALLBACK_TIMER},
        {{doTimer}, false, false, dpScreenCenter, TDF_CALLBACK_TIMER},
        {{}, false, true, dpScreenCenter, TDF_CALLBACK_TIMER},
    };
    for (const Case& c : cases) {
        // Clear resets the options and buttons from the previous case. The auto-close setting and
        // the position are set again for every case.
        dialog->Clear();
        dialog->SetOptions(c.options);
        if (c.customButton)
            dialog->CustomButtons().Add("Go");
        dialog->SetAutoClose(c.autoClose);
        dialog->SetDialogPosition(c.position);
        EXPECT_EQ(ConfigOf().Flags, c.flags) << std::hex << c.flags;
    }

    dialog->Clear();
    dialog->SetCommonButtons({cbOK, cbYes, cbNo, cbCancel, cbRetry, cbClose});
    // Each of the six common buttons sets its own bit, so all six together give 0x3F, the low six
    // bits.
    EXPECT_EQ(ConfigOf().CommonButtons, 0x3Fu);
}

TEST_F(TaskDialogTest, IconsAreTheNumbersOfTheCommonControlsPictures)
{
    const int mainIds[] = {17, 84, 99, 98, 81, 0, 78};
    // Icons are passed as fixed resource ids, indexed by enum value. tiBlank maps to 17 rather
    // than 0, and the footer's tfiBlank maps to 0.
    for (int icon = tiBlank; icon <= tiShield; ++icon) {
        dialog->SetIcon(static_cast<TTaskDialogIcon>(icon));
        EXPECT_EQ(ConfigOf().MainIcon, mainIds[icon]) << icon;
    }
    const int footerIds[] = {0, 84, 99, 98, 0xFFFD, 0xFFFC};
    for (int icon = tfiBlank; icon <= tfiShield; ++icon) {
        dialog->SetFooterIcon(static_cast<TTaskDialogFooterIcon>(icon));
        EXPECT_EQ(ConfigOf().FooterIcon, footerIds[icon]) << icon;
    }

    // A 16×16 PNG is built in memory so that the custom icon has a real picture behind it. The
    // width checked through MainIconHandle shows that the handle carries that picture.
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    picture.save(&buffer, "PNG");
    TIcon icon;
    icon.LoadFromBytes({reinterpret_cast<const std::uint8_t*>(png.constData()), static_cast<std::size_t>(png.size())});
    dialog->SetCustomIcon(icon);
    const TTaskDialogConfig config = ConfigOf();
    EXPECT_TRUE(config.Flags & TDF_USE_HICON_MAIN);
    ASSERT_NE(config.MainIconHandle, nullptr);
    EXPECT_EQ(config.MainIconHandle->GetWidth(), 16);
}

TEST_F(TaskDialogTest, TheDialogBelongsToTheModalParentTheOwnerFormOrTheApplication)
{
    // By default the dialog belongs to the form that owns the component. SetApplicationIsParent
    // makes the parent null, and an explicit modal parent takes precedence over both.
    EXPECT_EQ(ConfigOf().Parent, form);
    dialog->SetApplicationIsParent(true);
    EXPECT_EQ(ConfigOf().Parent, nullptr);
    auto* other = new TForm(Application);
    dialog->SetModalParent(other);
    EXPECT_EQ(ConfigOf().Parent, other);
    // Deleting the modal parent must clear the component's reference to it, otherwise the next
    // Execute would pass a freed form to the platform.
    delete other;
    EXPECT_EQ(dialog->GetModalParent(), nullptr) << "a freed parent is forgotten";

    auto* ownerless = new TVezTaskDialog(nullptr);
    ownerless->Execute();
    EXPECT_EQ(Shown().Config.Parent, nullptr);
    delete ownerless;
}

// Records every steering call in the shared log. ShowModal runs the WhileShown callback, so a test
// can act while the form is "open", and returns 7 so that the emulated path can be told apart from
// the native one.
class FakeMessageForm : public IVezMessageForm {
public:
    explicit FakeMessageForm(EventLog& Log, std::function<void()> WhileShown) : FLog(Log), FWhileShown(WhileShown) {}
    int ShowModal() override
    {
        FLog.Add("shown");
        FWhileShown();
        return 7;
    }
    void ClickButton(int ButtonID) override { FLog.Add("click " + std::to_string(ButtonID)); }
    void EnableButton(int ButtonID, bool Enabled) override
    {
        FLog.Add("enable " + std::to_string(ButtonID) + (Enabled ? " on" : " off"));
    }
    void UpdateDialog() override { FLog.Add("update"); }
    void Close() override { FLog.Add("close"); }

private:
    EventLog& FLog;
    std::function<void()> FWhileShown;
};

TEST_F(TaskDialogTest, OldPlatformsAndnndAlwaysGetTheEmulatedFormWhichTheComponentSteersWhileItIsShown)
{
    std::function<void()> whileShown = [] {};
    // The factory must receive the very component that is executing. It returns a fresh fake form
    // for each Execute.
    SetMessageFormFactory([&](TCustomVezTaskDialog& Dialog) {
        EXPECT_EQ(&Dialog, dialog);
        return std::make_unique<FakeMessageForm>(log, whileShown);
    });
    struct Case {
        int major;
        int commonControls;
        TNonNativeDialog choice;
        bool native;
    };
    // The native dialog is used only when the major version is at least 6, the common controls
    // version is at least 6, and the choice is nndAuto. A major version of 10 with controls 0x106
    // still counts as native. nndAlways forces the emulated form.
    for (const Case c : {Case{6, 6, nndAuto, true}, Case{5, 6, nndAuto, false}, Case{6, 5, nndAuto, false},
                         Case{6, 6, nndAlways, false}, Case{10, 0x106, nndAuto, true}}) {
        TOSVersionInfo version = ui.Base().Platform().GetVersionEx();
        version.MajorVersion = c.major;
        ui.Base().Platform().SetVersionEx(version);
        ui.Base().Platform().SetCommonControlsVersion({c.commonControls, 0, 0, 0});
        dialog->SetNonNativeDialog(c.choice);
        const std::size_t shownBefore = ui.Dialogs().TaskDialogs().size();
        log.Clear();
        EXPECT_EQ(dialog->Execute(), c.native ? IDOK : 7);
        EXPECT_EQ(ui.Dialogs().TaskDialogs().size(), shownBefore + (c.native ? 1 : 0)) << c.major << c.commonControls;
        // A native run leaves the log empty. An emulated run logs exactly "shown".
        EXPECT_EQ(log.Entries().size(), c.native ? 0u : 1u);
    }

    dialog->SetNonNativeDialog(nndAlways);
    whileShown = [&] {
        dialog->ClickButton(100);
        dialog->EnableButton(101, false);
        dialog->SetContent("new");
        // Setting the same content a second time produces no second "update", so the form is
        // refreshed only when a text really changes.
        dialog->SetContent("new");
        dialog->Close();
    };
    log.Clear();
    dialog->Execute();
    EXPECT_THAT(log.Entries(), ElementsAre("shown", "click 100", "enable 101 off", "update", "close"));
    log.Clear();
    // Once ShowModal returns, the component drops the form, and later steering calls reach
    // nothing.
    dialog->ClickButton(100);
    dialog->Close();
    EXPECT_TRUE(log.Entries().empty()) << "the form is gone";

    // An empty factory leaves no form to emulate with, so Execute returns -1 instead of showing
    // anything.
    SetMessageFormFactory({});
    EXPECT_EQ(dialog->Execute(), -1) << "no emulated form to show";
}

TEST_F(TaskDialogTest, NotificationsBecomeTheEventsInOrderAndARefusingCloseKeepsTheDialogOpen)
{
    dialog->CustomButtons().Add("Close this warning");
    dialog->RadioButtons().Add("One");
    dialog->RadioButtons().Add("Two");
    dialog->SetVerificationText("Again");
    dialog->SetOptions({doHyperlinks});
    dialog->OnDialogCreated = [&](TObject* Sender) {
        EXPECT_EQ(Sender, dialog);
        EXPECT_NE(dialog->hWnd(), nullptr);
        log.Add("created");
    };
    dialog->OnDialogRadioClick = [&](TObject*, int Id) { log.Add("radio " + std::to_string(Id)); };
    dialog->OnDialogVerifyClick = [&](TObject*, bool Checked) { log.Add(Checked ? "verify on" : "verify off"); };
    dialog->OnDialogHyperlinkClick = [&](TObject*, const std::string& HRef) { log.Add("link " + HRef); };
    dialog->OnDialogButtonClick = [&](TObject*, int Id) { log.Add("button " + std::to_string(Id)); };
    int closeAsked = 0;
    // CanClose arrives as true. Refusing the first request makes the window ignore the first click
    // on 100 and stay open. The second click is allowed, which is why "button 100" appears twice
    // in the log and the dialog ends with 100.
    dialog->OnDialogClose = [&](TObject*, bool& CanClose) {
        EXPECT_TRUE(CanClose);
        CanClose = ++closeAsked == 2;
        log.Add(CanClose ? "close allowed" : "close refused");
    };
    ui.Dialogs().WhileTaskDialogShown([](TRecordingTaskDialogWindow& Window) {
        Window.ClickRadioButton(201);
        Window.ClickVerification(true);
        Window.ClickLink("https://example.org/wwv.txt");
        Window.ClickButton(100);
        EXPECT_FALSE(Window.Closed());
    });
    ui.Dialogs().AnswerTaskDialog(100);

    EXPECT_EQ(dialog->Execute(), 100);
    EXPECT_THAT(log.Entries(), ElementsAre("created", "radio 201", "verify on", "link https://example.org/wwv.txt",
                                           "button 100", "close refused", "button 100", "close allowed"));
    // A hyperlink handler replaces the default link behaviour, so the shell opens nothing.
    EXPECT_TRUE(ui.Base().Shell().Opened().empty()) << "the handler took the link";
}

TEST_F(TaskDialogTest, ALinkWithoutAHandlerOpensOnlyWhenItIsAWebOrMailLink)
{
    dialog->SetOptions({doHyperlinks});
    ui.Dialogs().WhileTaskDialogShown([](TRecordingTaskDialogWindow& Window) {
        // Without a handler, only http and https links, in any letter case, and mailto links reach
        // the shell. File, script, local path and relative links are ignored.
        for (const char* link : {"https://www.example.org/wwv.txt", "HTTP://example.org", "mailto:f6abc@example.org",
                                 "file:///etc/passwd", "javascript:alert(1)", "C:\\Windows\\notepad.exe", "wwv.txt"})
            Window.ClickLink(link);
    });
    dialog->Execute();
    EXPECT_THAT(ui.Base().Shell().Opened(),
                ElementsAre("https://www.example.org/wwv.txt", "HTTP://example.org", "mailto:f6abc@example.org"));
}

TEST_F(TaskDialogTest, TimerTicksDriveTheProgressBarAndTheAutoClose)
{
    dialog->SetOptions({doProgressBar});
    dialog->SetProgressBarMin(10);
    dialog->SetProgressBarMax(500);
    dialog->OnDialogTimer = log.Notify("timer");
    int pos = 0;
    // Each tick raises OnDialogTimer and then OnDialogProgress. The handler moves the position by
    // 50 and switches to the paused state once the position is past 50.
    dialog->OnDialogProgress = [&](TObject*, std::int32_t& Pos, TTaskDialogProgressState& State) {
        Pos = pos += 50;
        State = pos > 50 ? psPaused : psNormal;
    };
    ui.Dialogs().WhileTaskDialogShown([](TRecordingTaskDialogWindow& Window) {
        Window.Tick();
        Window.Tick();
    });
    dialog->Execute();
    std::vector<std::string> sent;
    // Each message is written as its number above 0x400, then its wParam and lParam, so the
    // expected list reads as a trace of what was sent.
    for (const TTaskDialogMessage& m : Shown().Messages)
        sent.push_back(std::to_string(m.Msg - 0x400) + ":" + std::to_string(m.WParam) + ":" + std::to_string(m.LParam));
    // The range goes out once, before any tick. It carries the minimum in the low 16 bits and the
    // maximum in the high 16 bits: 10 | (500 << 16) = 32768010.
    const std::string range = std::to_string(10 | (500 << 16));
    EXPECT_THAT(sent, ElementsAre("105:0:" + range, "106:50:0", "104:1:0", "106:100:0", "104:3:0"));
    EXPECT_THAT(log.Entries(), ElementsAre("timer", "timer"));

    dialog->Clear();
    dialog->SetOptions({doProgressBarMarquee});
    // Without a progress handler, a marquee bar gets only its single start message and no per-tick
    // updates.
    dialog->OnDialogProgress = nullptr;
    dialog->Execute();
    ASSERT_EQ(Shown().Messages.size(), 1u);
    EXPECT_EQ(Shown().Messages[0].Msg, static_cast<unsigned>(TDM_SET_PROGRESS_BAR_MARQUEE));
    EXPECT_EQ(Shown().Messages[0].LParam, 10);

    // Closing clicks the default button; without one the dialog's first button.
    struct Case {
        bool autoClose;
        int timeOutMs;
        int defaultButton;
        int ticksToClose;  // 0: never closes
        int closedWith;
    };
    dialog->Clear();
    dialog->CustomButtons().Add("First");
    dialog->CustomButtons().Add("Second");
    dialog->OnDialogTimer = nullptr;
    // With a 1000 ms time-out, the dialog closes on tick 11 and clicks the default button, or the
    // first button, 100, when the default is 0. A zero time-out, or auto-close switched off, never
    // closes the dialog.
    for (const Case c : {Case{true, 1000, 101, 11, 101}, Case{true, 1000, 0, 11, 100}, Case{true, 0, 101, 0, 0},
                         Case{false, 1000, 101, 0, 0}}) {
        dialog->SetAutoClose(c.autoClose);
        dialog->SetAutoCloseTimeOut(c.timeOutMs);
        dialog->SetDefaultButton(c.defaultButton);
        int ticks = 0;
        ui.Dialogs().WhileTaskDialogShown([&](TRecordingTaskDialogWindow& Window) {
            // The loop stops after 30 ticks so that a dialog that never closes cannot hang the
            // test. The final click on 100 then ends that dialog.
            while (!Window.Closed() && ticks < 30) {
                ++ticks;
                Window.Tick();
            }
            EXPECT_EQ(Window.Closed(), c.ticksToClose > 0);
            Window.ClickButton(100);
        });
        const int result = dialog->Execute();
        if (c.ticksToClose) {
            EXPECT_EQ(ticks, c.ticksToClose);
            EXPECT_EQ(result, c.closedWith);
        }
    }
}

TEST_F(TaskDialogTest, WhileShownTheComponentSteersTheDialogAndAfterwardsLeavesItAlone)
{
    dialog->CustomButtons().Add("Go");
    dialog->SetContent("old");
    ui.Dialogs().WhileTaskDialogShown([&](TRecordingTaskDialogWindow& Window) {
        // Every steering call is turned into a message to the live window. Setting content to its
        // current value, "old", sends nothing.
        dialog->EnableButton(100, false);
        EXPECT_FALSE(Window.ButtonEnabled(100));
        dialog->ElevateButton(100, true);
        dialog->SetContent("old");
        dialog->SetContent("new content");
        dialog->SetExpandedText("more");
        dialog->SetFooter("foot");
        dialog->SetInstruction("Do it");
        // The click message is still sent while the button is disabled, but the window ignores it.
        // It takes the second click, after the button is enabled again, to close the dialog.
        dialog->ClickButton(100);
        EXPECT_FALSE(Window.Closed()) << "a disabled button does not click";
        dialog->EnableButton(100, true);
        dialog->ClickButton(100);
    });
    EXPECT_EQ(dialog->Execute(), 100);
    std::vector<std::string> sent;
    for (const TTaskDialogMessage& m : Shown().Messages)
        sent.push_back(std::to_string(m.Msg - 0x400) + ":" + std::to_string(m.WParam) + ":" + m.Text);
    // The messages expected, in order, are: enable, elevate, four text updates, numbered 0 to 3 by
    // element, the ignored click, enable again, and the final click.
    EXPECT_THAT(sent, ElementsAre("111:100:", "115:100:", "114:0:new content", "114:1:more", "114:2:foot",
                                  "114:3:Do it", "102:100:", "111:100:", "102:100:"));

    const std::size_t count = Shown().Messages.size();
    // After the window closes, steering calls send nothing. Setters still store their values, so
    // GetContent returns "after".
    dialog->ClickButton(100);
    dialog->EnableButton(100, false);
    dialog->SetContent("after");
    dialog->Close();
    EXPECT_EQ(Shown().Messages.size(), count) << "nothing reaches a closed dialog";
    EXPECT_EQ(dialog->GetContent(), "after");
}

class FailingHelpViewer : public IHelpViewer {
public:
    TOpenResult ShowContents(const std::string&) override { return TOpenResult::Failure("No help"); }
    TOpenResult ShowContext(const std::string&, int) override
    {
        return TOpenResult::Failure("Cannot open the help file SKELDA.CHM");
    }
};

TEST_F(TaskDialogTest, HelpShowsTheContextOrSaysWhyItCannot)
{
    Application->SetHelpFile("SKELDA.CHM");
    Application->SetTitle("SKELDA");
    auto pressHelp = [&] {
        // Each run presses the dialog's help button once and then lets the dialog end.
        ui.Dialogs().WhileTaskDialogShown([](TRecordingTaskDialogWindow& Window) { Window.PressHelp(); });
        dialog->Execute();
    };
    pressHelp();
    // With no help context set, pressing help does nothing.
    EXPECT_TRUE(ui.Base().Help().Requests().empty()) << "no help context";

    dialog->SetHelpContext(42);
    pressHelp();
    EXPECT_THAT(ui.Base().Help().Requests(), ElementsAre(RecordingHelpViewer::TRequest{"SKELDA.CHM", false, 42}));

    FailingHelpViewer failing;
    // With a viewer that fails, the component shows the viewer's reason in a message box. It adds
    // a full stop, uses the application title as the caption and uses the stop icon.
    Env().Help = &failing;
    pressHelp();
    ASSERT_EQ(ui.Dialogs().Shown().size(), 1u);
    EXPECT_EQ(ui.Dialogs().Shown()[0].Text, "Cannot open the help file SKELDA.CHM.");
    EXPECT_EQ(ui.Dialogs().Shown()[0].Caption, "SKELDA");
    EXPECT_EQ(ui.Dialogs().Shown()[0].Flags, static_cast<unsigned>(MB_ICONSTOP));

    // Each right-to-left BiDi mode adds the RTL reading flag to the message box.
    for (const TBiDiMode mode : {bdRightToLeft, bdRightToLeftReadingOnly, bdRightToLeftNoAlign}) {
        Application->SetBiDiMode(mode);
        pressHelp();
        EXPECT_EQ(ui.Dialogs().Shown().back().Flags, static_cast<unsigned>(MB_ICONSTOP | MB_RTLREADING)) << mode;
    }
    // Application is shared by all tests, so its BiDi mode is put back here.
    Application->SetBiDiMode(bdLeftToRight);
}

TEST_F(TaskDialogTest, ClearEmptiesEverythingButKeepsTheSettingsOfTheComponent)
{
    dialog->SetTitle("T");
    dialog->SetInstruction("I");
    dialog->SetContent("C");
    dialog->SetFooter("F");
    dialog->SetVerificationText("V");
    dialog->SetExpandedText("E");
    dialog->SetExpandControlText("X");
    dialog->SetCollapsControlText("Y");
    dialog->CustomButtons().Add("B");
    dialog->RadioButtons().Add("R");
    dialog->SetCommonButtons({cbOK});
    dialog->SetIcon(tiWarning);
    dialog->SetFooterIcon(tfiInformation);
    dialog->SetDefaultButton(101);
    dialog->SetDefaultRadioButton(201);
    dialog->SetOptions({doHyperlinks});
    dialog->SetAutoCloseTimeOut(10000);
    dialog->SetDialogPosition(dpOwnerFormCenter);

    // Clear empties the texts, buttons, icons, defaults and options. The default radio button
    // returns to 200. The time-out, the position and the version are kept.
    dialog->Clear();
    for (const std::string& text :
         {dialog->GetTitle(), dialog->GetInstruction(), dialog->GetContent(), dialog->GetFooter(),
          dialog->GetVerificationText(), dialog->GetExpandedText(), dialog->GetExpandControlText(),
          dialog->GetCollapsControlText()})
        EXPECT_EQ(text, "");
    EXPECT_EQ(dialog->CustomButtons().Count() + dialog->RadioButtons().Count(), 0);
    EXPECT_TRUE(dialog->GetCommonButtons().Empty());
    EXPECT_EQ(dialog->GetIcon(), tiBlank);
    EXPECT_EQ(dialog->GetFooterIcon(), tfiBlank);
    EXPECT_EQ(dialog->GetDefaultButton(), 0);
    EXPECT_EQ(dialog->GetDefaultRadioButton(), 200);
    EXPECT_TRUE(dialog->GetOptions().Empty());
    EXPECT_EQ(dialog->GetAutoCloseTimeOut(), 10000);
    EXPECT_EQ(dialog->GetDialogPosition(), dpOwnerFormCenter);
    EXPECT_EQ(dialog->GetVersion(), "1.7.3.1");
}

TEST_F(TaskDialogTest, AComponentFreedByItsOwnHandlerLeavesTheDialogToEndAlone)
{
    dialog->CustomButtons().Add("Go");
    // The handler deletes the component while the dialog is still open. The dialog then closes
    // with 100 by itself, with no close event and no reaction to the later tick.
    dialog->OnDialogButtonClick = [&](TObject*, int) { delete dialog; };
    dialog->OnDialogClose = [&](TObject*, bool& CanClose) { CanClose = false; };
    ui.Dialogs().WhileTaskDialogShown([](TRecordingTaskDialogWindow& Window) {
        Window.ClickButton(100);
        EXPECT_TRUE(Window.Closed()) << "no close event from a freed component";
        Window.Tick();
    });
    // The pointer is copied so that Execute can be called on it even though the object is
    // destroyed during the call. Only the return value is used afterwards, and the form holds no
    // components any more.
    auto* executing = dialog;
    EXPECT_EQ(executing->Execute(), 100);
    EXPECT_EQ(form->ComponentCount(), 0);
}

}  // namespace
}  // namespace skelda::foundation
