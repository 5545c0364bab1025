/*
 * Implements a single-line edit field on a native Qt widget reached through a TEditSurface,
 * counting every position and length in code points and converting to the widget's UTF-16
 * positions at each call. While no window exists, the text lives in the TControl text and the
 * selection in FSelStart and FSelLength. CreateWnd pushes that state into the widget and
 * DestroyWnd reads it back. The public clipboard and read-only calls only Perform messages, so the
 * work happens in DefaultHandler and a subclass can intercept it in Dispatch. Changes come back to
 * Dispatch as CN_COMMAND with EN_CHANGE, which runs Change.
 */
#include "platform/controls/standard/TCustomEdit.h"

#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/qt/HostWidget.h"
#include "platform/controls/qt/NativeWidgetSupport.h"
#include "platform/controls/standard/EditBalloon.h"
#include "platform/controls/standard/TEditSurface.h"
#include "platform/core/Utf8.h"
#include "platform/graphics/QtConversions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QFrame>
#include <QLineEdit>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <limits>

namespace plat {

namespace {

// Control characters the field's window procedure turns into clipboard and selection work.
enum : char32_t { CtrlA = 1, CtrlC = 3, CtrlV = 0x16, CtrlX = 0x18, CtrlZ = 0x1A };

// A negative key state marks the key as down.
bool KeyHeld(unsigned VirtualKey)
{
    return GetKeyState(VirtualKey) < 0;
}

std::string ConvertCase(const std::string& Text, TEditCharCase CharCase)
{
    switch (CharCase) {
    case ecUpperCase:
        return Utf8UpperCase(Text);
    case ecLowerCase:
        return Utf8LowerCase(Text);
    default:
        return Text;
    }
}

}  // namespace

// Case-converts one code point by encoding it as UTF-8, converting the string and taking the code
// point at position 1 of the result; ecNormal skips the round trip.
char32_t ApplyCharCase(char32_t Ch, TEditCharCase CharCase)
{
    if (CharCase == ecNormal)
        return Ch;
    return Utf8CodePointAt(ConvertCase(CodePointToUtf8(Ch), CharCase), 1);
}

// The balloon helper is built with a reference to this field, before any window exists.
TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner), FBalloon(std::make_unique<TEditBalloon>(*this))
{
    // Default size of 121 by 21 pixels; the field also takes part in tab order.
    SetBounds(0, 0, 121, 21);
    SetTabStop(true);
}

TCustomEdit::~TCustomEdit() = default;

TWindowHost* TCustomEdit::CreateHost(const TCreateParams&)
{
    // Always a QLineEdit; CreateWnd also handles a QFrame-based widget, which a subclass's host
    // may supply.
    return new THostWidget<QLineEdit>(this);
}

void TCustomEdit::CreateParams(TCreateParams& Params) const
{
    TWinControl::CreateParams(Params);
    // The sunken edge depends on create params, which is why SetBorderStyle recreates the window.
    if (FBorderStyle == bsSingle)
        Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomEdit::CreateWnd()
{
    TWinControl::CreateWnd();
    QWidget* widget = Host()->Widget();
    // The frame is ours (WM_NCPAINT); the text keeps inside it.
    const TRect insets = NonClientInsets();
    // The frame is drawn as non-client area, so the widget's own frame is turned off and its
    // contents keep clear of the insets.
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setFrame(false);
        line->setContentsMargins(insets.Left, insets.Top, insets.Right, insets.Bottom);
        // MaxLength is ours, in code points; Qt's own limit would cut any text at 32767.
        line->setMaxLength(std::numeric_limits<int>::max());
    } else if (auto* frame = qobject_cast<QFrame*>(widget)) {
        // Other frame widgets reserve the same insets through ReserveFrame.
        ReserveFrame(frame, insets);
    }
    // Strong focus lets the field take the focus both by tab and by click.
    widget->setFocusPolicy(Qt::StrongFocus);
    FSurface = TEditSurface::For(widget);
    // The text stored while there was no window becomes the widget's text; it is set before the
    // selection so the UTF-16 conversion below measures the same string.
    const QString text = ToQString(TControl::GetText());
    FSurface->SetText(text);
    FSurface->SetReadOnly(FReadOnly);
    SetAlignment(FAlignment);
    FSurface->SetTextMargins(FMarginLeftPx, FMarginRightPx);
    ApplyFormatRect();
    ApplyPasswordChar();
    UpdateNativeColors();
    // The stored code-point selection is converted to UTF-16 positions for the widget, e.g. a
    // selection starting after one character outside the BMP starts at UTF-16 position 2.
    const int start = Utf16PositionOf(text, FSelStart);
    FSurface->SetSelection(start, Utf16PositionOf(text, FSelStart + FSelLength));
    // Edits the user makes in the widget come back through UserEdited, which sets Modified and
    // sends EN_CHANGE.
    FSurface->OnUserEdit(Host(), [](TWinControl& control) { static_cast<TCustomEdit&>(control).UserEdited(); });
}

