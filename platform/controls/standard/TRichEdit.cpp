/*
 * Builds a rich edit on a TRichTextWidget, with formatted text held as TRichContent. When the
 * window goes, the content is read out and parked; the next CreateWnd loads it back and restores
 * the selection. Without a window, content comes from the parked copy or from the plain text.
 * Selection and size changes become EN_SELCHANGE and EN_REQUESTRESIZE notifications, sent to the
 * parent and then back through CN_NOTIFY, where they fire OnSelectionChange and OnResizeRequest.
 * Each notification is sent only when the event mask set by EM_SETEVENTMASK includes it and the
 * value differs from the last one sent. The selection's character format is read and set through
 * EM_GETCHARFORMAT and EM_SETCHARFORMAT.
 */
#include "platform/controls/standard/TRichEdit.h"

#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/qt/HostWidget.h"
#include "platform/controls/qt/NativeWidgetSupport.h"
#include "platform/controls/standard/FieldLineBreaks.h"
#include "platform/controls/standard/RichTextDocument.h"
#include "platform/controls/standard/RichTextWidget.h"
#include "platform/controls/standard/TEditSurface.h"
#include "platform/graphics/QtConversions.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QTextDocument>

#include <cmath>

namespace plat {

namespace {

// Concatenates each line's runs and puts '\n' between lines, dropping every format; a single empty
// line gives an empty string.
std::string PlainTextOf(const TRichContent& Content)
{
    std::string text;
    for (std::size_t i = 0; i < Content.Lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        for (const TRichRun& run : Content.Lines[i])
            text += run.Text;
    }
    return text;
}

// Always yields at least one line, and an empty line holds no run, as the shortest form requires;
// e.g. "a\n" gives {[a], []}, and "" gives one empty line.
TRichContent ContentOf(const std::string& FieldText)
{
    TRichContent content;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = FieldText.find('\n', start);
        TRichLine& line = content.Lines.emplace_back();
        const std::string text = FieldText.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!text.empty())
            line.push_back({text, {}, 0});
        if (end == std::string::npos)
            return content;
        start = end + 1;
    }
}

}  // namespace

TCustomRichEdit::TCustomRichEdit(TComponent* AOwner) : TCustomEdit(AOwner)
{
    SetBounds(0, 0, 185, 89);
}

TCustomRichEdit::~TCustomRichEdit() = default;

TWindowHost* TCustomRichEdit::CreateHost(const TCreateParams&)
{
    auto* host = new THostWidget<TRichTextWidget>(this);
    host->RouteEventsOf(host->viewport());
    return host;
}

TRichTextWidget* TCustomRichEdit::Editor() const
{
    return HandleAllocated() ? static_cast<TRichTextWidget*>(Host()->Widget()) : nullptr;
}

void TCustomRichEdit::CreateWnd()
{
    // A new window tells nothing until the class library asks below.
    FEventMask = 0;
    // The base class creates the widget through CreateHost, so Editor() is valid only from here
    // on.
    TCustomEdit::CreateWnd();
    TRichTextWidget* edit = Editor();
    // What the user pastes or drops arrives as plain text, as WM_PASTE gives it.
    edit->setAcceptRichText(false);
    edit->setTabChangesFocus(false);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The formatting rectangle is all the room the text keeps.
    edit->document()->setDocumentMargin(0);
    // Start and length are read before the content is loaded and set again afterwards, because
    // replacing the document resets the cursor.
    if (FParkedContent) {
        const int start = GetSelStart();
        const int length = GetSelLength();
        LoadContent(*FParkedContent);
        // Released once loaded, so later reads come from the widget.
        FParkedContent.reset();
        SetSelStart(start);
        SetSelLength(length);
    }
    ApplyWrap();
    // Both signals lead to SelectionMoved, which drops repeats, so one move reported by both sends
    // one notification.
    const auto moved = [](TWinControl& control) { static_cast<TCustomRichEdit&>(control).SelectionMoved(); };
    OnNativeSignal(Host(), static_cast<QTextEdit*>(edit), &QTextEdit::cursorPositionChanged, moved);
    OnNativeSignal(Host(), static_cast<QTextEdit*>(edit), &QTextEdit::selectionChanged, moved);
    // Seeded from the new window so that its first signal is not taken as a change.
    FLastSelection = {GetSelStart(), GetSelStart() + GetSelLength()};
    // Cleared so the first size check sends a request even if it matches one sent for an earlier
    // window.
    FLastRequest.reset();
    // With the mask cleared above, nothing is sent during creation; from here both notifications
    // are on.
    Perform(EM_SETEVENTMASK, 0, static_cast<LPARAM>(ENM_SELCHANGE | ENM_REQUESTRESIZE));
}

