// The grid's answers to the rich-text cells (TRichEditHost) that take more than a line.

#include "grid/model/hosts/TRichEditHostAdapter.h"

#include "grid/editing/selection/TGridSelecting.h"

#include <string>

namespace skelda::grid {

// Returns the grid's editor object by reference, while InplaceRichEdit below reads the pointer
// kept in the shared state instead.
ZIzoZudiZiru& TRichEditHostAdapter::InplaceRichEditor()
{
    return FGrid.InplaceRichEdit();
}

const plat::TWinControl* TRichEditHostAdapter::InplaceRichEdit() const
{
    return FState.InplaceRichEdit;
}

bool TRichEditHostAdapter::FireEndRowSize(TShownRow ARow) { return EndRowSizeEvent(ARow.Index()); }

bool TRichEditHostAdapter::InvokedFocusChange() const
{
    return FGrid.FSelecting->State.InvokedFocusChange;
}

// Each of the three calls below runs inside FireAlive and returns its result, which the header
// marks [[nodiscard]].
bool TRichEditHostAdapter::WriteCellText(TRealCol ACol, TShownRow ARow, const std::string& Value)
{
    return FGrid.FireAlive([&] { FGrid.SetCellText(ACol.Index(), ARow.Index(), Value); });
}

// GetEditorProp is handed FState.Edit.EditLink, the edit link kept in the adapters' shared state.
bool TRichEditHostAdapter::FireEditorProp(TRealCol ACol, TShownRow ARow)
{
    return FGrid.FireAlive([&] { FGrid.GetEditorProp(ACol.Index(), ARow.Index(), FState.Edit.EditLink); });
}

bool TRichEditHostAdapter::GridKeyDown(unsigned& Key, plat::TShiftState Shift)
{
    return FGrid.FireAlive([&] { FGrid.KeyDown(Key, Shift); });
}

}  // namespace skelda::grid
