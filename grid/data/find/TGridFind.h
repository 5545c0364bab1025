#pragma once

#include "grid/data/find/TCellHighlights.h"
#include "grid/data/find/TFindHost.h"
#include "grid/data/find/TFindWalk.h"
#include "grid/settings/FindTypes.h"
#include "platform/core/Types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace skelda::grid {

class TFindMatch;
class TMatchBands;

// Finding and replacing text in the grid's cells (TFindParameters say how the texts compare,
// which cells are searched and in which order), and the grid's highlights and marks.
//
// A find visits the cells of its range once, in its order, from the cell after its start, and
// ends at the range's end: there is no wrap-around within one call; a call from (-1, -1), or
// from a start past the range's end, begins at the range's start again. A find's cells, its start
// and its result name their lines as its parameters say: without fnIncludeHiddenColumns columns
// are shown columns, with it real ones (the hidden ones searched too); without
// fnIncludeHiddenRows rows are shown rows, with it real ones. Inside, each cell is taken to its
// real column and its shown or real row as it is read.
//
// Cost: the search text is prepared once and kept while the finds search the same text with the
// same flags (FindNext after FindNext); each cell costs one text read and, for a text of ASCII
// alone, one pass over it without copies (TFindMatch). The matches a long find read a band of
// rows at a time are kept for the next find while nothing they were read from changed
// (TKeptBands), so that a find-all reads each cell once. Errors: a condition the filter language
// cannot read raises from there.
class TGridFind {
public:
    explicit TGridFind(TFindHost& AHost);
    ~TGridFind();

    // The next matching cell after StartCell, or (-1, -1). Tells the grid esExportStart, then
    // esExportNewRow for each row visited, and at the end esExportFail when a cell was found,
    // esExportDone when none was. With fnAutoGoto the match becomes the current cell, its
    // collapsed node expanded first, and the view scrolls on when it lies near the bottom.
    plat::TPoint Find(plat::TPoint StartCell, const std::string& s, TFindParams Params);
    // The same, fnIgnoreHTMLTags not applied and the view left where it is.
    plat::TPoint FindWide(plat::TPoint StartCell, const std::string& s, TFindParams Params);
    plat::TPoint FindFirst(const std::string& s, TFindParams Params);
    plat::TPoint FindNext();
    // Replaces in every cell a find from (-1, -1) reaches; each find starts one cell after the
    // last match and none restarts, so a NewStr that holds OrigStr cannot loop. Occurrences
    // compare as fnMatchCase says. Rows hidden are not written: fnIncludeHiddenRows is dropped.
    // The number of cells changed.
    int Replace(const std::string& OrigStr, const std::string& NewStr, TFindParams Params);

    plat::TPoint GetSearchCell() const { return FSearchCell; }
    void SetSearchCell(plat::TPoint Value) { FSearchCell = Value; }
    int GetFindCol() const { return FFindCol; }
    void SetFindCol(int Value) { FFindCol = Value; }
    int GetFindRow() const { return FFindRow; }
    void SetFindRow(int Value) { FFindRow = Value; }
    // True only while a find scans; cleared on every way out.
    bool GetFindBusy() const { return FFindBusy; }
    // The search text of the last find, upper-cased unless fnMatchCase.
    const std::string& GetSearchCache() const { return FSearchCache; }

    TCellHighlights& Highlights() { return FHighlights; }
    const TCellHighlights& Highlights() const { return FHighlights; }

    // The cells a find with Params searches before StartCell is placed; empty when none.
    TFindRange Range(TFindParams Params) const;

private:
    // What the finds of one Replace share: they search the same text with the same parameters,
    // and between them Replace writes only cells the walk has passed (the notices are taken not
    // to write cells, as within one find), so the bands read for one find still answer for the
    // next while the range stays the same; a changed range reads afresh.
    struct TSharedBands {
        std::unique_ptr<TFindMatch> Match;
        TFindRange Range;
        std::unique_ptr<TMatchBands> Bands;
    };

