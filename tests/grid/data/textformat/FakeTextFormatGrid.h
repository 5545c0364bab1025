#pragma once

// A grid for the save range, the cell hooks and the own text format: texts by real column and
// row, counts with fixed lines and hidden columns, widths by real column, check boxes, the save
// settings, the owner's events and a log of the notices. Its SaveCell and LoadCell are the string
// grid's own answers (TCellExchange) unless a test overrides them.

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
    // Display row d is real row d + RealRowShift (hidden rows above, as far as check boxes care).
    int RealRowShift = 0;
    std::map<std::pair<int, int>, std::string> Texts;      // stored, by real column and row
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

    std::function<void(int, int, std::string&)> OnSaveCell;
    std::function<void(int, int, std::string&)> OnLoadCell;
    // Stand for a descendant's override of the grid's hooks.
    std::function<void(int, int, std::string&)> SaveCellOverride;
    std::function<void(int, int, const std::string&)> LoadCellOverride;

    std::vector<short> Progress;
    std::vector<std::string> Notices;
    std::vector<plat::TRect> Changed;
    std::vector<int> FooterCalcs;

    TTextFormat Format{*this};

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
    int ColCount() const override { return TotalCols - static_cast<int>(HiddenCols.size()); }
    int RowCount() const override { return Rows; }
    int FixedCols() const override { return FixedC; }
    int FixedRows() const override { return FixedR; }
    int FixedRightCols() const override { return FixedRight; }
    int FixedFooters() const override { return Footers; }
    int NumHiddenColumns() const override { return static_cast<int>(HiddenCols.size()); }
    int RealColIndex(int ADisplCol) const override
    {
        int Real = ADisplCol;
        for (const int Hidden : HiddenCols)
            if (Hidden <= Real)
                ++Real;
        return Real;
    }
    int RealRowIndex(int ADisplRow) const override { return ADisplRow + RealRowShift; }
    void SetColCount(int ACount) override { TotalCols = std::max(ACount, 1) + NumHiddenColumns(); }
    void SetRowCount(int Value) override { Rows = std::max(Value, 1); }
    int ColWidth(int ADisplCol) const override { return RealColumnWidth(RealColIndex(ADisplCol)); }
    void SetColWidth(int ADisplCol, int AWidth) override { Widths[RealColIndex(ADisplCol)] = AWidth; }
    void SetRealColumnWidth(int ARealCol, int AWidthPx) override
    {
        if (!HiddenCols.contains(ARealCol))
            Widths[ARealCol] = AWidthPx;
    }
    int RealColumnWidth(int ARealCol) const override
    {
        const auto It = Widths.find(ARealCol);
        return It == Widths.end() ? DefaultWidthPx : It->second;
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
    std::string CellText(int ACol, int ARow) override
    {
        const auto It = Display.find({ACol, ARow});
        return It == Display.end() ? At(ACol, ARow) : It->second;
    }
    std::string FormattedCellText(int ACol, int ARow) override
    {
        const auto It = Formatted.find({ACol, ARow});
        return It == Formatted.end() ? CellText(ACol, ARow) : It->second;
    }
    const std::string& RawText(int ACol, int ARow) const override
    {
        static const std::string Empty;
        const auto It = Texts.find({ACol, ARow});
        return It == Texts.end() ? Empty : It->second;
    }
    void SetRawText(int ACol, int ARow, std::string Value) override
    {
        if (ACol < 0 || ARow < 0)
            throw TGridError("a text stored at a negative position");
        if (Value.empty())
            Texts.erase({ACol, ARow});
        else
            Texts[{ACol, ARow}] = std::move(Value);
    }
    // Cost the texts held, not the range: a load may claim any counts.
    void ClearTexts(const plat::TGridRect& ADisplRange) override
    {
        std::erase_if(Texts, [&](const auto& Cell) {
            const int Real = Cell.first.first;
            if (HiddenCols.contains(Real))
                return false;
            const auto HiddenBefore = std::distance(HiddenCols.begin(), HiddenCols.lower_bound(Real));
            return ADisplRange.Contains(Real - static_cast<int>(HiddenBefore), Cell.first.second);
        });
    }
    void ClearRealTexts(const plat::TGridRect& ARealRange) override
    {
        std::erase_if(Texts, [&](const auto& Cell) { return ARealRange.Contains(Cell.first.first, Cell.first.second); });
    }
    TCellType CellType(int ACol, int ARow) override
    {
        const auto It = Boxes.find({ACol, RealRowIndex(ARow)});
        return It == Boxes.end() ? ctEmpty : It->second.first;
    }
    bool CellCheckBoxState(int ACol, int ARealRow, TCheckBoxState& State) override
    {
        const auto It = Boxes.find({ACol, ARealRow});
        if (It == Boxes.end())
            return false;
        State = It->second.second;
        return true;
    }
    std::string CheckTrueText(int, int) override { return CheckTrue; }
    std::string CheckFalseText(int, int) override { return CheckFalse; }

    // ---- Hooks ----
    void SaveCell(int ACol, int ARow, std::string& Value) override
    {
        if (SaveCellOverride)
            SaveCellOverride(ACol, ARow, Value);
        else
            Format.Cells.SaveCell(ACol, ARow, Value);
    }
    void LoadCell(int ACol, int ARow, std::string Value) override
    {
        if (LoadCellOverride)
            LoadCellOverride(ACol, ARow, Value);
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
    void SaveCellEvent(int ACol, int ARow, std::string& Value) override
    {
        if (OnSaveCell)
            OnSaveCell(ACol, ARow, Value);
    }
    void LoadCellEvent(int ACol, int ARow, std::string& Value) override
    {
        if (OnLoadCell)
            OnLoadCell(ACol, ARow, Value);
    }
    void FileProgress(short Percent) override { Progress.push_back(Percent); }
    void CellsChanged(const plat::TRect& R) override { Changed.push_back(R); }
    void CalcFooterColumn(int ACol) override { FooterCalcs.push_back(ACol); }
    [[noreturn]] void RaiseGridError(const std::string& Message) override { throw TGridError(Message); }
};

}  // namespace skelda::grid::testing
