/*
 * Implements a multi-line edit on a QPlainTextEdit. Line breaks are converted between the caller's
 * form and the field's form on every text read, write and paste. Lines is a TStrings that splits
 * the field's raw text on '\n' at each call and writes every change back as a whole new text;
 * while its update state is on, it works on a held copy that is written once at the end. Word wrap
 * and scroll bars are stored and applied whenever the widget exists, including on creation. The
 * dialog-key answers keep Tab and Return according to the memo's settings.
 */
#include "platform/controls/standard/TMemo.h"

#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/qt/HostWidget.h"
#include "platform/controls/standard/FieldLineBreaks.h"
#include "platform/core/TStrings.h"

#include <QPlainTextEdit>

#include <vector>

namespace plat {

namespace {

// An empty text has no lines, and a final '\n' adds no empty last line: "a\nb\n" gives {"a","b"},
// while "a\n\nb" gives {"a","","b"}.
std::vector<std::string> SplitLines(const std::string& Text)
{
    std::vector<std::string> lines;
    if (Text.empty())
        return lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = Text.find('\n', start);
        if (end == std::string::npos) {
            if (start < Text.size())
                lines.push_back(Text.substr(start));
            return lines;
        }
        lines.push_back(Text.substr(start, end - start));
        start = end + 1;
    }
}

// Break goes only between lines, so one line comes back unchanged and no lines give an empty
// string.
std::string JoinLines(const std::vector<std::string>& Lines, const char* Break)
{
    std::string text;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        if (i > 0)
            text += Break;
        text += Lines[i];
    }
    return text;
}

}  // namespace

// The memo's text line by line. Between BeginUpdate and EndUpdate the lines gather in a copy
// and reach the memo once.
class TMemo::TMemoStrings : public TStrings {
public:
    explicit TMemoStrings(TMemo& Memo) : FMemo(Memo) {}

    void Insert(int Index, const std::string& S) override
    {
        // Every edit reads the whole text, changes a copy of the lines and writes all of it back,
        // so its cost grows with the text, not with the change.
        std::vector<std::string> lines = Read();
        if (Index < 0 || Index > static_cast<int>(lines.size()))
            IndexError(Index);
        // The inserted string is put into the field's break form before it joins the lines.
        lines.insert(lines.begin() + Index, ToFieldBreaks(S));
        Write(lines);
    }
    void Delete(int Index) override
    {
        std::vector<std::string> lines = Read();
        Check(lines, Index);
        lines.erase(lines.begin() + Index);
        Write(lines);
    }
    void Clear() override { Write({}); }

protected:
    // Counting splits the whole text again each time it is asked.
    int GetCount() const override { return static_cast<int>(Read().size()); }
    std::string Get(int Index) const override
    {
        const std::vector<std::string> lines = Read();
        Check(lines, Index);
        return lines[static_cast<std::size_t>(Index)];
    }
    void Put(int Index, const std::string& S) override
    {
        std::vector<std::string> lines = Read();
        Check(lines, Index);
        lines[static_cast<std::size_t>(Index)] = ToFieldBreaks(S);
        Write(lines);
    }
    void SetUpdateState(bool Updating) override
    {
        if (Updating) {
            // The copy starts from the present text, so reads during the update see the lines
            // already there.
            FBatch = SplitLines(FMemo.RawText());
            FBatching = true;
            return;
        }
        // The flag is cleared first so that later reads and writes go to the field again; the copy
        // is written whole even if nothing changed.
        FBatching = false;
        FMemo.SetText(JoinLines(FBatch, "\n"));
    }

private:
    static void Check(const std::vector<std::string>& Lines, int Index)
    {
        if (Index < 0 || Index >= static_cast<int>(Lines.size()))
            IndexError(Index);
    }
    // While batching, reads and writes use FBatch only and never touch the field.
    std::vector<std::string> Read() const { return FBatching ? FBatch : SplitLines(FMemo.RawText()); }
    void Write(const std::vector<std::string>& Lines)
    {
        if (FBatching)
            FBatch = Lines;
        else
            FMemo.SetText(JoinLines(Lines, "\n"));
    }

    TMemo& FMemo;
    std::vector<std::string> FBatch;
    bool FBatching = false;
};

TMemo::TMemo(TComponent* AOwner) : TCustomEdit(AOwner), FLines(std::make_unique<TMemoStrings>(*this))
{
    SetBounds(0, 0, 185, 89);
}

TMemo::~TMemo() = default;

TWindowHost* TMemo::CreateHost(const TCreateParams&)
{
    auto* host = new THostWidget<QPlainTextEdit>(this);
    // QPlainTextEdit takes its mouse input on its viewport, so that widget's events are routed as
    // well.
    host->RouteEventsOf(host->viewport());
    return host;
}

void TMemo::CreateWnd()
{
    TCustomEdit::CreateWnd();
    auto* edit = static_cast<QPlainTextEdit*>(Host()->Widget());
    // Tab stays input instead of moving focus; whether the memo keeps it is decided by the dialog
    // code in Dispatch.
    edit->setTabChangesFocus(false);
    ApplyWrapAndBars();
}

void TMemo::ApplyWrapAndBars()
{
    // Before the window exists, the settings are only stored; CreateWnd applies them.
    if (!HandleAllocated())
        return;
    auto* edit = static_cast<QPlainTextEdit*>(Host()->Widget());
    edit->setLineWrapMode(FWordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    const bool vertical = FScrollBars == ssVertical || FScrollBars == ssBoth;
    const bool horizontal = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
    // The bars are forced on or off, never shown only when needed.
    edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

std::string TMemo::GetText() const
{
    // The field's breaks are turned back into the caller's form, mirroring SetText.
    return FromFieldBreaks(RawText());
}

void TMemo::SetText(const std::string& Value)
{
    TCustomEdit::SetText(ToFieldBreaks(Value));
}

TStrings& TMemo::Lines()
{
    return *FLines;
}

void TMemo::SetWordWrap(bool Value)
{
    FWordWrap = Value;
    ApplyWrapAndBars();
}

void TMemo::SetScrollBars(TScrollStyle Value)
{
    FScrollBars = Value;
    ApplyWrapAndBars();
}

std::string TMemo::FitPastedText(const std::string& Text) const
{
    return ToFieldBreaks(Text);
}

void TMemo::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_GETDLGCODE:
        // Tab is claimed only with FWantTabs; Return is answered separately through
        // CM_WANTSPECIALKEY.
        Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_HASSETSEL | (FWantTabs ? DLGC_WANTTAB : 0u);
        return;
    case CM_WANTSPECIALKEY:
        // Return is kept only with FWantReturns; otherwise the message goes on to the base class.
        if (Message.WParam == VK_RETURN && FWantReturns) {
            Message.Result = 1;
            return;
        }
        break;
    default:
        break;
    }
    TCustomEdit::Dispatch(Message);
}

void TMemo::DefaultHandler(TMessage& Message)
{
    // A Return or Tab character is dropped when Room() is zero or less, so it cannot pass the
    // length limit.
    if (Message.Msg == WM_CHAR && (Message.WParam == U'\r' || Message.WParam == U'\t') && Room() <= 0)
        return;
    TCustomEdit::DefaultHandler(Message);
}

}  // namespace plat
