/*
 * Saves the grid's cells to an XML file and loads them back. SaveToXML first checks the encoding
 * and tag names, then opens a replacing file stream and builds the whole document in memory. The
 * document holds one record element per saved row and one field element per saved column, which is
 * then converted to the declared encoding's bytes and committed. LoadFromXML reads the file's
 * records with TXmlRecords and measures their extent. Inside RunImport, it then grows the grid,
 * lets TGridXmlSink store the field names and cells, and cuts the grid back to the loaded size.
 */
#include "grid/data/markup/TGridXmlFile.h"

#include "grid/data/markup/MarkupEncodings.h"
#include "grid/data/markup/TMarkupHost.h"
#include "grid/data/markup/XmlControlChars.h"
#include "grid/data/markup/XmlRecordReader.h"
#include "grid/support/FileColumns.h"
#include "grid/support/FileRows.h"
#include "grid/support/ImportRun.h"
#include "grid/support/TFileProgress.h"
#include "foundation/text/TextKinds.h"
#include "platform/core/Exception.h"
#include "platform/core/TFileContents.h"
#include "platform/core/TStream.h"
#include "platform/core/TStrings.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace skelda::grid {

using namespace foundation;

namespace {

bool IsBlank(char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; }

// A byte as a decimal reference, for example 0x01 as "&#1;".
std::string CharRef(unsigned char C) { return "&#" + std::to_string(C) + ";"; }

std::string EscapeXmlText(std::string_view Cell)
{
    const std::string Text = HideXmlControlChars(Cell);
    // When the text is nothing but blanks, every character is written as a reference, for example
    // "  " as "&#32;&#32;".
    const bool BlanksOnly = std::all_of(Text.begin(), Text.end(), IsBlank);
    std::string Escaped;
    Escaped.reserve(Text.size());
    for (const char C : Text) {
        const auto Byte = static_cast<unsigned char>(C);
        // A control byte other than tab and LF becomes a reference. CR is written as "&#13;"
        // because an XML reader turns a literal CR into LF.
        if (BlanksOnly || (Byte < 0x20 && C != '\t' && C != '\n'))
            Escaped += CharRef(Byte);
        else if (C == '&')
            Escaped += "&amp;";
        else if (C == '>')
            Escaped += "&gt;";
        else if (C == '<')
            Escaped += "&lt;";
        else if (C == '"')
            Escaped += "&quot;";
        else
            Escaped += C;
    }
    return Escaped;
}

// Stores the records' cells: columns as the writer took them, the reader's columns counted from
// the grid's first; field names into an empty row 0; rows are shown rows, or with SaveHiddenCells
// real rows as the writer took them too (TFileRows), a hidden one's cells kept apart without the
// hooks.
class TGridXmlSink final : public TXmlRecordSink {
public:
    // Columns and rows both count from shown index 0, and both include hidden ones exactly when
    // SaveHiddenCells is set.
    explicit TGridXmlSink(TMarkupHost& AHost)
        : FHost(AHost)
        , FWithHidden(AHost.SaveHiddenCells())
        , FColumns(AHost, TShownCol(0), FWithHidden)
        , FRows(AHost, TShownRow(0), FWithHidden)
    {
    }

    void FieldName(int Col, std::string_view Name) override
    {
        const TRealCol Real = FColumns.RealCol(Col);
        const TShownRow NamesRow(0);
        // A field name fills row 0 only where that cell is empty. Text already there is kept.
        if (FHost.RawText(Real, NamesRow).empty())
            FHost.LoadCell(Real, NamesRow, std::string(Name));
    }
    void StoreCell(int Col, int Row, std::string_view Text) override
    {
        // The reader's row number maps to a shown row, or to a hidden real row whose text is
        // stored apart from the shown cells.
        const TFileRows::TRow Place = FRows.Row(Row);
        if (Place.Hidden)
            FHost.SetHiddenRowText(FColumns.RealCol(Col), Place.Real, std::string(Text));
        else
            FHost.LoadCell(FColumns.RealCol(Col), Place.Shown, std::string(Text));
    }

