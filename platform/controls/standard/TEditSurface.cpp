/*
 * Puts each of the three Qt text widgets behind TEditSurface; For picks the surface from the
 * widget's actual type. The line edit surface maps selection and caret onto QLineEdit's own calls.
 * The two multi-line surfaces share TDocumentSurface, which keeps the selection in a QTextCursor
 * and reads undo from the document. Every SetText blocks the widget's signals, so the signals
 * wired in OnUserEdit report only the user's edits. The two free functions convert between the
 * UTF-16 positions that every surface uses and code point counts, treating a high surrogate
 * followed by a low one as one code point.
 */
#include "platform/controls/standard/TEditSurface.h"

#include "platform/controls/qt/NativeWidgetSupport.h"
#include "platform/controls/standard/RichTextDocument.h"
#include "platform/controls/standard/RichTextWidget.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace plat {

namespace {

// The application's style with a caret of no width: a line edit asks for the caret's width
// each time it paints, and has no other way to leave its caret out.
class TNoCaretStyle : public QProxyStyle {
public:
    // Only the caret width is changed; every other metric comes from the application's style, so
    // the edit otherwise looks as before.
    int pixelMetric(PixelMetric Metric, const QStyleOption* Option, const QWidget* Widget) const override
    {
        return Metric == PM_TextCursorWidth ? 0 : QProxyStyle::pixelMetric(Metric, Option, Widget);
    }
};

// One such style is made on first use and shared by every line edit whose caret is hidden.
// Parenting it to the application keeps it alive beyond any single edit, and the QPointer makes a
// new one if it has been deleted.
QStyle* NoCaretStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new TNoCaretStyle;
        style->setParent(qApp);
    }
    return style;
}

class TLineEditSurface : public TEditSurface {
public:
    explicit TLineEditSurface(QLineEdit* Edit) : FEdit(Edit) {}

    QString Text() const override { return FEdit->text(); }
    void SetText(const QString& Text) override
    {
        // The blocker keeps code's text from emitting the edit's signals; the caret then goes to
        // the start, as the interface promises.
        const QSignalBlocker blocker(FEdit);
        FEdit->setText(Text);
        FEdit->setCursorPosition(0);
    }
    void GetSelection(int& Start, int& End) const override
    {
        // Without a selection, Qt's selectionStart has no position to give, so the caret stands
        // for both ends.
        if (FEdit->hasSelectedText()) {
            Start = FEdit->selectionStart();
            End = FEdit->selectionEnd();
        } else {
            Start = End = FEdit->cursorPosition();
        }
    }
    void SetSelection(int Start, int End) override
    {
        // setSelection takes a start and a length and leaves the cursor at start + length: Start
        // 2, End 5 selects 3 units with the caret at 5. An empty range only moves the caret.
        if (Start == End)
            FEdit->setCursorPosition(Start);
        else
            FEdit->setSelection(Start, End - Start);
    }
    int Caret() const override { return FEdit->cursorPosition(); }
    int PositionAt(QPoint WidgetPos) const override { return FEdit->cursorPositionAt(WidgetPos); }
    // Hiding installs the shared zero-width-caret style; showing clears the widget's own style.
    void SetCaretHidden(bool Hidden) override { FEdit->setStyle(Hidden ? NoCaretStyle() : nullptr); }
    void ReplaceSelection(const QString& Text) override { FEdit->insert(Text); }
    void Undo() override { FEdit->undo(); }
    bool CanUndo() const override { return FEdit->isUndoAvailable(); }
    void SetReadOnly(bool Value) override { FEdit->setReadOnly(Value); }
    // A line edit shows one line, so vertical centring is always added to the caller's horizontal
    // alignment.
    void SetAlignment(Qt::Alignment Value) override { FEdit->setAlignment(Value | Qt::AlignVCenter); }
    void SetTextMargins(int LeftPx, int RightPx) override { FEdit->setTextMargins(LeftPx, 0, RightPx, 0); }
    void SetTextInsets(int LeftPx, int TopPx, int RightPx, int BottomPx) override
    {
        FEdit->setTextMargins(LeftPx, TopPx, RightPx, BottomPx);
    }
    void OnUserEdit(TWindowHost* Host, std::function<void(TWinControl&)> Edited) override
    {
        // textEdited fires for the user's changes, not for setText.
        OnNativeSignal(Host, FEdit, &QLineEdit::textEdited, Edited);
    }

private:
    QLineEdit* FEdit;
};

// What the multi-line edits share: a document, a text cursor that holds the selection, undo.
template <typename TTextEdit>
class TDocumentSurface : public TEditSurface {
public:
    explicit TDocumentSurface(TTextEdit* Edit) : FEdit(Edit) {}

