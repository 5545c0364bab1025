/*
 * Adapts the grid control for the interaction layer. Shown column and row types are unwrapped to
 * plain indices and passed to FGrid, while mouse actions, navigation, look and edit flags are read
 * from FState. Calls that can reach grid behaviour or user handlers are wrapped in FGrid.FireAlive
 * and return its bool. ValidateEditText and ComboChangeEvents use a false result to stop early.
 * CellText, CellEditQuery and LinkUnder map the column through ToReal, while the positioning,
 * repaint and focus calls pass the shown index unchanged.
 */
#include "grid/model/hosts/TGridInteractionAnswers.h"

#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/editing/mouse/TMouseMoveHost.h"
#include "grid/painting/GridMiniHtml.h"
#include "foundation/text/TextKinds.h"
#include "grid/cells/TCellVisualProperties.h"
#include "grid/settings/TMouseActions.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"

namespace skelda::grid {

using namespace foundation;

// Hands back FireAlive's result unchanged, like the other setters wrapped this way, so the caller
// can tell whether the call went through.
bool TGridInteractionAnswers::SetLeftCol(TShownCol Value)
{
    return FGrid.FireAlive([&] { FGrid.SetLeftCol(Value.Index()); });
}

bool TGridInteractionAnswers::SetTopRow(TShownRow Value)
{
    return FGrid.FireAlive([&] { FGrid.SetTopRow(Value.Index()); });
}
int TGridInteractionAnswers::ColWidth(TShownCol ACol) const { return FGrid.GetColWidths(ACol.Index()); }
int TGridInteractionAnswers::RowHeight(TShownRow ARow) const { return FGrid.GetRowHeights(ARow.Index()); }
int TGridInteractionAnswers::GridLineWidth() const { return FGrid.GetGridLineWidth(); }
int TGridInteractionAnswers::ClientWidth() const { return FGrid.GetClientWidth(); }
int TGridInteractionAnswers::ClientHeight() const { return FGrid.GetClientHeight(); }

plat::TRect TGridInteractionAnswers::CellRect(TShownCol ACol, TShownRow ARow) const
{
    return FGrid.CellRect(ACol.Index(), ARow.Index());
}

// MouseCoord marks a point outside any cell with a negative coordinate, so a negative value on
// either axis gives no cell. For example, (-1, 3) gives nullopt.
std::optional<TShownCell> TGridInteractionAnswers::MouseToCell(int X, int Y) const
{
    const plat::TGridCoord Cell = FGrid.MouseCoord(X, Y);
    if (Cell.X < 0 || Cell.Y < 0)
        return std::nullopt;
    return TShownCell{TShownCol(Cell.X), TShownRow(Cell.Y)};
}

// Text is fetched by real column, so the shown column is mapped through ToReal first. The row
// index is used as given.
std::string TGridInteractionAnswers::CellText(TShownCol ACol, TShownRow ARow) const
{
    return FGrid.GetCellText(ToReal(ACol).Index(), ARow.Index());
}

bool TGridInteractionAnswers::RightToLeft() const { return FGrid.UseRightToLeftAlignment(); }

void TGridInteractionAnswers::SetSelection(const plat::TGridRect& Value) { FGrid.SetSelection(Value); }
plat::TGridState TGridInteractionAnswers::GridState() const { return FGrid.GetGridState(); }
void TGridInteractionAnswers::SetGridState(plat::TGridState Value) { FGrid.SetGridState(Value); }

plat::TGridOptions TGridInteractionAnswers::Options() const { return FGrid.GetOptions(); }
bool TGridInteractionAnswers::SetOptions(plat::TGridOptions Value)
{
    return FGrid.FireAlive([&] { FGrid.SetOptions(Value); });
}
// Dereferences FState's pointers without a check, so these three accessors need FState to hold all
// of them.
const TMouseActions& TGridInteractionAnswers::MouseActions() const { return *FState.MouseActions; }
const TNavigation& TGridInteractionAnswers::Navigation() const { return *FState.Navigation; }
const TControlLook& TGridInteractionAnswers::ControlLook() const { return *FState.ControlLook; }
bool TGridInteractionAnswers::Designing() const { return FGrid.ComponentState().Contains(plat::csDesigning); }
plat::TPoint TGridInteractionAnswers::ClientToScreen(plat::TPoint P) const { return FGrid.ClientToScreen(P); }

void TGridInteractionAnswers::InvalidateCell(TShownCol ACol, TShownRow ARow)
{
    FGrid.RepaintCell(ACol.Index(), ARow.Index());
}
void TGridInteractionAnswers::InvalidateRow(TShownRow ARow) { FGrid.RepaintRow(ARow.Index()); }
void TGridInteractionAnswers::InvalidateCol(TShownCol ACol) { FGrid.RepaintCol(ACol.Index()); }
void TGridInteractionAnswers::InvalidateGrid() { FGrid.Invalidate(); }
bool TGridInteractionAnswers::HideInplaceEdit()
{
    return FGrid.FireAlive([this] { FGrid.HideInplaceEdit(); });
}

bool TGridInteractionAnswers::ShowInplaceEdit()
{
    return FGrid.FireAlive([this] { FGrid.ShowInplaceEdit(); });
}

// The lambda captures CanEdit by reference, so whatever CanEditCellCheck writes reaches the caller
// through the out parameter.
bool TGridInteractionAnswers::CellEditQuery(TShownCol ACol, TShownRow ARow, bool& CanEdit)
{
    return FGrid.FireAlive([&] { FGrid.CanEditCellCheck(ToReal(ACol).Index(), ARow.Index(), CanEdit); });
}

bool TGridInteractionAnswers::EditMode() const { return FState.Edit.EditMode; }
void TGridInteractionAnswers::SetForceSel(bool Value) { FGrid.SetForceSel(Value); }

bool TGridInteractionAnswers::SetCol(TShownCol ACol)
{
    return FGrid.FireAlive([&] { FGrid.SetCol(ACol.Index()); });
}

bool TGridInteractionAnswers::SetRow(TShownRow ARow)
{
    return FGrid.FireAlive([&] { FGrid.SetRow(ARow.Index()); });
}

bool TGridInteractionAnswers::FocusCell(TShownCol ACol, TShownRow ARow)
{
    return FGrid.FireAlive([&] { FGrid.FocusCell(ACol.Index(), ARow.Index()); });
}

bool TGridInteractionAnswers::MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    return FGrid.FireAlive([&] { FGrid.MouseDown(Button, Shift, X, Y); });
}

