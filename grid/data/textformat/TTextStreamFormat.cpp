/*
 * Writes the grid's save range to a stream as text lines and reads such lines back into the grid.
 * Saving emits the counts line, a width line for each display column and a line for each saved
 * cell that is not empty, handing the writer's pending text on as it grows. Loading checks the
 * counts line before anything changes. It then runs the rest inside RunImport: it sizes the grid,
 * empties the range's texts, applies width and cell lines until a line of neither kind, and cuts
 * the grid to the loaded counts.
 */
#include "grid/data/textformat/TTextStreamFormat.h"

#include "grid/support/ImportRun.h"
#include "grid/data/textformat/TSaveRange.h"
#include "grid/data/textformat/TTextFormatHost.h"
#include "grid/data/textformat/TextFormatLines.h"
#include "grid/data/textformat/TBlockTextWriter.h"
#include "grid/data/textformat/TUtf16LineReader.h"
#include "platform/grids/GridLimits.h"

#include <optional>

namespace skelda::grid {

void TTextStreamFormat::SaveToStream(plat::TStream& Stream)
{
    const TSaveRange Range = TSaveRange::Of(FHost);
    TBlockTextWriter Writer(Stream, true);
    // Lines are appended to the writer's pending text directly; the FlushWhenFull call after each
    // line passes them to the stream in blocks.
    std::string& Out = Writer.Pending();
    AppendCountsLine(Out, Range.ColCount, Range.RowCount);
    // Widths cover every display column from 0, not just the save range, and are written by
    // absolute column index.
    for (TShownCol C(0); C.Index() < FHost.ColCount(); ++C) {
        AppendWidthLine(Out, C.Index(), FHost.ColWidth(C));
        Writer.FlushWhenFull();
    }

    FHost.ExportNotification(esExportStart, Range.StartRow.Index());
    std::string Value;
    for (TShownRow R = Range.StartRow; R <= Range.EndRow; ++R) {
        FHost.ExportNotification(esExportNextRow, R.Index());
        for (TShownCol C = Range.StartCol; C <= Range.EndCol; ++C) {
            FHost.SaveCell(FHost.ToReal(C), R, Value);
            // A cell whose saved text is empty gets no line; a load empties the range first, so
            // such a cell comes back empty.
            if (Value.empty())
                continue;
            // Positions are relative to the range: with the range starting at column 1, a cell in
            // column 3 is written as column 2, and the load adds the target's range start back.
            AppendCellLine(Out, C - Range.StartCol, R - Range.StartRow, Value);
            Writer.FlushWhenFull();
        }
    }
    FHost.ExportNotification(esExportDone, -1);
    Writer.Flush();
}

void TTextStreamFormat::LoadFromStream(plat::TStream& Stream)
{
    const std::int64_t Start = Stream.GetPosition();
    try {
        ReadStream(Stream);
    } catch (...) {
        // A load that fails leaves the stream where it found it, as the grid.
        Stream.SetPosition(Start);
        throw;
    }
}

void TTextStreamFormat::ReadStream(plat::TStream& Stream)
{
    TUtf16LineReader Reader(Stream);
    const TSaveRange Range = TSaveRange::Of(FHost);
    // The fixed lines after the range were left out of the stream as those before it were: they
    // stand around the loaded block again, texts kept, or the grid's next save loses them.
    const int LastCols = FHost.ColCount() - 1 - Range.EndCol.Index();
    const int LastRows = FHost.RowCount() - 1 - Range.EndRow.Index();
    std::optional<TTextFormatCounts> Counts;
    if (Reader.HasUnit()) {
        const std::string Line = Reader.ReadLine();
        if (!Line.empty()) {
            Counts = ReadStreamCounts(Line);
            // The limits are reduced by the lines kept around the block, so the sums below stay
            // within them: with StartCol 1 and LastCols 2, at most MaxGridCols - 3 columns may
            // come from the stream. The check runs before RunImport, so corrupt counts change
            // nothing.
            if (Counts->Cols < 0 || Counts->Rows < 0 ||
                Counts->Cols > plat::MaxGridCols - Range.StartCol.Index() - LastCols ||
                Counts->Rows > plat::MaxGridRows - Range.StartRow.Index() - LastRows)
                FHost.RaiseGridError("Stream contains corrupt grid counts");
        }
    }

    RunImport(FHost, [&] {
        // Without a counts line (an empty stream or an empty first line) the grid keeps its size.
        // Example: 5 loaded columns, StartCol 1 and LastCols 2 give 8 columns.
        const int Cols = Counts ? Counts->Cols + Range.StartCol.Index() + LastCols : FHost.ColCount();
        const int Rows = Counts ? Counts->Rows + Range.StartRow.Index() + LastRows : FHost.RowCount();
        GrowForLoad(FHost, Cols, Rows);
        const bool MultiLine = FHost.Multilinecells();
        // The bottom-right corner stops before the kept fixed lines: with 8 columns and LastCols
        // 2, column 5 is the last one emptied.
        FHost.ClearTexts(TShownCell{Range.StartCol, Range.StartRow},
                         TShownCell{TShownCol(Cols - 1 - LastCols), TShownRow(Rows - 1 - LastRows)});
        while (Reader.HasUnit()) {
            const std::int64_t LineStart = Reader.Position();
            const std::string Line = Reader.ReadLine();
            const TTextFormatLine Read = ReadStreamLine(Line);
            // A line that is neither a width nor a cell line ends the load; seeking back to its
            // start leaves it in the stream for the caller.
            if (Read.Kind == TTextFormatLine::lkNone) {
                Reader.SeekTo(LineStart);
                break;
            }
            if (Read.Kind == TTextFormatLine::lkWidth) {
                // Width lines name display columns absolutely, so they are only checked against
                // Cols, with no range offset added.
                if (Read.Col >= 0 && Read.Col < Cols && Read.WidthPx >= 0)
                    FHost.SetColWidth(TShownCol(Read.Col), Read.WidthPx);
                continue;
            }
            // The stream's positions count from the save range's start.
            const long long Col = static_cast<long long>(Read.Col) + Range.StartCol.Index();
            const long long Row = static_cast<long long>(Read.Row) + Range.StartRow.Index();
            if (Read.Col >= 0 && Read.Row >= 0 && Col < Cols && Row < Rows)
                FHost.LoadCell(FHost.ToReal(TShownCol(static_cast<int>(Col))), TShownRow(static_cast<int>(Row)),
                               DecodeCellText(Read.Text, MultiLine));
        }
        CutToLoaded(FHost, Cols, Rows);
    });
}

}  // namespace skelda::grid
