#include "grid/data/delimited/TGridFixedWidthFile.h"

#include "grid/data/delimited/ColumnTextWidth.h"
#include "grid/support/TextFileBytes.h"
#include "grid/data/delimited/FixedWidthText.h"
#include "grid/data/delimited/TDelimitedHost.h"
#include "grid/support/ImportRun.h"
#include "grid/support/TIntList.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <vector>

namespace skelda::grid {

namespace {

class TGridFixedSink : public TCellSink {
public:
    explicit TGridFixedSink(TDelimitedHost& AHost) : FHost(AHost) {}

    void SizeCells(int Cols, int Rows) override
    {
        FStartCol = FHost.SaveStartCol();
        FFirstRow = FHost.SaveStartRow();
        FWithHidden = FHost.SaveHiddenCells();
        const int Hidden = FWithHidden ? FHost.NumHiddenColumns() : 0;
        FHost.SetColCount(std::max(FHost.FixedCols() + Cols, FStartCol + Cols) - Hidden);
        if (FHost.RowCount() < FFirstRow + Rows)
            FHost.SetRowCount(FFirstRow + Rows);
    }

    void StoreCell(int Col, int Row, std::string_view Text) override
    {
        const int C = FStartCol + Col;
        FHost.LoadCell(FWithHidden ? C : FHost.RealColIndex(C), FFirstRow + Row, std::string(Text));
    }

private:
    TDelimitedHost& FHost;
    bool FWithHidden = false;
    int FStartCol = 0;
    int FFirstRow = 0;
};

}  // namespace

void TGridFixedWidthFile::SaveToFixed(const std::string& FileName, TIntList& WidthsChars)
{
    const int StartCol = FHost.SaveStartCol();
    const int StartRow = FHost.SaveStartRow();
    const int EndRow = FHost.SaveEndRow();
    const bool WithHidden = FHost.SaveHiddenCells();
    const int LastCol = FHost.SaveEndCol() + (WithHidden ? FHost.NumHiddenColumns() : 0);
    const auto RealCol = [&](int C) { return WithHidden ? C : FHost.RealColIndex(C); };

    std::vector<int> Widths;
    for (int C = StartCol; C <= LastCol; ++C) {
        const int Index = C - StartCol;
        if (Index >= WidthsChars.Count())
            WidthsChars.Add(MaxColumnTextLength(FHost, RealCol(C)) + 1);
        Widths.push_back(WidthsChars.GetValue(Index));
    }

    std::string Out;
    std::vector<std::string> Cells(Widths.size());
    FHost.ExportNotification(esExportStart, StartRow);
    for (int R = StartRow; R <= EndRow; ++R) {
        FHost.ExportNotification(esExportNextRow, R);
        for (int C = StartCol; C <= LastCol; ++C) {
            std::string& Value = Cells[static_cast<std::size_t>(C - StartCol)];
            Value.clear();
            FHost.SaveCell(RealCol(C), R, Value);
        }
        AppendFixedWidthLine(Out, Cells, Widths);
    }
    FHost.ExportNotification(esExportDone, -1);
    try {
        ReplaceFileText(FileName, Out, TTextFileEncoding::Ansi);
    } catch (const plat::EFCreateError&) {
        FHost.RaiseGridError("Cannot Create file " + FileName);
    }
}

void TGridFixedWidthFile::LoadFromFixed(const std::string& FileName, const TIntList& PositionsChars, bool DoTrim,
                                        int MaxRows)
{
    std::string Text;
    try {
        Text = ReadFileText(FileName);
    } catch (const plat::EFOpenError&) {
        FHost.RaiseGridError("File " + FileName + " not found");
    }
    std::vector<int> Positions;
    for (int I = 0; I < PositionsChars.Count(); ++I)
        Positions.push_back(PositionsChars.GetValue(I));
    std::sort(Positions.begin(), Positions.end());

    TFixedWidthReadOptions Options;
    Options.DoTrim = DoTrim;
    Options.MaxRows = MaxRows;
    TGridFixedSink Sink(FHost);
    RunImport(FHost, [&] { ReadFixedWidthText(Text, Positions, Options, Sink); });
}

}  // namespace skelda::grid
