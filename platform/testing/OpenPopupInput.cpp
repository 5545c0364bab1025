/*
 * Sends key presses and clicks straight to the Qt popup that QApplication::activePopupWidget
 * reports. Both return without input when no popup is open.
 */
#include "platform/testing/OpenPopupInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>
#include <QWidget>

#include <chrono>
#include <thread>

namespace plat::testing {

void PressKeyInOpenPopup(int QtKey)
{
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup)
        return;
    // A popup without a focused child takes the key itself. Only the press is sent, with no
    // release.
    QWidget* receiver = popup->focusWidget() ? popup->focusWidget() : popup;
    QKeyEvent press(QEvent::KeyPress, QtKey, Qt::NoModifier);
    QApplication::sendEvent(receiver, &press);
}

bool ClickLineOfOpenPopup(int Row)
{
    // Sleeps in real time, not on the test clock, for the double-click interval plus 50 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(QApplication::doubleClickInterval() + 50));
    QWidget* popup = QApplication::activePopupWidget();
    auto* view = popup ? popup->findChild<QAbstractItemView*>() : nullptr;
    if (!view)
        return false;
    // A table view's column 3 is the fourth day column of a calendar; lists use column 0.
    const QModelIndex index = view->model()->index(Row, qobject_cast<QTableView*>(view) ? 3 : 0);
    // Events go to the viewport at the centre of that cell, in viewport coordinates.
    const QPointF centre = view->visualRect(index).center();
    const QPointF global = view->viewport()->mapToGlobal(centre);
    QMouseEvent move(QEvent::MouseMove, centre, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    // The press may have closed the popup already.
    if (QApplication::activePopupWidget() == popup) {
        QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &release);
    }
    return true;
}

}  // namespace plat::testing
