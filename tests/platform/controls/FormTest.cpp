/*
 * Tests TForm against the test environment: a modal loop that runs queued idle work until a modal
 * result is set, what Close does with the action its handlers choose, the main form ending the
 * program, and the order of form events and of WM_ACTIVATE. They also cover centring, reports of
 * exceptions thrown in handlers, message boxes through the dialog service, the native QWidget's
 * size limits per border style, raising, and reading-order inheritance with its DrawText flags.
 * Each test gets a fresh UiTestEnvironment and an unshown main form owned by Application. Code
 * that must run inside ShowModal is queued with WhenIdle before the call, since ShowModal does not
 * return until its loop ends.
 */
#include "TestControls.h"

#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/graphics/CanvasFlags.h"
#include "platform/controls/forms/FocusManager.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/forms/TScreen.h"
#include "platform/controls/services/DialogService.h"
#include "platform/core/Exception.h"
#include "platform/testing/UiTestEnvironment.h"
#include "platform/testing/WindowRestackCounter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QWidget>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;

namespace {

class FormTest : public ::testing::Test {
protected:
    UiTestEnvironment ui;
    EventLog log;
    // Created but not shown; tests that need it visible call Show.
    TForm* mainForm = new TForm(Application);
};

TEST_F(FormTest, ShowModalRunsUntilAButtonSetsTheModalResult)
{
    auto* mainEdit = AddControl<TLoggingControl>(*mainForm, Bounds(0, 0, 50, 20));
    mainForm->Show();
    mainEdit->SetFocus();

    auto* dialog = new TForm(Application);
    dialog->SetBorderStyle(bsDialog);
    auto* edit = AddControl<TLoggingControl>(*dialog, Bounds(0, 0, 50, 20));
    auto* ok = AddControl<TTestButton>(*dialog, Bounds(0, 30, 50, 20));
    ok->Default = true;
    ok->ModalResult = mrOk;
    dialog->OnShow = log.Notify("show");
    dialog->OnHide = log.Notify("hide");
    // ShowModal blocks, so the checks and the Enter key are queued to run inside its loop once it
    // goes idle.
    ui.Queue().WhenIdle([&] {
        log.Add(dialog->IsModal() && FocusManager::Focused() == edit ? "modal, edit focused" : "not as expected");
        // Enter clicks the default button, whose ModalResult mrOk ends the loop and becomes
        // ShowModal's result.
        ui.Simulator().KeyPress(VK_RETURN);
    });

    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(ok->Clicks, 1);
    EXPECT_FALSE(dialog->GetVisible());
    EXPECT_FALSE(dialog->IsModal());
    // When the modal form hides, the form that was active and its focused control get focus back.
    EXPECT_EQ(Screen->ActiveForm(), mainForm);
    EXPECT_EQ(FocusManager::Focused(), mainEdit);
    EXPECT_THAT(log.Entries(), ElementsAre("show", "modal, edit focused", "hide"));
}

TEST_F(FormTest, AModalLoopWithNothingToEndItGivesUpInsteadOfHanging)
{
    auto* dialog = new TForm(Application);
    // With no queued work and no modal result, nothing could end the loop. ShowModal throws
    // instead of blocking, and leaves the form hidden and not modal.
    EXPECT_THROW(dialog->ShowModal(), EInvalidOperation);
    EXPECT_FALSE(dialog->GetVisible());
    EXPECT_FALSE(dialog->IsModal());

    dialog->Show();
    EXPECT_THROW(dialog->ShowModal(), EInvalidOperation) << "a showing form cannot become modal";
}

TEST_F(FormTest, FormsBehindAModalFormTakeNoInput)
{
    auto* behind = AddControl<TTestButton>(*mainForm, Bounds(0, 0, 50, 20));
    mainForm->Show();
    auto* dialog = new TForm(Application);
    auto* inside = AddControl<TTestButton>(*dialog, Bounds(0, 0, 50, 20));
    ui.Queue().WhenIdle([&] {
        // This click on the main form's button comes while the dialog is modal and is dropped; the
        // dialog's own button still counts its click.
        ui.Simulator().Click(*behind, {5, 5});
        ui.Simulator().Click(*inside, {5, 5});
        // A modal result set from code ends the loop without any button.
        dialog->SetModalResult(mrCancel);
    });

    dialog->ShowModal();
    EXPECT_EQ(behind->Clicks, 0);
    EXPECT_EQ(inside->Clicks, 1);
    // Once ShowModal has returned, the main form takes input again.
    ui.Simulator().Click(*behind, {5, 5});
    EXPECT_EQ(behind->Clicks, 1);
}

TEST_F(FormTest, CloseActsOnTheActionTheHandlersChoose)
{
    struct Case {
        const char* name;
        bool canClose;
        TCloseAction action;
        bool visibleAfter;
        // A caFree form is freed only when the queue is pumped, not inside Close.
        bool freedAfterPump;
        TWindowState state;
    };
    const Case cases[] = {
        {"refused", false, caHide, true, false, wsNormal},
        {"hidden", true, caHide, false, false, wsNormal},
        {"kept", true, caNone, true, false, wsNormal},
        {"minimized", true, caMinimize, true, false, wsMinimized},
        {"freed", true, caFree, false, true, wsNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* form = new TForm(Application);
        // The reference goes null when the form is freed, which lets the freed case be told apart
        // without reading the form.
        const TControlRef<TForm> alive(form);
        form->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = c.canClose; };
        form->OnClose = [&](TObject*, TCloseAction& action) {
            // OnClose is handed caHide first, and the handler's change picks what Close does.
            EXPECT_EQ(action, caHide) << "the default action";
            action = c.action;
        };
        form->Show();

        form->Close();
        ui.Pump();
        // ASSERT so that a freed form is never read below.
        ASSERT_EQ(!alive, c.freedAfterPump);
        if (!alive)
            continue;
        EXPECT_EQ(form->GetVisible(), c.visibleAfter);
        EXPECT_EQ(form->GetWindowState(), c.state);
        // Forms that survived are deleted here, so each case starts without the form of the case
        // before.
        delete form;
    }
    // None of these forms is the main form, so closing them, freeing included, must not end the
    // program.
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(FormTest, ClosingTheMainFormEndsTheProgram)
{
    // The first form made through CreateForm becomes the main form.
    auto* form = Application->CreateForm<TForm>();
    ASSERT_EQ(Application->MainForm(), form);
    form->Show();
    form->Close();
    // Closing the main form sets Terminated, but the form is still alive here and the test deletes
    // it.
    EXPECT_TRUE(Application->Terminated());
    delete form;
    // Deleting the main form clears MainForm.
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(FormTest, CreationShowingAndDestructionRunTheFormsEvents)
{
    struct TLoggedForm : TForm {
        TLoggedForm(TComponent* AOwner, EventLog& log) : TForm(AOwner)
        {
            OnCreate = log.Notify("create");
            OnShow = log.Notify("show");
            OnHide = log.Notify("hide");
            OnActivate = log.Notify("activate");
            OnDestroy = log.Notify("destroy");
        }
    };
    // CreateForm passes the log on to the constructor. OnCreate, set inside that constructor,
    // still fires, so the create event comes after construction has set the handlers.
    auto* form = CreateForm<TLoggedForm>(Application, log);
    form->Show();
    form->Hide();
    delete form;
    // Show both shows and activates the form. Hide adds no deactivate entry because OnDeactivate
    // is not set.
    EXPECT_THAT(log.Entries(), ElementsAre("create", "show", "activate", "hide", "destroy"));
}

TEST_F(FormTest, ScreenCenterPutsTheFormInTheMiddleOfTheWorkArea)
{
    auto* form = new TForm(Application);
    form->SetBounds(0, 0, 200, 100);
    form->SetPosition(poScreenCenter);
    form->Show();
    const TRect area = Screen->WorkAreaRect();
    // Integer division: with a work area 1000 wide starting at 0, the left is (1000 - 200) / 2 =
    // 400.
    EXPECT_EQ(form->GetLeft(), area.Left + (area.Width() - 200) / 2);
    EXPECT_EQ(form->GetTop(), area.Top + (area.Height() - 100) / 2);
}

TEST_F(FormTest, AnExceptionInAnEventHandlerIsReportedAndTheProgramGoesOn)
{
    auto* button = AddControl<TTestButton>(*mainForm, Bounds(0, 0, 50, 20));
    int clicks = 0;
    button->OnClick = [&](TObject*) {
        // Only the first click throws, so the second shows the program goes on after the report.
        if (++clicks == 1)
            throw EInvalidOperation("The click failed");
    };
    mainForm->Show();

    ui.Simulator().Click(*button, {5, 5});
    ui.Clock().Advance(1000);
    ui.Simulator().Click(*button, {5, 5});
    EXPECT_EQ(clicks, 2);
    // With no OnException set, the exception is shown as one stop box, and a full stop is added to
    // its text.
    ASSERT_EQ(ui.Dialogs().Shown().size(), 1u);
    EXPECT_EQ(ui.Dialogs().Shown()[0].Text, "The click failed.");
    EXPECT_EQ(ui.Dialogs().Shown()[0].Flags, MB_OK | MB_ICONSTOP);

    std::vector<std::string> handled;
    // With OnException set, the handler gets the control whose event threw and the message without
    // the added full stop, and no box is shown.
    Application->OnException = [&](TObject* sender, const Exception& e) {
        handled.push_back((sender == button ? "button: " : "other: ") + e.Message());
    };
    // Resetting the count makes the next click the throwing one again.
    clicks = 0;
    ui.Clock().Advance(1000);
    ui.Simulator().Click(*button, {5, 5});
    EXPECT_THAT(handled, ElementsAre("button: The click failed"));
    EXPECT_EQ(ui.Dialogs().Shown().size(), 1u);
}

TEST_F(FormTest, MessageBoxesGoThroughTheDialogService)
{
    Application->SetTitle("SKELDA");
    // The queued answer makes the first box return IDNO.
    ui.Dialogs().Answer(IDNO);
    EXPECT_EQ(Application->MessageBox("Save?", "Question", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
    ShowMessage("Done");
    // No answer is queued for this box, and it returns IDCANCEL, the button MB_DEFBUTTON2 picks
    // from Retry and Cancel.
    EXPECT_EQ(Application->MessageBox("Retry?", "Question", MB_RETRYCANCEL | MB_DEFBUTTON2), IDCANCEL);
    ASSERT_EQ(ui.Dialogs().Shown().size(), 3u);
    // Entry 1 is ShowMessage's box: it is captioned with the application title and has no flags
    // but MB_OK.
    EXPECT_EQ(ui.Dialogs().Shown()[1].Caption, "SKELDA");
    EXPECT_EQ(ui.Dialogs().Shown()[1].Flags, MB_OK);

    struct Case {
        unsigned flags;
        int defaultId;
    };
    for (const Case& c : {Case{MB_OK, IDOK}, Case{MB_YESNO | MB_DEFBUTTON2, IDNO},
                          Case{MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE}, Case{MB_OKCANCEL | MB_DEFBUTTON3, IDOK}})
        EXPECT_EQ(MessageBoxDefaultId(c.flags), c.defaultId) << c.flags;
}

TEST_F(FormTest, TheGlassFrameIsKeptButChangesNothing)
{
    mainForm->SetClientWidth(200);
    mainForm->SetClientHeight(100);
    EXPECT_FALSE(mainForm->GlassFrame().GetEnabled());
    EXPECT_EQ(mainForm->GlassFrame().GetTop(), 0);
    mainForm->GlassFrame().SetEnabled(true);
    mainForm->GlassFrame().SetTop(30);
    TGlassFrame copy;
    copy.Assign(mainForm->GlassFrame());
    EXPECT_TRUE(copy.GetEnabled());
    EXPECT_EQ(copy.GetTop(), 30);
    // Enabling the glass frame and setting its top leave the client rectangle as it was.
    EXPECT_EQ(mainForm->GetClientRect(), Rect(0, 0, 200, 100));
}

// A window manager offers resize and maximise unless the window's minimum size is its maximum.
TEST_F(FormTest, AFormWithoutASizingBorderIsFixedAtEverySizeGivenFromCode)
{
    struct Case {
        TFormBorderStyle style;
        // Whether the native widget's minimum and maximum are both pinned to the client size.
        bool fixed;
    };
    for (const Case& c : {Case{bsDialog, true}, Case{bsSingle, true}, Case{bsToolWindow, true},
                          Case{bsSizeable, false}, Case{bsSizeToolWin, false}}) {
        auto* form = new TForm(Application);
        form->SetBorderStyle(c.style);
        form->SetBounds(10, 10, 300, 200);
        form->Show();
        // Handle gives the QWidget that the window manager sees.
        QWidget* widget = form->Handle();
        // The widget's size always equals the client size. The pins must follow it after SetBounds
        // and after the client size setters, not only at Show.
        const auto sizeLimits = [&] {
            if (c.fixed) {
                EXPECT_EQ(widget->minimumSize(), QSize(form->GetClientWidth(), form->GetClientHeight())) << c.style;
                EXPECT_EQ(widget->maximumSize(), widget->minimumSize()) << c.style;
            } else {
                EXPECT_EQ(widget->minimumSize(), QSize(0, 0)) << c.style;
                EXPECT_EQ(widget->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) << c.style;
            }
            EXPECT_EQ(widget->size(), QSize(form->GetClientWidth(), form->GetClientHeight())) << c.style;
        };
        sizeLimits();
        form->SetBounds(20, 20, 420, 330);
        sizeLimits();
        form->SetClientWidth(150);
        form->SetClientHeight(90);
        sizeLimits();
        // 150 x 90 confirms that the client size setters reached the widget.
        EXPECT_EQ(widget->size(), QSize(150, 90)) << c.style;
        delete form;
    }
}

}  // namespace

namespace {

// Each form logs the WM_ACTIVATE it hears, with the form LParam names, then its own event.
struct TActivationForm : TForm {
    // Log is held by reference, so it must outlive the form. FName labels this form's entries and
    // the entries of forms that name it.
    TActivationForm(TComponent* AOwner, EventLog& Log, std::string Name) : TForm(AOwner), FLog(Log), FName(std::move(Name))
    {
        OnActivate = Log.Notify(FName + " activate");
        OnDeactivate = Log.Notify(FName + " deactivate");
    }
    void Dispatch(TMessage& Message) override
    {
        if (Message.Msg == WM_ACTIVATE) {
            // LParam holds the other window's handle. FindWindowControl maps it back to its
            // control, and a handle that maps to no TActivationForm is logged as none.
            auto* other = dynamic_cast<TActivationForm*>(FindWindowControl(static_cast<HWND>(Message.LParam)));
            FLog.Add(FName + (Message.WParam == WA_INACTIVE ? " WM_ACTIVATE inactive for " : " WM_ACTIVATE active from ") +
                     (other ? other->FName : "none"));
        }
        // Logging comes before the base dispatch, so the expected order shows WM_ACTIVATE reaching
        // the form before OnActivate or OnDeactivate fires.
        TForm::Dispatch(Message);
    }
    EventLog& FLog;
    std::string FName;
};

TEST_F(FormTest, FormsHearWmActivateBeforeTheirActivationEvents)
{
    auto* first = CreateForm<TActivationForm>(Application, log, "first");
    auto* second = CreateForm<TActivationForm>(Application, log, "second");
    first->Show();
    second->Show();
    first->Activate();
    // Showing first activates it from none. Showing second deactivates first for second and
    // activates second from first. Activate on first then reverses the pair.
    EXPECT_THAT(log.Entries(),
                ElementsAre("first WM_ACTIVATE active from none", "first activate",
                            "first WM_ACTIVATE inactive for second", "first deactivate",
                            "second WM_ACTIVATE active from first", "second activate",
                            "second WM_ACTIVATE inactive for first", "second deactivate",
                            "first WM_ACTIVATE active from second", "first activate"));
}

TEST_F(FormTest, FormThatNeverActivatesLeavesTheActiveFormAndFocusWhenShown)
{
    class TNoActivationForm : public TForm {
    public:
        using TForm::TForm;

    protected:
        void CreateParams(TCreateParams& Params) const override
        {
            TForm::CreateParams(Params);
            // Adding WS_EX_NOACTIVATE to the parameters the base class builds keeps the shown form
            // from becoming active.
            Params.ExStyle |= WS_EX_NOACTIVATE;
        }
    };
    auto* edit = AddControl<TLoggingControl>(*mainForm, Bounds(0, 0, 50, 20));
    mainForm->Show();
    edit->SetFocus();
    auto* floating = new TNoActivationForm(Application);
    floating->Show();
    EXPECT_TRUE(floating->GetVisible());
    EXPECT_EQ(TheScreen().ActiveForm(), mainForm);
    EXPECT_TRUE(edit->Focused());
}

TEST_F(FormTest, BringToFrontRaisesAFormsWindowAboveTheOtherWindows)
{
    auto* other = new TForm(Application);
    // Calling it before the form has a window must do nothing and not fail.
    mainForm->BringToFront();  // no window yet: nothing to raise
    mainForm->Show();
    other->Show();
    // Counts restacks of mainForm's window from here on.
    const WindowRestackCounter restacked(*mainForm);
    mainForm->BringToFront();
    EXPECT_EQ(restacked.Count(), 1);
    EXPECT_EQ(Screen->ActiveForm(), other) << "raised, not activated";
}

TEST_F(FormTest, ChildrenFollowTheirParentsReadingOrderUntilGivenTheirOwn)
{
    auto* child = AddControl<TLoggingControl>(*mainForm, Bounds(0, 0, 50, 20));
    auto* own = AddControl<TLoggingControl>(*mainForm, Bounds(0, 30, 50, 20));
    own->SetBiDiMode(bdRightToLeftReadingOnly);
    // Setting a mode of its own stops the control from following its parent.
    EXPECT_FALSE(own->GetParentBiDiMode());

    mainForm->SetBiDiMode(bdRightToLeft);
    EXPECT_EQ(child->GetBiDiMode(), bdRightToLeft);
    EXPECT_EQ(own->GetBiDiMode(), bdRightToLeftReadingOnly);
    auto* late = AddControl<TLoggingControl>(*mainForm, Bounds(0, 60, 50, 20));
    // A control added later takes the parent's current mode.
    EXPECT_EQ(late->GetBiDiMode(), bdRightToLeft);

    own->SetParentBiDiMode(true);
    // Following the parent again takes the parent's mode at once.
    EXPECT_EQ(own->GetBiDiMode(), bdRightToLeft);
    // The form's mode does not pass up to Application.
    EXPECT_EQ(Application->GetBiDiMode(), bdLeftToRight);
}

TEST_F(FormTest, ReadingOrderTurnsDrawTextFlags)
{
    struct Case {
        TBiDiMode mode;
        unsigned flags;
        unsigned expected;
    };
    // Right-to-left swaps left and right alignment and adds DT_RTLREADING, while centre stays.
    // NoAlign and ReadingOnly keep the alignment and only add DT_RTLREADING.
    const Case cases[] = {
        {bdLeftToRight, DT_LEFT | DT_SINGLELINE, DT_LEFT | DT_SINGLELINE},
        {bdRightToLeft, DT_LEFT | DT_SINGLELINE, DT_RIGHT | DT_SINGLELINE | DT_RTLREADING},
        {bdRightToLeft, DT_RIGHT, DT_LEFT | DT_RTLREADING},
        {bdRightToLeft, DT_CENTER, DT_CENTER | DT_RTLREADING},
        {bdRightToLeftNoAlign, DT_LEFT, DT_LEFT | DT_RTLREADING},
        {bdRightToLeftReadingOnly, DT_RIGHT, DT_RIGHT | DT_RTLREADING},
    };
    for (const Case& c : cases) {
        mainForm->SetBiDiMode(c.mode);
        EXPECT_EQ(mainForm->DrawTextBiDiModeFlags(c.flags), c.expected) << c.mode << " " << c.flags;
        // The reading-only flags are DT_RTLREADING for every mode except bdLeftToRight.
        EXPECT_EQ(mainForm->DrawTextBiDiModeFlagsReadingOnly(), c.mode == bdLeftToRight ? 0u : unsigned(DT_RTLREADING));
    }
}

}  // namespace