    void GetSelection(int& Start, int& End) const override
    {
        // selectionStart and selectionEnd are ordered, so Start never exceeds End, whichever end
        // the caret is on.
        const QTextCursor cursor = FEdit->textCursor();
        Start = cursor.selectionStart();
        End = cursor.selectionEnd();
    }
    void SetSelection(int Start, int End) override
    {
        // The cursor is a copy and takes effect only through setTextCursor. The first setPosition
        // moves both anchor and caret to Start; the second moves only the caret, so the caret ends
        // at End.
        QTextCursor cursor = FEdit->textCursor();
        cursor.setPosition(Start);
        cursor.setPosition(End, QTextCursor::KeepAnchor);
        FEdit->setTextCursor(cursor);
    }
    int Caret() const override { return FEdit->textCursor().position(); }
    int PositionAt(QPoint WidgetPos) const override
    {
        // The point is in the widget's coordinates, but cursorForPosition works in the viewport's,
        // which sits inside the frame.
        return FEdit->cursorForPosition(FEdit->viewport()->mapFrom(FEdit, WidgetPos)).position();
    }
    void SetCaretHidden(bool Hidden) override
    {
        // The width in use when the caret is hidden is remembered for showing it again. A second
        // hide sees width 0 and keeps the first width.
        if (Hidden && FEdit->cursorWidth() > 0)
            FShownCaretWidth = FEdit->cursorWidth();
        FEdit->setCursorWidth(Hidden ? 0 : FShownCaretWidth);
    }
    void Undo() override { FEdit->undo(); }
    bool CanUndo() const override { return FEdit->document()->isUndoAvailable(); }
    void SetReadOnly(bool Value) override { FEdit->setReadOnly(Value); }
    void SetAlignment(Qt::Alignment Value) override
    {
        // Alignment goes into the document's default option, so it reaches the whole text rather
        // than the paragraph at the caret.
        QTextOption option = FEdit->document()->defaultTextOption();
        option.setAlignment(Value);
        FEdit->document()->setDefaultTextOption(option);
    }

protected:
    TTextEdit* FEdit;

private:
    // The caret width to restore on show; 1 until a hide records the edit's own width.
    int FShownCaretWidth = 1;
};

class TTextEditSurface : public TDocumentSurface<QPlainTextEdit> {
public:
    using TDocumentSurface::TDocumentSurface;

    QString Text() const override { return FEdit->toPlainText(); }
    void SetText(const QString& Text) override
    {
        const QSignalBlocker blocker(FEdit);
        FEdit->setPlainText(Text);
    }
    void ReplaceSelection(const QString& Text) override { FEdit->insertPlainText(Text); }
    // This surface keeps no margins, so both margin calls do nothing.
    void SetTextMargins(int, int) override {}
    void SetTextInsets(int, int, int, int) override {}
    void OnUserEdit(TWindowHost* Host, std::function<void(TWinControl&)> Edited) override
    {
        // textChanged also fires for changes made by code, but SetText blocks signals while it
        // runs.
        OnNativeSignal(Host, FEdit, &QPlainTextEdit::textChanged, Edited);
    }
};

// A rich text editor's text: paragraphs are separated by '\n' as in a plain text edit, and
// every other character stands as it is (the plain-text view would turn non-breaking spaces into
// spaces), but for Qt's frame marks (StorableText). Code sets plain text in the default format.
class TRichTextSurface : public TDocumentSurface<TRichTextWidget> {
public:
    using TDocumentSurface::TDocumentSurface;

    QString Text() const override
    {
        // The raw text keeps non-breaking spaces, but paragraphs end in QChar::ParagraphSeparator,
        // which is turned into '\n': "ab", separator, "c" becomes "ab\nc".
        QString text = FEdit->document()->toRawText();
        for (QChar& ch : text)
            if (ch == QChar::ParagraphSeparator)
                ch = u'\n';
        return text;
    }
    void SetText(const QString& Text) override
    {
        const QSignalBlocker blocker(FEdit);
        // Qt gives plain text the format at the caret; code's text starts without one.
        FEdit->setCurrentCharFormat(QTextCharFormat());
        FEdit->setPlainText(StorableText(Text));
        // The caret goes to the start, as the interface promises.
        FEdit->moveCursor(QTextCursor::Start);
    }
    void ReplaceSelection(const QString& Text) override { FEdit->insertPlainText(StorableText(Text)); }
    void SetTextMargins(int LeftPx, int RightPx) override { FEdit->SetTextInsets(LeftPx, 0, RightPx, 0); }
    void SetTextInsets(int LeftPx, int TopPx, int RightPx, int BottomPx) override
    {
        FEdit->SetTextInsets(LeftPx, TopPx, RightPx, BottomPx);
    }
    void OnUserEdit(TWindowHost* Host, std::function<void(TWinControl&)> Edited) override
    {
        OnNativeSignal(Host, FEdit, &QTextEdit::textChanged, Edited);
    }
};

}  // namespace

// Each kind is checked by its own type; any other widget gives nullptr, which callers must check.
std::unique_ptr<TEditSurface> TEditSurface::For(QWidget* Widget)
{
    if (auto* rich = dynamic_cast<TRichTextWidget*>(Widget))
        return std::make_unique<TRichTextSurface>(rich);
    if (auto* line = qobject_cast<QLineEdit*>(Widget))
        return std::make_unique<TLineEditSurface>(line);
    if (auto* text = qobject_cast<QPlainTextEdit*>(Widget))
        return std::make_unique<TTextEditSurface>(text);
    return nullptr;
}

// A pair counts as one code point only when both halves lie before Utf16Pos. For "a", high, low,
// "b": position 3 gives 2, and position 2, between the halves, also gives 2, because the lone high
// half counts as one. Positions past the end are clamped to the end.
int CodePointsBefore(const QString& Text, int Utf16Pos)
{
    int count = 0;
    const int end = std::min<int>(Utf16Pos, static_cast<int>(Text.size()));
    for (int i = 0; i < end; ++i) {
        if (Text[i].isHighSurrogate() && i + 1 < end && Text[i + 1].isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

// Steps two units over each whole pair and one over anything else, stopping at the end. For "a",
// high, low, "b": 2 code points give 3, and 10 give 4.
int Utf16PositionOf(const QString& Text, int CodePoints)
{
    int pos = 0;
    const int size = static_cast<int>(Text.size());
    for (int n = 0; n < CodePoints && pos < size; ++n)
        pos += Text[pos].isHighSurrogate() && pos + 1 < size && Text[pos + 1].isLowSurrogate() ? 2 : 1;
    return pos;
}

}  // namespace plat
