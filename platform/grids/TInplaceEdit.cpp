/*
 * Provides the editor a grid shows over its current cell. Outside password mode it is a frameless
 * masked edit on a multi-line plain-text widget, whose wrapping and margins follow WordWrap and
 * the format rectangle. Text goes in with breaks in the field's form and comes out with CR LF put
 * back when the loaded text used it. KeyDown and KeyPress hand cell-moving keys to the owning
 * grid, and DefaultHandler types characters itself. Line and position queries walk the Qt
 * document's blocks, converting UTF-16 positions to code point indexes. Calls that may free the
 * editor run inside FireAlive, and the method stops when FireAlive returns false.
 */
#include "platform/grids/TInplaceEdit.h"

#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/qt/HostWidget.h"
#include "platform/controls/standard/FieldLineBreaks.h"
#include "platform/controls/standard/TEditSurface.h"
#include "platform/core/Utf8.h"
#include "platform/graphics/QtConversions.h"
#include "platform/controls/core/FireAlive.h"
#include "platform/grids/TCustomGrid.h"
#include "platform/system/Beeper.h"
#include "platform/system/Environment.h"

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextLayout>

namespace plat {

namespace {

// Sounds the message beep only when the environment has a beeper; otherwise it does nothing.
void Beep()
{
    if (IBeeper* beeper = Env().Beeper)
        beeper->MessageBeep(0);
}

// A plain text edit whose text can keep off any of its four sides.
class TFormattedTextEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    using QPlainTextEdit::setViewportMargins;
};

}  // namespace

// Starts hidden, out of the tab order and without a border, so only the grid decides when and
// where it shows (InternalMove).
TInplaceEdit::TInplaceEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner)
{
    InitVisible(false);
    SetTabStop(false);
    SetBorderStyle(bsNone);
}

// Password mode keeps the base class's host; otherwise a multi-line TFormattedTextEdit is hosted.
// Its viewport's events are routed too, because a plain text edit takes mouse input on its
// viewport.
TWindowHost* TInplaceEdit::CreateHost(const TCreateParams& Params)
{
    if (FPasswordMode)
        return TCustomMaskEdit::CreateHost(Params);
    auto* host = new THostWidget<TFormattedTextEdit>(this);
    host->RouteEventsOf(host->viewport());
    return host;
}

void TInplaceEdit::CreateWnd()
{
    TCustomMaskEdit::CreateWnd();
    // In password mode this cast fails and the multi-line setup is skipped.
    if (auto* edit = qobject_cast<QPlainTextEdit*>(Host()->Widget())) {
        // Tab must arrive as a key so that KeyDown can hand it to the grid, rather than Qt moving
        // the focus.
        edit->setTabChangesFocus(false);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Qt reports the margin as a text change; nobody typed.
        const QSignalBlocker quiet(edit);
        edit->document()->setDocumentMargin(0);
    }
    // A recreated window starts with default wrapping and margins, so both are applied again here.
    ApplyLayout();
}

