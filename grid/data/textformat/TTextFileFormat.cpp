#include "grid/data/textformat/TTextFileFormat.h"

#include "grid/support/ImportRun.h"
#include "grid/data/textformat/TBlockTextWriter.h"
#include "grid/data/textformat/TProgressNotice.h"
#include "grid/data/textformat/TSaveRange.h"
#include "grid/data/textformat/TTextFormatHost.h"
#include "grid/data/textformat/TextFileBytes.h"
#include "grid/data/textformat/TextFormatLines.h"
#include "platform/core/TStream.h"
#include "platform/grids/GridLimits.h"

#include <algorithm>

namespace skelda::grid {

namespace {

std::string CorruptFileMessage(const std::string& FileName)
{
    return "File contains no data or corrupt file " + FileName;
}

}  // namespace

void TTextFileFormat::SaveToFile(const std::string& FileName, bool Unicode)
{
    // The file takes its place only once every line is written: an owner's handler that raises
    // part way must not leave the file it was to replace cut short.
    plat::TReplacingFileStream File(FileName);
    if (Unicode)
        File.WriteBuffer(UnicodeFileMark.data(), static_cast<std::int64_t>(UnicodeFileMark.size()));
    TBlockTextWriter Writer(File, Unicode);
    std::string& Out = Writer.Pending();

    const TSaveRange Range = TSaveRange::Of(FHost);
    const int Hidden = FHost.SaveHiddenCells() ? FHost.NumHiddenColumns() : 0;
    const int LastCol = Range.EndCol + Hidden;
    AppendCountsLine(Out, Range.ColCount + Hidden, Range.RowCount);
    for (int C = Range.StartCol; C <= LastCol; ++C) {
        AppendWidthLine(Out, C, Hidden > 0 ? FHost.RealColumnWidth(C) : FHost.ColWidth(C));
        Writer.FlushWhenFull();
    }

    FHost.ExportNotification(esExportStart, Range.StartRow);
    TProgressNotice Progress(FHost, Range.StartRow, Range.EndRow);
    std::string Value;
    for (int R = Range.StartRow; R <= Range.EndRow; ++R) {
        FHost.ExportNotification(esExportNextRow, R);
        for (int C = Range.StartCol; C <= LastCol; ++C) {
            FHost.SaveCell(Hidden > 0 ? C : FHost.RealColIndex(C), R, Value);
            if (!Value.empty())
                AppendCellLine(Out, C, R, Value);
        }
        Writer.FlushWhenFull();
        Progress.Reached(R);
    }
    FHost.ExportNotification(esExportDone, -1);
    Writer.Flush();
    File.Commit();
}

void TTextFileFormat::LoadFromFile(const std::string& FileName)
{
    plat::TFileStream File(FileName, plat::fmOpenRead);
    TTextFileLines Lines(File);
    std::string_view Line;
    if (!Lines.Next(Line))
        FHost.RaiseGridError(CorruptFileMessage(FileName));

    const bool AllCols = FHost.SaveFixedCells() || FHost.SaveFixedCols();
    const bool AllRows = FHost.SaveFixedCells() || FHost.SaveFixedRows();
    const int FirstCol = AllCols ? 0 : FHost.FixedCols();
    const int FirstRow = AllRows ? 0 : FHost.FixedRows();
    // The fixed lines on the far sides were left out of the file as those before the block
    // were: they stand around the loaded block again, texts kept, or the grid's next save loses
    // them.
    const int LastCols = AllCols ? 0 : FHost.FixedRightCols();
    const int LastRows = AllRows ? 0 : FHost.FixedFooters();
    // With hidden columns the file holds real columns, the hidden ones counted.
    const bool RealCols = FHost.SaveHiddenCells();
    const int Hidden = RealCols ? FHost.NumHiddenColumns() : 0;
    const bool Resize = !Line.empty();
    const TTextFormatCounts Counts = Resize ? ReadFileCounts(Line) : TTextFormatCounts{};
    if (Resize && (Counts.Cols < 0 || Counts.Rows < 0 || Counts.Cols > plat::MaxGridCols - FirstCol - LastCols ||
                   Counts.Rows > plat::MaxGridRows - FirstRow - LastRows || FirstCol + Counts.Cols < 1 ||
                   FirstRow + Counts.Rows < 1))
        FHost.RaiseGridError(CorruptFileMessage(FileName));

    RunImport(FHost, [&] {
        if (Resize) {
            FHost.SetColCount(std::max(1, FirstCol + Counts.Cols + LastCols - Hidden));
            FHost.SetRowCount(FirstRow + Counts.Rows + LastRows);
        }
        const int Cols = FHost.ColCount();
        const int Rows = FHost.RowCount();
        const bool MultiLine = FHost.Multilinecells();
        // The file's columns, whose texts it gives anew: real columns, the hidden ones among them,
        // or the shown columns alone.
        const plat::TGridRect Loaded{FirstCol, FirstRow, Cols + Hidden - 1 - LastCols, Rows - 1 - LastRows};
        if (RealCols)
            FHost.ClearRealTexts(Loaded);
        else
            FHost.ClearTexts(Loaded);
        TProgressNotice Progress(FHost, FirstRow, Rows - 1);
        while (Lines.Next(Line)) {
            const TTextFormatLine Read = ReadFileLine(Line);
            if (Read.Kind == TTextFormatLine::lkWidth) {
                if (Read.Col >= 0 && Read.Col < Cols + Hidden && Read.WidthPx >= 0)
                    SetFileColWidth(RealCols, Read.Col, Read.WidthPx);
            } else if (Read.Kind == TTextFormatLine::lkCell && Read.Col >= 0 && Read.Col < Cols + Hidden &&
                       Read.Row >= 0 && Read.Row < Rows) {
                FHost.LoadCell(RealCols ? Read.Col : FHost.RealColIndex(Read.Col), Read.Row,
                               DecodeCellText(Read.Text, MultiLine));
                Progress.Reached(Read.Row);
            }
        }
    });
}

void TTextFileFormat::SetFileColWidth(bool ARealCols, int AFileCol, int AWidthPx)
{
    if (ARealCols)
        FHost.SetRealColumnWidth(AFileCol, AWidthPx);
    else
        FHost.SetColWidth(AFileCol, AWidthPx);
}

}  // namespace skelda::grid
