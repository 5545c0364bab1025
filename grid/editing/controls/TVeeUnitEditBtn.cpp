/*
 * Adds a unit suffix to an edit with a button. The unit is kept apart from the text, drawn in a
 * strip between the text and the button, and chosen from a popup of FUnits that the button opens.
 * GetTextAndUnit joins text and unit, SetTextAndUnit splits them, and UnitChosen maps a menu
 * command back to its list index.
 */
#include "grid/editing/controls/TVeeUnitEditBtn.h"

#include "grid/editing/controls/TVeeEditButton.h"
#include "platform/controls/core/ControlCanvas.h"
#include "platform/controls/services/PopupMenuService.h"
#include "platform/controls/services/UiServices.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/CanvasFlags.h"

#include <utility>
#include <vector>

namespace skelda::grid {

TVeeUnitEditBtn::TVeeUnitEditBtn(plat::TComponent* AOwner)
    : TVeeEditBtn(AOwner),
      FUnits(std::make_unique<plat::TStringList>()),
      FUnitCanvas(std::make_unique<plat::TControlCanvas>())
{
    SetUnitSize(DefaultUnitSpacePx);
    SetRightAlign(true);
}

TVeeUnitEditBtn::~TVeeUnitEditBtn() = default;

void TVeeUnitEditBtn::SetUnitID(const std::string& Value)
{
    FUnitID = Value;
    Invalidate();
}

void TVeeUnitEditBtn::SetUnits(const plat::TStrings* Value)
{
    if (Value)
        FUnits->Assign(*Value);
}

std::string TVeeUnitEditBtn::GetTextAndUnit() const
{
    return GetText() + FUnitID;
}

void TVeeUnitEditBtn::SetTextAndUnit(const std::string& Value)
{
    // Units are tried in list order and the first match wins; with "m" listed before "km", the
    // value "5km" becomes the text "5k" with the unit "m".
    for (int i = 0; i < FUnits->Count(); ++i) {
        const std::string unit = FUnits->GetStrings(i);
        if (unit.empty() || unit.size() > Value.size())
            continue;
        const std::size_t at = Value.size() - unit.size();
        if (Value.find(unit) != at)
            continue;
        SetText(Value.substr(0, at));
        SetUnitID(unit);
        return;
    }
}

void TVeeUnitEditBtn::ClickBtn(plat::TObject*)
{
    // OnClickBtn may free the control, so it is checked before the menu is built.
    const plat::TControlRef<> alive(this);
    if (OnClickBtn)
        OnClickBtn(this);
    if (!alive)
        return;
    std::vector<plat::TPopupMenuEntry> entries;
    for (int i = 0; i < FUnits->Count(); ++i) {
        plat::TPopupMenuEntry entry;
        entry.Caption = FUnits->GetStrings(i);
        // Commands start at 1 so that 0 can mean nothing was chosen.
        entry.Command = i + 1;
        entries.push_back(std::move(entry));
    }
    const plat::TPoint origin = ClientOrigin();
    // The menu opens at the bottom edge, 15 pixels left of the client area's right edge.
    const int chosen = plat::Menus().Popup(entries, {origin.X + GetClientWidth() - 15, origin.Y + GetClientHeight()});
    // The control is checked again, since it may be gone when the popup returns.
    if (chosen != 0 && alive)
        UnitChosen(chosen);
}

void TVeeUnitEditBtn::UnitChosen(int ItemID)
{
    const std::string previous = FUnitID;
    // Converts the 1-based command back to its list index.
    SetUnitID(FUnits->GetStrings(ItemID - 1));
    if (FUnitID != previous && OnUnitChanged)
        OnUnitChanged(this, FUnitID);
}

void TVeeUnitEditBtn::PaintWindow(plat::TPaintContext& Context)
{
    TVeeEditBtn::PaintWindow(Context);
    plat::TCanvasAttachment attached(*FUnitCanvas, Context);
    plat::TCanvas& canvas = *FUnitCanvas;
    canvas.Font().Assign(Font());
    canvas.Brush().SetColor(GetColor());
    // The strip is UnitSpace wide and ends 3 pixels left of the button; it is filled with the
    // control colour, then the text is drawn with a clear brush.
    const int right = GetClientWidth() - Button().GetWidth() - 3;
    plat::TRect area = plat::Rect(right - GetUnitSpace(), 2, right, GetClientHeight());
    canvas.FillRect(area);
    canvas.Brush().SetStyle(plat::bsClear);
    canvas.DrawText(FUnitID, area, plat::DT_LEFT | plat::DT_EDITCONTROL | plat::DT_NOPREFIX);
    canvas.Brush().SetStyle(plat::bsSolid);
}

}  // namespace skelda::grid
