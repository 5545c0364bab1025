// The in-place editor over plain cells: made on the first edit, its settings and events, and how
// the grid answers TInplaceEditHost.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/editing/inplace/TVezInplaceEdit.h"
#include "grid/model/TVezEzuzorEvadInteractionHost.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TColumnSize.h"
#include "grid/settings/TMouseActions.h"
#include "grid/settings/TSizeWhileTyping.h"
#include "grid/support/OnExit.h"
#include "foundation/text/LineBreakForms.h"
#include "foundation/text/LocaleSettings.h"
#include "platform/controls/core/MessageDelivery.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TCanvas.h"

#include <algorithm>

namespace skelda::grid {

namespace {

// Room around the typed text: the editor's text rectangle keeps 3 pixels off its left edge and
// 2 off its right one, and a grid line follows.
constexpr int TypingMarginPx = 8;

}  // namespace

TVezInplaceEdit* TVezEzuzorEvad::NormalEdit() const
{
    return dynamic_cast<TVezInplaceEdit*>(InplaceEditor());
}

plat::TInplaceEdit* TVezEzuzorEvad::CreateEditor()
{
    return new TVezInplaceEdit(this, *FInteraction);
}

// ---- TInplaceEditHost -----------------------------------------------------------------------------

char32_t TVezEzuzorEvad::TInteractionHost::ThousandSeparator() const
{
    return static_cast<unsigned char>(UtilThousandSeparator());
}

std::vector<std::string> TVezEzuzorEvad::TInteractionHost::LookupItems() const
{
    const plat::TStringList& items = FGrid.LookupItems();
    std::vector<std::string> result;
    result.reserve(static_cast<std::size_t>(items.Count()));
    for (int i = 0; i < items.Count(); ++i)
        result.push_back(items.GetStrings(i));
    return result;
}

void TVezEzuzorEvad::TInteractionHost::AddLookupItem(const std::string& Value)
{
    FGrid.LookupItems().Add(Value);
}

bool TVezEzuzorEvad::TInteractionHost::SizeWhileTypingWidth() const
{
    return FGrid.SizeWhileTyping().GetWidth();
}

bool TVezEzuzorEvad::TInteractionHost::SizeWhileTypingHeight() const
{
    return FGrid.SizeWhileTyping().GetHeight();
}

bool TVezEzuzorEvad::TInteractionHost::DisjunctRowSelect() const
{
    return FGrid.FState->MouseActions->GetDisjunctRowSelect();
}

void TVezEzuzorEvad::TInteractionHost::SetAdvanceDirection(TAdvanceDirection Value)
{
    FGrid.FState->Navigation->SetAdvanceDirection(Value);
}

void TVezEzuzorEvad::TInteractionHost::CellLook(int ACol, int ARow, plat::TColor& Color, plat::TFont& Font,
                                                plat::TAlignment& Alignment)
{
    TCellVisualProperties visual;
    plat::TBrush brush;
    brush.SetColor(Color);
    plat::TGridDrawState state;
    FGrid.GetVisualProperties(ACol, ARow, visual, Font, brush, true, false, false, state);
    Color = brush.GetColor();
    Alignment = visual.HAlign;
}

bool TVezEzuzorEvad::TInteractionHost::ValidateEdit(const std::string& Value, bool& Accepted)
{
    // The value stands unless validation corrects it. Validation leaves NewCellText alone when no
    // unvalidated edit is under way (a second Enter after an accepted one), and an override of
    // ValidateCell may not set it: the editor would otherwise take back an older text.
    FGrid.FState->Edit.NewCellText = Value;
    return FGrid.FireAlive([&] { Accepted = FGrid.ValidateCell(Value); });
}

void TVezEzuzorEvad::TInteractionHost::PostKeyToGrid(unsigned Key)
{
    plat::PostMessage(&FGrid, plat::WM_KEYDOWN, Key, 0);
}

void TVezEzuzorEvad::TInteractionHost::ReselectCurrentRow()
{
    FGrid.ClearRowSelect();
    FGrid.SetRowSelect(FGrid.GetRow(), true);
}

void TVezEzuzorEvad::TInteractionHost::SizeColumnToContent(int ACol)
{
    // The text being typed is not in the cell yet: the column grows to the widest line of the
    // editor's text, never shrinks.
    const TVezInplaceEdit* editor = FGrid.NormalEdit();
    if (!editor)
        return;
    plat::TCanvas& canvas = FGrid.Canvas();
    canvas.Font().Assign(editor->Font());
    int widestPx = 0;
    std::string text = editor->GetText();
    while (!text.empty())
        widestPx = std::max(widestPx, canvas.TextWidth(CutFirstLine(text, true)));
    const int neededPx = widestPx + TypingMarginPx;
    if (neededPx > FGrid.GetColWidths(ACol))
        FGrid.SetColWidths(ACol, neededPx);
}

bool TVezEzuzorEvad::TInteractionHost::FitRowWhileTyping(int ARow)
{
    TColumnSize& columnSize = FGrid.ColumnSize();
    const bool synch = columnSize.GetSynchWithGrid();
    columnSize.SetSynchWithGrid(false);
    {
        TOnExit restore([&] { columnSize.SetSynchWithGrid(synch); });
        FGrid.AutoSizeRow(ARow, 0);
    }
    return FGrid.FireAlive([&] { FGrid.FHost->EndRowSize(ARow); });
}

bool TVezEzuzorEvad::TInteractionHost::GrowRowForLines(int ARow, int Lines)
{
    if (Lines < FGrid.GetMaxRowLines(ARow))
        return FitRowWhileTyping(ARow);
    TColumnSize& columnSize = FGrid.ColumnSize();
    const bool synch = columnSize.GetSynchWithGrid();
    columnSize.SetSynchWithGrid(false);
    {
        TOnExit restore([&] { columnSize.SetSynchWithGrid(synch); });
        FGrid.Canvas().Font().Assign(FGrid.Font());
        const int lineHeightPx = FGrid.Canvas().TextHeight("gh");
        FGrid.SetRowHeights(ARow, std::max(FGrid.GetRowHeights(ARow), Lines * lineHeightPx + 4));
    }
    return FGrid.FireAlive([&] { FGrid.FHost->EndRowSize(ARow); });
}

bool TVezEzuzorEvad::TInteractionHost::FireEditChange(int ACol, int ARow, const std::string& Value)
{
    if (!FGrid.OnEditChange)
        return true;
    return FGrid.FireAlive([&] { FGrid.OnEditChange(&FGrid, ACol, ARow, Value); });
}

bool TVezEzuzorEvad::TInteractionHost::FireDblClickCell(int ARow, int ACol)
{
    return DblClickCell(ARow, ACol);
}

bool TVezEzuzorEvad::TInteractionHost::FireClipboardCopy(plat::TObject* Sender, bool& Allow)
{
    if (!FGrid.OnClipboardCopy)
        return true;
    return FGrid.FireAlive([&] { FGrid.OnClipboardCopy(Sender, Allow); });
}

bool TVezEzuzorEvad::TInteractionHost::FireClipboardCut(plat::TObject* Sender, bool& Allow)
{
    if (!FGrid.OnClipboardCut)
        return true;
    return FGrid.FireAlive([&] { FGrid.OnClipboardCut(Sender, Allow); });
}

bool TVezEzuzorEvad::TInteractionHost::FireClipboardPaste(plat::TObject* Sender, bool& Allow)
{
    if (!FGrid.OnClipboardPaste)
        return true;
    return FGrid.FireAlive([&] { FGrid.OnClipboardPaste(Sender, Allow); });
}

bool TVezEzuzorEvad::TInteractionHost::FireClipboardBeforePasteCell(plat::TObject* Sender, int ACol, int ARow,
                                                                    std::string& Value, bool& Allow)
{
    if (!FGrid.OnClipboardBeforePasteCell)
        return true;
    return FGrid.FireAlive([&] { FGrid.OnClipboardBeforePasteCell(Sender, ACol, ARow, Value, Allow); });
}

bool TVezEzuzorEvad::TInteractionHost::FireClipboardAfterPasteCell(plat::TObject* Sender, int ACol, int ARow,
                                                                   const std::string& Value)
{
    if (!FGrid.OnClipboardAfterPasteCell)
        return true;
    return FGrid.FireAlive([&] { FGrid.OnClipboardAfterPasteCell(Sender, ACol, ARow, Value); });
}

}  // namespace skelda::grid
