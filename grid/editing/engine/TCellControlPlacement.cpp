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
        const bool HiddenLine = FHost.IsHiddenRow(Item.GetY()) || FHost.IsHiddenColumn(Item.GetX());
        if (HiddenLine)
            Control->Hide();
        const int Col = FHost.DisplCol(Item.GetX());
        const int Row = FHost.DisplRow(Item.GetY());
        if (Col < FHost.FixedCols() || Row < FHost.FixedRows())
            continue;
        if (HiddenLine || !InView(Col, Row)) {
            Control->Hide();
            continue;
        }
        const plat::TRect R = FHost.CellRect(TShownCol(Col), TShownRow(Row));
        const int WidthPx = R.Right - R.Left + 1;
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
    while (Controls.Count() > 0)
        Controls.RemoveControl(Controls.Count() - 1);
    for (int C = 0; C < FHost.ColCount(); ++C) {
        const int RealCol = FHost.ToReal(TShownCol(C)).Index();
        for (int R = 0; R < FHost.RowCount(); ++R)
            if (plat::TControl* Control = FHost.CellControl(RealCol, R))
                Controls.AddControl(RealCol, FHost.ToReal(TShownRow(R)).Index(), Control);
    }
}

void TCellControlPlacement::PlaceScrollBar()
{
    if (!FHost.CellScrollBarVisible())
        return;
    const plat::TRect Bar = FHost.CellScrollBarBounds();
    if (!InView(FHost.CurrentCol().Index(), FHost.CurrentRow().Index())) {
        FHost.SetCellScrollBarBounds({Bar.Left, Bar.Top, Bar.Right, Bar.Top});
        return;
    }
    const plat::TRect Cell = FHost.CellRect(FHost.CurrentCol(), FHost.CurrentRow());
    FHost.SetCellScrollBarBounds({Cell.Right - (Bar.Right - Bar.Left), Cell.Top, Cell.Right, Cell.Bottom});
}

bool TCellControlPlacement::InView(int ADisplCol, int ARow) const
{
    return ADisplCol >= FHost.LeftCol().Index() && ADisplCol <= FHost.LeftCol().Index() + FHost.VisibleColCount() &&
           ARow >= FHost.TopRow().Index() && ARow <= FHost.TopRow().Index() + FHost.VisibleRowCount();
}

}  // namespace skelda::grid
