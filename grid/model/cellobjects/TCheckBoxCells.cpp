/*
 * Implements the check box cell operations by turning each cell into a TBox (slot, graphic, kind)
 * through BoxAt, then dispatching on that kind in ReadState and WriteState to wherever the kind
 * keeps its state: the graphic's boolean or tri-state value, the slot text compared with the
 * check-true text, or the row selection. The real-row getters and setters first confirm the cell
 * with the store and then resolve its slot. The toggle, Apply and RestoreState resolve shown rows
 * directly. ToggleCellCheckBox writes the state, records undo, repaints and fires CheckBoxChange.
 * Only when that reports the grid still alive does it push a node's state down its span or reflect
 * a child's change up to the parent node.
 */
#include "grid/model/cellobjects/TCheckBoxCells.h"

#include "grid/model/cellobjects/TCellObjectStore.h"
#include "platform/core/Exception.h"

#include <optional>
#include <variant>

namespace skelda::grid {

namespace {

// These are the five kinds BoxAt keeps; ctRadioButton is not among them, so IsInCheckBox accepts
// it separately.
bool IsCheckBoxKind(TCellType Kind)
{
    switch (Kind) {
    case ctCheckBox:
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctRowCheckBox:
    case ctTriStateCheckBox:
        return true;
    default:
        return false;
    }
}

// These kinds keep their state in the cell text, so the toggle records texts for undo and Apply
// rewrites them even when the state is unchanged.
bool IsTextKind(TCellType Kind)
{
    return Kind == ctDataCheckBox || Kind == ctVirtCheckBox;
}

// Cycles unchecked, grayed, checked, unchecked; any other value, cbChecked included, maps to
// cbUnchecked.
TCheckBoxState NextTriState(TCheckBoxState State)
{
    switch (State) {
    case cbUnchecked:
        return cbGrayed;
    case cbGrayed:
        return cbChecked;
    default:
        return cbUnchecked;
    }
}

}  // namespace

TCheckBoxCells::TCheckBoxCells(TCellObjectStore& AStore)
    : FStore(AStore), FHost(AStore.Host())
{
}

// A stored cell inside the grid takes the graphic and kind the grid shows there, which may not be
// the cell's own object. A stored cell outside the grid keeps a null graphic. Any other slot uses
// its own graphic.
TCheckBoxCells::TBox TCheckBoxCells::BoxAt(const TCellSlot& ASlot)
{
    TBox Box{ASlot};
    if (const auto* Stored = std::get_if<TStoredCell>(&ASlot)) {
        if (FStore.IsGridCell(Stored->Col, Stored->Row)) {
            Box.Graphic = FHost.ShownCellGraphic(Stored->Col, Stored->Row);
            Box.Kind = FHost.CellType(Stored->Col, Stored->Row);
        }
    } else {
        Box.Graphic = FHost.SlotGraphic(ASlot);
        Box.Kind = Box.Graphic ? Box.Graphic->GetCellType() : ctEmpty;
    }
    // Collapsing everything else to ctEmpty lets callers test only for ctEmpty, and lets ReadState
    // and WriteState dereference Graphic for every kind they handle.
    if (!Box.Graphic || !IsCheckBoxKind(Box.Kind))
        Box.Kind = ctEmpty;
    return Box;
}

// This is an exact text match: empty text, the check-false text or any other text all read as
// unchecked.
bool TCheckBoxCells::TextIsCheckTrue(const TBox& Box)
{
    return FHost.SlotText(Box.Slot) == FHost.CheckTrueText(Box.Slot);
}

void TCheckBoxCells::WriteCheckText(const TBox& Box, bool State)
{
    FHost.SetSlotText(Box.Slot, State ? FHost.CheckTrueText(Box.Slot) : FHost.CheckFalseText(Box.Slot));
}

// On false, State is left as it was, which is why each caller presets it.
bool TCheckBoxCells::ReadState(const TBox& Box, TCheckBoxState& State)
{
    switch (Box.Kind) {
    case ctCheckBox:
        State = BoolToCheckBoxState(Box.Graphic->GetCellBoolean());
        return true;
    case ctDataCheckBox:
    case ctVirtCheckBox:
        State = BoolToCheckBoxState(TextIsCheckTrue(Box));
        return true;
    case ctRowCheckBox: {
        // A parked row is out of the selection.
        const auto* Stored = std::get_if<TStoredCell>(&Box.Slot);
        // A slot that is not a stored cell reads as unchecked without asking the selection.
        State = BoolToCheckBoxState(Stored && FHost.GetRowSelect(Stored->Row));
        return true;
    }
    case ctTriStateCheckBox:
        State = Box.Graphic->GetCellCheckBoxState();
        return true;
    default:
        return false;
    }
}

// Tri-state boxes get only cbChecked or cbUnchecked here, never grayed. The row is repainted only
// for stored slots.
bool TCheckBoxCells::WriteState(const TBox& Box, bool State)
{
    const auto* Stored = std::get_if<TStoredCell>(&Box.Slot);
    switch (Box.Kind) {
    case ctCheckBox:
        Box.Graphic->SetCellBoolean(State);
        break;
    case ctDataCheckBox:
    case ctVirtCheckBox:
        WriteCheckText(Box, State);
        break;
    case ctRowCheckBox:
        if (Stored)
            FHost.SetRowSelect(Stored->Row, State);
        break;
    case ctTriStateCheckBox:
        Box.Graphic->SetCellCheckBoxState(BoolToCheckBoxState(State));
        break;
    default:
        return false;
    }
    if (Stored)
        FHost.RepaintRow(Stored->Row);
    return true;
}

void TCheckBoxCells::CheckRealCell(TRealCol ACol, TRealRow ARow) const
{
    if (!FStore.IsRealCell(ACol, ARow))
        throw plat::Exception("Invalid cell");
}

// A null graphic from CreateCellGraphic means no box was made, and the column loops stop on false.
// The text is rewritten only when it is neither check text. For example, with State false over a
// cell already holding the check-true text, the text stays and the box reads as checked.
bool TCheckBoxCells::AddBox(const TCellSlot& ASlot, bool State, bool Data)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ASlot);
    if (!Graphic)
        return false;
    Graphic->SetCheckBox(State, Data, true, haBeforeText, FStore.CheckVAlign());
    if (!Data)
        return true;
    const std::string Text = FHost.SlotText(ASlot);
    if (Text != FHost.CheckTrueText(ASlot) && Text != FHost.CheckFalseText(ASlot))
        WriteCheckText(TBox{ASlot, Graphic, ctDataCheckBox}, State);
    return true;
}

