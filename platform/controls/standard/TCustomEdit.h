#pragma once

#include "platform/controls/core/TWinControl.h"
#include "platform/controls/forms/TBalloonToolTip.h"
#include "platform/controls/standard/StandardControlTypes.h"

#include <memory>
#include <optional>
#include <string>

namespace plat {

class TEditBalloon;
class TEditSurface;

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// A typed character as an edit or a combo box with CharCase takes it, by Utf8UpperCase and
// Utf8LowerCase, so that both agree with the case of pasted and present text.
char32_t ApplyCharCase(char32_t Ch, TEditCharCase CharCase);

// Messages of the native edit beyond the clipboard ones (WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR,
// WM_UNDO). Positions count code points, as the edit's selection does.
// - EM_GETSEL: the selection's start and end into the ints WParam and LParam point to (either
//   may be nullptr); the result holds them in its low and high words too.
// - EM_SETSEL: selects WParam .. LParam with the caret at LParam; a negative end is the end of
//   the text (0, -1 selects all), a start of -1 drops the selection where the caret stands.
// - EM_SETREADONLY: ReadOnly := WParam != 0.
// - EM_CHARFROMPOS: the caret position nearest to the client point in LParam (x in the low
//   word, y in the high one) in the result's low word, its line (0 in a one-line field) in the
//   high word.
enum : unsigned {
    EM_GETSEL = 0x00B0,
    EM_SETSEL = 0x00B1,
    EM_UNDO = 0x00C7,
    EM_SETREADONLY = 0x00CF,
    EM_SETMARGINS = 0x00D3,
    EM_CHARFROMPOS = 0x00D7,
};
// The formatting rectangle: EM_GETRECT fills the TRect LParam points to, EM_SETRECT and
// EM_SETRECTNP take one (nullptr goes back to the margins).
enum : unsigned { EM_GETRECT = 0x00B2, EM_SETRECT = 0x00B3, EM_SETRECTNP = 0x00B4 };
// Which margins EM_SETMARGINS sets (WParam); LParam holds the left one in its low word and the
// right one in its high word.
enum : unsigned { EC_LEFTMARGIN = 0x1, EC_RIGHTMARGIN = 0x2 };

// An edit field on a native Qt text widget (a line edit here; the memo puts a plain text edit
// under it). Lengths, limits and selections count code points.
//
// As on the platform, the field's own window procedure (DefaultHandler) does the editing work:
// WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR and WM_UNDO act on the text, the control characters of
// Ctrl+X, C, V, Z and A and the keys Shift+Delete, Ctrl+Insert and Shift+Insert become those
// messages, typed characters are refused past MaxLength and converted for CharCase. A class
// that intercepts these messages in Dispatch controls every way to the clipboard.
//
// Every change of the text is reported as CN_COMMAND with EN_CHANGE, whose handling runs Change
// (OnChange), so that a class that keeps the notification keeps OnChange from running. A change
// by the user (typing, the clipboard commands) sets Modified and reaches the parent first, as
// WM_COMMAND, which it reflects to the field; a change by code (SetText) clears Modified and
// goes to the field alone: a parent that follows the user's edits (the grid writes them into
// its cell) does not hear its own writes back.
class TCustomEdit : public TWinControl {
public:
    explicit TCustomEdit(TComponent* AOwner);
    ~TCustomEdit() override;

    std::string ClassName() const override { return "TCustomEdit"; }

    std::string GetText() const override;
    void SetText(const std::string& Value) override;

    // 0 is no limit. The limit applies to what the user types and pastes, not to SetText.
    int GetMaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value);
    bool GetReadOnly() const { return FReadOnly; }
    // Sends EM_SETREADONLY.
    void SetReadOnly(bool Value);
    bool GetModified() const { return FModified; }
    void SetModified(bool Value) { FModified = Value; }
    // 0 shows the text; any other character hides each character behind it and forbids copying.
    char32_t GetPasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(char32_t Value);
    // Whether the whole text is selected when the field gets the focus from the keyboard.
    bool GetAutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TEditCharCase GetCharCase() const { return FCharCase; }
    // Converts the present text too.
    void SetCharCase(TEditCharCase Value);
    // bsSingle gives the sunken client edge, bsNone no frame.
    TBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    // Room kept free left and right of the text inside the field.
    void SetMargins(int LeftPx, int RightPx);
    // The rectangle, in client coordinates, the text keeps inside on all four sides, so that
    // children drawn over the field's edges never cover it. It stays where it is when the field
    // is resized and holds over the margins until reset.
    void SetFormatRect(const TRect& Rect);
    void ResetFormatRect();
    // The rectangle set, else the client area less the margins.
    TRect GetFormatRect() const;

