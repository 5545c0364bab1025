/*
 * Adapts the grid and its shared interaction state to the release-side host. The release logic
 * asks it about cells, sizing, moving, sorting, filtering and fixed-cell editing, and each answer
 * forwards to FGrid, FState, the grid's selection or the screen. Typed shown and real indexes are
 * unwrapped with Index(), or first turned into a real column with ToReal where the owner expects
 * one. Work that runs grid actions or owner events goes through FGrid.FireAlive and returns its
 * bool, which callers must check before going on. The press adapter takes mouse capture and pushes
 * buttons down; this one releases capture and sets push state with an explicit flag.
 */
#pragma once

// How the grid answers the release, the right button and the double click (TMouseReleaseHost,
// grid/editing/mouse/) beyond the questions every host of the interaction asks
// (TGridInteractionAnswers.h).

#include "foundation/text/LinkTexts.h"
#include "grid/cells/TBaseGrid.h"
#include "grid/editing/mouse/TMouseReleaseHost.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/TGridInteractionAnswers.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TGrouping.h"
#include "grid/support/TCellSelection.h"
#include "platform/controls/forms/TScreen.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace skelda::grid {

using namespace foundation;

// The inherited constructors are reused and no fields are added, so every answer is read live from
// the grid, the shared state or the screen.
class TMouseReleaseHostAdapter final : public TMouseReleaseHost, public TGridInteractionAnswers {
public:
    using TGridInteractionAnswers::TGridInteractionAnswers;

    // Sizes are written straight into the grid by plain index, with no owner event fired.
    void SetColWidth(TShownCol ACol, int AWidth) override { FGrid.SetColWidths(ACol.Index(), AWidth); }
    void SetRowHeight(TShownRow ARow, int AHeight) override { FGrid.SetRowHeights(ARow.Index(), AHeight); }
    [[nodiscard]] bool EndColumnSizing(TShownCol ACol) override;
    [[nodiscard]] bool UpdateSizedColumn(TShownCol ACol, int& AWidth) override;
    // Row sizing ends through the base's EndRowSizeEvent, while column sizing has its own
    // FireAlive wrapper in the source file.
    [[nodiscard]] bool EndRowSizing(TShownRow ARow) override { return EndRowSizeEvent(ARow.Index()); }
    [[nodiscard]] bool AskColumnSize(TShownCol ACol, bool& Allow) override;
    [[nodiscard]] bool AutoSizeCol(TShownCol ACol) override
    {
        return FGrid.FireAlive([&] { FGrid.AutoSizeCol(ACol.Index(), 0); });
    }

    bool ListViewLook() const override { return FGrid.GetLook() == glListView; }
    bool HasRowIndicator() const override { return !FGrid.FLook->RowIndicator().GetEmpty(); }
    // Reads and sets the cursor held by TheScreen(), not one of the grid's, so a change shows over
    // every control until it is set back.
    plat::TCursor ScreenCursor() const override { return plat::TheScreen().GetCursor(); }
    void SetScreenCursor(plat::TCursor Value) override { plat::TheScreen().SetCursor(Value); }
    bool Dragging() const override { return FGrid.Dragging(); }
    void HideMoveArrows() override { FGrid.HideMoveArrows(); }
    void HideSizingHint() override;
    // Raising a fixed cell is done by invalidating its rectangle, so the next paint draws it;
    // nothing is drawn here.
    void DrawFixedCellRaised(const plat::TRect& R) override { FGrid.InvalidateRect(R); }
    // Gives back the capture the press adapter took with SetMouseCapture(true).
    void ReleaseMouseCapture() override { FGrid.SetMouseCapture(false); }
    void DesignHelperClick(int X, int Y) override { FGrid.DesignHelperClick(X, Y); }

