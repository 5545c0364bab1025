#pragma once

// A grid for filtering without a window: real rows of texts, the shown rows, and a hidden-row
// store that keeps filter passes as levels, with the store's rule that a hide that would leave no
// row does nothing (the level rises all the same); its rows answer the lines' questions about
// rows, the rest of the lines are TFakeGridLines'. Texts of the other kinds (shown, plain,
// calculated) are the stored text unless a test gives one. The calls the part makes into the
// grid are logged where a test reads them.

#include "grid/controls/TDropCheckList.h"
#include "grid/data/filter/TFilterHost.h"
#include "grid/data/filter/TGridFilter.h"
#include "grid/settings/TFilter.h"
#include "platform/core/TStringList.h"
#include "tests/grid/support/FakeGridLines.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

class TFakeFilterGrid : public TFilterHost, public TFakeGridLines {
public:
    // Row 0 is the header; Rows are the normal rows, every row ACols wide.
    TFakeFilterGrid(const std::vector<std::vector<std::string>>& Rows, int ACols)
        : TFakeGridLines(ACols, static_cast<int>(Rows.size()) + 1, 0, 1)
    {
        Current = {0, 1};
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
        for (int D = FixedRows(); D < static_cast<int>(Shown.size()); ++D)
            Out.push_back(
                Cells[static_cast<std::size_t>(Shown[static_cast<std::size_t>(D)])][static_cast<std::size_t>(ACol)]);
        return Out;
    }
    std::string& Cell(int ACol, int ARealRow)
    {
        return Cells[static_cast<std::size_t>(ARealRow)][static_cast<std::size_t>(ACol)];
    }

    // ---- TGridLines: the rows of the store ----
    int RowCount() const override { return static_cast<int>(Shown.size()); }
    int TotalRowCount() const override { return static_cast<int>(Cells.size()); }
    int NumHiddenRows() const override { return static_cast<int>(Hidden.size()); }
    TRealRow ToReal(TShownRow ARow) const override { return TRealRow(Real(ARow.Index())); }
    TShownRow ToShown(TRealRow ARow) const override
    {
        return TShownRow(static_cast<int>(std::lower_bound(Shown.begin(), Shown.end(), ARow.Index()) - Shown.begin()));
    }
    bool IsHidden(TRealRow ARow) const override { return Hidden.contains(ARow.Index()); }

    // ---- TFilterHost ----
    void SetFixedRows(int Value) override
    {
        Log.push_back("SetFixedRows " + std::to_string(Value));
        Fixed.Y = Value;
    }
    bool FixedRowAlways() const override { return RowAlways; }
    void SetFixedRowAlways(bool Value) override { RowAlways = Value; }
    bool SetCurrentRow(TShownRow ARow) override
    {
        Current.Y = ARow.Index();
        return true;
    }
    void FocusCell(TShownCol ACol, TShownRow ARow) override { Current = {ACol.Index(), ARow.Index()}; }
    void SetTopRow(TShownRow ARow) override { TopLeft.Y = ARow.Index(); }
    void BeginUpdate() override { ++Updates; }
    void EndUpdate() override { --Updates; }
    bool FocusGrid() override
    {
        Log.push_back("FocusGrid");
        return true;
    }

    std::string CellText(TRealCol ACol, TShownRow ARow) override { return Text(VirtualTexts, ACol, ARow); }
    const std::string& RawText(TRealCol ACol, TShownRow ARow) const override
    {
        return Cells[static_cast<std::size_t>(Real(ARow.Index()))][static_cast<std::size_t>(ACol.Index())];
    }
    // The fake's shown texts are its own (VirtualTexts), never read in place.
    bool ShowsStoredTexts(TRealCol) const override { return false; }
    const std::string* StoredTextInPlace(TRealCol ACol, TShownRow ARow) const override { return &RawText(ACol, ARow); }
    void StoredTexts(TRealCol ACol, TShownRow AFirst, std::span<const std::string*> ATexts,
                     std::span<bool> AWithRecord) const override
    {
        for (std::size_t I = 0; I < ATexts.size(); ++I) {
            ATexts[I] = &RawText(ACol, AFirst + static_cast<int>(I));
            AWithRecord[I] = false;
        }
    }
    std::uint64_t CellChanges() const override { return 0; }
    // The fake counts its MatchFilter calls, as a descendant redefining it would run its own code.
    bool QuietPass() const override { return false; }
    std::string CellPlainText(TRealCol ACol, TShownRow ARow) override { return Text(PlainTexts, ACol, ARow); }
    std::string CalculatedCellText(TRealCol ACol, TShownRow ARow) override
    {
        if (OnCalculatedText)
            OnCalculatedText(ACol, ARow);
        return Text(CalculatedTexts, ACol, ARow);
    }
    bool IsNodeOrSummary(TShownRow ARow) override { return Nodes.count(Real(ARow.Index())) > 0; }
    bool MatchFilter(TShownRow ARow, bool& Accept) override
    {
        ++MatchCalls;
        Accept = Part.Passes.MatchFilter(ARow);
        return true;
    }
    bool PrepareFilterItems(TRealCol ACol) override { return Part.Values.Prepare(ACol); }

