#pragma once

#include "platform/controls/core/ControlTypes.h"
#include "platform/controls/core/TControl.h"
#include "platform/core/TComponent.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

#include <cstdint>
#include <string>

namespace plat {
class TFont;
class TForm;
class TWinControl;
}  // namespace plat

namespace skelda::grid {

class TEditLinkHost;
class TLinkEditing;
class TVezEzuzorEvad;

// The control sits over the cell, or alone in a borderless popup form.
enum TEditStyle : std::uint8_t { esInplace, esPopup };

// Lets an owner use any control as the editor of a grid's edCustom cells. The owner derives from
// it, creates and owns its control (CreateEditor, GetEditControl, DestroyEditor), loads and reads
// the value (SetEditorValue, GetEditorValue), assigns EditKeyDown as the control's key-down event
// and hands an instance to the grid's EditLink. The grid drives it through the virtuals and sets
// itself as Grid each time it shows the editor; the link is the owner's to free.
//
// An in-place link keeps its control between edits, so CreateEditor must cope with being called
// at the start of every edit. A popup link's form is its own: made on first use, reused and
// hidden after each edit, freed with the link.
class TEditLink : public plat::TComponent {
public:
    explicit TEditLink(plat::TComponent* AOwner);
    ~TEditLink() override;

    std::string ClassName() const override { return "TEditLink"; }

    // ---- What a descendant overrides (the grid calls them in this order of slots) -----------------
    // Hands the navigation keys back to the grid; the WantKey properties keep keys in the control.
    virtual void EditKeyDown(plat::TObject* Sender, unsigned& Key, plat::TShiftState Shift);
    virtual plat::TWinControl* GetEditControl() { return nullptr; }
    virtual void CreateEditor(plat::TWinControl* /*AParent*/) {}
    virtual void DestroyEditor() {}
    // True focuses the control (routing its window procedure through the grid while in place),
    // false the grid.
    virtual void SetFocus(bool Value);
    // The control at R.TopLeft, less the grid line in width and height.
    virtual void SetRect(plat::TRect R);
    virtual void SetVisible(bool Value);
    virtual void SetProperties() {}
    virtual void SetCellProps(plat::TColor /*AColor*/, plat::TFont* /*AFont*/) {}
    virtual std::string GetEditorValue() { return {}; }
    virtual void SetEditorValue(const std::string& /*S*/) {}

    // ---- Operations for descendants -----------------------------------------------------------
    // The popup form for a popup link (nullptr before its first edit), else the grid.
    plat::TWinControl* GetParent() const;
    // The current cell's text, and a value written into it.
    std::string GetCellValue() const;
    void SetCellValue(const std::string& S);
    // Writes the control's value, closes the grid's editing and gives the control its own window
    // procedure back.
    void HideEditor();
    // HideEditor; a popup link also frees its control and hides its form.
    void EditExit(plat::TObject* Sender);
    // The popup form's deactivation.
    void FormExit(plat::TObject* Sender);
    // An in-place control lost the focus the link did not move itself (the user went to another
    // cell or control): the edit ends, its value validated, as the grid's own editors' does.
    void ControlExit();
    void RestoreWinProc();

    // ---- Settings -------------------------------------------------------------------------------
    bool GetWantKeyLeftRight() const { return FWantKeyLeftRight; }
    void SetWantKeyLeftRight(bool Value) { FWantKeyLeftRight = Value; }
    bool GetWantKeyUpDown() const { return FWantKeyUpDown; }
    void SetWantKeyUpDown(bool Value) { FWantKeyUpDown = Value; }
    bool GetWantKeyHomeEnd() const { return FWantKeyHomeEnd; }
    void SetWantKeyHomeEnd(bool Value) { FWantKeyHomeEnd = Value; }
    bool GetWantKeyPriorNext() const { return FWantKeyPriorNext; }
    void SetWantKeyPriorNext(bool Value) { FWantKeyPriorNext = Value; }
    bool GetWantKeyReturn() const { return FWantKeyReturn; }
    void SetWantKeyReturn(bool Value) { FWantKeyReturn = Value; }
    bool GetWantKeyEscape() const { return FWantKeyEscape; }
    void SetWantKeyEscape(bool Value) { FWantKeyEscape = Value; }
    TEditStyle GetEditStyle() const { return FEditStyle; }
    void SetEditStyle(TEditStyle Value) { FEditStyle = Value; }
    int GetPopupWidth() const { return FPopupWidth; }
    void SetPopupWidth(int Value) { FPopupWidth = Value; }
    int GetPopupHeight() const { return FPopupHeight; }
    void SetPopupHeight(int Value) { FPopupHeight = Value; }
    // -1 in either places the popup at the cell; else screen coordinates.
    int GetPopupLeft() const { return FPopupLeft; }
    void SetPopupLeft(int Value) { FPopupLeft = Value; }
    int GetPopupTop() const { return FPopupTop; }
    void SetPopupTop(int Value) { FPopupTop = Value; }
    // The popup takes the cell's width.
    bool GetAutoPopupWidth() const { return FAutoPopupWidth; }
    void SetAutoPopupWidth(bool Value) { FAutoPopupWidth = Value; }

    // The grid that last showed the link, and the cell it edits (real column, row).
    TVezEzuzorEvad* Grid() const { return FOwner; }
    plat::TPoint EditCell() const { return FEditCell; }

    // The grid sets itself before it shows the link; the link forgets it when it goes.
    void Attach(plat::TComponent& GridComponent, TVezEzuzorEvad* AGrid, TEditLinkHost& Host);

protected:
    void Notification(plat::TComponent* AComponent, plat::TOperation Operation) override;

private:
    friend class TLinkEditing;

    // Whether Key ends the edit, after the WantKey properties.
    bool IsNavigationKey(unsigned Key) const;
    // Gives the grid the focus while FForcedExit says the link moves it itself.
    void ForcedFocus();

    TVezEzuzorEvad* FOwner = nullptr;
    plat::TComponent* FGridComponent = nullptr;
    TEditLinkHost* FHost = nullptr;
    bool FWantKeyLeftRight = false;
    bool FWantKeyUpDown = false;
    bool FWantKeyHomeEnd = false;
    bool FWantKeyPriorNext = false;
    bool FWantKeyReturn = false;
    bool FWantKeyEscape = false;
    TEditStyle FEditStyle = esInplace;
    plat::TControlRef<plat::TForm> FPopupForm;
    int FPopupWidth = 0;
    int FPopupHeight = 0;
    bool FForcedExit = false;
    plat::TPoint FEditCell{0, 0};
    bool FAutoPopupWidth = false;
    int FPopupLeft = -1;
    int FPopupTop = -1;
    bool FSubClassed = false;
};

}  // namespace skelda::grid
