/*
 * Declares the find's host over the grid, implementing TFindHost on top of TGridLinesAnswers,
 * whose constructor it reuses. Members marked [[nodiscard]] change the current cell, top row or
 * outline and return a bool the find must check. Rows come as TShownRow except in GetAllCellText,
 * NodeRowCovering and ExpandNode, which take real rows.
 */
#pragma once

// How the grid answers finding (TFindHost, grid/data/find/).

#include "grid/data/find/TFindHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"

#include <cstdint>
#include <optional>
#include <string>

namespace skelda::grid {

class TFindHostAdapter final : public TFindHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    [[nodiscard]] bool SetCurrentCol(TShownCol ACol) override;
    [[nodiscard]] bool SetCurrentRow(TShownRow ARow) override;
    [[nodiscard]] bool SetTopRow(TShownRow ARow) override;
    bool FloatingFooterVisible() const override;
    void BeginUpdate() override;
    void EndUpdate() override;
    std::string CellText(TRealCol ACol, TShownRow ARow) override;
    std::string CellPlainText(TRealCol ACol, TShownRow ARow) override;
    std::string GetAllCellText(TRealCol ACol, TRealRow ARow) override;
    const std::string& RawText(TRealCol ACol, TShownRow ARow) const override;
    // ATexts is filled in step with ACols, one text pointer per column.
    void RawTextsOfRow(TShownRow ARow, std::span<const TRealCol> ACols,
                       std::span<const std::string*> ATexts) const override;
    std::uint64_t CellChanges() const override;
    bool DisplayTextIsStored() const override;
    bool HasDisplTextEvent() const override;
    void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) override;
    bool IsIgnoredColumn(TRealCol ACol) const override;
    bool DisjunctRowSelect() const override;
    void ClearRowSelect() override;
    void SetRowSelect(TShownRow ARow, bool Select) override;
    bool ShowModifiedEnabled() const override;
    void MarkRowModified(TShownRow ARow) override;
    // nullopt when no node before ARow covers it.
    std::optional<TRealRow> NodeRowCovering(TRealRow ARow) override;
    [[nodiscard]] bool ExpandNode(TRealRow ARow) override;
    TSortSettings& SortSettings() override;
    TSortIndexList& SortIndexes() override;
    void ExportNotification(TGridExportState AState, int ARow) override;
};

}  // namespace skelda::grid