bool TCheckBoxCells::AddTriState(const TCellSlot& ASlot, TCheckBoxState State)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ASlot);
    if (!Graphic)
        return false;
    Graphic->SetCheckBox(State, true, haBeforeText, FStore.CheckVAlign());
    return true;
}

void TCheckBoxCells::AddCheckBox(TRealCol ACol, TRealRow ARow, bool State, bool Data)
{
    // An invalid cell throws before anything is created. The result is dropped because a single
    // add has no loop to stop.
    CheckRealCell(ACol, ARow);
    (void)AddBox(FStore.RealRowSlot(ACol, ARow), State, Data);
}

void TCheckBoxCells::AddCheckBox(TRealCol ACol, TRealRow ARow, TCheckBoxState State)
{
    CheckRealCell(ACol, ARow);
    (void)AddTriState(FStore.RealRowSlot(ACol, ARow), State);
}

// With CheckAllCheck the fixed header rows get boxes too: for FixedRows 1, the pass starts at row
// 0 instead of row 1.
TShownRow TCheckBoxCells::FirstColumnRow() const { return TShownRow(FHost.CheckAllCheck() ? 0 : FHost.FixedRows()); }

void TCheckBoxCells::AddCheckBoxColumn(TRealCol ACol, bool DefaultState, bool DataCheckBox)
{
    for (TShownRow R = FirstColumnRow(); R.Index() < FHost.RowCount(); ++R) {
        // Nodes and summaries are marked in the node column, real column 0.
        const TCellType RowKind = FHost.CellType(TRealCol(0), R);
        if (RowKind == ctSummary)
            continue;
        // A failed creation ends the pass, and rows already done keep their boxes.
        const bool Alive = RowKind == ctNode ? AddTriState(TStoredCell{ACol, R}, cbUnchecked)
                                             : AddBox(TStoredCell{ACol, R}, DefaultState, DataCheckBox);
        if (!Alive)
            return;
    }
}

