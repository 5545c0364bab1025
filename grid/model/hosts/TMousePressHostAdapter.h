/*
 * Adapts the grid and its shared interaction state to the press-side host interface. Each override
 * either forwards to the grid (FGrid) or reads a flag from the shared state (FState). Typed shown
 * and real cell indexes are unwrapped with Index() into the plain ints the grid's methods take.
 * Calls that run grid actions or owner events go through FGrid.FireAlive, and its bool is handed
 * back unchanged so the press logic can check it before touching the grid again. The const queries
 * only read settings; the void and bool actions change the grid's selection, nodes, editor,
 * capture or pushed buttons.
 */
#pragma once

// How the grid answers the left button's press (TMousePressHost, grid/editing/mouse/) beyond the
// questions every host of the interaction asks (TGridInteractionAnswers.h).

#include "grid/editing/mouse/TMousePressHost.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/TGridInteractionAnswers.h"
#include "grid/settings/TControlLook.h"
#include "platform/controls/forms/TPopupMenu.h"

#include <optional>
#include <string>

namespace skelda::grid {

// The inherited constructors are reused, and FGrid and FState come from the bases, so the adapter
// adds no state of its own and every answer is read live from the grid or the state at the moment
// it is asked.
class TMousePressHostAdapter final : public TMousePressHost, public TGridInteractionAnswers {
public:
    using TGridInteractionAnswers::TGridInteractionAnswers;

    // These getters ask the grid on every call and keep no copy, so a setting changed in the
    // middle of a press is seen by the next question.
    bool SelectionResizer() const override { return FGrid.GetSelectionResizer(); }
    bool SelectionRectangle() const override { return FGrid.GetSelectionRectangle(); }
    bool CellSelectorMode() const override { return FGrid.GetCellSelectorMode(); }
    // Unlike the getters above, these flags are read from the shared interaction state rather than
    // asked of the grid.
    bool FixedAsButtons() const override { return FState.FixedAsButtons; }
    bool FixedRowAlways() const override { return FState.FixedRowAlways; }
    bool URLShow() const override { return FGrid.GetURLShow(); }
    bool EnableHTML() const override { return FGrid.GetEnableHTML(); }
    bool ActiveCellShow() const override { return FGrid.GetActiveCellShow(); }
    // A row indicator counts as present whenever the look's RowIndicator does not report empty; no
    // separate on/off switch is consulted.
    bool HasRowIndicator() const override { return !FGrid.FLook->RowIndicator().GetEmpty(); }
    bool EnhRowColMove() const override { return FState.EnhRowColMove; }
    bool OleDropSource() const override { return FState.DragDropSettings->GetOleDropSource(); }
    bool ShowModifiedEnabled() const override { return FGrid.ModifiedMarksShown(); }
    // Only the glListView look answers true; every other look value answers false.
    bool ListViewLook() const override { return FGrid.GetLook() == glListView; }
    bool FooterTakesLastRow() const override
    {
        // Both conditions must hold: a hidden footer with style fsFixedLastRow, or a visible
        // footer of any other style, answers false.
        return FState.FloatingFooter->GetVisible() && FState.FloatingFooter->GetFooterStyle() == fsFixedLastRow;
    }
    // These two only test whether the owner has assigned a handler; the handler itself is not
    // called here.
    bool ValidatesCells() const override { return static_cast<bool>(FGrid.OnCellValidate); }
    bool HasMouseDownHandler() const override { return static_cast<bool>(FGrid.OnMouseDown); }
    plat::TPoint XYOffset() const override { return FGrid.GetXYOffset(); }
    bool SelectionHidden() const override { return FGrid.SelectionHidden(); }

