/*
 * Answers the cell painters' and look settings' questions about the grid by forwarding each one to
 * the grid object FGrid, mostly unwrapping the typed column and row into plain indices with
 * Index(). A few calls hand the typed values over unchanged where the grid accepts them itself.
 * The only added logic is a clamp on node levels, the right-to-left switch read from FState, class
 * checks on a cell's graphic object, and owner events that fire only when assigned. The adapter
 * declares no fields of its own: everything is read from or written to the grid and state reached
 * through its bases.
 */
#include "grid/model/hosts/TCellPainterHostAdapter.h"

#include "foundation/ColorTones.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/settings/TGridProgressAppearance.h"
#include "grid/support/TCellGraphic.h"
#include "platform/graphics/TImageList.h"
#include "platform/graphics/TPen.h"

#include <algorithm>

namespace skelda::grid {

// ---- TLookSettingsHost ------------------------------------------------------------------------

void TCellPainterHostAdapter::RepaintGrid() { FGrid.Invalidate(); }
// The indicator shows in the current row's first cell.
void TCellPainterHostAdapter::RepaintRowIndicator() { FGrid.RepaintCell(0, CurrentRow().Index()); }
bool TCellPainterHostAdapter::IsUpdating() const { return FGrid.Updating(); }
bool TCellPainterHostAdapter::IsLoading() const { return FGrid.IsLoading(); }

// ---- The grid's state -------------------------------------------------------------------------

plat::TGridOptions TCellPainterHostAdapter::Options() const { return FGrid.GetOptions(); }
bool TCellPainterHostAdapter::HasFocus() const { return FGrid.Focused(); }
bool TCellPainterHostAdapter::IsEnabled() const { return FGrid.GetEnabled(); }
// True only while the grid's component state carries csDesigning, which is never the case in a
// running program.
bool TCellPainterHostAdapter::IsDesigning() const { return FGrid.ComponentState().Contains(plat::csDesigning); }
bool TCellPainterHostAdapter::IsWinXP() const { return FGrid.IsWinXP(); }

// ---- Colours, font and geometry ---------------------------------------------------------------

plat::TColor TCellPainterHostAdapter::GridColor() const { return FGrid.GetColor(); }
plat::TColor TCellPainterHostAdapter::FixedColor() const { return FGrid.GetFixedColor(); }
const plat::TFont& TCellPainterHostAdapter::GridFont() const { return FGrid.Font(); }
int TCellPainterHostAdapter::GridLineWidth() const { return FGrid.GetGridLineWidth(); }
// Heights are looked up by shown row, like every geometry answer in this group.
int TCellPainterHostAdapter::RowHeight(TShownRow ARow) const { return FGrid.GetRowHeights(ARow.Index()); }
plat::TRect TCellPainterHostAdapter::CellRect(TShownCol ACol, TShownRow ARow) const
{
    return FGrid.CellRect(ACol.Index(), ARow.Index());
}
int TCellPainterHostAdapter::ClientWidth() const { return FGrid.GetClientWidth(); }
int TCellPainterHostAdapter::ClientHeight() const { return FGrid.GetClientHeight(); }
// Positions come from the column axis as 64-bit offsets, wider than the int used for widths and
// client sizes.
std::int64_t TCellPainterHostAdapter::ColPosition(TShownCol ACol) const
{
    return FGrid.ColAxis().Position(ACol.Index());
}
std::int64_t TCellPainterHostAdapter::RowPosition(TShownRow ARow) const
{
    return FGrid.RowAxis().Position(ARow.Index());
}

// ---- Cells ------------------------------------------------------------------------------------

const TCellProperties* TCellPainterHostAdapter::CellRecord(TRealCol ACol, TShownRow ARow) const
{
    // HasCellProperties is checked first so the lookup only runs for cells that have a record; a
    // cell without one answers nullptr.
    return FGrid.HasCellProperties(ACol.Index(), ARow.Index()) ? FGrid.FindCellProperties(ACol.Index(), ARow.Index())
                                                               : nullptr;
}
const TCellGraphic* TCellPainterHostAdapter::CellGraphic(TRealCol ACol, TShownRow ARow) const
{
    // dynamic_cast gives nullptr both for no object and for an object of another class, so
    // painters only ever receive a TCellGraphic.
    return dynamic_cast<const TCellGraphic*>(FGrid.GetGraphicObject(ACol.Index(), ARow.Index()));
}
const std::string& TCellPainterHostAdapter::RawText(TRealCol ACol, TShownRow ARow) const
{
    return FGrid.GetRawCell(ACol.Index(), ARow.Index());
}
std::string TCellPainterHostAdapter::CellText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellText(ACol.Index(), ARow.Index());
}
TCellType TCellPainterHostAdapter::CellType(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetCellType(ACol.Index(), ARow.Index());
}
bool TCellPainterHostAdapter::IsFixedCell(TRealCol ACol, TShownRow ARow)
{
    return FGrid.IsFixed(ACol.Index(), ARow.Index());
}
bool TCellPainterHostAdapter::RowModified(TShownRow ARow) const { return FGrid.GetRowModified(ARow.Index()); }
bool TCellPainterHostAdapter::RowDisabled(TShownRow ARow) const
{
    // A row counts as disabled only while the grid uses enabled rows. With UseEnabledRows off,
    // every row paints enabled whatever its own flag says.
    return FGrid.GetUseEnabledRows() && !FGrid.GetRowEnabled(ARow.Index());
}
// A hidden column keeps its width at the place it would take.
int TCellPainterHostAdapter::RealColWidth(TRealCol ACol) const { return FGrid.GetColWidths(ToShown(ACol).Index()); }

