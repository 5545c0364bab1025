/*
 * Runs a test's message loop by hand. Posted messages wait in FPending until ProcessOne, Pump or
 * PumpUntil deliver them one at a time; calls from other threads wait in FThreadCalls under a
 * lock; idle steps run only when a waiting ProcessOne finds nothing else. Each round drains Qt's
 * events first, then runs all thread calls, then delivers one posted message, so a thread's call
 * overtakes messages posted before it.
 */
#include "platform/testing/TestMessageQueue.h"

#include "platform/controls/core/ExceptionBoundary.h"
#include "platform/controls/core/TControl.h"
#include "platform/controls/forms/DialogKeys.h"
#include "platform/core/Exception.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace plat::testing {

namespace {

void ProcessQtEvents()
{
    QCoreApplication::processEvents();
    // processEvents leaves DeferredDelete events queued, so objects passed to deleteLater are
    // freed here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

void TestMessageQueue::Post(TControl* Target, const TMessage& Message)
{
    FPending.push_back({TControlRef<>(Target), Message});
}

void TestMessageQueue::Forget(const TControl* Target)
{
    std::erase_if(FPending, [Target](const Pending& p) { return p.Target.Get() == Target; });
}

void TestMessageQueue::DeliverFirst()
{
    // Taken off the queue before delivery, so a handler that posts or forgets messages never
    // changes the entry being delivered.
    const Pending pending = FPending.front();
    FPending.pop_front();
    // A message whose target Get() gives null is dropped without running anything.
    if (TControl* target = pending.Target.Get())
        Guarded(target, [&] {
            TMessage message = pending.Message;
            PerformPosted(target, message);
        });
}

void TestMessageQueue::InvokeFromThread(std::function<void()> Call)
{
    {
        const std::lock_guard lock(FThreadCallsLock);
        FThreadCalls.push_back(std::move(Call));
    }
    FThreadCallCame.notify_all();
}

bool TestMessageQueue::RunThreadCalls()
{
    std::deque<std::function<void()>> calls;
    {
        const std::lock_guard lock(FThreadCallsLock);
        // The whole batch is taken out under the lock and run outside it, so a call may hand over
        // further calls; those run on the next round.
        calls.swap(FThreadCalls);
    }
    for (const std::function<void()>& call : calls)
        call();
    return !calls.empty();
}

bool TestMessageQueue::ProcessOne(bool Wait)
{
    ProcessQtEvents();
    if (RunThreadCalls())
        return true;
    if (!FPending.empty()) {
        DeliverFirst();
        return true;
    }
    if (Wait && !FIdleSteps.empty()) {
        const std::function<void()> step = std::move(FIdleSteps.front());
        FIdleSteps.pop_front();
        step();
        return true;
    }
    return false;
}

void TestMessageQueue::Pump()
{
    constexpr int maxDeliveries = 100000;
    // Every round counts, thread-call batches included, so messages that keep posting each other
    // end in the exception after 100000 rounds.
    for (int delivered = 0; delivered < maxDeliveries; ++delivered) {
        ProcessQtEvents();
        if (RunThreadCalls())
            continue;
        if (FPending.empty())
            return;
        DeliverFirst();
    }
    throw EInvalidOperation("Posted messages keep coming: the pump stopped after %d", {maxDeliveries});
}

bool TestMessageQueue::PumpUntil(const std::function<bool()>& Done, std::chrono::milliseconds Timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + Timeout;
    // What is awaited may happen on another thread without handing over a call: look again
    // every few milliseconds.
    constexpr auto poll = std::chrono::milliseconds(2);
    for (;;) {
        Pump();
        if (Done())
            return true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return false;
        std::unique_lock lock(FThreadCallsLock);
        // Wakes when a call is handed over or after 2 ms, and never past the deadline.
        FThreadCallCame.wait_until(lock, std::min(deadline, now + poll), [this] { return !FThreadCalls.empty(); });
    }
}

void TestMessageQueue::WhenIdle(std::function<void()> Step)
{
    FIdleSteps.push_back(std::move(Step));
}

}  // namespace plat::testing
