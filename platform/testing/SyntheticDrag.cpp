/*
 * Replays a drag from outside by building Qt drag events and sending them synchronously to the
 * target's host widget. The data becomes one QMimeData, owned for the drag's lifetime and shared
 * by every event. Enter, Move and Drop all go through Send, which converts the position, allowed
 * effects and key state and maps the widget's answer back to a drop effect.
 */
#include "platform/testing/SyntheticDrag.h"

#include "platform/controls/core/DropTargets.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/TWinControl.h"
#include "platform/controls/core/WindowHost.h"
#include "platform/controls/qt/DropActions.h"
#include "platform/system/QtMimeData.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace plat::testing {

SyntheticDrag::SyntheticDrag(TWinControl& Target, const TMimeData& Data, std::uint32_t AllowedEffects)
    : FTarget(Target), FData(ToQMimeData(Data)), FAllowed(AllowedEffects)
{
}

SyntheticDrag::~SyntheticDrag() = default;

std::uint32_t SyntheticDrag::Enter(TPoint ClientPoint, std::uint32_t KeyState)
{
    return Send(QEvent::DragEnter, ClientPoint, KeyState);
}

std::uint32_t SyntheticDrag::Move(TPoint ClientPoint, std::uint32_t KeyState)
{
    return Send(QEvent::DragMove, ClientPoint, KeyState);
}

std::uint32_t SyntheticDrag::Drop(TPoint ClientPoint, std::uint32_t KeyState)
{
    return Send(QEvent::Drop, ClientPoint, KeyState);
}

void SyntheticDrag::Leave()
{
    FTarget.HandleNeeded();
    QDragLeaveEvent event;
    QCoreApplication::sendEvent(FTarget.Host()->Widget(), &event);
}

std::uint32_t SyntheticDrag::Send(int Type, TPoint ClientPoint, std::uint32_t KeyState)
{
    // HandleNeeded makes the window first, so Host() has a widget to receive the event.
    FTarget.HandleNeeded();
    QWidget* widget = FTarget.Host()->Widget();
    const TPoint offset = FTarget.WidgetClientOffset();
    // Client coordinates plus the client area's offset inside the widget give widget coordinates.
    const QPointF pos(ClientPoint.X + offset.X, ClientPoint.Y + offset.Y);
    const Qt::DropActions actions = DropActionsOf(FAllowed);
    const auto type = static_cast<QEvent::Type>(Type);
    const Qt::MouseButtons buttons = DragButtonsOf(KeyState);
    const Qt::KeyboardModifiers modifiers = DragModifiersOf(KeyState);
    std::unique_ptr<QDropEvent> event;
    // Enter and move events take the point rounded to integers; the drop keeps the fractional one.
    if (type == QEvent::DragEnter)
        event = std::make_unique<QDragEnterEvent>(pos.toPoint(), actions, FData.get(), buttons, modifiers);
    else if (type == QEvent::DragMove)
        event = std::make_unique<QDragMoveEvent>(pos.toPoint(), actions, FData.get(), buttons, modifiers);
    else
        event = std::make_unique<QDropEvent>(pos, actions, FData.get(), buttons, modifiers);
    QCoreApplication::sendEvent(widget, event.get());
    // An event the widget left unaccepted counts as a refusal, whatever drop action it still
    // carries.
    if (!event->isAccepted())
        return DROPEFFECT_NONE;
    return DropEffectsOf(event->dropAction());
}

}  // namespace plat::testing