void TInplaceEdit::ApplyLayout()
{
    // Without a window, or with the one-line host, there is nothing to lay out; CreateWnd calls
    // this again later.
    if (!HandleAllocated())
        return;
    auto* edit = dynamic_cast<TFormattedTextEdit*>(Host()->Widget());
    if (!edit)
        return;
    edit->setLineWrapMode(FWordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // Each margin is the distance from a client edge to the format rectangle. For example, client
    // width 100 and Right 90 give a right margin of 10. A rectangle reaching past the edge gives
    // 0, never a negative margin.
    if (FHasFormatRect)
        edit->setViewportMargins(FFormatRect.Left, FFormatRect.Top, std::max(GetClientWidth() - FFormatRect.Right, 0),
                                 std::max(GetClientHeight() - FFormatRect.Bottom, 0));
}

void TInplaceEdit::SetWordWrap(bool Value)
{
    // Wrapping is set only when the window is made (ApplyLayout), so a live window is recreated.
    // Without a window the value waits for CreateWnd.
    if (Value == FWordWrap)
        return;
    FWordWrap = Value;
    if (HandleAllocated())
        RecreateWnd();
}

void TInplaceEdit::SetPasswordMode(bool Value)
{
    // CreateHost picks the widget class from this flag, so only a new window can change it.
    if (Value == FPasswordMode)
        return;
    FPasswordMode = Value;
    if (HandleAllocated())
        RecreateWnd();
}

void TInplaceEdit::SetFormatRect(const TRect& Rect)
{
    // The rectangle is kept even without a window, so that ApplyLayout applies it once CreateWnd
    // runs.
    FFormatRect = Rect;
    FHasFormatRect = true;
    if (!HandleAllocated())
        return;
    // The one-line password field takes the rectangle as QLineEdit text margins; the multi-line
    // field takes it as viewport margins.
    if (auto* line = qobject_cast<QLineEdit*>(Host()->Widget()))
        line->setTextMargins(Rect.Left, Rect.Top, std::max(GetClientWidth() - Rect.Right, 0),
                             std::max(GetClientHeight() - Rect.Bottom, 0));
    else
        ApplyLayout();
}

void TInplaceEdit::SetText(const std::string& Value)
{
    // A text with no LF at all, or with at least one CR LF, counts as CR LF style. For example,
    // "a\nb" sets LF style, while "a\r\nb" and "ab" set CR LF.
    FCrLfBreaks = Value.find('\n') == std::string::npos || Value.find("\r\n") != std::string::npos;
    TCustomMaskEdit::SetText(ToFieldBreaks(Value));
}

std::string TInplaceEdit::GetText() const
{
    const std::string text = TCustomMaskEdit::GetText();
    // In LF style the field's text passes through unchanged. In CR LF style a CR goes before every
    // LF, so "a\nb" comes back as "a\r\nb".
    if (!FCrLfBreaks)
        return text;
    std::string result;
    result.reserve(text.size());
    for (const char ch : text) {
        if (ch == '\n')
            result += '\r';
        result += ch;
    }
    return result;
}

std::string TInplaceEdit::FitPastedText(const std::string& Text) const
{
    // Pasted text is put into the field's break form, except in password mode, where the base
    // class's fitting applies.
    return FPasswordMode ? TCustomMaskEdit::FitPastedText(Text) : ToFieldBreaks(Text);
}

// Counts visual lines up to a UTF-16 position. Every earlier block adds its laid-out line count,
// or 1 when not yet laid out. The block holding the position adds the line index found there. For
// example, blocks of 2 and 3 lines with the position on the second line of block two give 2 + 1 =
// 3.
int TInplaceEdit::LineOfPosition(int Utf16Pos) const
{
    auto* edit = HandleAllocated() ? qobject_cast<QPlainTextEdit*>(Host()->Widget()) : nullptr;
    if (!edit)
        return 0;
    QTextDocument* document = edit->document();
    int line = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const int lines = layout && layout->lineCount() > 0 ? layout->lineCount() : 1;
        const int end = block.position() + block.length();
        // length() includes the block's separator, so a position at the break belongs to this
        // block. A position past the end falls into the last block.
        if (Utf16Pos < end || !block.next().isValid()) {
            if (layout && layout->lineCount() > 0) {
                const QTextLine textLine = layout->lineForTextPosition(Utf16Pos - block.position());
                // When the layout finds no line for the offset, the block's last line is used.
                return line + (textLine.isValid() ? textLine.lineNumber() : lines - 1);
            }
            // A block with no layout yet counts as its first line only.
            return line;
        }
        line += lines;
    }
    return line;
}

int TInplaceEdit::CaretLine() const
{
    auto* edit = HandleAllocated() ? qobject_cast<QPlainTextEdit*>(Host()->Widget()) : nullptr;
    return edit ? LineOfPosition(edit->textCursor().position()) : 0;
}

int TInplaceEdit::LineCount() const
{
    auto* edit = HandleAllocated() ? qobject_cast<QPlainTextEdit*>(Host()->Widget()) : nullptr;
    // The line of the end-of-text position plus one is the count; with no window or with the
    // one-line host the count is 1.
    return edit ? LineOfPosition(static_cast<int>(edit->toPlainText().size())) + 1 : 1;
}

int TInplaceEdit::CharAtPoint(TPoint ClientPoint) const
{
    if (!HandleAllocated())
        return 0;
    QWidget* widget = Host()->Widget();
    // Qt answers in UTF-16 positions; CodePointsBefore converts them to the code point index the
    // header promises.
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return CodePointsBefore(line->text(), line->cursorPositionAt(QPoint(ClientPoint.X, ClientPoint.Y)));
    auto* edit = qobject_cast<QPlainTextEdit*>(widget);
    if (!edit)
        return 0;
    // cursorForPosition works in viewport coordinates, so the client point is first shifted by the
    // viewport margins.
    const QPoint inViewport = edit->viewport()->mapFrom(edit, QPoint(ClientPoint.X, ClientPoint.Y));
    return CodePointsBefore(edit->toPlainText(), edit->cursorForPosition(inViewport).position());
}

