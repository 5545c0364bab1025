#include "grid/data/delimited/TGridCsvFile.h"

#include "grid/data/delimited/ColumnTextWidth.h"
#include "grid/data/delimited/FileRowTexts.h"
#include "grid/data/delimited/TDelimitedHost.h"
#include "grid/support/FileColumns.h"
#include "grid/support/ImportRun.h"
#include "grid/support/TFileProgress.h"
#include "grid/support/TextFileBytes.h"
#include "foundation/text/CsvDelimiterDetection.h"
#include "foundation/text/CsvReader.h"
#include "foundation/text/CsvWriter.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace skelda::grid {

using namespace foundation;

namespace {

// The size of the pieces a CSV file is written in.
constexpr std::size_t WritePieceBytes = std::size_t{1} << 20;

// The grid's Delimiter is a character of the ANSI code page, as the files it writes without
// Unicode are: "€" is 0x80 there, which taken as Latin-1 would be a control character that ANSI
// lacks, written as "?".
char32_t DelimiterOf(const TDelimitedHost& AHost)
{
    const char Delimiter = AHost.Delimiter();
    return Delimiter == 0 ? 0 : plat::Utf8CodePointAt(plat::Windows1252ToUtf8(std::string_view(&Delimiter, 1)), 1);
}

TCsvOptions CsvOptionsOf(const TDelimitedHost& AHost)
{
    TCsvOptions Options;
    Options.Delimiter = DelimiterOf(AHost);
    Options.QuoteEmptyCells = AHost.QuoteEmptyCells();
    Options.AlwaysQuotes = AHost.AlwaysQuotes();
    Options.JavaCSV = AHost.JavaCSV();
    Options.OemConvert = AHost.OemConvert();
    return Options;
}

// Places the records of a CSV text in the grid: sizes it once, no smaller than it ends, stores
// each field, empties what a row held beyond its record's last field, and cuts the grid to the
// file last (RunWholeLoad). With SaveHiddenCells the file's rows, like its columns, are the grid's
// real lines (TFileRows); inserted rows are new rows, which hide nothing.
class TGridCsvSink : public TCellSink {
public:
    TGridCsvSink(TDelimitedHost& AHost, bool AInsert) : FHost(AHost), FInsert(AInsert) {}

    void SizeCells(int Cols, int Rows) override
    {
        FTotal = Rows;
        const TShownCol StartCol = FHost.SaveStartCol();
        const bool WithHidden = FHost.SaveHiddenCells();
        FColumns.emplace(FHost, StartCol, WithHidden);
        const int Hidden = WithHidden ? FHost.NumHiddenColumns() : 0;
        if (FHost.ColCount() + Hidden < StartCol.Index() + Cols)
            FHost.SetColCount(StartCol.Index() + Cols - Hidden);
        if (FInsert)
            OpenRowsAboveFooters(Rows);
        else {
            // A file of a header alone leaves no data rows either: the grid follows the file.
            FRows.emplace(FHost, FHost.SaveStartRow(), WithHidden);
            FEndRows = FRows->ShownEnd(Rows) + FHost.FixedFooters();
            if (FHost.RowCount() < FEndRows)
                FHost.SetRowCount(FEndRows);
        }
        FStorePlain = !FHost.LoadCellHooked();
        MapCols();
    }

    void StoreCell(int Col, int Row, std::string_view Text) override
    {
        if (Row != FRow) {
            FinishRow();
            FRow = Row;
            FPlace = FRows->Row(Row);
        }
        FLastCol = Col;
        const TRealCol Real = TargetCol(Col);
        if (FPlace.Hidden)
            FHost.SetHiddenRowText(Real, FPlace.Real, std::string(Text));
        else if (FStorePlain)
            FHost.StoreLoadedText(Real, FPlace.Shown, Text);
        else
            FHost.LoadCell(Real, FPlace.Shown, std::string(Text));
    }

    // The grid cut to the file's rows, the footers below them: the load's last step, which runs
    // only the grid's own code.
    void Finish()
    {
        if (FInsert || !FRows)
            return;
        FHost.SetRowCount(FEndRows);
        EmptyRowsTheGridKeeps();
    }

