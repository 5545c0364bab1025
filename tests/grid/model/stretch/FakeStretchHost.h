#pragma once

// A grid without a window for the stretch part: widths and heights in lists by shown line (the
// shared model of the lines, none fixed and none hidden unless a test says so), a fixed cell size
// for hit tests, the settings as plain objects, and every upkeep call and event written to a log.

#include "grid/model/stretch/TStretchHost.h"
#include "grid/settings/TColumnSize.h"
#include "grid/settings/TMouseActions.h"
#include "platform/controls/core/ScrollBarCodes.h"
#include "tests/grid/support/FakeGridLines.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

class TFakeStretchHost final : public TStretchHost, public TFakeGridLines {
public:
    // Every column starts at 64 and every row at 24, which match DefaultColWidth and the cell size
    // CellAt uses; the base gets zero fixed columns and rows.
    TFakeStretchHost(int ACols, int ARows)
        : TFakeGridLines(ACols, ARows, 0, 0), Widths(ACols, 64), Heights(ARows, 24)
    {
        // Starts scrolled to the origin with no lines counted as visible; tests that need a view
        // set these fields themselves.
        TopLeft = {0, 0};
        VisibleCols = 0;
        VisibleRows = 0;
    }

    // Columns of these widths in place of those the grid had.
    void SetWidths(std::vector<int> AWidths)
    {
        // Resets the inherited hidden flags to one per new column, all shown, so the flags keep
        // pace with the new list.
        Widths = std::move(AWidths);
        HiddenCols.assign(Widths.size(), false);
    }

    int DefaultColWidth() const override { return 64; }
    // at() throws std::out_of_range for an index outside the list instead of reading past it.
    int ColWidth(TShownCol ACol) const override { return Widths.at(ACol.Index()); }
    // Always accepts the width and reports success, so the stretch code never sees a refused size.
    bool SetColWidth(TShownCol ACol, int AWidth) override
    {
        Widths.at(ACol.Index()) = AWidth;
        return true;
    }
    int RowHeight(TShownRow ARow) const override { return Heights.at(ARow.Index()); }
    bool SetRowHeight(TShownRow ARow, int AHeight) override
    {
        Heights.at(ARow.Index()) = AHeight;
        return true;
    }
    // Zoom steps go through AddTo, which skips lines that the step would empty.
    void AddToColWidths(int AStepPx) override { AddTo(Widths, AStepPx); }
    void AddToRowHeights(int AStepPx) override { AddTo(Heights, AStepPx); }
    // Client defaults to 300 pixels, the width the stretch tests subtract the other columns from.
    int ClientWidth() const override { return Client; }
    // Cells of 64 x 24 from the origin, none beyond the counts.
    std::optional<TShownCell> CellAt(int X, int Y) const override
    {
        // Negative coordinates are mapped to -1 explicitly, because integer division truncates
        // toward zero: X = -10 would otherwise give column 0.
        const int Col = X < 0 ? -1 : X / 64;
        const int Row = Y < 0 ? -1 : Y / 24;
        if (Col < 0 || Col >= ColCount() || Row < 0 || Row >= RowCount())
            return std::nullopt;
        return TShownCell{TShownCol(Col), TShownRow(Row)};
    }

    // Parent defaults to true; a test clears it to see what happens without a parent.
    bool HasParent() const override { return Parent; }
    bool Loading() const override { return IsLoading; }
    // The host is never destroying, designing or in an ending application, so none of those paths
    // is taken.
    bool Destroying() const override { return false; }
    bool Designing() const override { return false; }
    bool ApplicationTerminating() const override { return false; }
    plat::TObject* Sender() override { return nullptr; }

    const TColumnSize& ColumnSize() const override { return Columns; }
    const TMouseActions& MouseActions() const override { return Mouse; }
    bool ScrollProportional() const override { return Proportional; }
    int ZoomFactor() const override { return Zoom; }
    void SetZoomFactor(int Value) override { Zoom = Value; }