    [[nodiscard]] bool HasButton(TRealCol ACol, TShownRow ARow) override { return FGrid.HasButton(ACol.Index(),
                                 ARow.Index()); }
    plat::TRect ButtonRect(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool HasExpand(TRealCol ACol, TShownRow ARow) override { return FGrid.HasExpand(ACol.Index(),
                                 ARow.Index()); }
    plat::TRect ExpandRect(TRealCol ACol, TShownRow ARow) override;
    // Push is passed through, so the same call both lifts a button and keeps it pushed.
    void PushButton(TShownCol ACol, TShownRow ARow, bool Push) override;
    bool FixedAsButtons() const override { return FState.FixedAsButtons; }
    [[nodiscard]] bool IsNode(TShownRow ARow) override { return FGrid.IsNode(ARow.Index()); }
    [[nodiscard]] bool GetNodeState(TShownRow ARow) override { return FGrid.GetNodeState(ARow.Index()); }
    // NodeSpan and NumNodes return the grid's plain ints unchanged.
    int NodeSpan(TShownRow ARow) override { return FGrid.GetNodeSpan(ARow.Index()); }
    int NumNodes() const override { return FGrid.GetNumNodes(); }
    [[nodiscard]] bool IsControlCell(TRealCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool IsSelected(TShownCol ACol, TShownRow ARow) override { return FGrid.IsSelected(ACol.Index(),
                                  ARow.Index()); }
    [[nodiscard]] bool HasCheckBox(TRealCol ACol, TShownRow ARow) override { return FGrid.HasCheckBox(ACol.Index(),
                                   ARow.Index()); }
    bool GetCheckBoxState(TRealCol ACol, TRealRow ARow, bool& State) override;
    [[nodiscard]] bool IsInCheckBox(TRealCol ACol, TShownRow ARow, int X, int Y) override;
    // Maps to the grid's IsRadio, the same test the press side exposes as IsRadio.
    [[nodiscard]] bool HasRadioGroup(TRealCol ACol, TShownRow ARow) override { return FGrid.IsRadio(ACol.Index(),
                                     ARow.Index()); }
    // Returns -1 when the grid leaves the index unset.
    int GetRadioIdx(TRealCol ACol, TShownRow ARow) override;
    // A cell counts as a link by its text alone, tested with IsURL on CellText, whatever kind of
    // cell it is.
    [[nodiscard]] bool IsURLCell(TShownCol ACol, TShownRow ARow) override { return IsURL(CellText(ACol, ARow)); }
    bool URLShow() const override { return FGrid.GetURLShow(); }
    bool URLEdit() const override { return FGrid.GetURLEdit(); }
    bool FixedRowAlways() const override { return FState.FixedRowAlways; }

    void SelectionToRowSelect() override { FGrid.SelectionToRowSelect(false); }
    void SelectionToColSelect() override { FGrid.SelectionToColSelect(false); }
    void ClearRowSelect() override { FGrid.ClearRowSelect(); }
    // Row picks are read and written on FSelection by shown row; SetRowSelect returns the
    // selection's own bool.
    [[nodiscard]] bool RowSelect(TShownRow ARow) override { return FGrid.FSelection->ShownRowPicked(ARow); }
    [[nodiscard]] bool SetRowSelect(TShownRow ARow, bool Value) override { return FGrid.FSelection->PickShownRow(ARow,
                                    Value); }
    void SetColSelect(TShownCol ACol, bool Value) override { FGrid.SetColSelect(ACol.Index(), Value); }
    int RowSelectCount() override { return FGrid.RowSelectCount(); }
    bool OleDropSource() const override { return FState.DragDropSettings->GetOleDropSource(); }
    bool AutoSelectGroup() const override { return FState.Grouping->GetAutoSelectGroup(); }
    // Hands out the grid's own selection by reference, so changes the caller makes act on the grid
    // directly.
    TCellSelection& SelectedCells() override { return FGrid.SelectedCells(); }

    bool EnhRowColMove() const override { return FState.EnhRowColMove; }
    void EndMoveButton() override { FGrid.EndMoveButton(); }
    // Ending a block focus, moving columns and moving rows can run grid code, so each returns
    // FireAlive's bool.
    [[nodiscard]] bool EndBlockFocus() override { return FGrid.FireAlive([&] { FGrid.EndBlockFocus(); }); }
    [[nodiscard]] bool MoveColumn(TShownCol FromCol, TShownCol ToCol) override
    {
        return FGrid.FireAlive([&] { FGrid.MoveColumn(FromCol.Index(), ToCol.Index()); });
    }
    [[nodiscard]] bool MoveRow(TShownRow FromRow, TShownRow ToRow) override
    {
        return FGrid.FireAlive([&] { FGrid.MoveRow(FromRow.Index(), ToRow.Index()); });
    }
    void KillMoveTimer() override { FGrid.KillMoveTimer(); }
    [[nodiscard]] bool MoveColRow(TShownCol ACol, TShownRow ARow) override;
    // Needs the control's popup menu (to come with the platform's popup menus).
    bool HasPopupMenu() const override { return FGrid.GetPopupMenu() != nullptr; }

    [[nodiscard]] bool PasteGripBlock() override
    {
        return FGrid.FireAlive([this] { FGrid.PasteGripBlock(); });
    }
    [[nodiscard]] bool SelectionResize(const plat::TGridRect& Orig, const plat::TGridRect& New) override;
    [[nodiscard]] bool SelectionResized(const plat::TGridRect& Orig, const plat::TGridRect& New) override;

    // Dereferences FState.SortSettings with no null test, so the state must hold one before
    // sorting is asked about.
    TSortSettings& SortSettings() override { return *FState.SortSettings; }
    TSortIndexList& SortIndexes() override { return FGrid.SortIndexes(); }
    bool IsIgnoredColumn(TRealCol ACol) const override { return FGrid.IsIgnoredColumn(ACol.Index()); }
    [[nodiscard]] bool CanSort(TRealCol ACol, bool& DoSort) override;
    [[nodiscard]] bool ClickSort(std::optional<TRealCol> ACol) override;
    // Counts the grid's SortXRef as it stands; InitSortXRef rebuilds it.
    int SortXRefCount() override { return FGrid.SortXRef().Count(); }
    void InitSortXRef() override { FGrid.InitSortXRef(); }
    void SplitAllColumnCells() override { FGrid.SplitAllColumnCells(); }
    void ReapplyMergedColumns() override { FGrid.ReapplyMergedColumns(); }
    // Each sort variant runs inside FireAlive and returns its bool, so a false result means the
    // caller must not go on using the grid.
    [[nodiscard]] bool QSort() override { return FGrid.FireAlive([this] { FGrid.QSort(); }); }
    [[nodiscard]] bool QUnSort() override { return FGrid.FireAlive([this] { FGrid.QUnSort(); }); }
    [[nodiscard]] bool QSortGroup() override { return FGrid.FireAlive([this] { FGrid.QSortGroup(); }); }
    [[nodiscard]] bool QSortIndexed() override { return FGrid.FireAlive([this] { FGrid.QSortIndexed(); }); }
    [[nodiscard]] bool QSortGroupIndexed() override { return FGrid.FireAlive([this] { FGrid.QSortGroupIndexed(); }); }
    void CellControlsUpdate() override { FGrid.CellControlsUpdate(); }
    // Writes the grid's FSortTimeMs field directly. With TickCount giving milliseconds, ticks of
    // 1000 and 1250 around a sort give 250.
    void SetSortTime(unsigned TimeMs) override { FGrid.FSortTimeMs = TimeMs; }
    unsigned TickCount() const override;
    void BeginUpdate() override { FGrid.BeginUpdate(); }
    void EndUpdate() override { FGrid.EndUpdate(); }
    // The owner is asked by the real column, as the painted header asks.
    [[nodiscard]] bool CanShowFixedDropDown(TShownCol ACol) override
    {
        return FGrid.CanShowFixedDropDown(ToReal(ACol).Index());
    }
    [[nodiscard]] bool GetFilterItems(TRealCol ACol) override { return FGrid.GetFilterItems(ACol.Index()); }
    [[nodiscard]] bool HasFilterItems(TRealCol ACol) override { return FGrid.HasFilterItems(ACol.Index()); }

    // Wraps the grid's plain filter drop-down row in TShownRow; the value is not checked.
    TShownRow FilterRow() const override { return TShownRow(FGrid.GetFilterDropDownRow()); }
    // The typed column is passed to the grid as is, together with the cell rectangle.
    void ShowFilterList(TRealCol ACol, const plat::TRect& CellR) override { FGrid.ShowFilterList(ACol, CellR); }
    bool FilterListVisible() const override { return FGrid.FilterListVisible(); }
    void HideFilterList() override { FGrid.HideFilterList(); }

    [[nodiscard]] bool StopFixedCellEditors() override { return FGrid.StopFixedCellEditors(); }
    [[nodiscard]] bool CanEditCell(TShownRow ARow, TShownCol ACol, bool& CanEdit) override;
    [[nodiscard]] bool FixedEdit(TShownCol ACol, TShownRow ARow, TGridFixedCellEditor& AEditor,
                   std::vector<std::string>& Values) override;
    void OpenFixedCellEditor(TGridFixedCellEditor AEditor, const plat::TRect& Bounds, TStoredCell ACell,
                             const std::vector<std::string>& Values) override;

    bool HasOnClick() const override { return static_cast<bool>(FGrid.OnClick); }
    // FireOnClick calls OnClick with no emptiness test of its own, so it is meant to follow a true
    // HasOnClick. Click runs the grid's own Click method instead.
    [[nodiscard]] bool FireOnClick() override { return FGrid.FireAlive([&] { FGrid.OnClick(&FGrid); }); }
    [[nodiscard]] bool Click() override
    {
        return FGrid.FireAlive([&] { FGrid.Click(); });
    }
    [[nodiscard]] bool FireMouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    [[nodiscard]] bool ButtonClick(TRealCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool ToggleExpandClick(TRealCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool FixedCellClick(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool CheckBoxMouseUp(int ACol, TShownRow ARow, bool State) override;
    [[nodiscard]] bool RadioMouseUp(int ACol, TShownRow ARow, int AIdx) override;
    [[nodiscard]] bool SelectCell(TShownCol ACol, TShownRow ARow, bool& CanSelect) override;
    [[nodiscard]] bool SelectionChangedNotify(const plat::TGridRect& Rect) override;
    [[nodiscard]] bool RightClickCell(std::optional<TShownCell> ACell) override;
    // Both cell events take an empty optional when no cell is under the mouse and pass it on as
    // (-1, -1).
    [[nodiscard]] bool DblClickCell(std::optional<TShownCell> ACell) override;

    [[nodiscard]] bool LibraryMouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    [[nodiscard]] bool ShowEditor() override { return FGrid.FireAlive([this] { FGrid.ShowEditor(); }); }
    void SetOldCell(TShownCol ACol, TShownRow ARow) override;
    // A negative GetKeyState result, its top bit set, counts as held down; the low toggle bit is
    // ignored.
    bool KeyDown(int VKey) const override { return plat::GetKeyState(static_cast<unsigned>(VKey)) < 0; }
};

}  // namespace skelda::grid
