// Drag and drop with other windows and programs: the grid's methods forward to its part
// (grid/data/dragdrop), which the grid answers in hosts/TDragDropHostAdapter.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/controls/TArrowWindow.h"
#include "grid/controls/THeaderDragButton.h"
#include "grid/data/dragdrop/TGridDragDrop.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TDragDropSettings.h"
#include "grid/settings/TMouseActions.h"
#include "grid/support/TIntList.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/WindowHandles.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TImage.h"
#include "platform/graphics/TPicture.h"

#include <utility>

namespace skelda::grid {

// The plain index is wrapped in TRealCol, so the drag part gets it as a real column, not a
// displayed one; its result is returned unchanged.
int TVezEzuzorEvad::StartColumnDragDrop(int ARealCol, int AllowedEffects)
{
    return FDragDrop->StartColumnDragDrop(TRealCol(ARealCol), AllowedEffects);
}
// The text, the rich text and the stream pointer go through as given, so a null CellStream reaches
// the drag part as null.
int TVezEzuzorEvad::StartCellDragDrop(const std::string& Text, const std::string& RichText, plat::TStream* CellStream)
{
    return FDragDrop->StartCellDragDrop(Text, RichText, CellStream);
}
// AOriginalRealCol stays a plain int here, unlike StartColumnDragDrop, which wraps its column in
// TRealCol.
void TVezEzuzorEvad::OleColumnDragStart(int AOriginalRealCol, int AIndex, plat::TListBox* AList)
{
    FDragDrop->OleColumnDragStart(AOriginalRealCol, AIndex, AList);
}
// The grid keeps no flag of its own for this and reports only what the drag part answers.
bool TVezEzuzorEvad::GetOleDropTargetAssigned() const
{
    return FDragDrop->OleDropTargetAssigned();
}

}  // namespace skelda::grid
