/*
 * Turns test input into Qt key, mouse, wheel and leave events, sent synchronously with
 * QApplication::sendEvent. Keys go to the focused control's widget and throw when nothing has the
 * focus. Mouse events find the target's windowed control, convert client coordinates into its
 * widget, then pick the Qt-made part under the point. FButtons carries the held buttons from call
 * to call, so later moves and wheel events report them, and each key, mouse and wheel event is
 * stamped from the injected clock.
 */
#include "platform/testing/InputSimulator.h"

#include "platform/controls/core/TWinControl.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/forms/FocusManager.h"
#include "platform/controls/qt/HostWidget.h"
#include "platform/controls/qt/KeyMapping.h"
#include "platform/core/Exception.h"
#include "platform/core/Utf8.h"
#include "platform/system/Clock.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

namespace plat::testing {

namespace {

// Only Shift, Ctrl and Alt map; any other member of TShiftState adds no modifier.
Qt::KeyboardModifiers ModifiersOf(TShiftState Shift)
{
    Qt::KeyboardModifiers modifiers;
    if (Shift.Contains(ssShift))
        modifiers |= Qt::ShiftModifier;
    if (Shift.Contains(ssCtrl))
        modifiers |= Qt::ControlModifier;
    if (Shift.Contains(ssAlt))
        modifiers |= Qt::AltModifier;
    return modifiers;
}

Qt::MouseButton QtButton(TMouseButton Button)
{
    switch (Button) {
    case mbRight:
        return Qt::RightButton;
    case mbMiddle:
        return Qt::MiddleButton;
    // Any button other than right or middle becomes Qt's left button.
    default:
        return Qt::LeftButton;
    }
}

// The windowed control whose widget gets the mouse events for Target.
TWinControl& WindowOf(TControl& Target)
{
    // A windowed control takes its own events; any other borrows its parent's widget, and one
    // without a parent has no widget to get them.
    if (auto* windowed = dynamic_cast<TWinControl*>(&Target))
        return *windowed;
    if (!Target.GetParent())
        throw EInvalidOperation("%s has no window to get mouse input through", {Target.GetName()});
    return *Target.GetParent();
}

// Pos (Target's client coordinates) in the widget of Target's window.
QPoint WidgetPos(TControl& Target, TWinControl& Window, TPoint Pos)
{
    // Converts into the window's client coordinates, then adds where the client area sits inside
    // the widget; e.g. client (5,5) with offset (2,20) gives (7,25).
    const TPoint client = Target.ClientToClient(Pos, Window);
    const TPoint offset = Window.WidgetClientOffset();
    return {client.X + offset.X, client.Y + offset.Y};
}

// The widget a pointer at Local (in Window's coordinates) reaches: a part Qt made inside the
// window (the viewport of a scroll area, the edit field of a combo box) or the window itself,
// never the window of another control. Local becomes the receiver's coordinates.
QWidget* ReceiverAt(QWidget* Window, QPoint& Local)
{
    QWidget* child = Window->childAt(Local);
    if (!child)
        return Window;
    // A host widget anywhere between the child and Window means the point lies in another
    // control's window, so the window itself receives the event instead.
    for (QWidget* w = child; w != Window; w = w->parentWidget())
        if (dynamic_cast<THostWidgetCore*>(w))
            return Window;
    Local = child->mapFrom(Window, Local);
    return child;
}

// The key and Shift that type Ch on the US layout, if any.
bool KeyForChar(char32_t Ch, unsigned& VirtualKey, bool& Shift)
{
    const std::string text = CodePointToUtf8(Ch);
    // Tries virtual keys 1 to 254 in order, unshifted before shifted for each, and takes the first
    // whose text matches. Keypad codes are skipped, so digits and operators come from the main
    // keys.
    for (unsigned vk = 1; vk < 0xFF; ++vk) {
        if (vk >= VK_NUMPAD0 && vk <= VK_DIVIDE)
            continue;
        for (const bool shifted : {false, true})
            if (TextOfVirtualKey(vk, shifted) == text) {
                VirtualKey = vk;
                Shift = shifted;
                return true;
            }
    }
    return false;
}

}  // namespace

InputSimulator::InputSimulator(const IClock& Clock) : FClock(Clock) {}

unsigned long long InputSimulator::NowMs() const
{
    // Days on the clock times milliseconds per day, rounded; e.g. 0.5 days gives 43200000.
    return static_cast<unsigned long long>(std::llround(FClock.Now() * 86400000.0));
}

void InputSimulator::Send(QWidget* Receiver, QEvent& Event)
{
    QApplication::sendEvent(Receiver, &Event);
}

void InputSimulator::SendKey(bool Down, unsigned VirtualKey, TShiftState Shift, const std::string& Text)
{
    TWinControl* focused = FocusManager::Focused();
    if (!focused)
        throw EInvalidOperation("No control has the focus to type into");
    bool keypad = false;
    // The mapping sets keypad for a keypad key, which Qt marks with KeypadModifier.
    const int key = QtKeyFromVirtualKey(VirtualKey, Shift.Contains(ssShift), keypad);
    Qt::KeyboardModifiers modifiers = ModifiersOf(Shift);
    if (keypad)
        modifiers |= Qt::KeypadModifier;
    QKeyEvent event(Down ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, QString::fromStdString(Text));
    event.setTimestamp(NowMs());
    Send(focused->Handle(), event);
}

void InputSimulator::KeyDown(unsigned VirtualKey, TShiftState Shift)
{
    std::string text;
    // Return, Backspace, Tab and Escape carry their control character as text. Other keys get the
    // layout's text only when neither Ctrl nor Alt is held, so a chord such as Ctrl+A types
    // nothing.
    switch (VirtualKey) {
    case VK_RETURN:
        text = "\r";
        break;
    case VK_BACK:
        text = "\b";
        break;
    case VK_TAB:
        text = "\t";
        break;
    case VK_ESCAPE:
        text = "\x1b";
        break;
    default:
        if (!Shift.Contains(ssCtrl) && !Shift.Contains(ssAlt))
            text = TextOfVirtualKey(VirtualKey, Shift.Contains(ssShift));
    }
    SendKey(true, VirtualKey, Shift, text);
}

void InputSimulator::KeyUp(unsigned VirtualKey, TShiftState Shift)
{
    SendKey(false, VirtualKey, Shift, {});
}

void InputSimulator::KeyPress(unsigned VirtualKey, TShiftState Shift)
{
    KeyDown(VirtualKey, Shift);
    KeyUp(VirtualKey, Shift);
}

void InputSimulator::TypeText(const std::string& Text)
{
    for (int i = 1; i <= Utf8Length(Text); ++i) {
        const char32_t ch = Utf8CodePointAt(Text, i);
        unsigned vk = 0;
        bool shift = false;
        // A character found on the layout goes as that key's press and release, with Shift when
        // KeyForChar needed it, and the press carries the character itself as text.
        if (KeyForChar(ch, vk, shift)) {
            const TShiftState state = shift ? TShiftState{ssShift} : TShiftState{};
            SendKey(true, vk, state, CodePointToUtf8(ch));
            SendKey(false, vk, state, {});
            continue;
        }
        // A character no key of the layout types: Qt names such keys by the upper-case letter.
        TWinControl* focused = FocusManager::Focused();
        if (!focused)
            throw EInvalidOperation("No control has the focus to type into");
        const QString character = QString::fromStdString(CodePointToUtf8(ch));
        // A character of one UTF-16 unit gets its upper-case code as the key; one needing a
        // surrogate pair gets Key_unknown and travels only as text.
        const int key = character.size() == 1 ? static_cast<int>(character.at(0).toUpper().unicode()) : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, character);
        press.setTimestamp(NowMs());
        Send(focused->Handle(), press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        release.setTimestamp(NowMs());
        Send(focused->Handle(), release);
    }
}

void InputSimulator::SendMouse(TControl& Target, int Type, TPoint Pos, int Button, TShiftState Shift)
{
    TWinControl& window = WindowOf(Target);
    QPoint local = WidgetPos(Target, window, Pos);
    QWidget* widget = ReceiverAt(window.Handle(), local);
    const auto type = static_cast<QEvent::Type>(Type);
    const auto button = static_cast<Qt::MouseButton>(Button);
    // FButtons changes before the event is built, so a press already reports its button as held
    // and a release no longer does.
    if (type == QEvent::MouseButtonPress)
        FButtons |= Button;
    else if (type == QEvent::MouseButtonRelease)
        FButtons &= ~Button;
    QMouseEvent event(type, QPointF(local), QPointF(widget->mapToGlobal(local)), button,
                      Qt::MouseButtons(FButtons), ModifiersOf(Shift));
    event.setTimestamp(NowMs());
    // The press's handler may destroy the receiver; the QPointer clears then, and the context-menu
    // event is sent only if the receiver survived.
    const QPointer<QWidget> receiver(widget);
    Send(widget, event);
    // The window system here asks for the context menu as soon as the right button goes down.
    if (type == QEvent::MouseButtonPress && button == Qt::RightButton && receiver) {
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, local, receiver->mapToGlobal(local), ModifiersOf(Shift));
        Send(receiver, menuEvent);
    }
}

