/*
 * Declares the adapter through which the binary cell stream reaches the grid. It overrides each
 * question of TCellStreamHost and inherits the constructors of TGridLinesAnswers, the base through
 * which FGrid and FState are reached. Every override hands its work to the grid or the state.
 * FLevelRecord is the only state the adapter holds itself.
 */
#pragma once

// How the grid answers the binary cell stream (TCellStreamHost, grid/data/cellstream/).

#include "grid/data/cellstream/TCellStreamHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"

#include <memory>
#include <string>

namespace skelda::grid {

// Marked final, so these answers cannot be overridden further.
class TCellStreamHostAdapter final : public TCellStreamHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    // Takes a shown column count, while the width calls below address real columns.
    void SetColCount(int AShownCount) override;
    void SetRowCount(int Value) override;
    int ColWidthPx(TRealCol ACol) const override;
    void SetColWidthPx(TRealCol ACol, int WidthPx) override;
    int RowHeightPx(TShownRow ARow) const override;
    void SetRowHeightPx(TShownRow ARow, int HeightPx) override;
    TShownCol SaveStartCol() const override;
    TShownCol SaveEndCol() const override;
    TShownRow SaveStartRow() const override;
    TShownRow SaveEndRow() const override;
    bool SaveFixedCells() const override;
    // Built from the grid's address, so it tells live grids apart.
    std::int64_t GridID() const override;
    std::string CellDisplayText(TRealCol ACol, TShownRow ARow) override;
    void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) override;
    // Returns nullptr when the cell has no record. A record made for a level-only row is owned by
    // FLevelRecord and replaced by the next call, even though the method is const.
    const TCellProperties* FindCellRecord(TRealCol ACol, TShownRow ARow) const override;
    TCellProperties& CellRecord(TRealCol ACol, TShownRow ARow) override;
    const TCellGraphic* CellGraphic(TRealCol ACol, TShownRow ARow) const override;
    TCellGraphic& NewCellGraphic(TRealCol ACol, TShownRow ARow) override;
    TImageChangeEvent ImageChangeHandler() override;
    bool MergeCells(TRealCol ACol, TShownRow ARow, int SpanX, int SpanY) override;
    void Clear() override;
    void NodesChanged() override;
    void RepaintCol(TShownCol ACol) override;
    void ExportNotification(TGridExportState AState, int ARow) override;
    void FileProgress(short Percent) override;

private:
    // The record a row that keeps only its level is seen as, until the next question.
    mutable std::unique_ptr<TCellProperties> FLevelRecord;
};

}  // namespace skelda::grid
