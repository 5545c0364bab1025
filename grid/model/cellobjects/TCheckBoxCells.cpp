#include "grid/model/cellobjects/TCheckBoxCells.h"

#include "grid/model/cellobjects/TCellObjectStore.h"
#include "platform/core/Exception.h"

namespace skelda::grid {

namespace {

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

bool IsTextKind(TCellType Kind)
{
    return Kind == ctDataCheckBox || Kind == ctVirtCheckBox;
}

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

TCheckBoxCells::TBox TCheckBoxCells::BoxAt(const TCellSlot& ASlot)
{
    TBox Box{ASlot};
    if (ASlot.Parked) {
        Box.Graphic = FHost.SlotGraphic(ASlot);
        Box.Kind = Box.Graphic ? Box.Graphic->GetCellType() : ctEmpty;
    } else if (FStore.IsGridCell(ASlot.Col, ASlot.Row)) {
        Box.Graphic = FHost.ShownCellGraphic(ASlot.Col, ASlot.Row);
        Box.Kind = FHost.CellType(ASlot.Col, ASlot.Row);
    }
    if (!Box.Graphic || !IsCheckBoxKind(Box.Kind))
        Box.Kind = ctEmpty;
    return Box;
}

bool TCheckBoxCells::TextIsCheckTrue(const TBox& Box)
{
    return FHost.SlotText(Box.Slot) == FHost.CheckTrueText(Box.Slot.Col, Box.Slot.Row);
}

void TCheckBoxCells::WriteCheckText(const TBox& Box, bool State)
{
    FHost.SetSlotText(Box.Slot, State ? FHost.CheckTrueText(Box.Slot.Col, Box.Slot.Row)
                                      : FHost.CheckFalseText(Box.Slot.Col, Box.Slot.Row));
}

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
    case ctRowCheckBox:
        // A parked row is out of the selection.
        State = BoolToCheckBoxState(!Box.Slot.Parked && FHost.GetRowSelect(Box.Slot.Row));
        return true;
    case ctTriStateCheckBox:
        State = Box.Graphic->GetCellCheckBoxState();
        return true;
    default:
        return false;
    }
}

bool TCheckBoxCells::WriteState(const TBox& Box, bool State)
{
    switch (Box.Kind) {
    case ctCheckBox:
        Box.Graphic->SetCellBoolean(State);
        break;
    case ctDataCheckBox:
    case ctVirtCheckBox:
        WriteCheckText(Box, State);
        break;
    case ctRowCheckBox:
        if (!Box.Slot.Parked)
            FHost.SetRowSelect(Box.Slot.Row, State);
        break;
    case ctTriStateCheckBox:
        Box.Graphic->SetCellCheckBoxState(BoolToCheckBoxState(State));
        break;
    default:
        return false;
    }
    if (!Box.Slot.Parked)
        FHost.RepaintRow(Box.Slot.Row);
    return true;
}

void TCheckBoxCells::CheckRealCell(int ACol, int ARealRow) const
{
    if (!FStore.IsRealCell(ACol, ARealRow))
        throw plat::Exception("Invalid cell");
}

void TCheckBoxCells::AddBox(const TCellSlot& ASlot, bool State, bool Data)
{
    TCellGraphic* Graphic = FStore.CreateCellGraphic(ASlot);
    if (!Graphic)
        return;
    Graphic->SetCheckBox(State, Data, true, haBeforeText, FStore.CheckVAlign());
    if (!Data)
        return;
    const std::string Text = FHost.SlotText(ASlot);
    if (Text != FHost.CheckTrueText(ASlot.Col, ASlot.Row) && Text != FHost.CheckFalseText(ASlot.Col, ASlot.Row))
        WriteCheckText(TBox{ASlot, Graphic, ctDataCheckBox}, State);
}

void TCheckBoxCells::AddTriState(const TCellSlot& ASlot, TCheckBoxState State)
{
    if (TCellGraphic* Graphic = FStore.CreateCellGraphic(ASlot))
        Graphic->SetCheckBox(State, true, haBeforeText, FStore.CheckVAlign());
}

void TCheckBoxCells::AddCheckBox(int ACol, int ARealRow, bool State, bool Data)
{
    CheckRealCell(ACol, ARealRow);
    AddBox(FStore.RealRowSlot(ACol, ARealRow), State, Data);
}

void TCheckBoxCells::AddCheckBox(int ACol, int ARealRow, TCheckBoxState State)
{
    CheckRealCell(ACol, ARealRow);
    AddTriState(FStore.RealRowSlot(ACol, ARealRow), State);
}

int TCheckBoxCells::FirstColumnRow() const
{
    return FHost.CheckAllCheck() ? 0 : FHost.FixedRows();
}

