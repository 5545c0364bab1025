#include "grid/editing/keyboard/TCellAdvance.h"

#include "grid/settings/TMouseActions.h"
#include "grid/settings/TNavigation.h"
#include "grid/support/OnExit.h"
#include "platform/controls/core/VirtualKeys.h"

namespace skelda::grid {

namespace {

// The editors that type into the cell keep going when Enter lands on a cell holding a control;
// the others (lists, pickers, buttons) would open over a cell the user only passes.
bool KeepsEditor(TEditorType Kind)
{
    switch (Kind) {
    case edNormal:
    case edNumeric:
    case edPositiveNumeric:
    case edFloat:
    case edCapital:
    case edMixedCase:
    case edPassword:
    case edLowerCase:
    case edUpperCase:
    case edPositiveFloat:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool TCellAdvance::Alive(bool HostAnswer)
{
    if (!HostAnswer)
        FAlive = false;
    return FAlive;
}

TShownCol TCellAdvance::FirstCol()
{
    return TShownCol(FHost.NumLeadingFixedCols());
}

TShownCol TCellAdvance::LastCol()
{
    return TShownCol(FHost.ColCount() - FHost.NumVisibleFixedRightCols() - 1);
}

TShownRow TCellAdvance::LastRow() const
{
    return TShownRow(FHost.RowCount() - FHost.FixedFooters() - 1);
}

bool TCellAdvance::HasNormalCells()
{
    // A grid whose rows are all fixed or footers (a floating footer on its only row) has
    // nowhere for a walk to go.
    return LastRow().Index() >= FHost.FixedRows() && LastCol() >= FirstCol();
}

bool TCellAdvance::CanEnterCell(TShownCol ACol, TShownRow ARow)
{
    if (FHost.Options().Contains(plat::goEditing))
        return FHost.IsEditable(ACol, ARow);
    return !FHost.IsFixed(ACol, ARow);
}

std::optional<TShownCol> TCellAdvance::FirstEnterableCol(TShownRow ARow)
{
    for (TShownCol C(0); C.Index() < FHost.ColCount(); ++C)
        if (CanEnterCell(C, ARow))
            return C;
    return std::nullopt;
}

std::optional<TShownCol> TCellAdvance::LastEnterableCol(TShownRow ARow)
{
    for (TShownCol C(FHost.ColCount() - 1); C.Index() >= 0; --C)
        if (CanEnterCell(C, ARow))
            return C;
    return std::nullopt;
}

plat::TPoint TCellAdvance::ShownSpan(TCursor At) const
{
    const plat::TGridRect Block = FHost.ShownBlock(At.Col, At.Row);
    return {Block.Right - Block.Left, Block.Bottom - Block.Top};
}

bool TCellAdvance::IsShownBase(TCursor At) const
{
    return FHost.ShownBase(At.Col, At.Row) == At;
}

// ---- Tab ----------------------------------------------------------------------------------------

void TCellAdvance::TabNavigation(bool Backward)
{
    unsigned Key = plat::VK_TAB;
    const plat::TShiftState Shift = Backward ? plat::TShiftState{plat::ssShift} : plat::TShiftState{};
    if (!Alive(FHost.KeyDownEvent(Key, Shift)) || Key != plat::VK_TAB || !HasNormalCells())
        return;
    const TCursor Start{FHost.CurrentCol(), FHost.CurrentRow()};
    // A handler that tabs again from the same cell while this step runs does nothing.
    if (FState.TabStart == Start)
        return;
    FState.TabStart = Start;
    TOnExit EndStep([this] {
        if (FAlive)
            FState.TabStart.reset();
    });

    const TNavigation& Nav = FHost.Navigation();
    const bool Editing = FHost.Options().Contains(plat::goEditing);
    // The walk runs on a cursor of its own and moves the current cell once at its end, so that a
    // walk over many cells that cannot be entered costs no repaints, and a walk that finds
    // nothing leaves the current cell where Tab was pressed. It ends without a cell when it
    // stands still, comes round to its start, or has taken more steps than the grid has cells.
    TCursor At = Start;
    bool Found = false;
    for (long long Step = 0;; ++Step) {
        const TCursor From = At;
        FForceMove = false;
        bool Again;
        if (Backward)
            Again = TabBackward(At);
        else if (Nav.GetTabAdvanceDirection() == adTopBottom)
            Again = TabForwardDown(At);
        else
            Again = TabForwardAcross(At);
        if (!FAlive)
            return;
        if (!Again && Editing && !FHost.IsEditable(At.Col, At.Row))
            Again = true;
        if (!Again) {
            Found = true;
            break;
        }
        if (At == From || At == Start || Step >= MaxSteps())
            break;
    }
    const TCursor Target = Found ? At : Start;
    // The grid's own rule for the first row runs where the walk ends on it.
    if (Found && FWentToFirstRow && Target.Row.Index() == FHost.FixedRows() && !Alive(FHost.GotoFirstRow()))
        return;
    if (Target != TCursor{FHost.CurrentCol(), FHost.CurrentRow()}) {
        const bool Force = Found && FForceMove;
        if (Force)
            FHost.SetForceSel(true);
        TOnExit Unforce([&] {
            if (Force && FAlive)
                FHost.SetForceSel(false);
        });
        if (!Alive(FHost.FocusCell(Target.Col, Target.Row)))
            return;
    }
    if (Found && Nav.GetAdvanceAutoEdit() && !FHost.IsControlCell(FHost.CurrentCol(), FHost.CurrentRow()))
        if (!Alive(FHost.ClickCellSilently(FHost.CurrentCol(), FHost.CurrentRow())))
            return;
    if (Nav.GetAlwaysEdit())
        FHost.FocusGrid();
    // Last, as a posted Tab came after the step: the focus leaves before the next key is taken.
    if (FTabToParent)
        Alive(FHost.PassTabToParent());
}

void TCellAdvance::FirstRow(TCursor& At)
{
    At.Row = TShownRow(FHost.FixedRows());
    FWentToFirstRow = true;
}

long long TCellAdvance::MaxSteps() const
{
    return static_cast<long long>(FHost.ColCount() + 1) * (FHost.RowCount() + 1);
}

void TCellAdvance::LeaveGridAtEnd()
{
    // One Tab for the parent per step: a walk that wraps twice must not skip controls.
    if (FHost.Navigation().GetTabToNextAtEnd() && FHost.HasParent())
        FTabToParent = true;
}

bool TCellAdvance::TabBackward(TCursor& At)
{
    const TShownCol F = FirstCol();
    const TShownCol L = LastCol();
    const TShownRow B = LastRow();
    const TShownRow FR(FHost.FixedRows());
    if (FHost.Navigation().GetTabAdvanceDirection() == adTopBottom) {
        if (At.Row > FR) {
            --At.Row;
        } else {
            At.Row = B;
            At.Col = At.Col > F ? At.Col - 1 : L;
        }
        return false;
    }
    if (At.Col > F) {
        TShownCol C = At.Col - 1;
        while (C >= F && !(CanEnterCell(C, At.Row) && IsShownBase({C, At.Row})))
            --C;
        if (C >= F) {
            At.Col = C;
            return false;
        }
        // Nothing to the left: the last enterable cell of the row above, or of the last row.
        const TShownRow Row = At.Row > FR ? At.Row - 1 : B;
        if (const std::optional<TShownCol> Last = LastEnterableCol(Row)) {
            At = FHost.ShownBase(*Last, Row);
            FForceMove = true;
        }
        return false;
    }
    TShownCol C = L;
    while (C.Index() >= FHost.FixedCols() && !CanEnterCell(C, At.Row))
        --C;
    // A row without a cell to enter leaves the column on the first one the keyboard may enter
    // rather than on a fixed column or none.
    At.Col = C.Index() >= FHost.FixedCols() ? C : F;
    At.Row = At.Row > FR ? At.Row - 1 : B;
    return false;
}

bool TCellAdvance::TabForwardDown(TCursor& At)
{
    const plat::TPoint Span = ShownSpan(At);
    if (At.Row + (Span.Y + 1) <= LastRow()) {
        At.Row += Span.Y + 1;
        return false;
    }
    FirstRow(At);
    if (At.Col < LastCol()) {
        ++At.Col;
    } else {
        At.Col = FirstCol();
        LeaveGridAtEnd();
    }
    return false;
}

bool TCellAdvance::TabForwardAcross(TCursor& At)
{
    const plat::TPoint Span = ShownSpan(At);
    const TShownCol Limit = LastCol() + 1;
    if (At.Col + (Span.X + 1) >= Limit)
        return TabAtLastColumn(At);
    TShownCol C = At.Col + (Span.X + 1);
    while (C != Limit && !CanEnterCell(C, At.Row))
        ++C;
    if (C == Limit) {
        if (!TabAtRowEnd(At))
            return false;
    } else {
        At.Col = C;
    }
    // Inside a merged block: the next step goes over the rest of it.
    return !IsShownBase(At);
}

bool TCellAdvance::TabAtRowEnd(TCursor& At)
{
    FForceMove = true;
    if (At.Row < LastRow()) {
        const TShownRow Next = At.Row + 1;
        const std::optional<TShownCol> C = FirstEnterableCol(Next);
        // The owner hears of a row without a cell to enter as column -1.
        const TShownCol Told = C.value_or(TShownCol(-1));
        bool Allow = true;
        if (!Alive(FHost.RowChanging(At.Row, Next, Allow)) || !Alive(FHost.CellChanging(At, {Told, Next}, Allow)) ||
            !Alive(FHost.ColChanging(At.Col, Told, Allow)))
            return false;
        if (Allow)
            At = {C.value_or(TShownCol(FHost.FixedCols())), Next};
        return true;
    }
    const TShownRow First(FHost.FixedRows());
    if (const std::optional<TShownCol> C = FirstEnterableCol(First))
        At = {*C, First};
    LeaveGridAtEnd();
    return true;
}

bool TCellAdvance::TabAtLastColumn(TCursor& At)
{
    const TNavigation& Nav = FHost.Navigation();
    if (At.Row < LastRow()) {
        const TShownRow Next = At.Row + 1;
        for (TShownCol C = FirstCol(); C.Index() < FHost.ColCount(); ++C)
            if (IsShownBase({C, Next}) && CanEnterCell(C, Next)) {
                At = {C, Next};
                FForceMove = true;
                return false;
            }
        for (TShownRow Row = At.Row + 2; Row.Index() < FHost.RowCount(); ++Row)
            if (const std::optional<TShownCol> C = FirstEnterableCol(Row)) {
                At = {*C, Row};
                return false;
            }
        At = {TShownCol(FHost.ColCount() - 1), TShownRow(FHost.RowCount() - 1)};
        return true;
    }
    // The walk adds one row at the most: a new row without a cell to enter must not make the
    // next round add another.
    if (Nav.GetTabToNextAtEnd() || !Nav.GetAdvanceInsert() || FRowAdded) {
        FirstRow(At);
    } else {
        bool CanAdd = true;
        if (!Alive(FHost.CanAddRow(CanAdd)))
            return false;
        if (CanAdd) {
            TShownRow NewRow;
            if (FHost.FloatingFooterVisible()) {
                if (!Alive(FHost.InsertRowBeforeFooter()))
                    return false;
                NewRow = TShownRow(FHost.RowCount() - 2);
            } else {
                if (!Alive(FHost.SetRowCount(FHost.RowCount() + 1)))
                    return false;
                NewRow = TShownRow(FHost.RowCount() - 1);
            }
            FRowAdded = true;
            // The owner's handler finds the new row current.
            if (!Alive(FHost.FocusCell(FHost.CurrentCol(), NewRow)) || !Alive(FHost.AutoAddRow(NewRow)))
                return false;
            At.Row = NewRow;
        } else {
            FirstRow(At);
        }
    }
    At.Col = TShownCol(FHost.FixedCols());
    LeaveGridAtEnd();
    return false;
}

// ---- Enter ----------------------------------------------------------------------------------------

void TCellAdvance::AdvanceToNextCell(TShownCell From, bool DoEdit, bool Again, bool Forward, bool AutoEdit,
                                     bool Force)
{
    const TNavigation& Nav = FHost.Navigation();
    if ((!Nav.GetAdvanceOnEnter() && !Force) || !HasNormalCells())
        return;
    if (FHost.MouseActions().GetRangeSelectAndEdit() && !FHost.Options().Contains(plat::goEditing)) {
        plat::TGridOptions Options = FHost.Options();
        Options.Include(plat::goEditing);
        if (!Alive(FHost.SetOptions(Options)))
            return;
    }
    if (!Again)
        FState.AdvanceStart = From;
    const TCursor Start = From;
    FState.StartEditChar = 0;

    // Cells that cannot be entered are passed over. The walk ends where Enter was pressed when it
    // stands still (the last cell without wrapping), comes round to its start, or has seen as
    // many cells as the grid holds.
    TCursor At = Start;
    bool Grown = false;
    for (long long Step = 0;; ++Step) {
        const TCursor From = At;
        if (!NextEnterCell(At, Forward, Grown))
            return;
        bool CanEdit = true;
        if (!Alive(FHost.CellEditQuery(At.Col, At.Row, CanEdit)))
            return;
        if (CanEdit)
            break;
        if (At == From || At == Start || Step >= MaxSteps())
            return;
    }

    // A repeated step before any recorded start tells the owner of no old cell.
    const TShownCell Old = FState.AdvanceStart.value_or(TShownCell{TShownCol(-1), TShownRow(-1)});
    TShownCell New = At;
    bool Allow = true;
    if (!Alive(FHost.AutoAdvance(Old, New, Allow)))
        return;
    if (Allow && !Alive(FHost.CellChanging(Old, New, Allow)))
        return;
    // The owner may have taken the target cell away as it heard of the step.
    if (Allow && (New.Col.Index() >= FHost.ColCount() || New.Row.Index() >= FHost.RowCount()))
        return;
    {
        FState.DisableChange = true;
        TOnExit Clear([this] {
            if (FAlive)
                FState.DisableChange = false;
        });
        const bool Moved = Allow ? FHost.FocusCell(New.Col, New.Row) : FHost.CheckSelectCell(Start.Col, Start.Row);
        if (!Alive(Moved))
            return;
    }
    // A refused advance leaves the start cell current and its editor as it was.
    if (!Allow || !DoEdit)
        return;
    if (!EditAtTarget(Start, AutoEdit))
        return;
    if (FHost.MouseActions().GetDisjunctRowSelect()) {
        FHost.ClearRowSelect();
        Alive(FHost.SetRowSelect(FHost.CurrentRow(), true));
    }
}

bool TCellAdvance::NextEnterCell(TCursor& At, bool Forward, bool& Grown)
{
    const TNavigation& Nav = FHost.Navigation();
    const TShownCol F = FirstCol();
    const TShownRow B = LastRow();
    const TShownRow FR(FHost.FixedRows());
    const TShownCol EndCol(FHost.ColCount() - FHost.FixedRightCols() - 1);
    if (!Forward) {
        if (Nav.GetAdvanceDirection() == adLeftRight) {
            if (At.Col > F)
                --At.Col;
            else
                At = {EndCol, At.Row > FR ? At.Row - 1 : B};
        } else if (At.Row > FR) {
            --At.Row;
        } else {
            At = {At.Col > F ? At.Col - 1 : EndCol, B};
        }
        return true;
    }
    const plat::TPoint Span = ShownSpan(At);
    if (Nav.GetAdvanceDirection() == adLeftRight) {
        if (At.Col + Span.X < LastCol()) {
            At.Col += Span.X + 1;
            return true;
        }
        if (At.Row < B) {
            At = {F, At.Row + 1};
            return true;
        }
        // The walk grows the grid once at the most; a second time it acts as without AdvanceInsert.
        if (Nav.GetAdvanceInsert() && !Grown) {
            bool CanAdd = true;
            if (!Alive(FHost.CanAddRow(CanAdd)))
                return false;
            At.Col = F;
            if (!CanAdd)
                return true;
            Grown = true;
            if (!Alive(FHost.AddRow()))
                return false;
            ++At.Row;
            if (!Alive(FHost.AutoAddRow(At.Row)))
                return false;
            for (TShownCol C(FHost.FixedCols()); C.Index() < FHost.ColCount(); ++C)
                if (FHost.IsEditable(C, At.Row))
                    return true;
            return false;
        }
        if (Nav.GetAdvanceOnEnterLoop())
            At = {F, FR};
        return true;
    }
    // Going down, merged blocks are not skipped.
    if (At.Row < B) {
        ++At.Row;
        return true;
    }
    if (At.Col != EndCol) {
        At = {At.Col.Index() + 1 >= FHost.ColCount() ? F : At.Col + 1, FR};
    } else if (Nav.GetAdvanceInsert() && !Grown) {
        Grown = true;
        if (!Alive(FHost.SetColCount(FHost.ColCount() + 1)))
            return false;
        At = {At.Col + (Span.X + 1), FR};
        if (!Alive(FHost.AutoInsertCol(At.Col)))
            return false;
    } else {
        At = {F, FR};
    }
    FHost.InvalidateGrid();
    return true;
}

bool TCellAdvance::EditAtTarget(TCursor Start, bool AutoEdit)
{
    const TCursor Target{FHost.CurrentCol(), FHost.CurrentRow()};
    const bool Control = FHost.IsControlCell(Target.Col, Target.Row);
    if (!(AutoEdit && FHost.Navigation().GetAdvanceAutoEdit()) && !Control)
        return true;
    if (!FHost.IsEditable(Target.Col, Target.Row))
        return false;
    if (!Alive(FHost.OpenEditor()))
        return false;
    if (!Control)
        return true;
    {
        FState.DisableChange = true;
        TOnExit Clear([this] {
            if (FAlive)
                FState.DisableChange = false;
        });
        if (!Alive(FHost.FocusCell(Start.Col, Start.Row)) || !Alive(FHost.FocusCell(Target.Col, Target.Row)))
            return false;
        if (!FHost.IsControlCell(Start.Col, Start.Row)) {
            if (!Alive(FHost.PressAndRelease(Target.Col, Target.Row)))
                return false;
            if (FHost.Navigation().GetAdvanceDirection() == adTopBottom && !Alive(FHost.CloseInplaceEdit()))
                return false;
        }
    }
    bool Allow = true;
    if (!Alive(FHost.CellChanging(Start, {FHost.CurrentCol(), FHost.CurrentRow()}, Allow)))
        return false;
    TEditorType Kind = edNormal;
    if (!Alive(FHost.CellEditorForShow(Start.Col, Start.Row, Kind)))
        return false;
    return KeepsEditor(Kind) || Alive(FHost.CloseInplaceEdit());
}

}  // namespace skelda::grid