    // The shown counts that hold the file's columns up to LastCol and its rows up to LastRow.
    int VisibleCols(int LastCol) const
    {
        // With hidden cells, file columns are real columns, so the count is the shown index of the
        // real column after the last one. Without them, LastCol 4 gives 5. The minimum is 1.
        return std::max(1, FWithHidden ? FHost.ToShown(TRealCol(LastCol + 1)).Index() : LastCol + 1);
    }
    int VisibleRows(int LastRow) const { return std::max(1, FRows.ShownEnd(LastRow + 1)); }

private:
    TMarkupHost& FHost;
    bool FWithHidden;
    TFileColumns FColumns;
    TFileRows FRows;
};

}  // namespace

void TGridXmlFile::SaveToXML(const std::string& FileName, const std::string& ListDescr,
                             const std::string& RecordDescr, const plat::TStrings* FieldDescr,
                             bool ExportEmptyCells)
{
    const std::string Encoding = FHost.XMLEncoding();
    const std::vector<TRealCol> RealCols =
        TFileColumns(FHost, FHost.SaveStartCol(), FHost.SaveHiddenCells()).RealColsTo(FHost.SaveEndCol());
    // Names are checked before the stream opens, so a bad encoding or name stops the save before
    // any file is touched.
    CheckNames(Encoding, ListDescr, RecordDescr, FieldDescr, static_cast<int>(RealCols.size()));

    std::unique_ptr<plat::TReplacingFileStream> File;
    try {
        File = std::make_unique<plat::TReplacingFileStream>(FileName);
    } catch (const plat::EFCreateError&) {
        // Only a creation error becomes the grid's error. Other exceptions from the stream
        // propagate.
        FHost.RaiseGridError("Cannot Create file " + FileName);
    }
    // The declaration repeats Encoding as given, and XmlFileBytes later writes bytes that match
    // it.
    std::string Out = "<?xml version=\"1.0\" encoding=\"" + Encoding + "\" ?>\r\n<" + ListDescr + ">\r\n";

    const TShownRow StartRow = FHost.SaveStartRow();
    const TFileRows Rows(FHost, StartRow, FHost.SaveEndRow(), FHost.SaveHiddenCells());
    const bool QuoteEmpty = FHost.QuoteEmptyCells();
    // Progress is measured against the last row index, Rows.Count() - 1.
    TFileProgress Progress([this](short Percent) { FHost.FileProgress(Percent); }, Rows.Count() - 1);

    FHost.ExportNotification(esExportStart, StartRow.Index());
    for (int FileRow = 0; FileRow < Rows.Count(); ++FileRow) {
        // A hidden row is written as the grid keeps it, without the notice and the hooks, which
        // name shown rows; it lies in no merged block.
        const TFileRows::TRow Row = Rows.Row(FileRow);
        if (!Row.Hidden)
            FHost.ExportNotification(esExportNextRow, Row.Shown.Index());
        Out += "<" + RecordDescr + ">\r\n";
        for (std::size_t Field = 0; Field < RealCols.size(); ++Field) {
            const TRealCol Real = RealCols[Field];
            // A shown cell that is not the base of its merged block is skipped. The block writes
            // one field at its base, and field numbers keep their positions, so FIELDn tags can
            // have gaps.
            if (!Row.Hidden && FHost.BaseCell(Real, Row.Shown) != TStoredCell{Real, Row.Shown})
                continue;
            std::string Text;
            if (Row.Hidden)
                Text = FHost.HiddenRowSaveText(Real, Row.Real);
            else
                FHost.SaveCell(Real, Row.Shown, Text);
            if (IsPackedWideText(Text))
                Text = UnpackWideTextUtf8(Text);
            // Empty cells are left out unless ExportEmptyCells is set. With QuoteEmptyCells they
            // are written as "\"\"", which escaping turns into "&quot;&quot;".
            if (Text.empty() && !ExportEmptyCells)
                continue;
            if (Text.empty() && QuoteEmpty)
                Text = "\"\"";
            const int Position = static_cast<int>(Field);
            // The tag comes from FieldDescr by position, or else is "FIELD" plus the position. For
            // example, the third saved column is FIELD2.
            const std::string Tag = FieldDescr && Position < FieldDescr->Count()
                                        ? FieldDescr->GetStrings(Position)
                                        : "FIELD" + std::to_string(Position);
            Out += "<" + Tag + ">" + EscapeXmlText(Text) + "</" + Tag + ">\r\n";
        }
        Out += "</" + RecordDescr + ">\r\n";
        Progress.Reached(FileRow);
    }
    Out += "</" + ListDescr + ">\r\n";
    FHost.ExportNotification(esExportDone, -1);

    // The whole document is converted to the declared encoding's bytes at once, then committed.
    const std::string Bytes = XmlFileBytes(Out, Encoding);
    File->WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
    File->Commit();
}

