#pragma once

#include "dropdowns/base/TVezCustomDropDown.h"
#include "platform/controls/standard/StandardControlTypes.h"
#include "platform/controls/standard/TMemo.h"
#include "platform/core/TStrings.h"

#include <memory>
#include <string>

namespace plat {
class TPopupMenu;
class TStringList;
}  // namespace plat

namespace skelda::dropdowns {

// A drop-down whose popup holds a multi-line memo. MemoText is the value: copied into the memo
// at each opening and back from it after each close; the edit shows its first line only, with
// "..." when there are more lines or the line is too wide for the edit (MemoDisplayText.h), and
// is fitted anew whenever the edit's width changes.
// Typing in the edit between openings makes MemoText the edit's text; Text is always the
// edit's text (the display text or what was typed), never MemoText.
//
// A cancelled popup (Escape) keeps MemoText as it was at opening and shows its first line
// again. In the open memo only Escape, F4 and Alt combinations reach the edit; Enter makes a new
// line and Ctrl+A selects all the memo's text.
class TVezMemoDropDown : public TVezCustomDropDown {
public:
    explicit TVezMemoDropDown(plat::TComponent* AOwner);
    ~TVezMemoDropDown() override;

    std::string ClassName() const override { return "TVezMemoDropDown"; }

    // Open the popup whenever the edit gets the focus (not when it gets it back from the popup).
    bool GetAutoDrop() const { return FAutoDrop; }
    void SetAutoDrop(bool Value) { FAutoDrop = Value; }
    plat::TStrings& GetMemoText();
    // Takes Value's lines.
    void SetMemoText(const plat::TStrings& Value);
    // The memo's context menu from the next opening on; not owned, forgotten when freed.
    plat::TPopupMenu* GetMemoPopup() const { return FMemoPopup; }
    void SetMemoPopup(plat::TPopupMenu* Value);
    plat::TScrollStyle GetMemoScrollBars() const { return FMemoScrollBars; }
    // Takes effect at the next opening.
    void SetMemoScrollBars(plat::TScrollStyle Value) { FMemoScrollBars = Value; }
    bool GetMemoReadOnly() const { return FMemoReadOnly; }
    // Applies to an open memo at once.
    void SetMemoReadOnly(bool Value);
    // The popup's content; nullptr at design time.
    plat::TMemo* GetMemo() const { return FMemo; }

    void DoHideDropDown(bool Cancelled) override;

    // The memo's text changed while the popup is open.
    plat::TNotifyEvent OnMemoChange;

protected:
    void Notification(plat::TComponent* AComponent, plat::TOperation Operation) override;
    void CreateDropDownForm() override;
    void BeforeDropDown() override;
    void AfterDropUp() override;
    void DoEnter() override;
    void ControlKeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void ControlKeyUp(unsigned& Key, plat::TShiftState Shift) override;
    void ControlKeyPress(char32_t& Key) override;
    void Change() override;
    void SetEditRect() override;
    // The width of Text on one line in the edit's font; tests give fixed widths.
    virtual int TextWidthPx(const std::string& Text);

private:
    void MemoTextChange(plat::TObject* Sender);
    void MemoChange(plat::TObject* Sender);

    plat::TPopupMenu* FMemoPopup = nullptr;
    std::unique_ptr<plat::TStringList> FMemoText;
    plat::TMemo* FMemo = nullptr;
    plat::TScrollStyle FMemoScrollBars = plat::ssNone;
    bool FMemoReadOnly = false;
    // Set while the drop-down writes its display text, which is no typing to copy into MemoText.
    bool FInternalUpdate = false;
    bool FAutoDrop = false;
    // The edit shows the display text of MemoText, not typing: a new edit width rebuilds it.
    bool FShowsDisplayText = false;
    // MemoText's text at the opening, which a cancel keeps.
    std::string FMemoTextAtDropDown;
};

}  // namespace skelda::dropdowns
