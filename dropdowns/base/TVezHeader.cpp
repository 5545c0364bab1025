/*
 * The header bar: it hands TDropDownBar the drop-down's header buttons and its own appearance,
 * reports clicks to the host as header clicks, and draws its border line along the bottom edge. It
 * has no size grip and keeps the base mouse handling.
 */
#include "dropdowns/base/TVezHeader.h"

#include "dropdowns/base/TDropDownBarHost.h"
#include "dropdowns/base/THeaderAppearance.h"
#include "platform/graphics/TCanvas.h"

namespace skelda::dropdowns {

TVezHeader::TVezHeader(plat::TComponent* AOwner)
    : TDropDownBar(AOwner), FAppearance(std::make_unique<THeaderAppearance>())
{
    // The destructor clears this callback, because it captures this.
    FAppearance->OnChange = [this](plat::TObject*) { AppearanceChanged(); };
}

TVezHeader::~TVezHeader()
{
    FAppearance->OnChange = nullptr;
}

void TVezHeader::SetAppearance(const THeaderAppearance& Value)
{
    FAppearance->Assign(Value);
}

THeaderButtons* TVezHeader::GetButtons() const
{
    return GetVezDropDown() ? &GetVezDropDown()->GetDropDownHeader().Buttons() : nullptr;
}

plat::TRect TVezHeader::GetButtonArea() const
{
    const plat::TRect client = GetClientRect();
    // With a client of (0, 0, 200, 26) this gives (2, 2, 198, 23).
    return plat::Rect(client.Left + 2, client.Top + 2, client.Right - 2, client.Bottom - 3);
}

TDropDownBarAppearance& TVezHeader::BarAppearance()
{
    return *FAppearance;
}

void TVezHeader::AssignFromHost(TDropDownBarHost& Host)
{
    FAppearance->Assign(Host.GetDropDownHeader());
}

int TVezHeader::ButtonItemCount() const
{
    return GetVezDropDown()->GetDropDownHeader().Buttons().Count();
}

const TDropDownBarButton& TVezHeader::ButtonItem(int Index) const
{
    return GetVezDropDown()->GetDropDownHeader().Buttons().GetItem(Index);
}

void TVezHeader::ReportClick(TDropDownBarHost& Host, int ButtonIndex)
{
    Host.HeaderButtonClicked(ButtonIndex);
}

void TVezHeader::DrawBorderLines(plat::TCanvas& Canvas, const plat::TRect& Rect, bool Framed)
{
    // The border line runs on Bottom - 1, the last row inside Rect; when not framed, the left, top
    // and right edges close the outline.
    Canvas.MoveTo(Rect.Left, Rect.Bottom - 1);
    Canvas.LineTo(Rect.Right, Rect.Bottom - 1);
    if (Framed)
        return;
    Canvas.MoveTo(Rect.Left, Rect.Bottom - 1);
    Canvas.LineTo(Rect.Left, Rect.Top);
    Canvas.LineTo(Rect.Right, Rect.Top);
    Canvas.LineTo(Rect.Right, Rect.Bottom - 1);
}

plat::TRect TVezHeader::HighlightRect(const plat::TRect& Rect, int BorderWidth) const
{
    // Leaves out the bottom BorderWidth rows: (0, 0, 100, 24) with width 1 gives (0, 0, 100, 23).
    return plat::Rect(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom - BorderWidth);
}

}  // namespace skelda::dropdowns