void TCheckBoxCells::AddCheckBoxColumn(int ACol, bool DefaultState, bool DataCheckBox)
{
    for (int R = FirstColumnRow(); R < FHost.RowCount(); ++R) {
        const TCellType RowKind = FHost.CellType(0, R);
        if (RowKind == ctSummary)
            continue;
        if (RowKind == ctNode)
            AddTriState({ACol, R}, cbUnchecked);
        else
            AddBox({ACol, R}, DefaultState, DataCheckBox);
    }
}

void TCheckBoxCells::AddTriStateCheckBoxColumn(int ACol, TCheckBoxState State)
{
    for (int R = FirstColumnRow(); R < FHost.RowCount(); ++R)
        AddTriState({ACol, R}, State);
}

void TCheckBoxCells::RemoveCheckBoxColumn(int ACol)
{
    for (int R = FirstColumnRow(); R < FHost.RowCount(); ++R)
        if (HasCheckBox(ACol, R))
            RemoveCheckBox(ACol, R);
}

void TCheckBoxCells::RemoveCheckBox(int ACol, int ARow)
{
    const TCellGraphic* Graphic = FStore.Own(ACol, ARow);
    if (!Graphic)
        return;
    const TCellType Kind = Graphic->GetCellType();
    if (Kind == ctCheckBox || Kind == ctDataCheckBox || Kind == ctTriStateCheckBox)
        FStore.RemoveCellGraphic(ACol, ARow);
}

bool TCheckBoxCells::HasCheckBox(int ACol, int ARow)
{
    return FStore.HasCellTypeIn(ACol, ARow,
                                {ctCheckBox, ctDataCheckBox, ctVirtCheckBox, ctRowCheckBox, ctTriStateCheckBox});
}

bool TCheckBoxCells::HasDataCheckBox(int ACol, int ARow)
{
    return FStore.HasCellTypeIn(ACol, ARow, {ctDataCheckBox, ctVirtCheckBox, ctRowCheckBox});
}

bool TCheckBoxCells::GetCheckBoxState(int ACol, int ARealRow, bool& State)
{
    TCheckBoxState Full = cbUnchecked;
    if (!GetCheckBoxState(ACol, ARealRow, Full))
        return false;
    State = Full == cbChecked;
    return true;
}

bool TCheckBoxCells::GetCheckBoxState(int ACol, int ARealRow, TCheckBoxState& State)
{
    return FStore.IsRealCell(ACol, ARealRow) && ReadState(BoxAt(FStore.RealRowSlot(ACol, ARealRow)), State);
}

bool TCheckBoxCells::IsChecked(int ACol, int ARealRow)
{
    bool State = false;
    return GetCheckBoxState(ACol, ARealRow, State) && State;
}

bool TCheckBoxCells::SetCheckBoxState(int ACol, int ARealRow, bool State)
{
    return FStore.IsRealCell(ACol, ARealRow) && WriteState(BoxAt(FStore.RealRowSlot(ACol, ARealRow)), State);
}

bool TCheckBoxCells::SetCheckBoxState(int ACol, int ARealRow, TCheckBoxState State)
{
    if (!FStore.IsRealCell(ACol, ARealRow))
        return false;
    const TBox Box = BoxAt(FStore.RealRowSlot(ACol, ARealRow));
    if (Box.Kind != ctTriStateCheckBox)
        return false;
    Box.Graphic->SetCellCheckBoxState(State);
    if (!Box.Slot.Parked)
        FHost.RepaintRow(Box.Slot.Row);
    return true;
}

bool TCheckBoxCells::ToggleCellCheckBox(int ACol, int ARow, bool FromClick)
{
    const TBox Box = BoxAt({ACol, ARow});
    if (Box.Kind == ctEmpty)
        return false;
    if (FromClick && !FHost.CheckAlwaysActive() && !FHost.CellEditable(ACol, ARow))
        return false;
    const TCellGraphic* Node = FHost.AutoCheckGroup() ? NodeOf(ARow) : nullptr;
    bool Checked = false;
    if (IsTextKind(Box.Kind)) {
        const std::string Old = FHost.SlotText(Box.Slot);
        Checked = !TextIsCheckTrue(Box);
        WriteCheckText(Box, Checked);
        FHost.RecordTextChange(ACol, ARow, Old, FHost.SlotText(Box.Slot));
    } else {
        TCheckBoxState Old = cbUnchecked;
        ReadState(Box, Old);
        TCheckBoxState New = Box.Kind == ctTriStateCheckBox ? NextTriState(Old) : BoolToCheckBoxState(Old != cbChecked);
        // A node's box shows its rows' agreement; a click settles it for all of them.
        if (Node && Box.Kind == ctTriStateCheckBox)
            New = Old == cbChecked ? cbUnchecked : cbChecked;
        if (Box.Kind == ctTriStateCheckBox)
            Box.Graphic->SetCellCheckBoxState(New);
        else
            WriteState(Box, New == cbChecked);
        Checked = New == cbChecked;
        FHost.RecordStateChange(ACol, ARow, Old, New);
    }
    FStore.Repaint(ACol, ARow);
    FHost.CheckBoxChange(ACol, ARow, Checked);
    if (Node)
        CheckSpan(ACol, ARow, *Node, Checked);
    else if (FHost.AutoCheckGroup())
        ReflectInParent(ACol, FHost.ParentRow(ARow));
    return true;
}