void TCheckBoxCells::AddTriStateCheckBoxColumn(TRealCol ACol, TCheckBoxState State)
{
    for (TShownRow R = FirstColumnRow(); R.Index() < FHost.RowCount(); ++R)
        if (!AddTriState(TStoredCell{ACol, R}, State))
            return;
}

void TCheckBoxCells::RemoveCheckBoxColumn(TRealCol ACol)
{
    // HasCheckBox also matches virtual and row check boxes, which RemoveCheckBox then leaves in
    // place.
    for (TShownRow R = FirstColumnRow(); R.Index() < FHost.RowCount(); ++R)
        if (HasCheckBox(ACol, R))
            RemoveCheckBox(ACol, R);
}

void TCheckBoxCells::RemoveCheckBox(TRealCol ACol, TShownRow ARow)
{
    // This looks at the cell's own object, not what the grid shows there.
    const TCellGraphic* Graphic = FStore.Own(ACol, ARow);
    if (!Graphic)
        return;
    const TCellType Kind = Graphic->GetCellType();
    if (Kind == ctCheckBox || Kind == ctDataCheckBox || Kind == ctTriStateCheckBox)
        FStore.RemoveCellGraphic(ACol, ARow);
}

bool TCheckBoxCells::HasCheckBox(TRealCol ACol, TShownRow ARow)
{
    return FStore.HasCellTypeIn(ACol, ARow,
                                {ctCheckBox, ctDataCheckBox, ctVirtCheckBox, ctRowCheckBox, ctTriStateCheckBox});
}

bool TCheckBoxCells::HasDataCheckBox(TRealCol ACol, TShownRow ARow)
{
    return FStore.HasCellTypeIn(ACol, ARow, {ctDataCheckBox, ctVirtCheckBox, ctRowCheckBox});
}

bool TCheckBoxCells::GetCheckBoxState(TRealCol ACol, TRealRow ARow, bool& State)
{
    TCheckBoxState Full = cbUnchecked;
    // Going through the tri-state form makes grayed read as false; State stays untouched when
    // there is no box.
    if (!GetCheckBoxState(ACol, ARow, Full))
        return false;
    State = Full == cbChecked;
    return true;
}

bool TCheckBoxCells::GetCheckBoxState(TRealCol ACol, TRealRow ARow, TCheckBoxState& State)
{
    // IsRealCell runs first so BoxAt only ever sees slots inside the grid.
    return FStore.IsRealCell(ACol, ARow) && ReadState(BoxAt(FStore.RealRowSlot(ACol, ARow)), State);
}

bool TCheckBoxCells::IsChecked(TRealCol ACol, TRealRow ARow)
{
    bool State = false;
    return GetCheckBoxState(ACol, ARow, State) && State;
}

// Unlike the tri-state overload, this also accepts tri-state boxes, setting them to checked or
// unchecked through WriteState.
bool TCheckBoxCells::SetCheckBoxState(TRealCol ACol, TRealRow ARow, bool State)
{
    return FStore.IsRealCell(ACol, ARow) && WriteState(BoxAt(FStore.RealRowSlot(ACol, ARow)), State);
}

bool TCheckBoxCells::SetCheckBoxState(TRealCol ACol, TRealRow ARow, TCheckBoxState State)
{
    if (!FStore.IsRealCell(ACol, ARow))
        return false;
    const TBox Box = BoxAt(FStore.RealRowSlot(ACol, ARow));
    if (Box.Kind != ctTriStateCheckBox)
        return false;
    Box.Graphic->SetCellCheckBoxState(State);
    if (const auto* Stored = std::get_if<TStoredCell>(&Box.Slot))
        FHost.RepaintRow(Stored->Row);
    return true;
}

