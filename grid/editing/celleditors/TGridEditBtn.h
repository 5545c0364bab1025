#pragma once

#include "grid/editing/celleditors/TCellEditor.h"
#include "grid/editing/controls/TVeeEditBtn.h"

namespace skelda::grid {

// The grid's edit-with-button editor (edEditBtn, and edNumericEditBtn and edFloatEditBtn, which
// filter typed characters by their kind). Tab, Enter, Up and Down write the text into the cell
// and validate it before they go back to the grid; Escape puts the cell's first value back. The
// button (and F4) runs the grid's ellipsis click (OnEllipsClick), which may change the text, and
// with StopEditAfterClick ends the edit. Keys the grid does not take go to the owner's OnKeyDown
// first. Typing completes from the grid's lookup list, the arrows walk out of the text into the
// neighbouring cells with Navigation.CursorWalkEditor, and a paste passes the owner's clipboard
// events and reaches the cell at once.
class TGridEditBtn : public TCellEditor<TVeeEditBtn> {
public:
    explicit TGridEditBtn(plat::TComponent* AOwner);

    std::string ClassName() const override { return "TGridEditBtn"; }

    // Completion allowed; off after Backspace or Delete.
    bool GetWorkMode() const { return FWorkMode; }
    void SetWorkMode(bool Value) { FWorkMode = Value; }
    // The ellipsis click ends the edit.
    bool GetStopEditAfterClick() const { return FStopEditAfterClick; }
    void SetStopEditAfterClick(bool Value) { FStopEditAfterClick = Value; }

    // Re-creates the window; the grid calls it before each show.
    void ReCreate();

    void ClickBtn(plat::TObject* Sender) override;

    void Dispatch(plat::TMessage& Message) override;

protected:
    void DoExit() override;
    void Change() override;
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void KeyUp(unsigned& Key, plat::TShiftState Shift) override;
    void KeyPress(char32_t& Key) override;
    void DblClick() override;

private:
    bool IsGridKey(unsigned Key) const;
    // Left at the start or Right at the end of the text, as the key went down; true when the
    // key walked out (it is used up then).
    [[nodiscard]] bool WalkOut(unsigned& Key, plat::TShiftState Shift);
    [[nodiscard]] bool Complete();
    void Paste();

    bool FWorkMode = true;
    bool FStopEditAfterClick = false;
    // The caret when the last key went down.
    int FSelKeyDown = 0;
};

}  // namespace skelda::grid
