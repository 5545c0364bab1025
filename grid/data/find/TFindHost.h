#pragma once

#include "grid/support/TGridExportState.h"
#include "grid/support/TGridLines.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace skelda::grid {

class TSortIndexList;
class TSortSettings;

// What finding, replacing and highlighting ask of their grid besides its lines: the cells' texts,
// the outline's nodes, the disjunct row selection, the view's scrolling and the grid's notices.
class TFindHost : public virtual TGridLines {
public:
    // ---- The current cell and the view ----------------------------------------------------------
    // Each answers whether the grid lives after the owner heard of the move.
    [[nodiscard]] virtual bool SetCurrentCol(TShownCol ACol) = 0;
    [[nodiscard]] virtual bool SetCurrentRow(TShownRow ARow) = 0;
    [[nodiscard]] virtual bool SetTopRow(TShownRow ARow) = 0;
    virtual bool FloatingFooterVisible() const = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;

    // ---- Cells ----------------------------------------------------------------------------------
    // The text the grid shows (merged blocks and the display-text hooks applied).
    virtual std::string CellText(TRealCol ACol, TShownRow ARow) = 0;
    // The shown text without mini-HTML tags.
    virtual std::string CellPlainText(TRealCol ACol, TShownRow ARow) = 0;
    // The shown text of a row by its real index, a hidden one too.
    virtual std::string GetAllCellText(TRealCol ACol, TRealRow ARow) = 0;
    // The stored text of exactly that cell: no merged blocks, hooks or repaints.
    virtual const std::string& RawText(TRealCol ACol, TShownRow ARow) const = 0;
    // The stored texts (as RawText) of the row's cells in the columns ACols, one for each place
    // of ATexts: a row's cells lie together and are looked up at once. They stay valid until a
    // cell changes.
    virtual void RawTextsOfRow(TShownRow ARow, std::span<const TRealCol> ACols,
                               std::span<const std::string*> ATexts) const = 0;
    // Grows with every change of the stored cells, of the rows that hold them and of where the
    // columns' cells lie: while it stays the same, RawTextsOfRow reads the same texts.
    virtual std::uint64_t CellChanges() const = 0;
    // Whether every cell shows its stored text: no display-text hook, link or count is added and
    // no merged block maps a cell to another. Only then may a find read the stored texts.
    virtual bool DisplayTextIsStored() const = 0;
    // Whether the owner rewrites shown texts (OnGetDisplText is assigned).
    virtual bool HasDisplTextEvent() const = 0;
    // Stores the text in the base cell of the block holding the cell and repaints it.
    virtual void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) = 0;
    virtual bool IsIgnoredColumn(TRealCol ACol) const = 0;

    // ---- Rows -----------------------------------------------------------------------------------
    virtual bool DisjunctRowSelect() const = 0;
    virtual void ClearRowSelect() = 0;
    // The row's disjunct selection flag, wherever the grid keeps it.
    virtual void SetRowSelect(TShownRow ARow, bool Select) = 0;
    // ShowModified.Enabled, and a row marked modified.
    virtual bool ShowModifiedEnabled() const = 0;
    virtual void MarkRowModified(TShownRow ARow) = 0;

    // ---- Outline --------------------------------------------------------------------------------
    // The row of the nearest node whose span covers the row; none outside every node.
    virtual std::optional<TRealRow> NodeRowCovering(TRealRow ARow) = 0;
    // Shows the rows a contracted node hides; nothing for an expanded node. Whether the grid
    // lives after the owner heard of it.
    [[nodiscard]] virtual bool ExpandNode(TRealRow ARow) = 0;

    // ---- The type-ahead search's column ---------------------------------------------------------
    virtual TSortSettings& SortSettings() = 0;
    virtual TSortIndexList& SortIndexes() = 0;

    // ---- The grid's notices --------------------------------------------------------------------
    // The grid's (virtual) ExportNotification; a find tells its start, each row and its end. The
    // row is the row as the find's range names it: shown, or real with fnIncludeHiddenRows.
    virtual void ExportNotification(TGridExportState AState, int ARow) = 0;

protected:
    ~TFindHost() = default;
};

}  // namespace skelda::grid
