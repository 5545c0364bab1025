// Drags between windows and programs: a window registered as a drop target hears Qt's drags as
// the target's calls, and a drag out runs through the drag service (its scripted double here).

#include "TestControls.h"

#include "platform/controls/core/DragDrop.h"
#include "platform/controls/core/DropTargets.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/controls/core/WindowHost.h"
#include "platform/controls/forms/TApplication.h"
#include "platform/controls/qt/QtDragDropService.h"
#include "platform/graphics/TBitmap.h"
#include "platform/system/MimeTypes.h"
#include "platform/testing/SyntheticDrag.h"
#include "platform/testing/UiTestEnvironment.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;

namespace {

// Every effect a drag can allow. The target's log prints Allowed in decimal, so this comes out as
// 7, and COPY with MOVE as 3.
constexpr std::uint32_t kAllEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;

// A control with a sunken client edge, so that client and widget coordinates differ.
class TFramedControl : public TLoggingControl {
public:
    using TLoggingControl::TLoggingControl;

protected:
    // WS_EX_CLIENTEDGE is added on top of the base's styles, keeping whatever the base already
    // sets.
    void CreateParams(TCreateParams& Params) const override
    {
        TLoggingControl::CreateParams(Params);
        Params.ExStyle |= WS_EX_CLIENTEDGE;
    }
};

// Logs each call as "<call> <keys in hex> <x>,<y> <allowed>" (the enter and drop add the text
// offered) and answers Answer.
class TRecordingDropTarget : public IDropTarget {
public:
    // Logs the offered text, or "-" when the data has none, and answers Answer whatever was
    // allowed; the caller decides whether that answer is allowed.
    std::uint32_t DragEnter(const IMimeSource& Data, std::uint32_t KeyState, TPoint P, std::uint32_t Allowed) override
    {
        Log("enter", KeyState, P, Allowed, Data.Data(kMimeText).value_or("-"));
        return Answer;
    }
    std::uint32_t DragOver(std::uint32_t KeyState, TPoint P, std::uint32_t Allowed) override
    {
        Log("over", KeyState, P, Allowed, "");
        // OnOver runs after the call is logged, so a test that frees the control from here still
        // sees this over call in the log.
        if (OnOver)
            OnOver();
        return Answer;
    }
    // A leave carries no keys or point and is logged by name alone.
    void DragLeave() override { Calls.push_back("leave"); }
    std::uint32_t Drop(const IMimeSource& Data, std::uint32_t KeyState, TPoint P, std::uint32_t Allowed) override
    {
        Log("drop", KeyState, P, Allowed, Data.Data(kMimeText).value_or("-"));
        return Answer;
    }

    std::uint32_t Answer = DROPEFFECT_COPY;
    std::function<void()> OnOver;
    std::vector<std::string> Calls;

private:
    void Log(const char* Call, std::uint32_t Keys, TPoint P, std::uint32_t Allowed, const std::string& Text)
    {
        char line[96];
        // Keys print in hex and Allowed in decimal; for example, left button, Control, Shift and
        // Alt log as 2d, and COPY with MOVE as 3.
        std::snprintf(line, sizeof line, "%s %x %d,%d %u", Call, Keys, P.X, P.Y, Allowed);
        // The over call passes an empty text, so its line has no trailing field.
        Calls.push_back(Text.empty() ? line : std::string(line) + " " + Text);
    }
};

// Mime data holding a single plain-text entry.
TMimeData Text(const std::string& Value)
{
    TMimeData data;
    data.SetData(kMimeText, Value);
    return data;
}

class DropTargetTest : public ::testing::Test {
protected:
    // A framed child of the form; the window handle is taken later through WindowHandleOf.
    TFramedControl* Framed()
    {
        auto* control = new TFramedControl(form);
        control->SetBounds(10, 10, 120, 80);
        control->SetParent(form);
        return control;
    }

