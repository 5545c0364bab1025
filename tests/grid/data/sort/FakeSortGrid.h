#pragma once

// A grid for the sort without a window: its lines (TFakeGridLines; the scratch rows a sort opens
// are rows of its own), texts and object slots in the library's cell store, a height, a selection
// flag and a modified mark per row, the cross-reference and the settings.
// A cell's kind, check state, image and outline node live in a TFakeCell in its object slot, so
// that they travel with the row as the grid's cell objects do. Events are plain functions; the
// calls the sort makes into the grid are logged where a test reads them. It holds no merged
// blocks (the string grid's sort tests cover those).

#include "grid/data/sort/TGridSort.h"
#include "grid/data/sort/TSortHost.h"
#include "grid/settings/TSortSettings.h"
#include "grid/support/TIntList.h"
#include "grid/support/TSortIndexList.h"
#include "platform/core/Exception.h"
#include "platform/core/FormatSettings.h"
#include "platform/core/TObject.h"
#include "platform/grids/TGridCellStore.h"
#include "tests/grid/support/FakeGridLines.h"

#include <QLocale>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace skelda::grid::testing {

struct TFakeCellData {
    TCellType Type = ctEmpty;
    bool Checked = false;
    std::intptr_t Image = -1;
    // An outline node in column 0.
    int NodeLevel = -1;
    int NodeSpan = 0;
    bool Contracted = false;
};

struct TFakeCell : plat::TObject, TFakeCellData {};

// Numbers written 1,234.5, dates 31/12/2020 13:45 and an English locale while a test runs; the
// process-wide settings and the default locale are put back afterwards, whatever the test changed.
class TPinnedSortSettings {
public:
    TPinnedSortSettings() : FSaved(plat::FormatSettings())
    {
        plat::TFormatSettings& Settings = plat::FormatSettings();
        Settings.DecimalSeparator = '.';
        Settings.ThousandSeparator = ',';
        Settings.DateSeparator = '/';
        Settings.TimeSeparator = ':';
        Settings.ShortDateFormat = "dd/mm/yyyy";
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    ~TPinnedSortSettings()
    {
        plat::FormatSettings() = FSaved;
        QLocale::setDefault(FLocale);
    }
    TPinnedSortSettings(const TPinnedSortSettings&) = delete;
    TPinnedSortSettings& operator=(const TPinnedSortSettings&) = delete;

private:
    plat::TFormatSettings FSaved;
    QLocale FLocale;
};

class TFakeSortGrid final : public TSortHost, public TFakeGridLines {
public:
    TFakeSortGrid(int ACols, int ARows) : TFakeGridLines(ACols, ARows) {}

    // ---- What a test sets up and reads --------------------------------------------------------
    // Besides the lines:
    plat::TGridCellStore Store;
    std::vector<std::unique_ptr<TFakeCell>> Cells;
    std::vector<int> Heights;
    std::vector<char> Selected;
    std::vector<char> Modified;
    std::vector<char> Disabled;
    TIntList XRef{-1, -1};
    TSortIndexList Indexes{-1, -1};
    TSortSettings Settings{this};
    std::set<int> Ignored;
    bool Disjunct = false;
    bool MoveRow = false;
    bool KeepScroll = false;
    // Forces the comparisons read cell by cell, as an assigned compare event does.
    bool CellByCell = false;
    // The styles a descendant's GetCellFormat gives by column, without any event.
    std::map<int, TSortStyle> Styles;
    std::function<void(TRealCol ACol, TShownRow ARow, std::string& Value)> OnDisplay;
    std::function<void(TRealCol ACol, TSortStyle& AStyle, std::string& APrefix, std::string& ASuffix)> OnFormat;
    std::function<void(const std::string&, const std::string&, int&)> OnCustom;
    std::function<void(TRealCol, TShownRow, TShownRow, int&)> OnRaw;
    std::function<void(TShownRow ARow1, TShownRow ARow2)> OnSwap;
    // The owner's OnRowChanged frees the grid.
    bool FreedByRowChanged = false;
    // The part, which answers SortSwapRows and the sorts the settings start.
    TGridSort* Sort = nullptr;
    std::vector<std::string> Log;
    int Updates = 0;
    int UpdateDepth = 0;
    // The ranges of rows the sort asked to free of contracted nodes before they moved.
    std::vector<std::pair<int, int>> NodeExpansions;
    int Reorders = 0;
    int ScratchOpen = 0;

