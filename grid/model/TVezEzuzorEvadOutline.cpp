// The outline: nodes, folding, child rows and expand cells forward to TOutline
// (grid/model/outline).

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/outline/TOutline.h"

#include <optional>

namespace skelda::grid {

// This method, RemoveNode, ExpandNode, ContractNode, InsertChildRow, RemoveChildRow and
// InsertNormalRow take real rows, which count hidden rows; the queries take shown rows, so an
// index read from one kind must be mapped before it is given to the other.
void TVezEzuzorEvad::AddNode(int ARealRow, int Span) { FOutline->AddNode(TRealRow(ARealRow), Span); }
void TVezEzuzorEvad::RemoveNode(int ARealRow) { FOutline->RemoveNode(TRealRow(ARealRow)); }
void TVezEzuzorEvad::RemoveAllNodes() { FOutline->RemoveAllNodes(); }
bool TVezEzuzorEvad::IsNode(int ADisplRow) { return FOutline->Nodes.IsNode(TShownRow(ADisplRow)); }
bool TVezEzuzorEvad::IsSummary(int ADisplRow) { return FOutline->Nodes.IsSummary(TShownRow(ADisplRow)); }
bool TVezEzuzorEvad::GetNodeState(int ADisplRow) { return FOutline->Nodes.GetNodeState(TShownRow(ADisplRow)); }
// The state is set through the Folding part but read through Nodes; the Folding part's result is
// dropped here, as it is in the expand and contract calls below.
void TVezEzuzorEvad::SetNodeState(int ADisplRow, bool Value)
{
    (void)FOutline->Folding.SetNodeState(TShownRow(ADisplRow), Value);
}
int TVezEzuzorEvad::GetNodeLevel(int ADisplRow) { return FOutline->Nodes.GetNodeLevel(TShownRow(ADisplRow)); }
int TVezEzuzorEvad::GetNodeSpan(int ADisplRow) { return FOutline->Nodes.GetNodeSpan(TShownRow(ADisplRow)); }
// Span changes go through TOutline itself, whereas the sub-node count below is changed on the
// Nodes part directly.
void TVezEzuzorEvad::SetNodeSpan(int ADisplRow, int Span) { FOutline->SetNodeSpan(TShownRow(ADisplRow), Span); }
void TVezEzuzorEvad::UpdateNodeSpan(int ADisplRow, int Delta)
{
    FOutline->UpdateNodeSpan(TShownRow(ADisplRow), Delta);
}
int TVezEzuzorEvad::GetSubNodeCount(int ADisplRow) { return FOutline->Nodes.GetSubNodeCount(TShownRow(ADisplRow)); }
void TVezEzuzorEvad::UpdateSubNodeCount(int ADisplRow, int Delta)
{
    FOutline->Nodes.UpdateSubNodeCount(TShownRow(ADisplRow), Delta);
}
int TVezEzuzorEvad::GetNodeSpanType(int ADisplRow) { return FOutline->Nodes.GetNodeSpanType(TShownRow(ADisplRow)); }
int TVezEzuzorEvad::GetNumNodes() { return FOutline->Nodes.NumNodes(); }
void TVezEzuzorEvad::ExpandNode(int ARealRow) { (void)FOutline->Folding.ExpandNode(TRealRow(ARealRow)); }
void TVezEzuzorEvad::ContractNode(int ARealRow) { (void)FOutline->Folding.ContractNode(TRealRow(ARealRow)); }
void TVezEzuzorEvad::ExpandAll() { (void)FOutline->Folding.ExpandAll(); }
void TVezEzuzorEvad::ContractAll() { (void)FOutline->Folding.ContractAll(); }
// -1 for a row no node owns.
int TVezEzuzorEvad::GetParentRow(int ADisplRow)
{
    // The parent comes back as a shown row, so it can be given straight to the shown-row queries
    // here.
    const std::optional<TShownRow> Parent = FOutline->Rows.GetParentRow(TShownRow(ADisplRow));
    return Parent ? Parent->Index() : -1;
}
// The row is real; InsertAt is passed on as a plain int.
void TVezEzuzorEvad::InsertChildRow(int ARealRow, int InsertAt)
{
    FOutline->Rows.InsertChildRow(TRealRow(ARealRow), InsertAt);
}
void TVezEzuzorEvad::RemoveChildRow(int ARealRow) { FOutline->Rows.RemoveChildRow(TRealRow(ARealRow)); }
void TVezEzuzorEvad::InsertNormalRow(int ARealRow) { FOutline->Rows.InsertNormalRow(TRealRow(ARealRow)); }
// Unlike the other row edits, removing a normal row takes a shown row.
void TVezEzuzorEvad::RemoveNormalRow(int ADisplRow) { FOutline->Rows.RemoveNormalRow(TShownRow(ADisplRow)); }
// Expand cells are keyed by a real column and a shown row; ExpandedHeight is passed through
// unchanged.
void TVezEzuzorEvad::AddExpand(int ARealCol, int ADisplRow, int ExpandedHeight)
{
    FOutline->Expands.AddExpand(TRealCol(ARealCol), TShownRow(ADisplRow), ExpandedHeight);
}
void TVezEzuzorEvad::RemoveExpand(int ARealCol, int ADisplRow)
{
    FOutline->Expands.RemoveExpand(TRealCol(ARealCol), TShownRow(ADisplRow));
}
bool TVezEzuzorEvad::HasExpand(int ARealCol, int ADisplRow)
{
    return FOutline->Expands.HasExpand(TRealCol(ARealCol), TShownRow(ADisplRow));
}
// The Expands part's result is returned unchanged.
bool TVezEzuzorEvad::ToggleExpand(int ARealCol, int ADisplRow)
{
    return FOutline->Expands.ToggleExpand(TRealCol(ARealCol), TShownRow(ADisplRow));
}
bool TVezEzuzorEvad::GetExpandState(int ARealCol, int ADisplRow)
{
    return FOutline->Expands.GetExpandState(TRealCol(ARealCol), TShownRow(ADisplRow));
}
// X is passed on as given, with the row in shown rows.
bool TVezEzuzorEvad::IsOnNodeGlyph(int ADisplRow, int X) { return FOutline->IsOnNodeGlyph(TShownRow(ADisplRow), X); }
bool TVezEzuzorEvad::HasNodes() { return FOutline->Nodes.HasNodes(); }
int TVezEzuzorEvad::GetNodeIndent(int ADisplRow) { return FOutline->Nodes.GetNodeIndent(TShownRow(ADisplRow)); }

}  // namespace skelda::grid