bool TGridInteractionAnswers::MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    return FGrid.FireAlive([&] { FGrid.MouseUp(Button, Shift, X, Y); });
}

// The handler is optional. When none is set, FireAlive still runs the empty lambda, and its result
// is returned.
bool TGridInteractionAnswers::EndRowSizeEvent(int ARow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnEndRowSize)
            FGrid.OnEndRowSize(&FGrid, ARow);
    });
}

// Takes the row before the column and passes them to OnDblClickCell in that same order, unlike
// RadioButtonClickEvent.
bool TGridInteractionAnswers::DblClickCellEvent(int ARow, int ACol)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnDblClickCell)
            FGrid.OnDblClickCell(&FGrid, ARow, ACol);
    });
}

bool TGridInteractionAnswers::RadioButtonClickEvent(int ACol, int ARow)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnRadioButtonClick)
            FGrid.OnRadioButtonClick(&FGrid, ACol, ARow);
    });
}

// Key is passed by reference, so a handler that changes it changes the caller's key as well.
bool TGridInteractionAnswers::OwnerKeyDown(unsigned& Key, plat::TShiftState Shift)
{
    return FGrid.FireAlive([&] {
        if (FGrid.OnKeyDown)
            FGrid.OnKeyDown(&FGrid, Key, Shift);
    });
}

// Under right-to-left alignment the editor starts one pixel further right. A cell whose Left is
// 100 gives an editor Left of 101.
plat::TRect TGridInteractionAnswers::EditorBounds(TShownCol ACol, TShownRow ARow) const
{
    plat::TRect R = CellRect(ACol, ARow);
    if (FGrid.UseRightToLeftAlignment())
        ++R.Left;
    return R;
}

// Starts with the grid's colour and font, then lets GetVisualProperties override both for the
// cell. Font is changed in place for the caller, and the resulting brush colour is returned.
plat::TColor TGridInteractionAnswers::EditorColors(int ACol, int ARow, plat::TFont& Font)
{
    TCellVisualProperties Visual;
    plat::TBrush Brush;
    Brush.SetColor(FGrid.GetColor());
    Font.Assign(FGrid.Font());
    plat::TGridDrawState State;
    FGrid.GetVisualProperties(ACol, ARow, Visual, Font, Brush, true, false, false, State);
    return Brush.GetColor();
}

// Copies the lookup items into a plain vector, reserving the count first. An empty lookup list
// gives an empty vector.
std::vector<std::string> TGridInteractionAnswers::LookupList() const
{
    const plat::TStringList& Items = FGrid.LookupItems();
    std::vector<std::string> List;
    List.reserve(static_cast<std::size_t>(Items.Count()));
    for (int I = 0; I < Items.Count(); ++I)
        List.push_back(Items.GetStrings(I));
    return List;
}

