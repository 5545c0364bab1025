/*
 * Posts control messages through Qt's event queue. Post stores the message under a rising id, with
 * a tracking reference to its target, and posts an event that carries only the id to a private
 * receiver. When Qt delivers that event, Deliver looks up the id, removes the entry and performs
 * the message if the target still exists. Forget drops a control's pending entries, so their
 * events later find nothing and are ignored. ProcessOne and ProcessAll run Qt's events from a loop
 * of our own.
 */
#include "platform/controls/qt/QtMessageQueue.h"

#include "platform/controls/core/ExceptionBoundary.h"
#include "platform/controls/core/TControl.h"
#include "platform/controls/forms/DialogKeys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>

#include <algorithm>

namespace plat {

namespace {

// A fresh event type number, registered once during static initialisation.
const QEvent::Type PostedMessageEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class PostedEvent : public QEvent {
public:
    explicit PostedEvent(std::uint64_t Id) : QEvent(PostedMessageEvent), FId(Id) {}
    std::uint64_t Id() const { return FId; }

private:
    std::uint64_t FId;
};

}  // namespace

class QtMessageQueue::Receiver : public QObject {
public:
    explicit Receiver(QtMessageQueue& Queue) : FQueue(Queue) {}

protected:
    bool event(QEvent* Event) override
    {
        if (Event->type() != PostedMessageEvent)
            return QObject::event(Event);
        // Returning true marks the event as handled; Qt deletes the event afterwards.
        FQueue.Deliver(static_cast<PostedEvent*>(Event)->Id());
        return true;
    }

private:
    QtMessageQueue& FQueue;
};

QtMessageQueue::QtMessageQueue() : FReceiver(std::make_unique<Receiver>(*this)) {}

QtMessageQueue::~QtMessageQueue() = default;

void QtMessageQueue::Post(TControl* Target, const TMessage& Message)
{
    // Each id names one entry, so a message posted twice gets two separate deliveries.
    const std::uint64_t id = FNextId++;
    FPending.push_back({id, TControlRef<>(Target), Message});
    QCoreApplication::postEvent(FReceiver.get(), new PostedEvent(id));
}

void QtMessageQueue::Forget(const TControl* Target)
{
    // Compares what each reference reads now, so an entry whose control is already gone matches
    // only Forget(nullptr).
    std::erase_if(FPending, [Target](const Pending& p) { return p.Target.Get() == Target; });
}

void QtMessageQueue::Deliver(std::uint64_t Id)
{
    const auto it = std::find_if(FPending.begin(), FPending.end(), [Id](const Pending& p) { return p.Id == Id; });
    if (it == FPending.end())
        return;
    // The entry is copied and erased before the message runs. A handler that posts or forgets
    // messages therefore changes FPending without touching this entry.
    Pending pending = *it;
    FPending.erase(it);
    if (TControl* target = pending.Target.Get())
        Guarded(target, [&] { PerformPosted(target, pending.Message); });
}

bool QtMessageQueue::ProcessOne(bool Wait)
{
    // WaitForMoreEvents blocks until at least one event arrives; AllEvents returns at once when
    // nothing is pending.
    QCoreApplication::processEvents(Wait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
    // A loop of our own is no Qt event loop: widgets left for later deletion go here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

void QtMessageQueue::InvokeFromThread(std::function<void()> Call)
{
    // Qt queues a call for an object living on another thread as an event of that thread.
    QMetaObject::invokeMethod(FReceiver.get(), std::move(Call), Qt::QueuedConnection);
}

void QtMessageQueue::ProcessAll()
{
    // The same as ProcessOne without the wait.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace plat
