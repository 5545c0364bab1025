#pragma once

#include "grid/editing/controls/TVeeEditButton.h"
#include "grid/editing/controls/TVezSpeedButton.h"
#include "platform/controls/forms/TPopupMenu.h"
#include "platform/controls/standard/TCustomEdit.h"
#include "platform/graphics/TBitmap.h"

namespace plat {
}

namespace skelda::grid {

// A one-line edit with a push button inside its right edge. The button's release and F4 (without
// Ctrl or Alt) run ClickBtn, which fires OnClickBtn with the button part, or the edit for F4, as
// Sender. The text keeps inside a formatting rectangle clear of the button and of UnitSize
// pixels left of it. With EditorEnabled off no typed character, paste or cut reaches the text.
class TVeeEditBtn : public plat::TCustomEdit {
public:
    explicit TVeeEditBtn(plat::TComponent* AOwner);
    ~TVeeEditBtn() override;

    std::string ClassName() const override { return "TVeeEditBtn"; }

    TVeeEditButton& Button() const { return *FButton; }

    bool GetRightAlign() const { return FRightAlign; }
    void SetRightAlign(bool Value);
    bool GetEditorEnabled() const { return FEditorEnabled; }
    void SetEditorEnabled(bool Value) { FEditorEnabled = Value; }
    int GetButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(int Value);
    bool GetIsWinXP() const { return FIsWinXP; }
    void SetIsWinXP(bool Value);
    bool GetCtl3D() const { return FCtl3D; }
    void SetCtl3D(bool Value);
    plat::TBitmap& Glyph() const;
    void SetGlyph(const plat::TBitmap* Value);
    std::string GetButtonCaption() const;
    void SetButtonCaption(const std::string& Value);

    // The smallest height the text fits in.
    int MinHeightPx() const;

    virtual void ClickBtn(plat::TObject* Sender);

    void Dispatch(plat::TMessage& Message) override;

    plat::TNotifyEvent OnClickBtn;

protected:
    void CreateWnd() override;
    void KeyDown(unsigned& Key, plat::TShiftState Shift) override;
    void Resize() override;

    int UnitSize() const { return FUnitSize; }
    void SetUnitSize(int Value);
    void SetEditRect();

private:
    void NudgeLayout();

    int FUnitSize = 0;
    bool FRightAlign = false;
    TVeeEditButton* FButton = nullptr;
    bool FEditorEnabled = true;
    int FButtonWidth = 18;
    bool FIsWinXP = false;
    bool FCtl3D = true;
};

}  // namespace skelda::grid