void TGridXmlFile::CheckNames(const std::string& Encoding, const std::string& ListDescr,
                              const std::string& RecordDescr, const plat::TStrings* FieldDescr, int Fields)
{
    if (!IsXmlEncodingName(Encoding))
        FHost.RaiseGridError("Unknown XML encoding \"" + Encoding + "\"");
    std::vector<std::string> Names = {ListDescr, RecordDescr};
    for (int I = 0; FieldDescr && I < std::min(Fields, FieldDescr->Count()); ++I)
        Names.push_back(FieldDescr->GetStrings(I));
    for (const std::string& Name : Names)
        if (!XmlEncodingHolds(Encoding, Name))
            FHost.RaiseGridError("The XML encoding \"" + Encoding + "\" cannot hold the name \"" + Name + "\"");
}

void TGridXmlFile::LoadFromXML(const std::string& FileName, bool LevelToRow, bool LoadFieldDescr)
{
    std::error_code Error;
    // If the existence check itself fails, the file is also reported as not found.
    if (!std::filesystem::exists(FileName, Error))
        throw plat::Exception("XML file " + FileName + " not found");
    // What is there but no file (a folder, a pipe, a device) is refused by the opening, which
    // says what it is.
    const TXmlRecords Records(plat::TFileContents(FileName).Bytes(), FileName);

    const bool FixedRowsSaved = FHost.SaveFixedCells() || FHost.SaveFixedRows();
    TXmlReadOptions Options;
    Options.FirstCol = FHost.SaveStartCol().Index();
    // With fixed rows saved and no names to load, reading starts at row 0. Otherwise it starts
    // after the fixed rows, so FixedRows 1 gives row 1.
    Options.FirstRow = FixedRowsSaved && !LoadFieldDescr ? 0 : FHost.FixedRows();
    Options.LevelToRow = LevelToRow;
    Options.LoadFieldDescr = LoadFieldDescr;
    Options.NamesInFirstRow = FixedRowsSaved;
    Options.QuoteEmptyCells = FHost.QuoteEmptyCells();
    // The extent is measured before the grid changes, so the sizes are known before growing it.
    const TXmlExtent Extent = Records.Measure(Options);

    TGridXmlSink Sink(FHost);
    // The sizes are worked out inside the import run. The grid grows before reading and is cut to
    // the same counts afterwards.
    RunImport(FHost, [&] {
        const int Cols = Sink.VisibleCols(Extent.LastCol);
        const int Rows = Sink.VisibleRows(Extent.LastRow);
        GrowForLoad(FHost, Cols, Rows);
        Records.Read(Options, Sink);
        CutToLoaded(FHost, Cols, Rows);
    });
}

}  // namespace skelda::grid
