// The outline: nodes, folding, child rows and expand cells forward to TOutline
// (grid/model/outline).

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/model/outline/TOutline.h"

namespace skelda::grid {

void TVezEzuzorEvad::AddNode(int ARealRow, int Span) { FOutline->Nodes.AddNode(ARealRow, Span); }
void TVezEzuzorEvad::RemoveNode(int ARealRow) { FOutline->RemoveNode(ARealRow); }
void TVezEzuzorEvad::RemoveAllNodes() { FOutline->RemoveAllNodes(); }
bool TVezEzuzorEvad::IsNode(int ARow) { return FOutline->Nodes.IsNode(ARow); }
bool TVezEzuzorEvad::IsSummary(int ARow) { return FOutline->Nodes.IsSummary(ARow); }
bool TVezEzuzorEvad::GetNodeState(int ARow) { return FOutline->Nodes.GetNodeState(ARow); }
void TVezEzuzorEvad::SetNodeState(int ARow, bool Value) { FOutline->Folding.SetNodeState(ARow, Value); }
int TVezEzuzorEvad::GetNodeLevel(int ARow) { return FOutline->Nodes.GetNodeLevel(ARow); }
int TVezEzuzorEvad::GetNodeSpan(int ARow) { return FOutline->Nodes.GetNodeSpan(ARow); }
void TVezEzuzorEvad::SetNodeSpan(int ARow, int Span) { FOutline->Nodes.SetNodeSpan(ARow, Span); }
void TVezEzuzorEvad::UpdateNodeSpan(int ARow, int Delta) { FOutline->Nodes.UpdateNodeSpan(ARow, Delta); }
int TVezEzuzorEvad::GetSubNodeCount(int ARow) { return FOutline->Nodes.GetSubNodeCount(ARow); }
void TVezEzuzorEvad::UpdateSubNodeCount(int ARow, int Delta) { FOutline->Nodes.UpdateSubNodeCount(ARow, Delta); }
int TVezEzuzorEvad::GetNodeSpanType(int ARow) { return FOutline->Nodes.GetNodeSpanType(ARow); }
int TVezEzuzorEvad::GetNumNodes() { return FOutline->Nodes.NumNodes(); }
void TVezEzuzorEvad::ExpandNode(int ARealRow) { FOutline->Folding.ExpandNode(ARealRow); }
void TVezEzuzorEvad::ContractNode(int ARealRow) { FOutline->Folding.ContractNode(ARealRow); }
void TVezEzuzorEvad::ExpandAll() { FOutline->Folding.ExpandAll(); }
void TVezEzuzorEvad::ContractAll() { FOutline->Folding.ContractAll(); }
int TVezEzuzorEvad::GetParentRow(int ARow) { return FOutline->Rows.GetParentRow(ARow); }
void TVezEzuzorEvad::InsertChildRow(int ARealRow, int InsertAt) { FOutline->Rows.InsertChildRow(ARealRow, InsertAt); }
void TVezEzuzorEvad::RemoveChildRow(int ARealRow) { FOutline->Rows.RemoveChildRow(ARealRow); }
void TVezEzuzorEvad::InsertNormalRow(int ARealRow) { FOutline->Rows.InsertNormalRow(ARealRow); }
void TVezEzuzorEvad::RemoveNormalRow(int ARow) { FOutline->Rows.RemoveNormalRow(ARow); }
void TVezEzuzorEvad::AddExpand(int ACol, int ARow, int ExpandedHeight)
{
    FOutline->Expands.AddExpand(ACol, ARow, ExpandedHeight);
}
void TVezEzuzorEvad::RemoveExpand(int ACol, int ARow) { FOutline->Expands.RemoveExpand(ACol, ARow); }
bool TVezEzuzorEvad::HasExpand(int ACol, int ARow) { return FOutline->Expands.HasExpand(ACol, ARow); }
bool TVezEzuzorEvad::ToggleExpand(int ACol, int ARow) { return FOutline->Expands.ToggleExpand(ACol, ARow); }
bool TVezEzuzorEvad::GetExpandState(int ACol, int ARow) { return FOutline->Expands.GetExpandState(ACol, ARow); }
bool TVezEzuzorEvad::IsOnNodeGlyph(int ARow, int X) { return FOutline->IsOnNodeGlyph(ARow, X); }
bool TVezEzuzorEvad::HasNodes() { return FOutline->Nodes.HasNodes(); }
int TVezEzuzorEvad::GetNodeIndent(int ARow) { return FOutline->Nodes.GetNodeIndent(ARow); }

}  // namespace skelda::grid