    // Each typed argument is unwrapped with Index(), so past this point the grid sees plain ints
    // and cannot tell a real column from a shown one; the parameter types are the only guard.
    [[nodiscard]] bool HasSpinEdit(TRealCol ACol, TShownRow ARow) override { return FGrid.HasSpinEdit(ACol.Index(),
                                   ARow.Index()); }
    [[nodiscard]] bool HasComboBox(TRealCol ACol, TShownRow ARow) override { return FGrid.HasComboBox(ACol.Index(),
                                   ARow.Index()); }
    [[nodiscard]] bool IsNode(TShownRow ARow) override { return FGrid.IsNode(ARow.Index()); }
    // NodeContracted maps straight onto GetNodeState, so the grid's node state is read as true
    // when contracted; SetNodeContracted passes Contracted to SetNodeState under the same reading.
    [[nodiscard]] bool NodeContracted(TShownRow ARow) override { return FGrid.GetNodeState(ARow.Index()); }
    [[nodiscard]] bool IsOnNodeGlyph(TShownRow ARow, int X) override { return FGrid.IsOnNodeGlyph(ARow.Index(), X); }
    int NumNodes() const override { return FGrid.GetNumNodes(); }
    [[nodiscard]] bool IsRadio(TRealCol ACol, TShownRow ARow) override { return FGrid.IsRadio(ACol.Index(),
                               ARow.Index()); }
    [[nodiscard]] bool HasRating(TRealCol ACol, TShownRow ARow) override { return FGrid.HasRating(ACol.Index(),
                                 ARow.Index()); }
    [[nodiscard]] bool HasButton(TRealCol ACol, TShownRow ARow) override { return FGrid.HasButton(ACol.Index(),
                                 ARow.Index()); }
    plat::TRect ButtonRect(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool HasExpand(TRealCol ACol, TShownRow ARow) override { return FGrid.HasExpand(ACol.Index(),
                                 ARow.Index()); }
    plat::TRect ExpandRect(TRealCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool HasCheckBox(TRealCol ACol, TShownRow ARow) override { return FGrid.HasCheckBox(ACol.Index(),
                                   ARow.Index()); }
    [[nodiscard]] bool HasRadioButton(TRealCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool IsInCheckBox(TRealCol ACol, TShownRow ARow, int X, int Y) override;
    [[nodiscard]] bool IsControlCell(TRealCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool HasCellScrollBar(TRealCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool IsSelected(TShownCol ACol, TShownRow ARow) override { return FGrid.IsSelected(ACol.Index(),
                                  ARow.Index()); }
    [[nodiscard]] bool IsHoverFixedCell(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool CanEditCell(TRealCol ACol, TShownRow ARow, bool Editable) override;
    TAnchorHit AnchorAt(TShownCol ACol, TShownRow ARow, const plat::TRect& Rect, int X, int Y) override;

    void DrawColSizingLine(int X) override { FGrid.DrawColSizingLine(X); }
    void DrawRowSizingLine(int Y) override { FGrid.DrawRowSizingLine(Y); }
    void DrawPushedFixedCell(const plat::TRect& R) override;
    // The press always pushes the button down (true); the release side sets it back through its
    // own PushButton with an explicit Push flag.
    void PushButton(TShownCol ACol, TShownRow ARow) override { FGrid.PushButton(ACol.Index(), ARow.Index(), true); }
    // Capture taken here is given back by the release adapter's ReleaseMouseCapture, so the grid
    // keeps receiving mouse input until the button comes up.
    void CaptureMouse() override { FGrid.SetMouseCapture(true); }
    // Grid actions that can run owner code are wrapped in FireAlive and return its bool, which the
    // [[nodiscard]] forces the caller to look at before going on.
    [[nodiscard]] bool FocusGrid() override { return FGrid.FireAlive([this] { FGrid.FocusIfPossible(); }); }
    [[nodiscard]] bool ExpandAll() override { return FGrid.FireAlive([this] { FGrid.ExpandAll(); }); }
    [[nodiscard]] bool ContractAll() override { return FGrid.FireAlive([this] { FGrid.ContractAll(); }); }
    void SetNodeContracted(TShownRow ARow, bool Contracted) override { FGrid.SetNodeState(ARow.Index(), Contracted); }
    // Empties the shared SearchInc string in place; the grid itself is not told.
    void ClearSearchText() override { FState.SearchInc.clear(); }
    void HoldGripBlock() override { FGrid.HoldGripBlock(); }
    void SetCellFloat(TRealCol ACol, TShownRow ARow, double Value) override;
    void SelectRadioButton(TRealCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool ToggleCheckBox(TRealCol ACol, TShownRow ARow) override;
    // Unlike its neighbours, this one passes the typed column and row straight to the grid instead
    // of their Index() values.
    [[nodiscard]] bool CheckBoxState(TShownCol ACol, TShownRow ARow) override { return FGrid.CheckBoxState(ACol,
                                     ARow); }
    void SetCheckBoxState(TRealCol ACol, TRealRow ARow, bool State) override;
    void SetRowModified(TShownRow ARow) override { FGrid.SetRowModified(ARow.Index(), true); }
    void ClearSelectedCells() override { FGrid.ClearSelectedCells(); }
    void ClearRowSelect() override { FGrid.ClearRowSelect(); }
    void ClearColSelect() override { FGrid.ClearColSelect(); }
    bool RowSelected(TShownRow ARow) const override;
    [[nodiscard]] bool SetRowSelected(TShownRow ARow, bool Selected) override;
    // Reads the selection's flag for a shown column directly from FSelection rather than through a
    // grid method.
    bool ColSelected(TShownCol ACol) const override { return FGrid.FSelection->ShownColFlagged(ACol); }
    void HideSelection() override { FGrid.HideSelection(); }
    void ShowSelection(const plat::TGridRect& Value) override;
    [[nodiscard]] bool MoveColRow(TShownCol ACol, TShownRow ARow, bool MoveAnchor, bool Show) override;
    void SetSelectionFromTopLeft(const plat::TGridRect& Value) override
    {
        // The first point given is the rectangle's top-left and the second its bottom-right; for
        // Left 2, Top 3, Right 5, Bottom 7 that is (2, 3) then (5, 7).
        FGrid.SetCurrentAndAnchor({Value.Left, Value.Top}, {Value.Right, Value.Bottom});
    }
    void RepaintActiveHeaders() override;
    // BeginUpdate and EndUpdate forward one to one, so the press logic must pair them itself.
    void BeginUpdate() override { FGrid.BeginUpdate(); }
    // Always-edit lives in FState's Navigation settings, not on the grid.
    void SetAlwaysEdit(bool Value) override { FState.Navigation->SetAlwaysEdit(Value); }
    void EndUpdate() override { FGrid.EndUpdate(); }
    void SaveOldCellValue(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool ShowEditor() override { return FGrid.FireAlive([this] { FGrid.ShowEditor(); }); }
    void SyncGridTo(TShownCol ACol, TShownRow ARow) override { FGrid.SyncGridTo(ACol, ARow); }
    [[nodiscard]] bool PostButtonUp() override;
    void LeftButtonDownHook(std::optional<TShownCell> ACell) override;
    void LeftButtonCellHook(const plat::TGridRect& Rect) override { FGrid.LeftButtonCellHook(Rect); }

    [[nodiscard]] bool LibraryPress(int X, int Y, unsigned Keys) override;
    [[nodiscard]] bool LibraryMouseDown(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    [[nodiscard]] bool MouseMove(plat::TShiftState Shift, int X, int Y) override;
    [[nodiscard]] bool FireMouseDown(plat::TShiftState Shift, int X, int Y) override;
    // The bool result reports FireAlive's outcome and is separate from Allow, which the owner's
    // answer may change; check the result before reading Allow.
    [[nodiscard]] bool CanClickCell(std::optional<TShownCell> ACell, bool& Allow) override;
    [[nodiscard]] bool ClickCell(TShownRow ARow, TShownCol ACol) override;
    [[nodiscard]] bool BeforeExpandNode(TShownRow ARow, TRealRow ARealRow, bool& Allow) override;
    [[nodiscard]] bool BeforeContractNode(TShownRow ARow, TRealRow ARealRow, bool& Allow) override;
    [[nodiscard]] bool ExpandClickedNode(TShownRow ARow, TRealRow ARealRow) override;
    [[nodiscard]] bool ContractClickedNode(TShownRow ARow, TRealRow ARealRow) override;
    [[nodiscard]] bool ClickRadioItem(TRealCol ACol, TShownRow ARow, int X, int Y) override;
    [[nodiscard]] bool RadioButtonClick(TRealCol ACol, TShownRow ARow) override
    {
        // Goes through the base's RadioButtonClickEvent with plain indexes instead of wrapping a
        // grid call in FireAlive here.
        return RadioButtonClickEvent(ACol.Index(), ARow.Index());
    }
    [[nodiscard]] bool RatingChange(TRealCol ACol, TShownRow ARow, double NewRate, bool& Allow) override;
    [[nodiscard]] bool CheckBoxClick(TShownCol ACol, TShownRow ARow, bool State) override;
    [[nodiscard]] bool Click() override
    {
        // Runs the grid's own Click() inside FireAlive, capturing by reference; the lambda needs
        // only this.
        return FGrid.FireAlive([&] { FGrid.Click(); });
    }
    [[nodiscard]] bool FormControlClick(TShownCol ACol, TShownRow ARow, const TAnchorHit& Hit) override;
    [[nodiscard]] bool AnchorClick(TShownRow ARow, TShownCol ACol, const std::string& Anchor,
                                   bool& AutoHandle) override;
    void OpenLink(const std::string& Url) override;
    [[nodiscard]] bool RowColChanging(TShownCol NewCol, TShownRow NewRow, bool& Allow) override;
    [[nodiscard]] bool DoExit() override;
    [[nodiscard]] bool EditFixedCell(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool FixedDropDownClick(TShownCol ACol, TShownRow ARow, plat::TPopupMenu*& Menu,
                                          bool& KeepHighlighted) override;
    bool HasFixedDropDown() const override
    {
        // Either source is enough: a menu object set in FState, or an owner OnFixedDropDownClick
        // handler, each makes the answer true.
        return FState.FixedDropDownMenu != nullptr || static_cast<bool>(FGrid.OnFixedDropDownClick);
    }
    [[nodiscard]] bool PopupMenu(plat::TPopupMenu& Menu, plat::TPoint ScreenPoint) override;
};

}  // namespace skelda::grid