    // Both library notices go through Event, so either one can report the grid freed.
    bool LibraryColWidthsChanged() override { return Event("library widths"); }
    bool LibraryRowHeightsChanged() override { return Event("library heights"); }
    void SetScrollLock(bool Value) override { Log.push_back(Value ? "lock" : "unlock"); }
    void UpdateVScrollBar() override { Log.push_back("vbar"); }
    void UpdateHScrollBar() override { Log.push_back("hbar"); }
    void ShowFlatScrollBar(int ABar, bool AShow) override
    {
        // Any bar other than SB_VERT is logged as horizontal, giving entries such as "flat v
        // shown" or "flat h hidden".
        Log.push_back(std::string(ABar == plat::SB_VERT ? "flat v " : "flat h ") + (AShow ? "shown" : "hidden"));
    }
    void SyncFlatVScrollBar() override { Log.push_back("sync v"); }
    void SyncFlatHScrollBar() override { Log.push_back("sync h"); }
    // These calls log nothing, so tests cannot see them in Log.
    void HideScrollHint() override {}
    void AlignFooterPanel() override { Log.push_back("footer"); }
    void RepaintFooter() override {}
    void PlaceEditor() override {}
    void HideEditorOnCheckBox() override {}
    void PlaceCellControls() override {}

    // The entry carries the line index, for example "end col 1", which lets FreedIn target one
    // specific line.
    bool EndColumnSize(TShownCol ACol) override { return Event("end col " + std::to_string(ACol.Index())); }
    bool EndRowSize(TShownRow ARow) override { return Event("end row " + std::to_string(ARow.Index())); }
    // CorrectWidth is optional: when it is unset the width passes through unchanged. The method
    // always returns true, so it never reports the grid freed.
    bool ColumnSizedByUser(TShownCol ACol, int& AWidth) override
    {
        if (CorrectWidth)
            CorrectWidth(ACol.Index(), AWidth);
        return true;
    }
    bool AllowColumnSize(TShownCol ACol, bool& Allow) override
    {
        // Only RefusedCol is refused, and the default of -1 refuses no column. The return value
        // reports the grid freed when FreedIn starts with "allow".
        Allow = ACol.Index() != RefusedCol;
        return !FreedIn.starts_with("allow");
    }
    bool AllowRowSize(TShownRow ARow, bool& Allow) override
    {
        Allow = ARow.Index() != RefusedRow;
        return !FreedIn.starts_with("allow");
    }
    // Logs an owner's event; the grid is freed in the one FreedIn names.
    bool Event(const std::string& Entry)
    {
        Log.push_back(Entry);
        return Entry != FreedIn;
    }
    // Set to an entry name to make that event report the grid freed.
    std::string FreedIn;

    // By shown line.
    std::vector<int> Widths;
    std::vector<int> Heights;
    // Client width in pixels.
    int Client = 300;
    bool Parent = true;
    bool IsLoading = false;
    TColumnSize Columns;
    TMouseActions Mouse;
    bool Proportional = false;
    // The number of zoom steps applied so far; a fresh host has none.
    int Zoom = 0;
    // -1 matches no line index, so nothing is refused until a test sets these.
    int RefusedCol = -1;
    int RefusedRow = -1;
    // Called with the column index and the width by reference, so it can overwrite the width the
    // user dragged to.
    std::function<void(int ACol, int& AWidth)> CorrectWidth;
    std::vector<std::string> Log;

private:
    // Lines of size 0 or less stay as they are, as does any line the step would take to 0 or
    // below. With a step of -3: a width of 10 becomes 7, while 2 stays 2 and 0 stays 0.
    static void AddTo(std::vector<int>& Sizes, int AStepPx)
    {
        for (int& Size : Sizes)
            if (Size > 0 && Size + AStepPx > 0)
                Size += AStepPx;
    }
};

}  // namespace skelda::grid::testing
