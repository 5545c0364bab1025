#include "grid/model/stretch/TLineSizeNotices.h"

#include "grid/model/stretch/TColumnStretch.h"
#include "grid/model/stretch/TStretchHost.h"
#include "grid/settings/TColumnSize.h"
#include "grid/settings/TMouseActions.h"
#include "platform/controls/core/ExceptionBoundary.h"
#include "platform/controls/core/ScrollBarCodes.h"
#include "platform/core/ScopedRestore.h"

#include <cmath>

namespace skelda::grid {

void TLineSizeNotices::StretchGuarded(int ACol)
{
    plat::Guarded(FHost.Sender(), [&] { FStretch.Apply(ACol); });
}

void TLineSizeNotices::ColWidthsChanged()
{
    if (FStretch.Pending())
        StretchGuarded(FHost.ColumnSize().GetStretchColumn());
    if (FHost.Designing())
        FHost.HideScrollHint();
    FHost.LibraryColWidthsChanged();
    if (FDrag.ColSized) {
        SizeColumnsInProportion();
        FHost.EndColumnSize(FDrag.ClickedCol);
        CorrectSizedColumn();
        FDrag.ClickedCol = -1;
        FDrag.ClickedRow = -1;
    }
    FHost.PlaceEditor();
    FDrag.ColSized = false;
    FHost.HideEditorOnCheckBox();
    FHost.RepaintFooter();
    FHost.PlaceCellControls();
    // Stretched columns take the horizontal bar away, and with it some of the visible height.
    if (FHost.ColumnSize().GetStretch() && FHost.ScrollProportional())
        FHost.UpdateVScrollBar();
}

void TLineSizeNotices::RowHeightsChanged()
{
    if (FHost.Designing())
        FHost.HideScrollHint();
    FHost.LibraryRowHeightsChanged();
    if (FDrag.RowSized) {
        SizeRowsInProportion();
        FHost.EndRowSize(FDrag.ClickedRow);
        FDrag.ClickedCol = -1;
        FDrag.ClickedRow = -1;
    }
    FDrag.RowSized = false;
    FHost.HideEditorOnCheckBox();
    FHost.PlaceCellControls();
}

// The other lines' own notices must not take them for the dragged line, so the flag is down
// while they are sized.
void TLineSizeNotices::SizeColumnsInProportion()
{
    const int Sized = FDrag.ClickedCol;
    if (!FHost.MouseActions().GetAllColumnSize() || FDrag.ColWidthBefore <= 0 || Sized < 0 ||
        Sized >= FHost.ColCount())
        return;
    const double Factor = static_cast<double>(FHost.ColWidth(Sized)) / FDrag.ColWidthBefore;
    const plat::TScopedRestore Quiet(FDrag.ColSized, false);
    for (int C = FHost.FixedCols(); C < FHost.ColCount(); ++C)
        if (C != Sized)
            FHost.SetColWidth(C, static_cast<int>(std::lround(FHost.ColWidth(C) * Factor)));
}

void TLineSizeNotices::SizeRowsInProportion()
{
    const int Sized = FDrag.ClickedRow;
    if (!FHost.MouseActions().GetAllRowSize() || FDrag.RowHeightBefore <= 0 || Sized < 0 ||
        Sized >= FHost.RowCount())
        return;
    const double Factor = static_cast<double>(FHost.RowHeight(Sized)) / FDrag.RowHeightBefore;
    const plat::TScopedRestore Quiet(FDrag.RowSized, false);
    for (int R = FHost.FixedRows(); R < FHost.RowCount(); ++R)
        if (R != Sized)
            FHost.SetRowHeight(R, static_cast<int>(std::lround(FHost.RowHeight(R) * Factor)));
}

void TLineSizeNotices::CorrectSizedColumn()
{
    const int Sized = FDrag.ClickedCol;
    if (Sized < 0 || Sized >= FHost.ColCount())
        return;
    const int Width = FHost.ColWidth(Sized);
    int Corrected = Width;
    FHost.ColumnSizedByUser(Sized, Corrected);
    if (Corrected == Width)
        return;
    FDrag.ColSized = false;
    FHost.SetColWidth(Sized, Corrected);
}

bool TLineSizeNotices::CountsChanging()
{
    if (!FHost.HasParent() || FHost.Loading() || FHost.ApplicationTerminating())
        return false;
    if (FHost.ColumnSize().GetStretch())
        StretchGuarded(FHost.ColumnSize().GetStretchColumn());
    return true;
}

void TLineSizeNotices::CountsChanged()
{
    FHost.ShowFlatScrollBar(plat::SB_VERT, FHost.VisibleRowCount() + FHost.FixedRows() < FHost.RowCount());
    FHost.SyncFlatVScrollBar();
    FHost.ShowFlatScrollBar(plat::SB_HORZ, FHost.VisibleColCount() + FHost.FixedCols() < FHost.ColCount());
    FHost.SyncFlatHScrollBar();
}

}  // namespace skelda::grid