    void FinishRow()
    {
        if (FRow < 0)
            return;
        EmptyFrom(FPlace, FLastCol + 1);
        if (!FProgress)
            FProgress.emplace(
                [this](short Percent) {
                    FHost.FileProgress(Percent);
                    // The owner's handler may have hidden or shown columns.
                    MapCols();
                },
                FTotal);
        FProgress->Reached(FRow + 1);
        FRow = -1;
    }

private:
    // Row's cells from the file's column FirstCol on, which the file leaves empty.
    void EmptyFrom(const TFileRows::TRow& Row, int FirstCol)
    {
        const int FileCols = FColumns->CountTo(TShownCol(FHost.ColCount() - 1));
        for (int Col = FirstCol; Col < FileCols; ++Col) {
            const TRealCol Real = TargetCol(Col);
            if (Row.Hidden)
                FHost.SetHiddenRowText(Real, Row.Real, std::string());
            else if (!FHost.RawText(Real, Row.Shown).empty())
                FHost.SetRawText(Real, Row.Shown, std::string());
        }
    }

    // The rows the grid keeps below the file's Rows though the file has none for them (a grid
    // keeps a row of data even for a file of a header alone) are emptied as rows read without a
    // field, so that nothing of the former content looks as if the file held it.
    void EmptyRowsTheGridKeeps()
    {
        const TShownRow End(FHost.RowCount() - FHost.FixedFooters());
        for (TShownRow R(FRows->ShownEnd(FTotal)); R < End; ++R)
            EmptyFrom({R, FHost.ToReal(R), false}, 0);
    }

    // The real column of one of the file's columns. Between the notices that may run the owner's
    // code, the real columns are looked up once, not per cell.
    TRealCol TargetCol(int AFileCol) const
    {
        const std::size_t Index = static_cast<std::size_t>(AFileCol);
        return Index < FRealCols.size() ? FRealCols[Index] : FColumns->RealCol(AFileCol);
    }

    // The real columns of the file's columns that the grid holds, while only the grid's own code
    // runs until the next notice; none otherwise.
    void MapCols()
    {
        FRealCols.clear();
        if (FStorePlain)
            FRealCols = FColumns->RealColsTo(TShownCol(FHost.ColCount() - 1));
    }

    // The rows below the data (fixed footers, a shown floating footer's row) move down by Rows,
    // so that the new rows lie between the data and them. The grid itself takes a floating
    // footer's row, its last, to the new last row.
    void OpenRowsAboveFooters(int Rows)
    {
        const int OldCount = FHost.RowCount();
        const bool Floating = FHost.FloatingFooterVisible();
        const int FooterRows = std::min(OldCount, std::max(FHost.FixedFooters(), Floating ? 1 : 0));
        FRows.emplace(FHost, TShownRow(OldCount - FooterRows), false);
        const TShownRow FirstRow(OldCount - FooterRows);
        if (Rows <= 0)
            return;
        FHost.SetRowCount(OldCount + Rows);
        for (TShownRow R(OldCount - (Floating ? 2 : 1)); R >= FirstRow; --R)
            FHost.ExchangeStoredRows(R, R + Rows);
    }

    TDelimitedHost& FHost;
    bool FInsert;
    // The file's columns from the save range's first one.
    std::optional<TFileColumns> FColumns;
    // LoadCell would only store the text.
    bool FStorePlain = false;
    std::vector<TRealCol> FRealCols;
    int FTotal = 0;
    // Where the file's rows land, and the shown rows the grid ends with (-1: as many as it has).
    std::optional<TFileRows> FRows;
    int FEndRows = -1;
    // The file's record and field being stored, and where the record lands.
    int FRow = -1;
    TFileRows::TRow FPlace;
    int FLastCol = -1;
    std::optional<TFileProgress> FProgress;
};

// How a file without a byte-order mark is read: spreadsheets export UTF-8 without one, while an
// OEM file's bytes are a code page of their own that must not be taken for UTF-8.
TUnmarkedText UnmarkedTextOf(const TDelimitedHost& AHost)
{
    return AHost.OemConvert() ? TUnmarkedText::Ansi : TUnmarkedText::Utf8WhenValid;
}

}  // namespace

