#include "grid/data/delimited/TGridFixedWidthFile.h"

#include "grid/data/delimited/ColumnTextWidth.h"
#include "grid/data/delimited/FileRowTexts.h"
#include "grid/support/TextFileBytes.h"
#include "grid/data/delimited/FixedWidthText.h"
#include "grid/data/delimited/TDelimitedHost.h"
#include "grid/support/FileColumns.h"
#include "grid/support/ImportRun.h"
#include "grid/support/TIntList.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace skelda::grid {

namespace {

// Places the fields of a fixed-width text in the grid: sizes it no smaller than it ends, stores
// each field, and cuts its columns to the file's last (RunWholeLoad); its rows only grow. With
// SaveHiddenCells the file's rows, like its columns, are the grid's real lines (TFileRows).
class TGridFixedSink : public TCellSink {
public:
    explicit TGridFixedSink(TDelimitedHost& AHost) : FHost(AHost) {}

    void SizeCells(int Cols, int Rows) override
    {
        const TShownCol StartCol = FHost.SaveStartCol();
        const bool WithHidden = FHost.SaveHiddenCells();
        FColumns.emplace(FHost, StartCol, WithHidden);
        FRows.emplace(FHost, FHost.SaveStartRow(), WithHidden);
        // The grid ends FixedCols + Cols columns wide, or where the file's last column lies when
        // the range starts further right; with the hidden columns among the file's, that many real
        // columns.
        const int End = std::max(FHost.FixedCols(), StartCol.Index()) + Cols;
        FEndCols = WithHidden ? FHost.ToShown(TRealCol(End)).Index() : End;
        GrowForLoad(FHost, FEndCols, FRows->ShownEnd(Rows));
    }

    void StoreCell(int Col, int Row, std::string_view Text) override
    {
        const TFileRows::TRow Place = FRows->Row(Row);
        if (Place.Hidden)
            FHost.SetHiddenRowText(FColumns->RealCol(Col), Place.Real, std::string(Text));
        else
            FHost.LoadCell(FColumns->RealCol(Col), Place.Shown, std::string(Text));
    }

    // The grid's columns cut to the file's: the load's last step.
    void Finish()
    {
        if (FEndCols >= 0)
            FHost.SetColCount(FEndCols);
    }

private:
    TDelimitedHost& FHost;
    // The file's columns from the save range's first one, its rows from the save range's first.
    std::optional<TFileColumns> FColumns;
    std::optional<TFileRows> FRows;
    int FEndCols = -1;
};

}  // namespace

void TGridFixedWidthFile::SaveToFixed(const std::string& FileName, TIntList& WidthsChars)
{
    const TShownRow StartRow = FHost.SaveStartRow();
    const TShownRow EndRow = FHost.SaveEndRow();
    const std::vector<TRealCol> RealCols =
        TFileColumns(FHost, FHost.SaveStartCol(), FHost.SaveHiddenCells()).RealColsTo(FHost.SaveEndCol());

    std::vector<int> Widths;
    for (std::size_t I = 0; I < RealCols.size(); ++I) {
        const int Index = static_cast<int>(I);
        if (Index >= WidthsChars.Count())
            WidthsChars.Add(MaxColumnTextLength(FHost, RealCols[I]) + 1);
        Widths.push_back(WidthsChars.GetValue(Index));
    }

    std::string Out;
    std::vector<std::string> Cells(Widths.size());
    const TFileRows Rows(FHost, StartRow, EndRow, FHost.SaveHiddenCells());
    FHost.ExportNotification(esExportStart, StartRow.Index());
    for (int R = 0; R < Rows.Count(); ++R) {
        SaveFileRowCells(FHost, Rows.Row(R), RealCols, Cells);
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
    } catch (const plat::EFOpenError& E) {
        // What is there but cannot be read (a folder, a pipe, a device, a file not allowed) is
        // refused for what it is, not as missing.
        std::error_code Ignored;
        FHost.RaiseGridError(std::filesystem::exists(FileName, Ignored) ? E.Message()
                                                                          : "File " + FileName + " not found");
    }
    std::vector<int> Positions;
    for (int I = 0; I < PositionsChars.Count(); ++I)
        Positions.push_back(PositionsChars.GetValue(I));
    std::sort(Positions.begin(), Positions.end());

    TFixedWidthReadOptions Options;
    Options.DoTrim = DoTrim;
    Options.MaxRows = MaxRows;
    TGridFixedSink Sink(FHost);
    RunImport(FHost, [&] {
        ReadFixedWidthText(Text, Positions, Options, Sink);
        Sink.Finish();
    });
}

}  // namespace skelda::grid
