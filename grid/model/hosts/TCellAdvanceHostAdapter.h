/*
 * Adapts the grid to the host interface of the Tab and Enter walks. Each override forwards to the
 * grid, to its state, or to helpers inherited from TGridInteractionAnswers. Calls that can run
 * grid or owner code are wrapped in FGrid.FireAlive and return its bool, which [[nodiscard]] makes
 * callers look at. Plain reads, and the focus and row-select clears, return directly. Shown
 * indexes go to the grid unchanged, except in IsControlCell, which first converts the column with
 * ToReal.
 */
#pragma once

// How the grid answers the Tab and Enter walks (TCellAdvanceHost, grid/editing/keyboard/) beyond
// the questions every host of the interaction asks (TGridInteractionAnswers.h).

#include "grid/editing/keyboard/TCellAdvanceHost.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/KeyboardAnswers.h"
#include "grid/model/hosts/TGridInteractionAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TCellAdvanceHostAdapter final : public TCellAdvanceHost, public TGridInteractionAnswers {
public:
    using TGridInteractionAnswers::TGridInteractionAnswers;

    // Passed through from the grid unchanged, like NumLeadingFixedCols below.
    int NumVisibleFixedRightCols() const override { return FGrid.NumVisibleFixedRightCols(); }
    [[nodiscard]] bool CellEditorForShow(TShownCol ACol, TShownRow ARow, TEditorType& Kind) override;
    [[nodiscard]] bool GotoFirstRow() override { return FGrid.FireAlive([&] { FGrid.GotoFirstRow(); }); }
    [[nodiscard]] bool AddRow() override
    {
        return FGrid.FireAlive([this] { FGrid.AddRow(); });
    }
    [[nodiscard]] bool InsertRowBeforeFooter() override
    {
        // The insert index is RowCount - 1. With 10 rows the insert is asked for at index 9, the
        // last row's position. The third argument is passed as true.
        return FGrid.FireAlive([this] { FGrid.InsertRows(FGrid.GetRowCount() - 1, 1, true); });
    }
    [[nodiscard]] bool AutoInsertCol(TShownCol ACol) override;
    [[nodiscard]] bool AutoAdvance(TShownCell From, TShownCell& To, bool& Allow) override;
    [[nodiscard]] bool RowChanging(TShownRow OldRow, TShownRow NewRow, bool& Allow) override;
    [[nodiscard]] bool ColChanging(TShownCol OldCol, TShownCol NewCol, bool& Allow) override;
    [[nodiscard]] bool CellChanging(TShownCell From, TShownCell To, bool& Allow) override;
    [[nodiscard]] bool ClickCellSilently(TShownCol ACol, TShownRow ARow) override
    {
        // The shown column index goes to ClickCellAt as it stands, with no ToReal conversion.
        return FGrid.FireAlive([&] { FGrid.ClickCellAt(ACol.Index(), ARow.Index()); });
    }
    [[nodiscard]] bool PressAndRelease(TShownCol ACol, TShownRow ARow) override;
    [[nodiscard]] bool OpenEditor() override { return FGrid.FireAlive([&] { FGrid.ShowEditor(); }); }
    [[nodiscard]] bool PassTabToParent() override;

    int NumLeadingFixedCols() override { return FGrid.NumLeadingFixedCols(); }
    // FState.FloatingFooter is dereferenced without a check, so it must be set before this is
    // called.
    bool FloatingFooterVisible() const override { return FState.FloatingFooter->GetVisible(); }
    [[nodiscard]] bool IsControlCell(TShownCol ACol, TShownRow ARow) override
    {
        // The column is converted to a real index, but the row index is passed as shown.
        return FGrid.IsControlCell(ToReal(ACol).Index(), ARow.Index());
    }
    bool HasParent() const override { return FGrid.GetParent() != nullptr; }
    [[nodiscard]] bool CheckSelectCell(TShownCol ACol, TShownRow ARow) override
    {
        // The result is FireAlive's bool, so whatever SelectCell decides about the cell is not
        // returned here.
        return FGrid.FireAlive([&] { FGrid.SelectCell(ACol.Index(), ARow.Index()); });
    }
    [[nodiscard]] bool SetRowCount(int Value) override
    {
        return FGrid.FireAlive([&] { FGrid.SetRowCount(Value); });
    }
    [[nodiscard]] bool SetColCount(int ACount) override
    {
        return FGrid.FireAlive([&] { FGrid.SetColCount(ACount); });
    }
    // Delegates to the inherited OwnerKeyDown, so Key may come back changed.
    [[nodiscard]] bool KeyDownEvent(unsigned& Key, plat::TShiftState Shift) override { return OwnerKeyDown(Key,
                                    Shift); }
    [[nodiscard]] bool CanAddRow(bool& CanAdd) override
    {
        return FGrid.FireAlive([&] { FGrid.CanAddRow(CanAdd); });
    }
    [[nodiscard]] bool AutoAddRow(TShownRow ARow) override;
    [[nodiscard]] bool CloseInplaceEdit() override
    {
        return FGrid.FireAlive([this] { FGrid.HideInplaceEdit(); });
    }
    // FocusGrid and ClearRowSelect return nothing and are called directly, with no FireAlive
    // around them.
    void FocusGrid() override { FGrid.FocusIfPossible(); }
    void ClearRowSelect() override { FGrid.ClearRowSelect(); }
    [[nodiscard]] bool SetRowSelect(TShownRow ARow, bool Select) override
    {
        // Goes straight to the selection object by shown row, without FireAlive. The bool returned
        // is PickShownRow's.
        return FGrid.FSelection->PickShownRow(ARow, Select);
    }
};

}  // namespace skelda::grid
