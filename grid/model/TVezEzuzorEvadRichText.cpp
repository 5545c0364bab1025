// Rich-text cells: the in-place rich-text editor of edRichEdit and its row in the editor table,
// the hidden rich edit cells are converted through, and the conversions; the grid answers them in
// hosts/TRichEditHostAdapter.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/editing/engine/TSpecialEditorTable.h"
#include "grid/editing/richtext/TRichTextCells.h"
#include "grid/editing/richtext/TRichTextEditing.h"
#include "grid/editing/richtext/ZIzoZudiZiru.h"
#include "grid/editing/selection/TGridSelecting.h"
#include "grid/model/hosts/TRichEditHostAdapter.h"
#include "grid/model/TVezEzuzorEvadState.h"

namespace skelda::grid {

// ---- The two rich edits -------------------------------------------------------------------------

ZIzoZudiZiru& TVezEzuzorEvad::InplaceRichEdit()
{
    // The in-place editor is built on the first call and kept in FState, so every later call
    // returns that same editor. It starts hidden and disabled. It is given the grid as owner and
    // parent and the shared rich-edit host. Its selection changes are routed to RichTextSelChange
    // through a lambda that captures the grid.
    if (!FState->InplaceRichEdit) {
        auto* Editor = new ZIzoZudiZiru(this);
        Editor->SetVisible(false);
        Editor->SetEnabled(false);
        Editor->SetParent(this);
        Editor->SetHost(FState->RichEditHost.get());
        Editor->OnSelectionChange = [this](plat::TObject* Sender) { RichTextSelChange(Sender); };
        FState->InplaceRichEdit = Editor;
    }
    return *FState->InplaceRichEdit;
}

ZIzoZudiZiru& TVezEzuzorEvad::RichEdit()
{
    // The converter is also built once, on first use, and kept in FState. It has zero bounds and
    // no border. It gets the same host as the in-place editor, but no selection handler, because
    // nothing reacts to its selection.
    if (!FState->RichEdit) {
        // Never shown: it only holds cells' texts while they are converted.
        auto* Converter = new ZIzoZudiZiru(this);
        Converter->SetVisible(false);
        Converter->SetBorderStyle(plat::bsNone);
        Converter->SetBounds(0, 0, 0, 0);
        Converter->SetParent(this);
        Converter->SetHost(FState->RichEditHost.get());
        FState->RichEdit = Converter;
    }
    return *FState->RichEdit;
}

// ---- Conversions --------------------------------------------------------------------------------

void TVezEzuzorEvad::CellToRich(int ARealCol, int ADisplRow, plat::TCustomRichEdit& RichEditor)
{
    // Each conversion builds a fresh TRichTextCells over the host for that one call, so nothing is
    // carried from one conversion to the next. The int column and row are wrapped in their real
    // and shown index types here.
    TRichTextCells(*FState->RichEditHost).CellToRich(TRealCol(ARealCol), TShownRow(ADisplRow), RichEditor);
}

// The result of the cell write is dropped, so callers of RichToCell cannot learn whether the text
// reached the cell.
void TVezEzuzorEvad::RichToCell(int ARealCol, int ADisplRow, plat::TCustomRichEdit& RichEditor)
{
    (void)TRichTextCells(*FState->RichEditHost).RichToCell(TRealCol(ARealCol), TShownRow(ADisplRow), RichEditor);
}

std::string TVezEzuzorEvad::RichToString(const plat::TCustomRichEdit& RichEditor)
{
    return TRichTextCells(*FState->RichEditHost).RichToString(RichEditor);
}

// ---- The editor's row -----------------------------------------------------------------------------

TRichTextEditing& TVezEzuzorEvad::RichTextEditing()
{
    // The editing helper is created on first use and owned through a unique_ptr in FState. Both
    // lambdas registered below reach it only through this method.
    if (!FState->RichTextEditing)
        FState->RichTextEditing = std::make_unique<TRichTextEditing>(*FState->RichEditHost);
    return *FState->RichTextEditing;
}

void TVezEzuzorEvad::RegisterRichTextRow(TSpecialEditorTable& Table)
{
    // The edRichEdit row gets a show handler that takes a shown column and row, and a commit
    // handler that takes a real column and a shown row. The third entry is left empty. Both
    // lambdas capture the grid, so they assume the grid outlives the table entry.
    Table.Register(edRichEdit, {[this](int ADisplCol, int ADisplRow) {
                                    return RichTextEditing().Show(TShownCol(ADisplCol), TShownRow(ADisplRow));
                                },
                                [this](int ARealCol, int ADisplRow) {
                                    return RichTextEditing().Commit(TRealCol(ARealCol), TShownRow(ADisplRow));
                                },
                                {}});
}

}  // namespace skelda::grid
