#pragma once

// How the grid answers the release, the right button and the double click (TMouseReleaseHost,
// grid/editing/mouse/) beyond the questions every host of the interaction asks
// (TGridInteractionAnswers.h).

#include "foundation/text/LinkTexts.h"
#include "grid/cells/TBaseGrid.h"
#include "grid/editing/mouse/TMouseReleaseHost.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "platform/controls/forms/TScreen.h"
#include "grid/model/hosts/TGridInteractionAnswers.h"
#include "grid/settings/TControlLook.h"
#include "grid/settings/TGrouping.h"
#include "grid/support/TCellSelection.h"

#include <chrono>
#include <string>
#include <vector>

namespace skelda::grid {

class TMouseReleaseHostAdapter final : public TMouseReleaseHost, public TGridInteractionAnswers {
public:
    using TGridInteractionAnswers::TGridInteractionAnswers;

    // Cell objects and the owner's events take real columns; the release hands display columns.
    bool EndColumnSizing(int ACol) override
    {
        return FGrid.FireAlive([&] {
            if (FGrid.OnEndColumnSize)
                FGrid.OnEndColumnSize(&FGrid, ACol);
        });
    }
    bool UpdateSizedColumn(int ACol, int& AWidth) override
    {
        return FGrid.FireAlive([&] { FGrid.UpdateColumnSize(ACol, AWidth); });
    }
    bool EndRowSizing(int ARow) override { return EndRowSizeEvent(ARow); }
    bool AskColumnSize(int ACol, bool& Allow) override
    {
        return FGrid.FireAlive([&] {
            if (FGrid.OnColumnSize)
                FGrid.OnColumnSize(&FGrid, ACol, Allow);
        });
    }
    void AutoSizeCol(int ACol) override { FGrid.AutoSizeCol(ACol, 0); }
    bool Dragging() const override { return FGrid.Dragging(); }
    void HideMoveArrows() override { FGrid.HideMoveArrows(); }
    // The sizing hint shows only while designing or with HintShowSizing (the movement's rule).
    void HideSizingHint() override
    {
        if (FGrid.IsDesigning() || FGrid.GetHintShowSizing())
            FGrid.HideScrollHint();
    }
    void DrawFixedCellRaised(const plat::TRect& R) override { FGrid.InvalidateRect(R); }
    void ReleaseMouseCapture() override { FGrid.SetMouseCapture(false); }
    void DesignHelperClick(int X, int Y) override { FGrid.DesignHelperClick(X, Y); }
    void PushButton(int ACol, int ARow, bool Push) override { FGrid.PushButton(ACol, ARow, Push); }
    // Fixed cells act as buttons once the grid has the setting.
    bool GetNodeState(int ARow) override { return FGrid.GetNodeState(ARow); }
    bool GetCheckBoxState(int ACol, int ARow, bool& State) override
    {
        return FGrid.GetCheckBoxState(FGrid.RealColIndex(ACol), ARow, State);
    }
    bool HasRadioGroup(int ACol, int ARow) override { return FGrid.IsRadio(FGrid.RealColIndex(ACol), ARow); }
    int GetRadioIdx(int ACol, int ARow) override
    {
        int Idx = -1;
        FGrid.GetRadioIdx(FGrid.RealColIndex(ACol), ARow, Idx);
        return Idx;
    }
    bool IsURLCell(int ACol, int ARow) override { return IsURL(CellText(TShownCol(ACol), TShownRow(ARow))); }
    bool URLEdit() const override { return FGrid.GetURLEdit(); }
    void SelectionToRowSelect() override { FGrid.SelectionToRowSelect(false); }
    void SelectionToColSelect() override { FGrid.SelectionToColSelect(false); }
    bool RowSelect(int ARow) override { return FGrid.GetRowSelect(ARow); }
    int RowSelectCount() override { return FGrid.RowSelectCount(); }
    bool AutoSelectGroup() const override { return FState.Grouping->GetAutoSelectGroup(); }
    TCellSelection& SelectedCells() override { return FGrid.SelectedCells(); }
    void EndMoveButton() override { FGrid.EndMoveButton(); }
    bool EndBlockFocus() override { return FGrid.FireAlive([&] { FGrid.EndBlockFocus(); }); }
    void MoveColumn(int FromIndex, int ToIndex) override { FGrid.MoveColumn(FromIndex, ToIndex); }
    void MoveRow(int FromIndex, int ToIndex) override { FGrid.MoveRow(FromIndex, ToIndex); }
    void KillMoveTimer() override { FGrid.KillMoveTimer(); }
    void MoveColRow(int ACol, int ARow) override { FGrid.MoveCurrentKeepingScroll(ACol, ARow); }
    // Needs the control's popup menu (to come with the platform's popup menus).
    bool HasPopupMenu() const override { return FGrid.GetPopupMenu() != nullptr; }
    void PasteGripBlock() override { FGrid.PasteGripBlock(); }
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
    bool CanSort(int ACol, bool& DoSort) override
    {
        return FGrid.FireAlive([&] {
            if (FGrid.OnCanSort)
                FGrid.OnCanSort(&FGrid, ACol, DoSort);
        });
    }
    bool ClickSort(int ACol) override
    {
        return FGrid.FireAlive([&] {
            if (FGrid.OnClickSort)
                FGrid.OnClickSort(&FGrid, ACol);
        });
    }
    int SortXRefCount() override { return FGrid.SortXRef().Count(); }
    void InitSortXRef() override { FGrid.InitSortXRef(); }
    void SplitAllColumnCells() override { FGrid.SplitAllColumnCells(); }
    void ReapplyMergedColumns() override { FGrid.ReapplyMergedColumns(); }
    void QUnSort() override { FGrid.QUnSort(); }
    void QSortGroup() override { FGrid.QSortGroup(); }
    void QSortGroupIndexed() override { FGrid.QSortGroupIndexed(); }
    void SetSortTime(unsigned TimeMs) override { FGrid.FSortTimeMs = TimeMs; }
    unsigned TickCount() const override
    {
        return static_cast<unsigned>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now().time_since_epoch())
                                         .count());
    }
    bool GetFilterItems(int ACol) override { return FGrid.GetFilterItems(FGrid.RealColIndex(ACol)); }
    bool HasFilterItems(int ACol) override { return FGrid.HasFilterItems(FGrid.RealColIndex(ACol)); }
    int FilterRow() const override { return FGrid.GetFilterDropDownRow(); }
    void ShowFilterList(int ARealCol, const plat::TRect& CellR) override { FGrid.ShowFilterList(ARealCol, CellR); }
    bool FilterListVisible() const override { return FGrid.FilterListVisible(); }
    void HideFilterList() override { FGrid.HideFilterList(); }
    bool StopFixedCellEditors() override { return FGrid.StopFixedCellEditors(); }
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
    bool HasOnClick() const override { return static_cast<bool>(FGrid.OnClick); }
    bool FireOnClick() override { return FGrid.FireAlive([&] { FGrid.OnClick(&FGrid); }); }
    bool FireMouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override
    {
        return FGrid.FireAlive([&] {
            if (FGrid.OnMouseUp)
                FGrid.OnMouseUp(&FGrid, Button, Shift, X, Y);
        });
    }
    bool ToggleExpandClick(int ACol, int ARow) override
    {
        return FGrid.FireAlive([&] {
            const int Real = FGrid.RealColIndex(ACol);
            FGrid.ToggleExpand(Real, ARow);
            FGrid.ExpandClick(Real, ARow, FGrid.GetExpandState(Real, ARow));
        });
    }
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
    bool LibraryMouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override
    {
        return FGrid.FireAlive([&] { FGrid.TBaseGrid::MouseUp(Button, Shift, X, Y); });
    }
    void SetOldCell(int ACol, int ARow) override
    {
        FState.OldCell.Col = ACol;
        FState.OldCell.Row = ARow;
    }

    void SetColWidth(int ADisplCol, int AWidth) override { FGrid.SetColWidths(ADisplCol, AWidth); }
    void SetRowHeight(int ARow, int AHeight) override { FGrid.SetRowHeights(ARow, AHeight); }
    bool ListViewLook() const override { return FGrid.GetLook() == glListView; }
    bool HasRowIndicator() const override { return !FGrid.FLook->RowIndicator().GetEmpty(); }
    plat::TCursor ScreenCursor() const override { return plat::TheScreen().GetCursor(); }
    void SetScreenCursor(plat::TCursor Value) override { plat::TheScreen().SetCursor(Value); }
    bool HasButton(int ACol, int ARow) override { return FGrid.HasButton(FGrid.RealColIndex(ACol), ARow); }
    plat::TRect ButtonRect(int ACol, int ARow) override { return FGrid.GetButtonRect(ACol, ARow); }
    bool HasExpand(int ACol, int ARow) override { return FGrid.HasExpand(FGrid.RealColIndex(ACol), ARow); }
    plat::TRect ExpandRect(int ACol, int ARow) override { return FGrid.GetExpandRect(FGrid.RealColIndex(ACol), ARow); }
    bool FixedAsButtons() const override { return FState.FixedAsButtons; }
    bool IsNode(int ARow) override { return FGrid.IsNode(ARow); }
    int NodeSpan(int ARow) override { return FGrid.GetNodeSpan(ARow); }
    int NumNodes() const override { return FGrid.GetNumNodes(); }
    bool IsControlCell(int ACol, int ARow) override { return FGrid.IsControlCell(FGrid.RealColIndex(ACol), ARow); }
    bool IsSelected(int ACol, int ARow) override { return FGrid.IsSelected(ACol, ARow); }
    bool HasCheckBox(int ACol, int ARow) override { return FGrid.HasCheckBox(FGrid.RealColIndex(ACol), ARow); }
    bool IsInCheckBox(int ACol, int ARow, int X, int Y) override;
    bool URLShow() const override { return FGrid.GetURLShow(); }
    bool FixedRowAlways() const override { return FState.FixedRowAlways; }
    void ClearRowSelect() override { FGrid.ClearRowSelect(); }
    void SetRowSelect(int ARow, bool Select) override { FGrid.SetRowSelect(ARow, Select); }
    void SetColSelect(int ACol, bool Value) override { FGrid.SetColSelect(ACol, Value); }
    bool OleDropSource() const override { return FState.DragDropSettings->GetOleDropSource(); }
    bool EnhRowColMove() const override { return FState.EnhRowColMove; }
    TSortSettings& SortSettings() override { return *FState.SortSettings; }
    TSortIndexList& SortIndexes() override { return FGrid.SortIndexes(); }
    bool IsIgnoredColumn(int ACol) const override { return FGrid.IsIgnoredColumn(ACol); }
    void QSort() override { FGrid.QSort(); }
    void QSortIndexed() override { FGrid.QSortIndexed(); }
    void CellControlsUpdate() override { FGrid.CellControlsUpdate(); }
    void BeginUpdate() override { FGrid.BeginUpdate(); }
    void EndUpdate() override { FGrid.EndUpdate(); }
    bool CanShowFixedDropDown(int ACol) override { return FGrid.CanShowFixedDropDown(ACol); }
    bool Click() override
    {
        return FGrid.FireAlive([&] { FGrid.Click(); });
    }
    bool ButtonClick(int ACol, int ARow) override;
    bool SelectCell(int ACol, int ARow, bool& CanSelect) override;
    bool DblClickCell(int ARow, int ACol) override { return DblClickCellEvent(ARow, ACol); }
    void ShowEditor() override { FGrid.ShowEditor(); }
    bool KeyDown(int VKey) const override { return plat::GetKeyState(static_cast<unsigned>(VKey)) < 0; }
};

}  // namespace skelda::grid
