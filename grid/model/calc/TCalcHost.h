#pragma once

#include "grid/cells/CellPropertyTypes.h"
#include "grid/support/TGridExportState.h"
#include "platform/core/Types.h"
#include "platform/grids/GridTypes.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace skelda::grid {

// A shown row of a column walk: its index, whether it holds an outline node or a grouping
// summary (as IsGroupRow answers) and its stored text, valid during the call.
using TStoredTextVisit = std::function<void(int ARow, bool AGroupRow, std::string_view AText)>;

// What the calculations ask of their grid: the counts and the hidden rows, the texts of shown
// and parked cells, which rows and cells a total may count, the footer's settings and its
// cells, the owner's events and the progress notice. Columns are real columns; rows are display
// rows unless a name says real.
class TCalcHost {
public:
    // ---- Lines --------------------------------------------------------------------------------
    virtual int RowCount() const = 0;
    virtual int FixedRows() const = 0;
    virtual int FixedFooters() const = 0;
    virtual int ColCount() const = 0;
    virtual int FixedCols() const = 0;
    virtual int FixedRightCols() const = 0;
    virtual int TotalColCount() const = 0;
    virtual int NumHiddenRows() const = 0;
    virtual int RealRowIndex(int ADisplRow) const = 0;
    // The rows below the data: the fixed footers, or the floating footer's row while it shows
    // the last row.
    int FooterRows() const
    {
        const int FloatingRow = FloatingFooterVisible() && FooterIsLastRow() ? 1 : 0;
        return FixedFooters() > FloatingRow ? FixedFooters() : FloatingRow;
    }
    // The real indexes of the hidden rows, ascending.
    virtual std::vector<int> HiddenRealRows() const = 0;

    // ---- Cells ----------------------------------------------------------------------------------
    // The display text (through merged blocks and the display-text hooks) of a shown cell, and
    // the text of a cell by real row, read in the hidden-row store when the row is hidden.
    virtual std::string CellText(int ACol, int ARow) = 0;
    virtual std::string GetAllCellText(int ACol, int ARealRow) = 0;
    // Whether every cell shows its stored text: no display-text hook, link or count is added and
    // no merged block maps a cell to another. Only then may a walk read the stored texts.
    virtual bool DisplayTextIsStored() const = 0;
    // Visits the shown rows FromRow..ToRow of a column in order, reading the stored texts in
    // place: one pass over the rows, where CellText and IsGroupRow look each row up again and
    // copy its text.
    virtual void ForEachStoredText(int ACol, int FromRow, int ToRow, const TStoredTextVisit& AVisit) = 0;
    // The base cell of the merged block holding the cell; the cell itself when unmerged.
    virtual plat::TPoint BaseCell(int ACol, int ARow) const = 0;
    // A cell no merged block covers from elsewhere: its own block's base, or in none.
    bool IsBaseCell(int ACol, int ARow) const { return BaseCell(ACol, ARow) == plat::TPoint{ACol, ARow}; }
    // Merged blocks kept by hidden rows, in real rows: cells they cover other than their base
    // cell are no cells of their own.
    virtual std::vector<plat::TGridRect> ParkedBlocks() const = 0;
    // Whether a shown row, or a hidden one by its real index, holds an outline node or a
    // grouping summary in column 0.
    virtual bool IsGroupRow(int ARow) = 0;
    virtual bool IsParkedGroupRow(int ARealRow) = 0;
    // -1 when the grid is not grouped.
    virtual int GroupColumn() const = 0;
    virtual void SetCellText(int ACol, int ARow, const std::string& Value) = 0;
    // In the grid's FloatFormat.
    virtual void SetCellFloat(int ACol, int ARow, double Value) = 0;
    virtual void SetCellInt(int ACol, int ARow, int Value) = 0;
    // Raises the grid's own error (ZOdeVuzeViriz) with Message.
    [[noreturn]] virtual void RaiseGridError(const std::string& Message) = 0;

    // ---- The floating footer -------------------------------------------------------------------
    virtual bool FloatingFooterVisible() const = 0;
    virtual bool FooterIsLastRow() const = 0;
    virtual bool EnableCalculation() const = 0;
    virtual bool CalculateHiddenRows() const = 0;
    // The calculation of a cell; false when the cell has no properties record.
    virtual bool CellCalcType(int ACol, int ARow, TColumnCalcType& Value) const = 0;
    // The grid's (virtual) calculation of one footer column, -1 for all.
    virtual void CalcFooterColumn(int ACol) = 0;

    // ---- Events and progress -------------------------------------------------------------------
    // OnColumnCalc; false without a handler.
    virtual bool ColumnCalcEvent(int ACol, int FromRow, int ToRow, double& Res) = 0;
    // The grid's OnFooterCalc, else FloatingFooter.OnCalcFooter; false without either.
    virtual bool FooterCalcEvent(int ACol, int ARow, std::string& Value) = 0;
    virtual void ExportNotification(TGridExportState AState, int ARow) = 0;

protected:
    ~TCalcHost() = default;
};

}  // namespace skelda::grid
