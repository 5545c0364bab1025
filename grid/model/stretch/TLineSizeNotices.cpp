/*
 * Keeps the grid in step when line sizes or counts change. A size notice runs the library's
 * handling first. If the user just ended a drag on a line, it then sizes the other lines in
 * proportion, tells the owner and lets it correct a column. Only then are the editor, footer, cell
 * controls and bars placed. Each call that can run the owner's handlers answers whether the grid
 * lives, and a false answer ends the notice at once.
 */
#include "grid/model/stretch/TLineSizeNotices.h"

#include "grid/model/stretch/TColumnStretch.h"
#include "grid/model/stretch/TStretchHost.h"
#include "grid/settings/TColumnSize.h"
#include "grid/settings/TMouseActions.h"
#include "grid/support/OnExit.h"
#include "platform/controls/core/ExceptionBoundary.h"
#include "platform/controls/core/ScrollBarCodes.h"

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
    // The view may scroll and the owner hears of the sized column: a grid freed then is left.
    if (!FHost.LibraryColWidthsChanged())
        return;
    if (FDrag.ColSized && FDrag.ClickedCol) {
        if (!SizeColumnsInProportion() || !FHost.EndColumnSize(*FDrag.ClickedCol) || !CorrectSizedColumn())
            return;
        // The clicked lines are forgotten only after the proportional sizing and the owner's
        // events, so a later width change is not taken for the end of a drag.
        ForgetClickedLines();
    }
    FHost.PlaceEditor();
    // Reset even when no column was clicked, so the next width notice is not treated as the end of
    // a drag.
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
    if (!FHost.LibraryRowHeightsChanged())
        return;
    if (FDrag.RowSized && FDrag.ClickedRow) {
        if (!SizeRowsInProportion() || !FHost.EndRowSize(*FDrag.ClickedRow))
            return;
        ForgetClickedLines();
    }
    FDrag.RowSized = false;
    FHost.HideEditorOnCheckBox();
    FHost.PlaceCellControls();
}

// The other lines' own notices must not take them for the dragged line, so the flag is down
// while they are sized.
bool TLineSizeNotices::SizeColumnsInProportion()
{
    const TShownCol Sized = *FDrag.ClickedCol;
    if (!FHost.MouseActions().GetAllColumnSize() || FDrag.ColWidthBefore <= 0 || Sized.Index() < 0 ||
        Sized.Index() >= FHost.ColCount())
        return true;
    // E.g. a column dragged from 80 to 100 pixels gives 1.25, so a 40-pixel column becomes 50 and
    // a 30-pixel one lround(37.5) = 38.
    const double Factor = static_cast<double>(FHost.ColWidth(Sized)) / FDrag.ColWidthBefore;
    // Back also when a handler raises; a grid freed by one keeps no flag to put back.
    FDrag.ColSized = false;
    TOnExit Loud([this] { FDrag.ColSized = true; });
    for (TShownCol C(FHost.FixedCols()); C.Index() < FHost.ColCount(); ++C)
        if (C != Sized && !FHost.SetColWidth(C, static_cast<int>(std::lround(FHost.ColWidth(C) * Factor)))) {
            // The grid is gone, so the restore must not write the flag into it.
            Loud.Dismiss();
            return false;
        }
    return true;
}

bool TLineSizeNotices::SizeRowsInProportion()
{
    const TShownRow Sized = *FDrag.ClickedRow;
    if (!FHost.MouseActions().GetAllRowSize() || FDrag.RowHeightBefore <= 0 || Sized.Index() < 0 ||
        Sized.Index() >= FHost.RowCount())
        return true;
    const double Factor = static_cast<double>(FHost.RowHeight(Sized)) / FDrag.RowHeightBefore;
    FDrag.RowSized = false;
    TOnExit Loud([this] { FDrag.RowSized = true; });
    for (TShownRow R(FHost.FixedRows()); R.Index() < FHost.RowCount(); ++R)
        if (R != Sized && !FHost.SetRowHeight(R, static_cast<int>(std::lround(FHost.RowHeight(R) * Factor)))) {
            Loud.Dismiss();
            return false;
        }
    return true;
}

bool TLineSizeNotices::CorrectSizedColumn()
{
    const TShownCol Sized = *FDrag.ClickedCol;
    if (Sized.Index() < 0 || Sized.Index() >= FHost.ColCount())
        return true;
    const int Width = FHost.ColWidth(Sized);
    int Corrected = Width;
    // The owner may change Corrected through the reference; false means the grid did not survive
    // the handler.
    if (!FHost.ColumnSizedByUser(Sized, Corrected))
        return false;
    if (Corrected == Width)
        return true;
    // Lowered so that the notice this width change raises is not taken for the end of a drag; it
    // stays down afterwards.
    FDrag.ColSized = false;
    return FHost.SetColWidth(Sized, Corrected);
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
    // E.g. 20 visible rows plus 1 fixed row against 25 rows: 21 < 25, so the vertical flat bar
    // shows.
    FHost.ShowFlatScrollBar(plat::SB_VERT, FHost.VisibleRowCount() + FHost.FixedRows() < FHost.RowCount());
    FHost.SyncFlatVScrollBar();
    FHost.ShowFlatScrollBar(plat::SB_HORZ, FHost.VisibleColCount() + FHost.FixedCols() < FHost.ColCount());
    FHost.SyncFlatHScrollBar();
}

}  // namespace skelda::grid
