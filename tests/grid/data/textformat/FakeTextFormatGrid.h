#pragma once

// A grid for the save range, the cell hooks and the own text format: texts by real column and
// shown row, counts with fixed lines and hidden columns and rows (a hidden row's texts kept apart
// by real row), widths by real column, check boxes by real row, the save settings, the owner's
// events and a log of the notices. Its SaveCell and
// LoadCell are the string grid's own answers (TCellExchange) unless a test overrides them.
//
// It answers its lines itself, from counts and the set of hidden columns, rather than from a flag
// per line: a load may claim millions of rows, and the fuzz targets' grids must answer at once.

#include "grid/data/textformat/TTextFormat.h"
#include "grid/data/textformat/TTextFormatHost.h"
#include "platform/graphics/TFont.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid::testing {

struct TGridError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class FakeTextFormatGrid final : public TTextFormatHost {
public:
    static constexpr int DefaultWidthPx = 64;

    // Real columns, hidden ones included.
    int TotalCols = 5;
    int Rows = 4;
    int FixedC = 0;
    int FixedR = 0;
    int FixedRight = 0;
    int Footers = 0;
    std::set<int> HiddenCols;  // real columns
    std::set<int> HiddenRows;  // real rows
    std::map<std::pair<int, int>, std::string> Texts;      // stored, by real column and shown row
    std::map<std::pair<int, int>, std::string> HiddenTexts;  // of hidden rows, by real column and real row
    std::map<std::pair<int, int>, std::string> Display;    // display texts that differ from the stored ones
    std::map<std::pair<int, int>, std::string> Formatted;  // formatted texts that differ from the display ones
    std::map<int, int> Widths;                             // by real column
    // Check boxes by real column and real row.
    std::map<std::pair<int, int>, std::pair<TCellType, TCheckBoxState>> Boxes;
    std::string CheckTrue = "Y";
    std::string CheckFalse = "N";

    bool FixedCells = true;
    bool FixedColsFlag = false;
    bool FixedRowsFlag = false;
    bool HiddenCells = false;
    bool VirtCells = true;
    bool WithHtml = true;
    bool WithRtf = false;
    bool MultiLine = false;
    bool Designing = false;
    plat::TFont Fixed;
    plat::TFont Active;

    // By real column and shown row.
    std::function<void(int, int, std::string&)> OnSaveCell;
    std::function<void(int, int, std::string&)> OnLoadCell;
    // Stand for a descendant's override of the grid's hooks.
    std::function<void(int, int, std::string&)> SaveCellOverride;
    std::function<void(int, int, const std::string&)> LoadCellOverride;

    std::vector<short> Progress;
    std::vector<std::string> Notices;
    std::vector<plat::TRect> Changed;
    int FooterCalcs = 0;

    TTextFormat Format{*this};

    // A line of one space in the other, given the hidden lines; a hidden line maps to the shown
    // place it would take.
    static int RealOf(const std::set<int>& Hidden, int Shown)
    {
        int Real = Shown;
        for (const int Line : Hidden)
            if (Line <= Real)
                ++Real;
        return Real;
    }
    static int ShownOf(const std::set<int>& Hidden, int Real)
    {
        return Real - static_cast<int>(std::distance(Hidden.begin(), Hidden.lower_bound(Real)));
    }

    // A load's keep (TLoadKeeping): the fake copied when it starts, put back when it fails.
    struct TKept {
        int TotalCols, Rows;
        std::set<int> HiddenCols, HiddenRows;
        std::map<std::pair<int, int>, std::string> Texts, HiddenTexts;
        std::map<int, int> Widths;
    };
    std::vector<TKept> Kept;
    void KeepForLoad() override { Kept.push_back({TotalCols, Rows, HiddenCols, HiddenRows, Texts, HiddenTexts, Widths}); }
    void LoadCompleted() override { Kept.pop_back(); }
    void LoadFailed() override
    {
        TKept& Back = Kept.back();
        TotalCols = Back.TotalCols;
        Rows = Back.Rows;
        HiddenCols = std::move(Back.HiddenCols);
        HiddenRows = std::move(Back.HiddenRows);
        Texts = std::move(Back.Texts);
        HiddenTexts = std::move(Back.HiddenTexts);
        Widths = std::move(Back.Widths);
        Kept.pop_back();
    }

    // ---- Helpers for tests ----
    std::string At(int ARealCol, int ARow) const
    {
        const auto It = Texts.find({ARealCol, ARow});
        return It == Texts.end() ? std::string() : It->second;
    }
    void Fill(int ACols, int ARows, const std::string& Prefix = "")
    {
        TotalCols = ACols;
        Rows = ARows;
        for (int C = 0; C < ACols; ++C)
            for (int R = 0; R < ARows; ++R)
                Texts[{C, R}] = Prefix + std::to_string(C) + ":" + std::to_string(R);
    }
    // The save settings of another grid, so that it reads what this one wrote.
    void CopySettingsFrom(const FakeTextFormatGrid& Other)
    {
        FixedC = Other.FixedC;
        FixedR = Other.FixedR;
        FixedRight = Other.FixedRight;
        Footers = Other.Footers;
        FixedCells = Other.FixedCells;
        FixedColsFlag = Other.FixedColsFlag;
        FixedRowsFlag = Other.FixedRowsFlag;
        MultiLine = Other.MultiLine;
    }