void TCustomRichEdit::DestroyWnd()
{
    // Only a live window holds the formats; without one, any parked copy is kept.
    if (HandleAllocated())
        FParkedContent = GetContent();
    TCustomEdit::DestroyWnd();
}

std::string TCustomRichEdit::GetText() const
{
    return FromFieldBreaks(RawText());
}

void TCustomRichEdit::SetText(const std::string& Value)
{
    const std::string text = ToFieldBreaks(Value);
    // A parked copy would be stale once the text is set.
    FParkedContent.reset();
    // Equal text bypasses the base SetText. The layout may still change as the formats go, so size
    // and selection are checked.
    if (TEditSurface* surface = Surface(); surface && text == RawText()) {
        // The same characters: only the formats go.
        surface->SetText(ToQString(text));
        // Notifications can reach handlers that free the control; alive reports afterwards whether
        // it still exists, and nothing more is done if it does not.
        const TControlRef<> alive(this);
        CheckRequestedSize(false);
        if (alive)
            SelectionMoved();
        return;
    }
    const TControlRef<> alive(this);
    TCustomEdit::SetText(text);
    if (alive)
        SelectionMoved();
}

TRichContent TCustomRichEdit::GetContent() const
{
    // Reads the widget first, then the parked copy, then the plain text as unformatted lines.
    if (const TRichTextWidget* edit = Editor())
        return ReadRichContent(*edit->document());
    if (FParkedContent)
        return *FParkedContent;
    return ContentOf(RawText());
}

void TCustomRichEdit::SetContent(const TRichContent& Value)
{
    // Without a window, the plain text goes to the base so text reads agree, and the formats wait
    // for CreateWnd.
    if (!HandleAllocated()) {
        TCustomEdit::SetText(PlainTextOf(Value));
        FParkedContent = Value;
        return;
    }
    LoadContent(Value);
    // Loaded content counts as unmodified; CM_TEXTCHANGED and the change notification follow, each
    // checked for the control surviving it.
    SetModified(false);
    const TControlRef<> alive(this);
    Perform(CM_TEXTCHANGED);
    if (!alive)
        return;
    SendChangeNotification();
    if (alive)
        SelectionMoved();
}

void TCustomRichEdit::LoadContent(const TRichContent& Content)
{
    TRichTextWidget* edit = Editor();
    QTextDocument* old = edit->document();
    // Built apart, the document is laid out once when it is handed over; built in place, Qt
    // would lay it out again after each insertion.
    auto* document = new QTextDocument(edit);
    // The new document copies the old one's font, options and margin, so it lays out as the old
    // one did.
    document->setDefaultFont(old->defaultFont());
    document->setDefaultTextOption(old->defaultTextOption());
    document->setDocumentMargin(old->documentMargin());
    // Undo is off while building so the load itself cannot be undone, then back on for the user's
    // edits.
    document->setUndoRedoEnabled(false);
    WriteRichContent(*document, Content);
    document->setUndoRedoEnabled(true);
    // The first document is Qt's own, which it frees when it lets it go; the later ones are ours.
    const bool oldIsOurs = old->parent() == edit;
    {
        // Signals are blocked during the swap; SetContent and CreateWnd deal with the selection
        // themselves afterwards.
        const QSignalBlocker blocker(edit);
        edit->setDocument(document);
    }
    if (oldIsOurs)
        delete old;
}

void TCustomRichEdit::SetWordWrap(bool Value)
{
    FWordWrap = Value;
    ApplyWrap();
    CheckRequestedSize(false);
}

