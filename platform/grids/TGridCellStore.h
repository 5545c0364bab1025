#pragma once

#include "platform/core/Types.h"
#include "platform/grids/TColumnSlots.h"
#include "platform/grids/TGridRow.h"
#include "platform/grids/TGridRowList.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class TObject;

// The cells of the string grid: a text and an object slot per cell, kept per row. The store
// knows nothing of the grid's counts: a cell written beyond them is kept, and rows and columns
// beyond them keep their contents while the counts shrink and grow again. Rows are small values
// holding their cells elsewhere, so row operations move rows, never cells; a row never written
// costs its 16 bytes. Rows open and close at either end without moving the others
// (TGridRowList). Objects are not owned.
//
// Each row's cells lie in a heap block of the row's own, freed in the order the blocks lie in
// memory when the store is cleared or goes (TGridRowList): after a sort the rows' blocks lie
// scattered, and freeing them row by row would wait on a cache miss per row. Not an arena of the
// store, because rows leave it (parked hidden rows) and are freed wherever they are.
//
// Valid indexes are 0 .. max(MaxGridRows, RowExtent()) - 1 for rows and likewise for columns;
// any other raises EInvalidGridOperation "Grid index out of range" before anything changes.
// Texts returned by reference stay valid until the next change of the store.
//
// Changes() counts the calls that may change what the store holds: every write of a text, an
// object or a level, and every row or column opened, closed, moved, taken out, put back or
// emptied, whether or not it found anything to change. A reader that keeps what it worked out
// from the cells may keep it while the count stays the same.
class TGridCellStore {
public:
    TGridCellStore();
    ~TGridCellStore();
    TGridCellStore(const TGridCellStore&) = delete;
    TGridCellStore& operator=(const TGridCellStore&) = delete;

    // High-water marks: no row at or beyond RowExtent() and no column at or beyond ColExtent()
    // holds anything.
    int RowExtent() const { return static_cast<int>(FRows.Size()); }
    int ColExtent() const { return FSlots.Count(); }
    // Grows with every call that may change a cell, a level or where the cells lie.
    std::uint64_t Changes() const { return FChanges; }

    // A cell never written reads as "" and nullptr.
    const std::string& GetText(int ACol, int ARow) const;
    TObject* GetObject(int ACol, int ARow) const;
    void SetText(int ACol, int ARow, std::string AText);
    // As SetText, the text copied into the cell's own string: a reader's field that fits the
    // string's own room needs no string built on its way.
    void AssignText(int ACol, int ARow, std::string_view AText);
    // Writing column 0's object slot, also emptying it, drops the row's level.
    void SetObject(int ACol, int ARow, TObject* AObject);
    // The row's level (TGridRow::Level), -1 for a row that holds nothing; setting one makes the
    // row, dropping it (-1) leaves a row that holds nothing alone.
    int GetLevel(int ARow) const;
    void SetLevel(int ARow, int ALevel);
    // The rows that keep a level, ascending.
    std::vector<int> LevelRows() const;
    // The whole row, all its columns; nullptr for a row that holds nothing. The row is the
    // store's own: it stays valid until rows open, close or move. Its cell of a column is
    // FindCell's: columns deleted, opened or moved renumber where their cells lie in the rows
    // (TColumnSlots).
    const TGridRow* FindRow(int ARow) const;
    // ARow's cell of ACol (>= 0), nullptr where the row does not reach it.
    const TGridCell* FindCell(const TGridRow& ARow, int ACol) const { return ARow.Find(FSlots.Slot(ACol)); }
    // The cells holding an object (X the column, Y the row), row by row and left to right: one
    // pass over the rows, where looking up every cell would cost a search per cell.
    std::vector<TPoint> ObjectCells() const;

