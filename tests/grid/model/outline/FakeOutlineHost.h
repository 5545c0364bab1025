/*
 * Keeps the whole grid as a vector of TRow in real order and works out every shown-row answer by
 * counting the rows whose Hidden flag is clear, so hiding a row renumbers the shown rows after it
 * without moving any data. The outline reaches levels and column-0 objects by real row. Texts,
 * tags, cell objects and heights go through Shown, which first maps the shown row to a real one.
 * Hiding, showing, bare shifts and update calls only set flags and bump public counters, which
 * tests read afterwards.
 */
#pragma once

// A grid without a window for the outline: rows in real order, each shown or hidden, with its
// column-0 level record, its cells' objects, texts and tags, and its height. Rows come and go,
// so the fake answers the rows of TGridLines from them; the columns, the current cell and the
// merged blocks are TFakeGridLines'. Hiding and showing count their passes.

#include "grid/model/outline/TOutlineHost.h"
#include "grid/settings/TCellNode.h"
#include "grid/support/TCellGraphic.h"
#include "tests/grid/support/FakeGridLines.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

// Rows, the counters, Node and RTL are public, so a test can seed rows and read back what the
// outline did without going through TOutlineHost.
class TFakeOutlineHost final : public TOutlineHost, public TFakeGridLines {
public:
    struct TRow {
        bool Hidden = false;
        // Hidden by a contracted node rather than a filter, the user or code.
        bool ByOutline = false;
        // An empty Level means the row has no level record: RowLevel reads it as 0, TakeRowLevel
        // as -1.
        std::optional<int> Level;
        std::map<int, std::unique_ptr<TCellGraphic>> Objects;
        std::map<int, std::string> Texts;
        std::map<int, int> Tags;
        int Height = 20;
    };

    // No fixed row; the current cell in the node column.
    TFakeOutlineHost(int ACols, int ARows)
        : TFakeGridLines(ACols, 0, 1, 0)
        , Rows(static_cast<std::size_t>(ARows))
    {
        Current.X = 0;
    }

    // ---- The rows of TGridLines -----------------------------------------------------------------
    int RowCount() const override
    {
        // Each row not hidden adds one, so the count drops for any hidden row, whatever hid it.
        int Count = 0;
        for (const TRow& R : Rows)
            Count += !R.Hidden;
        return Count;
    }
    int TotalRowCount() const override { return static_cast<int>(Rows.size()); }
    int NumHiddenRows() const override { return TotalRowCount() - RowCount(); }
    // Rows past the last one map one to one.
    TRealRow ToReal(TShownRow ARow) const override
    {
        // Shown++ runs only for rows not hidden, since && stops first, so it counts the shown rows
        // seen so far; with real row 1 hidden, shown row 1 is found at real row 2.
        int Shown = 0;
        for (std::size_t R = 0; R < Rows.size(); ++R)
            if (!Rows[R].Hidden && Shown++ == ARow.Index())
                return TRealRow(static_cast<int>(R));
        // Here Shown holds the count of all shown rows: with 10 rows and one hidden, Shown is 9,
        // so shown row 9 maps to real row 10 and shown row 10 to real row 11.
        return TRealRow(TotalRowCount() + ARow.Index() - Shown);
    }
    TShownRow ToShown(TRealRow ARow) const override
    {
        int Before = 0;
        // Subtracts the hidden rows before ARow: with real row 1 hidden, real row 3 maps to shown
        // row 2, and hidden row 1 itself maps to shown row 1, the next shown row. The bound keeps
        // real rows past the end from indexing beyond Rows.
        for (int R = 0; R < ARow.Index() && R < TotalRowCount(); ++R)
            Before += Rows[static_cast<std::size_t>(R)].Hidden;
        return TShownRow(ARow.Index() - Before);
    }
    bool IsHidden(TRealRow ARow) const override
    {
        // Out-of-range rows answer not hidden instead of reaching Real, whose at() would throw.
        return ARow.Index() >= 0 && ARow.Index() < TotalRowCount() && Real(ARow).Hidden;
    }
    using TFakeGridLines::IsHidden;
    using TFakeGridLines::ToReal;
    using TFakeGridLines::ToShown;

