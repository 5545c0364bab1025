/*
 * Adapts one string grid to the narrow host interfaces that its mouse, selection, keyboard, hint,
 * wheel, validation, in-place editing, link and cell-editor parts call, so that each part depends
 * only on its own interface while this single final class answers all of them from a reference to
 * the grid. Nearly every member either forwards to a grid method or reads or writes one of the
 * grid's shared state objects (FState, FMouse, FSelection, FLook). A flag written through one
 * interface is therefore what another interface reads back: SetEditMode on the link side sets the
 * value that EditMode reports to the mouse side. Calls that run grid code or owner events go
 * through FGrid.FireAlive and return its bool, while the answer itself travels back through
 * reference parameters such as Allow, Valid or CanEdit. Many queries take display columns and
 * apply RealColIndex before reaching cell data, whereas members whose parameter is named ARealCol
 * pass it on unchanged.
 */
#pragma once

// How the string grid answers the mouse's and the selection check's interfaces: the same
// answers as TVezEzuzorEvadHost.h gives the other parts, kept apart so that neither file grows
// past reading. Only the grid's own files include this.

#include "grid/editing/celleditors/TCellEditorHost.h"
#include "grid/editing/celleditors/TCellEditorRowsHost.h"
#include "grid/editing/celleditors/TDropDownEditorRowsHost.h"
#include "grid/editing/formcontrols/TFormControlsHost.h"
#include "grid/editing/richtext/TRichEditHost.h"
#include "grid/editing/keyboard/TKeyNavigationHost.h"
#include "grid/editing/engine/TEditorEngineHost.h"
#include "grid/editing/hints/TBalloonHost.h"
#include "grid/editing/hints/TCellHintHost.h"
#include "grid/editing/inplace/TInplaceEditHost.h"
#include "grid/editing/keyboard/TCellAdvanceHost.h"
#include "grid/editing/keyboard/TCharInputHost.h"
#include "grid/editing/link/TEditLinkHost.h"
#include "grid/editing/mouse/TFixedCellEditHost.h"
#include "grid/editing/mouse/TMouseMoveHost.h"
#include "grid/editing/mouse/TMousePressHost.h"
#include "grid/editing/mouse/TMouseReleaseHost.h"
#include "grid/editing/mouse/TMouseState.h"
#include "grid/editing/selection/TSelectionHost.h"
#include "grid/editing/validation/TValidationHost.h"
#include "grid/editing/wheel/TWheelHost.h"
#include "grid/model/TVezEzuzorEvadHost.h"

