#pragma once

#include "grid/support/TGridLines.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plat {
class TStringList;
class TStrings;
}  // namespace plat

namespace skelda::grid {

class TDropCheckList;
class TFilter;

// The grid's settings of filtering, read at each pass and each value list.
struct TFilterSettings {
    // Node and summary rows are never tested nor hidden.
    bool NormalCellsOnly = true;
    // A choice in the header's list applies the filter at once.
    bool AutoUpdate = true;
    // Columns offer their distinct values.
    bool DropDownAuto = false;
    // Fixed columns offer them too.
    bool DropDownAllColumns = false;
    // The value list's first entry, which clears the column's condition; empty for none.
    std::string DropDownClear = "(All)";
    // Value lists leave out the rows hidden by earlier passes.
    bool Incremental = false;
};

// What filtering rows asks of its grid besides its lines. A filter tests the shown rows and reads
// each column by its real index; the rows of earlier passes and of other hides are reached by
// their real index. Filter passes are the passes of the grid's hidden-row store: HideRowList
// parks the listed rows as the next pass (the store's filter level rises by one, also for an
// empty list; a list that would leave no row hides nothing and the level stays), UnHideRowList
// brings back exactly the latest pass (the level falls by one).
class TFilterHost : public virtual TGridLines {
public:
    // ---- Lines and the current cell -------------------------------------------------------------
    virtual void SetFixedRows(int Value) = 0;
    // One fixed header row stays even when FixedRows is 0.
    virtual bool FixedRowAlways() const = 0;
    virtual void SetFixedRowAlways(bool Value) = 0;
    // Whether the grid lives: the owner's events of the move may free it.
    [[nodiscard]] virtual bool SetCurrentRow(TShownRow ARow) = 0;
    // The cell becomes current and the grid scrolls to it.
    virtual void FocusCell(TShownCol ACol, TShownRow ARow) = 0;
    virtual void SetTopRow(TShownRow ARow) = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    // The grid takes the keyboard focus back from its header list. Whether the grid lives: its
    // OnEnter may free it.
    [[nodiscard]] virtual bool FocusGrid() = 0;

    // ---- Cells ----------------------------------------------------------------------------------
    // The text the grid shows (merged blocks and display hooks applied).
    virtual std::string CellText(TRealCol ACol, TShownRow ARow) = 0;
    // The stored text of exactly that cell.
    virtual const std::string& RawText(TRealCol ACol, TShownRow ARow) const = 0;
    // Whether CellText of the column is the stored text of exactly the cell wherever the cell
    // has no record: no hook changes shown texts.
    virtual bool ShowsStoredTexts(TRealCol ACol) const = 0;
    // The stored text of exactly that cell read in place, "" for a cell never written; nullptr
    // where the cell has a record (a merged block's, or properties of its own), whose shown text
    // the grid makes. A pass reads a million cells, and making each text is most of its time.
    virtual const std::string* StoredTextInPlace(TRealCol ACol, TShownRow ARow) const = 0;
    // The stored texts of the column in the rows from AFirst on, one per entry of ATexts, read in
    // one sweep that has the rows ahead on their way; AWithRecord, as long, whether each cell has
    // a record. The texts stay valid while CellChanges stands.
    virtual void StoredTexts(TRealCol ACol, TShownRow AFirst, std::span<const std::string*> ATexts,
                             std::span<bool> AWithRecord) const = 0;
    // Grows with every call that may change the stored cells.
    virtual std::uint64_t CellChanges() const = 0;
    // Whether a pass testing every row can run no code but the library's own as long as it reads
    // shown texts in place only: the grid's MatchFilter is its own, and neither OnCustomFilter
    // nor OnFilterProgress is set. Nothing can then change the grid during such a pass.
    virtual bool QuietPass() const = 0;
    // The shown text without mini-HTML tags.
    virtual std::string CellPlainText(TRealCol ACol, TShownRow ARow) = 0;
    // The grid's virtual ReadCellText: the text calculations read.
    virtual std::string CalculatedCellText(TRealCol ACol, TShownRow ARow) = 0;
    // A node row or a summary row of the outline or the grouping.
    [[nodiscard]] virtual bool IsNodeOrSummary(TShownRow ARow) = 0;
    // The grid's virtual MatchFilter: Accept, whether the row passes the filter, as the owner may
    // have redefined it. A pass asks it for every row it tests. Whether the grid lives.
    [[nodiscard]] virtual bool MatchFilter(TShownRow ARow, bool& Accept) = 0;
    // The grid's virtual GetFilterItems: prepares the column's value list; whether it holds an
    // entry.
    virtual bool PrepareFilterItems(TRealCol ACol) = 0;

    // ---- Hidden rows ----------------------------------------------------------------------------
    // Hides one row outside the filter passes.
    virtual void HideRow(TRealRow ARow) = 0;
    // Both answer whether the grid lives: the owner's handler of the cells-changed notice of the
    // rows leaving or coming may free it.
    [[nodiscard]] virtual bool HideRowList(const std::vector<TShownRow>& ARows) = 0;
    [[nodiscard]] virtual bool UnHideRowList() = 0;
    virtual int FilterLevel() const = 0;
    // Every hidden row, whatever hid it, ascending.
    virtual std::vector<TRealRow> HiddenRealRows() const = 0;
    // The text of a cell of a row, shown or hidden.
    virtual std::string GetAllCellText(TRealCol ACol, TRealRow ARow) = 0;
    // The selection parked while no normal row held it comes back.
    virtual void UnHideSelection() = 0;
    // The footer's values of every column.
    virtual void CalcFooters() = 0;

    // ---- Settings -------------------------------------------------------------------------------
    virtual TFilter& Filter() = 0;
    virtual TFilterSettings FilterSettings() const = 0;
    // The value list of the column last prepared (the grid's FilterList).
    virtual plat::TStringList& FilterList() = 0;
    // The column whose header list is open; none while no list is.
    virtual std::optional<TRealCol> FilterColumn() const = 0;
    virtual void SetFilterColumn(std::optional<TRealCol> ACol) = 0;

    // ---- The owner's events ---------------------------------------------------------------------
    // Those that answer a bool answer whether the grid lives: the owner's handler may free it,
    // and the work under way then ends at once.
    // OnCustomFilter may change whether the row stays.
    [[nodiscard]] virtual bool CustomFilter(TShownRow ARow, bool& AcceptRow) = 0;
    [[nodiscard]] virtual bool FilterProgress(short Percent) = 0;
    // The grid's virtual FilterDone (OnFilterDone).
    [[nodiscard]] virtual bool FilterDone() = 0;
    // OnGetColumnFilter may edit the value list.
    virtual void GetColumnFilter(TRealCol ACol, plat::TStrings& AFilter) = 0;
    virtual bool HasColumnFilterEvent() const = 0;
    // OnFilterSelect and OnFilterCheck may change the condition a choice makes.
    [[nodiscard]] virtual bool FilterSelect(TRealCol ACol, int AItemIndex, const std::string& FriendlyName,
                                            std::string& Condition) = 0;
    [[nodiscard]] virtual bool FilterCheck(TRealCol ACol, int AItemIndex, const std::string& FriendlyName,
                                           std::string& Condition, TDropCheckList& CheckList) = 0;
    virtual TDropCheckList* FilterCheckList() = 0;

protected:
    ~TFilterHost() = default;
};

}  // namespace skelda::grid
