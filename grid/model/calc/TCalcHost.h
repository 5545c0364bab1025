#pragma once

#include "grid/cells/CellPropertyTypes.h"
#include "grid/support/TGridExportState.h"
#include "grid/support/TGridLines.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

// A shown row of a column walk: whether it holds an outline node or a grouping summary (as
// IsGroupRow answers) and its stored text, valid during the call.
using TStoredTextVisit = std::function<void(TShownRow ARow, bool AGroupRow, std::string_view AText)>;

// A merged block kept by hidden rows: its base cell and its far corner, both ends included.
struct TParkedBlock {
    TRealCol Left;
    TRealRow Top;
    TRealCol Right;
    TRealRow Bottom;
};

// What the calculations ask of their grid besides its lines: the hidden rows, the texts of shown
// and parked cells, which rows and cells a total may count, the footer's settings and its cells,
// the owner's events and the progress notice.
class TCalcHost : public virtual TGridLines {
public:
    // The rows below the data: the fixed footers, or the floating footer's row while it shows
    // the last row.
    int FooterRows() const
    {
        const int FloatingRow = FloatingFooterVisible() && FooterIsLastRow() ? 1 : 0;
        return FixedFooters() > FloatingRow ? FixedFooters() : FloatingRow;
    }
    // The real indexes of the hidden rows, ascending.
    virtual std::vector<TRealRow> HiddenRealRows() const = 0;

    // ---- Cells ----------------------------------------------------------------------------------
    // The display text (through merged blocks and the display-text hooks) of a shown cell, and
    // the text of a cell by real row, read in the hidden-row store when the row is hidden.
    virtual std::string CellText(TRealCol ACol, TShownRow ARow) = 0;
    virtual std::string GetAllCellText(TRealCol ACol, TRealRow ARow) = 0;
    // Whether every cell shows its stored text: no display-text hook, link or count is added and
    // no merged block maps a cell to another. Only then may a walk read the stored texts.
    virtual bool DisplayTextIsStored() const = 0;
    // Visits the shown rows FromRow..ToRow of a column in order, reading the stored texts in
    // place: one pass over the rows, where CellText and IsGroupRow look each row up again and
    // copy its text.
    virtual void ForEachStoredText(TRealCol ACol, TShownRow FromRow, TShownRow ToRow,
                                   const TStoredTextVisit& AVisit) = 0;
    // A cell no merged block covers from elsewhere: its own block's base, or in none.
    bool IsBaseCell(TRealCol ACol, TShownRow ARow) const { return BaseCell(ACol, ARow) == TStoredCell{ACol, ARow}; }
    // Merged blocks kept by hidden rows: cells they cover other than their base cell are no
    // cells of their own.
    virtual std::vector<TParkedBlock> ParkedBlocks() const = 0;
    // Whether a shown row, or a hidden one, holds an outline node or a grouping summary in
    // column 0.
    [[nodiscard]] virtual bool IsGroupRow(TShownRow ARow) = 0;
    [[nodiscard]] virtual bool IsGroupRow(TRealRow AHiddenRow) = 0;
    virtual bool Grouped() const = 0;
    virtual void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) = 0;
    // In the grid's FloatFormat.
    virtual void SetCellFloat(TRealCol ACol, TShownRow ARow, double Value) = 0;
    virtual void SetCellInt(TRealCol ACol, TShownRow ARow, int Value) = 0;
    // Raises the grid's own error (ZOdeVuzeViriz) with Message.
    [[noreturn]] virtual void RaiseGridError(const std::string& Message) = 0;

    // ---- The floating footer -------------------------------------------------------------------
    virtual bool FloatingFooterVisible() const = 0;
    virtual bool FooterIsLastRow() const = 0;
    virtual bool EnableCalculation() const = 0;
    virtual bool CalculateHiddenRows() const = 0;
    // The calculation of a cell; false when the cell has no properties record.
    virtual bool CellCalcType(TRealCol ACol, TShownRow ARow, TColumnCalcType& Value) const = 0;
    // The grid's (virtual) calculation of one footer column, or of all.
    virtual void CalcFooterColumn(TRealCol ACol) = 0;
    virtual void CalcFooterColumns() = 0;

    // ---- Events and progress -------------------------------------------------------------------
    // OnColumnCalc; false without a handler. The rows are shown rows, or real ones for a range
    // that takes hidden rows in (TCalcRange), as the owner named them.
    virtual bool ColumnCalcEvent(TRealCol ACol, int FromRow, int ToRow, double& Res) = 0;
    // The grid's OnFooterCalc, else FloatingFooter.OnCalcFooter; false without either. The row
    // is the footer's real row when hidden rows count, else its shown row.
    virtual bool FooterCalcEvent(TRealCol ACol, int ARow, std::string& Value) = 0;
    // The row as the walk names it: shown, or real for a range that takes hidden rows in.
    virtual void ExportNotification(TGridExportState AState, int ARow) = 0;

protected:
    ~TCalcHost() = default;
};

}  // namespace skelda::grid