    // Opens an empty row at ARow; the rows from ARow on move one down.
    void InsertRow(int ARow);
    // Removes row ARow; the rows below move one up.
    void DeleteRow(int ARow);
    // The row at AFrom ends at ATo; the rows between close up behind it.
    void MoveRow(int AFrom, int ATo);
    void ExchangeRows(int ARow1, int ARow2);
    // Row AFirst + I takes the row that stood at AFirst + AOrigins[I] (AOrigins a permutation of
    // 0 .. its size - 1), each row moved once: what exchanges reaching the same order leave.
    void PermuteRows(int AFirst, std::span<const int> AOrigins);
    // Removes the listed rows (any order, a repeated index counts once) in one pass; the
    // remaining rows keep their order.
    void RemoveRows(std::span<const int> ARows);
    // Removes every row below RowExtent() for which AShouldRemove answers true, asked for each
    // row with the store still unchanged. Returns the removed indexes, ascending, so that lists
    // kept in step with the rows can drop the same ones.
    std::vector<int> RemoveRowsIf(const std::function<bool(int ARow)>& AShouldRemove);
    // Takes the listed rows (strictly ascending) out in one pass and hands them over in that
    // order, a row beyond the extent as an empty one; the remaining rows close up. PutRows is the
    // inverse: row i of ARows ends at AFinalRows[i] (strictly ascending, one per row) and the
    // rows already there fill the other places in their order, also in one pass. Such rows hold
    // each column's cell at the column's index: the first take or put after columns were
    // deleted, opened or moved puts every row's cells so, in one pass over the rows.
    std::vector<TGridRow> TakeRows(std::span<const int> ASortedRows);
    void PutRows(std::span<const int> AFinalRows, std::vector<TGridRow> ARows);
    // As TakeRows and PutRows, the rows' cells left where the store's column map puts them: no
    // cell moves on the way out, ALaidAs receives the map. Rows coming back as the store lays
    // out its own rows move no cell either; others are put at their columns' indexes first
    // (TColumnSlots::PutAtColumns), as the store's own rows are. Whoever holds such rows reads
    // or changes their cells by column only after putting them so.
    std::vector<TGridRow> TakeRows(std::span<const int> ASortedRows, TColumnSlots& ALaidAs);
    void PutRows(std::span<const int> AFinalRows, std::vector<TGridRow> ARows, const TColumnSlots& ALaidAs);

    // The same for columns, in every row. Opening and moving a column move no cell, and
    // deleting one empties a single cell per row (TColumnSlots).
    void InsertColumn(int ACol);
    void DeleteColumn(int ACol);
    void MoveColumn(int AFrom, int ATo);
    // Deletes the column as DeleteColumn does, handing each object it held to AFree, top to
    // bottom, in the same pass: a caller freeing the column's objects needs no pass of its own.
    // AFree must not reach the store.
    void DeleteColumn(int ACol, const std::function<void(TObject* AObject)>& AFree);
    // Consecutive rows that take one text (PutColumnTexts).
    struct TTextRun {
        int Rows = 0;
        std::string_view Text;
    };
    // Writes the runs' texts into column ACol, the first run's into the rows from 0 on and each
    // next run's into the rows after, top to bottom, in one pass; objects stay. Each text is
    // copied into the cell's own string, so a text that fits the string's room costs no
    // allocation, and as AssignText an empty text is not written where the cell holds none.
    void PutColumnTexts(int ACol, std::span<const TTextRun> ARuns);

    // Column ACol's texts of the rows from AFirstRow on, one per entry of ATexts and in order, a
    // row beyond the extent or short of the column as "": GetText's of each cell, in one pass
    // that has the cells of the rows ahead on their way, where a lookup per cell waits on each
    // row's cells in turn. Valid as GetText's. AHasObject, when given as long as ATexts, receives
    // whether each cell holds an object, in the same pass.
    void ReadColumnTexts(int ACol, int AFirstRow, std::span<const std::string*> ATexts,
                         std::span<bool> AHasObject = {}) const;

    // Hands ATake the text and object of column ACol in each of the rows 0 .. ARowCount - 1, top
    // to bottom, and empties those cells, texts and objects both, in the same pass; ATake must
    // not reach the store. The column stays, empty. Where no row past ARowCount holds anything
    // in it, the column moves to a slot no row reaches (TColumnSlots): deleting it next, as a
    // caller taking a column out does, then waits on no row's cells, where emptying and deleting
    // each in a pass of its own would wait on every row's twice. Emptying column 0's slot drops
    // the row's level, as SetObject does.
    void EmptyColumn(int ACol, int ARowCount,
                     const std::function<void(int ARow, const std::string& AText, TObject* AObject)>& ATake);

    // Column ACol's objects of the rows from AFirstRow on, one per entry of AObjects and in order,
    // nullptr for a row beyond the extent or short of the column: GetObject's of each cell, in one
    // pass as ReadColumnTexts reads the texts.
    void ReadColumnObjects(int ACol, int AFirstRow, std::span<TObject*> AObjects) const;

    // Forgets every cell; the objects stay with their owners.
    void Clear();
    // Forgets every cell as Clear does, handing each object to AFree on the way, row by row in
    // the order the rows' cells lie in memory and left to right within a row: the one pass that
    // frees the cells frees what they hold. AFree must not reach the store.
    void Clear(const std::function<void(TObject* AObject)>& AFree);

private:
    void CheckRow(int ARow) const;
    void CheckCol(int ACol) const;
    TGridCell& Reach(int ACol, int ARow);
    // Checks a column and a run of ACount rows from AFirstRow; how many of them the store holds.
    std::size_t StoredOf(int ACol, int AFirstRow, std::size_t ACount) const;
    void ReachRow(int ARow);

    // Every row's cells put at their columns' own indexes and the column map emptied: rows that
    // leave the store, and rows that come into it, know no map.
    void SettleColumns();

    TGridRowList FRows;
    TColumnSlots FSlots;
    std::uint64_t FChanges = 0;
};

}  // namespace plat
