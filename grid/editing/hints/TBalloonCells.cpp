/*
 * Stores and reads a cell's balloon through the host's cell objects. AddBalloon either marks a
 * check box, data check box or radio button as carrying a balloon, or creates a fresh balloon
 * object. Both kinds keep a title/text string list owned by the object, with the icon in its
 * index. RemoveBalloon and IsBalloon tell the two kinds apart by the cell type and the angle mark,
 * so the mark must be set exactly as AddBalloon sets it.
 */
#include "grid/editing/hints/TBalloonCells.h"

#include "grid/support/TCellGraphic.h"
#include "platform/core/TStringList.h"

#include <memory>

namespace skelda::grid {

namespace {

// Marks a balloon attached to a check box or radio button.
constexpr int AttachedMark = 1;

bool TakesAttachedBalloon(const TCellGraphic& Graphic)
{
    const TCellType Kind = Graphic.GetCellType();
    return Kind == ctCheckBox || Kind == ctDataCheckBox || Kind == ctRadioButton;
}

bool HasAttachedBalloon(const TCellGraphic& Graphic)
{
    return TakesAttachedBalloon(Graphic) && Graphic.GetCellAngle() == AttachedMark;
}

std::unique_ptr<plat::TStringList> BalloonLines(const std::string& Title, const std::string& Text)
{
    auto Lines = std::make_unique<plat::TStringList>();
    Lines->Add(Title);
    Lines->Add(Text);
    return Lines;
}

}  // namespace

void TBalloonCells::AddBalloon(TRealCol ACol, TShownRow ARow, const std::string& Title, const std::string& Text,
                               TBalloonIcon Icon)
{
    // An existing object decides the outcome: only the three check kinds take an attached balloon,
    // and any other kind, a balloon object included, is left untouched.
    if (TCellGraphic* Graphic = FHost.CellGraphic(ACol, ARow)) {
        if (!TakesAttachedBalloon(*Graphic))
            return;
        Graphic->SetCellAngle(AttachedMark);
        Graphic->SetCellIndex(Icon);
        Graphic->CellBitmap().Own(BalloonLines(Title, Text));
        return;
    }
    // Without an object a new one is made; nullptr means the cell lies outside the grid.
    TCellGraphic* Graphic = FHost.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return;
    Graphic->SetCellType(ctBalloon);
    Graphic->SetCellAngle(0);
    Graphic->SetCellIndex(Icon);
    Graphic->CellBitmap().Own(BalloonLines(Title, Text));
}

void TBalloonCells::RemoveBalloon(TRealCol ACol, TShownRow ARow)
{
    TCellGraphic* Graphic = FHost.CellGraphic(ACol, ARow);
    if (!Graphic)
        return;
    // An attached balloon is undone in place so the check box stays what it is, while a balloon
    // object is removed whole.
    if (HasAttachedBalloon(*Graphic)) {
        Graphic->SetCellAngle(0);
        Graphic->CellBitmap().Clear();
    } else if (Graphic->GetCellType() == ctBalloon) {
        FHost.RemoveCellGraphic(ACol, ARow);
    }
}

bool TBalloonCells::HasBalloon(TRealCol ACol, TShownRow ARow) { return FHost.BaseBalloon(ACol, ARow) != nullptr; }

bool TBalloonCells::IsBalloon(TRealCol ACol, TShownRow ARow, std::string& Title, std::string& Text, TBalloonIcon& Icon)
{
    const TCellGraphic* Graphic = FHost.CellGraphic(ACol, ARow);
    if (!Graphic || !(Graphic->GetCellType() == ctBalloon || HasAttachedBalloon(*Graphic)))
        return false;
    // A missing or short list yields empty strings, and an index outside biNone..biError, say 7,
    // reads as biNone.
    const auto* Lines = Graphic->CellBitmap().As<plat::TStringList>();
    Title = Lines && Lines->Count() > 0 ? Lines->GetStrings(0) : std::string();
    Text = Lines && Lines->Count() > 1 ? Lines->GetStrings(1) : std::string();
    const int Index = Graphic->GetCellIndex();
    Icon = Index >= biNone && Index <= biError ? static_cast<TBalloonIcon>(Index) : biNone;
    return true;
}

}  // namespace skelda::grid