    // ---- TOutlineHost ---------------------------------------------------------------------------
    std::vector<TRealRow> HiddenRealRows() const override
    {
        std::vector<TRealRow> Hidden;
        for (std::size_t R = 0; R < Rows.size(); ++R)
            if (Rows[R].Hidden)
                Hidden.emplace_back(static_cast<int>(R));
        return Hidden;
    }
    std::vector<TRealRow> OutlineRows(TRealRow AFrom, TRealRow AEnd) const override
    {
        std::vector<TRealRow> Hidden;
        // Clamps the start at row 0 and stops at the last row, so any range is read in bounds; a
        // row hidden without ByOutline is left out, unlike in HiddenRealRows.
        for (TRealRow R = std::max(AFrom, TRealRow(0)); R < AEnd && R.Index() < TotalRowCount(); ++R)
            if (Real(R).Hidden && Real(R).ByOutline)
                Hidden.push_back(R);
        return Hidden;
    }

    bool HidesOutlineRows() const override
    {
        return std::any_of(Rows.begin(), Rows.end(), [](const TRow& R) { return R.Hidden && R.ByOutline; });
    }

    TCellGraphic* RowObject(TRealRow ARow) const override { return Object(Real(ARow), 0); }
    void SetRowObject(TRealRow ARow, std::unique_ptr<TCellGraphic> Value) override
    {
        // A null Value erases the entry instead of storing null, so column 0 holds an entry only
        // while an object is set.
        if (Value)
            Real(ARow).Objects[0] = std::move(Value);
        else
            Real(ARow).Objects.erase(0);
    }
    std::unique_ptr<TCellGraphic> TakeRowObject(TRealRow ARow) override
    {
        std::unique_ptr<TCellGraphic> Taken;
        // The object is moved out and its entry erased, so HoldsObject on column 0 turns false;
        // with no object the result is null.
        if (const auto Found = Real(ARow).Objects.find(0); Found != Real(ARow).Objects.end()) {
            Taken = std::move(Found->second);
            Real(ARow).Objects.erase(Found);
        }
        return Taken;
    }
    bool HoldsObject(TRealCol ACol, TRealRow ARow) const override { return Real(ARow).Objects.contains(ACol.Index()); }
    int TakeRowLevel(TRealRow ARow) override { return std::exchange(Real(ARow).Level, std::nullopt).value_or(-1); }
    // A cell with an object stands for a row with a record, which keeps a level.
    void PutRowLevel(TRealRow ARow, int ALevel) override
    {
        // Traced: level 3 stores 3; -1 on a row with a column-0 object stores 0; -1 on a row
        // without one clears the record.
        if (ALevel >= 0 || Real(ARow).Objects.contains(0))
            Real(ARow).Level = std::max(ALevel, 0);
        else
            Real(ARow).Level.reset();
    }
    bool HasLevelRecord(TRealRow ARow) const override { return Real(ARow).Level.has_value(); }
    int RowLevel(TRealRow ARow) const override { return Real(ARow).Level.value_or(0); }
    void SetRowLevel(TRealRow ARow, int ALevel) override { Real(ARow).Level = ALevel; }
    void ShiftLevels(TRealRow AFirst, TRealRow AEnd, int ADelta) override
    {
        for (TRealRow R = AFirst; R < AEnd; ++R)
            SetRowLevel(R, std::max(0, RowLevel(R) + ADelta));
    }
    bool BareLevels(TRealRow AFirst, TRealRow AEnd) const override
    {
        // A range with no hidden row and no column-0 object answers true, and so does an empty
        // range; the batch test's Bare flag follows this rule.
        for (TRealRow R = AFirst; R < AEnd; ++R)
            if (Real(R).Hidden || Real(R).Objects.contains(0))
                return false;
        return true;
    }
    void ShiftBareLevels(TRealRow AFirst, TRealRow AEnd, int ADelta) override
    {
        // Counts calls, not rows, so a test can tell whether the outline took this path at all.
        ++BareShifts;
        for (TRealRow R = AFirst; R < AEnd; ++R)
            Real(R).Level = std::max(0, Real(R).Level.value_or(0) + ADelta);
    }