TPoint TInplaceEdit::PointOfChar(int Index) const
{
    if (!HandleAllocated())
        return {0, 0};
    QWidget* widget = Host()->Widget();
    auto* edit = qobject_cast<QPlainTextEdit*>(widget);
    if (!edit) {
        auto* line = qobject_cast<QLineEdit*>(widget);
        if (!line)
            return {0, 0};
        // In the one-line field, x is the left text margin plus the width of the displayed text
        // before the index, which is the password characters in password mode. y is always 0.
        const QString shown = line->displayText().left(Utf16PositionOf(line->text(), Index));
        return {line->textMargins().left() + line->fontMetrics().horizontalAdvance(shown), 0};
    }
    QTextCursor cursor(edit->document());
    // characterCount includes the final paragraph separator, so characterCount - 1 is the end of
    // the text; larger indexes are clamped to it.
    cursor.setPosition(std::min(Utf16PositionOf(edit->toPlainText(), Index), edit->document()->characterCount() - 1));
    // cursorRect is in viewport coordinates; mapping it back to the edit turns it into a client
    // point.
    const QPoint point = edit->viewport()->mapTo(edit, edit->cursorRect(cursor).topLeft());
    return {point.x(), point.y()};
}

void TInplaceEdit::DefaultHandler(TMessage& Message)
{
    // Masked fields and all non-character messages keep the base class's handling.
    if (Message.Msg != WM_CHAR || IsMasked()) {
        TCustomMaskEdit::DefaultHandler(Message);
        return;
    }
    const auto ch = static_cast<char32_t>(Message.WParam);
    // The field types a line break only when it wants Enter (Ctrl+Enter always); the native edit
    // would always.
    if (ch == U'\r' || ch == U'\n') {
        // A line break needs room under the length limit, and a password field never takes one.
        // Either way the message is consumed, so the native edit adds nothing.
        if ((FWantReturn || ch == U'\n') && !FPasswordMode && Room() > 0)
            ReplaceSelection("\n");
        return;
    }
    // Printable characters go in at once, so that whoever dispatched them sees the new text.
    if (ch >= U' ' && ch != 0x7F && !GetReadOnly()) {
        // The character is case-adjusted and inserted only while Room leaves space; a full field
        // drops it without a sound. Control characters and read-only text fall through to the base
        // class.
        if (Room() > 0)
            ReplaceSelection(CodePointToUtf8(ApplyCharCase(ch)));
        return;
    }
    TCustomMaskEdit::DefaultHandler(Message);
}

void TInplaceEdit::Deselect()
{
    // Unmasked text puts the caret after the last code point.
    if (!IsMasked()) {
        SetSelStart(Utf8Length(RawText()));
        return;
    }
    const std::u32string shown = Utf8ToCodePoints(GetEditText());
    const TEditMask mask(GetEditMask());
    int caret = static_cast<int>(shown.size());
    // Finds the first non-literal position still showing the mask's blank character. For example,
    // a five-digit mask showing "12___" puts the caret at 2. With no blank the caret goes to the
    // end of the shown text.
    for (int pos = 0; pos < mask.Length() && pos < caret; ++pos)
        if (!mask.IsLiteral(pos) && shown[static_cast<std::size_t>(pos)] == mask.BlankChar())
            caret = pos;
    SetSelStart(caret);
}

bool TInplaceEdit::CaretAtStart() const
{
    // True at position 0 with nothing selected, or when the whole text is selected; either lets
    // Left or Home leave the cell.
    const int length = GetSelLength();
    return GetSelStart() == 0 && (length == 0 || length == Utf8Length(RawText()));
}

bool TInplaceEdit::CaretAtEnd() const
{
    // True when the caret is at the end with nothing selected, or when the whole text is selected
    // (start 0, length equal to the text length).
    const int start = GetSelStart();
    const int length = GetSelLength();
    return (start == 0 || length == 0) && start + length == Utf8Length(RawText());
}

void TInplaceEdit::UpdateContents()
{
    if (!FGrid)
        return;
    const int col = FGrid->GetCol();
    const int row = FGrid->GetRow();
    // Clearing first means the new mask never applies to the previous cell's text; the mask is
    // then set before the new text goes in.
    SetText({});
    SetEditMask(FGrid->GetEditMask(col, row));
    SetText(FGrid->GetEditText(col, row));
    SetMaxLength(FGrid->GetEditLimit());
    // Read back through GetText, so the text Escape restores keeps the break style just stored.
    FLoadedText = GetText();
}

void TInplaceEdit::InternalMove(const TRect& Loc)
{
    // A cell out of view gives an empty rectangle and hides the editor.
    if (Loc.IsEmpty()) {
        Hide();
        return;
    }
    SetBounds(Loc.Left, Loc.Top, Loc.Width(), Loc.Height());
    SetVisible(true);
    // The focus moves only when the grid already has it, so showing the editor never takes the
    // focus from another control.
    if (FGrid && FGrid->Focused() && CanFocus())
        SetFocus();
}

