/*
 * Keeps cell controls and the in-cell scroll bar over the grid's visible cells. Update can first
 * refill the host's control list by scanning every cell. It then places the scroll bar and walks
 * the list, turning each stored real position into a shown one. Controls on hidden lines or out of
 * view are hidden, and the rest are fitted to their cell rectangle. Nothing runs until the grid's
 * window exists.
 */
#include "grid/editing/engine/TCellControlPlacement.h"

#include "grid/support/TControlList.h"
#include "platform/controls/core/TControl.h"

namespace skelda::grid {

void TCellControlPlacement::Update(bool Rebuild)
{
    if (!FHost.WindowExists())
        return;
    if (Rebuild)
        RebuildList();
    PlaceScrollBar();
    TControlList& Controls = FHost.CellControls();
    for (int I = 0; I < Controls.Count(); ++I) {
        const TControlItem& Item = Controls.GetItem(I);
        plat::TControl* Control = Item.GetControl();
        if (!Control)
            continue;
        // The list keeps each control at its cell's real column and real row.
        const TRealCol RealCol(Item.GetX());
        const TRealRow RealRow(Item.GetY());
        const bool HiddenLine = FHost.IsHidden(RealRow) || FHost.IsHidden(RealCol);
        // This hide comes before the fixed test, so a control on a hidden line is hidden even in a
        // fixed row or column.
        if (HiddenLine)
            Control->Hide();
        const TShownCol Col = FHost.ToShown(RealCol);
        const TShownRow Row = FHost.ToShown(RealRow);
        if (Col.Index() < FHost.FixedCols() || Row.Index() < FHost.FixedRows())
            continue;
        if (HiddenLine || !InView(Col, Row)) {
            Control->Hide();
            continue;
        }
        const plat::TRect R = FHost.CellRect(Col, Row);
        const int WidthPx = R.Right - R.Left + 1;
        // The width includes both edges and the box starts a pixel up-left: a cell from 10 to 59
        // gives a control at x 9, width 50.
        Control->SetBounds(R.Left - 1, R.Top - 1, WidthPx, R.Bottom - R.Top + 1);
        Control->Show();
        // A control that kept its size would not repaint what the scroll moved under it.
        Control->Invalidate();
        Control->SetWidth(WidthPx + 1);
        Control->SetWidth(WidthPx);
    }
}

void TCellControlPlacement::RebuildList()
{
    TControlList& Controls = FHost.CellControls();
    // Removing from the end each time empties the list whatever its size.
    while (Controls.Count() > 0)
        Controls.RemoveControl(Controls.Count() - 1);
    // Fixed rows and columns are scanned too; each control is stored under its real column and
    // real row.
    for (TShownCol C(0); C.Index() < FHost.ColCount(); ++C) {
        const TRealCol RealCol = FHost.ToReal(C);
        for (TShownRow R(0); R.Index() < FHost.RowCount(); ++R)
            if (plat::TControl* Control = FHost.CellControl(RealCol, R))
                Controls.AddControl(RealCol.Index(), FHost.ToReal(R).Index(), Control);
    }
}

void TCellControlPlacement::PlaceScrollBar()
{
    if (!FHost.CellScrollBarVisible())
        return;
    const plat::TRect Bar = FHost.CellScrollBarBounds();
    if (!InView(FHost.CurrentCol(), FHost.CurrentRow())) {
        // Out of view, the bar keeps its left, right and top but gets zero height.
        FHost.SetCellScrollBarBounds({Bar.Left, Bar.Top, Bar.Right, Bar.Top});
        return;
    }
    const plat::TRect Cell = FHost.CellRect(FHost.CurrentCol(), FHost.CurrentRow());
    // The bar keeps its width and is right-aligned to the cell: width 16 and cell right 200 give
    // left 184.
    FHost.SetCellScrollBarBounds({Cell.Right - (Bar.Right - Bar.Left), Cell.Top, Cell.Right, Cell.Bottom});
}

bool TCellControlPlacement::InView(TShownCol ACol, TShownRow ARow) const
{
    // The upper bounds are inclusive, so the partly shown column or row after the last visible one
    // counts as in view.
    return ACol >= FHost.LeftCol() && ACol <= FHost.LeftCol() + FHost.VisibleColCount() && ARow >= FHost.TopRow() &&
           ARow <= FHost.TopRow() + FHost.VisibleRowCount();
}

}  // namespace skelda::grid
