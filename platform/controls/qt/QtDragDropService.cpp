/*
 * Runs a drag through Qt's QDrag. It finds the control of the source window, fills the drag with
 * the data and the optional picture, and forwards effect changes to the request's callback while
 * exec runs. It then refreshes the input state's mouse buttons and turns Qt's drop action back
 * into DROPEFFECT_ bits.
 */
#include "platform/controls/qt/QtDragDropService.h"

#include "platform/controls/core/ExceptionBoundary.h"
#include "platform/controls/core/TWinControl.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/controls/core/WindowHost.h"
#include "platform/controls/qt/DropActions.h"
#include "platform/controls/services/InputState.h"
#include "platform/controls/services/UiServices.h"
#include "platform/graphics/TBitmap.h"
#include "platform/system/QtMimeData.h"

#include <QDrag>
#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>

namespace plat {

std::uint32_t QtDragDropService::Execute(const TDragRequest& Request)
{
    TWinControl* source = FindWindowControl(Request.Source);
    // An unknown handle gives DROPEFFECT_NONE, and no drag starts.
    if (!source)
        return DROPEFFECT_NONE;
    // Creates the window first, so Host()->Widget() can own the drag.
    source->HandleNeeded();
    // Qt deletes the drag once its loop is over.
    auto* drag = new QDrag(source->Host()->Widget());
    drag->setMimeData(ToQMimeData(Request.Data));
    // An empty bitmap counts as no picture.
    if (Request.Image && !Request.Image->GetEmpty()) {
        drag->setPixmap(QPixmap::fromImage(Request.Image->Image()));
        drag->setHotSpot(QPoint(Request.HotSpot.X, Request.HotSpot.Y));
    }
    QMetaObject::Connection feedback;
    if (Request.OnFeedback)
        feedback = QObject::connect(drag, &QDrag::actionChanged, [&Request](Qt::DropAction Action) {
            Guarded(nullptr, [&] { Request.OnFeedback(DropEffectsOf(Action)); });
        });
    // Blocks in the window system's drag loop until the drop or the cancel.
    const Qt::DropAction action = drag->exec(DropActionsOf(Request.AllowedEffects));
    // The request goes when this call returns; the drag may linger until Qt deletes it.
    QObject::disconnect(feedback);
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    IInputState& input = Input();
    // Updates only the left, right and middle buttons; any other key keeps its recorded state.
    input.SetKeyDown(VK_LBUTTON, buttons.testFlag(Qt::LeftButton));
    input.SetKeyDown(VK_RBUTTON, buttons.testFlag(Qt::RightButton));
    input.SetKeyDown(VK_MBUTTON, buttons.testFlag(Qt::MiddleButton));
    return DropEffectsOf(action);
}

}  // namespace plat
