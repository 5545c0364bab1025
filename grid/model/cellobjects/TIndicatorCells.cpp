/*
 * Builds and edits the indicator cell objects. Each Add asks the store for a fresh cell graphic at
 * the cell and quietly does nothing when the store yields none. It then packs the indicator's
 * settings into the graphic's generic slots: type, alignment, index, angle, error range, boolean,
 * text, and the bitmap and icon colours. The same slot means different things for each type, so
 * the setters and readers first look the object up by type, through OwnOfType for the cell's own
 * object or BaseOfType for the base cell. Only SetProgressPie and SetScrollPosition repaint; the
 * adds and the other setters leave painting to the caller.
 */
#include "grid/model/cellobjects/TIndicatorCells.h"

#include "grid/model/cellobjects/TCellObjectStore.h"

namespace skelda::grid {

namespace {

// Shared start for the types drawn from the top-left corner; a caller that needs another alignment
// overwrites it afterwards, as AddProgressPie does.
void PlaceTopLeft(TCellGraphic& Graphic, TCellType Kind)
{
    Graphic.SetCellType(Kind);
    Graphic.SetCellHAlign(haLeft);
    Graphic.SetCellVAlign(vaTop);
}

}  // namespace

// Common body of the three coloured progress adds; it returns the new graphic, or nullptr when the
// store makes none, so the callers can add their own settings. The bar colours go into the bitmap
// and icon colours, and the two text colours are kept as plain ints in the index and angle slots.
TCellGraphic* TIndicatorCells::MakeProgress(TRealCol ACol, TShownRow ARow, plat::TColor FGColor,
                                            plat::TColor FGTextColor, plat::TColor BKColor, plat::TColor BKTextColor)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return nullptr;
    PlaceTopLeft(*Graphic, ctProgress);
    Graphic->CellBitmap().SetColor(FGColor);
    Graphic->CellIcon().SetColor(BKColor);
    Graphic->SetCellIndex(static_cast<int>(FGTextColor));
    Graphic->SetCellAngle(static_cast<int>(BKTextColor));
    // Default range 0 .. 100 in the error-from and error-length slots; AddProgressFormatted
    // overwrites both with its Min and Max.
    Graphic->SetCellErrFrom(0);
    Graphic->SetCellErrLen(100);
    return Graphic;
}

void TIndicatorCells::AddProgress(TRealCol ACol, TShownRow ARow, plat::TColor FGColor, plat::TColor BKColor)
{
    // clNone text colours and an unset boolean mark a bar without own text colours.
    MakeProgress(ACol, ARow, FGColor, plat::clNone, BKColor, plat::clNone);
}

void TIndicatorCells::AddProgressEx(TRealCol ACol, TShownRow ARow, plat::TColor FGColor, plat::TColor FGTextColor,
                                    plat::TColor BKColor, plat::TColor BKTextColor)
{
    // The set boolean is what tells this bar from AddProgress's: it marks the bar as using its own
    // text colours.
    if (TCellGraphic* Graphic = MakeProgress(ACol, ARow, FGColor, FGTextColor, BKColor, BKTextColor))
        Graphic->SetCellBoolean(true);
}

void TIndicatorCells::AddProgressFormatted(TRealCol ACol, TShownRow ARow, plat::TColor FGColor,
                                           plat::TColor FGTextColor, plat::TColor BKColor, plat::TColor BKTextColor,
                                           const std::string& Fmt, int Min, int Max)
{
    TCellGraphic* Graphic = MakeProgress(ACol, ARow, FGColor, FGTextColor, BKColor, BKTextColor);
    if (!Graphic)
        return;
    // As in AddProgressEx, the boolean marks own text colours; Fmt becomes the cell graphic's
    // text, and Min .. Max replace the default 0 .. 100.
    Graphic->SetCellBoolean(true);
    Graphic->SetCellText(Fmt);
    Graphic->SetCellErrFrom(Min);
    Graphic->SetCellErrLen(Max);
}

bool TIndicatorCells::HasProgress(TRealCol ACol, TShownRow ARow) const
{
    // Looks at the base cell and counts only ctProgress, so a themed bar made by AddVezProgress
    // answers false.
    return FStore.BaseOfType(ACol, ARow, {ctProgress}) != nullptr;
}