void InputSimulator::MouseMove(TControl& Target, TPoint Pos, TShiftState Shift)
{
    // A move has no button of its own; the held buttons come from FButtons.
    SendMouse(Target, QEvent::MouseMove, Pos, Qt::NoButton, Shift);
}

void InputSimulator::MouseDown(TControl& Target, TPoint Pos, TMouseButton Button, TShiftState Shift)
{
    SendMouse(Target, QEvent::MouseButtonPress, Pos, QtButton(Button), Shift);
}

void InputSimulator::MouseUp(TControl& Target, TPoint Pos, TMouseButton Button, TShiftState Shift)
{
    SendMouse(Target, QEvent::MouseButtonRelease, Pos, QtButton(Button), Shift);
}

void InputSimulator::Click(TControl& Target, TPoint Pos, TMouseButton Button, TShiftState Shift)
{
    MouseMove(Target, Pos, Shift);
    MouseDown(Target, Pos, Button, Shift);
    MouseUp(Target, Pos, Button, Shift);
}

void InputSimulator::DoubleClick(TControl& Target, TPoint Pos, TMouseButton Button)
{
    // As Qt delivers one: press, release, press, its double-click event, release.
    Click(Target, Pos, Button);
    // Click already moved and sent the first press and release; this press, the double-click event
    // and the release finish the pair. They all take the clock's time, so they share one stamp
    // unless something advances the clock between them.
    MouseDown(Target, Pos, Button);
    SendMouse(Target, QEvent::MouseButtonDblClick, Pos, QtButton(Button), {});
    MouseUp(Target, Pos, Button);
}

