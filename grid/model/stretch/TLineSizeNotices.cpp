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

void TLineSizeNotices::StretchGuarded()
{
    plat::Guarded(FHost.Sender(), [&] { FStretch.ApplyNamed(FHost.ColumnSize().GetStretchColumn()); });
}

void TLineSizeNotices::ForgetClickedLines()
{
    FDrag.ClickedCol.reset();
    FDrag.ClickedRow.reset();
}

void TLineSizeNotices::ColWidthsChanged()
{
    if (FStretch.Pending())
        StretchGuarded();
    if (FHost.Designing())
        FHost.HideScrollHint();
    FHost.LibraryColWidthsChanged();
    if (FDrag.ColSized && FDrag.ClickedCol) {
        SizeColumnsInProportion();
        FHost.EndColumnSize(*FDrag.ClickedCol);
        CorrectSizedColumn();
        ForgetClickedLines();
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
    if (FDrag.RowSized && FDrag.ClickedRow) {
        SizeRowsInProportion();
        FHost.EndRowSize(*FDrag.ClickedRow);
        ForgetClickedLines();
    }
    FDrag.RowSized = false;
    FHost.HideEditorOnCheckBox();
    FHost.PlaceCellControls();
}

// The other lines' own notices must not take them for the dragged line, so the flag is down
// while they are sized.
void TLineSizeNotices::SizeColumnsInProportion()
{
    const TShownCol Sized = *FDrag.ClickedCol;
    if (!FHost.MouseActions().GetAllColumnSize() || FDrag.ColWidthBefore <= 0 || Sized.Index() < 0 ||
        Sized.Index() >= FHost.ColCount())
        return;
    const double Factor = static_cast<double>(FHost.ColWidth(Sized)) / FDrag.ColWidthBefore;
    const plat::TScopedRestore Quiet(FDrag.ColSized, false);
    for (TShownCol C(FHost.FixedCols()); C.Index() < FHost.ColCount(); ++C)
        if (C != Sized)
            FHost.SetColWidth(C, static_cast<int>(std::lround(FHost.ColWidth(C) * Factor)));
}

void TLineSizeNotices::SizeRowsInProportion()
{
    const TShownRow Sized = *FDrag.ClickedRow;
    if (!FHost.MouseActions().GetAllRowSize() || FDrag.RowHeightBefore <= 0 || Sized.Index() < 0 ||
        Sized.Index() >= FHost.RowCount())
        return;
    const double Factor = static_cast<double>(FHost.RowHeight(Sized)) / FDrag.RowHeightBefore;
    const plat::TScopedRestore Quiet(FDrag.RowSized, false);
    for (TShownRow R(FHost.FixedRows()); R.Index() < FHost.RowCount(); ++R)
        if (R != Sized)
            FHost.SetRowHeight(R, static_cast<int>(std::lround(FHost.RowHeight(R) * Factor)));
}

void TLineSizeNotices::CorrectSizedColumn()
{
    const TShownCol Sized = *FDrag.ClickedCol;
    if (Sized.Index() < 0 || Sized.Index() >= FHost.ColCount())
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
        StretchGuarded();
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
