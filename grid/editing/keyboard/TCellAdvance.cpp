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

int TCellAdvance::FirstCol()
{
    return FHost.NumLeadingFixedCols();
}

int TCellAdvance::LastCol()
{
    return FHost.ColCount() - FHost.NumVisibleFixedRightCols() - 1;
}

int TCellAdvance::LastRow() const
{
    return FHost.RowCount() - FHost.FixedFooters() - 1;
}

bool TCellAdvance::HasNormalCells()
{
    // A grid whose rows are all fixed or footers (a floating footer on its only row) has
    // nowhere for a walk to go.
    return LastRow() >= FHost.FixedRows() && LastCol() >= FirstCol();
}

bool TCellAdvance::CanEnterCell(int ACol, int ARow)
{
    if (FHost.Options().Contains(plat::goEditing))
        return FHost.IsEditable(TShownCol(ACol), TShownRow(ARow));
    return !FHost.IsFixed(TShownCol(ACol), TShownRow(ARow));
}

int TCellAdvance::FirstEnterableCol(int ARow)
{
    for (int C = 0; C < FHost.ColCount(); ++C)
        if (CanEnterCell(C, ARow))
            return C;
    return -1;
}

int TCellAdvance::LastEnterableCol(int ARow)
{
    for (int C = FHost.ColCount() - 1; C >= 0; --C)
        if (CanEnterCell(C, ARow))
            return C;
    return -1;
}

// ---- Tab ----------------------------------------------------------------------------------------

