/*
 * Runs a combo box on Qt's QComboBox, with the items kept in FItems. The item callbacks
 * (ItemInserted, ItemDeleted, ItemChanged, ItemsReset) copy each change into the widget while a
 * window exists. Without a window they only adjust FItemIndex, which, with the text kept by
 * TControl::SetText, carries the choice and text from DestroyWnd to the next CreateWnd. Native
 * signals and popup notices become CN_COMMAND codes that Dispatch turns into OnClick, OnSelect,
 * OnChange, OnDropDown and OnCloseUp. Changes made by code run under QSignalBlocker so they raise
 * none of these, and selection positions are converted between Qt's UTF-16 and code points.
 */
#include "platform/controls/standard/TComboBox.h"

#include "platform/controls/core/ControlCanvas.h"
#include "platform/controls/core/PaintContext.h"
#include "platform/controls/qt/NativeWidgetSupport.h"
#include "platform/controls/standard/EditBalloon.h"
#include "platform/controls/standard/TOwnerDrawDelegate.h"
#include "platform/graphics/QtConversions.h"
#include "platform/controls/forms/TBalloonToolTip.h"
#include "platform/graphics/TCanvas.h"

#include "platform/controls/core/Messages.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/standard/TEditSurface.h"
#include "platform/core/Utf8.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>
#include <limits>

namespace plat {

namespace {

// Qt's combo box, telling when its list opens (before it shows) and closes. The notice answers
// whether the control is still there.
class TComboWidget : public QComboBox {
public:
    // Answers false when the control is gone, and showPopup then does not open the list.
    std::function<bool(bool Open)> PopupChanged;