// Selection and text are read through the surface before it is reset, since GetSelStart,
// GetSelLength and RawText read the widget while FSurface is set; the caret-hide count is dropped
// along with the window.
void TCustomEdit::DestroyWnd()
{
    if (FSurface) {
        const int start = GetSelStart();
        const int length = GetSelLength();
        TControl::SetText(RawText());
        FSelStart = start;
        FSelLength = length;
        FCaretHides = 0;
        FSurface.reset();
    }
    TWinControl::DestroyWnd();
}

std::string TCustomEdit::RawText() const
{
    if (const TEditSurface* surface = Surface())
        return FromQString(surface->Text());
    return TControl::GetText();
}

// Subclasses may present the text differently; RawText always gives what the field holds.
std::string TCustomEdit::GetText() const
{
    return RawText();
}

void TCustomEdit::SetText(const std::string& Value)
{
    // An unchanged text neither clears Modified nor notifies.
    if (Value == RawText())
        return;
    if (TEditSurface* surface = Surface()) {
        surface->SetText(ToQString(Value));
        Perform(CM_TEXTCHANGED);
    } else {
        // Without a window the selection collapses to the start of the new text.
        FSelStart = 0;
        FSelLength = 0;
        TControl::SetText(Value);
    }
    // A change by code clears Modified and notifies the field itself, not the parent.
    FModified = false;
    SendChangeNotification();
}

void TCustomEdit::Change()
{
    // No OnChange while the control is being destroyed.
    if (OnChange && !IsDestroying())
        OnChange(this);
}

void TCustomEdit::SendChangeNotification()
{
    // The high word of WParam carries EN_CHANGE and LParam the control, the form Dispatch checks
    // for with TWMCommand.
    Perform(CN_COMMAND, MAKEWPARAM(0, EN_CHANGE), reinterpret_cast<LPARAM>(this));
}

void TCustomEdit::UserEdited()
{
    FModified = true;
    SendCommand(*this, EN_CHANGE);
}

void TCustomEdit::SetMaxLength(int Value)
{
    // Negative limits become 0, which Room treats as no limit.
    FMaxLength = std::max(Value, 0);
}

void TCustomEdit::SetReadOnly(bool Value)
{
    // Goes through the message so a subclass that intercepts EM_SETREADONLY sees the change;
    // DefaultHandler stores it.
    Perform(EM_SETREADONLY, Value ? 1 : 0);
}

void TCustomEdit::SetPasswordChar(char32_t Value)
{
    FPasswordChar = Value;
    ApplyPasswordChar();
}

void TCustomEdit::ApplyPasswordChar()
{
    // Only a QLineEdit echoes a password character; before the window exists the value is only
    // stored and CreateWnd applies it.
    auto* line = HandleAllocated() ? qobject_cast<QLineEdit*>(Host()->Widget()) : nullptr;
    if (!line)
        return;
    line->setEchoMode(FPasswordChar ? QLineEdit::Password : QLineEdit::Normal);
    // The style sheet takes the password character as its numeric code point.
    line->setStyleSheet(FPasswordChar ? QStringLiteral("QLineEdit { lineedit-password-character: %1 }")
                                            .arg(static_cast<unsigned>(FPasswordChar))
                                      : QString());
}

void TCustomEdit::SetAlignment(TAlignment Value)
{
    // Stored even without a window, so CreateWnd can apply it later.
    FAlignment = Value;
    if (TEditSurface* surface = Surface())
        surface->SetAlignment(Value == taRightJustify ? Qt::AlignRight
                              : Value == taCenter     ? Qt::AlignHCenter
                                                      : Qt::AlignLeft);
}

void TCustomEdit::SetCharCase(TEditCharCase Value)
{
    FCharCase = Value;
    // ecNormal leaves the present text as it is; otherwise the conversion goes through SetText, so
    // Modified is cleared and the change notified only if the text actually changed.
    if (Value != ecNormal)
        SetText(ConvertCase(RawText(), Value));
}

