/*
 * Tests observers of a form's messages. Those added with AddMessageObserver run after the form and
 * see the message's original parameters together with the form's result. Those added with
 * AddMessageObserverBefore run before the form. Resetting a registration handle removes its
 * observer. The tests check the call order, removing observers or freeing the form during
 * delivery, and that an exception from a resize handler is reported while the resize goes on.
 */
#include "TestControls.h"

#include "platform/controls/forms/TApplication.h"
#include "platform/core/Exception.h"
#include "platform/testing/UiTestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using namespace plat;
using namespace plat::testing;
using ::testing::ElementsAre;

namespace {

// A private message number above WM_USER.
constexpr unsigned WM_PROBE = WM_USER + 7;

// Answers WM_PROBE with 5 and changes its WParam, as a handler that swallows a key does.
class TAnsweringForm : public TForm {
public:
    TAnsweringForm(TComponent* AOwner, EventLog& Log) : TForm(AOwner), FLog(Log) {}
    void Dispatch(TMessage& Message) override
    {
        if (Message.Msg == WM_PROBE) {
            FLog.Add("form " + std::to_string(Message.WParam));
            // WParam is zeroed here, yet later observers log the value that arrived, so they are
            // handed the message as it came in, not as the form left it.
            Message.WParam = 0;
            Message.Result = 5;
            return;
        }
        TForm::Dispatch(Message);
    }

private:
    EventLog& FLog;
};

class FormObserverTest : public ::testing::Test {
protected:
    // An observer that logs the probes it sees as "<name> <wparam> -> <result>".
    TCustomForm::TMessageObserver Logging(const std::string& Name)
    {
        // Each observer keeps its own copy of Name. Result reads 0 for observers that run before
        // the form and 5 for those after.
        return [this, Name](TCustomForm&, const TMessage& Message) {
            if (Message.Msg == WM_PROBE)
                log.Add(Name + " " + std::to_string(Message.WParam) + " -> " + std::to_string(Message.Result));
        };
    }

    UiTestEnvironment ui;
    EventLog log;
    TAnsweringForm* form = new TAnsweringForm(Application, log);
};

TEST_F(FormObserverTest, ObserversSeeTheMessageAsItCameAfterTheFormAndWithItsAnswer)
{
    auto first = form->AddMessageObserver(Logging("first"));
    auto second = form->AddMessageObserver(Logging("second"));

    EXPECT_EQ(form->Perform(WM_PROBE, 3), 5);
    // Resetting first removes only that observer, so second still logs the probe of 4.
    first.Reset();
    form->Perform(WM_PROBE, 4);

    EXPECT_THAT(log.Entries(), ElementsAre("form 3", "first 3 -> 5", "second 3 -> 5", "form 4", "second 4 -> 5"));
}

TEST_F(FormObserverTest, AnObserverRemovedOrTheFormFreedDuringDeliveryStopsOnlyWhatItShould)
{
    // Declared ahead of first so that first's callback can reset it.
    TFormMessageObserverRegistration second;
    auto first = form->AddMessageObserver([&](TCustomForm&, const TMessage& Message) {
        if (Message.Msg == WM_PROBE && Message.WParam == 1)
            second.Reset();
    });
    second = form->AddMessageObserver(Logging("second"));
    auto third = form->AddMessageObserver(Logging("third"));
    // An observer that frees its own registration while it is being called.
    auto self = std::make_unique<TFormMessageObserverRegistration>();
    *self = form->AddMessageObserver([&](TCustomForm&, const TMessage& Message) {
        if (Message.Msg == WM_PROBE)
            self.reset();
    });

    // On the probe of 1, first resets second before second's turn, so second never logs. self
    // removes itself on the same probe, and third logs both times.
    form->Perform(WM_PROBE, 1);
    form->Perform(WM_PROBE, 2);
    EXPECT_THAT(log.Entries(), ElementsAre("form 1", "third 1 -> 5", "form 2", "third 2 -> 5"));

    log.Clear();
    // Frees the form from inside an after-observer; third, added earlier, has already logged, and
    // after, added later, is skipped.
    auto freeing = form->AddMessageObserver([&](TCustomForm& Form, const TMessage& Message) {
        if (Message.Msg == WM_PROBE && Message.WParam == 9)
            delete &Form;
    });
    auto after = form->AddMessageObserver(Logging("after"));
    form->Perform(WM_PROBE, 9);
    EXPECT_THAT(log.Entries(), ElementsAre("form 9", "third 9 -> 5"));
    // The registrations outlive the form harmlessly.
}

TEST_F(FormObserverTest, ObserversBeforeTheFormSeeTheMessageFirstAndMayFreeIt)
{
    auto after = form->AddMessageObserver(Logging("after"));
    // Added after the after-observer, yet it runs before the form and sees a Result of 0.
    auto before = form->AddMessageObserverBefore(Logging("before"));
    form->Perform(WM_PROBE, 3);
    EXPECT_THAT(log.Entries(), ElementsAre("before 3 -> 0", "form 3", "after 3 -> 5"));

    // A form freed by an observer before it handles nothing more.
    log.Clear();
    // Freeing the form before it handles the message stops both the form and the after-observer.
    auto freeing = form->AddMessageObserverBefore([&](TCustomForm& Form, const TMessage& Message) {
        if (Message.Msg == WM_PROBE)
            delete &Form;
    });
    form->Perform(WM_PROBE, 4);
    EXPECT_THAT(log.Entries(), ElementsAre("before 4 -> 0"));
}

TEST_F(FormObserverTest, ResizeHandlerThatRaisesIsReportedAndTheResizeGoesOn)
{
    // The resize handler throws on every resize.
    form->OnResize = [&](TObject*) { throw Exception("resize"); };
    auto after = form->AddMessageObserver([&](TCustomForm&, const TMessage& Message) {
        if (Message.Msg == WM_SIZE)
            log.Add("after size");
    });
    // The exception does not leave SetBounds; it shows as one error box, the message with a period
    // added, and the after-observer and the new width still take effect.
    EXPECT_NO_THROW(form->SetBounds(0, 0, 300, 200));
    EXPECT_THAT(ui.ErrorBoxes(), ElementsAre("resize."));
    EXPECT_THAT(log.Entries(), ElementsAre("after size"));
    EXPECT_EQ(form->GetWidth(), 300);
}

}  // namespace