// ---- Cell objects -----------------------------------------------------------------------------

plat::TImageList* TCellPainterHostAdapter::GridImages(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetGridImages(ACol.Index(), ARow.Index());
}
// Unlike most forwards here, this call and the next two hand the typed column and row to the grid
// unchanged, without Index().
int TCellPainterHostAdapter::CellIntValue(TRealCol ACol, TShownRow ARow) { return FGrid.CellIntValue(ACol, ARow); }
double TCellPainterHostAdapter::CellFloatValue(TRealCol ACol, TShownRow ARow)
{
    return FGrid.CellFloatValue(ACol, ARow);
}
std::string TCellPainterHostAdapter::CheckTrueText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.CheckTrueText(ACol, ARow);
}
void TCellPainterHostAdapter::StoreButtonOffset(TRealCol ACol, TShownRow ARow, double Offset)
{
    // The offset is kept only when the cell holds a TCellGraphic. With no object, or an object of
    // another class, it is dropped without notice.
    if (auto* Object = dynamic_cast<TCellGraphic*>(FGrid.GetGraphicObject(ACol.Index(), ARow.Index())))
        Object->SetCellValue(Offset);
}
// The mouse handling keeps one hovered cell; a button there shows hot.
std::optional<TShownCell> TCellPainterHostAdapter::HoverButtonCell() const { return FState.HoverCell; }
int TCellPainterHostAdapter::NodeIndent(TShownRow ARow) { return FGrid.GetNodeIndent(ARow.Index()); }
const TCellNode& TCellPainterHostAdapter::CellNode() const { return FGrid.CellNode(); }
bool TCellPainterHostAdapter::HasNodes() { return FGrid.HasNodes(); }
// A negative level is read as 0 (for example -1 gives 0), so painters never see a level below 0.
int TCellPainterHostAdapter::NodeLevel(TShownRow ARow) { return std::max(FGrid.GetRowLevel(ARow.Index()), 0); }
int TCellPainterHostAdapter::NodeSpanType(TShownRow ARow) { return FGrid.GetNodeSpanType(ARow.Index()); }
const TGridProgressAppearance& TCellPainterHostAdapter::ProgressAppearance() const
{
    return FGrid.ProgressAppearance();
}
// Unset until SetColorTones gives some.
const foundation::TColorTones& TCellPainterHostAdapter::ColorTones() const { return FGrid.GetColorTones(); }
bool TCellPainterHostAdapter::UseRightToLeftAlignment() const
{
    // Right-to-left holds only while the grid uses it and FState.FooterLeftToRight is unset. With
    // that flag set, the answer is false even for a right-to-left grid.
    return FGrid.UseRightToLeftAlignment() && !FState.FooterLeftToRight;
}
plat::TCanvas& TCellPainterHostAdapter::MeasureCanvas() { return FGrid.Canvas(); }
// Hands out the grid itself, the same object the events below pass as their first argument.
plat::TObject* TCellPainterHostAdapter::GridObject() { return &FGrid; }