TCellGraphic* TCheckBoxCells::NodeOf(int ARow) const
{
    if (ARow < 0 || ARow >= FHost.RowCount())
        return nullptr;
    TCellGraphic* Object = FHost.SlotGraphic({0, ARow});
    return Object && Object->GetCellType() == ctNode ? Object : nullptr;
}

void TCheckBoxCells::CheckSpan(int ACol, int ANodeRow, const TCellGraphic& ANode, bool AChecked)
{
    const int NodeReal = FHost.RealRowIndex(ANodeRow);
    // A contracted node's rows are parked right after it; an expanded one's follow it shown.
    for (int I = 1; I < ANode.GetCellIndex(); ++I) {
        if (!ANode.GetCellBoolean() && ANodeRow + I >= FHost.RowCount())
            break;
        SetCheckBoxState(ACol, ANode.GetCellBoolean() ? NodeReal + I : FHost.RealRowIndex(ANodeRow + I), AChecked);
    }
}

void TCheckBoxCells::ReflectInParent(int ACol, int AParentRow)
{
    const TCellGraphic* Parent = NodeOf(AParentRow);
    if (!Parent)
        return;
    int Checked = 0;
    int Boxes = 0;
    for (int R = AParentRow + 1; R < AParentRow + Parent->GetCellIndex() && R < FHost.RowCount(); ++R) {
        bool State = false;
        if (!GetCheckBoxState(ACol, FHost.RealRowIndex(R), State))
            continue;
        ++Boxes;
        Checked += State;
    }
    if (Boxes == 0)
        return;
    const TCheckBoxState Common = Checked == 0 ? cbUnchecked : Checked == Boxes ? cbChecked : cbGrayed;
    SetCheckBoxState(ACol, FHost.RealRowIndex(AParentRow), Common);
}

bool TCheckBoxCells::ApplyCheckBoxState(int ACol, int ARow, bool State)
{
    const TBox Box = BoxAt({ACol, ARow});
    if (Box.Kind == ctEmpty || Box.Kind == ctTriStateCheckBox)
        return false;
    TCheckBoxState Old = cbUnchecked;
    ReadState(Box, Old);
    // A data box over another text is written even when it reads as unchecked already.
    if ((Old == cbChecked) != State || IsTextKind(Box.Kind))
        WriteState(Box, State);
    if ((Old == cbChecked) != State)
        FHost.CheckBoxChange(ACol, ARow, State);
    return true;
}

void TCheckBoxCells::CheckAll(int ACol)
{
    for (int R = FHost.FixedRows(); R < FHost.RowCount(); ++R)
        ApplyCheckBoxState(ACol, R, true);
    FHost.RepaintCol(FHost.DisplColIndex(ACol));
}

void TCheckBoxCells::UnCheckAll(int ACol)
{
    for (int R = FHost.FixedRows(); R < FHost.RowCount(); ++R)
        ApplyCheckBoxState(ACol, R, false);
    FHost.RepaintCol(FHost.DisplColIndex(ACol));
}

bool TCheckBoxCells::IsInCheckBox(int ACol, int ARow, int XPos, int YPos)
{
    if (!FStore.IsGridCell(ACol, ARow))
        return false;
    const TCellType Kind = FHost.CellType(ACol, ARow);
    const TCellGraphic* Graphic = FHost.ShownCellGraphic(ACol, ARow);
    if (!Graphic || !(IsCheckBoxKind(Kind) || Kind == ctRadioButton))
        return false;
    if (!FHost.PreciseCheckBoxCheck())
        return true;
    const int S = FHost.CheckSize();
    const plat::TRect R = FHost.CellRect(FHost.DisplColIndex(ACol), ARow);
    int Top = R.Top + 2;
    if (Graphic->GetCellVAlign() == vaBottom)
        Top = R.Bottom - 2 - S;
    else if (Graphic->GetCellVAlign() == vaCenter)
        Top = R.Top + (R.Bottom - R.Top - S) / 2;
    int Left = R.Left + 2;
    switch (FHost.CellHAlignment(ACol, ARow)) {
    case plat::taRightJustify: {
        Left = R.Right - 2 - S;
        const std::string Text = FHost.SlotText({ACol, ARow});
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
    return XPos >= Left && XPos < Left + S && YPos >= Top && YPos < Top + S;
}

void TCheckBoxCells::RestoreState(int ACol, int ARow, TCheckBoxState State)
{
    const TBox Box = BoxAt({ACol, ARow});
    if (Box.Kind == ctTriStateCheckBox) {
        Box.Graphic->SetCellCheckBoxState(State);
        FHost.RepaintRow(ARow);
    } else {
        WriteState(Box, State == cbChecked);
    }
}

}  // namespace skelda::grid