    void showPopup() override
    {
        // The owner hears of the opening first, and may free the control.
        if (PopupChanged && !PopupChanged(true))
            return;
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        // hidePopup can be called while the list is hidden; only a real closing gives a notice.
        const bool wasOpen = view()->isVisible();
        QComboBox::hidePopup();
        if (wasOpen && PopupChanged)
            PopupChanged(false);
    }
};

}  // namespace

TComboBox::TComboBox(TComponent* AOwner)
    : TWinControl(AOwner), FItems(*this), FCanvas(std::make_unique<TControlCanvas>()),
      FBalloon(std::make_unique<TEditBalloon>(*this))
{
    // Clicks come from choosing a line (CBN_SELCHANGE in Dispatch runs Click), not from mouse
    // presses.
    SetControlStyle(GetControlStyle() - TControlStyle{csClickEvents, csCaptureMouse});
    SetBounds(0, 0, 145, 21);
    SetTabStop(true);
}

TComboBox::~TComboBox() = default;

TStrings& TComboBox::Items()
{
    return FItems;
}

void TComboBox::Clear()
{
    FItems.Clear();
    SetText("");
}

TCanvas& TComboBox::Canvas()
{
    return *FCanvas;
}

QComboBox* TComboBox::Combo() const
{
    return HandleAllocated() ? static_cast<QComboBox*>(Host()->Widget()) : nullptr;
}

TWindowHost* TComboBox::CreateHost(const TCreateParams&)
{
    auto* host = new THostWidget<TComboWidget>(this);
    // The lambda holds the host core, not the control, and asks it for the control on every
    // notice, because the control may have been freed in between.
    host->PopupChanged = [core = static_cast<THostWidgetCore*>(host)](bool open) {
        TWinControl* control = core->Control();
        if (!control)
            return false;
        // Qt goes on with the widget after the notice: the list closes from inside the key or the
        // click it took, and opens from inside a press. A control its owner frees here leaves the
        // widget to the event loop.
        core->InsideNativeCall(
            [&] { Guarded(control, [&] { SendCommand(*control, open ? CBN_DROPDOWN : CBN_CLOSEUP); }); });
        // Tells showPopup whether the control survived the handlers run for the notice.
        return core->Control() != nullptr;
    };
    return host;
}

void TComboBox::CreateWnd()
{
    // Read before the window exists, so it is the stored text that SetText or DestroyWnd kept.
    const std::string text = TControl::GetText();
    TWinControl::CreateWnd();
    QComboBox* combo = Combo();
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->setInsertPolicy(QComboBox::NoInsert);
    ApplyStyle();
    UpdateNativeColors();
    // Fill leaves no line chosen; ShowIndex then restores the choice kept in FItemIndex.
    Fill();
    ShowIndex(FItemIndex);
    // A chosen line already shows its text; with none, the edit field gets back the text typed
    // before, with the combo's signals blocked.
    if (HasEdit() && FItemIndex < 0) {
        const QSignalBlocker blocker(combo);
        combo->lineEdit()->setText(ToQString(text));
    }
    // Connected last, so the setup above sends no CBN_SELCHANGE.
    OnNativeSignal(Host(), combo, &QComboBox::currentIndexChanged,
                   [](TWinControl& control) { SendCommand(control, CBN_SELCHANGE); });
}

void TComboBox::DestroyWnd()
{
    if (QComboBox* combo = Combo()) {
        // Kept so that the next CreateWnd, for example after RecreateWnd from SetStyle, shows the
        // same choice and text.
        FItemIndex = combo->currentIndex();
        TControl::SetText(FromQString(combo->currentText()));
    }
    TWinControl::DestroyWnd();
}

void TComboBox::ApplyStyle()
{
    QComboBox* combo = Combo();
    if (!combo)
        return;
    const QSignalBlocker blocker(combo);
    // setEditable adds or removes the line edit, so lineEdit() is tested after it.
    combo->setEditable(HasEdit());
    combo->setMaxVisibleItems(FDropDownCount);
    combo->view()->setMinimumWidth(FDroppedWidth);
    if (QLineEdit* edit = combo->lineEdit()) {
        ApplyEditLimits();
        HostWidgetOf(*this).RouteEventsOf(edit);
        OnNativeSignal(Host(), edit, &QLineEdit::textEdited,
                       [](TWinControl& control) { SendCommand(control, CBN_EDITCHANGE); });
    }
    // The height lambda reads FItemHeight each time it is called, so SetItemHeight needs no new
    // delegate.
    if (FStyle == csOwnerDrawFixed && !dynamic_cast<TOwnerDrawDelegate*>(combo->itemDelegate())) {
        combo->setItemDelegate(new TOwnerDrawDelegate(
            combo,
            [this](QPainter& painter, TSize size, int index, const TRect& rect, TOwnerDrawState state) {
                PaintItem(painter, size, index, rect, state);
            },
            [this] { return FItemHeight; }));
    }
}

void TComboBox::UpdateNativeColors()
{
    if (QComboBox* combo = Combo())
        ApplyNativeColors(combo, GetColor(), Font().GetColor(), QPalette::Base);
}

void TComboBox::Fill()
{
    QComboBox* combo = Combo();
    const QSignalBlocker blocker(combo);
    // The edit field's text survives the clear and refill.
    const QString text = combo->currentText();
    combo->clear();
    for (int i = 0; i < FItems.Count(); ++i)
        combo->addItem(ToQString(FItems.GetStrings(i)));
    combo->setCurrentIndex(-1);
    if (HasEdit())
        combo->lineEdit()->setText(text);
}

void TComboBox::ShowIndex(int Index)
{
    QComboBox* combo = Combo();
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(Index);
    // No choice also empties the edit field, as SetItemIndex promises.
    if (Index < 0 && HasEdit())
        combo->lineEdit()->clear();
}

void TComboBox::ItemInserted(int Index)
{
    if (QComboBox* combo = Combo()) {
        const QSignalBlocker blocker(combo);
        const int current = combo->currentIndex();
        const QString text = combo->currentText();
        combo->insertItem(Index, ToQString(FItems.GetStrings(Index)));
        // Qt chooses the first line of an empty list by itself; the choice is the program's.
        combo->setCurrentIndex(current < 0 ? -1 : current >= Index ? current + 1 : current);
        if (current < 0 && HasEdit())
            combo->lineEdit()->setText(text);
        return;
    }
    // Without a window, the kept choice shifts the same way.
    if (FItemIndex >= Index)
        ++FItemIndex;
}

void TComboBox::ItemDeleted(int Index)
{
    if (QComboBox* combo = Combo()) {
        const QSignalBlocker blocker(combo);
        const int current = combo->currentIndex();
        combo->removeItem(Index);
        ShowIndex(current == Index ? -1 : current > Index ? current - 1 : current);
        return;
    }
    if (FItemIndex == Index)
        FItemIndex = -1;
    else if (FItemIndex > Index)
        --FItemIndex;
}

void TComboBox::ItemChanged(int Index)
{
    if (QComboBox* combo = Combo()) {
        const QSignalBlocker blocker(combo);
        combo->setItemText(Index, ToQString(FItems.GetStrings(Index)));
    }
}

void TComboBox::ItemsReset()
{
    if (Combo()) {
        Fill();
        return;
    }
    // Fill already clears the widget's choice; without a window the kept one is dropped the same
    // way.
    FItemIndex = -1;
}

int TComboBox::GetItemIndex() const
{
    if (const QComboBox* combo = Combo())
        return combo->currentIndex();
    return FItemIndex;
}

void TComboBox::SetItemIndex(int Value)
{
    // Out of range chooses nothing: Value 5 with three items gives -1.
    const int index = Value >= 0 && Value < FItems.Count() ? Value : -1;
    if (Combo()) {
        ShowIndex(index);
        return;
    }
    FItemIndex = index;
    // Kept so that GetText and the next CreateWnd see the chosen line's text.
    TControl::SetText(index >= 0 ? FItems.GetStrings(index) : std::string());
}

std::string TComboBox::GetText() const
{
    if (const QComboBox* combo = Combo())
        return FromQString(combo->currentText());
    // Without an edit field, the text is always that of the chosen line.
    if (!HasEdit())
        return FItemIndex >= 0 ? FItems.GetStrings(FItemIndex) : std::string();
    return TControl::GetText();
}

void TComboBox::SetText(const std::string& Value)
{
    // Text that matches no item changes nothing. A match goes through SetItemIndex, which runs no
    // events.
    if (!HasEdit()) {
        if (const int index = FItems.IndexOf(Value); index >= 0)
            SetItemIndex(index);
        return;
    }
    if (QComboBox* combo = Combo()) {
        // Unchanged text returns early, so CM_TEXTCHANGED is not sent for it.
        if (FromQString(combo->currentText()) == Value)
            return;
        const QSignalBlocker blocker(combo);
        combo->lineEdit()->setText(ToQString(Value));
        // The blocker silences Qt's signals, so the text change is reported to the control here.
        Perform(CM_TEXTCHANGED);
        return;
    }
    TControl::SetText(Value);
}

void TComboBox::SetStyle(TComboBoxStyle Value)
{
    if (Value == FStyle)
        return;
    FStyle = Value;
    RecreateWnd();
}

void TComboBox::SetDropDownCount(int Value)
{
    FDropDownCount = std::max(Value, 1);
    if (QComboBox* combo = Combo())
        combo->setMaxVisibleItems(FDropDownCount);
}

void TComboBox::SetItemHeight(int Value)
{
    FItemHeight = std::max(Value, 1);
}

bool TComboBox::GetDroppedDown() const
{
    const QComboBox* combo = Combo();
    return combo && combo->view()->isVisible();
}

void TComboBox::SetDroppedDown(bool Value)
{
    QComboBox* combo = Combo();
    if (!combo || Value == GetDroppedDown())
        return;
    if (Value)
        combo->showPopup();
    else
        combo->hidePopup();
}

void TComboBox::SetDroppedWidth(int Value)
{
    FDroppedWidth = std::max(Value, 0);
    if (QComboBox* combo = Combo())
        combo->view()->setMinimumWidth(FDroppedWidth);
}

void TComboBox::SetFieldHeight(int Value)
{
    // The frame is added back: a field height of 15 gives the default height of 21.
    SetHeight(std::max(Value, 1) + kFieldFramePx);
}

void TComboBox::SetAutoComplete(bool Value)
{
    FAutoComplete = Value;
}

void TComboBox::SetMaxLength(int Value)
{
    FMaxLength = std::max(Value, 0);
}

void TComboBox::ApplyEditLimits()
{
    QComboBox* combo = Combo();
    if (!combo || !combo->lineEdit())
        return;
    // MaxLength, CharCase (WM_CHAR) and completion (CBN_EDITCHANGE) are ours, counted in code
    // points as the edits count.
    combo->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    combo->setCompleter(nullptr);
}

void TComboBox::Complete()
{
    // FDeleting is set by DefaultHandler on each WM_KEYDOWN, before the edit change that key
    // causes.
    if (!FAutoComplete || FDeleting)
        return;
    const QComboBox* combo = Combo();
    const QString typed = combo->lineEdit()->text();
    // Completes only with the caret at the end of non-empty text.
    if (typed.isEmpty() || combo->lineEdit()->cursorPosition() != typed.size())
        return;
    for (int i = 0; i < FItems.Count(); ++i) {
        const QString item = ToQString(FItems.GetStrings(i));
        // The first item in item order that is strictly longer wins. Typing "ap" with an item
        // "Apple" sets the text to "Apple" and calls setSelection(5, -3), selecting "ple"
        // backwards.
        if (item.size() > typed.size() && item.startsWith(typed, Qt::CaseInsensitive)) {
            const QSignalBlocker blocker(combo->lineEdit());
            combo->lineEdit()->setText(item);
            combo->lineEdit()->setSelection(item.size(), typed.size() - item.size());
            return;
        }
    }
}

void TComboBox::EditSelection(int& Start, int& End) const
{
    Start = End = 0;
    const QComboBox* combo = Combo();
    if (!combo || !combo->lineEdit())
        return;
    const std::unique_ptr<TEditSurface> surface = TEditSurface::For(combo->lineEdit());
    surface->GetSelection(Start, End);
    const QString text = surface->Text();
    // The surface gives UTF-16 positions. A backward selection can give End before Start, hence
    // the swap.
    Start = CodePointsBefore(text, Start);
    End = CodePointsBefore(text, End);
    if (End < Start)
        std::swap(Start, End);
}

void TComboBox::SetEditSelection(int Start, int End)
{
    QComboBox* combo = Combo();
    if (!combo || !combo->lineEdit())
        return;
    const std::unique_ptr<TEditSurface> surface = TEditSurface::For(combo->lineEdit());
    const QString text = surface->Text();
    // Negative positions count as 0 before they are converted to UTF-16.
    surface->SetSelection(Utf16PositionOf(text, std::max(Start, 0)), Utf16PositionOf(text, std::max(End, 0)));
}

int TComboBox::GetSelStart() const
{
    int start = 0;
    int end = 0;
    EditSelection(start, end);
    return start;
}

void TComboBox::SetSelStart(int Value)
{
    SetEditSelection(Value, Value);
}

int TComboBox::GetSelLength() const
{
    int start = 0;
    int end = 0;
    EditSelection(start, end);
    return end - start;
}

void TComboBox::SetSelLength(int Value)
{
    const int start = GetSelStart();
    SetEditSelection(start, start + std::max(Value, 0));
}

std::string TComboBox::GetSelText() const
{
    int start = 0;
    int end = 0;
    EditSelection(start, end);
    // Utf8Copy takes a 1-based start, hence start + 1.
    return Utf8Copy(GetText(), start + 1, end - start);
}

int TComboBox::CharAtPos(TPoint Pos) const
{
    const QComboBox* combo = Combo();
    if (!combo || !combo->lineEdit())
        return -1;
    QLineEdit* edit = combo->lineEdit();
    // Pos is in the combo's coordinates; the line edit measures in its own.
    const int utf16 = edit->cursorPositionAt(edit->mapFrom(combo, QPoint(Pos.X, Pos.Y)));
    return CodePointsBefore(edit->text(), utf16);
}

void TComboBox::Change()
{
    if (OnChange && !IsDestroying())
        OnChange(this);
}

void TComboBox::Select()
{
    // An assigned OnSelect takes the place of OnChange for a choice.
    if (IsDestroying())
        return;
    if (OnSelect)
        OnSelect(this);
    else
        Change();
}

void TComboBox::DropDown()
{
    if (OnDropDown && !IsDestroying())
        OnDropDown(this);
}

void TComboBox::CloseUp()
{
    if (OnCloseUp && !IsDestroying())
        OnCloseUp(this);
}

void TComboBox::PaintItem(QPainter& Painter, TSize DeviceSize, int Index, const TRect& Rect, TOwnerDrawState State)
{
    Guarded(this, [&] {
        // The canvas draws on this item's painter only while the attachment lives.
        TCanvasAttachment attachment(*FCanvas, TPaintContext{&Painter, DeviceSize, {}, Rect});
        FCanvas->Font().Assign(Font());
        FCanvas->Brush().SetStyle(bsSolid);
        // A selected line gets the highlight colours. Others get the control's colour and the
        // font's own text colour.
        if (State.Contains(odSelected)) {
            FCanvas->Brush().SetColor(clHighlight);
            FCanvas->Font().SetColor(clHighlightText);
        } else {
            FCanvas->Brush().SetColor(GetColor());
        }
        DrawItem(Index, Rect, State);
    });
}

void TComboBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State)
{
    if (OnDrawItem) {
        OnDrawItem(this, Index, Rect, State);
        return;
    }
    FCanvas->FillRect(Rect);
    // The default drawing fills the line and writes its text 2 px in.
    FCanvas->TextOut(Rect.Left + 2, Rect.Top, FItems.GetStrings(Index));
}

