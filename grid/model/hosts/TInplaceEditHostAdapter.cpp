// The grid's answers to the in-place editor (TInplaceEditHost) that take more than a line.

#include "grid/model/hosts/TInplaceEditHostAdapter.h"

#include "foundation/text/LineBreakForms.h"
#include "grid/editing/inplace/TVezInplaceEdit.h"
#include "grid/settings/TColumnSize.h"
#include "grid/support/OnExit.h"

#include <algorithm>
#include <string>

namespace skelda::grid {

using namespace foundation;

namespace {

// Room around the typed text: the editor's text rectangle keeps 3 pixels off its left edge and
// 2 off its right one, and a grid line follows.
constexpr int TypingMarginPx = 8;

}  // namespace

// Narrowing to unsigned char before widening keeps the code point in 0..255, so a separator byte
// of 0xA0 becomes 160 rather than a sign-extended value.
char32_t TInplaceEditHostAdapter::ThousandSeparator() const
{
    return static_cast<unsigned char>(UtilThousandSeparator());
}

void TInplaceEditHostAdapter::AddLookupItem(const std::string& Value)
{
    FGrid.LookupItems().Add(Value);
}

bool TInplaceEditHostAdapter::SizeWhileTypingWidth() const
{
    return FGrid.SizeWhileTyping().GetWidth();
}

// A local brush carries the caller's Color so that the grid's visual properties can override it.
// Only the brush color and the horizontal alignment are copied back. Font goes in by reference and
// may be changed in place. Anything else put into visual or state is dropped.
void TInplaceEditHostAdapter::CellLook(TShownCol ACol, TShownRow ARow, plat::TColor& Color, plat::TFont& Font,
                                       plat::TAlignment& Alignment)
{
    TCellVisualProperties visual;
    plat::TBrush brush;
    brush.SetColor(Color);
    plat::TGridDrawState state;
    // Remapped to the real column by the grid.
    FGrid.GetVisualProperties(ACol.Index(), ARow.Index(), visual, Font, brush, true, false, false, state);
    Color = brush.GetColor();
    Alignment = visual.HAlign;
}

// Clears the row selection and then flags the current row. The order matters, because clearing
// last would drop that row again. PickShownRow's result is ignored.
void TInplaceEditHostAdapter::ReselectCurrentRow()
{
    FGrid.ClearRowSelect();
    FGrid.FSelection->PickShownRow(CurrentRow(), true);
}

void TInplaceEditHostAdapter::SizeColumnToContent(TShownCol ACol)
{
    // The text being typed is not in the cell yet: the column grows to the widest line of the
    // editor's text, never shrinks.
    const TVezInplaceEdit* editor = FGrid.NormalEdit();
    if (!editor)
        return;
    plat::TCanvas& canvas = FGrid.Canvas();
    // Text is measured with the editor's font, not the grid's, and the canvas keeps that font
    // afterwards.
    canvas.Font().Assign(editor->Font());
    int widestPx = 0;
    std::string text = editor->GetText();
    // CutFirstLine must shorten text on each turn for the loop to end. An empty editor gives a
    // widest width of 0, so only the margin is needed.
    while (!text.empty())
        widestPx = std::max(widestPx, canvas.TextWidth(CutFirstLine(text, true)));
    const int neededPx = widestPx + TypingMarginPx;
    if (neededPx > ColWidth(ACol))
        FGrid.SetColWidths(ACol.Index(), neededPx);
}

// The synch flag is switched off only for the auto-size and put back when the inner block closes.
// The row-size event therefore fires with the flag restored, and its bool is returned.
bool TInplaceEditHostAdapter::FitRowWhileTyping(TShownRow ARow)
{
    TColumnSize& columnSize = FGrid.ColumnSize();
    const bool synch = columnSize.GetSynchWithGrid();
    columnSize.SetSynchWithGrid(false);
    {
        TOnExit restore([&] { columnSize.SetSynchWithGrid(synch); });
        FGrid.AutoSizeRow(ARow.Index(), 0);
    }
    return EndRowSizeEvent(ARow.Index());
}

bool TInplaceEditHostAdapter::GrowRowForLines(TShownRow ARow, int Lines)
{
    // Below the grid's maximum line count for the row, the normal fit is used. At or above it, the
    // height is set directly from the line count.
    if (Lines < FGrid.GetMaxRowLines(ARow.Index()))
        return FitRowWhileTyping(ARow);
    TColumnSize& columnSize = FGrid.ColumnSize();
    const bool synch = columnSize.GetSynchWithGrid();
    columnSize.SetSynchWithGrid(false);
    {
        TOnExit restore([&] { columnSize.SetSynchWithGrid(synch); });
        // The grid font is put on the canvas first, since SizeColumnToContent may have left the
        // editor's font there.
        FGrid.Canvas().Font().Assign(FGrid.Font());
        // "gh" has both a tall letter and a descender, so TextHeight covers a full line.
        const int lineHeightPx = FGrid.Canvas().TextHeight("gh");
        // The row never shrinks here. Worked example: 5 lines at 16 pixels give 84, so a 60-pixel
        // row grows to 84 and a 100-pixel row stays.
        FGrid.SetRowHeights(ARow.Index(), std::max(RowHeight(ARow), Lines * lineHeightPx + 4));
    }
    return EndRowSizeEvent(ARow.Index());
}

// With no handler assigned, true is returned without calling FireAlive, and Allow keeps the value
// the caller gave it. The cut and paste hooks below follow the same rule.
bool TInplaceEditHostAdapter::FireClipboardCopy(plat::TObject* Sender, bool& Allow)
{
    if (!FGrid.OnClipboardCopy)
        return true;
    return FGrid.FireAlive([&] { FGrid.OnClipboardCopy(Sender, Allow); });
}

bool TInplaceEditHostAdapter::FireClipboardCut(plat::TObject* Sender, bool& Allow)
{
    if (!FGrid.OnClipboardCut)
        return true;
    return FGrid.FireAlive([&] { FGrid.OnClipboardCut(Sender, Allow); });
}

// The handler gets the column as a real index and the row as a shown one.
bool TInplaceEditHostAdapter::FireClipboardAfterPasteCell(plat::TObject* Sender, TRealCol ACol, TShownRow ARow,
                                                          const std::string& Value)
{
    if (!FGrid.OnClipboardAfterPasteCell)
        return true;
    return FGrid.FireAlive([&] { FGrid.OnClipboardAfterPasteCell(Sender, ACol.Index(), ARow.Index(), Value); });
}

bool TInplaceEditHostAdapter::SetCurrentCell(const std::string& Value)
{
    return FGrid.FireAlive([&] { FGrid.SetCurrentCell(Value); });
}

bool TInplaceEditHostAdapter::SetCurrentEditText(const std::string& Value)
{
    return FGrid.FireAlive([&] { FGrid.SetCurrentEditText(Value); });
}

bool TInplaceEditHostAdapter::AdvanceToNextCell(TShownCol ACol, TShownRow ARow, bool DoEdit, bool Again,
                                                bool Forward, bool AutoEdit, bool Force)
{
    return FGrid.FireAlive(
        [&] { FGrid.AdvanceToNextCell(ACol.Index(), ARow.Index(), DoEdit, Again, Forward, AutoEdit, Force); });
}

// Value and Allow go by reference, so the handler can rewrite the pasted text or veto it. With no
// handler, both stay as passed and true is returned.
bool TInplaceEditHostAdapter::FireClipboardBeforePasteCell(plat::TObject* Sender, TRealCol ACol, TShownRow ARow,
                                                           std::string& Value, bool& Allow)
{
    return !FGrid.OnClipboardBeforePasteCell ||
           FGrid.FireAlive(
               [&] { FGrid.OnClipboardBeforePasteCell(Sender, ACol.Index(), ARow.Index(), Value, Allow); });
}

}  // namespace skelda::grid
