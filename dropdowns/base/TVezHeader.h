#pragma once

#include "dropdowns/base/TDropDownBar.h"

#include <memory>

namespace skelda::dropdowns {

class THeaderAppearance;
class THeaderButtons;

// The bar above a popup's content, with the buttons of the drop-down's DropDownHeader. Its
// border line runs along the bottom edge.
class TVezHeader : public TDropDownBar {
public:
    explicit TVezHeader(plat::TComponent* AOwner);
    ~TVezHeader() override;

    std::string ClassName() const override { return "TVezHeader"; }

    THeaderAppearance& Appearance() { return *FAppearance; }
    void SetAppearance(const THeaderAppearance& Value);
    // The attached drop-down's header buttons; nullptr without a drop-down.
    THeaderButtons* GetButtons() const;

    // Client rectangle less 2 pixels left, top and right and 3 at the bottom.
    plat::TRect GetButtonArea() const override;

protected:
    TDropDownBarAppearance& BarAppearance() override;
    void AssignFromHost(TDropDownBarHost& Host) override;
    int ButtonItemCount() const override;
    const TDropDownBarButton& ButtonItem(int Index) const override;
    void ReportClick(TDropDownBarHost& Host, int ButtonIndex) override;
    void DrawBorderLines(plat::TCanvas& Canvas, const plat::TRect& Rect, bool Framed) override;
    plat::TRect HighlightRect(const plat::TRect& Rect, int BorderWidth) const override;

private:
    std::unique_ptr<THeaderAppearance> FAppearance;
};

}  // namespace skelda::dropdowns