void TInplaceEdit::Hide()
{
    if (!GetVisible())
        return;
    // The focus is handed back to the grid first. If that frees the editor, the method returns
    // without touching this object.
    if (Focused() && FGrid && FGrid->CanFocus() && !FireAlive(*this, [this] { FGrid->SetFocus(); }))
        return;
    SetVisible(false);
}

void TInplaceEdit::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_GETDLGCODE) {
        // Answers the dialog-code query itself, asking for Tab only when the grid's options
        // include goTabs. Every other message goes to the base class.
        unsigned code = DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTALLKEYS;
        if (FGrid && FGrid->GetOptions().Contains(goTabs))
            code |= DLGC_WANTTAB;
        Message.Result = code;
        return;
    }
    TCustomMaskEdit::Dispatch(Message);
}

void TInplaceEdit::KeyDown(unsigned& Key, TShiftState Shift)
{
    // Without a grid the editor acts as a plain masked edit.
    if (!FGrid) {
        TCustomMaskEdit::KeyDown(Key, Shift);
        return;
    }
    // With goAlwaysShowEditor, Left/Home and Right/End at the text's edge move to the next cell,
    // and Escape keeps the editor open.
    const bool forwardMovement = FGrid->GetOptions().Contains(goAlwaysShowEditor);
    const bool ctrl = Shift.Contains(ssCtrl);
    bool toGrid = false;
    switch (Key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
        toGrid = true;
        break;
    case VK_ESCAPE:
        // The text put back tells the editor's watchers, and hiding the editor ends the edit:
        // either may free the grid with its editor.
        if (GetVisible() && !FireAlive(*this, [&] {
                SetText(FLoadedText);
                if (forwardMovement)
                    SelectAll();
                else
                    FGrid->HideEditor();
            })) {
            // The editor was freed, so the key is consumed and nothing more touches this object.
            Key = 0;
            return;
        }
        // Escape then also reaches the grid's KeyDown.
        toGrid = true;
        break;
    case VK_TAB:
        toGrid = !Shift.Contains(ssAlt);
        break;
    case VK_INSERT:
        toGrid = Shift.Empty();
        break;
    case VK_DELETE:
        toGrid = ctrl;
        break;
    case VK_LEFT:
    case VK_HOME:
        toGrid = forwardMovement && (ctrl || CaretAtStart());
        break;
    case VK_RIGHT:
    case VK_END:
        toGrid = forwardMovement && (ctrl || CaretAtEnd());
        break;
    case VK_F2:
        // F2 only removes the selection; the key still goes on to the base class.
        Deselect();
        break;
    default:
        break;
    }
    if (toGrid) {
        // Keys handed to the grid are cleared, so the edit never acts on them as well.
        FGrid->KeyDown(Key, Shift);
        Key = 0;
        return;
    }
    TCustomMaskEdit::KeyDown(Key, Shift);
}

void TInplaceEdit::KeyPress(char32_t& Key)
{
    if (!FGrid) {
        TCustomMaskEdit::KeyPress(Key);
        return;
    }
    // The grid sees each character first and may change or clear Key. If that frees the editor,
    // the method stops.
    if (!FireAlive(*this, [&] { FGrid->KeyPress(Key); })) {
        Key = 0;
        return;
    }
    // A printable character the grid refuses is answered with a beep and dropped.
    if (Key >= U' ' && Key != 0x7F && !FGrid->CanEditAcceptKey(Key)) {
        Beep();
        Key = 0;
    }
    switch (Key) {
    case U'\r':
        // Enter toggles the selection: when everything is selected it deselects, otherwise it
        // selects all.
        if (GetSelLength() == Utf8Length(RawText()))
            Deselect();
        else
            SelectAll();
        Key = 0;
        break;
    case U'\t':
    // Tab and Escape are cleared so that they never reach the text.
    case 0x1B:
        Key = 0;
        break;
    default:
        break;
    }
    if (Key != 0)
        TCustomMaskEdit::KeyPress(Key);
}

void TInplaceEdit::KeyUp(unsigned& Key, TShiftState Shift)
{
    // Key-ups and double-clicks go to the grid when there is one; the editor adds nothing of its
    // own.
    if (FGrid)
        FGrid->KeyUp(Key, Shift);
    else
        TCustomMaskEdit::KeyUp(Key, Shift);
}

void TInplaceEdit::DblClick()
{
    if (FGrid)
        FGrid->DblClick();
    else
        TCustomMaskEdit::DblClick();
}

}  // namespace plat