    void HideRow(TRealRow ARow) override { Park({ARow.Index()}, 0); }
    bool HideRowList(const std::vector<TShownRow>& ARows) override
    {
        std::vector<int> RealRows;
        for (const TShownRow Row : ARows)
            RealRows.push_back(Real(Row.Index()));
        if (RealRows.size() < Shown.size())
            Park(RealRows, ++Level);
        return true;
    }
    bool UnHideRowList() override
    {
        if (Level == 0)
            return true;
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
        return true;
    }
    int FilterLevel() const override { return Level; }
    std::vector<TRealRow> HiddenRealRows() const override
    {
        std::vector<TRealRow> Rows;
        for (const auto& [Row, Pass] : Hidden)
            Rows.emplace_back(Row);
        return Rows;
    }
    std::string GetAllCellText(TRealCol ACol, TRealRow ARow) override
    {
        return Cells[static_cast<std::size_t>(ARow.Index())][static_cast<std::size_t>(ACol.Index())];
    }
    void UnHideSelection() override {}
    // Logged as the grid names every column.
    void CalcFooters() override { Log.push_back("CalcFooter -1"); }
    TFilter& Filter() override { return Items; }
    TFilterSettings FilterSettings() const override { return Settings; }
    plat::TStringList& FilterList() override { return List; }
    std::optional<TRealCol> FilterColumn() const override
    {
        return OpenColumn < 0 ? std::nullopt : std::optional<TRealCol>(TRealCol(OpenColumn));
    }
    void SetFilterColumn(std::optional<TRealCol> ACol) override { OpenColumn = ACol ? ACol->Index() : -1; }
    bool CustomFilter(TShownRow ARow, bool& AcceptRow) override
    {
        if (OnCustomFilter)
            OnCustomFilter(ARow, AcceptRow);
        return true;
    }
    bool FilterProgress(short Percent) override
    {
        Progress.push_back(Percent);
        return true;
    }
    bool FilterDone() override
    {
        Log.push_back("FilterDone");
        return true;
    }
    void GetColumnFilter(TRealCol ACol, plat::TStrings& AFilter) override
    {
        if (OnGetColumnFilter)
            OnGetColumnFilter(ACol, AFilter);
    }
    bool HasColumnFilterEvent() const override { return static_cast<bool>(OnGetColumnFilter); }
    bool FilterSelect(TRealCol ACol, int AItemIndex, const std::string& FriendlyName, std::string& Condition) override
    {
        Log.push_back("FilterSelect " + std::to_string(ACol.Index()) + "," + std::to_string(AItemIndex) + "," +
                      FriendlyName);
        if (OnFilterSelect)
            OnFilterSelect(Condition);
        return true;
    }
    bool FilterCheck(TRealCol ACol, int AItemIndex, const std::string& FriendlyName, std::string& Condition,
                     TDropCheckList&) override
    {
        Log.push_back("FilterCheck " + std::to_string(ACol.Index()) + "," + std::to_string(AItemIndex) + "," +
                      FriendlyName);
        if (OnFilterCheck)
            OnFilterCheck(Condition);
        return true;
    }
    TDropCheckList* FilterCheckList() override { return CheckList; }

    std::vector<std::vector<std::string>> Cells;
    std::vector<int> Shown;
    // Real row -> the pass that hid it (0 outside the passes).
    std::map<int, int> Hidden;
    std::map<std::pair<int, int>, std::string> VirtualTexts, PlainTexts, CalculatedTexts;
    std::map<int, bool> Nodes;
    int Level = 0;
    bool RowAlways = false;
    int Updates = 0;
    int MatchCalls = 0;
    // The real column whose list is open; -1 for none.
    int OpenColumn = -1;
    TFilterSettings Settings;
    TFilter Items;
    plat::TStringList List;
    TDropCheckList* CheckList = nullptr;
    std::vector<short> Progress;
    std::vector<std::string> Log;
    std::function<void(TShownRow ARow, bool& AcceptRow)> OnCustomFilter;
    std::function<void(TRealCol ACol, TShownRow ARow)> OnCalculatedText;
    std::function<void(TRealCol ACol, plat::TStrings& AFilter)> OnGetColumnFilter;
    std::function<void(std::string& Condition)> OnFilterSelect;
    std::function<void(std::string& Condition)> OnFilterCheck;
    TGridFilter Part{*this};

private:
    // Shown rows past the last map one to one onto real rows past the last.
    int Real(int ARow) const
    {
        const auto Rows = static_cast<int>(Shown.size());
        return ARow < Rows ? Shown[static_cast<std::size_t>(ARow)] : TotalRowCount() + ARow - Rows;
    }
    std::string Text(const std::map<std::pair<int, int>, std::string>& Texts, TRealCol ACol, TShownRow ARow) const
    {
        const auto Found = Texts.find({ACol.Index(), Real(ARow.Index())});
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