namespace skelda::grid {

class TVezEzuzorEvad::TInteractionHost final : public TMousePressHost,
                                               public TMouseMoveHost,
                                               public TMouseReleaseHost,
                                               public TFixedCellEditHost,
                                               public TSelectionHost,
                                               public TKeyNavigationHost,
                                               public TCellHintHost,
                                               public TBalloonHost,
                                               public TCellAdvanceHost,
                                               public TCharInputHost,
                                               public TWheelHost,
                                               public TEditorEngineHost,
                                               public TValidationHost,
                                               public TInplaceEditHost,
                                               public TEditLinkHost,
                                               public TCellEditorHost,
                                               public TCellEditorRowsHost,
                                               public TDropDownEditorRowsHost,
                                               public TRichEditHost,
                                               public TFormControlsHost {
public:
    // The host keeps only a reference, so the grid must outlive it. Because a reference member
    // makes the implicit copy assignment deleted, a host cannot later be pointed at another grid.
    explicit TInteractionHost(TVezEzuzorEvad& AGrid)
        : FGrid(AGrid)
    {
    }

    // ---- The mouse's shared queries (TGridInteractionHost) --------------------------------------------
    plat::TGridCoord MouseToCell(int X, int Y) const override { return FGrid.MouseCoord(X, Y); }
    // These expose the grid's display-to-real mapping to parts that hold a display index. Many
    // queries below apply RealColIndex themselves before calling into the grid.
    int RealCol(int ACol) const override { return FGrid.RealColIndex(ACol); }
    int RealRow(int ARow) const override { return FGrid.RealRowIndex(ARow); }
    // Only the column is mapped to its real index; the row is passed to the grid unchanged. Every
    // query in this class that calls RealColIndex treats the row the same way.
    bool IsFixed(int ACol, int ARow) override { return FGrid.IsFixed(FGrid.RealColIndex(ACol), ARow); }
    // Two CellText overloads exist in this class. This const one maps ACol through RealColIndex,
    // while the non-const one further down passes the column unchanged, so which mapping applies
    // depends on the constness of the object the call is made on.
    std::string CellText(int ACol, int ARow) const override
    {
        return FGrid.GetCellText(FGrid.RealColIndex(ACol), ARow);
    }
    // Both return the grid's current cell as GetCol and GetRow report it, with no RealColIndex
    // step.
    int Col() const override { return FGrid.GetCol(); }
    int Row() const override { return FGrid.GetRow(); }
    // The state is read and written straight through, so a state one mouse part sets is what the
    // next press, move or release handler reads back.
    plat::TGridState GridState() const override { return FGrid.GetGridState(); }
    void SetGridState(plat::TGridState Value) override { FGrid.SetGridState(Value); }
    // Both dereference FState's pointers without a check, so these answers rely on Navigation and
    // ControlLook existing for as long as the host is used.
    const TNavigation& Navigation() const override { return *FGrid.FState->Navigation; }
    const TControlLook& ControlLook() const override { return *FGrid.FState->ControlLook; }
    // The interface's Invalidate names map onto the grid's Repaint methods for a cell, row or
    // column, and onto a full Invalidate for the whole grid.
    void InvalidateCell(int ACol, int ARow) override { FGrid.RepaintCell(ACol, ARow); }
    void InvalidateRow(int ARow) override { FGrid.RepaintRow(ARow); }
    void InvalidateCol(int ACol) override { FGrid.RepaintCol(ACol); }
    void InvalidateGrid() override { FGrid.Invalidate(); }
    void HideInplaceEdit() override { FGrid.HideInplaceEdit(); }
    void ShowInplaceEdit() override { FGrid.ShowInplaceEdit(); }
    // Unlike IsFixed above, ACol reaches IsEditable as given, without RealColIndex.
    bool IsEditable(int ACol, int ARow) override { return FGrid.IsEditable(ACol, ARow); }
    // Two separate flags are involved. EditMode reads FState->Edit.EditMode, which SetEditMode on
    // the link side writes, while LibraryEditorMode asks the base grid's GetEditorMode; nothing
    // here keeps the two in step.
    bool EditMode() const override { return FGrid.FState->Edit.EditMode; }
    bool LibraryEditorMode() const override { return FGrid.GetEditorMode(); }

    // ---- Mouse movement (TMouseMoveHost; TVezEzuzorEvadMove.cpp) --------------------------------
    bool HoverRow() const override { return FGrid.GetHoverRow(); }
    // These hover settings are read from the grid's getters on every call, so a change to the
    // grid's settings shows at the next mouse move.
    THoverFixedCells HoverFixedCells() const override { return FGrid.GetHoverFixedCells(); }
    bool URLUnderlineOnHover() const override { return FGrid.GetURLUnderlineOnHover(); }
    bool HintShowSizing() const override { return FGrid.FState->HintShowSizing; }
    const TDragDropSettings& DragDropSettings() const override { return *FGrid.FState->DragDropSettings; }
    bool FooterTakesLastRow() const override;
    // The hover row index is stored by the grid; the movement code reads it here and writes it
    // back through SetHoverRowIdx.
    int HoverRowIdx() const override { return FGrid.GetHoverRowIdx(); }
    void SetHoverRowIdx(int Value) override { FGrid.SetHoverRowIdx(Value); }
    void SetFixedCellHover(int ACol, int ARow) override;
    plat::TPoint HoverCell() const override { return FGrid.GetHoverCell(); }
    int HoverLink() const override { return FGrid.GetHoverLink(); }
    void SetHoverLink(plat::TPoint ACell, int ALink) override { FGrid.SetHoverLink(ACell, ALink); }
    bool IsOnSizingBorder(int X, int Y) const override { return FGrid.IsOnSizingBorder(X, Y); }
    // Node glyphs are tested only in display column 0, and the short-circuit skips IsNode and the
    // glyph hit test for every other column. This overload differs from the two-argument
    // IsOnNodeGlyph further down, which takes no column.
    bool IsOnNodeGlyph(int ACol, int ARow, int X) override
    {
        return ACol == 0 && FGrid.IsNode(ARow) && FGrid.IsOnNodeGlyph(ARow, X);
    }
    TLinkHit LinkAt(int ACol, int ARow, int X, int Y) override;
    // Both map ACol to its real index before asking about cell scroll bars. HasCellScrollBar on
    // the press side makes the same HasScrollBar call.
    bool HasScrollBar(int ACol, int ARow) override { return FGrid.HasScrollBar(FGrid.RealColIndex(ACol), ARow); }
    TScrollProp ScrollProp(int ACol, int ARow) override { return FGrid.GetScrollProp(FGrid.RealColIndex(ACol), ARow); }
    plat::TRect CellScrollBarBounds() const override;
    bool CellScrollBarVisible() const override;
    void ShowCellScrollBar(int ACol, int ARow, const plat::TRect& Bounds, const TScrollProp& Prop) override;
    void HideCellScrollBar() override;
    // Reads the grid's own cursor property. ScreenCursor further down reads the global screen
    // cursor instead.
    plat::TCursor Cursor() const override { return FGrid.GetCursor(); }
    // A hover cursor leaves the cursor the grid returns to as it is.
    void SetCursor(plat::TCursor Value) override { FGrid.plat::TControl::SetCursor(Value); }
    void SetScreenCursor(plat::TCursor Value) override;
    void CancelHint() override;
    void PopBalloon() override;
    void ShowSizingHint(const std::string& Text) override;
    void Update() override { FGrid.Update(); }
    void InvalidateCellRange(const plat::TGridRect& Cells) override;
    void RestoreLeftCol(int ACol) override;
    bool LeftButtonDown() const override;
    std::string SelectedText() override { return FGrid.SelectedText(); }
    // A drag image counts as present exactly when FState->MoveForm is non-null.
    bool HasDragImage() const override { return FGrid.FState->MoveForm != nullptr; }
    void ShowCellsImage(const plat::TGridRect& Cells, plat::TPoint ScreenPt) override;
    void ShowHeaderImage(plat::TPoint ScreenPt, int WidthPx, int HeightPx, const std::string& Caption) override;
    bool StartColumnDragDrop(int ACol, int AllowedEffects, int& Effect) override;
    bool StartCellDragDrop(const std::string& Text, const std::string& RichText, bool WithCellStream,
                           int& Effect) override;
    void HideMoveImages() override;
    void RemoveDraggedRows(const plat::TGridRect& Cells, bool Disjunct) override;
    void ClearDraggedCells(const plat::TGridRect& Cells, bool Disjunct) override;
    // True as soon as the selection holds one or more individually listed cells, e.g. a count of 1
    // gives true and 0 gives false.
    bool DisjunctCellsSelected() const override { return FGrid.FSelection->SelectedCellsCount() > 0; }
    void PrepareMoveImage(bool AColumn, int AIndex, int WidthPx, int HeightPx, const std::string& Caption) override;
    void PlaceMoveImage(plat::TPoint ScreenPt) override;
    bool MoveButtonVisible() const override;
    void ShowMoveButton() override;
    void PlaceArrow(TArrowDirection Dir, plat::TPoint ScreenPt) override;
    void HideArrow(TArrowDirection Dir) override;
    bool StartBlockFocus() override;
    bool ColumnMove(int ACol, bool& Allow) override;
    bool RowMove(int ARow, bool& Allow) override;
    bool ColumnMoving(int ACol, bool& Allow) override;
    bool RowMoving(int ARow, bool& Allow) override;
    bool ColumnSizing(int ACol, int SizePx) override;
    bool RowSizing(int ARow, int SizePx) override;
    bool AnchorEnter(int ARow, int ACol, const std::string& Anchor) override;
    bool AnchorExit(int ARow, int ACol, const std::string& Anchor) override;
    bool AnchorHint(int ARow, int ACol, std::string& Hint) override;
    bool OleDrag(int ARow, int ACol, const std::string& Data, bool& Allow) override;
    bool OleDragStart(int ARow, int ACol) override;
    bool OleDragStop(int Effect) override;
    bool SelectionChanged(const plat::TGridRect& Cells) override;
    bool InheritedMouseMove(plat::TShiftState Shift, int X, int Y) override;

    // ---- Mouse release, right button, double click (TMouseReleaseHost) ----------------------------
    // Cell objects and the owner's events take real columns; the release hands display columns.
    bool EndColumnSizing(int ACol) override { return FGrid.FireAlive([&] { FGrid.FHost->EndColumnSize(ACol); }); }
    // AWidth is captured by reference, so a width that UpdateColumnSize writes reaches the caller.
    // The returned bool is FireAlive's result, not a statement about the width.
    bool UpdateSizedColumn(int ACol, int& AWidth) override
    {
        return FGrid.FireAlive([&] { FGrid.UpdateColumnSize(ACol, AWidth); });
    }
    bool EndRowSizing(int ARow) override { return FGrid.FireAlive([&] { FGrid.FHost->EndRowSize(ARow); }); }
    // When no OnColumnSize handler is attached, Allow keeps the value the caller put in, so the
    // caller's default decides. A handler can overwrite it through the reference. CanSort,
    // CanEditCell and the other event forwards with an out-parameter follow the same rule.
    bool AskColumnSize(int ACol, bool& Allow) override
    {
        return FGrid.FireAlive([&] {
            if (FGrid.OnColumnSize)
                FGrid.OnColumnSize(&FGrid, ACol, Allow);
        });
    }
    // The column is passed on without RealColIndex.
    void AutoSizeCol(int ACol) override { FGrid.AutoSizeCol(ACol, 0); }
    // Reads the application-wide screen cursor, not the grid's own Cursor answered in the movement
    // section.
    plat::TCursor ScreenCursor() const override { return plat::Screen->GetCursor(); }
    bool Dragging() const override { return FGrid.Dragging(); }
    void HideMoveArrows() override { FGrid.HideMoveArrows(); }
    // The sizing hint shows only while designing or with HintShowSizing (the movement's rule).
    void HideSizingHint() override
    {
        if (FGrid.IsDesigning() || FGrid.GetHintShowSizing())
            FGrid.HideScrollHint();
    }
    // Nothing is drawn here: only the rectangle is invalidated, so the fixed cell takes its raised
    // look at the grid's next paint.
    void DrawFixedCellRaised(const plat::TRect& R) override { FGrid.InvalidateRect(R); }
    // This pairs with CaptureMouse and HoldCapture further down, which all call the same
    // SetMouseCapture with different values.
    void ReleaseMouseCapture() override { FGrid.SetMouseCapture(false); }
    void DesignHelperClick(int X, int Y) override { FGrid.DesignHelperClick(X, Y); }
    bool HasButton(int ACol, int ARow) override { return FGrid.HasButton(FGrid.RealColIndex(ACol), ARow); }
    bool HasExpand(int ACol, int ARow) override { return FGrid.HasExpand(FGrid.RealColIndex(ACol), ARow); }
    // This three-argument form passes Push through. The two-argument PushButton in the press
    // section always passes true.
    void PushButton(int ACol, int ARow, bool Push) override { FGrid.PushButton(ACol, ARow, Push); }
    // Fixed cells act as buttons once the grid has the setting.
    bool GetNodeState(int ARow) override { return FGrid.GetNodeState(ARow); }
    // NumNodes comes from the grid's GetNumNodes on every call and is not cached here.
    int NumNodes() const override { return FGrid.GetNumNodes(); }
    bool IsControlCell(int ACol, int ARow) override { return FGrid.IsControlCell(FGrid.RealColIndex(ACol), ARow); }
    // The real column goes to CanEditCellCheck, and CanEdit returns through the reference. The
    // bool result is FireAlive's.
    bool CellEditQuery(int ACol, int ARow, bool& CanEdit) override
    {
        return FGrid.FireAlive([&] { FGrid.CanEditCellCheck(FGrid.RealColIndex(ACol), ARow, CanEdit); });
    }
    bool HasCheckBox(int ACol, int ARow) override { return FGrid.HasCheckBox(FGrid.RealColIndex(ACol), ARow); }
    bool GetCheckBoxState(int ACol, int ARow, bool& State) override
    {
        return FGrid.GetCheckBoxState(FGrid.RealColIndex(ACol), ARow, State);
    }
    bool IsInCheckBox(int ACol, int ARow, int X, int Y) override
    {
        return FGrid.IsInCheckBox(FGrid.RealColIndex(ACol), ARow, X, Y);
    }
    // HasRadioGroup maps the column before calling IsRadio, while the IsRadio override on the
    // press side passes ACol unchanged.
    bool HasRadioGroup(int ACol, int ARow) override { return FGrid.IsRadio(FGrid.RealColIndex(ACol), ARow); }
    // The index starts at -1 and is returned as -1 unless the grid's GetRadioIdx writes through
    // the out-parameter. The grid call's own return value plays no part in the result.
    int GetRadioIdx(int ACol, int ARow) override
    {
        int Idx = -1;
        FGrid.GetRadioIdx(FGrid.RealColIndex(ACol), ARow, Idx);
        return Idx;
    }
    bool IsURLCell(int ACol, int ARow) override { return IsURL(CellText(ACol, ARow)); }
    bool URLEdit() const override { return FGrid.GetURLEdit(); }
    // The parameterless forms pass false, which is the same as calling the bool forms with All set
    // to false.
    void SelectionToRowSelect() override { FGrid.SelectionToRowSelect(false); }
    void SelectionToColSelect() override { FGrid.SelectionToColSelect(false); }
    void SelectionToRowSelect(bool All) override { FGrid.SelectionToRowSelect(All); }
    void SelectionToColSelect(bool All) override { FGrid.SelectionToColSelect(All); }
    // RowSelect asks the grid's GetRowSelect, while RowSelected in the shared section reads
    // FSelection->Rows() directly.
    bool RowSelect(int ARow) override { return FGrid.GetRowSelect(ARow); }
    void SetColSelect(int ACol, bool Value) override { FGrid.SetColSelect(ACol, Value); }
    int RowSelectCount() override { return FGrid.RowSelectCount(); }
    // Both dereference FState's DragDropSettings and Grouping pointers without a check.
    bool OleDropSource() const override { return FGrid.FState->DragDropSettings->GetOleDropSource(); }
    bool AutoSelectGroup() const override { return FGrid.FState->Grouping->GetAutoSelectGroup(); }
    TCellSelection& SelectedCells() override { return FGrid.SelectedCells(); }
    void EndMoveButton() override { FGrid.EndMoveButton(); }
    // Only the grid's EndBlockFocus runs inside FireAlive; StartBlockFocus is declared above and
    // has no body in this class.
    bool EndBlockFocus() override { return FGrid.FireAlive([&] { FGrid.EndBlockFocus(); }); }
    void MoveColumn(int FromIndex, int ToIndex) override { FGrid.MoveColumn(FromIndex, ToIndex); }
    void MoveRow(int FromIndex, int ToIndex) override { FGrid.MoveRow(FromIndex, ToIndex); }
    void KillMoveTimer() override { FGrid.KillMoveTimer(); }
    // This void two-argument MoveColRow moves the current cell while keeping the scroll position.
    // The four-argument bool MoveColRow on the press side is a separate override.
    void MoveColRow(int ACol, int ARow) override { FGrid.MoveCurrentKeepingScroll(ACol, ARow); }
    // Needs the control's popup menu (to come with the platform's popup menus).
    bool HasPopupMenu() const override { return FGrid.GetPopupMenu() != nullptr; }
    void PasteGripBlock() override { FGrid.PasteGripBlock(); }
    // Resize and Resized each forward both rectangles to their own owner event, and each does
    // nothing when that event is unassigned.
    bool SelectionResize(const plat::TGridRect& Orig, const plat::TGridRect& New) override
    {
        return FGrid.FireAlive([&] {
            if (FGrid.OnSelectionResize)
                FGrid.OnSelectionResize(&FGrid, Orig, New);
        });
    }
    bool SelectionResized(const plat::TGridRect& Orig, const plat::TGridRect& New) override
    {
        return FGrid.FireAlive([&] {
            if (FGrid.OnSelectionResized)
                FGrid.OnSelectionResized(&FGrid, Orig, New);
        });
    }
    // DoSort keeps the caller's value when OnCanSort is empty.
    bool CanSort(int ACol, bool& DoSort) override
    {
        return FGrid.FireAlive([&] {
            if (FGrid.OnCanSort)
                FGrid.OnCanSort(&FGrid, ACol, DoSort);
        });
    }
    // ACol goes to OnClickSort without RealColIndex.
    bool ClickSort(int ACol) override
    {
        return FGrid.FireAlive([&] {
            if (FGrid.OnClickSort)
                FGrid.OnClickSort(&FGrid, ACol);
        });
    }
    // The count is taken from the grid's SortXRef list each time, so it reflects the list after
    // any InitSortXRef call.
    int SortXRefCount() override { return FGrid.SortXRef().Count(); }
    void InitSortXRef() override { FGrid.InitSortXRef(); }
    void SplitAllColumnCells() override { FGrid.SplitAllColumnCells(); }
    void ReapplyMergedColumns() override { FGrid.ReapplyMergedColumns(); }
    void QUnSort() override { FGrid.QUnSort(); }
    void QSortGroup() override { FGrid.QSortGroup(); }
    void QSortIndexed() override { FGrid.QSortIndexed(); }
    void QSortGroupIndexed() override { FGrid.QSortGroupIndexed(); }
    // Stores the given milliseconds directly in the grid's FSortTimeMs field, with no FireAlive or
    // repaint.
    void SetSortTime(unsigned TimeMs) override { FGrid.FSortTimeMs = TimeMs; }
    // This is a millisecond reading of the steady clock, so it never goes backwards but has no
    // calendar meaning. Narrowing to unsigned wraps it: with a 32-bit unsigned, readings repeat
    // every 2^32 ms, about 49.7 days, and only the unsigned difference of two readings taken
    // within that span is meaningful.
    unsigned TickCount() const override
    {
        return static_cast<unsigned>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now().time_since_epoch())
                                         .count());
    }
    // Both map ACol to its real column. ShowFilterList, by contrast, already takes ARealCol.
    bool GetFilterItems(int ACol) override { return FGrid.GetFilterItems(FGrid.RealColIndex(ACol)); }
    bool HasFilterItems(int ACol) override { return FGrid.HasFilterItems(FGrid.RealColIndex(ACol)); }
    // This is the row that GetFilterDropDownRow reports, passed through unchanged.
    int FilterRow() const override { return FGrid.GetFilterDropDownRow(); }
    void ShowFilterList(int ARealCol, const plat::TRect& CellR) override { FGrid.ShowFilterList(ARealCol, CellR); }
    bool FilterListVisible() const override { return FGrid.FilterListVisible(); }
    void HideFilterList() override { FGrid.HideFilterList(); }
    bool StopFixedCellEditors() override { return FGrid.StopFixedCellEditors(); }
    // Parameters arrive as ARow then ACol, the order OnCanEditCell takes. The same row-first order
    // holds for the right-click, double-click, anchor and OLE forwards.
    bool CanEditCell(int ARow, int ACol, bool& CanEdit) override
    {
        return FGrid.FireAlive([&] {
            if (FGrid.OnCanEditCell)
                FGrid.OnCanEditCell(&FGrid, ARow, ACol, CanEdit);
        });
    }
    bool FixedEdit(int ACol, int ARow, TGridFixedCellEditor& AEditor, std::vector<std::string>& Values) override;
    void OpenFixedCellEditor(TGridFixedCellEditor AEditor, const plat::TRect& Bounds, int ARealCol, int ARow,
                             const std::vector<std::string>& Values) override
    {
        FGrid.OpenFixedCellEditor(AEditor, Bounds, ARealCol, ARow, Values);
    }
    // HasOnClick is the emptiness check that FireOnClick does not repeat: FireOnClick calls
    // OnClick directly. Click instead runs the grid's Click method.
    bool HasOnClick() const override { return static_cast<bool>(FGrid.OnClick); }
    bool FireOnClick() override { return FGrid.FireAlive([&] { FGrid.OnClick(&FGrid); }); }
    bool Click() override { return FGrid.FireAlive([&] { FGrid.Click(); }); }
    bool FireMouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override
    {
        return FGrid.FireAlive([&] {
            if (FGrid.OnMouseUp)
                FGrid.OnMouseUp(&FGrid, Button, Shift, X, Y);
        });
    }
    // The real column goes to the grid's ButtonClick.
    bool ButtonClick(int ACol, int ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.ButtonClick(FGrid.RealColIndex(ACol), ARow); });
    }
    // The real column is worked out once and used for both calls. The toggle runs first, so
    // ExpandClick receives the state read back after the toggle: a node that was expanded reports
    // its new, collapsed state.
    bool ToggleExpandClick(int ACol, int ARow) override
    {
        return FGrid.FireAlive([&] {
            const int Real = FGrid.RealColIndex(ACol);
            FGrid.ToggleExpand(Real, ARow);
            FGrid.ExpandClick(Real, ARow, FGrid.GetExpandState(Real, ARow));
        });
    }
    // ACol and ARow are forwarded as received, without column mapping.
    bool FixedCellClick(int ACol, int ARow) override
    {
        return FGrid.FireAlive([&] {
            if (FGrid.OnFixedCellClick)
                FGrid.OnFixedCellClick(&FGrid, ACol, ARow);
        });
    }
    bool CheckBoxMouseUp(int ACol, int ARow, bool State) override
    {
        return FGrid.FireAlive([&] {
            if (FGrid.OnCheckBoxMouseUp)
                FGrid.OnCheckBoxMouseUp(&FGrid, ACol, ARow, State);
        });
    }
    bool RadioMouseUp(int ACol, int ARow, int AIdx) override
    {
        return FGrid.FireAlive([&] {
            if (FGrid.OnRadioMouseUp)
                FGrid.OnRadioMouseUp(&FGrid, ACol, ARow, AIdx);
        });
    }
    // CanSelect is replaced with the grid's SelectCell answer, not combined with the caller's
    // value.
    bool SelectCell(int ACol, int ARow, bool& CanSelect) override
    {
        return FGrid.FireAlive([&] { CanSelect = FGrid.SelectCell(ACol, ARow); });
    }
    // The rectangle is unpacked in Left, Top, Right, Bottom order for the grid's four-argument
    // form. The parameterless SelectionChangedNotify further down is a separate override.
    bool SelectionChangedNotify(const plat::TGridRect& Rect) override
    {
        return FGrid.FireAlive([&] { FGrid.SelectionChangedNotify(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom); });
    }
    bool RightClickCell(int ARow, int ACol) override
    {
        return FGrid.FireAlive([&] {
            if (FGrid.OnRightClickCell)
                FGrid.OnRightClickCell(&FGrid, ARow, ACol);
        });
    }
    bool DblClickCell(int ARow, int ACol) override
    {
        return FGrid.FireAlive([&] {
            if (FGrid.OnDblClickCell)
                FGrid.OnDblClickCell(&FGrid, ARow, ACol);
        });
    }
    // MouseDown and MouseUp go through the grid's own handlers. LibraryMouseUp names
    // TBaseGrid::MouseUp explicitly, which by C++ rules makes a non-virtual call that skips the
    // grid's override.
    bool MouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override
    {
        return FGrid.FireAlive([&] { FGrid.MouseDown(Button, Shift, X, Y); });
    }
    bool MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override
    {
        return FGrid.FireAlive([&] { FGrid.MouseUp(Button, Shift, X, Y); });
    }
    bool LibraryMouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override
    {
        return FGrid.FireAlive([&] { FGrid.TBaseGrid::MouseUp(Button, Shift, X, Y); });
    }
    // This sets the same flag that MakeCurrent raises and lowers around FocusCell.
    void SetForceSel(bool Value) override { FGrid.SetForceSel(Value); }
    // Only Col and Row of FState->OldCell are written here. Its Text field is set separately
    // through SetOldCellText.
    void SetOldCell(int ACol, int ARow) override
    {
        FGrid.FState->OldCell.Col = ACol;
        FGrid.FState->OldCell.Row = ARow;
    }
    // A negative reading, meaning the top bit is set, is taken as the key being held down at the
    // time of the call.
    bool KeyDown(int VKey) const override { return plat::GetKeyState(static_cast<unsigned>(VKey)) < 0; }

    // ---- The fixed-cell editors (TFixedCellEditHost) ------------------------------------------------
    void ValidateFixedCell(int ACol, int ARow, std::string& Value, bool& Valid) override
    {
        // Neither call is wrapped in FireAlive, so the fixed-cell editor gets no report back.
        // Value and Valid keep the caller's values when OnCellValidate is empty.
        if (FGrid.OnCellValidate)
            FGrid.OnCellValidate(&FGrid, ACol, ARow, Value, Valid);
    }
    void FixedCellEditingDone() override
    {
        // The event is skipped when no OnEditingDone handler is attached.
        if (FGrid.OnEditingDone)
            FGrid.OnEditingDone(&FGrid);
    }
    // ACol here is a real column. SetCellText stores at it directly, and MakeCurrent below
    // converts it to a display column with DisplColIndex before focusing.
    void WriteFixedCell(int ACol, int ARow, const std::string& Value) override { FGrid.SetCellText(ACol, ARow, Value); }
    // The fixed cell being edited becomes current although the selection check refuses fixed
    // cells: the grid forces it.
    void MakeCurrent(int ACol, int ARow) override
    {
        // Alive is tested before each later use of FGrid, so ForceSel is reset only while the
        // reference still reports the grid. FocusCell runs grid code that may run owner handlers.
        const plat::TControlRef<TVezEzuzorEvad> Alive(&FGrid);
        // With ForceSel set, the selection check lets a fixed cell become current. The flag is
        // cleared on the normal path and on the exception path, and the exception is rethrown
        // afterwards, so a throwing FocusCell never leaves it set for later selections.
        FGrid.SetForceSel(true);
        try {
            FGrid.FocusCell(FGrid.DisplColIndex(ACol), ARow, true);
        } catch (...) {
            if (Alive)
                FGrid.SetForceSel(false);
            throw;
        }
        if (Alive)
            FGrid.SetForceSel(false);
    }
    // ---- TSelectionHost (TVezEzuzorEvadSelection.cpp) -----------------------------------------
    bool RowEnabled(int ARow) const override { return FGrid.GetRowEnabled(ARow); }
    TEditorType EditorKind(int ACol, int ARow) override;
    bool IsPackedWide(int ACol, int ARow) override;
    TSelectingSettings Settings() const override;
    void SetEditingOption(bool On) override;
    void SetRowSelectOption(bool On) override;
    // Listed cells live in FSelection->Cells(). SetCellListed and ClearListedCells change the same
    // set, the latter through ClearSelectedCells.
    bool CellListed(int ACol, int ARow) const override { return FGrid.FSelection->Cells().Contains(ACol, ARow); }
    // An editor counts as existing as soon as the grid has created an in-place editor, whether or
    // not it is showing.
    bool EditorExists() const override { return FGrid.InplaceEditor() != nullptr; }
    bool EditorFocused() const override;
    // The in-place rich edit arrives with the special editors.
    bool RichEditShowing() const override { return false; }
    // Hides the grid's in-place edit inside FireAlive. HideInplaceEdit in the shared section makes
    // the same call without it.
    bool CloseInplaceEdit() override
    {
        return FGrid.FireAlive([this] { FGrid.HideInplaceEdit(); });
    }
    std::string CurrentCell() override { return FGrid.GetCurrentCell(); }
    std::u16string EditWideText() override;
    bool ValidateCell(const std::string& Value, bool& Valid) override;
    bool ValidateCellWide(const std::u16string& Value, bool& Valid) override;
    bool MoveCurrentCell(int ACol, int ARow) override;
    bool RowColChanging(int NewCol, int NewRow, bool& Allow) override;
    bool BaseSelectCell(int ACol, int ARow, bool& Allowed) override;
    bool SelectCurrentCell() override;
    // Without a listener the call does nothing. The listener receives ACol and ARow exactly as
    // given.
    void NotifySelListener(int ACol, int ARow) override
    {
        if (ITVezEzuzorEvadSelect* Listener = FGrid.SelListener())
            Listener->SelectCell(ACol, ARow);
    }
    // Tells the selection code whether an OnRowChanged handler is attached before it calls
    // RowChanged.
    bool HasRowChangedHandler() const override { return static_cast<bool>(FGrid.OnRowChanged); }
    bool RowChanged(int OldRow, int NewRow) override;
    // The reported row is stored in FState and is only read and written through this pair.
    int ReportedRow() const override { return FGrid.FState->ReportedRow; }
    void SetReportedRow(int ARow) override { FGrid.FState->ReportedRow = ARow; }
    bool BaseEnter() override;
    bool BaseExit() override;
    void RepaintCells(const plat::TGridRect& R) override;
    void RepaintRowIndicator(int ARow) override;
    void RepaintActiveHeaders(int ACol, int ARow) override;
    bool HasCustomBorders() override { return FGrid.HasCustomBorders(); }
    void ReleaseCellControl() override;

    // ---- The left button's press (TMousePressHost, TVezEzuzorEvadPress.cpp) --------------------
    bool SelectionResizer() const override { return FGrid.GetSelectionResizer(); }
    bool SelectionRectangle() const override { return FGrid.GetSelectionRectangle(); }
    bool CellSelectorMode() const override { return FGrid.GetCellSelectorMode(); }
    bool FixedAsButtons() const override { return FGrid.FState->FixedAsButtons; }
    bool URLShow() const override { return FGrid.GetURLShow(); }
    bool ActiveCellShow() const override { return FGrid.GetActiveCellShow(); }
    bool ShowModifiedEnabled() const override;
    // True only when the grid's look is glListView.
    bool ListViewLook() const override { return FGrid.GetLook() == glListView; }
    // Cells count as validated exactly when an OnCellValidate handler is attached.
    bool ValidatesCells() const override { return static_cast<bool>(FGrid.OnCellValidate); }
    bool HasMouseDownHandler() const override { return static_cast<bool>(FGrid.OnMouseDown); }
    bool SelectionHidden() const override { return FGrid.SelectionHidden(); }
    // Both pass their arguments unchanged: this IsOnNodeGlyph takes no column, and IsRadio skips
    // the RealColIndex step that HasRadioGroup applies.
    bool IsOnNodeGlyph(int ARow, int X) override { return FGrid.IsOnNodeGlyph(ARow, X); }
    bool IsRadio(int ACol, int ARow) override { return FGrid.IsRadio(ACol, ARow); }
    bool HasRating(int ACol, int ARow) override { return FGrid.HasRating(FGrid.RealColIndex(ACol), ARow); }
    // ButtonRect passes ACol as given, whereas ExpandRect maps it to the real column first.
    plat::TRect ButtonRect(int ACol, int ARow) override { return FGrid.GetButtonRect(ACol, ARow); }
    plat::TRect ExpandRect(int ACol, int ARow) override { return FGrid.GetExpandRect(FGrid.RealColIndex(ACol), ARow); }
    bool HasRadioButton(int ACol, int ARow) override { return FGrid.HasRadioButton(FGrid.RealColIndex(ACol), ARow); }
    bool HasCellScrollBar(int ACol, int ARow) override { return FGrid.HasScrollBar(FGrid.RealColIndex(ACol), ARow); }
    bool IsSelected(int ACol, int ARow) override { return FGrid.IsSelected(ACol, ARow); }
    bool IsHoverFixedCell(int ACol, int ARow) override { return FGrid.IsHoverFixedCell(ACol, ARow); }
    // Editable is a by-value copy that CanEditCellCheck may change before it is returned. The
    // caller's flag is never written, unlike the reference form used by CellEditQuery.
    bool CanEditCell(int ACol, int ARow, bool Editable) override
    {
        FGrid.CanEditCellCheck(FGrid.RealColIndex(ACol), ARow, Editable);
        return Editable;
    }
    TAnchorHit AnchorAt(int ACol, int ARow, const plat::TRect& Rect, int X, int Y) override;
    void DrawColSizingLine(int X) override { FGrid.DrawColSizingLine(X); }
    void DrawRowSizingLine(int Y) override { FGrid.DrawRowSizingLine(Y); }
    void DrawPushedFixedCell(const plat::TRect& R) override;
    // The press side always pushes the button: this is the three-argument PushButton with true.
    void PushButton(int ACol, int ARow) override { FGrid.PushButton(ACol, ARow, true); }
    void CaptureMouse() override { FGrid.SetMouseCapture(true); }
    void FocusGrid() override;
    void ContractAll() override { FGrid.ContractAll(); }
    // Contracted goes straight to SetNodeState, and NodeContracted reads GetNodeState back, so
    // true means contracted on both sides.
    void SetNodeContracted(int ARow, bool Contracted) override { FGrid.SetNodeState(ARow, Contracted); }
    void HoldGripBlock() override { FGrid.HoldGripBlock(); }
    // Both map to the real column and pass true as the grid call's final flag.
    void SelectRadioButton(int ACol, int ARow) override { FGrid.SelectRadioButton(FGrid.RealColIndex(ACol), ARow, true); }
    bool ToggleCheckBox(int ACol, int ARow) override { return FGrid.ToggleCellCheckBox(FGrid.RealColIndex(ACol), ARow, true); }
    bool CheckBoxState(int ACol, int ARow) override;
    void SetCheckBoxState(int ACol, int ARow, bool State) override;
    // A press marks the whole row modified, not a single cell.
    void SetRowModified(int ARow) override { FGrid.SetRowModified(ARow, true); }
    void ClearSelectedCells() override { FGrid.ClearSelectedCells(); }
    void SetRowSelected(int ARealRow, bool Selected) override;
    void HideSelection() override { FGrid.HideSelection(); }
    void ShowSelection(const plat::TGridRect& Value) override;
    bool MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show) override;
    // Left and Top become the current cell, and Right and Bottom become the anchor. For example, a
    // rect with Left 1, Top 2, Right 4, Bottom 6 makes (1,2) current and (4,6) the anchor.
    void SetSelectionFromTopLeft(const plat::TGridRect& Value) override
    {
        FGrid.SetCurrentAndAnchor({Value.Left, Value.Top}, {Value.Right, Value.Bottom});
    }
    void RepaintActiveHeaders() override;
    // Changes the navigation setting held in FState, which later keyboard and mouse answers read
    // through Navigation().
    void SetAlwaysEdit(bool Value) override { FGrid.FState->Navigation->SetAlwaysEdit(Value); }
    void SaveOldCellValue(int ACol, int ARow) override { FGrid.SaveOldCellValue(ACol, ARow); }
    // Calls the grid's ShowEditor directly. OpenEditor in the advance section makes the same call
    // inside FireAlive.
    void ShowEditor() override { FGrid.ShowEditor(); }
    void SyncGridTo(int ACol, int ARow) override;
    bool PostButtonUp() override;
    void LeftButtonDownHook(int ACol, int ARow) override { FGrid.LeftButtonDownHook(ACol, ARow); }
    void LeftButtonCellHook(const plat::TGridRect& Rect) override { FGrid.LeftButtonCellHook(Rect); }
    bool LibraryPress(int X, int Y, unsigned Keys) override;
    bool LibraryMouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    bool MouseMove(plat::TShiftState Shift, int X, int Y) override;
    bool FireMouseDown(plat::TShiftState Shift, int X, int Y) override;
    bool CanClickCell(int ARow, int ACol, bool& Allow) override;
    bool ClickCell(int ARow, int ACol) override;
    bool BeforeExpandNode(int ARow, int ARealRow, bool& Allow) override;
    bool BeforeContractNode(int ARow, int ARealRow, bool& Allow) override;
    bool ExpandClickedNode(int ARow, int ARealRow) override;
    bool ContractClickedNode(int ARow, int ARealRow) override;
    bool ClickRadioItem(int ACol, int ARow, int X, int Y) override;
    bool RadioButtonClick(int ACol, int ARow) override;
    bool RatingChange(int ACol, int ARow, double NewRate, bool& Allow) override;
    bool CheckBoxClick(int ACol, int ARow, bool State) override;
    bool FormControlClick(int ACol, int ARow, const TAnchorHit& Hit) override;
    bool AnchorClick(int ARow, int ACol, const std::string& Anchor, bool& AutoHandle) override;
    void OpenLink(const std::string& Url) override;
    bool DoExit() override;
    bool EditFixedCell(int ACol, int ARow) override;
    bool FixedDropDownClick(int ACol, int ARow, plat::TPopupMenu*& Menu, bool& KeepHighlighted) override;
    // A fixed drop-down counts as available when either a menu is set or an OnFixedDropDownClick
    // handler is attached; both missing gives false.
    bool HasFixedDropDown() const override
    {
        return FGrid.FState->FixedDropDownMenu != nullptr || static_cast<bool>(FGrid.OnFixedDropDownClick);
    }
    bool PopupMenu(plat::TPopupMenu& Menu, plat::TPoint ScreenPoint) override;

    // ---- TKeyNavigationHost (TVezEzuzorEvadKeys.cpp) ---------------------------------------------
    bool SearchFooterVisible() const override;
    bool FloatingFooterVisible() const override;
    bool UseEnabledRows() const override { return FGrid.GetUseEnabledRows(); }
    bool FormKeyPreview() const override;
    int SearchPanelHeightPx() const override;
    // The leading fixed column count is read from the grid each time it is asked.
    int NumLeadingFixedCols() override { return FGrid.NumLeadingFixedCols(); }
    bool IsLastNormalRow() const override { return FGrid.IsLastNormalRow(); }
    bool HasFormControls(int ACol, int ARow) override;
    bool HasControlTag(int ACol, int ARow) override;
    // Setting the column or row, moving to the base cell and focusing a cell all run grid code
    // inside FireAlive and return its bool.
    bool SetCol(int ACol) override { return FGrid.FireAlive([&] { FGrid.SetCol(ACol); }); }
    bool SetRow(int ARow) override { return FGrid.FireAlive([&] { FGrid.SetRow(ARow); }); }
    bool MoveToBaseCell() override { return FGrid.FireAlive([&] { FGrid.MoveToBaseCell(); }); }
    bool FocusCell(int ACol, int ARow) override { return FGrid.FireAlive([&] { FGrid.FocusCell(ACol, ARow); }); }
    void ScrollAboveSearchFooter() override { FGrid.ScrollAboveSearchFooter(); }
    void FocusSearchEdit() override;
    bool LibraryKeyDown(unsigned Key) override;
    // Naming TBaseGrid makes non-virtual calls to the base grid's key handling, skipping the
    // grid's own KeyDown and KeyUp. GridKeyDown in the engine section goes through the grid's
    // override instead.
    bool BaseKeyDown(unsigned& Key, plat::TShiftState Shift) override
    {
        return FGrid.FireAlive([&] { FGrid.TBaseGrid::KeyDown(Key, Shift); });
    }
    bool BaseKeyUp(unsigned& Key, plat::TShiftState Shift) override
    {
        return FGrid.FireAlive([&] { FGrid.TBaseGrid::KeyUp(Key, Shift); });
    }
    bool FireKeyDown(unsigned Key, plat::TShiftState Shift) override;
    bool TabNavigation(bool Backward) override { return FGrid.FireAlive([&] { FGrid.TabNavigation(Backward); }); }
    bool NextRadio(int ACol, int ARow) override;
    void ExpandNode(int ARealRow) override { FGrid.ExpandNode(ARealRow); }
    void ContractNode(int ARealRow) override { FGrid.ContractNode(ARealRow); }
    bool FocusNextCellControl() override { return FGrid.FireAlive([&] { FGrid.FocusNextCellControl(); }); }
    bool F2KeyHook() override { return FGrid.FireAlive([&] { FGrid.F2KeyHook(); }); }
    bool Clipboard(TClipboardAction Action) override;
    void SetCellListed(int ACol, int ARow, bool Listed) override;
    void RepaintListedCells() override;
    void ClearListedCells() override { FGrid.ClearSelectedCells(); }
    // CanAdd and CanInsert come back through references, and the bool is FireAlive's.
    bool CanAddRow(bool& CanAdd) override { return FGrid.FireAlive([&] { FGrid.CanAddRow(CanAdd); }); }
    bool CanInsertRow(int ARow, bool& CanInsert) override
    {
        return FGrid.FireAlive([&] { FGrid.CanInsertRow(ARow, CanInsert); });
    }
    bool CanDeleteRow(int ARealRow, bool& CanDelete) override;
    bool AutoAddRow(int ARow) override;
    bool AutoInsertRow(int ARealRow) override;
    // Adds one to the grid's row count through its own IncRowCount.
    void IncRowCount() override { FGrid.IncRowCount(); }
    // The keys name rows by their real index, the grid opens and closes them at display rows:
    // with rows hidden above, the real index would name another row or none.
    void InsertRowAt(int ARealRow) override { FGrid.InsertRowAt(FGrid.DisplRowIndex(ARealRow)); }
    void RemoveRowAt(int ARealRow) override { FGrid.RemoveRowAt(FGrid.DisplRowIndex(ARealRow)); }
    std::vector<std::string> RowTexts(int ARow) override;
    void SetRowTexts(int ARow, const std::vector<std::string>& Texts) override;
    void ClearRow(int ARow) override;
    bool FilterActive() const override { return FGrid.GetFilterActive(); }
    void SetFilterActive(bool Value) override { FGrid.SetFilterActive(Value); }
    void SetGridModified() override { FGrid.SetModified(true); }
    // Recalculates all footers through the grid's CalcFooter with -1 as the argument.
    void CalcFooters() override { FGrid.CalcFooter(-1); }
    void KeyDownHook(const plat::TGridRect& R) override { FGrid.KeyDownHook(R); }
    // The WM_KEYDOWN under way, which the library's handling receives as it came.
    plat::TMessage* KeyMessage = nullptr;
    // ---- TCharInputHost (TVezEzuzorEvadChars.cpp) ----------------------------------------------
    bool ExcelStyleDecimalSeparator() const override { return FGrid.GetExcelStyleDecimalSeparator(); }
    // These character-input answers are read from the grid's getters and its Focused state when
    // asked.
    char32_t DecimalSeparator() const override;
    bool GridFocused() const override { return FGrid.Focused(); }
    bool FireKeyPress(char32_t& Key) override;
    // ScrollInView, ShowEditorChar and CommitCellCache each run grid code inside FireAlive and
    // return its bool.
    bool ScrollInView(int ACol, int ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.ScrollInView(ACol, ARow); });
    }
    bool ShowEditorChar(char32_t Ch) override
    {
        return FGrid.FireAlive([&] { FGrid.ShowEditorChar(Ch); });
    }
    bool CommitCellCache() override
    {
        return FGrid.FireAlive([&] { FGrid.CommitCellCache(); });
    }
    bool AdvanceToNextCell(int ACol, int ARow, bool DoEdit, bool Again, bool Forward, bool AutoEdit,
                           bool Force) override;
    // The incremental search text lives in FState->SearchInc, shared by these members and
    // ClearSearchText. ResetSearchTics only zeroes the tick counter and leaves the text alone.
    std::string SearchText() const override { return FGrid.FState->SearchInc; }
    void SetSearchText(const std::string& Value) override { FGrid.FState->SearchInc = Value; }
    void ResetSearchTics() override { FGrid.FState->SearchTics = 0; }
    int Search(const std::string& s) override { return FGrid.Search(s); }

    // ---- Answers the grid gives the other parts as well ------------------------------------------
    int FixedCols() const override { return FGrid.GetFixedCols(); }
    int FixedRows() const override { return FGrid.GetFixedRows(); }
    int ColCount() const override { return FGrid.GetColCount(); }
    int RowCount() const override { return FGrid.GetRowCount(); }
    int FixedRightCols() const override { return FGrid.GetFixedRightCols(); }
    int FixedFooters() const override { return FGrid.GetFixedFooters(); }
    // Reads and writes the grid's selection rectangle directly, with no FireAlive.
    plat::TGridRect Selection() const override { return FGrid.GetSelection(); }
    void SetSelection(const plat::TGridRect& Value) override { FGrid.SetSelection(Value); }
    plat::TGridOptions Options() const override { return FGrid.GetOptions(); }
    int GridLineWidth() const override { return FGrid.GetGridLineWidth(); }
    // Row heights come from the grid's GetRowHeights for the given row.
    int RowHeight(int ARow) const override { return FGrid.GetRowHeights(ARow); }
    // Takes a display column, as the ADisplCol name states, and returns the grid's cell rectangle
    // for it.
    plat::TRect CellRect(int ADisplCol, int ARow) const override { return FGrid.CellRect(ADisplCol, ARow); }
    int ClientWidth() const override { return FGrid.GetClientWidth(); }
    int ClientHeight() const override { return FGrid.GetClientHeight(); }
    plat::TPoint BaseCell(int ACol, int ARow) const override { return FGrid.BaseCell(ACol, ARow); }
    bool IsMergedCell(int ACol, int ARow) const override { return FGrid.IsMergedCell(ACol, ARow); }
    // This non-const CellText is the overload chosen when the call is made on a non-const object.
    // It passes ACol to GetCellText unchanged.
    std::string CellText(int ACol, int ARow) override { return FGrid.GetCellText(ACol, ARow); }
    // The row indicator counts as present unless the look's RowIndicator reports itself empty.
    bool HasRowIndicator() const override { return !FGrid.FLook->RowIndicator().GetEmpty(); }
    bool HasNodes() override { return FGrid.HasNodes(); }
    // Passes ACol unchanged, whereas CellEditQuery in the release section maps it to the real
    // column first.
    void CanEditCellCheck(int ACol, int ARow, bool& CanEdit) override { FGrid.CanEditCellCheck(ACol, ARow, CanEdit); }
    bool HasComboBox(int ACol, int ARow) override { return FGrid.HasComboBox(ACol, ARow); }
    bool CanShowFixedDropDown(int ACol) override { return FGrid.CanShowFixedDropDown(ACol); }
    // Width and height setters go straight to the grid's SetColWidths and SetRowHeights by display
    // index.
    void SetColWidth(int ADisplCol, int AWidth) override { FGrid.SetColWidths(ADisplCol, AWidth); }
    int ColWidth(int ADisplCol) const override { return FGrid.GetColWidths(ADisplCol); }
    void SetRowHeight(int ARow, int AHeight) override { FGrid.SetRowHeights(ARow, AHeight); }
    bool EnhRowColMove() const override { return FGrid.FState->EnhRowColMove; }
    // Both read the selection's row and column sets directly rather than going through a grid
    // method.
    bool RowSelected(int ARow) const override { return FGrid.FSelection->Rows().IsSelected(ARow); }
    bool ColSelected(int ACol) const override { return FGrid.FSelection->Cols().IsSelected(ACol); }
    void ClearRowSelect() override { FGrid.ClearRowSelect(); }
    TSortIndexList& SortIndexes() override { return FGrid.SortIndexes(); }
    void CellControlsUpdate() override { FGrid.CellControlsUpdate(); }
    void BeginUpdate() override { FGrid.BeginUpdate(); }
    void EndUpdate() override { FGrid.EndUpdate(); }
    // Read straight from FState with no grid call.
    bool FixedRowAlways() const override { return FGrid.FState->FixedRowAlways; }
    void SetRowSelect(int ARow, bool Select) override { FGrid.SetRowSelect(ARow, Select); }
    bool IsIgnoredColumn(int ACol) const override { return FGrid.IsIgnoredColumn(ACol); }
    int VisibleRowCount() const override { return FGrid.GetVisibleRowCount(); }
    plat::TPoint ClientToScreen(plat::TPoint P) const override { return FGrid.ClientToScreen(P); }
    int TopRow() const override { return FGrid.GetTopRow(); }
    int VisibleColCount() const override { return FGrid.GetVisibleColCount(); }
    void SetOptions(plat::TGridOptions Value) override { FGrid.SetOptions(Value); }
    bool BalloonEnabled() const override { return FGrid.FState->Balloon->GetEnable(); }
    bool RightToLeft() const override { return FGrid.UseRightToLeftAlignment(); }
    bool IsNode(int ARow) override { return FGrid.IsNode(ARow); }
    int NodeSpan(int ARow) override { return FGrid.GetNodeSpan(ARow); }
    void QSort() override { FGrid.QSort(); }
    // HasParent is false whenever the grid has no parent control. Designing tests csDesigning in
    // the component state, while HideSizingHint asks the grid's IsDesigning.
    bool HasParent() const override { return FGrid.GetParent() != nullptr; }
    bool Designing() const override { return FGrid.ComponentState().Contains(plat::csDesigning); }
    // MouseActions hands out a const reference, yet SetDirectEdit in the wheel section changes the
    // same object through FState.
    const TMouseActions& MouseActions() const override { return *FGrid.FState->MouseActions; }
    TSortSettings& SortSettings() override { return *FGrid.FState->SortSettings; }
    int LeftCol() const override { return FGrid.GetLeftCol(); }
    void SetTopRow(int ARow) override { FGrid.SetTopRow(ARow); }
    void SetLeftCol(int ACol) override { FGrid.SetLeftCol(ACol); }

    // These are plain pass-throughs to the grid's getters and setters, with no FireAlive and no
    // column mapping.
    bool EnableHTML() const override { return FGrid.GetEnableHTML(); }
    bool HasSpinEdit(int ACol, int ARow) override { return FGrid.HasSpinEdit(ACol, ARow); }
    bool NodeContracted(int ARow) override { return FGrid.GetNodeState(ARow); }
    plat::TPoint XYOffset() const override { return FGrid.GetXYOffset(); }
    void ClearColSelect() override { FGrid.ClearColSelect(); }
    // Clears FState->SearchInc, the same text that SetSearchText writes.
    void ClearSearchText() override { FGrid.FState->SearchInc.clear(); }
    void ExpandAll() override { FGrid.ExpandAll(); }
    void SetCellFloat(int ACol, int ARow, double Value) override { FGrid.SetCellFloat(ACol, ARow, Value); }
    void RepaintCell(int ACol, int ARow) override { FGrid.RepaintCell(ACol, ARow); }
    void RepaintRow(int ARow) override { FGrid.RepaintRow(ARow); }
    void RepaintFooter() override { FGrid.RepaintFooter(); }

    // ---- TCellHintHost, TBalloonHost (TVezEzuzorEvadHints.cpp) ------------------------------------
    bool AnchorHint() const override { return FGrid.GetAnchorHint(); }
    // Each of these hint settings is read straight from FState.
    bool HintShowCells() const override { return FGrid.FState->HintShowCells; }
    bool HintShowLargeText() const override { return FGrid.FState->HintShowLargeText; }
    bool HTMLHint() const override { return FGrid.FState->HTMLHint; }
    bool UseInternalHintClass() const override { return FGrid.FState->UseInternalHintClass; }
    plat::TColor HintColor() const override { return FGrid.FState->HintColor; }
    // Reports the name of the grid's current Font.
    std::string GridFontName() const override { return FGrid.Font().GetName(); }
    bool IsComment(int ARealCol, int ARow, std::string& Comment) const override
    {
        return FGrid.IsComment(ARealCol, ARow, Comment);
    }
    std::string CellPlainText(int ARealCol, int ARow) override { return FGrid.GetCellPlainText(ARealCol, ARow); }
    plat::TSize CellTextSize(int ACol, int ARow) override;
    bool HintLinkAt(int ACol, int ARow, plat::TPoint P, std::string& Anchor, std::string& Title) override;
    // Both hint positions are stored in the grid's FMouse state, which other mouse answers share.
    void SetLastHintPos(plat::TPoint ACell) override { FGrid.FMouse->LastHintPos = ACell; }
    void SetLastAnchorHint(const std::string& Hint) override { FGrid.FMouse->LastAnchorHint = Hint; }
    bool GridHint(int ACol, int ARow, std::string& Hint) override;
    TCellGraphic* CellGraphic(int ACol, int ARow) override;
    TCellGraphic* BaseBalloon(int ACol, int ARow) override;
    TCellGraphic* CreateCellGraphic(int ACol, int ARow) override { return FGrid.CreateCellGraphic(ACol, ARow); }
    void RemoveCellGraphic(int ACol, int ARow) override { FGrid.RemoveCellGraphic(ACol, ARow); }
    // The grid itself is the tool window. EditorParent in the link section returns the same
    // object.
    plat::TWinControl* ToolWindow() override { return &FGrid; }
    // Loading reports the grid's IsLoading as it stands at the moment of the call.
    bool Loading() const override { return FGrid.IsLoading(); }
    const TBalloonSettings& BalloonSettings() const override { return *FGrid.FState->Balloon; }
    // ---- TCellAdvanceHost (TVezEzuzorEvadAdvance.cpp) ---------------------------------------------
    int NumVisibleFixedRightCols() const override { return FGrid.NumVisibleFixedRightCols(); }
    // Blocks lie at real columns.
    plat::TPoint CellSpan(int ACol, int ARow) const override { return FGrid.CellSpan(FGrid.RealColIndex(ACol), ARow); }
    bool CellEditorForShow(int ACol, int ARow, TEditorType& Kind) override;
    // OpenEditor and CheckSelectCell return only FireAlive's bool; CheckSelectCell does not pass
    // on SelectCell's own answer.
    bool OpenEditor() override { return FGrid.FireAlive([&] { FGrid.ShowEditor(); }); }
    bool CheckSelectCell(int ACol, int ARow) override { return FGrid.FireAlive([&] { FGrid.SelectCell(ACol, ARow); }); }
    bool GotoFirstRow() override { return FGrid.FireAlive([&] { FGrid.GotoFirstRow(); }); }
    void AddRow() override { FGrid.AddRow(); }
    // Inserts one row at the index just before the last row. With RowCount 10, a row goes in at 9
    // and the former last row moves to index 10.
    void InsertRowBeforeFooter() override { FGrid.InsertRows(FGrid.GetRowCount() - 1, 1, true); }
    void SetRowCount(int Value) override { FGrid.SetRowCount(Value); }
    void SetColCount(int Value) override { FGrid.SetColCount(Value); }
    bool KeyDownEvent(unsigned& Key, plat::TShiftState Shift) override;
    bool AutoInsertCol(int ACol) override;
    bool AutoAdvance(int OldRow, int OldCol, int& NewRow, int& NewCol, bool& Allow) override;
    bool RowChanging(int OldRow, int NewRow, bool& Allow) override;
    bool ColChanging(int OldCol, int NewCol, bool& Allow) override;
    bool CellChanging(int OldRow, int OldCol, int NewRow, int NewCol, bool& Allow) override;
    // Runs the grid's ClickCellAt for the given cell inside FireAlive.
    bool ClickCellSilently(int ACol, int ARow) override { return FGrid.FireAlive([&] { FGrid.ClickCellAt(ACol, ARow); }); }
    bool PressAndRelease(int ACol, int ARow) override;
    void PostTabToParent() override;
    // ---- TWheelHost (TVezEzuzorEvadWheel.cpp) ----------------------------------------------------
    bool EnableWheel() const override { return FGrid.FState->EnableWheel; }
    bool IntelliZoom() const override { return FGrid.FState->IntelliZoom; }
    TPanAxes PanAxes() const override;
    int WheelScrollLines() const override { return FGrid.FState->WheelScrl; }
    // A wheel counts as present when FState->WheelMsg holds any non-zero value.
    bool HasWheel() const override { return FGrid.FState->WheelMsg != 0; }
    // Writes through FState->MouseActions, the same object that MouseActions() exposes as const.
    void SetDirectEdit(bool Value) override { FGrid.FState->MouseActions->SetDirectEdit(Value); }
    void StartUpdate() override { FGrid.StartUpdate(); }
    void ResetUpdate() override { FGrid.ResetUpdate(); }
    // Calls SetFocus directly. TakeGridFocus in the engine section makes the same call inside
    // FireAlive.
    void TakeFocus() override { FGrid.SetFocus(); }
    bool ParentTakesWheel(std::uintptr_t WParam, std::intptr_t LParam) override;
    bool ZoomBy(int AStep) override;
    bool WndProcHook(int Moved, bool& Handled) override
    {
        return FGrid.FireAlive([&] { FGrid.WndProcHook(Moved, Handled); });
    }
    bool MouseWheelEvent(bool TowardsUser, plat::TShiftState Shift, plat::TPoint MousePos, bool& Handled) override;
    bool LibraryWheelStep(bool TowardsUser, plat::TShiftState Shift, plat::TPoint MousePos, bool& Result) override;
    plat::TShiftState KeyboardShiftState() const override;
    bool NotifySelectionChanged(const plat::TGridRect& Cells) override;
    plat::TPoint PointerPos() const override;
    // HoldCapture passes its value straight to SetMouseCapture, which CaptureMouse and
    // ReleaseMouseCapture call with fixed values.
    void HoldCapture(bool Value) override { FGrid.SetMouseCapture(Value); }
    void StartPanTimer() override;
    void KillPanTimer() override;
    bool HintsShown() const override;
    void ShowHints(bool Value) override;
    void DrawPanMark(TPanMark Mark, plat::TPoint Origin) override;
    void ErasePanMark(plat::TPoint Origin) override;

    // ---- TValidationHost (TVezEzuzorEvadValidation.cpp) ---------------------------------------------
    bool IsEditing() const override { return FGrid.FState->Edit.Editing; }
    void SetEditing(bool Value) override { FGrid.FState->Edit.Editing = Value; }
    bool Validating() const override { return FGrid.FState->Edit.Validating; }
    void SetValidating(bool Value) override { FGrid.FState->Edit.Validating = Value; }
    void SetNewCellText(const std::string& Value) override { FGrid.FState->Edit.NewCellText = Value; }
    void SetLastValidation(bool Value) override { FGrid.FState->Edit.LastValidation = Value; }
    bool AlwaysValidate() const override { return FGrid.FState->Edit.AlwaysValidate; }
    // Returns the checker pointer stored in FState->Edit exactly as stored.
    TVezEzuzorEvadCheck* CellChecker() const override { return FGrid.FState->Edit.CellChecker; }
    // Changes the navigation setting held in FState.
    void SetAdvanceOnEnter(bool Value) override { FGrid.FState->Navigation->SetAdvanceOnEnter(Value); }
    TValidatedCell OldCell() const override;
    // The wide old text is stored apart from OldCell.Text, which the in-place edit reads through
    // OldCellText.
    std::u16string OldCellTextWide() const override { return FGrid.FState->Edit.OldCellTextWide; }
    void SetOldCellTextWide(const std::u16string& Value) override { FGrid.FState->Edit.OldCellTextWide = Value; }
    bool CellValidate(int ARealCol, int ARow, std::string& Value, bool& Valid) override;
    bool CellValidateWide(int ARealCol, int ARow, std::u16string& Value, bool& Valid) override;
    // Shows the in-place edit inside FireAlive. ShowInplaceEdit in the shared section makes the
    // same call without it.
    bool ReopenEditor() override { return FGrid.FireAlive([this] { FGrid.ShowInplaceEdit(); }); }
    bool CellsChanged(const plat::TRect& R) override
    {
        return FGrid.FireAlive([&] { FGrid.CellsChanged(R); });
    }
    // WriteCell and WriteFixedCell both reach SetCellText with the column they are given.
    void WriteCell(int ARealCol, int ARow, const std::string& Value) override { FGrid.SetCellText(ARealCol, ARow, Value); }
    std::u16string WideCellText(int ARealCol, int ARow) const override;
    void WriteWideCell(int ARealCol, int ARow, const std::u16string& Value) override;
    // SetModified marks the whole grid, while MarkRowModified marks only the given row.
    void SetModified(bool Value) override { FGrid.SetModified(Value); }
    void MarkRowModified(int ARealRow) override { FGrid.SetRowModified(ARealRow, true); }
    // Updates the footer calculation for the given real column.
    void UpdateFooterCalc(int ARealCol) override { FGrid.UpdateFooterCalc(ARealCol); }
    void RegisterUndo(int ARealCol, int ARow, const std::string& OldValue, const std::string& NewValue) override;
    // Both act on the base grid's editor. CloseTextEditor in the engine section makes the same
    // HideEditor call inside FireAlive.
    void HideLibraryEditor() override { FGrid.HideEditor(); }
    void InvalidateLibraryEditor() override { FGrid.InvalidateEditor(); }
    TEntryBalloon InvalidEntry() const override;
    void ShowEntryBalloon(const TEntryBalloon& Balloon) override;
    void HideFocusWindow() override { FGrid.HideFocusWindow(); }
    // ---- TInplaceEditHost (TVezEzuzorEvadInplace.cpp) ------------------------------------------------
    int EditLimit() override { return FGrid.GetEditLimit(); }
    // Read here, but written through SetNoEditChange in the engine section, which sets the same
    // FState->Edit.NoEditChange.
    bool NoEditChange() const override { return FGrid.FState->Edit.NoEditChange; }
    // OldCellText and NewCellText live in different structs: the first in FState->OldCell, the
    // second in FState->Edit, where SetNewCellText in the validation section writes it.
    std::string OldCellText() const override { return FGrid.FState->OldCell.Text; }
    void SetOldCellText(const std::string& Value) override { FGrid.FState->OldCell.Text = Value; }
    std::string NewCellText() const override { return FGrid.FState->Edit.NewCellText; }
    // Whether editing started with a click is the FMouse->LButFlg flag; ClearStartedByClick resets
    // it to false.
    bool StartedByClick() const override { return FGrid.FMouse->LButFlg; }
    void ClearStartedByClick() override { FGrid.FMouse->LButFlg = false; }
    // Both setters run grid code inside FireAlive and return its bool.
    bool SetCurrentCell(const std::string& Value) override
    {
        return FGrid.FireAlive([&] { FGrid.SetCurrentCell(Value); });
    }
    bool SetCurrentEditText(const std::string& Value) override
    {
        return FGrid.FireAlive([&] { FGrid.SetCurrentEditText(Value); });
    }
    // Going through unsigned char first stops a byte above 127 from sign-extending. A char holding
    // -1 becomes 255, giving U+00FF rather than a huge code point.
    char32_t PasswordChar() const override { return static_cast<unsigned char>(FGrid.GetPasswordChar()); }
    bool WordWrap() const override { return FGrid.GetWordWrap(); }
    bool Multilinecells() const override { return FGrid.GetMultilinecells(); }
    char32_t ThousandSeparator() const override;
    std::string ValidChars() const override { return FGrid.GetValidChars(); }
    // The bitset has one bit per possible byte value, 0 through 255.
    std::bitset<256> ValidCharSet() const override { return FGrid.GetValidCharSet(); }
    // The lookup settings are read from the grid's getters when asked.
    bool Lookup() const override { return FGrid.GetLookup(); }
    bool LookupHistory() const override { return FGrid.GetLookupHistory(); }
    bool LookupCaseSensitive() const override { return FGrid.GetLookupCaseSensitive(); }
    std::vector<std::string> LookupItems() const override;
    void AddLookupItem(const std::string& Value) override;
    bool SizeWhileTypingWidth() const override;
    bool SizeWhileTypingHeight() const override;
    bool DisjunctRowSelect() const override;
    void SetAdvanceDirection(TAdvanceDirection Value) override;
    void CellLook(int ACol, int ARow, plat::TColor& Color, plat::TFont& Font, plat::TAlignment& Alignment) override;
    // This in-place form passes nullptr as the link. The three-argument GetEditorProp declared in
    // the link section takes a TEditLink.
    bool GetEditorProp(int ACol, int ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.GetEditorProp(ACol, ARow, nullptr); });
    }
    bool ValidateEdit(const std::string& Value, bool& Accepted) override;
    bool WantTab() const override { return FGrid.WantTab(); }
    // Passes ARealCol through to the grid's EditingDone unchanged.
    bool EditingDone(int ARealCol, int ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.EditingDone(ARealCol, ARow); });
    }
    // The bool is FireAlive's; SelectCell's own answer is not returned.
    bool SelectEditedCell(int ACol, int ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.SelectCell(ACol, ARow); });
    }
    // Returns only the horizontal part of the span, taken after mapping ACol to its real column.
    int ColSpan(int ACol, int ARow) const override { return FGrid.CellSpan(FGrid.RealColIndex(ACol), ARow).X; }
    // Key is captured by reference, so a character that KeyPress changes reaches the in-place
    // edit.
    bool GridKeyPress(char32_t& Key) override { return FGrid.FireAlive([&] { FGrid.KeyPress(Key); }); }
    void PostKeyToGrid(unsigned Key) override;
    // The grid's address, upcast to TWinControl, serves as an opaque identity, and the caller
    // receives it as const void*.
    const void* GridWindow() const override { return static_cast<const plat::TWinControl*>(&FGrid); }
    void ReselectCurrentRow() override;
    void SizeColumnToContent(int ACol) override;
    bool FitRowWhileTyping(int ARow) override;
    bool GrowRowForLines(int ARow, int Lines) override;
    bool FireEditChange(int ACol, int ARow, const std::string& Value) override;
    bool FireDblClickCell(int ARow, int ACol) override;
    bool FireClipboardCopy(plat::TObject* Sender, bool& Allow) override;
    bool FireClipboardCut(plat::TObject* Sender, bool& Allow) override;
    bool FireClipboardPaste(plat::TObject* Sender, bool& Allow) override;
    bool FireClipboardBeforePasteCell(plat::TObject* Sender, int ACol, int ARow, std::string& Value,
                                      bool& Allow) override;
    bool FireClipboardAfterPasteCell(plat::TObject* Sender, int ACol, int ARow, const std::string& Value) override;
    // The message and the key hooks pass their references into the grid's hook methods, so edits
    // to Message or Key reach the caller.
    bool EditorMessageKeyHook(plat::TMessage& Message) override
    {
        return FGrid.FireAlive([&] { FGrid.EditorMessageKeyHook(Message); });
    }
    bool EditorKeyDownHook(unsigned& Key, plat::TShiftState Shift) override
    {
        return FGrid.FireAlive([&] { FGrid.EditorKeyDownHook(Key, Shift); });
    }
    // The text and caret position go to EditKeyUpHook unchanged.
    bool EditKeyUpHook(const std::string& Text, plat::TPoint CaretPoint, int CaretIndex) override
    {
        return FGrid.FireAlive([&] { FGrid.EditKeyUpHook(Text, CaretPoint, CaretIndex); });
    }
    // IsFormula goes to EditorKeyHook unchanged inside FireAlive.
    bool EditorKeyHook(bool IsFormula) override { return FGrid.FireAlive([&] { FGrid.EditorKeyHook(IsFormula); }); }
    // ---- TEditLinkHost (TVezEzuzorEvadLink.cpp) ---------------------------------------------------
    plat::TRect EditorRect(int ACol, int ARow) override;
    plat::TColor EditorLook(int ACol, int ARow, plat::TFont& Font) override;
    std::string EditText(int ACol, int ARow) override;
    bool GetEditorProp(int ARealCol, int ARow, TEditLink* Link) override;
    char32_t StartEditChar() const override;
    void SetStartEditChar(char32_t Value) override;
    // Editors created through the link are parented to the grid itself.
    plat::TWinControl* EditorParent() override { return &FGrid; }
    // These write the shared FState->Edit fields. EditActive and ClearEditCtrl in the engine
    // section read or reset the same fields.
    void SetEditMode(bool Value) override { FGrid.FState->Edit.EditMode = Value; }
    void SetEditActive(bool Value) override { FGrid.FState->Edit.EditActive = Value; }
    void SetEditCtrl(plat::TWinControl* Value) override { FGrid.FState->Edit.EditCtrl = Value; }
    void RouteEditControl(plat::TWinControl& Control) override;
    void RestoreEditControl() override;
    // The original cell value is read from the grid's getter. SetOriginalCellValue in the engine
    // section is the matching setter.
    std::string OriginalCellValue() const override { return FGrid.GetOriginalCellValue(); }
    // The real column goes to SetDisplEditText inside FireAlive.
    bool WriteEditText(int ARealCol, int ARow, const std::string& Value) override
    {
        return FGrid.FireAlive([&] { FGrid.SetDisplEditText(ARealCol, ARow, Value); });
    }
    // Both forward ACol unchanged to the grid's special-editor hide and show methods.
    bool CommitSpecialEditor(int ACol, int ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.HideSpecialEditor(ACol, ARow); });
    }
    bool ReopenSpecialEditor(int ACol, int ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.ShowSpecialEditor(ACol, ARow); });
    }
    // Reads the flag that SetLastValidation in the validation section writes.
    bool LastValidation() const override { return FGrid.FState->Edit.LastValidation; }
    void PostGridKey(unsigned Key) override;
    void SetEditorText(const std::string& Value) override;
    void IgnoreNextFocusArrival() override;

    // ---- TCellEditorHost, TCellEditorRowsHost (TVezEzuzorEvadCellEditors.cpp) -----------------------
    plat::TDateTime OriginalDateTime() const override;
    void SetOriginalDateTime(plat::TDateTime Value) override;
    int CanvasTextWidth(const std::string& Text) override;
    bool DoneInplaceEdit(unsigned& Key, plat::TShiftState Shift) override;
    bool SendKeyToGrid(unsigned Msg, unsigned Key) override;
    void SetDirectComboClose(bool Value) override;
    bool KeyPressEvent(plat::TObject* Sender, char32_t& Key) override;
    bool KeyUpEvent(unsigned& Key, plat::TShiftState Shift) override;
    bool FireComboChange(int ARealCol, int ARow, int ItemIndex, const std::string& Value,
                         plat::TObject* Object) override;
    bool FireSpinClick(int ARealCol, int ARow, int Value, bool Up) override;
    bool FireFloatSpinClick(int ARealCol, int ARow, double Value, bool Up) override;
    bool FireDateSpinClick(int ARealCol, int ARow, plat::TDateTime Value, bool Up) override;
    bool FireTimeSpinClick(int ARealCol, int ARow, plat::TDateTime Value, bool Up) override;
    bool FireEllipsClick(int ARealCol, int ARow, std::string& Value) override;
    TGridSpin& SpinEditor() override;
    TGridCombo& ComboEditor() override;
    TGridEditBtn& EditBtnEditor() override;
    TGridUnitEditBtn& UnitEditor() override;
    TGridCheckBox& CheckBoxEditor() override;
    TGridButton& ButtonEditor() override;
    TGridDatePicker& DateEditor() override;
    TGridDateTimePicker& DateTimeEditor() override;
    std::string DisplayText(int ARealCol, int ARow) override;
    std::string CheckText(int ARealCol, int ARow, bool Checked) override;
    bool FireEditorProp(int ARealCol, int ARow) override;
    bool CustomStrToDate(const std::string& Text, plat::TDateTime& Date, bool& Converted) override;
    int ComboIdx() const override;
    bool SpinUpPressed() const override;
    bool SpinDownPressed() const override;
    bool WriteCellInt(int ARealCol, int ARow, int Value) override;
    bool WriteCellFloat(int ARealCol, int ARow, double Value) override;
    bool WriteCellDate(int ARealCol, int ARow, plat::TDateTime Value) override;
    int MaxComboLength() const override;
    TGridLook Look() const override;
    bool DatePickersAvailable() const override;
    bool SelectionChangedNotify() override;

    // ---- TDropDownEditorRowsHost (TVezEzuzorEvadCellEditors.cpp) -----------------------------------
    TGridTrackbarDropDown& TrackbarEditor() override;
    TGridMemoDropDown& MemoEditor() override;
    TGridCalculatorDropDown& CalculatorEditor() override;
    TGridTimepickerDropDown& TimePickerEditor() override;
    TGridDetailPickerDropDown& DetailEditor() override;
    TGridImageDropDown& ImageEditor() override;
    TGridGridDropDown& GridDropDownEditor() override;
    TVezGridDropDownEditor* VezGridDropDownEditor() override;
    TGridColorDropDown& ColorEditor() override;
    bool HasCellObject(int ARealCol, int ARow, TCellType Kind) override;
    bool CellImageIndex(int ARealCol, int ARow, int& Index) override;
    plat::TImageList* GridImages() override;
    plat::TColor CellColor(int ARealCol, int ARow) override;
    plat::TColor ShapeColor(int ARealCol, int ARow) override;
    foundation::TZORStyle GridStyle() const override;
    bool FireDropDownHeaderClick(plat::TObject* Sender, int ButtonIndex) override;
    bool FireDropDownFooterClick(plat::TObject* Sender, int ButtonIndex) override;
    bool FireImageSelected(int ARealCol, int ARow, int& Index) override;
    bool FireColorSelected(int ARealCol, int ARow, plat::TColor& Color, std::string& Text) override;
    bool WriteCellImageIndex(int ARealCol, int ARow, int Index) override;
    bool WriteCellColor(int ARealCol, int ARow, plat::TColor Color) override;
    bool WriteShapeColor(int ARealCol, int ARow, plat::TColor Color) override;

    // ---- TRichEditHost (TVezEzuzorEvadRichText.cpp) -------------------------------------------------
    ZIzoZudiZiru& InplaceRichEditor() override;
    const plat::TWinControl* InplaceRichEdit() const override;
    bool FireEndRowSize(int ARow) override;
    bool InvokedFocusChange() const override;
    bool WriteCellText(int ACol, int ARow, const std::string& Value) override;

    // ---- TFormControlsHost (TVezEzuzorEvadFormControls.cpp) ------------------------------------------
    std::string ReadCell(int ARealCol, int ARow) override;
    bool WriteRealCell(int ARealCol, int ARow, const std::string& Value) override;
    TControlPlace LocateControl(int ACol, int ARow, const std::string& Text, const std::string& ID) override;
    bool IsWinXP() const override;
    void HoldControlButton(int ACol, int ARow) override;
    bool ControlClick(int ARow, int ACol, const std::string& CtrlID, const std::string& CtrlType,
                      const std::string& CtrlVal) override;
    bool ControlComboList(int ARow, int ACol, const std::string& CtrlID, const std::string& CtrlType,
                          const std::string& CtrlVal, plat::TStringList& Values, bool& Edit, int& DropCount) override;
    bool ControlComboSelect(int ARow, int ARealCol, int ItemIndex, const std::string& CtrlID,
                            const std::string& CtrlValue) override;
    bool ControlEditDone(int ARow, int ARealCol, const std::string& CtrlID, const std::string& CtrlType,
                         const std::string& CtrlVal) override;