void TIndicatorCells::RemoveProgress(TRealCol ACol, TShownRow ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctProgress);
}

void TIndicatorCells::AddVezProgress(TRealCol ACol, TShownRow ARow, int Min, int Max)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return;
    // The themed bar stores only its range; no colours are set on it.
    PlaceTopLeft(*Graphic, ctXPProgress);
    Graphic->SetCellErrFrom(Min);
    Graphic->SetCellErrLen(Max);
}

void TIndicatorCells::RemoveVezProgress(TRealCol ACol, TShownRow ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctXPProgress);
}

void TIndicatorCells::AddProgressPie(TRealCol ACol, TShownRow ARow, plat::TColor Color, int Value)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return;
    PlaceTopLeft(*Graphic, ctProgressPie);
    // Overrides the left alignment that PlaceTopLeft just set, so the pie stands before the text.
    Graphic->SetCellHAlign(haBeforeText);
    Graphic->CellBitmap().SetColor(Color);
    // The percent value is kept in the angle slot, which SetProgressPie later overwrites.
    Graphic->SetCellAngle(Value);
}

void TIndicatorCells::SetProgressPie(TRealCol ACol, TShownRow ARow, int Value)
{
    // Acts only on the cell's own pie object; any other cell is left alone and nothing is
    // repainted.
    if (TCellGraphic* Graphic = FStore.OwnOfType(ACol, ARow, ctProgressPie)) {
        Graphic->SetCellAngle(Value);
        FStore.Repaint(ACol, ARow);
    }
}

void TIndicatorCells::RemoveProgressPie(TRealCol ACol, TShownRow ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctProgressPie);
}

void TIndicatorCells::AddRangeIndicator(TRealCol ACol, TShownRow ARow, int Range, plat::TColor NegColor,
                                        plat::TColor PosColor, bool ShowValue)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return;
    PlaceTopLeft(*Graphic, ctRangeIndicator);
    // The range goes to the index slot, the negative colour to the bitmap, the positive colour to
    // the icon, and the boolean says whether the value is shown.
    Graphic->SetCellIndex(Range);
    Graphic->CellBitmap().SetColor(NegColor);
    Graphic->CellIcon().SetColor(PosColor);
    Graphic->SetCellBoolean(ShowValue);
}

void TIndicatorCells::RemoveRangeIndicator(TRealCol ACol, TShownRow ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctRangeIndicator);
}

void TIndicatorCells::AddShape(TRealCol ACol, TShownRow ARow, TCellShape Shape, plat::TColor FillColor,
                               plat::TColor LineColor, TCellHAlign hal, TCellVAlign val)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return;
    // There is no PlaceTopLeft here: the caller's alignments are used instead. The shape kind is
    // stored in the angle slot and the fill colour as an int in the index slot, which
    // SetShapeColor and GetShapeColor write and read.
    Graphic->SetCellType(ctShape);
    Graphic->SetCellAngle(Shape);
    Graphic->SetCellIndex(static_cast<int>(FillColor));
    Graphic->CellBitmap().SetColor(LineColor);
    Graphic->SetCellHAlign(hal);
    Graphic->SetCellVAlign(val);
}

void TIndicatorCells::SetShapeColor(TRealCol ACol, TShownRow ARow, plat::TColor FillColor)
{
    if (TCellGraphic* Graphic = FStore.OwnOfType(ACol, ARow, ctShape))
        Graphic->SetCellIndex(static_cast<int>(FillColor));
}

plat::TColor TIndicatorCells::GetShapeColor(TRealCol ACol, TShownRow ARow) const
{
    const TCellGraphic* Graphic = FStore.OwnOfType(ACol, ARow, ctShape);
    // The index is cast back to a colour; a cell without its own shape answers clNone.
    return Graphic ? static_cast<plat::TColor>(Graphic->GetCellIndex()) : plat::clNone;
}

void TIndicatorCells::RemoveShape(TRealCol ACol, TShownRow ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctShape);
}

