#include "grid/editing/wheel/TWheelScrolling.h"

#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/support/OnExit.h"

#include <algorithm>
#include <cmath>

namespace skelda::grid {

TWheelOutcome TWheelScrolling::Turn(const TWheelNotch& Notch, plat::TGridRect Remembered)
{
    TWheelOutcome Out;
    bool Taken = false;
    if (!FHost.ParentTakesWheel(Notch.WParam, Notch.LParam, Taken))
        return Gone();
    if (Taken) {
        Out.Ended = true;
        Out.Result = 1;
        return Out;
    }
    const int Lines = FHost.WheelScrollLines();
    if (Notch.Shift.Contains(plat::ssCtrl) && FHost.IntelliZoom()) {
        Out.RulesRan = true;
        Out.Alive = FHost.ZoomBy(Notch.TowardsUser ? Lines : -Lines);
        Out.Ended = !Out.Alive;
        return Out;
    }
    if (!FHost.EnableWheel())
        return Out;
    // A lone row kept fixed has nothing to scroll to.
    if (FHost.FixedRowAlways() && FHost.RowCount() == 1) {
        Out.Ended = true;
        return Out;
    }
    Out.RulesRan = true;
    const TMouseActions& Actions = FHost.MouseActions();
    const int Increment = Actions.GetWheelIncrement();
    const int N = Increment < 1 ? Lines : Increment;
    TShownRow Target = FHost.CurrentRow();
    bool Alive = true;
    if (Actions.GetWheelAction() == waScroll)
        Alive = ScrollRows(Notch.TowardsUser, N);
    else
        Target += Notch.TowardsUser ? N : -N;
    int Moved = 0;
    bool Handled = false;
    if (!Alive || !KeepInGrid(Target) || !MoveToTarget(Notch.TowardsUser, Target, Moved) ||
        !FHost.WndProcHook(Moved, Handled))
        return Gone();
    const bool Disjunct = Actions.GetDisjunctRowSelect();
    if (Increment != 0 || Disjunct) {
        // The owner hears of the notch here; the library's hooks would tell it a second time.
        Out.Told = true;
        if (!FireWheelEvent(Notch, Disjunct))
            return Gone();
    }
    const plat::TGridRect Sel = FHost.Selection();
    if (Sel != Remembered && !FHost.NotifySelectionChanged(Sel))
        return Gone();
    if (FHost.SearchFooterVisible() && FHost.TopRow() == LastTopRow() && !FHost.ScrollAboveSearchFooter())
        return Gone();
    return Out;
}

// An owner's handler freed the grid: the message ends with nothing more done.
TWheelOutcome TWheelScrolling::Gone()
{
    TWheelOutcome Out;
    Out.Ended = true;
    Out.Alive = false;
    return Out;
}

// The top row that shows the last row at the bottom.
TShownRow TWheelScrolling::LastTopRow() const { return TShownRow(FHost.RowCount() - FHost.VisibleRowCount()); }

bool TWheelScrolling::ScrollRows(bool TowardsUser, int N)
{
    const TShownRow Top = FHost.TopRow();
    const TShownRow FirstNormal(FHost.FixedRows());
    const TShownRow LastTop = LastTopRow();
    if (TowardsUser)
        return Top >= LastTop || FHost.SetTopRow(std::min(Top + N, LastTop));
    // A notch near the top scrolls only as far as the first normal row.
    return Top <= FirstNormal || FHost.SetTopRow(std::max(Top - N, FirstNormal));
}

bool TWheelScrolling::KeepInGrid(TShownRow& Target)
{
    const TShownRow FirstNormal(FHost.FixedRows());
    const TShownRow LastNormal(FHost.RowCount() - FHost.FixedFooters() - 1);
    Target = std::clamp(Target, FirstNormal, std::max(FirstNormal, LastNormal));
    const TShownCol LastCol(FHost.ColCount() - 1);
    const TShownRow LastRow(FHost.RowCount() - 1);
    if (FHost.CurrentCol() > LastCol && FHost.CurrentRow() > LastRow) {
        FHost.SetSelection({LastCol.Index(), LastRow.Index(), LastCol.Index(), LastRow.Index()});
        return true;
    }
    if (FHost.CurrentCol() > LastCol)
        return FHost.SetCol(LastCol);
    if (FHost.CurrentCol().Index() < FHost.FixedCols())
        return FHost.SetCol(TShownCol(FHost.FixedCols()));
    return true;
}

bool TWheelScrolling::MoveToTarget(bool TowardsUser, TShownRow Target, int& Moved)
{
    const bool KeepLeft = FHost.Options().Contains(plat::goRowSelect) && FHost.Navigation().GetKeepHorizScroll();
    const TShownCol LeftCol = FHost.LeftCol();
    FHost.StartUpdate();
    // The lock ends also when a handler of the selection check raises; a grid freed on the way
    // has no lock left to end.
    TOnExit Unlock([this] { FHost.ResetUpdate(); });
    if (!MoveRow(TowardsUser, Target, Moved) || (KeepLeft && !FHost.SetLeftCol(LeftCol))) {
        Unlock.Dismiss();
        return false;
    }
    return true;
}

bool TWheelScrolling::MoveRow(bool TowardsUser, TShownRow Target, int& Moved)
{
    const TMouseActions& Actions = FHost.MouseActions();
    const bool MoveSelection = Actions.GetWheelAction() == waMoveSelection;
    if (Actions.GetDisjunctRowSelect() && MoveSelection)
        FHost.ClearRowSelect();
    Moved = Target - FHost.CurrentRow();
    if (!MoveSelection)
        return true;
    const unsigned Refusals = FHost.RefusedValues();
    if (!FHost.SetRow(Target))
        return false;
    // An edited value the move refused keeps its cell current. A target the owner's handler took
    // away as it shrank the grid was no refusal: the step ends on the cell the grid kept current.
    const bool TargetGone = Target.Index() >= FHost.RowCount() - FHost.FixedFooters();
    if (FHost.CurrentRow() == Target || FHost.RefusedValues() != Refusals || TargetGone)
        return true;
    // The selection check refused the target: go half the way there instead.
    const int Half = static_cast<int>(std::nearbyint((Target - FHost.CurrentRow()) / 2.0));
    if (!FHost.SetRow(FHost.CurrentRow() + Half))
        return false;
    return TowardsUser || FHost.TopRow().Index() <= FHost.FixedRows() || FHost.SetTopRow(FHost.TopRow() - 1);
}

bool TWheelScrolling::FireWheelEvent(const TWheelNotch& Notch, bool Disjunct)
{
    const plat::TShiftState Shift = Disjunct ? FHost.KeyboardShiftState() : Notch.Shift;
    bool Handled = true;
    return FHost.MouseWheelEvent(Notch.TowardsUser, Shift, Notch.MousePos, Handled);
}

bool TWheelScrolling::Hook(bool TowardsUser, plat::TShiftState Shift, plat::TPoint MousePos, bool RulesRan)
{
    const TMouseActions& Actions = FHost.MouseActions();
    if (Actions.GetWheelAction() == waScroll || !FHost.EnableWheel() || RulesRan) {
        bool Handled = false;
        // A grid freed by the owner handled the notch.
        return !FHost.MouseWheelEvent(TowardsUser, Shift, MousePos, Handled) || Handled;
    }
    const bool KeepLeft = FHost.Options().Contains(plat::goRowSelect) && FHost.Navigation().GetKeepHorizScroll();
    if (!KeepLeft && !TowardsUser &&
        (FHost.CurrentRow().Index() >= FHost.RowCount() || FHost.CurrentCol().Index() >= FHost.ColCount()))
        return true;
    const bool DirectEdit = Actions.GetDirectEdit();
    FHost.SetDirectEdit(false);
    TOnExit Restore([&] { FHost.SetDirectEdit(DirectEdit); });
    bool Result = true;
    if (!(KeepLeft ? KeptLeftStep(TowardsUser, Shift, MousePos, Result) : Step(TowardsUser, Shift, MousePos, Result)))
        Restore.Dismiss();
    return Result;
}

// The library's step under the update lock, the left column put back afterwards.
bool TWheelScrolling::KeptLeftStep(bool TowardsUser, plat::TShiftState Shift, plat::TPoint MousePos, bool& Result)
{
    const TShownCol LeftCol = FHost.LeftCol();
    FHost.StartUpdate();
    TOnExit Unlock([this] { FHost.ResetUpdate(); });
    if (!FHost.LibraryWheelStep(TowardsUser, Shift, MousePos, Result) || !FHost.SetLeftCol(LeftCol)) {
        Unlock.Dismiss();
        return false;
    }
    return true;
}

// The library's step; an edit under way keeps the focus with the grid.
bool TWheelScrolling::Step(bool TowardsUser, plat::TShiftState Shift, plat::TPoint MousePos, bool& Result)
{
    const bool WasEditing = FHost.EditMode();
    return FHost.LibraryWheelStep(TowardsUser, Shift, MousePos, Result) && (!WasEditing || FHost.TakeFocus());
}

}  // namespace skelda::grid