    UiTestEnvironment ui;
    TForm* form = new TForm(Application);
    // Registered by address, and it lives as long as the fixture.
    TRecordingDropTarget target;
};

TEST_F(DropTargetTest, ADragOverARegisteredWindowReachesItsTargetWithKeysAndClientPosition)
{
    TFramedControl* control = Framed();
    form->Show();
    // Registering on a shown control turns on acceptDrops for its widget.
    ASSERT_EQ(RegisterDragDrop(WindowHandleOf(*control), &target), S_OK);
    EXPECT_TRUE(control->Host()->Widget()->acceptDrops());

    // The drag allows COPY and MOVE, so every call in this drag logs 3.
    SyntheticDrag drag(*control, Text("a\tb"), DROPEFFECT_COPY | DROPEFFECT_MOVE);
    EXPECT_EQ(drag.Enter({5, 6}, MK_LBUTTON), DROPEFFECT_COPY);
    // Left button, Control, Shift and Alt reach the target as 2d.
    EXPECT_EQ(drag.Move({7, 8}, MK_LBUTTON | MK_CONTROL | MK_SHIFT | MK_ALT), DROPEFFECT_COPY);
    // The answer is changed before the drop, so the drop returns MOVE, which this drag allows.
    target.Answer = DROPEFFECT_MOVE;
    EXPECT_EQ(drag.Drop({9, 10}, MK_CONTROL), DROPEFFECT_MOVE);
    // Empty data offering every effect: the enter logs "-" and 7, and the leave is logged by name.
    SyntheticDrag another(*control, TMimeData(), kAllEffects);
    another.Enter({0, 0}, 0);
    another.Leave();

    // Each point reaches the target as the client position given to the drag, despite the client
    // edge.
    EXPECT_THAT(target.Calls, ElementsAre("enter 1 5,6 3 a\tb", "over 2d 7,8 3", "drop 8 9,10 3 a\tb",
                                          "enter 0 0,0 7 -", "leave"));
}

TEST_F(DropTargetTest, AnAnswerOutsideTheAllowedEffectsIsARefusal)
{
    TFramedControl* control = Framed();
    // The form is never shown in this test, yet the drags still reach the target.
    ASSERT_EQ(RegisterDragDrop(WindowHandleOf(*control), &target), S_OK);
    // The target's answer, the effects the drag allows, and the effect the drag must get back.
    struct Case {
        std::uint32_t Answer, Allowed, Expected;
    };
    // COPY is kept when it is allowed and becomes NONE when only MOVE is; NONE stays NONE;
    // COPY|MOVE against every effect comes back as MOVE alone; LINK is kept when it is allowed.
    for (const Case c : {Case{DROPEFFECT_COPY, DROPEFFECT_COPY, DROPEFFECT_COPY},
                         Case{DROPEFFECT_COPY, DROPEFFECT_MOVE, DROPEFFECT_NONE},
                         Case{DROPEFFECT_NONE, kAllEffects, DROPEFFECT_NONE},
                         Case{DROPEFFECT_COPY | DROPEFFECT_MOVE, kAllEffects, DROPEFFECT_MOVE},
                         Case{DROPEFFECT_LINK, DROPEFFECT_LINK | DROPEFFECT_COPY, DROPEFFECT_LINK}}) {
        SCOPED_TRACE(::testing::Message() << c.Answer << " of " << c.Allowed);
        target.Answer = c.Answer;
        SyntheticDrag drag(*control, Text("x"), c.Allowed);
        drag.Enter({1, 1}, MK_LBUTTON);
        // The move and the drop filter the target's answer the same way.
        EXPECT_EQ(drag.Move({1, 1}, MK_LBUTTON), c.Expected);
        EXPECT_EQ(drag.Drop({1, 1}, 0), c.Expected);
    }
}

TEST_F(DropTargetTest, RegistrationIsOncePerWindowOutlastsItsWidgetAndEndsWithTheControl)
{
    TFramedControl* control = Framed();
    const HWND handle = WindowHandleOf(*control);
    // A null target is refused with E_INVALIDARG, and revoking a window that was never registered
    // reports DRAGDROP_E_NOTREGISTERED.
    EXPECT_EQ(RegisterDragDrop(handle, nullptr), E_INVALIDARG);
    EXPECT_EQ(RevokeDragDrop(handle), DRAGDROP_E_NOTREGISTERED);
    ASSERT_EQ(RegisterDragDrop(handle, &target), S_OK);
    TRecordingDropTarget second;
    // A second target on the same window is refused, and the first stays registered.
    EXPECT_EQ(RegisterDragDrop(handle, &second), DRAGDROP_E_ALREADYREGISTERED);
    EXPECT_EQ(RegisteredDropTarget(*control), &target);

    // The registration was made before the widget existed; making the handle, and later remaking
    // the window, both leave the widget accepting drops.
    control->HandleNeeded();
    EXPECT_TRUE(control->Host()->Widget()->acceptDrops());
    control->RecreateWnd();
    EXPECT_TRUE(control->Host()->Widget()->acceptDrops());
    // The remade window still delivers to the original target, which answers COPY.
    EXPECT_EQ(SyntheticDrag(*control, Text("x"), kAllEffects).Enter({1, 1}, 0), DROPEFFECT_COPY);

    EXPECT_EQ(RevokeDragDrop(handle), S_OK);
    // Revoking turns acceptDrops off, and a drop then returns NONE without calling the target.
    EXPECT_FALSE(control->Host()->Widget()->acceptDrops());
    target.Calls.clear();
    EXPECT_EQ(SyntheticDrag(*control, Text("x"), kAllEffects).Drop({1, 1}, 0), DROPEFFECT_NONE);
    EXPECT_TRUE(target.Calls.empty());

    // Registered again, so that freeing the control is what ends it; after that the old handle is
    // reported as invalid both for registering and for revoking.
    ASSERT_EQ(RegisterDragDrop(handle, &target), S_OK);
    delete control;
    EXPECT_EQ(RegisterDragDrop(handle, &target), DRAGDROP_E_INVALIDHWND);
    EXPECT_EQ(RevokeDragDrop(handle), DRAGDROP_E_INVALIDHWND);
}

// A window made for a control registered before it had one: the widget takes drops from its
// making on, as a child of a shown form and as a window of its own.
TEST_F(DropTargetTest, AWindowMadeForARegisteredControlTakesDrops)
{
    form->Show();
    // One pass as a child of the shown form, one as a control with neither owner nor parent.
    for (const bool Child : {true, false}) {
        SCOPED_TRACE(Child ? "child" : "window of its own");
        auto* control = new TFramedControl(Child ? form : nullptr);
        control->SetBounds(10, 10, 120, 80);
        if (Child)
            control->SetParent(form);
        const HWND handle = WindowHandleOf(*control);
        // Registered before HandleNeeded, while the control has no widget yet.
        ASSERT_EQ(RegisterDragDrop(handle, &target), S_OK);
        control->HandleNeeded();
        // ASSERT ends the pass if no host was made, since the next line reads through it.
        ASSERT_NE(control->Host(), nullptr);
        EXPECT_TRUE(control->Host()->Widget()->acceptDrops());
        target.Calls.clear();
        SyntheticDrag drag(*control, Text("x"), kAllEffects);
        EXPECT_EQ(drag.Enter({1, 1}, 0), DROPEFFECT_COPY);
        EXPECT_EQ(drag.Drop({1, 1}, 0), DROPEFFECT_COPY);
        EXPECT_THAT(target.Calls, ElementsAre("enter 0 1,1 7 x", "drop 0 1,1 7 x"));
        // Freed at the end of each pass so the next one starts fresh; the target's log is cleared
        // before each drag.
        delete control;
    }
}

TEST_F(DropTargetTest, NoCallReachesAControlFreedDuringTheDrag)
{
    TFramedControl* control = Framed();
    form->Show();
    ASSERT_EQ(RegisterDragDrop(WindowHandleOf(*control), &target), S_OK);
    // QPointer becomes null if Qt deletes the widget, so the check below tells whether the widget
    // outlived the control.
    const QPointer<QWidget> widget = control->Host()->Widget();
    // The control is freed from inside the target's over call, while the drag is still being
    // delivered.
    target.OnOver = [&] { delete control; };
    SyntheticDrag drag(*control, Text("x"), kAllEffects);
    drag.Enter({1, 1}, MK_LBUTTON);
    drag.Move({1, 1}, MK_LBUTTON);

    // The widget outlives the event it was freed in; what comes to it later finds no target.
    ASSERT_FALSE(widget.isNull());
    QMimeData data;
    // Built by hand and sent through QCoreApplication rather than SyntheticDrag, since the control
    // SyntheticDrag needs is gone.
    QDropEvent drop(QPointF(3, 3), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget.data(), &drop);
    // The log stops at the over call during which the control was freed; the later drop reached no
    // target and was not accepted.
    EXPECT_THAT(target.Calls, ElementsAre("enter 1 1,1 7 x", "over 1 1,1 7"));
    EXPECT_FALSE(drop.isAccepted());
}

TEST_F(DropTargetTest, ADisabledWindowRefusesWithoutAskingItsTarget)
{
    TFramedControl* control = Framed();
    ASSERT_EQ(RegisterDragDrop(WindowHandleOf(*control), &target), S_OK);
    // The control stays registered; the refusal comes from its disabled state, and the target is
    // never called.
    control->SetEnabled(false);
    EXPECT_EQ(SyntheticDrag(*control, Text("x"), kAllEffects).Drop({1, 1}, 0), DROPEFFECT_NONE);
    EXPECT_TRUE(target.Calls.empty());
}

TEST_F(DropTargetTest, ADragOutOffersItsFormatsEffectsAndPictureAndTakesTheCapture)
{
    TFramedControl* source = Framed();
    form->Show();
    // A 6 by 4 picture filled red; its corner pixel at 5,3 must come back as pure red in the
    // offered image.
    TBitmap picture;
    picture.SetSize(6, 4);
    picture.Canvas().Brush().SetColor(clRed);
    picture.Canvas().FillRect(Rect(0, 0, 6, 4));
    // The source holds the mouse capture when the drag starts, and the drag out releases it.
    SetCaptureControl(source);

    TDragRequest request;
    request.Source = WindowHandleOf(*source);
    request.Data = Text("cells");
    // Built with an explicit length so the leading zero byte is kept.
    request.Data.SetData(kMimeGridCells, std::string("\0\1", 2));
    request.AllowedEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    request.Image = &picture;
    // A negative hot spot is passed through as given.
    request.HotSpot = {-4, -4};
    std::vector<std::uint32_t> feedback;
    request.OnFeedback = [&](std::uint32_t Effect) { feedback.push_back(Effect); };

    // The scripted service ends the drag with MOVE, which the drag allows, so MOVE is returned.
    ui.Drags().SetEffect(DROPEFFECT_MOVE);
    EXPECT_EQ(DoDragDrop(request), DROPEFFECT_MOVE);
    EXPECT_EQ(GetCaptureControl(), nullptr);
    // LINK is not allowed, so the result is NONE, while the feedback still hears LINK.
    ui.Drags().SetEffect(DROPEFFECT_LINK);
    EXPECT_EQ(DoDragDrop(request), DROPEFFECT_NONE);
    EXPECT_THAT(feedback, ElementsAre(DROPEFFECT_MOVE, DROPEFFECT_LINK));

    // Each DoDragDrop offers once, so two calls leave two entries; the first is checked.
    ASSERT_EQ(ui.Drags().Offered().size(), 2u);
    const TOfferedDrag& offered = ui.Drags().Offered()[0];
    EXPECT_EQ(offered.Source, WindowHandleOf(*source));
    // Formats are listed in the order they were set.
    EXPECT_THAT(offered.Data.Formats(), ElementsAre("text/plain", "application/x-skelda-grid-cells"));
    EXPECT_EQ(offered.Data.Data(kMimeGridCells), std::string("\0\1", 2));
    EXPECT_EQ(offered.AllowedEffects, DROPEFFECT_COPY | DROPEFFECT_MOVE);
    EXPECT_EQ(offered.Image.size(), QSize(6, 4));
    EXPECT_EQ(offered.Image.pixel(5, 3), qRgb(255, 0, 0));
    EXPECT_EQ(offered.HotSpot, (TPoint{-4, -4}));
}

TEST_F(DropTargetTest, ADragOutDroppedOnAWindowOfTheProgramEndsWithItsAnswer)
{
    TFramedControl* source = Framed();
    TFramedControl* other = Framed();
    form->Show();
    ASSERT_EQ(RegisterDragDrop(WindowHandleOf(*other), &target), S_OK);
    target.Answer = DROPEFFECT_MOVE;
    TDragRequest request;
    request.Source = WindowHandleOf(*source);
    request.Data = Text("row");
    request.AllowedEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    std::uint32_t feedback = DROPEFFECT_NONE;
    request.OnFeedback = [&](std::uint32_t Effect) { feedback = Effect; };

    // Scripts the service to drop on other at client point 20,30 with the left button and Shift
    // down.
    ui.Drags().DropOn(*other, {20, 30}, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(DoDragDrop(request), DROPEFFECT_MOVE);
    EXPECT_EQ(feedback, DROPEFFECT_MOVE);
    // Keys log 5 (button plus Shift) during the drag and 4 at the drop, where the button is up;
    // the target's MOVE is both the result and the last feedback.
    EXPECT_THAT(target.Calls, ElementsAre("enter 5 20,30 3 row", "over 5 20,30 3", "drop 4 20,30 3 row"));
}

TEST_F(DropTargetTest, TheQtServiceStartsNothingFromAWindowThatIsGone)
{
    TFramedControl* source = Framed();
    TDragRequest request;
    request.Source = WindowHandleOf(*source);
    request.Data = Text("x");
    // The source is freed after its handle went into the request, so Execute gets a handle whose
    // window is gone and returns NONE.
    delete source;
    QtDragDropService service;
    EXPECT_EQ(service.Execute(request), DROPEFFECT_NONE);
}

}  // namespace
