#pragma once

// A grid for filtering without a window: real rows of texts, the display rows that show, and a
// hidden-row store that keeps filter passes as levels, with the store's rule that a hide that
// would leave no row does nothing (the level rises all the same). Texts of the other kinds
// (shown, plain, calculated) are the stored text unless a test gives one. The calls the part
// makes into the grid are logged where a test reads them.

#include "grid/controls/TDropCheckList.h"
#include "grid/data/filter/TFilterHost.h"
#include "grid/data/filter/TGridFilter.h"
#include "grid/settings/TFilter.h"
#include "grid/support/TIntList.h"
#include "platform/core/TStringList.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

class TFakeFilterGrid : public TFilterHost {
public:
    // Row 0 is the header; Rows are the normal rows, every row ACols wide.
    TFakeFilterGrid(const std::vector<std::vector<std::string>>& Rows, int ACols) : Cols(ACols)
    {
        Cells.push_back(std::vector<std::string>(static_cast<std::size_t>(ACols)));
        for (const auto& Row : Rows) {
            Cells.push_back(Row);
            Cells.back().resize(static_cast<std::size_t>(ACols));
        }
        for (int R = 0; R < static_cast<int>(Cells.size()); ++R)
            Shown.push_back(R);
        List.SetSorted(true);
        List.SetDuplicates(plat::dupIgnore);
    }

    // The shown rows' texts in column ACol, normal rows only.
    std::vector<std::string> Column(int ACol) const
    {
        std::vector<std::string> Out;
        for (int D = Fixed; D < static_cast<int>(Shown.size()); ++D)
            Out.push_back(
                Cells[static_cast<std::size_t>(Shown[static_cast<std::size_t>(D)])][static_cast<std::size_t>(ACol)]);
        return Out;
    }
    std::string& Cell(int ACol, int ARealRow)
    {
        return Cells[static_cast<std::size_t>(ARealRow)][static_cast<std::size_t>(ACol)];
    }

    // ---- TFilterHost ----
    int RowCount() const override { return static_cast<int>(Shown.size()); }
    int FixedRows() const override { return Fixed; }
    int FixedCols() const override { return FixedColumns; }
    int FixedFooters() const override { return Footers; }
    int ColCount() const override { return Cols; }
    int TotalColCount() const override { return Cols; }
    void SetFixedRows(int Value) override
    {
        Log.push_back("SetFixedRows " + std::to_string(Value));
        Fixed = Value;
    }
    bool FixedRowAlways() const override { return RowAlways; }
    void SetFixedRowAlways(bool Value) override { RowAlways = Value; }
    int CurrentCol() const override { return CurCol; }
    int CurrentRow() const override { return CurRow; }
    void SetCurrentRow(int ARow) override { CurRow = ARow; }
    void FocusCell(int ADisplCol, int ARow) override
    {
        CurCol = ADisplCol;
        CurRow = ARow;
    }
    void SetTopRow(int ARow) override { Top = ARow; }
    void BeginUpdate() override { ++Updates; }
    void EndUpdate() override { --Updates; }
    void FocusGrid() override { Log.push_back("FocusGrid"); }
    void RepaintCell(int ADisplCol, int ARow) override
    {
        Log.push_back("RepaintCell " + std::to_string(ADisplCol) + "," + std::to_string(ARow));
    }
    int DisplColIndex(int ACol) const override { return ACol; }

    std::string CellText(int ACol, int ARow) override { return Text(VirtualTexts, ACol, ARow); }
    const std::string& RawText(int ACol, int ARow) const override
    {
        return Cells[static_cast<std::size_t>(Shown[static_cast<std::size_t>(ARow)])][static_cast<std::size_t>(ACol)];
    }
    std::string CellPlainText(int ACol, int ARow) override { return Text(PlainTexts, ACol, ARow); }
    std::string CalculatedCellText(int ACol, int ARow) override
    {
        if (OnCalculatedText)
            OnCalculatedText(ACol, ARow);
        return Text(CalculatedTexts, ACol, ARow);
    }
    bool IsNode(int ARow) override { return Nodes.count(Real(ARow)) > 0; }
    bool IsSummary(int) override { return false; }
    bool MatchFilter(int ARow) override
    {
        ++MatchCalls;
        return Part.Passes.MatchFilter(ARow);
    }
    bool PrepareFilterItems(int ACol) override { return Part.Values.Prepare(ACol); }

