// The grid's answers to drag and drop (TDragDropHost) that take more than a line.

#include "grid/model/hosts/TDragDropHostAdapter.h"

#include "grid/controls/THeaderDragButton.h"
#include "grid/support/OnExit.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TImage.h"
#include "platform/graphics/TPicture.h"

#include <string>

namespace skelda::grid {

plat::TGridCoord TDragDropHostAdapter::CellAtClient(plat::TPoint ClientPt)
{
    plat::TGridCoord Cell;
    FGrid.MouseToCell(ClientPt.X, ClientPt.Y, Cell.X, Cell.Y);
    return Cell;
}

void TDragDropHostAdapter::SetTimerTicks(int Value)
{
    FState.TimerTicks = Value;
}

plat::HWND TDragDropHostAdapter::GridWindowHandle()
{
    return plat::WindowHandleOf(FGrid);
}

plat::TGridRect TDragDropHostAdapter::DropSelection() const
{
    return FGrid.FMouse->DropSelection;
}

void TDragDropHostAdapter::SetDropSelection(const plat::TGridRect& ARect)
{
    FGrid.FMouse->DropSelection = ARect;
}

int TDragDropHostAdapter::ColumnOrderPosition(int ACol) const
{
    const TIntList* Order = FState.ColumnOrder.get();
    if (!Order || Order->Count() == 0)
        return ACol;
    for (int Position = 0; Position < Order->Count(); ++Position)
        if (Order->GetValue(Position) == ACol)
            return Position;
    return 0;
}

bool TDragDropHostAdapter::TakesEdits() const
{
    // The rule the grid's paste refuses by, so that a drag shows no-drop where a paste stores nothing.
    return FGrid.GetOptions().Contains(plat::goEditing) || FGrid.Navigation().GetAllowClipboardAlways() ||
           FGrid.MouseActions().GetRangeSelectAndEdit();
}

bool TDragDropHostAdapter::PasteStoresAt(int ADisplCol, int ADisplRow)
{
    // The rule the grid's paste stores a field by.
    return FGrid.Navigation().GetAllowClipboardAlways() || FGrid.IsEditable(ADisplCol, ADisplRow);
}

int TDragDropHostAdapter::PasteTextAt(int ACol, int ARow, int& Rows, int& Cols, std::string_view Text)
{
    TNavigation& Navigation = FGrid.Navigation();
    const TClipboardPasteAction Action = Navigation.GetClipboardPasteAction();
    Navigation.SetClipboardPasteAction(paReplace);
    const TOnExit Restore([&Navigation, Action] { Navigation.SetClipboardPasteAction(Action); });
    return FGrid.PasteTextAt(ACol, ARow, Rows, Cols, Text);
}

void TDragDropHostAdapter::MoveColumnEnhanced(int FromIndex, int ToIndex)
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

void TDragDropHostAdapter::HideMoveButton()
{
    if (THeaderDragButton* Button = FState.MoveButton)
        Button->SetVisible(false);
}

plat::TPoint TDragDropHostAdapter::CursorPos() const
{
    return plat::GetCursorPos();
}

void TDragDropHostAdapter::PlaceDragImage(plat::TPoint ScreenPt)
{
    if (plat::TCustomForm* Form = FState.MoveForm)
        Form->SetBounds(ScreenPt.X, ScreenPt.Y, Form->GetWidth(), Form->GetHeight());
}

void TDragDropHostAdapter::PlaceHeaderButton(plat::TPoint ScreenPt)
{
    THeaderDragButton* Button = FState.MoveButton;
    if (!Button)
        return;
    const plat::TPoint P = FGrid.ScreenToClient(ScreenPt);
    Button->SetBounds(P.X, P.Y - Button->GetHeight(), Button->GetWidth(), Button->GetHeight());
}

void TDragDropHostAdapter::FreeDragImage()
{
    delete std::exchange(FState.MoveForm, nullptr);
}

const plat::TBitmap* TDragDropHostAdapter::TakeDragPicture()
{
    plat::TCustomForm* Form = FState.MoveForm;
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

void TDragDropHostAdapter::OleDragOver(int ARow, int ACol, bool& Allow)
{
    if (FGrid.OnOleDragOver)
        FGrid.OnOleDragOver(&FGrid, ARow, ACol, Allow);
}

void TDragDropHostAdapter::OleDrop(int ARow, int ACol, const std::string& Data, bool& Allow)
{
    if (FGrid.OnOleDrop)
        FGrid.OnOleDrop(&FGrid, ARow, ACol, Data, Allow);
}

void TDragDropHostAdapter::OleDropped(const plat::TGridRect& ARect)
{
    if (FGrid.OnOleDropped)
        FGrid.OnOleDropped(&FGrid, ARect);
}

void TDragDropHostAdapter::OleDropCol(int ARow, int ACol, int DropCol)
{
    if (FGrid.OnOleDropCol)
        FGrid.OnOleDropCol(&FGrid, ARow, ACol, DropCol);
}

void TDragDropHostAdapter::OleDropFile(int ARow, int ACol, const std::string& FileName, bool& Allow)
{
    if (FGrid.OnOleDropFile)
        FGrid.OnOleDropFile(&FGrid, ARow, ACol, FileName, Allow);
}

void TDragDropHostAdapter::OleDropURL(int ARow, int ACol, const std::string& URL, bool& Allow)
{
    if (FGrid.OnOleDropURL)
        FGrid.OnOleDropURL(&FGrid, ARow, ACol, URL, Allow);
}

}  // namespace skelda::grid