TBalloonToolTip* TComboBox::GetBalloonWindow() const
{
    return FBalloon->Window();
}

void TComboBox::Dispatch(TMessage& Message)
{
    // Without an edit field, balloon requests are answered 0 and go no further.
    if ((Message.Msg == EM_SHOWBALLOONTIP || Message.Msg == EM_HIDEBALLOONTIP) && !HasEdit()) {
        Message.Result = 0;
        return;
    }
    // The balloon is placed at the control's bottom-left corner.
    if (FBalloon->Handle(Message, Point(0, GetClientHeight())))
        return;
    switch (Message.Msg) {
    case CN_COMMAND: {
        // Click may free the control, so Select runs only if it is still there.
        const TControlRef<> alive(this);
        switch (TWMCommand(Message).NotifyCode()) {
        case CBN_SELCHANGE:
            Click();
            if (alive)
                Select();
            return;
        case CBN_EDITCHANGE:
            Complete();
            Change();
            return;
        case CBN_DROPDOWN:
            DropDown();
            return;
        case CBN_CLOSEUP:
            CloseUp();
            return;
        default:
            break;
        }
        break;
    }
    case WM_GETDLGCODE:
        // Arrow keys and characters stay with the combo box rather than moving the dialog's focus.
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return;
    default:
        break;
    }
    TWinControl::Dispatch(Message);
}

void TComboBox::DefaultHandler(TMessage& Message)
{
    if (Message.Msg == WM_KEYDOWN)
        FDeleting = Message.WParam == VK_DELETE || Message.WParam == VK_BACK;
    if (Message.Msg == WM_CHAR && HasEdit()) {
        const auto ch = static_cast<char32_t>(Message.WParam);
        // Control characters and DEL pass unchanged. With FMaxLength 5 and five code points, a
        // selection of 2 leaves 3 and the character is taken; with no selection 5 >= 5 and it is
        // refused.
        if (ch >= 32 && ch != 127) {
            if (FMaxLength > 0 && Utf8Length(GetText()) - GetSelLength() >= FMaxLength)
                return;
            Message.WParam = ApplyCharCase(ch, FCharCase);
        }
    }
    TWinControl::DefaultHandler(Message);
}

}  // namespace plat