    // The bands of the last find, kept for the next one that searches the same text with the
    // same parameters while nothing they were read from changed. The stored cells, the rows that
    // hold them (rows hidden or shown are taken out of the store and put back) and where the
    // columns' cells lie change the store's count (TFindHost::CellChanges). What lies outside
    // the store is compared: the range (counts, fixed lines, selection, the current line) and
    // the real column read for each of its columns (hidden, ignored and moved columns). Merged
    // blocks, display-text hooks, links and group counts make shown texts differ from stored
    // ones; while any is in use no find reads bands at all (TFindHost::DisplayTextIsStored).
    struct TKeptBands {
        std::string Text;
        TFindParams Params;
        bool Wide = false;
        TFindRange Range;
        std::vector<int> Columns;
        std::uint64_t CellChanges = 0;
        // The cells these finds read before they had bands.
        int CellsRead = 0;
        std::unique_ptr<TMatchBands> Bands;
    };

    // Alive turns false when a handler freed the grid on the way (fnAutoGoto moves the current
    // cell and scrolls the view, which the owner hears of): nothing of the find is touched then.
    plat::TPoint FindNotified(plat::TPoint StartCell, const std::string& s, TFindParams Params, bool Wide,
                              bool Restart, bool& Alive, TSharedBands* Shared = nullptr);
    plat::TPoint FindCell(plat::TPoint StartCell, const std::string& s, TFindParams Params, bool Wide,
                          bool Restart, TSharedBands* Shared, bool& Alive);
    // The comparison of a find with the search text s and Params: made again only when either
    // changed, so that FindNext after FindNext prepares its text once.
    const TFindMatch& MatchFor(const std::string& s, TFindParams Params);
    // Whether the cell of real column Col and Row (as the range names rows) matches.
    [[nodiscard]] bool MatchCell(const TFindMatch& Match, TRealCol Col, int Row, TFindParams Params, bool Wide,
                                 bool StoredTexts);
    // Columns: the real column each column of the range R reads, -1 for an ignored one.
    void ColumnsRead(const TFindRange& R, TFindParams Params, std::vector<int>& Columns) const;
    // The matching cells of the range R, whose columns read Columns, a band of rows at a time.
    std::unique_ptr<TMatchBands> BandsFor(const TFindMatch& Match, const TFindRange& R, const std::vector<int>& Columns,
                                          TFindParams Params, bool Wide);
    // What the last finds kept, when it answers for a find of s with Params over R reading
    // Columns; otherwise it is dropped and started afresh for this find.
    TKeptBands& KeptFor(const std::string& s, TFindParams Params, bool Wide, const TFindRange& R,
                        const std::vector<int>& Columns);
    // Each answers whether the grid lives after the owner heard of the move.
    [[nodiscard]] bool GotoCell(plat::TPoint Cell, TFindParams Params);
    [[nodiscard]] bool ScrollOn();
    // Expands the contracted nodes that hide the row, outermost first.
    [[nodiscard]] bool RevealRow(TRealRow ARow);
    // The real column of a cell's column, and the shown place of its column and row, as the
    // parameters name them.
    TRealCol RealColOf(int ACol, TFindParams Params) const;
    TShownCol ShownColOf(int ACol, TFindParams Params) const;
    TShownRow ShownRowOf(int ARow, TFindParams Params) const;

    TFindHost& FHost;
    plat::TPoint FSearchCell{-1, -1};
    TFindParams FFindParams;
    std::string FSearchText;
    std::string FSearchCache;
    int FFindCol = 0;
    int FFindRow = 0;
    bool FFindBusy = false;
    std::unique_ptr<TFindMatch> FMatch;
    std::string FMatchText;
    TFindParams FMatchParams;
    TKeptBands FKept;
    // The columns the last find read (ColumnsRead), its room kept: FindNext after FindNext asks.
    std::vector<int> FColumns;
    TCellHighlights FHighlights;
};

}  // namespace skelda::grid