void TCustomEdit::SetBorderStyle(TBorderStyle Value)
{
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    // The border is part of the create params, so only a new window applies it.
    RecreateWnd();
}

void TCustomEdit::SetMargins(int LeftPx, int RightPx)
{
    // Negative margins become 0.
    FMarginLeftPx = std::max(LeftPx, 0);
    FMarginRightPx = std::max(RightPx, 0);
    if (TEditSurface* surface = Surface())
        surface->SetTextMargins(FMarginLeftPx, FMarginRightPx);
    ApplyFormatRect();
}

void TCustomEdit::SetFormatRect(const TRect& Rect)
{
    FFormatRect = Rect;
    ApplyFormatRect();
}

void TCustomEdit::ResetFormatRect()
{
    FFormatRect.reset();
    // Back to horizontal insets equal to the margins and none top or bottom.
    if (TEditSurface* surface = Surface())
        surface->SetTextInsets(FMarginLeftPx, 0, FMarginRightPx, 0);
    FormatRectChanged();
}

TRect TCustomEdit::GetFormatRect() const
{
    if (FFormatRect)
        return *FFormatRect;
    const TRect client = GetClientRect();
    // For example a 120 by 20 client area with margins 3 and 5 gives the rectangle 3, 0, 115, 20.
    return Rect(client.Left + FMarginLeftPx, client.Top, client.Right - FMarginRightPx, client.Bottom);
}

void TCustomEdit::ApplyFormatRect()
{
    TEditSurface* surface = Surface();
    // Without a set rectangle only the margins shape the text, so nothing is pushed to the
    // surface.
    if (surface && FFormatRect) {
        const TRect client = GetClientRect();
        // Insets are the distances from each client edge to the rectangle, never negative; a 120
        // by 20 client and a rectangle 4, 2, 110, 18 give insets 4, 2, 10, 2.
        surface->SetTextInsets(std::max(FFormatRect->Left - client.Left, 0), std::max(FFormatRect->Top - client.Top, 0),
                               std::max(client.Right - FFormatRect->Right, 0),
                               std::max(client.Bottom - FFormatRect->Bottom, 0));
    }
    // Subclasses hear of the change whether or not the rectangle was applied.
    FormatRectChanged();
}

void TCustomEdit::UpdateNativeColors()
{
    if (HandleAllocated())
        ApplyNativeColors(Host()->Widget(), GetColor(), Font().GetColor(), QPalette::Base);
}

int TCustomEdit::GetSelStart() const
{
    if (const TEditSurface* surface = Surface()) {
        int start = 0;
        int end = 0;
        // The widget reports UTF-16 positions; CodePointsBefore turns them into code points.
        surface->GetSelection(start, end);
        return CodePointsBefore(surface->Text(), start);
    }
    return FSelStart;
}

int TCustomEdit::GetSelLength() const
{
    if (const TEditSurface* surface = Surface()) {
        int start = 0;
        int end = 0;
        surface->GetSelection(start, end);
        const QString text = surface->Text();
        // Both ends are converted before subtracting, so a selected character outside the BMP
        // counts as 1, not 2.
        return CodePointsBefore(text, end) - CodePointsBefore(text, start);
    }
    return FSelLength;
}

void TCustomEdit::SetSelStart(int Value)
{
    const int length = Utf8Length(RawText());
    // The caret is clamped to 0 .. length; SelStart 9 in a 5-character text becomes 5.
    const int start = std::clamp(Value, 0, length);
    if (TEditSurface* surface = Surface()) {
        const int pos = Utf16PositionOf(surface->Text(), start);
        surface->SetSelection(pos, pos);
        return;
    }
    FSelStart = start;
    FSelLength = 0;
}

void TCustomEdit::SetSelLength(int Value)
{
    const int start = GetSelStart();
    // The end is anchored at the current start, negative lengths select nothing, and the end stops
    // at the text's end: start 3 and length 10 in an 8-character text select 5.
    const int end = std::clamp(start + std::max(Value, 0), start, Utf8Length(RawText()));
    if (TEditSurface* surface = Surface()) {
        const QString text = surface->Text();
        surface->SetSelection(Utf16PositionOf(text, start), Utf16PositionOf(text, end));
        return;
    }
    FSelLength = end - start;
}

std::string TCustomEdit::GetSelText() const
{
    // Utf8Copy counts from 1, hence the +1 on the code-point start.
    return Utf8Copy(RawText(), GetSelStart() + 1, GetSelLength());
}