    // The normal rows of column ACol from the first on.
    void SetColumn(int ACol, const std::vector<std::string>& Texts)
    {
        for (std::size_t I = 0; I < Texts.size(); ++I)
            Store.SetText(ACol, FixedRows() + static_cast<int>(I), Texts[I]);
    }
    std::vector<std::string> Column(int ACol) const
    {
        std::vector<std::string> Texts;
        for (int R = FixedRows(); R < RowCount() - FixedFooters(); ++R)
            Texts.push_back(Store.GetText(ACol, R));
        return Texts;
    }
    // The rows a test names: their count changes as rows come and go.
    void SetRowCount(int ACount) { HiddenRows.resize(static_cast<std::size_t>(ACount)); }
    TFakeCell& Cell(int ACol, int ARow)
    {
        if (auto* Existing = dynamic_cast<TFakeCell*>(Store.GetObject(ACol, ARow)))
            return *Existing;
        Cells.push_back(std::make_unique<TFakeCell>());
        Store.SetObject(ACol, ARow, Cells.back().get());
        return *Cells.back();
    }
    const TFakeCell* FindCell(TRealCol ACol, TShownRow ARow) const
    {
        return dynamic_cast<TFakeCell*>(Store.GetObject(ACol.Index(), ARow.Index()));
    }
    template <typename T>
    static T& At(std::vector<T>& List, int ARow, T Default)
    {
        if (static_cast<std::size_t>(ARow) >= List.size())
            List.resize(static_cast<std::size_t>(ARow) + 1, Default);
        return List[static_cast<std::size_t>(ARow)];
    }
    static bool Flag(const std::vector<char>& List, int ARow)
    {
        return static_cast<std::size_t>(ARow) < List.size() && List[static_cast<std::size_t>(ARow)];
    }

    // ---- TSortSettingsHost ----------------------------------------------------------------------
    void RepaintGrid() override { Log.push_back("RepaintGrid"); }
    void RepaintRow(TShownRow ARow) override { Log.push_back("RepaintRow " + std::to_string(ARow.Index())); }
    TSortIndexList& SortIndexes() override { return Indexes; }
    void QSort() override
    {
        Log.push_back("QSort");
        if (Sort)
            Sort->QSort();
    }
    void QSortIndexed() override
    {
        Log.push_back("QSortIndexed " + Indexes.SaveToString());
        if (Sort)
            Sort->QSortIndexed();
    }