void TCellAdvance::TabNavigation(bool Backward)
{
    unsigned Key = plat::VK_TAB;
    const plat::TShiftState Shift = Backward ? plat::TShiftState{plat::ssShift} : plat::TShiftState{};
    if (!Alive(FHost.KeyDownEvent(Key, Shift)) || Key != plat::VK_TAB || !HasNormalCells())
        return;
    const TCursor Start{FHost.CurrentCol().Index(), FHost.CurrentRow().Index()};
    // A handler that tabs again from the same cell while this step runs does nothing.
    if (Start.Col == FState.LastTabCol && Start.Row == FState.LastTabRow)
        return;
    FState.LastTabCol = Start.Col;
    FState.LastTabRow = Start.Row;
    TOnExit EndStep([this] {
        if (FAlive) {
            FState.LastTabCol = -1;
            FState.LastTabRow = -1;
        }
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
        if (!Again && Editing && !FHost.IsEditable(TShownCol(At.Col), TShownRow(At.Row)))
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
    if (Found && FWentToFirstRow && Target.Row == FHost.FixedRows() && !Alive(FHost.GotoFirstRow()))
        return;
    if (Target != TCursor{FHost.CurrentCol().Index(), FHost.CurrentRow().Index()}) {
        const bool Force = Found && FForceMove;
        if (Force)
            FHost.SetForceSel(true);
        TOnExit Unforce([&] {
            if (Force && FAlive)
                FHost.SetForceSel(false);
        });
        if (!Alive(FHost.FocusCell(TShownCol(Target.Col), TShownRow(Target.Row))))
            return;
    }
    if (Found && Nav.GetAdvanceAutoEdit() &&
        !FHost.IsControlCell(FHost.CurrentCol().Index(), FHost.CurrentRow().Index()))
        if (!Alive(FHost.ClickCellSilently(FHost.CurrentCol().Index(), FHost.CurrentRow().Index())))
            return;
    if (Nav.GetAlwaysEdit())
        FHost.FocusGrid();
}

void TCellAdvance::FirstRow(TCursor& At)
{
    At.Row = FHost.FixedRows();
    FWentToFirstRow = true;
}

long long TCellAdvance::MaxSteps() const
{
    return static_cast<long long>(FHost.ColCount() + 1) * (FHost.RowCount() + 1);
}

void TCellAdvance::PostTabOnce()
{
    // One Tab for the parent per step: a walk that wraps twice must not skip controls.
    if (FTabPosted || !FHost.Navigation().GetTabToNextAtEnd() || !FHost.HasParent())
        return;
    FTabPosted = true;
    FHost.PostTabToParent();
}

bool TCellAdvance::TabBackward(TCursor& At)
{
    const int F = FirstCol();
    const int L = LastCol();
    const int B = LastRow();
    const int FR = FHost.FixedRows();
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
        int I = 1;
        while (At.Col - I >= F &&
               !(CanEnterCell(At.Col - I, At.Row) && FHost.ShownBase(TShownCol(At.Col - I), TShownRow(At.Row)) ==
                                                         TShownCell{TShownCol(At.Col - I), TShownRow(At.Row)}))
            ++I;
        if (At.Col - I >= F) {
            At.Col -= I;
            return false;
        }
        // Nothing to the left: the last enterable cell of the row above, or of the last row.
        const int Row = At.Row > FR ? At.Row - 1 : B;
        const int C = LastEnterableCol(Row);
        if (C >= 0) {
            const TShownCell Base = FHost.ShownBase(TShownCol(C), TShownRow(Row));
            At = {Base.Col.Index(), Base.Row.Index()};
            FForceMove = true;
        }
        return false;
    }
    int J = 1;
    while (L + 1 - J >= FHost.FixedCols() && !CanEnterCell(L + 1 - J, At.Row))
        ++J;
    // A row without a cell to enter leaves the column on the first one the keyboard may enter
    // rather than on a fixed column or none.
    At.Col = L + 1 - J >= FHost.FixedCols() ? L + 1 - J : F;
    At.Row = At.Row > FR ? At.Row - 1 : B;
    return false;
}

bool TCellAdvance::TabForwardDown(TCursor& At)
{
    const plat::TPoint Span = FHost.CellSpan(At.Col, At.Row);
    if (At.Row + Span.Y + 1 < FHost.RowCount() - FHost.FixedFooters()) {
        At.Row += Span.Y + 1;
        return false;
    }
    FirstRow(At);
    if (At.Col < LastCol()) {
        ++At.Col;
    } else {
        At.Col = FirstCol();
        PostTabOnce();
    }
    return false;
}

bool TCellAdvance::TabForwardAcross(TCursor& At)
{
    const plat::TPoint Span = FHost.CellSpan(At.Col, At.Row);
    const int Limit = LastCol() + 1;
    if (At.Col + Span.X + 1 >= Limit)
        return TabAtLastColumn(At);
    int K = 1;
    while (At.Col + Span.X + K != Limit && !CanEnterCell(At.Col + Span.X + K, At.Row))
        ++K;
    if (At.Col + Span.X + K == Limit) {
        if (!TabAtRowEnd(At))
            return false;
    } else {
        At.Col += Span.X + K;
    }
    // Inside a merged block: the next step goes over the rest of it.
    return FHost.ShownBase(TShownCol(At.Col), TShownRow(At.Row)) != TShownCell{TShownCol(At.Col), TShownRow(At.Row)};
}

bool TCellAdvance::TabAtRowEnd(TCursor& At)
{
    FForceMove = true;
    if (At.Row < LastRow()) {
        const int C = FirstEnterableCol(At.Row + 1);
        bool Allow = true;
        if (!Alive(FHost.RowChanging(At.Row, At.Row + 1, Allow)) ||
            !Alive(FHost.CellChanging(At.Row, At.Col, At.Row + 1, C, Allow)) ||
            !Alive(FHost.ColChanging(At.Col, C, Allow)))
            return false;
        if (Allow)
            At = {C < 0 ? FHost.FixedCols() : C, At.Row + 1};
        return true;
    }
    const int C = FirstEnterableCol(FHost.FixedRows());
    if (C >= 0)
        At = {C, FHost.FixedRows()};
    PostTabOnce();
    return true;
}

bool TCellAdvance::TabAtLastColumn(TCursor& At)
{
    const TNavigation& Nav = FHost.Navigation();
    if (At.Row < LastRow()) {
        const int Next = At.Row + 1;
        for (int C = FirstCol(); C < FHost.ColCount(); ++C)
            if (FHost.ShownBase(TShownCol(C), TShownRow(Next)) == TShownCell{TShownCol(C), TShownRow(Next)} &&
                CanEnterCell(C, Next)) {
                At = {C, Next};
                FForceMove = true;
                return false;
            }
        for (int Row = At.Row + 2; Row < FHost.RowCount(); ++Row)
            if (const int C = FirstEnterableCol(Row); C >= 0) {
                At = {C, Row};
                return false;
            }
        At = {FHost.ColCount() - 1, FHost.RowCount() - 1};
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
            int NewRow;
            if (FHost.FloatingFooterVisible()) {
                FHost.InsertRowBeforeFooter();
                NewRow = FHost.RowCount() - 2;
            } else {
                FHost.SetRowCount(FHost.RowCount() + 1);
                NewRow = FHost.RowCount() - 1;
            }
            FRowAdded = true;
            // The owner's handler finds the new row current.
            if (!Alive(FHost.FocusCell(FHost.CurrentCol(), TShownRow(NewRow))) || !Alive(FHost.AutoAddRow(NewRow)))
                return false;
            At.Row = NewRow;
        } else {
            FirstRow(At);
        }
    }
    At.Col = FHost.FixedCols();
    PostTabOnce();
    return false;
}