void TCustomRichEdit::ApplyWrap()
{
    TRichTextWidget* edit = Editor();
    if (!edit)
        return;
    // The wrap width is the formatting rectangle's width in pixels; when it is zero or less, the
    // text does not wrap even with WordWrap on.
    const int widthPx = GetFormatRect().Width();
    // Each change lays the whole document out again.
    if (FWordWrap && widthPx > 0) {
        // Each setter is called only when its value differs.
        if (edit->lineWrapMode() != QTextEdit::FixedPixelWidth)
            edit->setLineWrapMode(QTextEdit::FixedPixelWidth);
        if (edit->lineWrapColumnOrWidth() != widthPx)
            edit->setLineWrapColumnOrWidth(widthPx);
    } else if (edit->lineWrapMode() != QTextEdit::NoWrap) {
        edit->setLineWrapMode(QTextEdit::NoWrap);
    }
}

void TCustomRichEdit::SetHideSelection(bool Value)
{
    FHideSelection = Value;
    UpdateNativeColors();
}

void TCustomRichEdit::UpdateNativeColors()
{
    TCustomEdit::UpdateNativeColors();
    if (!HandleAllocated())
        return;
    // Qt paints the selection of a field without the focus in the inactive colours.
    QWidget* widget = Host()->Widget();
    QPalette palette = widget->palette();
    if (FHideSelection) {
        // When hiding, the inactive highlight takes the base and text colours, so an unfocused
        // selection looks like plain text.
        palette.setBrush(QPalette::Inactive, QPalette::Highlight, palette.brush(QPalette::Inactive, QPalette::Base));
        palette.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                         palette.brush(QPalette::Inactive, QPalette::Text));
    } else {
        // Otherwise the application's inactive highlight colours for this widget come back,
        // undoing an earlier hide.
        const QPalette standard = QApplication::palette(widget);
        palette.setBrush(QPalette::Inactive, QPalette::Highlight, standard.brush(QPalette::Inactive, QPalette::Highlight));
        palette.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                         standard.brush(QPalette::Inactive, QPalette::HighlightedText));
    }
    widget->setPalette(palette);
}

std::string TCustomRichEdit::FitPastedText(const std::string& Text) const
{
    return ToFieldBreaks(Text);
}

void TCustomRichEdit::FormatRectChanged()
{
    ApplyWrap();
    CheckRequestedSize(false);
}

void TCustomRichEdit::Change()
{
    // The native control asks for room while it edits, before it reports the change.
    const TControlRef<> alive(this);
    // The size request goes out before the base reports the change.
    CheckRequestedSize(false);
    if (alive)
        TCustomEdit::Change();
}

TCharFormat TCustomRichEdit::SelectionFormat() const
{
    const TRichTextWidget* edit = Editor();
    // Needs a window: Editor() is null without one, so EM_GETCHARFORMAT calls HandleNeeded first.
    return SelectionCharFormat(edit->textCursor(), edit->currentCharFormat());
}

void TCustomRichEdit::SetSelectionFormat(const TCharFormat& Format)
{
    TRichTextWidget* edit = Editor();
    {
        // Signals are blocked for the format change, and the size is then checked directly.
        const QSignalBlocker blocker(edit);
        edit->mergeCurrentCharFormat(QtCharFormat(Format));
    }
    CheckRequestedSize(false);
}

void TCustomRichEdit::SelectionMoved()
{
    // Signals can still arrive during teardown; nothing is sent then.
    if (!HandleAllocated() || IsDestroying())
        return;
    const int start = GetSelStart();
    const TCharRange range{start, start + GetSelLength()};
    // Equal ranges are dropped. FLastSelection follows even when the mask is off, so switching the
    // mask on later does not report an old move.
    if (range.Min == FLastSelection.Min && range.Max == FLastSelection.Max)
        return;
    FLastSelection = range;
    if (!(FEventMask & ENM_SELCHANGE))
        return;
    TSelChange record;
    record.Hdr = {this, 0, EN_SELCHANGE};
    record.Range = range;
    Notify(record.Hdr);
}

