#pragma once

#include "platform/controls/standard/RichEditMessages.h"
#include "platform/controls/standard/TCustomEdit.h"
#include "platform/controls/standard/TRichContent.h"

#include <functional>
#include <optional>
#include <string>

namespace plat {

class TRichTextWidget;

using TRichEditResizeEvent = std::function<void(TObject* Sender, const TRect& Rect)>;

// A multi-line edit field whose characters carry a format (bold, italic, underline, a vertical
// offset), on Qt's text edit. The text reads and writes as in a memo (CR LF between lines; CR LF,
// LF or CR accepted; a line break counts one character inside the field), and setting it drops
// every format. The content with its formats reads and writes as lines of runs
// (TRichContent); setting it builds the document apart in one pass and hands it over whole, so
// that Qt lays it out once, however long it is. Enter (with or without Shift) starts a new line;
// Tab is the form's. Typed and pasted text is plain and takes the format at the caret.
//
// The native side answers the rich edit's messages (RichEditMessages.h): EM_GETCHARFORMAT and
// EM_SETCHARFORMAT for the selection (or the caret's format when nothing is selected),
// EM_SETEVENTMASK/EM_GETEVENTMASK, EM_REQUESTRESIZE, besides the edit's own (EM_SETRECT and
// EM_GETRECT: the text keeps inside the formatting rectangle and wraps at its width). An offset
// is read back in twips exactly as set; it shows as Qt's smaller raised or lowered text.
//
// Notifications, when the event mask asks for them: EN_SELCHANGE after every move of the
// selection or the caret, by the user or by code; EN_REQUESTRESIZE whenever the rectangle the
// content needs (TReqResize) changes, and on EM_REQUESTRESIZE. Each goes to the parent as
// WM_NOTIFY and comes back to the control as CN_NOTIFY, where OnSelectionChange and
// OnResizeRequest run. A new window starts with the mask empty, and the control asks at once
// for both, as the class library did. Selection moves reach the control through Qt's signals,
// so their events run inside the exception boundary.
//
// The content, the formats and the selection survive the window being recreated. Without a
// window the content is kept as it was set.
class TCustomRichEdit : public TCustomEdit {
public:
    explicit TCustomRichEdit(TComponent* AOwner);
    ~TCustomRichEdit() override;

    std::string ClassName() const override { return "TCustomRichEdit"; }

    std::string GetText() const override;
    void SetText(const std::string& Value) override;

    TRichContent GetContent() const;
    // Runs OnChange; the caret goes to the start.
    void SetContent(const TRichContent& Value);

    // Wraps at the formatting rectangle's width (one that has none: no wrapping).
    bool GetWordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    // Whether the selection disappears while the field does not have the focus.
    bool GetHideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value);

    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

    TNotifyEvent OnSelectionChange;
    TRichEditResizeEvent OnResizeRequest;

protected:
    TWindowHost* CreateHost(const TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void UpdateNativeColors() override;
    bool IsMultiLine() const override { return true; }
    std::string FitPastedText(const std::string& Text) const override;
    void FormatRectChanged() override;
    void Change() override;

    // Run from the reflected notifications: OnSelectionChange, and OnResizeRequest with the
    // rectangle the content needs.
    virtual void SelectionChange();
    virtual void RequestSize(const TRect& Rect);

private:
    TRichTextWidget* Editor() const;
    // Replaces the document with one holding Content, telling nobody.
    void LoadContent(const TRichContent& Content);
    void ApplyWrap();
    TCharFormat SelectionFormat() const;
    void SetSelectionFormat(const TCharFormat& Format);
    // Sends EN_SELCHANGE when the selection differs from the last one seen.
    void SelectionMoved();
    // Sends EN_REQUESTRESIZE when the rectangle differs from the last one sent, or Always.
    void CheckRequestedSize(bool Always);
    TRect NeededRect() const;
    void Notify(TNMHdr& Header);

    unsigned FEventMask = 0;
    bool FWordWrap = true;
    bool FHideSelection = true;
    // The content while there is no window.
    std::optional<TRichContent> FParkedContent;
    TCharRange FLastSelection{-1, -1};
    std::optional<TRect> FLastRequest;
};

class TRichEdit : public TCustomRichEdit {
public:
    using TCustomRichEdit::TCustomRichEdit;
    std::string ClassName() const override { return "TRichEdit"; }
};

}  // namespace plat