bool TCheckBoxCells::ToggleCellCheckBox(TRealCol ACol, TShownRow ARow, bool FromClick)
{
    const TBox Box = BoxAt(TStoredCell{ACol, ARow});
    if (Box.Kind == ctEmpty)
        return false;
    // The editability guard applies only to clicks; toggles from code bypass it.
    if (FromClick && !FHost.CheckAlwaysActive() && !FHost.CellEditable(ACol, ARow))
        return false;
    // The node is looked up before the change and is non-null only with AutoCheckGroup and a node
    // object in column 0 of this row.
    const TCellGraphic* Node = FHost.AutoCheckGroup() ? NodeOf(ARow) : nullptr;
    bool Checked = false;
    if (IsTextKind(Box.Kind)) {
        // The old text is taken before writing so the undo entry holds both texts.
        const std::string Old = FHost.SlotText(Box.Slot);
        Checked = !TextIsCheckTrue(Box);
        WriteCheckText(Box, Checked);
        FHost.RecordTextChange(ACol, ARow, Old, FHost.SlotText(Box.Slot));
    } else {
        TCheckBoxState Old = cbUnchecked;
        // The kind is one of the five here, so ReadState always fills Old.
        ReadState(Box, Old);
        // Example: Old cbGrayed gives checked for a plain box (Old is not cbChecked) and also
        // checked for a tri-state box (NextTriState).
        TCheckBoxState New = Box.Kind == ctTriStateCheckBox ? NextTriState(Old) : BoolToCheckBoxState(Old != cbChecked);
        // A node's box shows its rows' agreement; a click settles it for all of them.
        if (Node && Box.Kind == ctTriStateCheckBox)
            New = Old == cbChecked ? cbUnchecked : cbChecked;
        // The tri-state value is written directly so grayed survives; WriteState would narrow it
        // to a bool.
        if (Box.Kind == ctTriStateCheckBox)
            Box.Graphic->SetCellCheckBoxState(New);
        else
            WriteState(Box, New == cbChecked);
        Checked = New == cbChecked;
        FHost.RecordStateChange(ACol, ARow, Old, New);
    }
    FStore.Repaint(ACol, ARow);
    // A grid the owner freed as it heard of the change is left alone: the box was toggled.
    if (!FHost.CheckBoxChange(ACol, ARow, Checked))
        return true;
    // A node hands its state down its span; otherwise a child with a parent row makes that parent
    // recount.
    if (Node)
        CheckSpan(ACol, FHost.ToReal(ARow), *Node, Checked);
    else if (const std::optional<TShownRow> Parent = FHost.AutoCheckGroup() ? FHost.ParentRow(ARow) : std::nullopt)
        ReflectInParent(ACol, *Parent);
    return true;
}

TCellGraphic* TCheckBoxCells::NodeOf(TShownRow ARow) const
{
    if (ARow.Index() < 0 || ARow.Index() >= FHost.RowCount())
        return nullptr;
    TCellGraphic* Object = FHost.SlotGraphic(TStoredCell{TRealCol(0), ARow});
    return Object && Object->GetCellType() == ctNode ? Object : nullptr;
}

// The span counts real rows: a contracted node's rows are parked after it, and a row hidden
// otherwise lies among the shown rows of an expanded one. Rows past the grid's end have no box.
void TCheckBoxCells::CheckSpan(TRealCol ACol, TRealRow ANodeRow, const TCellGraphic& ANode, bool AChecked)
{
    // The node's CellIndex is the span length. For example, a node at real row 5 with index 4
    // visits rows 6, 7 and 8. Rows without a box are skipped by SetCheckBoxState's false return,
    // and no events or undo entries are made per row.
    for (TRealRow R = ANodeRow + 1; R < ANodeRow + ANode.GetCellIndex(); ++R)
        SetCheckBoxState(ACol, R, AChecked);
}

void TCheckBoxCells::ReflectInParent(TRealCol ACol, TShownRow AParentRow)
{
    const TCellGraphic* Parent = NodeOf(AParentRow);
    if (!Parent)
        return;
    const TRealRow ParentRow = FHost.ToReal(AParentRow);
    int Checked = 0;
    int Boxes = 0;
    // Only rows with a box count, and a grayed child counts as unchecked. Example: 3 boxes with 1
    // checked gives cbGrayed.
    for (TRealRow R = ParentRow + 1; R < ParentRow + Parent->GetCellIndex(); ++R) {
        bool State = false;
        if (!GetCheckBoxState(ACol, R, State))
            continue;
        ++Boxes;
        Checked += State;
    }
    // With no boxes in the span, the parent keeps its state.
    if (Boxes == 0)
        return;
    const TCheckBoxState Common = Checked == 0 ? cbUnchecked : Checked == Boxes ? cbChecked : cbGrayed;
    // The tri-state overload leaves the parent alone unless its box is tri-state.
    SetCheckBoxState(ACol, ParentRow, Common);
}

bool TCheckBoxCells::ApplyCheckBoxState(TRealCol ACol, TShownRow ARow, bool State)
{
    return Apply(ACol, ARow, State) != TApplied::NoBox;
}

