#include "grid/data/textformat/TTextFileFormat.h"

#include "grid/support/ImportRun.h"
#include "grid/data/textformat/TBlockTextWriter.h"
#include "grid/data/textformat/TCellExchange.h"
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

// The file's columns in either space: their count in a grid of AShownCols, a cell of the block at one, and the real
// column its texts are stored in. The real columns are those up to the place after the last
// shown one, the hidden ones among them: a column hidden past the grid's last shown one is none
// of the file's.
int LineCount(const TGridLines&, TShownCol, int AShownCols) { return AShownCols; }
int LineCount(const TGridLines& ALines, TRealCol, int AShownCols) { return ALines.ToReal(TShownCol(AShownCols)).Index(); }
TShownCell CellAt(TShownCol ACol, TShownRow ARow) { return {ACol, ARow}; }
TStoredCell CellAt(TRealCol ACol, TShownRow ARow) { return {ACol, ARow}; }
TRealCol StoredCol(const TGridLines& ALines, TShownCol ACol) { return ALines.ToReal(ACol); }
TRealCol StoredCol(const TGridLines&, TRealCol ACol) { return ACol; }

}  // namespace

void TTextFileFormat::SaveToFile(const std::string& FileName, bool Unicode)
{
    // The file takes its place only once every line is written: an owner's handler that raises
    // part way must not leave the file it was to replace cut short.
    plat::TReplacingFileStream File(FileName);
    if (Unicode)
        File.WriteBuffer(UnicodeFileMark.data(), static_cast<std::int64_t>(UnicodeFileMark.size()));
    TBlockTextWriter Writer(File, Unicode);
    const TSaveRange Range = TSaveRange::Of(FHost);
    const int Hidden = FHost.SaveHiddenCells() ? FHost.NumHiddenColumns() : 0;
    // The real columns are taken to start where the shown ones do, with every hidden column
    // among them, as the load takes them back: a hidden column among fixed columns left out of
    // the range is not told apart.
    if (Hidden > 0)
        WriteLines(Writer, Range, TRealCol(Range.StartCol.Index()), TRealCol(Range.EndCol.Index() + Hidden));
    else
        WriteLines(Writer, Range, Range.StartCol, Range.EndCol);
    Writer.Flush();
    File.Commit();
}

template <class TCol>
void TTextFileFormat::WriteLines(TBlockTextWriter& Writer, const TSaveRange& Range, TCol First, TCol Last)
{
    std::string& Out = Writer.Pending();
    // With SaveHiddenCells the rows, like the columns, are real rows with the hidden ones among
    // them, taken to start where the shown ones do: the cells of rows a filter hides are written
    // too.
    const int HiddenRows = FHost.SaveHiddenCells() ? FHost.NumHiddenRows() : 0;
    AppendCountsLine(Out, Last - First + 1, Range.RowCount + HiddenRows);
    for (TCol C = First; C <= Last; ++C) {
        AppendWidthLine(Out, C.Index(), FHost.ColWidth(C));
        Writer.FlushWhenFull();
    }

    FHost.ExportNotification(esExportStart, Range.StartRow.Index());
    TProgressNotice Progress(FHost, Range.StartRow, Range.EndRow);
    std::string Value;
    for (int R = Range.StartRow.Index(); R <= Range.EndRow.Index() + HiddenRows; ++R) {
        const TFileRow Row = FileRow(R, HiddenRows > 0);
        if (Row.Hidden) {
            // The hooks name shown rows: a hidden row's cells are written as stored.
            for (TCol C = First; C <= Last; ++C) {
                Value = SavedTextOfKind(FHost.HiddenRowText(StoredCol(FHost, C), TRealRow(R)), FHost.SaveWithHTML(),
                                        FHost.SaveWithRTF());
                if (!Value.empty())
                    AppendCellLine(Out, C.Index(), R, Value);
            }
            Writer.FlushWhenFull();
            continue;
        }
        FHost.ExportNotification(esExportNextRow, Row.Shown.Index());
        for (TCol C = First; C <= Last; ++C) {
            FHost.SaveCell(StoredCol(FHost, C), Row.Shown, Value);
            if (!Value.empty())
                AppendCellLine(Out, C.Index(), R, Value);
        }
        Writer.FlushWhenFull();
        Progress.Reached(Row.Shown);
    }
    FHost.ExportNotification(esExportDone, -1);
}

