#pragma once

// Layer-internal: the drag half of the host widgets' event handling. Include only in .cpp files
// of the layer.

#include <cstdint>

#include <QtCore/qnamespace.h>

class QEvent;

namespace plat {

class THostWidgetCore;

// Turns Qt's drag events over a window into the calls of the drop target registered for its
// control (core/DropTargets.h): enter, move, leave and drop become DragEnter, DragOver, DragLeave
// and Drop, with the buttons and modifiers as the key state and the position in client
// coordinates. The target's answer is the event's: accepted with that drop action, or ignored
// for none. A disabled window refuses every drag without asking its target. The enter is
// accepted whatever the answer, so that the window keeps hearing the moves, as the desktop's
// drag protocol has it.
class TDropAdapter {
public:
    // False when no target is registered: the event is the widget's own.
    static bool Handle(THostWidgetCore& Host, QEvent* Event);
};

}  // namespace plat