// ---- The owner's questions --------------------------------------------------------------------

void TCellPainterHostAdapter::QueryCellColor(TRealCol ACol, TShownRow ARow, plat::TFont& AFont, plat::TBrush& ABrush,
                                             plat::TGridDrawState AState)
{
    // The font and brush are passed by reference so the grid can change them in place; the painter
    // then draws with whatever comes back.
    FGrid.QueryCellColor(ACol.Index(), ARow.Index(), AFont, ABrush, AState);
}
void TCellPainterHostAdapter::CellPrintColor(TRealCol ACol, TShownRow ARow, plat::TFont& AFont, plat::TBrush& ABrush,
                                             plat::TGridDrawState AState)
{
    FGrid.GetCellPrintColor(ACol.Index(), ARow.Index(), AFont, ABrush, AState);
}
void TCellPainterHostAdapter::QueryCellAlignment(TRealCol ACol, TShownRow ARow, plat::TAlignment& HAlign,
                                                 TVAlignment& VAlign)
{
    FGrid.QueryCellAlignment(ACol.Index(), ARow.Index(), HAlign, VAlign);
}
void TCellPainterHostAdapter::CellWordWrap(TRealCol ACol, TShownRow ARow, bool& WordWrap)
{
    FGrid.GetCellWordWrap(ACol.Index(), ARow.Index(), WordWrap);
}
void TCellPainterHostAdapter::CellBorder(TRealCol ACol, TShownRow ARow, TCellBorders& Borders, plat::TPen& APen)
{
    FGrid.GetCellBorder(ACol.Index(), ARow.Index(), Borders, APen);
}
void TCellPainterHostAdapter::QueryPasswordCell(TRealCol ACol, TShownRow ARow, bool& IsPassword)
{
    FGrid.QueryPasswordCell(ACol.Index(), ARow.Index(), IsPassword);
}
void TCellPainterHostAdapter::CanEditCellCheck(TRealCol ACol, TShownRow ARow, bool& CanEdit)
{
    FGrid.CanEditCellCheck(ACol.Index(), ARow.Index(), CanEdit);
}
bool TCellPainterHostAdapter::HasComboBox(TRealCol ACol, TShownRow ARow)
{
    return FGrid.HasComboBox(ACol.Index(), ARow.Index());
}
bool TCellPainterHostAdapter::HasSpinEdit(TRealCol ACol, TShownRow ARow)
{
    return FGrid.HasSpinEdit(ACol.Index(), ARow.Index());
}
bool TCellPainterHostAdapter::FilterItems(TRealCol ACol) { return FGrid.HasFilterItems(ACol.Index()); }
bool TCellPainterHostAdapter::CanShowFixedDropDown(TRealCol ACol) { return FGrid.CanShowFixedDropDown(ACol.Index()); }
std::string TCellPainterHostAdapter::FormattedCellText(TRealCol ACol, TShownRow ARow)
{
    return FGrid.GetFormattedCellText(ACol.Index(), ARow.Index());
}
TGridHtmlRoles TCellPainterHostAdapter::HtmlRoles(TShownCol ACol, TShownRow ARow)
{
    // HtmlRoles takes the typed shown column and row directly rather than plain indices.
    return FGrid.HtmlRoles(ACol, ARow);
}
// The grid's look is virtual: a descendant may decide a cell's look its own way.
void TCellPainterHostAdapter::VisualProperties(TShownCol ACol, TShownRow ARow, TCellVisualProperties& Visual,
                                               plat::TFont& AFont, plat::TBrush& ABrush, bool WithSelection,
                                               bool Print, plat::TGridDrawState& AState)
{
    // The true ahead of WithSelection is fixed here, because the host interface gives painters no
    // parameter for it.
    FGrid.GetVisualProperties(ACol.Index(), ARow.Index(), Visual, AFont, ABrush, true, WithSelection, Print, AState);
}