void TCustomEdit::SetSelText(const std::string& Value)
{
    ReplaceSelection(Value);
}

// The ends may come in either order; with a window they reach the widget as given, without one
// they are stored as start and length.
void TCustomEdit::SetSelection(int Start, int End)
{
    const int length = Utf8Length(RawText());
    Start = std::clamp(Start, 0, length);
    End = std::clamp(End, 0, length);
    if (TEditSurface* surface = Surface()) {
        const QString text = surface->Text();
        surface->SetSelection(Utf16PositionOf(text, Start), Utf16PositionOf(text, End));
        return;
    }
    FSelStart = std::min(Start, End);
    FSelLength = std::abs(End - Start);
}

LRESULT TCustomEdit::CharFromPos(TPoint ClientPos) const
{
    const TEditSurface* surface = Surface();
    if (!surface)
        return 0;
    // Client coordinates are shifted into the widget's own before the widget is asked for the
    // position.
    const TPoint offset = WidgetClientOffset();
    const QString text = surface->Text();
    const int pos = surface->PositionAt(QPoint(ClientPos.X + offset.X, ClientPos.Y + offset.Y));
    // The line is the count of line breaks before the position, so it is 0 in a single-line field.
    const auto line = static_cast<int>(text.left(pos).count(u'\n'));
    return MAKELPARAM(CodePointsBefore(text, pos), line);
}

void TCustomEdit::SetCaretHides(int Count)
{
    FCaretHides = Count;
    // Any positive count keeps the caret hidden.
    if (TEditSurface* surface = Surface())
        surface->SetCaretHidden(Count > 0);
}

bool HideCaret(TWinControl* Window)
{
    auto* edit = dynamic_cast<TCustomEdit*>(Window);
    // Only a focused edit field counts hides.
    if (!edit || !edit->Focused())
        return false;
    edit->SetCaretHides(edit->FCaretHides + 1);
    return true;
}

bool ShowCaret(TWinControl* Window)
{
    auto* edit = dynamic_cast<TCustomEdit*>(Window);
    // A caret that is not hidden is refused, so the count never goes below 0.
    if (!edit || !edit->Focused() || edit->FCaretHides == 0)
        return false;
    edit->SetCaretHides(edit->FCaretHides - 1);
    return true;
}

void TCustomEdit::SelectAll()
{
    if (TEditSurface* surface = Surface()) {
        // The widget's selection end is its UTF-16 length, not the code-point length.
        surface->SetSelection(0, static_cast<int>(surface->Text().size()));
        return;
    }
    FSelStart = 0;
    FSelLength = Utf8Length(RawText());
}

void TCustomEdit::ReplaceSelection(const std::string& Text)
{
    // Neither MaxLength nor ReadOnly is checked here; the callers check them.
    if (TEditSurface* surface = Surface()) {
        // The native field reports the edit (OnUserEdit).
        surface->ReplaceSelection(ToQString(Text));
        return;
    }
    const std::string text = TControl::GetText();
    const int length = Utf8Length(text);
    // Splices by code points: "hello" with SelStart 1 and SelLength 3, replaced by "X", gives "h"
    // + "X" + "o" = "hXo" with the caret at 2.
    const std::string result = Utf8Copy(text, 1, FSelStart) + Text + Utf8Copy(text, FSelStart + FSelLength + 1, length);
    FSelStart += Utf8Length(Text);
    FSelLength = 0;
    TControl::SetText(result);
    UserEdited();
}

void TCustomEdit::ApplyUserEdit(const std::string& Text, int CaretPos)
{
    // CaretPos counts code points; the caret is moved even when the text stays, but Modified and
    // the notification follow only a real change.
    const bool changed = Text != RawText();
    if (TEditSurface* surface = Surface()) {
        const QString text = ToQString(Text);
        if (changed)
            surface->SetText(text);
        const int pos = Utf16PositionOf(text, CaretPos);
        surface->SetSelection(pos, pos);
    } else {
        if (changed)
            TControl::SetText(Text);
        FSelStart = CaretPos;
        FSelLength = 0;
    }
    if (changed)
        UserEdited();
}

int TCustomEdit::Room() const
{
    if (FMaxLength <= 0)
        return INT_MAX;
    // The selection counts as free because it is replaced: a limit of 10 with 8 characters and 3
    // selected leaves room for 5. It can be negative when SetText went past the limit.
    return FMaxLength - (Utf8Length(RawText()) - GetSelLength());
}