    // ---- TSortHost --------------------------------------------------------------------------------
    void OpenScratchRows(int ACount) override
    {
        ++ScratchOpen;
        ClearRows(RowCount(), ACount);
        SetRowCount(RowCount() + ACount);
    }
    void CloseScratchRows(int ACount) override
    {
        --ScratchOpen;
        SetRowCount(RowCount() - ACount);
        ClearRows(RowCount(), ACount);
    }
    void SetCurrentRow(TShownRow ARow) override
    {
        Log.push_back("SetCurrentRow " + std::to_string(ARow.Index()));
        Current.Y = ARow.Index();
    }
    void SetTopRow(TShownRow ARow) override { TopLeft.Y = ARow.Index(); }
    void BeginUpdate() override
    {
        ++Updates;
        ++UpdateDepth;
    }
    void EndUpdate() override { --UpdateDepth; }
    const std::string& RawText(TRealCol ACol, TShownRow ARow) const override
    {
        return Store.GetText(ACol.Index(), ARow.Index());
    }
    void SetRawText(TRealCol ACol, TShownRow ARow, const std::string& Value) override
    {
        Store.SetText(ACol.Index(), ARow.Index(), Value);
    }
    void ExpectRawText(TRealCol, TShownRow) override {}
    void RawColumnTexts(TRealCol ACol, TShownRow AFirstRow, std::span<const std::string*> ATexts) const override
    {
        Store.ReadColumnTexts(ACol.Index(), AFirstRow.Index(), ATexts);
    }
    plat::TObject* RawObject(TRealCol ACol, TShownRow ARow) const override
    {
        return Store.GetObject(ACol.Index(), ARow.Index());
    }
    void SetRawObject(TRealCol ACol, TShownRow ARow, plat::TObject* Value) override
    {
        Store.SetObject(ACol.Index(), ARow.Index(), Value);
    }
    void DetachFirstColumn() override {}
    std::string CellText(TRealCol ACol, TShownRow ARow) override
    {
        std::string Value = RawText(ACol, ARow);
        // As the grid: rows past the normal ones (the scratch rows) show what they hold.
        if (OnDisplay && ARow.Index() < RowCount() - ScratchOpen * ScratchRows)
            OnDisplay(ACol, ARow, Value);
        return Value;
    }
    std::string CellPlainText(TRealCol ACol, TShownRow ARow) override
    {
        std::string Plain;
        bool InTag = false;
        for (const char C : CellText(ACol, ARow)) {
            if (C == '<')
                InTag = true;
            else if (C == '>')
                InTag = false;
            else if (!InTag)
                Plain += C;
        }
        return Plain;
    }
    TCellType CellType(TRealCol ACol, TShownRow ARow) override
    {
        const TFakeCell* Found = FindCell(ACol, ARow);
        return Found ? Found->Type : ctEmpty;
    }
    // Only a cell given a record has a type.
    bool ColumnCellsUntyped(TRealCol) const override { return Cells.empty(); }
    bool CellChecked(TRealCol ACol, TShownRow ARow) override
    {
        const TFakeCell* Found = FindCell(ACol, ARow);
        return Found && Found->Checked;
    }
    std::intptr_t CellImageKey(TRealCol ACol, TShownRow ARow) override
    {
        const TFakeCell* Found = FindCell(ACol, ARow);
        return Found ? Found->Image : -1;
    }
    bool DisplayTextIsStored() const override { return !OnDisplay; }
    bool HasMergedBlocks() const override { return false; }
    std::vector<TStoredBlock> MergedBlocks() const override { return {}; }
    bool SplitCells(TRealCol, TShownRow) override { return false; }
    void ExchangeStoredRows(TShownRow ARow1, TShownRow ARow2) override
    {
        Store.ExchangeRows(ARow1.Index(), ARow2.Index());
    }
    bool PlaceStoredRows(TShownRow ALeft, std::span<const int> AOrigins) override
    {
        Store.PermuteRows(ALeft.Index(), AOrigins);
        return true;
    }
    int RowHeight(TShownRow ARow) const override
    {
        const auto At = static_cast<std::size_t>(ARow.Index());
        return At < Heights.size() ? Heights[At] : 20;
    }
    void SetRowHeight(TShownRow ARow, int AHeight) override { At(Heights, ARow.Index(), 20) = AHeight; }
    bool RowHeightsDiffer() const override { return !Heights.empty(); }
    void ExchangeRowSelection(TShownRow ARow1, TShownRow ARow2) override { ExchangeFlags(Selected, ARow1, ARow2); }
    void ExchangeRowMarks(TShownRow ARow1, TShownRow ARow2) override
    {
        ExchangeFlags(Modified, ARow1, ARow2);
        ExchangeFlags(Disabled, ARow1, ARow2);
    }
    TIntList& SortXRef() override { return XRef; }
    std::vector<TRealRow> HiddenRealRows() const override
    {
        std::vector<TRealRow> Rows;
        for (TRealRow R(0); R.Index() < TotalRowCount(); ++R)
            if (IsHidden(R))
                Rows.push_back(R);
        return Rows;
    }
    void RowsReordered() override { ++Reorders; }
    bool ExpandNodesOver(TShownRow AFirst, TShownRow ALast) override
    {
        NodeExpansions.emplace_back(AFirst.Index(), ALast.Index());
        return true;
    }
    bool ContractedNodesOver(TShownRow, TShownRow) override { return false; }
    TSortSettings& SortSettings() override { return Settings; }
    bool IsIgnoredColumn(TRealCol ACol) const override { return Ignored.count(ACol.Index()) > 0; }
    bool DisjunctRowSelect() const override { return Disjunct; }
    bool MoveRowOnSort() const override { return MoveRow; }
    bool KeepScrollOnSort() const override { return KeepScroll; }
    bool RowsMayCarryMarks() const override { return !Modified.empty() || !Disabled.empty(); }
    bool IsNode(TShownRow ARow) override
    {
        const TFakeCell* Found = FindCell(TRealCol(0), ARow);
        return Found && Found->NodeLevel >= 0;
    }
    int NodeLevel(TShownRow ARow) override { return IsNode(ARow) ? FindCell(TRealCol(0), ARow)->NodeLevel : 0; }
    int NodeSpan(TShownRow ARow) override { return IsNode(ARow) ? FindCell(TRealCol(0), ARow)->NodeSpan : 0; }
    bool NodeContracted(TShownRow ARow) override { return IsNode(ARow) && FindCell(TRealCol(0), ARow)->Contracted; }
    void CellFormat(TRealCol ACol, TSortStyle& AStyle, std::string& APrefix, std::string& ASuffix) override
    {
        if (const auto Found = Styles.find(ACol.Index()); Found != Styles.end())
            AStyle = Found->second;
        if (OnFormat)
            OnFormat(ACol, AStyle, APrefix, ASuffix);
    }
    bool HasCompareEvents() const override { return CellByCell || OnFormat || OnCustom || OnRaw; }
    void CustomCompare(const std::string& str1, const std::string& str2, int& Res) override
    {
        if (OnCustom)
            OnCustom(str1, str2, Res);
    }
    void RawCompare(TRealCol ACol, TShownRow ARow1, TShownRow ARow2, int& Res) override
    {
        if (OnRaw)
            OnRaw(ACol, ARow1, ARow2, Res);
    }
    // A watcher of the exchanges stands for a derived grid's override of SortSwapRows.
    bool SortSwapRowsIsOwn() const override { return !OnSwap; }
    void SortSwapRows(TShownRow ARow1, TShownRow ARow2) override
    {
        if (OnSwap)
            OnSwap(ARow1, ARow2);
        if (Sort)
            Sort->SwapRows(ARow1, ARow2);
    }
    bool RowChangedEvent(TShownRow AOldRow, TShownRow ANewRow) override
    {
        Log.push_back("RowChanged " + std::to_string(AOldRow.Index()) + " " + std::to_string(ANewRow.Index()));
        return !FreedByRowChanged;
    }
    void RepaintFooterPanel() override { Log.push_back("RepaintFooterPanel"); }
    void RepaintSearchPanel() override { Log.push_back("RepaintSearchPanel"); }
    [[noreturn]] void RaiseGridError(const std::string& Message) override { throw plat::Exception(Message); }

private:
    static void ExchangeFlags(std::vector<char>& Flags, TShownRow ARow1, TShownRow ARow2)
    {
        const char First = Flag(Flags, ARow1.Index());
        At(Flags, ARow1.Index(), char{0}) = Flag(Flags, ARow2.Index());
        At(Flags, ARow2.Index(), char{0}) = First;
    }
    // Rows ARow .. ARow + ACount - 1 of every column emptied.
    void ClearRows(int ARow, int ACount)
    {
        for (int R = ARow; R < ARow + ACount; ++R)
            for (int C = 0; C < TotalColCount(); ++C) {
                Store.SetText(C, R, "");
                Store.SetObject(C, R, nullptr);
            }
    }
};

}  // namespace skelda::grid::testing