TCheckBoxCells::TApplied TCheckBoxCells::Apply(TRealCol ACol, TShownRow ARow, bool State)
{
    const TBox Box = BoxAt(TStoredCell{ACol, ARow});
    // Tri-state boxes are excluded, so CheckAll never narrows a grayed box.
    if (Box.Kind == ctEmpty || Box.Kind == ctTriStateCheckBox)
        return TApplied::NoBox;
    TCheckBoxState Old = cbUnchecked;
    ReadState(Box, Old);
    // A data box over another text is written even when it reads as unchecked already.
    if ((Old == cbChecked) != State || IsTextKind(Box.Kind))
        WriteState(Box, State);
    // The event fires only on a real change; a false answer means the grid was freed, and nothing
    // more may be touched.
    if ((Old == cbChecked) != State && !FHost.CheckBoxChange(ACol, ARow, State))
        return TApplied::GridFreed;
    return TApplied::Set;
}

void TCheckBoxCells::CheckAll(TRealCol ACol)
{
    // This starts at FixedRows whatever CheckAllCheck says, unlike the column forms. The column is
    // repainted only when the pass completes.
    for (TShownRow R(FHost.FixedRows()); R.Index() < FHost.RowCount(); ++R)
        if (Apply(ACol, R, true) == TApplied::GridFreed)
            return;
    FHost.RepaintCol(FHost.ToShown(ACol));
}

void TCheckBoxCells::UnCheckAll(TRealCol ACol)
{
    for (TShownRow R(FHost.FixedRows()); R.Index() < FHost.RowCount(); ++R)
        if (Apply(ACol, R, false) == TApplied::GridFreed)
            return;
    FHost.RepaintCol(FHost.ToShown(ACol));
}

bool TCheckBoxCells::IsInCheckBox(TRealCol ACol, TShownRow ARow, int XPos, int YPos)
{
    if (!FStore.IsGridCell(ACol, ARow))
        return false;
    const TCellType Kind = FHost.CellType(ACol, ARow);
    const TCellGraphic* Graphic = FHost.ShownCellGraphic(ACol, ARow);
    if (!Graphic || !(IsCheckBoxKind(Kind) || Kind == ctRadioButton))
        return false;
    if (!FHost.PreciseCheckBoxCheck())
        return true;
    // The glyph sits 2 pixels inside the cell. Example: a cell from Top 10 to Bottom 30 with S 12,
    // centered, gives Top = 10 + (20 - 12) / 2 = 14.
    const int S = FHost.CheckSize();
    const plat::TRect R = FHost.CellRect(FHost.ToShown(ACol), ARow);
    int Top = R.Top + 2;
    if (Graphic->GetCellVAlign() == vaBottom)
        Top = R.Bottom - 2 - S;
    else if (Graphic->GetCellVAlign() == vaCenter)
        Top = R.Top + (R.Bottom - R.Top - S) / 2;
    int Left = R.Left + 2;
    switch (FHost.CellHAlignment(ACol, ARow)) {
    case plat::taRightJustify: {
        Left = R.Right - 2 - S;
        const std::string Text = FHost.SlotText(TStoredCell{ACol, ARow});
        // With right-justified text, the glyph sits left of the text, so the text width is
        // subtracted.
        if (!Text.empty())
            Left -= FHost.CellTextWidth(ACol, ARow, Text);
        break;
    }
    case plat::taCenter:
        Left = R.Left + (R.Right - R.Left - S) / 2;
        break;
    default:
        break;
    }
    // The bounds are half-open: Left + S and Top + S are outside.
    return XPos >= Left && XPos < Left + S && YPos >= Top && YPos < Top + S;
}

// Neither CheckBoxChange nor an undo record happens here. A non-tri-state box takes grayed as
// unchecked, and WriteState repaints its row.
void TCheckBoxCells::RestoreState(TRealCol ACol, TShownRow ARow, TCheckBoxState State)
{
    const TBox Box = BoxAt(TStoredCell{ACol, ARow});
    if (Box.Kind == ctTriStateCheckBox) {
        Box.Graphic->SetCellCheckBoxState(State);
        FHost.RepaintRow(ARow);
    } else {
        WriteState(Box, State == cbChecked);
    }
}

}  // namespace skelda::grid
