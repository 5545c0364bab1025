#include "grid/model/cellobjects/TCellMarks.h"

#include "grid/model/cellobjects/TCellObjectStore.h"

namespace skelda::grid {

void TCellMarks::AddRotated(int ACol, int ARow, int AAngle, const std::string& s)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return;
    Graphic->SetAngle(AAngle);
    FStore.Host().SetSlotText({ACol, ARow, false}, s);
}

void TCellMarks::SetRotated(int ACol, int ARow, int AAngle)
{
    TCellGraphic* Graphic = FStore.Own(ACol, ARow);
    if (!Graphic)
        Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (Graphic)
        Graphic->SetAngle(AAngle);
}

bool TCellMarks::IsRotated(int ACol, int ARow, int& aAngle) const
{
    const TCellGraphic* Graphic = FStore.OwnOfType(ACol, ARow, ctRotated);
    if (Graphic)
        aAngle = Graphic->GetCellAngle();
    return Graphic != nullptr;
}

void TCellMarks::RemoveRotated(int ACol, int ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctRotated);
}

void TCellMarks::AddComment(int ACol, int ARow, const std::string& Comment)
{
    AddColorComment(ACol, ARow, Comment, FStore.Host().CommentColor());
}

void TCellMarks::AddColorComment(int ACol, int ARow, const std::string& Comment, plat::TColor Color)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return;
    Graphic->SetCellType(ctComment);
    Graphic->SetCellText(Comment);
    Graphic->SetCellIndex(static_cast<int>(Color));
    Graphic->SetCellHAlign(haLeft);
    Graphic->SetCellVAlign(vaTop);
}

bool TCellMarks::IsComment(int ACol, int ARow, std::string& comment) const
{
    const TCellGraphic* Graphic = FStore.OwnOfType(ACol, ARow, ctComment);
    if (Graphic)
        comment = Graphic->GetCellText();
    return Graphic != nullptr;
}

void TCellMarks::RemoveComment(int ACol, int ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctComment);
}

void TCellMarks::RemoveAllComments()
{
    FStore.ForEachCell([this](int C, int R) { RemoveComment(C, R); });
}

void TCellMarks::AddMarker(int ACol, int ARow, int ErrPos, int ErrLen)
{
    TCellGraphic* Graphic = FStore.Own(ACol, ARow);
    if (!Graphic) {
        Graphic = FStore.CreateCellGraphic(ACol, ARow);
        if (!Graphic)
            return;
        Graphic->SetCellType(ctEmpty);
    }
    Graphic->SetMarkerFrom(ErrPos);
    Graphic->SetMarkerLen(ErrLen);
    FStore.Repaint(ACol, ARow);
}

void TCellMarks::RemoveMarker(int ACol, int ARow)
{
    TCellGraphic* Graphic = FStore.Own(ACol, ARow);
    if (!Graphic)
        return;
    if (Graphic->GetCellType() == ctEmpty) {
        FStore.RemoveCellGraphic(ACol, ARow);
        return;
    }
    Graphic->SetMarkerFrom(0);
    Graphic->SetMarkerLen(0);
    FStore.Repaint(ACol, ARow);
}

void TCellMarks::RemoveAllMarkers()
{
    FStore.ForEachCell([this](int C, int R) { RemoveMarker(C, R); });
}

void TCellMarks::GetMarker(int ACol, int ARow, int& ErrPos, int& ErrLen) const
{
    ErrPos = 0;
    ErrLen = 0;
    if (const TCellGraphic* Graphic = FStore.Own(ACol, ARow)) {
        ErrPos = Graphic->GetMarkerFrom();
        ErrLen = Graphic->GetMarkerLen();
    }
}

}  // namespace skelda::grid
