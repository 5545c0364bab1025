#pragma once

#include "dropdowns/base/DropDownTypes.h"
#include "foundation/TDbgList.h"
#include "platform/controls/core/TCustomControl.h"

#include <string>

namespace plat {
class TImageList;
}  // namespace plat

namespace skelda::dropdowns {

class TDropDownBarAppearance;
class TDropDownBarButton;
class TDropDownBarHost;
class TVezButton;

// What the header and footer bars of a popup share: a strip painted from the bar's own
// appearance (gradient, border, image, mini-HTML caption) with one TVezButton for every button
// of the drop-down's collection, lined up from the right or the left of the button area. The
// two bars differ in which appearance and collection they read, where their border line runs
// and what a click reports; the footer also has a size grip.
//
// A button is never freed inside its own event: a rebuild (or clear) asked for while one of the
// buttons handles a message or a click is posted to the bar once that button is done, so a
// modal loop inside the event does not run it early.
class TDropDownBar : public plat::TCustomControl {
public:
    explicit TDropDownBar(plat::TComponent* AOwner);
    ~TDropDownBar() override;

    // With a drop-down: its images and a copy of its bar settings. Without: no images.
    void SetVezDropDown(TDropDownBarHost* Value);
    TDropDownBarHost* GetVezDropDown() const { return FVezDropDown; }
    // Forgotten when the image list is freed.
    plat::TImageList* GetImages() const { return FImages; }
    void SetImages(plat::TImageList* Value);

    // Buttons made afresh from the drop-down's collection; nothing without a drop-down.
    void BuildButtons();
    virtual void CreateButtons();
    // Frees the buttons, last first.
    virtual void ClearButtons();
    virtual void ArrangeButtons();
    // Brings the existing buttons up to date with the drop-down's items and sizes them again as
    // CreateButtons does.
    virtual void UpdateButtons();

    virtual plat::TRect GetButtonArea() const = 0;
    // The button area up to 2 pixels left of the last button; all -1 without buttons.
    plat::TRect GetCaptionRect() const;
    // Takes Visible and Height from the bar's appearance.
    void AppearanceChanged();
    // OnClick of every button: tells the drop-down which item's button was clicked.
    void ButtonClick(plat::TObject* Sender);

    const foundation::TDbgList<TVezButton>& ButtonList() const { return FButtonList; }

    void Dispatch(plat::TMessage& Message) override;

    TDrawBackGroundEvent OnDrawBackGround;
    TGetTextEvent OnGetText;

protected:
    virtual TDropDownBarAppearance& BarAppearance() = 0;
    const TDropDownBarAppearance& BarAppearance() const { return const_cast<TDropDownBar*>(this)->BarAppearance(); }
    // Copies the drop-down's settings for this bar into BarAppearance.
    virtual void AssignFromHost(TDropDownBarHost& Host) = 0;
    virtual int ButtonItemCount() const = 0;
    virtual const TDropDownBarButton& ButtonItem(int Index) const = 0;
    // What a bar sets on a new button beyond the common settings.
    virtual void PrepareButton(TVezButton&, int) {}
    virtual void ReportClick(TDropDownBarHost& Host, int ButtonIndex) = 0;
    // The bar's border lines, each of width BorderWidth, in the canvas's pen; Framed when the
    // popup's own border draws the outer edges.
    virtual void DrawBorderLines(plat::TCanvas& Canvas, const plat::TRect& Rect, bool Framed) = 0;
    // The inner highlight frame: Rect less the border on the side of the border line.
    virtual plat::TRect HighlightRect(const plat::TRect& Rect, int BorderWidth) const = 0;
    // Drawn last, over the caption.
    virtual void PaintOver(plat::TCanvas&, const plat::TRect&) {}

    void Paint() override;
    void Resize() override;
    void Notification(plat::TComponent* AComponent, plat::TOperation Operation) override;

private:
    enum TPendingButtons { pbNone, pbClear, pbBuild };

    bool AnyButtonBusy() const;
    // Whether a button is inside its own event; if so the work waits for the event's end.
    bool DeferWhileButtonBusy(TPendingButtons Work);
    void ButtonEventOver();
    void RunPendingButtons();
    // To its content, then the item's own width and height, never higher than the area.
    static void SizeButton(TVezButton& Button, const TDropDownBarButton& Item, int AreaHeightPx);
    void PaintBackground(plat::TCanvas& Canvas, const plat::TRect& Rect);
    void PaintBorder(plat::TCanvas& Canvas, const plat::TRect& Rect);
    void PaintCaption(plat::TCanvas& Canvas, plat::TRect Content);

    plat::TImageList* FImages = nullptr;
    TDropDownBarHost* FVezDropDown = nullptr;
    foundation::TDbgList<TVezButton> FButtonList;
    TPendingButtons FPending = pbNone;
    bool FPendingPosted = false;
};

}  // namespace skelda::dropdowns