TRect TCustomRichEdit::NeededRect() const
{
    // Wrapping, the document is as wide as the formatting rectangle; else as its widest line.
    const QSizeF size = Editor()->document()->size();
    const TRect format = GetFormatRect();
    // E.g. a formatting rectangle at (2,3) and a document 100.2 by 40 give (2,3,103,43), since
    // each size is rounded up.
    return Rect(format.Left, format.Top, format.Left + static_cast<int>(std::ceil(size.width())),
                format.Top + static_cast<int>(std::ceil(size.height())));
}

void TCustomRichEdit::CheckRequestedSize(bool Always)
{
    // Always forces a request for an unchanged rectangle, as EM_REQUESTRESIZE asks.
    if (!HandleAllocated() || IsDestroying() || !(FEventMask & ENM_REQUESTRESIZE))
        return;
    const TRect rect = NeededRect();
    if (!Always && FLastRequest == rect)
        return;
    FLastRequest = rect;
    TReqResize record;
    record.Hdr = {this, 0, EN_REQUESTRESIZE};
    record.Rect = rect;
    Notify(record.Hdr);
}

void TCustomRichEdit::Notify(TNMHdr& Header)
{
    const TControlRef<> alive(this);
    // The parent gets WM_NOTIFY first; a control without a parent still gets CN_NOTIFY.
    if (TWinControl* parent = GetParent())
        parent->Perform(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&Header));
    // The parent hands its children's notifications back to them, as the widget library did.
    if (alive)
        Perform(CN_NOTIFY, 0, reinterpret_cast<LPARAM>(&Header));
}

void TCustomRichEdit::SelectionChange()
{
    if (OnSelectionChange && !IsDestroying())
        OnSelectionChange(this);
}

void TCustomRichEdit::RequestSize(const TRect& Rect)
{
    if (OnResizeRequest && !IsDestroying())
        OnResizeRequest(this, Rect);
}

void TCustomRichEdit::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_GETDLGCODE:
        // Tab is not claimed here; Return is always kept through CM_WANTSPECIALKEY.
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_HASSETSEL;
        return;
    case CM_WANTSPECIALKEY:
        if (Message.WParam == VK_RETURN) {
            Message.Result = 1;
            return;
        }
        break;
    case CN_NOTIFY: {
        // Other notification codes go on to the base class.
        const TNMHdr* header = TWMNotify(Message).Header();
        if (header->Code == EN_SELCHANGE) {
            SelectionChange();
            return;
        }
        if (header->Code == EN_REQUESTRESIZE) {
            RequestSize(reinterpret_cast<const TReqResize*>(header)->Rect);
            return;
        }
        break;
    }
    default:
        break;
    }
    TCustomEdit::Dispatch(Message);
}

void TCustomRichEdit::DefaultHandler(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_CHAR:
        // A new paragraph, also with Shift (Qt would break the line inside the paragraph).
        if (Message.WParam == U'\r') {
            // Return inserts '\n' only when the field is writable and has room; either way the
            // character is consumed.
            if (!GetReadOnly() && Room() > 0)
                ReplaceSelection("\n");
            return;
        }
        break;
    case EM_SETEVENTMASK:
        // Returns the previous mask and takes the new one from LParam.
        Message.Result = static_cast<LRESULT>(FEventMask);
        FEventMask = static_cast<unsigned>(Message.LParam);
        return;
    case EM_GETEVENTMASK:
        Message.Result = static_cast<LRESULT>(FEventMask);
        return;
    case EM_REQUESTRESIZE:
        CheckRequestedSize(true);
        return;
    case EM_GETCHARFORMAT:
    case EM_SETCHARFORMAT: {
        auto* format = reinterpret_cast<TCharFormat*>(Message.LParam);
        Message.Result = 0;
        // Only the selection's format is handled; any other request, or a null pointer, returns 0.
        if (Message.WParam != SCF_SELECTION || !format)
            return;
        // The format lives in the widget, so a window is created if none exists.
        HandleNeeded();
        if (Message.Msg == EM_SETCHARFORMAT) {
            SetSelectionFormat(*format);
            Message.Result = 1;
        } else {
            *format = SelectionFormat();
            // The result is the mask of the fields that were filled in.
            Message.Result = static_cast<LRESULT>(format->Mask);
        }
        return;
    }
    default:
        break;
    }
    TCustomEdit::DefaultHandler(Message);
}

}  // namespace plat