std::string TCustomEdit::FitPastedText(const std::string& Text) const
{
    // Only the first line is kept: "ab\r\ncd" becomes "ab"; text without a line break passes
    // whole, as substr takes npos as the rest.
    return Text.substr(0, Text.find_first_of("\r\n"));
}

bool TCustomEdit::CanUndo() const
{
    const TEditSurface* surface = Surface();
    // False without a window or in a read-only field.
    return !FReadOnly && surface && surface->CanUndo();
}

void TCustomEdit::ClearSelection()
{
    // Each clipboard call goes through its message so that interceptors in Dispatch see it.
    Perform(WM_CLEAR);
}

void TCustomEdit::CutToClipboard()
{
    Perform(WM_CUT);
}

void TCustomEdit::CopyToClipboard()
{
    Perform(WM_COPY);
}

void TCustomEdit::PasteFromClipboard()
{
    Perform(WM_PASTE);
}

void TCustomEdit::Undo()
{
    Perform(WM_UNDO);
}

void TCustomEdit::Copy()
{
    // A password field or an empty selection leaves the clipboard untouched.
    if (FPasswordChar || GetSelLength() == 0)
        return;
    QGuiApplication::clipboard()->setText(ToQString(GetSelText()));
}

void TCustomEdit::Cut()
{
    // A password field cannot be cut, since its text must not reach the clipboard.
    if (FReadOnly || FPasswordChar)
        return;
    Copy();
    ClearSelected();
}

void TCustomEdit::ClearSelected()
{
    if (FReadOnly || GetSelLength() == 0)
        return;
    // Clearing is an edit by the user: Modified is set and EN_CHANGE sent.
    ReplaceSelection("");
}

void TCustomEdit::Paste()
{
    if (FReadOnly)
        return;
    // The pasted text is first cut to one line, then case-converted, then shortened to Room.
    std::string text = ConvertCase(FitPastedText(FromQString(QGuiApplication::clipboard()->text())), FCharCase);
    const int room = Room();
    if (room < Utf8Length(text))
        text = Utf8Copy(text, 1, std::max(room, 0));
    // An empty paste still replaces a non-empty selection, removing it.
    if (text.empty() && GetSelLength() == 0)
        return;
    ReplaceSelection(text);
}

bool TCustomEdit::HandleEditKey(unsigned Key)
{
    // Each shortcut needs its exact modifiers; Ctrl+Shift+Insert, for instance, is left to the
    // default handling.
    const bool shift = KeyHeld(VK_SHIFT);
    const bool ctrl = KeyHeld(VK_CONTROL);
    if (Key == VK_INSERT && shift && !ctrl) {
        Perform(WM_PASTE);
        return true;
    }
    if (Key == VK_INSERT && ctrl && !shift) {
        Perform(WM_COPY);
        return true;
    }
    if (Key == VK_DELETE && shift && !ctrl) {
        Perform(WM_CUT);
        return true;
    }
    return false;
}

void TCustomEdit::DoEnter()
{
    // A click that brings the focus keeps the caret where the mouse puts it instead of selecting
    // everything.
    if (FAutoSelect && !IsMultiLine() && !KeyHeld(VK_LBUTTON))
        SelectAll();
    TWinControl::DoEnter();
}

TBalloonToolTip* TCustomEdit::GetBalloonWindow() const
{
    return FBalloon->Window();
}

void TCustomEdit::Dispatch(TMessage& Message)
{
    // The balloon gets the first look at every message, anchored at the left margin on the client
    // area's bottom edge.
    if (FBalloon->Handle(Message, Point(FMarginLeftPx, GetClientHeight())))
        return;
    switch (Message.Msg) {
    case CN_COMMAND:
        // Only the EN_CHANGE notification is consumed here; other CN_COMMAND codes go on to the
        // base class.
        if (TWMCommand(Message).NotifyCode() == EN_CHANGE) {
            Change();
            return;
        }
        break;
    case WM_KILLFOCUS:
        // The caret goes with the focus, so any hide count is forgotten.
        if (FCaretHides > 0)
            SetCaretHides(0);
        break;
    case WM_GETDLGCODE:
        // The field asks for arrow keys and characters.
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_HASSETSEL;
        return;
    case WM_SIZE:
        // The rectangle stays put in client coordinates while the edges move.
        TWinControl::Dispatch(Message);
        // The base class handles the resize first, so the insets are computed against the new
        // client area.
        ApplyFormatRect();
        return;
    default:
        break;
    }
    TWinControl::Dispatch(Message);
}