TTextFileFormat::TFileRow TTextFileFormat::FileRow(int ARow, bool ARealRows) const
{
    if (!ARealRows)
        return {TShownRow(ARow), false};
    const TRealRow Real(ARow);
    return {FHost.ToShown(Real), FHost.IsHidden(Real)};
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
    // With hidden lines the file holds real columns and rows, the hidden ones counted.
    const bool RealCols = FHost.SaveHiddenCells();
    const bool Resize = !Line.empty();
    const TTextFormatCounts Counts = Resize ? ReadFileCounts(Line) : TTextFormatCounts{};
    if (Resize && (Counts.Cols < 0 || Counts.Rows < 0 || Counts.Cols > plat::MaxGridCols - FirstCol - LastCols ||
                   Counts.Rows > plat::MaxGridRows - FirstRow - LastRows || FirstCol + Counts.Cols < 1 ||
                   FirstRow + Counts.Rows < 1))
        FHost.RaiseGridError(CorruptFileMessage(FileName));

    RunImport(FHost, [&] {
        // The file's lines are placed by the file alone: with hidden lines, its real lines are the
        // grid's real lines, a hidden one among them staying hidden with the file's text, and the
        // grid's hidden lines past the file's last go with the shown ones there.
        int ShownCols = FHost.ColCount();
        int ShownRows = FHost.RowCount();
        if (Resize) {
            const int Cols = FirstCol + Counts.Cols + LastCols;
            const int Rows = FirstRow + Counts.Rows + LastRows;
            ShownCols = std::max(1, RealCols ? FHost.ToShown(TRealCol(Cols)).Index() : Cols);
            ShownRows = std::max(1, RealCols ? FHost.ToShown(TRealRow(Rows)).Index() : Rows);
        }
        GrowForLoad(FHost, ShownCols, ShownRows);
        const TLoadedBlock Block{FirstRow, LastCols, LastRows, ShownCols, ShownRows};
        // The file's real columns start where the shown ones do, as the save wrote them.
        if (RealCols)
            ReadLines(Lines, TRealCol(FirstCol), Block, FHost.NumHiddenRows() > 0);
        else
            ReadLines(Lines, TShownCol(FirstCol), Block, false);
        CutToLoaded(FHost, ShownCols, ShownRows);
    });
}

template <class TCol>
void TTextFileFormat::ReadLines(TTextFileLines& Lines, TCol AFirstCol, const TLoadedBlock& ABlock, bool ARealRows)
{
    const int Cols = LineCount(FHost, AFirstCol, ABlock.ShownCols);
    const int ShownRows = ABlock.ShownRows;
    const int Rows = ARealRows ? FHost.ToReal(TShownRow(ShownRows)).Index() : ShownRows;
    const TShownRow FirstRow(ABlock.FirstRow);
    FHost.ClearTexts(CellAt(AFirstCol, FirstRow),
                     CellAt(TCol(Cols - 1 - ABlock.LastCols), TShownRow(ShownRows - 1 - ABlock.LastRows)));
    for (int R = ABlock.FirstRow; ARealRows && R < Rows - ABlock.LastRows; ++R)
        if (FileRow(R, true).Hidden)
            for (TCol C = AFirstCol; C.Index() < Cols - ABlock.LastCols; ++C)
                FHost.SetHiddenRowText(StoredCol(FHost, C), TRealRow(R), std::string());
    const bool MultiLine = FHost.Multilinecells();
    TProgressNotice Progress(FHost, FirstRow, TShownRow(ShownRows - 1));
    std::string_view Line;
    while (Lines.Next(Line)) {
        const TTextFormatLine Read = ReadFileLine(Line);
        if (Read.Kind == TTextFormatLine::lkWidth) {
            if (Read.Col >= 0 && Read.Col < Cols && Read.WidthPx >= 0)
                FHost.SetColWidth(TCol(Read.Col), Read.WidthPx);
        } else if (Read.Kind == TTextFormatLine::lkCell && Read.Col >= 0 && Read.Col < Cols && Read.Row >= 0 &&
                   Read.Row < Rows) {
            const TFileRow Row = FileRow(Read.Row, ARealRows);
            // The hooks name shown rows: a hidden row's cells are stored as the file has them.
            if (Row.Hidden) {
                FHost.SetHiddenRowText(StoredCol(FHost, TCol(Read.Col)), TRealRow(Read.Row),
                                       DecodeCellText(Read.Text, MultiLine));
                continue;
            }
            FHost.LoadCell(StoredCol(FHost, TCol(Read.Col)), Row.Shown, DecodeCellText(Read.Text, MultiLine));
            Progress.Reached(Row.Shown);
        }
    }
}

}  // namespace skelda::grid