bool TGridInteractionAnswers::ValidateEditText(const std::string& Value, bool& Accepted)
{
    // The value stands unless validation corrects it. Validation leaves NewCellText alone when no
    // unvalidated edit is under way (a second Enter after an accepted one), and an override of
    // ValidateCell may not set it: the editor would otherwise take back an older text.
    FState.Edit.NewCellText = Value;
    // When FireAlive returns false, the method returns straight away without EndAcceptedEdit, so
    // the edit stays open and Accepted keeps whatever was last assigned.
    if (!FGrid.FireAlive([&] { Accepted = FGrid.ValidateCell(Value); }))
        return false;
    EndAcceptedEdit(Accepted);
    return true;
}

bool TGridInteractionAnswers::ComboChangeEvents(int ARealCol, int ARow, int ItemIndex, const std::string& Value,
                                                plat::TObject* Object)
{
    // OnComboChange runs first. If it is set and FireAlive returns false, OnComboObjectChange is
    // skipped. With neither handler set, the result is true.
    if (FGrid.OnComboChange &&
        !FGrid.FireAlive([&] { FGrid.OnComboChange(&FGrid, ARealCol, ARow, ItemIndex, Value); }))
        return false;
    if (FGrid.OnComboObjectChange)
        return FGrid.FireAlive([&] { FGrid.OnComboObjectChange(&FGrid, ARealCol, ARow, ItemIndex, Value, Object); });
    return true;
}

void TGridInteractionAnswers::EndAcceptedEdit(bool Accepted)
{
    // Also where an override of ValidateCell left the edit open: closing the editor later would
    // validate the accepted value a second time.
    if (Accepted)
        FState.Edit.Editing = false;
}

// Reports the link under point P in an HTML cell. Text that is not HTML returns a default hit with
// Html left unset.
TLinkHit TGridInteractionAnswers::LinkUnder(TShownCol ACol, TShownRow ARow, plat::TPoint P)
{
    TLinkHit Hit;
    const TRealCol RealCol = ToReal(ACol);
    const std::string Text = FGrid.GetCellText(RealCol.Index(), ARow.Index());
    if (GetTextKind(Text, FGrid.GetEnableHTML()) != tkHtml)
        return Hit;
    Hit.Html = true;
    // The place the painter gives the text.
    plat::TRect R = CellRect(ACol, ARow);
    const plat::TPoint Offset = FGrid.GetXYOffset();
    // The left edge moves by the X offset less one and the top by the Y offset. The right edge
    // shrinks only when the offset is not limited to top-left. Cell 10..110 with offset (2,3)
    // gives Left 11, Right 108, Top +3.
    if (!FGrid.GetXYOffsetTopLeftOnly())
        R.Right -= Offset.X;
    R.Left += Offset.X - 1;
    R.Top += Offset.Y;
    plat::TCanvas& Canvas = FGrid.Canvas();
    // GetFontProperties writes the cell's font into the canvas font. That font is saved here and
    // restored after the hit test so that later painting sees the original.
    plat::TFont Saved;
    Saved.Assign(Canvas.Font());
    plat::TBrush Brush;
    FGrid.GetFontProperties(ACol.Index(), RealCol.Index(), ARow.Index(), Brush, Canvas.Font(), {});
    // Starts from the cell's HTML roles and replaces images and link colour with the grid's
    // current settings, clearing Layouts.
    TGridHtmlRoles Roles = FGrid.HtmlRoles(ACol, ARow);
    Roles.Images = FGrid.GetGridImages();
    Roles.LinkColor = FGrid.GetURLColor();
    Roles.Layouts = nullptr;
    const bool Scrolled = FGrid.HasScrollBar(RealCol.Index(), ARow.Index());
    // In a scrolled cell the point is shifted by the scroll position so it is measured against the
    // whole text. P.Y 20 with scroll 50 is tested at 70.
    const int ScrolledPx = Scrolled ? FGrid.GetScrollPosition(RealCol.Index(), ARow.Index()) : 0;
    const TGridHtmlHit Found = LocateGridHtml(Canvas, Text, R, Roles, {P.X, P.Y + ScrolledPx});
    Canvas.Font().Assign(Saved);
    // Only anchor, title and link index are copied from the locate result. Html was already set
    // above.
    Hit.Anchor = Found.Anchor;
    Hit.Title = Found.Title;
    Hit.LinkIndex = Found.LinkIndex;
    return Hit;
}

}  // namespace skelda::grid
