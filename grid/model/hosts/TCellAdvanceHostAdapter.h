#pragma once

// How the grid answers the Tab and Enter walks (TCellAdvanceHost, grid/editing/keyboard/) beyond
// the questions every host of the interaction asks (TGridInteractionAnswers.h).

#include "grid/editing/keyboard/TCellAdvanceHost.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/model/hosts/TGridInteractionAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TCellAdvanceHostAdapter final : public TCellAdvanceHost, public TGridInteractionAnswers {
public:
    using TGridInteractionAnswers::TGridInteractionAnswers;

    int NumVisibleFixedRightCols() const override { return FGrid.NumVisibleFixedRightCols(); }
    // Blocks lie at real columns; the walks step in displayed ones, where a hidden column inside a
    // block takes no place and one before it moves the block to the left.
    plat::TPoint CellSpan(int ADisplCol, int ADisplRow) const override;
    bool CellEditorForShow(int ACol, int ARow, TEditorType& Kind) override;
    bool GotoFirstRow() override { return FGrid.FireAlive([&] { FGrid.GotoFirstRow(); }); }
    void AddRow() override { FGrid.AddRow(); }
    void InsertRowBeforeFooter() override { FGrid.InsertRows(FGrid.GetRowCount() - 1, 1, true); }
    bool AutoInsertCol(int ACol) override;
    bool AutoAdvance(int OldRow, int OldCol, int& NewRow, int& NewCol, bool& Allow) override;
    bool RowChanging(int OldRow, int NewRow, bool& Allow) override;
    bool ColChanging(int OldCol, int NewCol, bool& Allow) override;
    bool CellChanging(int OldRow, int OldCol, int NewRow, int NewCol, bool& Allow) override;
    bool ClickCellSilently(int ACol, int ARow) override { return FGrid.FireAlive([&] { FGrid.ClickCellAt(ACol, ARow); }); }
    bool PressAndRelease(int ACol, int ARow) override;
    bool OpenEditor() override { return FGrid.FireAlive([&] { FGrid.ShowEditor(); }); }
    void PostTabToParent() override;

    int NumLeadingFixedCols() override { return FGrid.NumLeadingFixedCols(); }
    bool FloatingFooterVisible() const override { return FState.FloatingFooter->GetVisible(); }
    bool IsControlCell(int ACol, int ARow) override { return FGrid.IsControlCell(FGrid.RealColIndex(ACol), ARow); }
    bool HasParent() const override { return FGrid.GetParent() != nullptr; }
    bool CheckSelectCell(int ACol, int ARow) override
    {
        return FGrid.FireAlive([&] { FGrid.SelectCell(ACol, ARow); });
    }
    void SetRowCount(int Value) override { FGrid.SetRowCount(Value); }
    void SetColCount(int ACount) override { FGrid.SetColCount(ACount); }
    bool KeyDownEvent(unsigned& Key, plat::TShiftState Shift) override { return OwnerKeyDown(Key, Shift); }
    bool CanAddRow(bool& CanAdd) override
    {
        return FGrid.FireAlive([&] { FGrid.CanAddRow(CanAdd); });
    }
    bool AutoAddRow(int ARow) override;
    bool CloseInplaceEdit() override
    {
        return FGrid.FireAlive([this] { FGrid.HideInplaceEdit(); });
    }
    void FocusGrid() override { FGrid.FocusIfPossible(); }
    void ClearRowSelect() override { FGrid.ClearRowSelect(); }
    void SetRowSelect(int ARow, bool Select) override { FGrid.SetRowSelect(ARow, Select); }
};

}  // namespace skelda::grid