    bool HideRealRows(const std::vector<TRealRow>& ASortedRows) override
    {
        ++Passes;
        // A row already hidden keeps its ByOutline flag, so a row hidden some other way is not
        // claimed by the outline.
        for (const TRealRow R : ASortedRows)
            if (!Real(R).Hidden)
                Real(R).Hidden = Real(R).ByOutline = true;
        return true;
    }
    bool ShowRealRows(const std::vector<TRealRow>& ASortedRows) override
    {
        ++Passes;
        for (const TRealRow R : ASortedRows)
            Real(R).Hidden = Real(R).ByOutline = false;
        return true;
    }
    void InsertRows(TShownRow ARow, int ACount) override
    {
        // New default rows go in before the real row that shown row ARow maps to, so they start
        // shown, with no level record and 20 high.
        const int At = ToReal(ARow).Index();
        for (int I = 0; I < ACount; ++I)
            Rows.emplace(Rows.begin() + At);
    }
    void DeleteRows(TShownRow ARow, int ACount) override
    {
        // Erases ACount rows that follow one another in real order from that real row, hidden rows
        // among them.
        const auto At = Rows.begin() + ToReal(ARow).Index();
        Rows.erase(At, At + ACount);
    }
    // Map operator[] adds an empty entry when the cell has none, so a cell never set reads as an
    // empty string and its tag as 0.
    std::string StoredText(TRealCol ACol, TShownRow ARow) override { return Shown(ARow).Texts[ACol.Index()]; }
    void SetStoredText(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        Shown(ARow).Texts[ACol.Index()] = Value;
    }
    int CellTag(TRealCol ACol, TShownRow ARow) override { return Shown(ARow).Tags[ACol.Index()]; }
    void SetCellTag(TRealCol ACol, TShownRow ARow, int ATag) override { Shown(ARow).Tags[ACol.Index()] = ATag; }

    TCellGraphic* CellObject(TRealCol ACol, TShownRow ARow) const override { return Object(Shown(ARow), ACol.Index()); }
    TCellGraphic* CreateCellObject(TRealCol ACol, TShownRow ARow) override
    {
        auto& Slot = Shown(ARow).Objects[ACol.Index()];
        Slot = std::make_unique<TCellGraphic>();
        return Slot.get();
    }
    void RemoveCellObject(TRealCol ACol, TShownRow ARow) override { Shown(ARow).Objects.erase(ACol.Index()); }
    int RowHeight(TShownRow ARow) const override { return Shown(ARow).Height; }

    void SetCurrentCol(TShownCol ACol) override { Current.X = ACol.Index(); }
    void HideEditor() override {}
    void BeginUpdate() override { ++Updates; }
    void EndUpdate() override { --Updates; }
    void RepaintGrid() override {}
    void RepaintRow(TShownRow) override {}
    const TCellNode& CellNode() const override { return Node; }
    bool RightToLeft() const override { return RTL; }
    plat::TRect NodeCellRect(TShownRow) const override { return {}; }

    // Rows of the grid as shown, by real index.
    std::vector<int> ShownRows() const
    {
        std::vector<int> Shown;
        for (std::size_t R = 0; R < Rows.size(); ++R)
            if (!Rows[R].Hidden)
                Shown.push_back(static_cast<int>(R));
        return Shown;
    }
    TRow& Real(TRealRow ARow) { return Rows.at(static_cast<std::size_t>(ARow.Index())); }
    const TRow& Real(TRealRow ARow) const { return Rows.at(static_cast<std::size_t>(ARow.Index())); }

    std::vector<TRow> Rows;
    int Updates = 0;
    // One per HideRealRows or ShowRealRows call, however many rows the call lists.
    int Passes = 0;
    // Spans of levels moved without a look at each row's record.
    int BareShifts = 0;
    TCellNode Node;
    bool RTL = false;

private:
    static TCellGraphic* Object(const TRow& ARow, int ACol)
    {
        const auto It = ARow.Objects.find(ACol);
        return It == ARow.Objects.end() ? nullptr : It->second.get();
    }
    // Goes through ToReal, so a shown row past the last maps beyond Rows and Real throws.
    TRow& Shown(TShownRow ARow) { return Real(ToReal(ARow)); }
    const TRow& Shown(TShownRow ARow) const { return Real(ToReal(ARow)); }
};

}  // namespace skelda::grid::testing
