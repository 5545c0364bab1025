#pragma once

// How the grid answers the Tab and Enter walks (TCellAdvanceHost, grid/editing/keyboard/) beyond
// the answers several parts share (TGridAnswers.h, TInteractionAnswers.h).

#include "grid/editing/keyboard/TCellAdvanceHost.h"
#include "grid/model/hosts/TInteractionAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TCellAdvanceHostAdapter final : public TInteractionAnswers<TCellAdvanceHost> {
public:
    using TInteractionAnswers::TInteractionAnswers;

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
};

}  // namespace skelda::grid
