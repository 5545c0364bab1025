/*
 * Writes the grid's cells as padded plain-text columns, either replacing a file or following the
 * text already in one. Both public calls go through WriteASCII, which picks the encoding, finds
 * the real columns of the save range and their widths, then has the host fill each file row's
 * texts and lays them out with PlainTextRowLines. The host's export notifications bracket the row
 * loop, and the file is written only once, from the whole text, through ReplaceFileText.
 */
#include "grid/data/delimited/TGridPlainTextFile.h"

#include "grid/data/delimited/ColumnTextWidth.h"
#include "grid/data/delimited/FileRowTexts.h"
#include "grid/support/TextFileBytes.h"
#include "grid/data/delimited/PlainTextLayout.h"
#include "grid/data/delimited/TDelimitedHost.h"
#include "grid/support/FileColumns.h"

#include <filesystem>
#include <vector>

namespace skelda::grid {

namespace {

// Any alignment other than right-justify or center, left-justify included, lays out on the left.
TPlainTextAlignment PlainAlignment(plat::TAlignment AAlignment)
{
    switch (AAlignment) {
    case plat::taRightJustify:
        return TPlainTextAlignment::Right;
    case plat::taCenter:
        return TPlainTextAlignment::Center;
    default:
        return TPlainTextAlignment::Left;
    }
}

}  // namespace

void TGridPlainTextFile::SaveToASCII(const std::string& FileName, bool Unicode)
{
    WriteASCII(FileName, false, Unicode);
}
void TGridPlainTextFile::AppendToASCII(const std::string& FileName, bool Unicode)
{
    WriteASCII(FileName, true, Unicode);
}

void TGridPlainTextFile::WriteASCII(const std::string& FileName, bool Append, bool Unicode)
{
    std::string Out;
    // Unicode asks for UTF-16 with its mark; an ANSI request may still take an existing file's
    // encoding below.
    TTextFileEncoding Encoding = Unicode ? TTextFileEncoding::Utf16WithMark : TTextFileEncoding::Ansi;
    if (Append && std::filesystem::exists(FileName)) {
        const std::string Existing = ReadTextFileBytes(FileName);
        // An ANSI append keeps the file's own encoding: rewriting a Unicode file in ANSI would
        // turn the characters of its lines that ANSI lacks into "?".
        if (!Unicode)
            Encoding = EncodingOfFileBytes(Existing, TUnmarkedText::Utf8WhenValid);
        Out = TextOfFileBytes(Existing, TUnmarkedText::Utf8WhenValid);
        // Existing text that does not end in a line break gets CR LF, so the first new row starts
        // a line of its own; an empty file gets none.
        if (!Out.empty() && Out.back() != '\n' && Out.back() != '\r')
            Out += "\r\n";
    }
    // With neither fixed cells nor fixed columns saved, the range starts at the first normal
    // column: with 2 fixed columns, at column 2. The rows follow the same rule.
    const TShownCol FirstCol(FHost.SaveFixedCells() || FHost.SaveFixedCols() ? 0 : FHost.FixedCols());
    const TShownRow FirstRow(FHost.SaveFixedCells() || FHost.SaveFixedRows() ? 0 : FHost.FixedRows());
    // The range runs to the grid's last row, so footer rows are written too.
    const TShownRow LastRow(FHost.RowCount() - 1);
    const bool MultiLine = FHost.Multilinecells();

    // Widths are measured over whole columns before any row is laid out, so every row pads each
    // column to the same width.
    const std::vector<TRealCol> RealCols =
        TFileColumns(FHost, FirstCol, FHost.SaveHiddenCells()).RealColsTo(TShownCol(FHost.ColCount() - 1));
    std::vector<int> Widths;
    for (const TRealCol Col : RealCols)
        Widths.push_back(MaxColumnTextLength(FHost, Col));

    // Texts and Cells are sized once to the columns and reused for every row.
    std::vector<std::string> Texts(RealCols.size());
    std::vector<TPlainTextCell> Cells(RealCols.size());
    const TFileRows Rows(FHost, FirstRow, LastRow, FHost.SaveHiddenCells());
    // The start notification carries the first saved row's index; the done notification carries
    // -1.
    FHost.ExportNotification(esExportStart, FirstRow.Index());
    for (int R = 0; R < Rows.Count(); ++R) {
        const TFileRows::TRow Row = Rows.Row(R);
        SaveFileRowCells(FHost, Row, RealCols, Texts);
        // The grid keeps no look for a row it does not show: a hidden row's texts stand left.
        for (std::size_t I = 0; I < RealCols.size(); ++I)
            Cells[I] = {Texts[I], Row.Hidden ? TPlainTextAlignment::Left
                                             : PlainAlignment(FHost.CellHAlignment(RealCols[I], Row.Shown))};
        // With MultiLine one row may give several lines; each ends in CR LF.
        for (const std::string& Line : PlainTextRowLines(Cells, Widths, MultiLine)) {
            Out += Line;
            Out += "\r\n";
        }
    }
    FHost.ExportNotification(esExportDone, -1);
    // The file is touched only here, after every row has been gathered.
    ReplaceFileText(FileName, Out, Encoding);
}

}  // namespace skelda::grid