    int GetSelStart() const;
    // Puts the caret there (0 .. length), with nothing selected.
    void SetSelStart(int Value);
    int GetSelLength() const;
    // Selects that many characters from SelStart (clipped to the text).
    void SetSelLength(int Value);
    std::string GetSelText() const;
    // Replaces the selection, as typing would (MaxLength aside).
    void SetSelText(const std::string& Value);
    void SelectAll();

    void ClearSelection();
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();
    void Undo();
    bool CanUndo() const;
    void Clear() { SetText(""); }

    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

    // The window of the balloon EM_SHOWBALLOONTIP showed (EditBalloon.h), else nullptr.
    TBalloonToolTip* GetBalloonWindow() const;

    TNotifyEvent OnChange;

protected:
    void UpdateNativeColors() override;
    TWindowHost* CreateHost(const TCreateParams& Params) override;
    void CreateParams(TCreateParams& Params) const override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void DoEnter() override;

    // Runs OnChange.
    virtual void Change();
    // Reports a change of the text by code: CN_COMMAND with EN_CHANGE to the field itself.
    void SendChangeNotification();
    // Multi-line fields keep their selection when they get the focus.
    virtual bool IsMultiLine() const { return false; }
    // Text as the clipboard gives it, fitted to the field (one line for a single-line field).
    virtual std::string FitPastedText(const std::string& Text) const;
    // Runs whenever the formatting rectangle may have moved: set, reset, new margins, new size.
    virtual void FormatRectChanged() {}

    // The native field; nullptr before the window exists.
    TEditSurface* Surface() const { return HandleAllocated() ? FSurface.get() : nullptr; }
    // Characters that may still be added in place of the selection (large without a limit).
    int Room() const;
    // Ch as CharCase wants it.
    char32_t ApplyCharCase(char32_t Ch) const { return plat::ApplyCharCase(Ch, FCharCase); }
    // Replaces the selection as the user would, then reports the change (OnChange, Modified).
    void ReplaceSelection(const std::string& Text);
    // An edit the control makes on the user's behalf: sets the text and the caret; when the
    // text changed, Modified is set and the change reported.
    void ApplyUserEdit(const std::string& Text, int CaretPos);
    // The text as the field holds it (GetText may present it otherwise).
    std::string RawText() const;

private:
    friend bool HideCaret(TWinControl* Window);
    friend bool ShowCaret(TWinControl* Window);

    void UserEdited();
    void ApplyPasswordChar();
    void Paste();
    void Copy();
    void Cut();
    void ClearSelected();
    bool HandleEditKey(unsigned Key);
    void ApplyFormatRect();
    void SetSelection(int Start, int End);
    LRESULT CharFromPos(TPoint ClientPos) const;
    void SetCaretHides(int Count);

    std::unique_ptr<TEditSurface> FSurface;
    std::unique_ptr<TEditBalloon> FBalloon;
    int FMaxLength = 0;
    bool FReadOnly = false;
    bool FModified = false;
    char32_t FPasswordChar = 0;
    bool FAutoSelect = true;
    TAlignment FAlignment = taLeftJustify;
    TEditCharCase FCharCase = ecNormal;
    TBorderStyle FBorderStyle = bsSingle;
    int FMarginLeftPx = 0;
    int FMarginRightPx = 0;
    std::optional<TRect> FFormatRect;
    // HideCaret calls not yet undone by ShowCaret while the field has the focus.
    int FCaretHides = 0;
    // The selection while there is no window.
    int FSelStart = 0;
    int FSelLength = 0;
};

// The caret of an edit field with the focus, as the platform's caret calls: after each
// HideCaret one more ShowCaret is needed before the caret is drawn again. The field forgets
// the count when it loses the focus, as the caret goes with it. False when Window is no edit
// field with the focus, or (ShowCaret) its caret is not hidden.
bool HideCaret(TWinControl* Window);
bool ShowCaret(TWinControl* Window);

}  // namespace plat