void TCustomEdit::DefaultHandler(TMessage& Message)
{
    switch (Message.Msg) {
    // Characters left in WParam after this switch go on to the base class, which types them.
    case WM_CHAR: {
        const auto ch = static_cast<char32_t>(Message.WParam);
        switch (ch) {
        case CtrlA:
            SelectAll();
            return;
        case CtrlC:
            Perform(WM_COPY);
            return;
        case CtrlV:
            Perform(WM_PASTE);
            return;
        case CtrlX:
            Perform(WM_CUT);
            return;
        case CtrlZ:
            Perform(WM_UNDO);
            return;
        // Backspace, tab, return and escape pass on unchanged to the base handling.
        case U'\b':
        case U'\t':
        case U'\r':
        case U'\x1B':
            break;
        default:
            // Other control characters type nothing.
            if (ch < 32 || ch == 127)
                return;
            // A full field refuses typing, but with a selection Room counts it as free, so a limit
            // of 5 with 5 characters and 2 selected still accepts a character.
            if (Room() <= 0)
                return;
            // The base handler then types the case-converted character.
            Message.WParam = ApplyCharCase(ch);
            break;
        }
        break;
    }
    case WM_KEYDOWN:
        if (HandleEditKey(static_cast<unsigned>(Message.WParam)))
            return;
        break;
    case WM_CUT:
        Cut();
        return;
    case WM_COPY:
        Copy();
        return;
    case WM_PASTE:
        Paste();
        return;
    case WM_CLEAR:
        ClearSelected();
        return;
    case WM_UNDO:
    case EM_UNDO:
        // The result is 1 even when nothing was undone.
        if (!FReadOnly && Surface())
            Surface()->Undo();
        Message.Result = 1;
        return;
    case EM_GETSEL: {
        const int start = GetSelStart();
        const int end = start + GetSelLength();
        // Either pointer may be null; the packed result carries only the low 16 bits of each end.
        if (auto* startOut = reinterpret_cast<int*>(Message.WParam))
            *startOut = start;
        if (auto* endOut = reinterpret_cast<int*>(Message.LParam))
            *endOut = end;
        Message.Result = MAKELPARAM(start, end);
        return;
    }
    case EM_SETSEL: {
        // WParam is read through LPARAM so that a start of -1 keeps its sign.
        const auto start = static_cast<int>(static_cast<LPARAM>(Message.WParam));
        const auto end = static_cast<int>(Message.LParam);
        const int length = Utf8Length(RawText());
        if (start == -1) {
            const TEditSurface* surface = Surface();
            // Without a window the caret is taken as the end of the stored selection.
            const int caret = surface ? CodePointsBefore(surface->Text(), surface->Caret()) : FSelStart + FSelLength;
            SetSelection(caret, caret);
        } else {
            // Any other negative value means the end of the text, so 0, -1 selects everything.
            SetSelection(start < 0 ? length : start, end < 0 ? length : end);
        }
        return;
    }
    case EM_SETREADONLY:
        // Any non-zero WParam makes the field read-only.
        FReadOnly = Message.WParam != 0;
        if (TEditSurface* surface = Surface())
            surface->SetReadOnly(FReadOnly);
        Message.Result = 1;
        return;
    case EM_CHARFROMPOS:
        Message.Result = CharFromPos({GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)});
        return;
    case EM_GETRECT:
        // A null LParam is ignored.
        if (Message.LParam)
            *reinterpret_cast<TRect*>(Message.LParam) = GetFormatRect();
        return;
    case EM_SETRECT:
    case EM_SETRECTNP:
        if (Message.LParam)
            SetFormatRect(*reinterpret_cast<const TRect*>(Message.LParam));
        else
            ResetFormatRect();
        return;
    case EM_SETMARGINS: {
        const auto margins = static_cast<std::uintptr_t>(Message.LParam);
        // Only the margins flagged in WParam change; the other keeps its value, and LOWORD and
        // HIWORD give pixel counts from 0 to 65535.
        SetMargins(Message.WParam & EC_LEFTMARGIN ? LOWORD(margins) : FMarginLeftPx,
                   Message.WParam & EC_RIGHTMARGIN ? HIWORD(margins) : FMarginRightPx);
        return;
    }
    default:
        break;
    }
    TWinControl::DefaultHandler(Message);
}

}  // namespace plat
