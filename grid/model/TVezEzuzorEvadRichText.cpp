// Rich-text cells: the in-place rich-text editor of edRichEdit and its row in the editor table,
// the hidden rich edit cells are converted through, the conversions, and how the grid answers
// them (TRichEditHost).

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/editing/engine/TSpecialEditorTable.h"
#include "grid/editing/richtext/TRichTextCells.h"
#include "grid/editing/richtext/TRichTextEditing.h"
#include "grid/editing/richtext/ZIzoZudiZiru.h"
#include "grid/editing/selection/TGridSelecting.h"
#include "grid/model/TVezEzuzorEvadInteractionHost.h"
#include "grid/model/TVezEzuzorEvadState.h"

namespace skelda::grid {

// ---- The two rich edits -------------------------------------------------------------------------

ZIzoZudiZiru& TVezEzuzorEvad::InplaceRichEdit()
{
    if (!FState->InplaceRichEdit) {
        auto* Editor = new ZIzoZudiZiru(this);
        Editor->SetVisible(false);
        Editor->SetEnabled(false);
        Editor->SetParent(this);
        Editor->SetHost(FInteraction.get());
        Editor->OnSelectionChange = [this](plat::TObject* Sender) { RichTextSelChange(Sender); };
        FState->InplaceRichEdit = Editor;
    }
    return *FState->InplaceRichEdit;
}

ZIzoZudiZiru& TVezEzuzorEvad::RichEdit()
{
    if (!FState->RichEdit) {
        // Never shown: it only holds cells' texts while they are converted.
        auto* Converter = new ZIzoZudiZiru(this);
        Converter->SetVisible(false);
        Converter->SetBorderStyle(plat::bsNone);
        Converter->SetBounds(0, 0, 0, 0);
        Converter->SetParent(this);
        Converter->SetHost(FInteraction.get());
        FState->RichEdit = Converter;
    }
    return *FState->RichEdit;
}

// ---- Conversions --------------------------------------------------------------------------------

void TVezEzuzorEvad::CellToRich(int ACol, int ARow, plat::TCustomRichEdit& RichEditor)
{
    TRichTextCells(*FInteraction).CellToRich(DisplColIndex(ACol), ARow, RichEditor);
}

void TVezEzuzorEvad::RichToCell(int ACol, int ARow, plat::TCustomRichEdit& RichEditor)
{
    TRichTextCells(*FInteraction).RichToCell(DisplColIndex(ACol), ARow, RichEditor);
}

std::string TVezEzuzorEvad::RichToString(const plat::TCustomRichEdit& RichEditor)
{
    return TRichTextCells(*FInteraction).RichToString(RichEditor);
}

// ---- The editor's row -----------------------------------------------------------------------------

TRichTextEditing& TVezEzuzorEvad::RichTextEditing()
{
    if (!FState->RichTextEditing)
        FState->RichTextEditing = std::make_unique<TRichTextEditing>(*FInteraction);
    return *FState->RichTextEditing;
}

void TVezEzuzorEvad::RegisterRichTextRow(TSpecialEditorTable& Table)
{
    Table.Register(edRichEdit, {[this](int ACol, int ARow) { return RichTextEditing().Show(ACol, ARow); },
                                [this](int ARealCol, int ARow) { return RichTextEditing().Commit(ARealCol, ARow); },
                                {}});
}

// ---- How the grid answers the rich edits (TRichEditHost) ----------------------------------------

ZIzoZudiZiru& TVezEzuzorEvad::TInteractionHost::InplaceRichEditor()
{
    return FGrid.InplaceRichEdit();
}

const plat::TWinControl* TVezEzuzorEvad::TInteractionHost::InplaceRichEdit() const
{
    return FGrid.FState->InplaceRichEdit;
}

bool TVezEzuzorEvad::TInteractionHost::FireEndRowSize(int ARow)
{
    return FGrid.FireAlive([&] { FGrid.FHost->EndRowSize(ARow); });
}

bool TVezEzuzorEvad::TInteractionHost::InvokedFocusChange() const
{
    return FGrid.FSelecting->State.InvokedFocusChange;
}

bool TVezEzuzorEvad::TInteractionHost::WriteCellText(int ACol, int ARow, const std::string& Value)
{
    return FGrid.FireAlive([&] { FGrid.SetCellText(FGrid.RealColIndex(ACol), ARow, Value); });
}

}  // namespace skelda::grid