void TGridCsvFile::SaveToCSV(const std::string& FileName, bool Unicode) { WriteCSV(FileName, false, Unicode); }
void TGridCsvFile::AppendToCSV(const std::string& FileName, bool Unicode) { WriteCSV(FileName, true, Unicode); }
void TGridCsvFile::LoadFromCSV(const std::string& FileName, int MaxRows)
{
    const TFileText File(FileName, UnmarkedTextOf(FHost));
    ReadCSVText(File.Text(), false, MaxRows);
}
void TGridCsvFile::InsertFromCSV(const std::string& FileName, int MaxRows)
{
    const TFileText File(FileName, UnmarkedTextOf(FHost));
    ReadCSVText(File.Text(), true, MaxRows);
}
void TGridCsvFile::LoadFromCSVStream(plat::TStream& AStream, int MaxRows)
{
    ReadCSVText(ReadStreamText(AStream, UnmarkedTextOf(FHost)), false, MaxRows);
}

void TGridCsvFile::WriteCSV(const std::string& FileName, bool Append, bool Unicode)
{
    std::string Out;
    TTextFileEncoding Encoding = Unicode ? TTextFileEncoding::Utf8WithMark : TTextFileEncoding::Ansi;
    if (Append) {
        const std::string Existing = ReadTextFileBytes(FileName);
        // An ANSI append keeps the file's own encoding: rewriting a Unicode file in ANSI would
        // turn the characters of its lines that ANSI lacks into "?".
        if (!Unicode)
            Encoding = EncodingOfFileBytes(Existing, UnmarkedTextOf(FHost));
        Out = TextOfFileBytes(Existing, UnmarkedTextOf(FHost));
        if (!Out.empty() && Out.back() != '\n' && Out.back() != '\r')
            Out += "\r\n";
    }
    // A delimiter the file cannot carry is refused before any handler runs or any line is built.
    // Detection reads the file's first two records, which may be the appended ones.
    const TCsvOptions Options = CsvOptionsOf(FHost);
    TCsvLineWriter Writer(Options, Options.Delimiter == 0 ? CsvDetectionRecords(Out).Count : 0);
    TTextFileWriter File(FileName, Encoding);
    const TShownRow StartRow = FHost.SaveStartRow();
    const TShownRow EndRow = FHost.SaveEndRow();
    const std::vector<TRealCol> RealCols =
        TFileColumns(FHost, FHost.SaveStartCol(), FHost.SaveHiddenCells()).RealColsTo(FHost.SaveEndCol());
    const TFileRows Rows(FHost, StartRow, EndRow, FHost.SaveHiddenCells());
    std::vector<std::string> Cells(RealCols.size());
    TFileProgress Progress([this](short Percent) { FHost.FileProgress(Percent); }, Rows.Count() - 1);

    FHost.ExportNotification(esExportStart, StartRow.Index());
    for (int R = 0; R < Rows.Count(); ++R) {
        SaveFileRowCells(FHost, Rows.Row(R), RealCols, Cells);
        Writer.AppendLine(Out, Cells);
        // Written in pieces of whole lines, so that a large file is not held whole in memory.
        if (Out.size() >= WritePieceBytes) {
            File.Write(Out);
            Out.clear();
        }
        Progress.Reached(R);
    }
    FHost.ExportNotification(esExportDone, -1);
    File.Write(Out);
    File.Commit();
}

void TGridCsvFile::ReadCSVText(std::string_view Text, bool Insert, int MaxRows)
{
    TCsvReadOptions Options;
    Options.Csv = CsvOptionsOf(FHost);
    Options.LoadFirstRow = FHost.LoadFirstRow();
    Options.MaxRows = MaxRows;
    TGridCsvSink Sink(FHost, Insert);
    RunImport(FHost, [&] {
        ReadCsvText(Text, Options, Sink);
        Sink.FinishRow();
        Sink.Finish();
    });
}

}  // namespace skelda::grid