// ---- Enter ----------------------------------------------------------------------------------------

void TCellAdvance::AdvanceToNextCell(int ACol, int ARow, bool DoEdit, bool Again, bool Forward, bool AutoEdit,
                                     bool Force)
{
    const TNavigation& Nav = FHost.Navigation();
    if ((!Nav.GetAdvanceOnEnter() && !Force) || !HasNormalCells())
        return;
    if (FHost.MouseActions().GetRangeSelectAndEdit() && !FHost.Options().Contains(plat::goEditing)) {
        plat::TGridOptions Options = FHost.Options();
        Options.Include(plat::goEditing);
        FHost.SetOptions(Options);
    }
    if (!Again) {
        FState.AECol = ACol;
        FState.AERow = ARow;
    }
    const TCursor Start{ACol, ARow};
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
        if (!Alive(FHost.CellEditQuery(TShownCol(At.Col), TShownRow(At.Row), CanEdit)))
            return;
        if (CanEdit)
            break;
        if (At == From || At == Start || Step >= MaxSteps())
            return;
    }

    int NewRow = At.Row;
    int NewCol = At.Col;
    bool Allow = true;
    if (!Alive(FHost.AutoAdvance(FState.AERow, FState.AECol, NewRow, NewCol, Allow)))
        return;
    if (Allow && !Alive(FHost.CellChanging(FState.AERow, FState.AECol, NewRow, NewCol, Allow)))
        return;
    {
        FState.DisableChange = true;
        TOnExit Clear([this] {
            if (FAlive)
                FState.DisableChange = false;
        });
        const bool Moved =
            Allow ? FHost.FocusCell(TShownCol(NewCol), TShownRow(NewRow)) : FHost.CheckSelectCell(Start.Col, Start.Row);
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
        FHost.SetRowSelect(FHost.ToReal(FHost.CurrentRow()).Index(), true);
    }
}

bool TCellAdvance::NextEnterCell(TCursor& At, bool Forward, bool& Grown)
{
    const TNavigation& Nav = FHost.Navigation();
    const int F = FirstCol();
    const int B = LastRow();
    const int FR = FHost.FixedRows();
    const int EndCol = FHost.ColCount() - FHost.FixedRightCols() - 1;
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
    const plat::TPoint Span = FHost.CellSpan(At.Col, At.Row);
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
            FHost.AddRow();
            ++At.Row;
            if (!Alive(FHost.AutoAddRow(At.Row)))
                return false;
            for (int C = FHost.FixedCols(); C < FHost.ColCount(); ++C)
                if (FHost.IsEditable(TShownCol(C), TShownRow(At.Row)))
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
    if (At.Col + 1 != FHost.ColCount() - FHost.FixedRightCols()) {
        At = {At.Col + 1 >= FHost.ColCount() ? F : At.Col + 1, FR};
    } else if (Nav.GetAdvanceInsert() && !Grown) {
        Grown = true;
        FHost.SetColCount(FHost.ColCount() + 1);
        At = {At.Col + Span.X + 1, FR};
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
    const TCursor Target{FHost.CurrentCol().Index(), FHost.CurrentRow().Index()};
    const bool Control = FHost.IsControlCell(Target.Col, Target.Row);
    if (!(AutoEdit && FHost.Navigation().GetAdvanceAutoEdit()) && !Control)
        return true;
    if (!FHost.IsEditable(TShownCol(Target.Col), TShownRow(Target.Row)))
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
        if (!Alive(FHost.FocusCell(TShownCol(Start.Col), TShownRow(Start.Row))) ||
            !Alive(FHost.FocusCell(TShownCol(Target.Col), TShownRow(Target.Row))))
            return false;
        if (!FHost.IsControlCell(Start.Col, Start.Row)) {
            if (!Alive(FHost.PressAndRelease(Target.Col, Target.Row)))
                return false;
            if (FHost.Navigation().GetAdvanceDirection() == adTopBottom && !Alive(FHost.CloseInplaceEdit()))
                return false;
        }
    }
    bool Allow = true;
    if (!Alive(FHost.CellChanging(Start.Row, Start.Col, FHost.CurrentRow().Index(), FHost.CurrentCol().Index(), Allow)))
        return false;
    TEditorType Kind = edNormal;
    if (!Alive(FHost.CellEditorForShow(Start.Col, Start.Row, Kind)))
        return false;
    return KeepsEditor(Kind) || Alive(FHost.CloseInplaceEdit());
}

}  // namespace skelda::grid
