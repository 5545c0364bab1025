/*
 * Handle looks up the control's registered drop target first, so a host without one keeps the
 * widget's own drag handling. Once a target exists, every drag event ends here with true.
 */
#include "platform/controls/qt/DropAdapter.h"

#include "platform/controls/core/DropTargets.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/TWinControl.h"
#include "platform/controls/qt/DropActions.h"
#include "platform/controls/qt/HostWidget.h"
#include "platform/system/QtMimeData.h"

#include <QDropEvent>

namespace plat {

bool TDropAdapter::Handle(THostWidgetCore& Host, QEvent* Event)
{
    TWinControl* control = Host.Control();
    IDropTarget* target = control ? RegisteredDropTarget(*control) : nullptr;
    if (!target)
        return false;
    // A leave carries no position or data and is not a QDropEvent, so it is answered before the
    // cast below.
    if (Event->type() == QEvent::DragLeave) {
        target->DragLeave();
        return true;
    }
    auto* drag = static_cast<QDropEvent*>(Event);
    if (!Host.Widget()->isEnabled()) {
        drag->ignore();
        return true;
    }
    const QPoint pos = drag->position().toPoint();
    const TPoint offset = control->WidgetClientOffset();
    // Widget coordinates become client ones: position (30, 40) with offset (2, 20) gives (28, 20).
    const TPoint client{pos.x() - offset.X, pos.y() - offset.Y};
    const std::uint32_t keys = DragKeyStateOf(drag->buttons(), drag->modifiers());
    const std::uint32_t allowed = DropEffectsOf(drag->possibleActions());
    const TQtMimeSource data(drag->mimeData());
    std::uint32_t effect = DROPEFFECT_NONE;
    switch (Event->type()) {
    case QEvent::DragEnter:
        effect = target->DragEnter(data, keys, client, allowed);
        break;
    case QEvent::DragMove:
        effect = target->DragOver(keys, client, allowed);
        break;
    // Reached by events other than enter and move, which here means the drop.
    default:
        effect = target->Drop(data, keys, client, allowed);
        break;
    }
    // The target's answer is narrowed to what the drag source allows before it becomes the event's
    // drop action.
    effect = AllowedDropEffect(effect, allowed);
    if (effect == DROPEFFECT_NONE) {
        drag->setDropAction(Qt::IgnoreAction);
        // Only an enter is still accepted with no effect.
        drag->setAccepted(Event->type() == QEvent::DragEnter);
    } else {
        drag->setDropAction(static_cast<Qt::DropAction>(static_cast<int>(DropActionsOf(effect))));
        drag->accept();
    }
    return true;
}

}  // namespace plat