    // ---- Lines ----
    int ColCount() const override { return TotalCols - NumHiddenColumns(); }
    int RowCount() const override { return Rows; }
    int TotalColCount() const override { return TotalCols; }
    int TotalRowCount() const override { return Rows + NumHiddenRows(); }
    int NumHiddenColumns() const override { return static_cast<int>(HiddenCols.size()); }
    int NumHiddenRows() const override { return static_cast<int>(HiddenRows.size()); }
    int FixedCols() const override { return FixedC; }
    int FixedRightCols() const override { return FixedRight; }
    int FixedRows() const override { return FixedR; }
    int FixedFooters() const override { return Footers; }
    TRealCol ToReal(TShownCol ACol) const override { return TRealCol(RealOf(HiddenCols, ACol.Index())); }
    TShownCol ToShown(TRealCol ACol) const override { return TShownCol(ShownOf(HiddenCols, ACol.Index())); }
    TRealRow ToReal(TShownRow ARow) const override { return TRealRow(RealOf(HiddenRows, ARow.Index())); }
    TShownRow ToShown(TRealRow ARow) const override { return TShownRow(ShownOf(HiddenRows, ARow.Index())); }
    bool IsHidden(TRealCol ACol) const override { return HiddenCols.contains(ACol.Index()); }
    bool IsHidden(TRealRow ARow) const override { return HiddenRows.contains(ARow.Index()); }
    // The current cell, the view and the blocks play no part in saving and loading.
    TShownCol CurrentCol() const override { return TShownCol(FixedC); }
    TShownRow CurrentRow() const override { return TShownRow(FixedR); }
    plat::TGridRect Selection() const override { return {FixedC, FixedR, FixedC, FixedR}; }
    TShownCol LeftCol() const override { return TShownCol(FixedC); }
    TShownRow TopRow() const override { return TShownRow(FixedR); }
    int VisibleColCount() const override { return ColCount() - FixedC; }
    int VisibleRowCount() const override { return Rows - FixedR; }
    TStoredCell BaseCell(TRealCol ACol, TShownRow ARow) const override { return {ACol, ARow}; }
    bool IsMergedCell(TRealCol, TShownRow) const override { return false; }
    bool IsMergedCell(TShownCol, TShownRow) const override { return false; }
    plat::TPoint CellSpan(TRealCol, TShownRow) const override { return {0, 0}; }
    plat::TGridRect ShownBlock(TShownCol ACol, TShownRow ARow) const override
    {
        return {ACol.Index(), ARow.Index(), ACol.Index(), ARow.Index()};
    }
    bool IsEditable(TShownCol, TShownRow) override { return true; }
    bool IsFixed(TShownCol ACol, TShownRow ARow) override { return ACol.Index() < FixedCols() || ARow.Index() < FixedRows(); }
    // The hidden columns stay on top of the shown count.
    void SetColCount(int AShownCount) override { TotalCols = std::max(AShownCount, 1) + NumHiddenColumns(); }
    void SetRowCount(int Value) override { Rows = std::max(Value, 1); }
    int ColWidth(TShownCol ACol) const override { return ColWidth(ToReal(ACol)); }
    void SetColWidth(TShownCol ACol, int AWidthPx) override { Widths[ToReal(ACol).Index()] = AWidthPx; }
    int ColWidth(TRealCol ACol) const override
    {
        const auto It = Widths.find(ACol.Index());
        return It == Widths.end() ? DefaultWidthPx : It->second;
    }
    void SetColWidth(TRealCol ACol, int AWidthPx) override
    {
        if (!IsHidden(ACol))
            Widths[ACol.Index()] = AWidthPx;
    }

    // ---- Settings ----
    bool SaveFixedCells() const override { return FixedCells; }
    bool SaveFixedCols() const override { return FixedColsFlag; }
    bool SaveFixedRows() const override { return FixedRowsFlag; }
    bool SaveHiddenCells() const override { return HiddenCells; }
    bool SaveVirtCells() const override { return VirtCells; }
    bool SaveWithHTML() const override { return WithHtml; }
    bool SaveWithRTF() const override { return WithRtf; }
    bool Multilinecells() const override { return MultiLine; }
    bool IsDesigning() const override { return Designing; }
    plat::TFont& FixedFont() override { return Fixed; }
    plat::TFont& ActiveCellFont() override { return Active; }