    int RealRowIndex(int ARow) const override { return Real(ARow); }
    void HideRow(int ARealRow) override { Park({ARealRow}, 0); }
    void HideRowList(const TIntList& ADisplRows) override
    {
        std::vector<int> RealRows;
        for (int I = 0; I < ADisplRows.Count(); ++I)
            RealRows.push_back(Real(ADisplRows.GetValue(I)));
        if (RealRows.size() < Shown.size())
            Park(RealRows, ++Level);
    }
    void UnHideRowList() override
    {
        if (Level == 0)
            return;
        for (auto It = Hidden.begin(); It != Hidden.end();) {
            if (It->second == Level) {
                Shown.push_back(It->first);
                It = Hidden.erase(It);
            } else {
                ++It;
            }
        }
        std::sort(Shown.begin(), Shown.end());
        --Level;
    }
    int FilterLevel() const override { return Level; }
    std::vector<int> HiddenRealRows() const override
    {
        std::vector<int> Rows;
        for (const auto& [Row, Pass] : Hidden)
            Rows.push_back(Row);
        return Rows;
    }
    int NumHiddenRows() const override { return static_cast<int>(Hidden.size()); }
    std::string GetAllCellText(int ACol, int ARealRow) override
    {
        return Cells[static_cast<std::size_t>(ARealRow)][static_cast<std::size_t>(ACol)];
    }
    void UnHideSelection() override {}
    void CalcFooter(int ACol) override { Log.push_back("CalcFooter " + std::to_string(ACol)); }
    TFilter& Filter() override { return Items; }
    TFilterSettings FilterSettings() const override { return Settings; }
    plat::TStringList& FilterList() override { return List; }
    int FilterColumn() const override { return OpenColumn; }
    void SetFilterColumn(int ACol) override { OpenColumn = ACol; }
    void CustomFilter(int ARow, bool& AcceptRow) override
    {
        if (OnCustomFilter)
            OnCustomFilter(ARow, AcceptRow);
    }
    void FilterProgress(short Percent) override { Progress.push_back(Percent); }
    void FilterDone() override { Log.push_back("FilterDone"); }
    void GetColumnFilter(int ACol, plat::TStrings& AFilter) override
    {
        if (OnGetColumnFilter)
            OnGetColumnFilter(ACol, AFilter);
    }
    bool HasColumnFilterEvent() const override { return static_cast<bool>(OnGetColumnFilter); }
    void FilterSelect(int ACol, int AItemIndex, const std::string& FriendlyName, std::string& Condition) override
    {
        Log.push_back("FilterSelect " + std::to_string(ACol) + "," + std::to_string(AItemIndex) + "," + FriendlyName);
        if (OnFilterSelect)
            OnFilterSelect(Condition);
    }
    void FilterCheck(int ACol, int AItemIndex, const std::string& FriendlyName, std::string& Condition,
                     TDropCheckList&) override
    {
        Log.push_back("FilterCheck " + std::to_string(ACol) + "," + std::to_string(AItemIndex) + "," + FriendlyName);
        if (OnFilterCheck)
            OnFilterCheck(Condition);
    }
    TDropCheckList* FilterCheckList() override { return CheckList; }

    std::vector<std::vector<std::string>> Cells;
    std::vector<int> Shown;
    // Real row -> the pass that hid it (0 outside the passes).
    std::map<int, int> Hidden;
    std::map<std::pair<int, int>, std::string> VirtualTexts, PlainTexts, CalculatedTexts;
    std::map<int, bool> Nodes;
    int Cols;
    int Fixed = 1;
    int FixedColumns = 0;
    int Footers = 0;
    int Level = 0;
    bool RowAlways = false;
    int CurCol = 0;
    int CurRow = 1;
    int Top = 1;
    int Updates = 0;
    int MatchCalls = 0;
    int OpenColumn = -1;
    TFilterSettings Settings;
    TFilter Items;
    plat::TStringList List;
    TDropCheckList* CheckList = nullptr;
    std::vector<short> Progress;
    std::vector<std::string> Log;
    std::function<void(int ARow, bool& AcceptRow)> OnCustomFilter;
    std::function<void(int ACol, int ARow)> OnCalculatedText;
    std::function<void(int ACol, plat::TStrings& AFilter)> OnGetColumnFilter;
    std::function<void(std::string& Condition)> OnFilterSelect;
    std::function<void(std::string& Condition)> OnFilterCheck;
    TGridFilter Part{*this};

private:
    int Real(int ARow) const { return Shown[static_cast<std::size_t>(ARow)]; }
    std::string Text(const std::map<std::pair<int, int>, std::string>& Texts, int ACol, int ARow) const
    {
        const auto Found = Texts.find({ACol, Real(ARow)});
        return Found != Texts.end() ? Found->second : RawText(ACol, ARow);
    }
    void Park(const std::vector<int>& ARealRows, int APass)
    {
        for (int R : ARealRows) {
            Hidden[R] = APass;
            std::erase(Shown, R);
        }
    }
};

}  // namespace skelda::grid::testing
