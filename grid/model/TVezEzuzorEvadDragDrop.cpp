// Drag and drop with other windows and programs: the grid's methods forward to its part
// (grid/data/dragdrop), and the grid answers the part's host.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/controls/TArrowWindow.h"
#include "grid/controls/THeaderDragButton.h"
#include "grid/data/dragdrop/TGridDragDrop.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/model/TVezEzuzorEvadExchangeHost.h"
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

int TVezEzuzorEvad::StartColumnDragDrop(int ACol, int AllowedEffects)
{
    return FDragDrop->StartColumnDragDrop(ACol, AllowedEffects);
}
int TVezEzuzorEvad::StartCellDragDrop(const std::string& Text, const std::string& RichText, plat::TStream* CellStream)
{
    return FDragDrop->StartCellDragDrop(Text, RichText, CellStream);
}
void TVezEzuzorEvad::OleColumnDragStart(int ACol, int AIndex, plat::TListBox* AList)
{
    FDragDrop->OleColumnDragStart(ACol, AIndex, AList);
}
bool TVezEzuzorEvad::GetOleDropTargetAssigned() const
{
    return FDragDrop->OleDropTargetAssigned();
}

// ---- The part's host -------------------------------------------------------------------------

bool TVezEzuzorEvad::TExchangeHost::DisjunctRowSelect() const
{
    return FGrid.MouseActions().GetDisjunctRowSelect();
}

plat::TGridCoord TVezEzuzorEvad::TExchangeHost::CellAtClient(plat::TPoint ClientPt)
{
    plat::TGridCoord Cell;
    FGrid.MouseToCell(ClientPt.X, ClientPt.Y, Cell.X, Cell.Y);
    return Cell;
}

void TVezEzuzorEvad::TExchangeHost::SetTimerTicks(int Value)
{
    FGrid.FState->TimerTicks = Value;
}

const TDragDropSettings& TVezEzuzorEvad::TExchangeHost::DragDropSettings() const
{
    return *FGrid.FState->DragDropSettings;
}

plat::HWND TVezEzuzorEvad::TExchangeHost::GridWindowHandle()
{
    return plat::WindowHandleOf(FGrid);
}

plat::TGridRect TVezEzuzorEvad::TExchangeHost::DropSelection() const
{
    return FGrid.FMouse->DropSelection;
}

void TVezEzuzorEvad::TExchangeHost::SetDropSelection(const plat::TGridRect& ARect)
{
    FGrid.FMouse->DropSelection = ARect;
}

int TVezEzuzorEvad::TExchangeHost::ColumnOrderPosition(int ACol) const
{
    const TIntList* Order = FGrid.FState->ColumnOrder.get();
    if (!Order || Order->Count() == 0)
        return ACol;
    for (int Position = 0; Position < Order->Count(); ++Position)
        if (Order->GetValue(Position) == ACol)
            return Position;
    return 0;
}

void TVezEzuzorEvad::TExchangeHost::MoveColumnEnhanced(int FromIndex, int ToIndex)
{
    const bool Enhanced = FGrid.GetEnhRowColMove();
    FGrid.SetEnhRowColMove(true);
    try {
        FGrid.MoveColumn(FromIndex, ToIndex);
    } catch (...) {
        FGrid.SetEnhRowColMove(Enhanced);
        throw;
    }
    FGrid.SetEnhRowColMove(Enhanced);
}

void TVezEzuzorEvad::TExchangeHost::PlaceArrow(TArrowDirection Dir, plat::TPoint ScreenPt)
{
    TArrowWindow* Arrow = FGrid.FState->Arrows[Dir];
    if (!Arrow)
        return;
    Arrow->SetBounds(ScreenPt.X, ScreenPt.Y, Arrow->GetWidth(), Arrow->GetHeight());
    Arrow->SetVisible(true);
}

void TVezEzuzorEvad::TExchangeHost::HideArrow(TArrowDirection Dir)
{
    if (TArrowWindow* Arrow = FGrid.FState->Arrows[Dir])
        Arrow->SetVisible(false);
}

void TVezEzuzorEvad::TExchangeHost::HideMoveButton()
{
    if (THeaderDragButton* Button = FGrid.FState->MoveButton)
        Button->SetVisible(false);
}

plat::TPoint TVezEzuzorEvad::TExchangeHost::CursorPos() const
{
    return plat::GetCursorPos();
}

void TVezEzuzorEvad::TExchangeHost::PlaceDragImage(plat::TPoint ScreenPt)
{
    if (plat::TCustomForm* Form = FGrid.FState->MoveForm)
        Form->SetBounds(ScreenPt.X, ScreenPt.Y, Form->GetWidth(), Form->GetHeight());
}

void TVezEzuzorEvad::TExchangeHost::PlaceHeaderButton(plat::TPoint ScreenPt)
{
    THeaderDragButton* Button = FGrid.FState->MoveButton;
    if (!Button)
        return;
    const plat::TPoint P = FGrid.ScreenToClient(ScreenPt);
    Button->SetBounds(P.X, P.Y - Button->GetHeight(), Button->GetWidth(), Button->GetHeight());
}

void TVezEzuzorEvad::TExchangeHost::FreeDragImage()
{
    delete std::exchange(FGrid.FState->MoveForm, nullptr);
}

const plat::TBitmap* TVezEzuzorEvad::TExchangeHost::TakeDragPicture()
{
    plat::TCustomForm* Form = FGrid.FState->MoveForm;
    if (!Form)
        return nullptr;
    for (int I = 0; I < Form->ComponentCount(); ++I) {
        if (auto* Image = dynamic_cast<plat::TImage*>(Form->Components(I))) {
            Form->Hide();
            return &Image->Picture().Bitmap();
        }
    }
    return nullptr;
}

void TVezEzuzorEvad::TExchangeHost::OleDragOver(int ARow, int ACol, bool& Allow)
{
    if (FGrid.OnOleDragOver)
        FGrid.OnOleDragOver(&FGrid, ARow, ACol, Allow);
}

void TVezEzuzorEvad::TExchangeHost::OleDrop(int ARow, int ACol, const std::string& Data, bool& Allow)
{
    if (FGrid.OnOleDrop)
        FGrid.OnOleDrop(&FGrid, ARow, ACol, Data, Allow);
}

void TVezEzuzorEvad::TExchangeHost::OleDropped(const plat::TGridRect& ARect)
{
    if (FGrid.OnOleDropped)
        FGrid.OnOleDropped(&FGrid, ARect);
}

void TVezEzuzorEvad::TExchangeHost::OleDropCol(int ARow, int ACol, int DropCol)
{
    if (FGrid.OnOleDropCol)
        FGrid.OnOleDropCol(&FGrid, ARow, ACol, DropCol);
}

void TVezEzuzorEvad::TExchangeHost::OleDropFile(int ARow, int ACol, const std::string& FileName, bool& Allow)
{
    if (FGrid.OnOleDropFile)
        FGrid.OnOleDropFile(&FGrid, ARow, ACol, FileName, Allow);
}

void TVezEzuzorEvad::TExchangeHost::OleDropURL(int ARow, int ACol, const std::string& URL, bool& Allow)
{
    if (FGrid.OnOleDropURL)
        FGrid.OnOleDropURL(&FGrid, ARow, ACol, URL, Allow);
}

}  // namespace skelda::grid
