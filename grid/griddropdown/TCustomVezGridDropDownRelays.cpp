// The relays of the popup grid's events to the grid drop-down's OnGrid... events, and the
// connection of the grid's events at each opening.
#include "dropdowns/base/TDropDownForm.h"
#include "grid/griddropdown/TCustomVezGridDropDown.h"
#include "grid/griddropdown/TVezColGrid.h"
#include "grid/settings/TBalloonSettings.h"
#include "platform/graphics/TBrush.h"

#include <utility>

namespace skelda::grid {

using namespace dropdowns;

namespace {

// Calls the handler only when one is set. Each argument is forwarded as given, so reference
// arguments such as Allow, Hint or Res come back as the application's handler left them. With no
// handler they keep the value the caller passed in.
template <typename Event, typename... Args>
void Fire(const Event& Handler, Args&&... args)
{
    if (Handler)
        Handler(std::forward<Args>(args)...);
}

}  // namespace

// Each assignment replaces what the grid held for that event, so running this at every opening
// leaves one connection per event rather than piling them up. The grid's own earlier handlers are
// overwritten too.
void TCustomVezGridDropDown::ConnectGridEvents(TVezColGrid& Grid)
{
    // A grid event reaches the member function Relay of this drop-down with its arguments.
    const auto relay = [this](auto Relay) {
        // The outer lambda takes a member-function pointer and returns a generic lambda that calls
        // it on this drop-down. The argument types come from the event the result is stored in, so
        // an event whose signature does not fit its relay fails to build.
        return [this, Relay](auto&&... args) { (this->*Relay)(std::forward<decltype(args)>(args)...); };
    };
    using Self = TCustomVezGridDropDown;
    // Only the row reaches GridSelectCell. The column is dropped, and the bool is left as the grid
    // set it, so this connection never refuses a selection.
    Grid.OnSelectCell = [this](plat::TObject*, int, int ARow, bool&) { GridSelectCell(ARow); };
    Grid.OnSelect = [this](plat::TObject*) { GridSelect(); };
    // While the grid blocks focus, the popup form blocks its activation. When GetDropDownForm
    // returns null there is no form to tell and nothing happens.
    Grid.OnStartBlockFocus = [this](plat::TObject*) {
        if (TDropDownForm* form = GetDropDownForm())
            form->SetBlockActivate(true);
    };
    // Lifts the block set by OnStartBlockFocus on whichever form exists now, which need not be the
    // form that was blocked.
    Grid.OnEndBlockFocus = [this](plat::TObject*) {
        if (TDropDownForm* form = GetDropDownForm())
            form->SetBlockActivate(false);
    };
    Grid.OnAnchorClick = relay(&Self::GridAnchorClick);
    Grid.OnAnchorEnter = relay(&Self::GridAnchorEnter);
    Grid.OnAnchorExit = relay(&Self::GridAnchorExit);
    Grid.OnAnchorHint = relay(&Self::GridAnchorHint);
    Grid.OnButtonClick = relay(&Self::GridButtonClick);
    // The drop-down's own sort handling keeps the chosen item's row current.
    Grid.OnCanSort = [this](plat::TObject*, int, bool&) { SortStarting(); };
    // SortDone runs after the click that sorts and pairs with SortStarting, which runs when the
    // grid asks whether it may sort. DoSort is left as the grid set it.
    Grid.OnClickSort = [this](plat::TObject*, int) { SortDone(); };
    Grid.OnColumnSize = relay(&Self::GridColumnSize);
    Grid.OnColumnSizing = relay(&Self::GridColumnSizing);
    Grid.OnEndColumnSize = relay(&Self::GridEndColumnSize);
    Grid.OnRowSize = relay(&Self::GridRowSize);
    Grid.OnRowSizing = relay(&Self::GridRowSizing);
    Grid.OnEndRowSize = relay(&Self::GridEndRowSize);
    Grid.OnRowMove = relay(&Self::GridRowMove);
    Grid.OnRowMoving = relay(&Self::GridRowMoving);
    Grid.OnRowMoved = relay(&Self::GridRowMoved);
    Grid.OnColumnMove = relay(&Self::GridColumnMove);
    Grid.OnColumnMoving = relay(&Self::GridColumnMoving);
    Grid.OnColumnMoved = relay(&Self::GridColumnMoved);
    // Drawing events cost every cell's paint: connected only when the application wants them.
    Grid.OnCustomCellDraw = nullptr;
    // The event is cleared just before, so a relay connected at an earlier opening goes away once
    // the application removes its handler.
    if (OnGridCustomCellDraw)
        Grid.OnCustomCellDraw = relay(&Self::GridCustomCellDraw);
    // Same reset-then-connect step as for the cell drawing, for the background drawing.
    Grid.OnCustomCellBkgDraw = nullptr;
    if (OnGridCustomCellBkgDraw)
        Grid.OnCustomCellBkgDraw = relay(&Self::GridCustomCellBkgDraw);
    Grid.OnCellBalloon = relay(&Self::GridCellBalloon);
    Grid.OnGetAlignment = relay(&Self::GridGetAlignment);
    Grid.OnGetCellColor = relay(&Self::GridGetCellColor);
    Grid.OnGetCellGradient = relay(&Self::GridGetCellGradient);
    Grid.OnGetFloatFormat = relay(&Self::GridGetFloatFormat);
    Grid.OnGetEditorType = relay(&Self::GridGetEditorType);
    // The grid's OnGetEditorPropInt is the event behind GridGetEditorProp and so behind
    // OnGridGetEditorProp.
    Grid.OnGetEditorPropInt = relay(&Self::GridGetEditorProp);
    Grid.OnCanEditCell = relay(&Self::GridCanEditCell);
    Grid.OnEllipsClick = relay(&Self::GridEllipsClick);
    Grid.OnGetDisplText = relay(&Self::GridGetDiplText);
    Grid.OnGetFormat = relay(&Self::GridGetFormat);
    Grid.OnGridHint = relay(&Self::GridHint);
    Grid.OnOfficeHint = relay(&Self::GridOfficeHint);
    Grid.OnMouseMove = relay(&Self::GridMouseMove);
    Grid.OnMouseDown = relay(&Self::GridMouseDown);
    Grid.OnMouseUp = relay(&Self::GridMouseUp);
    // Showing the popup hands the grid's keys to ControlKeyDown, ControlKeyUp and
    // ControlKeyPress, which fire OnGridKeyDown, OnGridKeyUp and OnGridKeyPress.
    Grid.OnKeyUp = relay(&Self::GridKeyUp);
    Grid.OnRightClickCell = relay(&Self::GridRightClickCell);
    Grid.OnScrollHint = relay(&Self::GridScrollHint);
    Grid.OnTopLeftChanged = relay(&Self::GridTopLeftChanged);
    Grid.OnSearchEditChange = relay(&Self::GridSearchEditChange);
    Grid.OnAutoAddRow = relay(&Self::GridAutoAddRow);
    Grid.OnAutoInsertRow = relay(&Self::GridInsertRow);
    Grid.OnAutoInsertCol = relay(&Self::GridInsertCol);
    Grid.OnAutoDeleteRow = relay(&Self::GridDeleteRow);
    Grid.OnCanAddRow = relay(&Self::GridCanAddRow);
    Grid.OnCanInsertRow = relay(&Self::GridCanInsertRow);
    Grid.OnCanDeleteRow = relay(&Self::GridCanDeleteRow);
    // A lambda takes the relay's place here. State arrives by value, so the application's handler
    // cannot change it for the grid.
    Grid.OnCheckBoxClick = [this](plat::TObject* Sender, int ACol, int ARow, bool State) {
        GridCheckBoxClick(Sender, ACol, ARow, State);
    };
}

// Blocks the popup form's activation for exactly as long as the application's handler runs, and
// lifts it afterwards. The form is read before the handler, so the block is lifted on the same
// form it was set on.
template <typename Event, typename... Args>
void TCustomVezGridDropDown::FireBlockingActivation(const Event& Handler, Args&&... args)
{
    TDropDownForm* form = GetDropDownForm();
    // The handler may destroy this drop-down, so every access after it goes through this guard.
    const plat::TControlRef<> alive(this);
    if (form)
        form->SetBlockActivate(true);
    Fire(Handler, std::forward<Args>(args)...);
    // The handler may destroy the drop-down or leave it with another form. The saved pointer is
    // used only when both are unchanged; otherwise the block is not lifted on it.
    if (alive && form && GetDropDownForm() == form)
        form->SetBlockActivate(false);
}

// Anchor, button and ellipsis clicks go through FireBlockingActivation, so the popup's activation
// stays blocked while the application handles them. AutoHandle returns as the handler left it.
void TCustomVezGridDropDown::GridAnchorClick(plat::TObject* Sender, int ARow, int ACol, const std::string& Anchor,
                                             bool& AutoHandle)
{
    FireBlockingActivation(OnGridAnchorClick, Sender, ARow, ACol, Anchor, AutoHandle);
}

void TCustomVezGridDropDown::GridButtonClick(plat::TObject* Sender, int ACol, int ARow)
{
    FireBlockingActivation(OnGridButtonClick, Sender, ACol, ARow);
}

void TCustomVezGridDropDown::GridEllipsClick(plat::TObject* Sender, int ACol, int ARow, std::string& S)
{
    FireBlockingActivation(OnGridEllipsClick, Sender, ACol, ARow, S);
}

// VAlign passes through untouched. For ACol outside 0..Count-1, for example 3 with three columns
// or -1, HAlign keeps the value the grid passed in.
void TCustomVezGridDropDown::GridGetAlignment(plat::TObject* Sender, int ARow, int ACol, plat::TAlignment& HAlign,
                                              TVAlignment& VAlign)
{
    // The column's alignment is where the application's event starts from.
    if (ACol >= 0 && ACol < FColumns->Count())
        HAlign = FColumns->GetItem(ACol).GetAlignment();
    Fire(OnGridGetAlignment, Sender, ARow, ACol, HAlign, VAlign);
}

void TCustomVezGridDropDown::GridGetCellColor(plat::TObject* Sender, int ARow, int ACol, plat::TGridDrawState AState,
                                              plat::TBrush& ABrush, plat::TFont& AFont)
{
    // With a valid column the brush starts from the column's colour. AFont and out-of-range
    // columns keep what the grid supplied, and the handler may still change both.
    if (ACol >= 0 && ACol < FColumns->Count())
        ABrush.SetColor(FColumns->GetItem(ACol).GetColor());
    Fire(OnGridGetCellColor, Sender, ARow, ACol, AState, ABrush, AFont);
}

void TCustomVezGridDropDown::GridGetFloatFormat(plat::TObject* Sender, int ACol, int ARow, bool& IsFloat,
                                                std::string& FloatFormat)
{
    // Cleared first, so without a handler, or with one that sets nothing, the grid gets an empty
    // format rather than whatever the string held. IsFloat is not reset.
    FloatFormat.clear();
    Fire(OnGridGetFloatFormat, Sender, ACol, ARow, IsFloat, FloatFormat);
}

void TCustomVezGridDropDown::GridMouseMove(plat::TObject* Sender, plat::TShiftState Shift, int X, int Y)
{
    // The first movement after an opening switches the grid's balloons off and on again, so that
    // they start afresh in the popup.
    if (!FBalloonInit) {
        // Only an enabled balloon is toggled; a disabled one stays off.
        if (TVezColGrid* grid = FVezColGrid.Get(); grid && grid->Balloon().GetEnable()) {
            grid->Balloon().SetEnable(false);
            grid->Balloon().SetEnable(true);
        }
        // Set whether or not balloons were enabled, so the toggle is tried at most once until the
        // flag is cleared again.
        FBalloonInit = true;
    }
    Fire(OnGridMouseMove, Sender, Shift, X, Y);
}

void TCustomVezGridDropDown::GridTopLeftChanged(plat::TObject*)
{
    // The application's event gets the drop-down as sender, not the grid that scrolled.
    Fire(OnGridTopLeftChanged, this);
}

void TCustomVezGridDropDown::GridCheckBoxClick(plat::TObject* Sender, int ACol, int ARow, bool State)
{
    Fire(OnGridCheckBoxClick, Sender, ACol, ARow, State);
}

void TCustomVezGridDropDown::GridAnchorEnter(plat::TObject* Sender, int ARow, int ACol, const std::string& Anchor)
{
    Fire(OnGridAnchorEnter, Sender, ARow, ACol, Anchor);
}

void TCustomVezGridDropDown::GridAnchorExit(plat::TObject* Sender, int ARow, int ACol, const std::string& Anchor)
{
    Fire(OnGridAnchorExit, Sender, ARow, ACol, Anchor);
}

void TCustomVezGridDropDown::GridAnchorHint(plat::TObject* Sender, int ARow, int ACol, std::string& Hint)
{
    Fire(OnGridAnchorHint, Sender, ARow, ACol, Hint);
}

void TCustomVezGridDropDown::GridCanSort(plat::TObject* Sender, int ACol, bool& DoSort)
{
    Fire(OnGridCanSort, Sender, ACol, DoSort);
}

void TCustomVezGridDropDown::GridClickSort(plat::TObject* Sender, int ACol)
{
    Fire(OnGridClickSort, Sender, ACol);
}

void TCustomVezGridDropDown::GridCustomCompare(plat::TObject* Sender, const std::string& Str1, const std::string& Str2, int& Res)
{
    Fire(OnGridCustomCompare, Sender, Str1, Str2, Res);
}

void TCustomVezGridDropDown::GridRawCompare(plat::TObject* Sender, int ACol, int Row1, int Row2, int& Res)
{
    Fire(OnGridRawCompare, Sender, ACol, Row1, Row2, Res);
}

void TCustomVezGridDropDown::GridColumnSize(plat::TObject* Sender, int ACol, bool& Allow)
{
    Fire(OnGridColumnSize, Sender, ACol, Allow);
}

void TCustomVezGridDropDown::GridColumnSizing(plat::TObject* Sender, int ALine, int SizePx)
{
    Fire(OnGridColumnSizing, Sender, ALine, SizePx);
}

void TCustomVezGridDropDown::GridEndColumnSize(plat::TObject* Sender, int ACol)
{
    Fire(OnGridEndColumnSize, Sender, ACol);
}

void TCustomVezGridDropDown::GridRowSize(plat::TObject* Sender, int ARow, bool& Allow)
{
    Fire(OnGridRowSize, Sender, ARow, Allow);
}

void TCustomVezGridDropDown::GridRowSizing(plat::TObject* Sender, int ALine, int SizePx)
{
    Fire(OnGridRowSizing, Sender, ALine, SizePx);
}

void TCustomVezGridDropDown::GridEndRowSize(plat::TObject* Sender, int ARow)
{
    Fire(OnGridEndRowSize, Sender, ARow);
}

void TCustomVezGridDropDown::GridRowMove(plat::TObject* Sender, int ARow, bool& Allow)
{
    Fire(OnGridRowMove, Sender, ARow, Allow);
}

void TCustomVezGridDropDown::GridRowMoving(plat::TObject* Sender, int ARow, bool& Allow)
{
    Fire(OnGridRowMoving, Sender, ARow, Allow);
}

void TCustomVezGridDropDown::GridRowMoved(plat::TObject* Sender, int FromIndex, int ToIndex)
{
    Fire(OnGridRowMoved, Sender, FromIndex, ToIndex);
}

void TCustomVezGridDropDown::GridColumnMove(plat::TObject* Sender, int ACol, bool& Allow)
{
    Fire(OnGridColumnMove, Sender, ACol, Allow);
}

void TCustomVezGridDropDown::GridColumnMoving(plat::TObject* Sender, int ACol, bool& Allow)
{
    Fire(OnGridColumnMoving, Sender, ACol, Allow);
}

void TCustomVezGridDropDown::GridColumnMoved(plat::TObject* Sender, int FromIndex, int ToIndex)
{
    Fire(OnGridColumnMoved, Sender, FromIndex, ToIndex);
}

// Connected only when ConnectGridEvents found OnGridCustomCellDraw set. Fire still checks it, so a
// handler cleared after the connection is skipped.
void TCustomVezGridDropDown::GridCustomCellDraw(plat::TObject* Sender, plat::TCanvas& Canvas, int ACol, int ARow, plat::TGridDrawState AState, plat::TRect ARect, bool Printing)
{
    Fire(OnGridCustomCellDraw, Sender, Canvas, ACol, ARow, AState, ARect, Printing);
}

// Same as the cell drawing: connected only when OnGridCustomCellBkgDraw was set at the opening.
void TCustomVezGridDropDown::GridCustomCellBkgDraw(plat::TObject* Sender, plat::TCanvas& Canvas, int ACol, int ARow, plat::TGridDrawState AState, plat::TRect ARect, bool Printing)
{
    Fire(OnGridCustomCellBkgDraw, Sender, Canvas, ACol, ARow, AState, ARect, Printing);
}

void TCustomVezGridDropDown::GridCellBalloon(plat::TObject* Sender, int ACol, int ARow, std::string& ATitle, std::string& AText, int& AIcon)
{
    Fire(OnGridCellBalloon, Sender, ACol, ARow, ATitle, AText, AIcon);
}

void TCustomVezGridDropDown::GridGetCellGradient(plat::TObject* Sender, int ARow, int ACol, plat::TColor& Color, plat::TColor& ColorTo, plat::TColor& ColorMirror, plat::TColor& ColorMirrorTo, TCellGradientDirection& GD)
{
    Fire(OnGridGetCellGradient, Sender, ARow, ACol, Color, ColorTo, ColorMirror, ColorMirrorTo, GD);
}

void TCustomVezGridDropDown::GridGetEditorType(plat::TObject* Sender, int ACol, int ARow, TEditorType& AEditor)
{
    Fire(OnGridGetEditorType, Sender, ACol, ARow, AEditor);
}

void TCustomVezGridDropDown::GridGetEditorProp(plat::TObject* Sender, int ARow, int ACol)
{
    Fire(OnGridGetEditorProp, Sender, ARow, ACol);
}

void TCustomVezGridDropDown::GridCanEditCell(plat::TObject* Sender, int ARow, int ACol, bool& CanEdit)
{
    Fire(OnGridCanEditCell, Sender, ARow, ACol, CanEdit);
}

void TCustomVezGridDropDown::GridGetDiplText(plat::TObject* Sender, int ACol, int ARow, std::string& Value)
{
    Fire(OnGridGetDiplText, Sender, ACol, ARow, Value);
}

void TCustomVezGridDropDown::GridGetFormat(plat::TObject* Sender, int ACol, TSortStyle& AStyle, std::string& APrefix, std::string& ASuffix)
{
    Fire(OnGridGetFormat, Sender, ACol, AStyle, APrefix, ASuffix);
}

void TCustomVezGridDropDown::GridHint(plat::TObject* Sender, int ARow, int ACol, std::string& Hint)
{
    Fire(OnGridHint, Sender, ARow, ACol, Hint);
}

void TCustomVezGridDropDown::GridOfficeHint(plat::TObject* Sender, int ACol, int ARow, foundation::TVezHintInfo& OfficeHint)
{
    Fire(OnGridOfficeHint, Sender, ACol, ARow, OfficeHint);
}

void TCustomVezGridDropDown::GridMouseDown(plat::TObject* Sender, plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    Fire(OnGridMouseDown, Sender, Button, Shift, X, Y);
}

void TCustomVezGridDropDown::GridMouseUp(plat::TObject* Sender, plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y)
{
    Fire(OnGridMouseUp, Sender, Button, Shift, X, Y);
}

// Called from ControlKeyDown after the drop-down's own key handling, with the drop-down as sender.
// Key is as that handling left it, so a key it zeroed reaches the application as 0.
void TCustomVezGridDropDown::GridKeyDown(plat::TObject* Sender, unsigned& Key, plat::TShiftState Shift)
{
    Fire(OnGridKeyDown, Sender, Key, Shift);
}

// Reached from two places: from the grid's OnKeyUp with the grid as sender, and from ControlKeyUp
// with the drop-down as sender.
void TCustomVezGridDropDown::GridKeyUp(plat::TObject* Sender, unsigned& Key, plat::TShiftState Shift)
{
    Fire(OnGridKeyUp, Sender, Key, Shift);
}

// Called from ControlKeyPress after the character has either moved the grid to its lookup row or
// cleared the search. Key is passed on unchanged by that step.
void TCustomVezGridDropDown::GridKeyPress(plat::TObject* Sender, char32_t& Key)
{
    Fire(OnGridKeyPress, Sender, Key);
}

void TCustomVezGridDropDown::GridRightClickCell(plat::TObject* Sender, int ARow, int ACol)
{
    Fire(OnGridRightClickCell, Sender, ARow, ACol);
}

void TCustomVezGridDropDown::GridScrollHint(plat::TObject* Sender, int ARow, std::string& HintStr)
{
    Fire(OnGridScrollHint, Sender, ARow, HintStr);
}

// DefaultSearch comes back as the handler left it, which decides whether the grid runs its own
// search for Value.
void TCustomVezGridDropDown::GridSearchEditChange(plat::TObject* Sender, const std::string& Value, bool& DefaultSearch)
{
    Fire(OnGridSearchEditChange, Sender, Value, DefaultSearch);
}

void TCustomVezGridDropDown::GridSpinClick(plat::TObject* Sender, int ACol, int ARow, int AValue, bool UpDown)
{
    Fire(OnGridSpinClick, Sender, ACol, ARow, AValue, UpDown);
}

void TCustomVezGridDropDown::GridAutoAddRow(plat::TObject* Sender, int ARow)
{
    Fire(OnGridAutoAddRow, Sender, ARow);
}

void TCustomVezGridDropDown::GridInsertRow(plat::TObject* Sender, int ARow)
{
    Fire(OnGridInsertRow, Sender, ARow);
}

void TCustomVezGridDropDown::GridInsertCol(plat::TObject* Sender, int ACol)
{
    Fire(OnGridInsertCol, Sender, ACol);
}

void TCustomVezGridDropDown::GridDeleteRow(plat::TObject* Sender, int ARow)
{
    Fire(OnGridDeleteRow, Sender, ARow);
}

// CanAdd, like CanInsert and CanDelete below, starts as the grid set it and stays so when no
// handler is assigned.
void TCustomVezGridDropDown::GridCanAddRow(plat::TObject* Sender, bool& CanAdd)
{
    Fire(OnGridCanAddRow, Sender, CanAdd);
}

void TCustomVezGridDropDown::GridCanInsertRow(plat::TObject* Sender, int ARow, bool& CanInsert)
{
    Fire(OnGridCanInsertRow, Sender, ARow, CanInsert);
}

void TCustomVezGridDropDown::GridCanDeleteRow(plat::TObject* Sender, int ARow, bool& CanDelete)
{
    // The application's answer goes straight back to the grid through CanDelete; the drop-down
    // adds no rule of its own.
    Fire(OnGridCanDeleteRow, Sender, ARow, CanDelete);
}

}  // namespace skelda::grid