    // ---- Cells ----
    std::string CellText(TRealCol ACol, TShownRow ARow) override
    {
        const auto It = Display.find({ACol.Index(), ARow.Index()});
        return It == Display.end() ? At(ACol.Index(), ARow.Index()) : It->second;
    }
    std::string FormattedCellText(TRealCol ACol, TShownRow ARow) override
    {
        const auto It = Formatted.find({ACol.Index(), ARow.Index()});
        return It == Formatted.end() ? CellText(ACol, ARow) : It->second;
    }
    const std::string& RawText(TRealCol ACol, TShownRow ARow) const override
    {
        static const std::string Empty;
        const auto It = Texts.find({ACol.Index(), ARow.Index()});
        return It == Texts.end() ? Empty : It->second;
    }
    void SetRawText(TRealCol ACol, TShownRow ARow, std::string Value) override
    {
        if (ACol.Index() < 0 || ARow.Index() < 0)
            throw TGridError("a text stored at a negative position");
        if (Value.empty())
            Texts.erase({ACol.Index(), ARow.Index()});
        else
            Texts[{ACol.Index(), ARow.Index()}] = std::move(Value);
    }
    // Cost the texts held, not the range: a load may claim any counts.
    void ClearTexts(TShownCell ATopLeft, TShownCell ABottomRight) override
    {
        const plat::TGridRect Range{ATopLeft.Col.Index(), ATopLeft.Row.Index(), ABottomRight.Col.Index(),
                                    ABottomRight.Row.Index()};
        std::erase_if(Texts, [&](const auto& Cell) {
            const TRealCol Real(Cell.first.first);
            return !IsHidden(Real) && Range.Contains(ToShown(Real).Index(), Cell.first.second);
        });
    }
    void ClearTexts(TStoredCell ATopLeft, TStoredCell ABottomRight) override
    {
        const plat::TGridRect Range{ATopLeft.Col.Index(), ATopLeft.Row.Index(), ABottomRight.Col.Index(),
                                    ABottomRight.Row.Index()};
        std::erase_if(Texts, [&](const auto& Cell) { return Range.Contains(Cell.first.first, Cell.first.second); });
    }
    std::string HiddenRowText(TRealCol ACol, TRealRow ARow) const override
    {
        const auto It = HiddenTexts.find({ACol.Index(), ARow.Index()});
        return It == HiddenTexts.end() ? std::string() : It->second;
    }
    void SetHiddenRowText(TRealCol ACol, TRealRow ARow, std::string Value) override
    {
        if (!IsHidden(ARow))
            throw TGridError("a hidden row's text stored in a shown row");
        if (Value.empty())
            HiddenTexts.erase({ACol.Index(), ARow.Index()});
        else
            HiddenTexts[{ACol.Index(), ARow.Index()}] = std::move(Value);
    }
    TCellType CellType(TRealCol ACol, TShownRow ARow) override
    {
        const auto It = Boxes.find({ACol.Index(), ToReal(ARow).Index()});
        return It == Boxes.end() ? ctEmpty : It->second.first;
    }
    bool CellCheckBoxState(TRealCol ACol, TRealRow ARow, TCheckBoxState& State) override
    {
        const auto It = Boxes.find({ACol.Index(), ARow.Index()});
        if (It == Boxes.end())
            return false;
        State = It->second.second;
        return true;
    }
    std::string CheckTrueText(TRealCol, TShownRow) override { return CheckTrue; }
    std::string CheckFalseText(TRealCol, TShownRow) override { return CheckFalse; }

    // ---- Hooks ----
    void SaveCell(TRealCol ACol, TShownRow ARow, std::string& Value) override
    {
        if (SaveCellOverride)
            SaveCellOverride(ACol.Index(), ARow.Index(), Value);
        else
            Format.Cells.SaveCell(ACol, ARow, Value);
    }
    void LoadCell(TRealCol ACol, TShownRow ARow, std::string Value) override
    {
        if (LoadCellOverride)
            LoadCellOverride(ACol.Index(), ARow.Index(), Value);
        else
            Format.Cells.LoadCell(ACol, ARow, std::move(Value));
    }
    void ExportNotification(TGridExportState AState, int ARow) override
    {
        static const char* const Names[] = {"export start", "export new row", "export done",
                                            "export sel row", "export fail", "export next row"};
        Notices.push_back(std::string(Names[AState]) + " " + std::to_string(ARow));
    }
    void ImportNotification(TGridImportState AState, int ARow) override
    {
        static const char* const Names[] = {"import start", "import new row", "import done", "import sel row"};
        Notices.push_back(std::string(Names[AState]) + " " + std::to_string(ARow));
    }

    // ---- Events and notices ----
    void SaveCellEvent(TRealCol ACol, TShownRow ARow, std::string& Value) override
    {
        if (OnSaveCell)
            OnSaveCell(ACol.Index(), ARow.Index(), Value);
    }
    void LoadCellEvent(TRealCol ACol, TShownRow ARow, std::string& Value) override
    {
        if (OnLoadCell)
            OnLoadCell(ACol.Index(), ARow.Index(), Value);
    }
    void FileProgress(short Percent) override { Progress.push_back(Percent); }
    void CellsChanged(const plat::TRect& R) override { Changed.push_back(R); }
    void CalcFooterColumns() override { ++FooterCalcs; }
    [[noreturn]] void RaiseGridError(const std::string& Message) override { throw TGridError(Message); }
};

}  // namespace skelda::grid::testing