// ---- The owner's painting events --------------------------------------------------------------

bool TCellPainterHostAdapter::CellGradient(TRealCol ACol, TShownRow ARow, plat::TColor& Color, plat::TColor& ColorTo,
                                           plat::TColor& MirrorColor, plat::TColor& MirrorColorTo,
                                           TCellGradientDirection& Direction)
{
    // With no handler assigned, the answer is false and the colours and direction keep what the
    // caller put in. Otherwise the answer is true once the handler has had its chance to change
    // them.
    if (!FGrid.OnGetCellGradient)
        return false;
    // This event takes the row before the column, the reverse of most calls in this file.
    FGrid.OnGetCellGradient(&FGrid, ARow.Index(), ACol.Index(), Color, ColorTo, MirrorColor, MirrorColorTo, Direction);
    return true;
}
bool TCellPainterHostAdapter::FloatFormat(TRealCol ACol, TShownRow ARow, bool& IsFloat, std::string& Format)
{
    // Same pattern as CellGradient: false and untouched outputs when unassigned, and here the
    // column comes first.
    if (!FGrid.OnGetFloatFormat)
        return false;
    FGrid.OnGetFloatFormat(&FGrid, ACol.Index(), ARow.Index(), IsFloat, Format);
    return true;
}
void TCellPainterHostAdapter::CellBorderPens(TRealCol ACol, TShownRow ARow, plat::TPen& Left, plat::TPen& Top,
                                             plat::TPen& Right, plat::TPen& Bottom)
{
    // There is no result: with no handler the four pens keep what the caller gave. As with the
    // gradient event, the row comes before the column.
    if (FGrid.OnGetCellBorderProp)
        FGrid.OnGetCellBorderProp(&FGrid, ARow.Index(), ACol.Index(), Left, Top, Right, Bottom);
}
void TCellPainterHostAdapter::CustomCellBackground(plat::TCanvas& Canvas, TRealCol ACol, TShownRow ARow,
                                                   plat::TGridDrawState AState, const plat::TRect& Rect)
{
    // The trailing false is passed for every cell drawn through this host, both here and in
    // CustomCellDraw below.
    if (FGrid.OnCustomCellBkgDraw)
        FGrid.OnCustomCellBkgDraw(&FGrid, Canvas, ACol.Index(), ARow.Index(), AState, Rect, false);
}
void TCellPainterHostAdapter::CustomCellDraw(plat::TCanvas& Canvas, TRealCol ACol, TShownRow ARow,
                                             plat::TGridDrawState AState, const plat::TRect& Rect)
{
    if (FGrid.OnCustomCellDraw)
        FGrid.OnCustomCellDraw(&FGrid, Canvas, ACol.Index(), ARow.Index(), AState, Rect, false);
}
void TCellPainterHostAdapter::OwnerDrawCell(TRealCol ACol, TShownRow ARow, const plat::TRect& Rect,
                                            plat::TGridDrawState AState)
{
    if (FGrid.OnDrawCell)
        FGrid.OnDrawCell(&FGrid, ACol.Index(), ARow.Index(), Rect, AState);
}
// Only OnDrawCell and OnCustomCellDraw count. A grid with only OnCustomCellBkgDraw assigned
// answers false.
bool TCellPainterHostAdapter::HasCellDrawEvents() const { return FGrid.OnDrawCell || FGrid.OnCustomCellDraw; }

// ---- Repaints ---------------------------------------------------------------------------------

void TCellPainterHostAdapter::RepaintCell(TShownCol ACol, TShownRow ARow)
{
    // Both repaint calls go straight to the grid by shown index.
    FGrid.RepaintCell(ACol.Index(), ARow.Index());
}
void TCellPainterHostAdapter::RepaintCol(TShownCol ACol) { FGrid.RepaintCol(ACol.Index()); }

}  // namespace skelda::grid
