#pragma once

#include "dropdowns/base/TDropDownBar.h"

#include <memory>

namespace skelda::dropdowns {

class TFooterAppearance;
class TFooterButtons;

// The bar below a popup's content, with the buttons of the drop-down's DropDownFooter (which
// close the popup by their ModalResult). Its border line runs along the top edge. In its
// bottom-right corner a size grip shows while the appearance asks for one and the drop-down is
// sizeable: a press there hands the popup form a corner sizing drag.
class TVezFooter : public TDropDownBar {
public:
    explicit TVezFooter(plat::TComponent* AOwner);
    ~TVezFooter() override;

    std::string ClassName() const override { return "TVezFooter"; }

    TFooterAppearance& Appearance() { return *FAppearance; }
    void SetAppearance(const TFooterAppearance& Value);
    // The attached drop-down's footer buttons; nullptr without a drop-down.
    TFooterButtons* GetButtons() const;

    // Client rectangle less 2 pixels left, top and bottom, and at the right 2 pixels, or 14
    // while the size grip shows.
    plat::TRect GetButtonArea() const override;
    bool SizeGripVisible() const;
    // Six dots in a triangle pointing to the bottom-right corner of Rect, each with a white one
    // a pixel to its lower right.
    void DrawSizeGrip(plat::TCanvas& Canvas, const plat::TRect& Rect);

    void Dispatch(plat::TMessage& Message) override;

protected:
    TDropDownBarAppearance& BarAppearance() override;
    void AssignFromHost(TDropDownBarHost& Host) override;
    int ButtonItemCount() const override;
    const TDropDownBarButton& ButtonItem(int Index) const override;
    void PrepareButton(TVezButton& Button, int Index) override;
    void ReportClick(TDropDownBarHost& Host, int ButtonIndex) override;
    void DrawBorderLines(plat::TCanvas& Canvas, const plat::TRect& Rect, bool Framed) override;
    plat::TRect HighlightRect(const plat::TRect& Rect, int BorderWidth) const override;
    void PaintOver(plat::TCanvas& Canvas, const plat::TRect& Rect) override;
    void MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void MouseMove(plat::TShiftState Shift, int X, int Y) override;
    void MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;

private:
    bool InGripZone(int X, int Y) const;
    void RestoreCursor();

    std::unique_ptr<TFooterAppearance> FAppearance;
    // The screen cursor when the mouse came in, put back when it leaves the grip.
    plat::TCursor FOldCursor = 0;
};

}  // namespace skelda::dropdowns