private:
    // The single grid that every answer in this class reads or changes.
    TVezEzuzorEvad& FGrid;

    // ---- TEditorEngineHost (TVezEzuzorEvadEngine.cpp) ----------------------------------------------
    TEditorType EditControl() const override { return FGrid.FState->Edit.EditControl; }
    // Editor kind, special-editor, no-change, show-process and entered flags are plain fields in
    // FState->Edit.
    void SetEditControl(TEditorType Value) override { FGrid.FState->Edit.EditControl = Value; }
    void SetSpecialEditor(bool Value) override { FGrid.FState->Edit.SpecialEditor = Value; }
    bool EditActive() const override { return FGrid.FState->Edit.EditActive; }
    void SetNoEditChange(bool Value) override { FGrid.FState->Edit.NoEditChange = Value; }
    void SetShowEditProcess(bool Value) override { FGrid.FState->Edit.ShowEditProcess = Value; }
    void SetEntered(bool Value) override { FGrid.FState->Edit.Entered = Value; }
    // Sets the same EditCtrl pointer that SetEditCtrl in the link section writes to null.
    void ClearEditCtrl() override { FGrid.FState->Edit.EditCtrl = nullptr; }
    // KillBlocked and SetBlockKill read and write the grid's block-kill flag through its getter
    // and setter.
    bool KillBlocked() const override { return FGrid.GetBlockKill(); }
    void SetBlockKill(bool Value) override { FGrid.SetBlockKill(Value); }
    void SetBlockFocus(bool Value) override { FGrid.SetBlockFocus(Value); }
    void ClearStartEditChar() override;
    void SetOriginalCellValue(const std::string& Value) override;
    // The default editor kind is read from FState.
    TEditorType DefaultEditor() const override { return FGrid.FState->DefaultEditor; }
    // Kind comes back through the reference from GetCellEditor, which receives the real column
    // unchanged.
    bool EditorTypeQuery(int ARealCol, int ARow, TEditorType& Kind) override
    {
        return FGrid.FireAlive([&] { FGrid.GetCellEditor(ARealCol, ARow, Kind); });
    }
    bool FocusHelperEnabled() const override;
    // The focus window is placed over the rectangle of the current cell, as GetCol and GetRow
    // report it.
    void ShowFocusWindow() override { FGrid.ShowFocusWindow(FGrid.CellRect(FGrid.GetCol(), FGrid.GetRow())); }
    // Reports the grid's IsDestroying state.
    bool Destroying() const override { return FGrid.IsDestroying(); }
    // Hides the base grid's editor inside FireAlive. HideLibraryEditor makes the same call without
    // it.
    bool CloseTextEditor() override { return FGrid.FireAlive([this] { FGrid.HideEditor(); }); }
    // Goes through the grid's own KeyDown, unlike BaseKeyDown, which names TBaseGrid.
    bool GridKeyDown(unsigned& Key, plat::TShiftState Shift) override
    {
        return FGrid.FireAlive([&] { FGrid.KeyDown(Key, Shift); });
    }
    bool AppendRow() override;
    // Calls SetFocus inside FireAlive and returns FireAlive's bool.
    bool TakeGridFocus() override { return FGrid.FireAlive([this] { FGrid.SetFocus(); }); }
    bool FireEditingDone() override;
    void PostEditDone(int ARealCol, int ARow) override;
    bool FireEditCellDone(int ARealCol, int ARow) override;
    // The window counts as existing once the grid's handle has been allocated.
    bool WindowExists() const override { return FGrid.HandleAllocated(); }
    // Cell controls are the grid's ControlList, returned by reference.
    TControlList& CellControls() override { return FGrid.ControlList(); }
    plat::TControl* CellControl(int ARealCol, int ARow) override;
    // Hidden-row and hidden-column tests take real indices. DisplCol and DisplRow convert real
    // indices to display positions.
    bool IsHiddenRow(int ARealRow) const override { return FGrid.IsHiddenRow(ARealRow); }
    bool IsHiddenColumn(int ARealCol) const override { return FGrid.IsHiddenColumn(ARealCol); }
    int DisplCol(int ARealCol) const override { return FGrid.DisplColIndex(ARealCol); }
    int DisplRow(int ARealRow) const override { return FGrid.DisplRowIndex(ARealRow); }
    void SetCellScrollBarBounds(const plat::TRect& Bounds) override;
};

}  // namespace skelda::grid
