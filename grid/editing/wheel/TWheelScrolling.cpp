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
    if (FHost.ParentTakesWheel(Notch.WParam, Notch.LParam)) {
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
    if (!Alive || !KeepInGrid(Target) || !MoveToTarget(Notch.TowardsUser, Target, Moved)) {
        Out.Ended = true;
        Out.Alive = false;
        return Out;
    }
    bool Handled = false;
    if (!FHost.WndProcHook(Moved, Handled)) {
        Out.Ended = true;
        Out.Alive = false;
        return Out;
    }
    const bool Disjunct = Actions.GetDisjunctRowSelect();
    if (Increment != 0 || Disjunct) {
        // The owner hears of the notch here; the library's hooks would tell it a second time.
        Out.Told = true;
        if (!FireWheelEvent(Notch, Disjunct)) {
            Out.Ended = true;
            Out.Alive = false;
            return Out;
        }
    }
    const plat::TGridRect Sel = FHost.Selection();
    if (Sel != Remembered && !FHost.NotifySelectionChanged(Sel)) {
        Out.Ended = true;
        Out.Alive = false;
        return Out;
    }
    if (FHost.SearchFooterVisible() && FHost.TopRow() == LastTopRow())
        FHost.ScrollAboveSearchFooter();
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
        return Top >= LastTop || FHost.MoveTopRow(std::min(Top + N, LastTop));
    // A notch near the top scrolls only as far as the first normal row.
    return Top <= FirstNormal || FHost.MoveTopRow(std::max(Top - N, FirstNormal));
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
    const TMouseActions& Actions = FHost.MouseActions();
    const bool MoveSelection = Actions.GetWheelAction() == waMoveSelection;
    const bool KeepLeft = FHost.Options().Contains(plat::goRowSelect) && FHost.Navigation().GetKeepHorizScroll();
    const TShownCol LeftCol = FHost.LeftCol();
    bool Alive = true;
    FHost.StartUpdate();
    // The lock ends also when a handler of the selection check raises.
    const TOnExit Unlock([&] {
        if (!Alive)
            return;
        if (KeepLeft)
            FHost.SetLeftCol(LeftCol);
        FHost.ResetUpdate();
    });
    if (Actions.GetDisjunctRowSelect() && MoveSelection)
        FHost.ClearRowSelect();
    Moved = Target - FHost.CurrentRow();
    if (!MoveSelection)
        return true;
    const unsigned Refusals = FHost.RefusedValues();
    Alive = FHost.SetRow(Target);
    // An edited value the move refused keeps its cell current.
    if (!Alive || FHost.CurrentRow() == Target || FHost.RefusedValues() != Refusals)
        return Alive;
    // The selection check refused the target: go half the way there instead.
    const int Half = static_cast<int>(std::nearbyint((Target - FHost.CurrentRow()) / 2.0));
    Alive = FHost.SetRow(FHost.CurrentRow() + Half);
    if (Alive && !TowardsUser && FHost.TopRow().Index() > FHost.FixedRows())
        FHost.SetTopRow(FHost.TopRow() - 1);
    return Alive;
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
        FHost.MouseWheelEvent(TowardsUser, Shift, MousePos, Handled);
        return Handled;
    }
    const bool KeepLeft = FHost.Options().Contains(plat::goRowSelect) && FHost.Navigation().GetKeepHorizScroll();
    if (!KeepLeft && !TowardsUser &&
        (FHost.CurrentRow().Index() >= FHost.RowCount() || FHost.CurrentCol().Index() >= FHost.ColCount()))
        return true;
    bool Alive = true;
    const bool DirectEdit = Actions.GetDirectEdit();
    FHost.SetDirectEdit(false);
    const TOnExit Restore([&] {
        if (Alive)
            FHost.SetDirectEdit(DirectEdit);
    });
    bool Result = true;
    if (KeepLeft) {
        const TShownCol LeftCol = FHost.LeftCol();
        FHost.StartUpdate();
        const TOnExit Unlock([&] {
            if (!Alive)
                return;
            FHost.SetLeftCol(LeftCol);
            FHost.ResetUpdate();
        });
        Alive = FHost.LibraryWheelStep(TowardsUser, Shift, MousePos, Result);
        return Result;
    }
    const bool WasEditing = FHost.EditMode();
    Alive = FHost.LibraryWheelStep(TowardsUser, Shift, MousePos, Result);
    if (Alive && WasEditing)
        FHost.TakeFocus();
    return Result;
}

}  // namespace skelda::grid
