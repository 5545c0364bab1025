/*
 * Attaches rotated-text, comment and error-marker state to cell objects in the TCellObjectStore.
 * Rotation and comments are kinds of their own, made by replacing the cell's object. Markers sit
 * in separate fields of whatever object is present. Removal by kind goes through the store's
 * RemoveCellGraphicOfType, which asks the grid for the cell's kind.
 */
#include "grid/model/cellobjects/TCellMarks.h"

#include "grid/model/cellobjects/TCellObjectStore.h"

namespace skelda::grid {

void TCellMarks::AddRotated(TRealCol ACol, TShownRow ARow, int AAngle, const std::string& s)
{
    // A fresh object replaces whatever the cell held before the angle is set.
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return;
    Graphic->SetAngle(AAngle);
    // The text is written through the host's text road after the object exists, not stored in the
    // object.
    FStore.Host().SetSlotText(TStoredCell{ACol, ARow}, s);
}

void TCellMarks::SetRotated(TRealCol ACol, TShownRow ARow, int AAngle)
{
    // An existing object is reused, so it keeps its other values and only its angle is set here.
    TCellGraphic* Graphic = FStore.Own(ACol, ARow);
    if (!Graphic)
        Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (Graphic)
        Graphic->SetAngle(AAngle);
}

bool TCellMarks::IsRotated(TRealCol ACol, TShownRow ARow, int& aAngle) const
{
    const TCellGraphic* Graphic = FStore.OwnOfType(ACol, ARow, ctRotated);
    // aAngle is left untouched when the cell has no ctRotated object.
    if (Graphic)
        aAngle = Graphic->GetCellAngle();
    return Graphic != nullptr;
}

void TCellMarks::RemoveRotated(TRealCol ACol, TShownRow ARow) { FStore.RemoveCellGraphicOfType(ACol, ARow, ctRotated); }

void TCellMarks::AddComment(TRealCol ACol, TShownRow ARow, const std::string& Comment)
{
    AddColorComment(ACol, ARow, Comment, FStore.Host().CommentColor());
}

void TCellMarks::AddColorComment(TRealCol ACol, TShownRow ARow, const std::string& Comment, plat::TColor Color)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return;
    Graphic->SetCellType(ctComment);
    Graphic->SetCellText(Comment);
    // The colour is kept as an int in CellIndex.
    Graphic->SetCellIndex(static_cast<int>(Color));
    Graphic->SetCellHAlign(haLeft);
    Graphic->SetCellVAlign(vaTop);
}

bool TCellMarks::IsComment(TRealCol ACol, TShownRow ARow, std::string& comment) const
{
    const TCellGraphic* Graphic = FStore.OwnOfType(ACol, ARow, ctComment);
    if (Graphic)
        comment = Graphic->GetCellText();
    return Graphic != nullptr;
}

void TCellMarks::RemoveComment(TRealCol ACol, TShownRow ARow) { FStore.RemoveCellGraphicOfType(ACol, ARow, ctComment); }

void TCellMarks::RemoveAllComments()
{
    FStore.ForEachCell([this](TRealCol C, TShownRow R) { RemoveComment(C, R); });
}

void TCellMarks::AddMarker(TRealCol ACol, TShownRow ARow, int ErrPos, int ErrLen)
{
    // Reusing the cell's object keeps its kind and values. Only a newly made object is set to
    // ctEmpty, which lets RemoveMarker tell a marker-only object apart.
    TCellGraphic* Graphic = FStore.Own(ACol, ARow);
    if (!Graphic) {
        Graphic = FStore.CreateCellGraphic(ACol, ARow);
        if (!Graphic)
            return;
        Graphic->SetCellType(ctEmpty);
    }
    Graphic->SetMarkerFrom(ErrPos);
    Graphic->SetMarkerLen(ErrLen);
    // Needed because the reuse path does not pass through CreateCellGraphic, which repaints on its
    // own.
    FStore.Repaint(ACol, ARow);
}

void TCellMarks::RemoveMarker(TRealCol ACol, TShownRow ARow)
{
    TCellGraphic* Graphic = FStore.Own(ACol, ARow);
    if (!Graphic)
        return;
    // A ctEmpty object carries nothing but the marker, so it goes entirely; RemoveCellGraphic
    // repaints.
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
    FStore.ForEachCell([this](TRealCol C, TShownRow R) { RemoveMarker(C, R); });
}

void TCellMarks::GetMarker(TRealCol ACol, TShownRow ARow, int& ErrPos, int& ErrLen) const
{
    // Zeroed first, so a cell without an object, or outside the grid, reports 0 and 0.
    ErrPos = 0;
    ErrLen = 0;
    if (const TCellGraphic* Graphic = FStore.Own(ACol, ARow)) {
        ErrPos = Graphic->GetMarkerFrom();
        ErrLen = Graphic->GetMarkerLen();
    }
}

}  // namespace skelda::grid