void TIndicatorCells::AddRating(TRealCol ACol, TShownRow ARow, int Scale, plat::TColor FillColor,
                                plat::TColor EmptyColor)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return;
    // The star count goes to the angle slot, the filled colour to the index and the empty colour
    // to the bitmap; haFull takes the place of the top-left placement the progress types use.
    Graphic->SetCellType(ctRating);
    Graphic->SetCellAngle(Scale);
    Graphic->SetCellIndex(static_cast<int>(FillColor));
    Graphic->CellBitmap().SetColor(EmptyColor);
    Graphic->SetCellHAlign(haFull);
}

bool TIndicatorCells::HasRating(TRealCol ACol, TShownRow ARow) const
{
    return FStore.BaseOfType(ACol, ARow, {ctRating}) != nullptr;
}

void TIndicatorCells::RemoveRating(TRealCol ACol, TShownRow ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctRating);
}

void TIndicatorCells::AddScrollBar(TRealCol ACol, TShownRow ARow, bool AutoRange)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ACol, ARow);
    if (!Graphic)
        return;
    // Slot roles: the index is the position, the angle the page size and error-from the range, so
    // a new bar starts at position 0, page 0, range 100. The boolean records AutoRange.
    Graphic->SetCellType(ctScrollbar);
    Graphic->SetCellIndex(0);
    Graphic->SetCellAngle(0);
    Graphic->SetCellErrFrom(100);
    Graphic->SetCellBoolean(AutoRange);
    // Runs the host's text-changed hook at once, so an auto-ranged bar gets its page size and
    // range from the current text instead of staying at 0 and 100.
    if (AutoRange)
        FStore.Host().CellTextChanged(ACol, ARow);
}

TCellGraphic* TIndicatorCells::ScrollBarOf(TRealCol ACol, TShownRow ARow) const
{
    // Looks at the base cell, so every scroll-bar helper below works on a scroll bar set there.
    return FStore.BaseOfType(ACol, ARow, {ctScrollbar});
}

bool TIndicatorCells::HasScrollBar(TRealCol ACol, TShownRow ARow) const { return ScrollBarOf(ACol, ARow) != nullptr; }

bool TIndicatorCells::HasAutoRangeScrollBar(TRealCol ACol, TShownRow ARow) const
{
    const TCellGraphic* Graphic = ScrollBarOf(ACol, ARow);
    return Graphic && Graphic->GetCellBoolean();
}

void TIndicatorCells::RemoveScrollBar(TRealCol ACol, TShownRow ARow)
{
    FStore.RemoveCellGraphicOfType(ACol, ARow, ctScrollbar);
}

void TIndicatorCells::SetScrollPosition(TRealCol ACol, TShownRow ARow, int Pos)
{
    if (TCellGraphic* Graphic = ScrollBarOf(ACol, ARow)) {
        Graphic->SetCellIndex(Pos);
        FStore.Repaint(ACol, ARow);
    }
}

int TIndicatorCells::GetScrollPosition(TRealCol ACol, TShownRow ARow) const
{
    const TCellGraphic* Graphic = ScrollBarOf(ACol, ARow);
    // -1 is the answer for a cell without a scroll bar.
    return Graphic ? Graphic->GetCellIndex() : -1;
}

void TIndicatorCells::SetScrollProp(TRealCol ACol, TShownRow ARow, const TScrollProp& Prop)
{
    if (TCellGraphic* Graphic = ScrollBarOf(ACol, ARow)) {
        // Page size and range are written without a repaint, so the caller repaints when the
        // change should show.
        Graphic->SetCellAngle(Prop.PageSize);
        Graphic->SetCellErrFrom(Prop.Range);
    }
}

TScrollProp TIndicatorCells::GetScrollProp(TRealCol ACol, TShownRow ARow) const
{
    const TCellGraphic* Graphic = ScrollBarOf(ACol, ARow);
    // The fields follow TScrollProp's order, page size then range; the result is {-1, -1} when
    // there is no scroll bar.
    return Graphic ? TScrollProp{Graphic->GetCellAngle(), Graphic->GetCellErrFrom()} : TScrollProp{-1, -1};
}

}  // namespace skelda::grid