void InputSimulator::Drag(TControl& Target, TPoint From, TPoint To, int Steps)
{
    // Move and press use the left button and no modifiers.
    MouseMove(Target, From);
    MouseDown(Target, From);
    // Fewer than one step counts as one, so the pointer still reaches To before the release.
    const int steps = Steps < 1 ? 1 : Steps;
    for (int i = 1; i <= steps; ++i)
        MouseMove(Target, {From.X + (To.X - From.X) * i / steps, From.Y + (To.Y - From.Y) * i / steps});
    MouseUp(Target, To);
}

void InputSimulator::Wheel(TControl& Target, TPoint Pos, int Delta, TShiftState Shift)
{
    TWinControl& window = WindowOf(Target);
    QPoint local = WidgetPos(Target, window, Pos);
    QWidget* widget = ReceiverAt(window.Handle(), local);
    // Only a vertical angle delta; the pixel delta is empty, held buttons come from FButtons,
    // there is no scroll phase and the direction is not inverted.
    QWheelEvent event(QPointF(local), QPointF(widget->mapToGlobal(local)), QPoint(), QPoint(0, Delta),
                      Qt::MouseButtons(FButtons), ModifiersOf(Shift), Qt::NoScrollPhase, false);
    event.setTimestamp(NowMs());
    Send(widget, event);
}

void InputSimulator::Leave(TControl& Target)
{
    // The leave goes to the window's own widget, not to the part under the pointer.
    QEvent event(QEvent::Leave);
    Send(WindowOf(Target).Handle(), event);
}

}  // namespace plat::testing
