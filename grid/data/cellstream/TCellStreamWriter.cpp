/*
 * Writes a rectangle of grid cells as a cell stream, in the order the reader checks. First comes a
 * header record with the counts, line sizes, the full-grid flag and the grid's ID. Then comes one
 * cell record per cell, row by row. A cell with a record is followed by its look record, and then,
 * when its object travels, by the object's field and data records. WriteRect and WriteLines only
 * supply the maps from place to line. WriteCells walks those maps and buffers records in memory,
 * flushing about every mebibyte; it notifies the host at export start, at each row and at the end,
 * and reports file progress. ReserveForRest sizes a memory stream ahead from the bytes written per
 * row.
 */
#include "grid/data/cellstream/TCellStreamWriter.h"

#include "grid/cells/TCellProperties.h"
#include "grid/data/cellstream/CellStreamEncoding.h"
#include "grid/data/cellstream/CellStreamNames.h"
#include "grid/data/cellstream/CellStreamPictures.h"
#include "grid/data/cellstream/CellStreamRecords.h"
#include "grid/data/cellstream/TCellStreamHost.h"
#include "grid/support/TCellGraphic.h"
#include "grid/support/TFilePicture.h"
#include "grid/support/TFileProgress.h"
#include "platform/controls/core/TControl.h"
#include "platform/core/TStream.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TIcon.h"
#include "platform/graphics/TPicture.h"

#include <algorithm>
#include <string>
#include <variant>

namespace skelda::grid {

namespace {

namespace Names = CellStreamNames;
namespace Records = CellStreamRecords;
namespace Pictures = CellStreamPictures;

// The inverse of the reader's EnumValue: the enum value indexes the names table.
template <typename E>
std::string_view NameOf(std::span<const std::string_view> ValueNames, E Value)
{
    return ValueNames[static_cast<std::size_t>(Value)];
}

// The sizes of the lines First .. Last in the rectangle's order, as SizeOf answers them.
template <class TSizeOf>
std::string JoinedSizes(int First, int Last, TSizeOf SizeOf)
{
    std::string Text;
    for (int I = First; I <= Last; ++I) {
        if (I > First)
            Text += ',';
        Text += std::to_string(SizeOf(I));
    }
    return Text;
}

// Writes the look properties in GridCellPropProps order, matching the indexes of the reader's
// switch.
void WriteLook(TStreamRecordWriter& W, const TCellProperties& P, bool HasGraphic)
{
    const auto& N = Records::GridCellPropProps;
    W.Begin(Records::GridCellPropIO);
    W.Bool(N[0], P.GetIsBaseCell());
    W.Int(N[1], P.GetCellSpanX());
    W.Int(N[2], P.GetCellSpanY());
    W.Ident(N[3], NameOf(Names::Alignments, P.GetAlignment()));
    W.Int(N[4], static_cast<std::int32_t>(P.GetBorderColor()));
    W.Int(N[5], P.GetBorderWidth());
    W.Int(N[6], static_cast<std::int32_t>(P.GetBrushColor()));
    W.Int(N[7], static_cast<std::int32_t>(P.GetBrushColorTo()));
    W.Ident(N[8], NameOf(Names::BrushStyles, P.GetBrushStyle()));
    // CellObject is always written as 0.
    W.Int(N[9], 0);
    W.Int(N[10], static_cast<std::int32_t>(P.GetFontColor()));
    W.String(N[11], P.GetFontName());
    W.Int(N[12], P.GetFontSize());
    std::vector<std::string_view> Styles;
    for (std::size_t S = 0; S < Names::FontStyles.size(); ++S)
        if (P.GetFontStyle().Contains(static_cast<plat::TFontStyle>(S)))
            Styles.push_back(Names::FontStyles[S]);
    W.Set(N[13], Styles);
    W.Ident(N[14], NameOf(Names::Editors, P.GetEditor()));
    W.Ident(N[15], NameOf(Names::GradientDirections, P.GetGradientDirection()));
    W.Bool(N[16], P.GetReadOnly());
    W.Ident(N[17], NameOf(Names::VAlignments, P.GetVAlignment()));
    W.Bool(N[18], P.GetWordWrap());
    W.Int(N[19], P.GetNodeLevel());
    // The control's name is written only when the cell has a control; the reader allows a property
    // to be left out.
    if (const plat::TControl* Control = P.GetControl())
        W.String(N[20], Control->GetName());
    // HasGraphic goes last and tells the reader whether object records follow.
    W.Bool(N[21], HasGraphic);
    W.End();
}

// An images cell lists its index list as decimal strings, which the reader checks parse as ints.
// Any other cell lists its strings when the reference holds a string list. Otherwise the list is
// empty.
std::vector<std::string> ListItems(const TCellGraphic& G)
{
    std::vector<std::string> Items;
    if (G.GetCellType() == ctImages) {
        if (const auto* Indexes = G.CellBitmap().As<TIntList>())
            for (int I = 0; I < Indexes->Count(); ++I)
                Items.push_back(std::to_string(Indexes->GetValue(I)));
    } else if (const auto* Strings = G.CellBitmap().As<plat::TStrings>()) {
        for (int I = 0; I < Strings->Count(); ++I)
            Items.push_back(Strings->GetStrings(I));
    }
    return Items;
}

void WriteObjectFields(TStreamRecordWriter& W, const TCellGraphic& G)
{
    const auto& N = Records::GridGraphicProps;
    W.Begin(Records::GridGraphicIO);
    W.Ident(N[0], NameOf(Names::CellTypes, G.GetCellType()));
    W.Ident(N[1], NameOf(Names::CellVAligns, G.GetCellVAlign()));
    W.Ident(N[2], NameOf(Names::CellHAligns, G.GetCellHAlign()));
    W.Int(N[3], G.GetCellIndex());
    W.Bool(N[4], G.GetCellTransparent());
    W.Bool(N[5], G.GetCellCreated());
    W.Bool(N[6], G.GetCellBoolean());
    W.Ident(N[7], NameOf(Names::CheckBoxStates, G.GetCellCheckBoxState()));
    W.Int(N[8], G.GetCellAngle());
    W.Double(N[9], G.GetCellValue());
    W.Int(N[10], G.GetCellErrFrom());
    W.Int(N[11], G.GetCellErrLen());
    W.String(N[12], G.GetCellText());
    // Left out where unset, so that an object without them is written as before they travelled.
    if (G.GetMarkerFrom() != 0)
        W.Int(N[13], G.GetMarkerFrom());
    if (G.GetMarkerLen() != 0)
        W.Int(N[14], G.GetMarkerLen());
    if (G.CellBitmap().IsColor())
        W.Int(N[15], static_cast<std::int32_t>(G.CellBitmap().GetColor()));
    if (G.CellIcon().IsColor())
        W.Int(N[16], static_cast<std::int32_t>(G.CellIcon().GetColor()));
    // An interfaced cell's object is the application's, a list or not: the reader refuses lines
    // on it, so they are never written.
    if (Records::DataRecordOf(G.GetCellType()) == Records::TDataRecord::None && G.GetCellType() != ctInterface)
        if (G.CellBitmap().As<plat::TStrings>())
            W.List(N[17], ListItems(G));
    // Expanded is written false unless the type is ctExpand and the cell's variant holds true; the
    // loader sets the variant back from it.
    const auto* Expanded = std::get_if<bool>(&G.GetCellVar());
    W.Bool(N[18], G.GetCellType() == ctExpand && Expanded && *Expanded);
    W.End();
}

// Writes the data record for the object's type, the same choice ReadObjectData makes. A type with
// a data record always gets its record, even when the reference holds nothing of the expected
// kind. In that case a bitmap or icon gets an empty binary, and a picture or file picture gets a
// record with no property.
void WriteObjectData(TStreamRecordWriter& W, const TCellGraphic& G)
{
    const TCellReference& Data = G.CellBitmap();
    switch (Records::DataRecordOf(G.GetCellType())) {
        case Records::TDataRecord::None:
            return;
        case Records::TDataRecord::Bitmap: {
            W.Begin(Records::GridBMPIO);
            const auto* Bitmap = Data.As<plat::TBitmap>();
            W.Binary(Records::GridBMPProps[0], Bitmap ? Pictures::PngBytes(*Bitmap) : std::vector<std::uint8_t>());
            break;
        }
        case Records::TDataRecord::Icon: {
            W.Begin(Records::GridIconIO);
            const auto* Icon = G.CellIcon().As<plat::TIcon>();
            W.Binary(Records::GridIconProps[0], Icon ? Pictures::IcoBytes(*Icon) : std::vector<std::uint8_t>());
            break;
        }
        case Records::TDataRecord::Picture: {
            W.Begin(Records::GridPicIO);
            const auto* Picture = Data.As<plat::TPicture>();
            if (const plat::TGraphic* Graphic = Picture ? Picture->GetGraphic() : nullptr) {
                // An icon goes in the picture record's second property as ICO bytes, and any other
                // graphic in the first as PNG; the reader reads index 0 as PNG and any other index
                // as an icon.
                if (const auto* Icon = dynamic_cast<const plat::TIcon*>(Graphic))
                    W.Binary(Records::GridPicProps[1], Pictures::IcoBytes(*Icon));
                else
                    W.Binary(Records::GridPicProps[0], Pictures::PngBytes(*Graphic));
            }
            break;
        }
        case Records::TDataRecord::FilePicture: {
            W.Begin(Records::GridFilePicIO);
            if (const auto* Picture = Data.As<TFilePicture>())
                W.String(Records::GridFilePicProps[0], Picture->GetFilename());
            break;
        }
        case Records::TDataRecord::Strings:
            W.Begin(Records::GridSLIO);
            W.List(Records::GridSLProps[0], ListItems(G));
            break;
    }
    W.End();
}

// A memory stream grows by doubling, and every step copies all it holds into fresh memory that
// is touched anew: once a block tells how many bytes a row takes, the stream is given room for
// all the rows at once. Rows far from alike could project far too much, so the room asked for
// stays within eight times what is written or 64 MiB, where the stream's own growth goes on.
void ReserveForRest(plat::TMemoryStream& Memory, std::int64_t Start, std::size_t Pending, int RowsDone, int Rows)
{
    constexpr std::int64_t LeewayBytes = std::int64_t{64} << 20;
    const std::int64_t Written = Memory.GetPosition() - Start + static_cast<std::int64_t>(Pending);
    // Example: 1 MiB written after 10 of 1000 rows projects 100 MiB plus 64 KiB, capped at max(8
    // MiB, 64 MiB) = 64 MiB past Start. Written includes the pending buffer, and RowsDone is at
    // least one.
    const std::int64_t Projected = Written * Rows / RowsDone + Written / 16;
    Memory.Reserve(Start + std::min(Projected, std::max(8 * Written, LeewayBytes)));
}

}  // namespace

// Counts include both corners, so a bottom-right one line before the top-left gives zero lines.
void TCellStreamWriter::WriteRect(TStoredCell ATopLeft, TStoredCell ABottomRight, plat::TStream& Stream)
{
    WriteCells(
        ABottomRight.Col - ATopLeft.Col + 1, ABottomRight.Row - ATopLeft.Row + 1,
        [&](int I) { return ATopLeft.Col + I; }, [&](int I) { return ATopLeft.Row + I; }, Stream);
}

void TCellStreamWriter::WriteLines(std::span<const TRealCol> ACols, std::span<const TShownRow> ARows,
                                   plat::TStream& Stream)
{
    // WriteCells reads ColAt(0) and RowAt(0) even when there are no lines, which an empty span
    // could not answer, so the empty case goes through WriteRect with corners that give zero
    // counts.
    if (ACols.empty() || ARows.empty()) {
        // An empty rectangle at the grid's first cell.
        WriteRect({TRealCol(0), TShownRow(0)}, {TRealCol(-1), TShownRow(-1)}, Stream);
        return;
    }
    WriteCells(
        static_cast<int>(ACols.size()), static_cast<int>(ARows.size()),
        [&](int I) { return ACols[static_cast<std::size_t>(I)]; },
        [&](int I) { return ARows[static_cast<std::size_t>(I)]; }, Stream);
}

template <class TColAt, class TRowAt>
void TCellStreamWriter::WriteCells(int Cols, int Rows, TColAt ColAt, TRowAt RowAt, plat::TStream& Stream)
{
    // Rows gather in a buffer of about this size before they go to the stream.
    constexpr std::size_t BlockBytes = std::size_t{1} << 20;
    std::vector<std::uint8_t> Out;
    // Room for two blocks, because a whole row is added before the size is checked and can run
    // past one block.
    Out.reserve(2 * BlockBytes);
    TStreamRecordWriter W(Out);
    // The stream counts as full-grid when it covers every line, or every non-fixed line when fixed
    // cells are not saved.
    const bool FullGrid = FHost.SaveFixedCells() ? Rows == FHost.RowCount() && Cols == FHost.TotalColCount()
                                                 : Rows == FHost.RowCount() - FHost.FixedRows() &&
                                                       Cols == FHost.TotalColCount() - FHost.FixedCols();
    const TRealCol FirstCol = ColAt(0);
    const TShownRow FirstRow = RowAt(0);
    const auto& H = Records::GridPropProps;
    W.Begin(Records::GridPropIO);
    // A negative count from WriteRect is written as zero, and its size list is then empty.
    W.Int(H[0], std::max(0, Cols));
    W.Int(H[1], std::max(0, Rows));
    W.String(H[2], JoinedSizes(0, Cols - 1, [&](int I) { return FHost.ColWidthPx(ColAt(I)); }));
    W.String(H[3], JoinedSizes(0, Rows - 1, [&](int I) { return FHost.RowHeightPx(RowAt(I)); }));
    W.Bool(H[4], FullGrid);
    W.Int64(H[5], FHost.GridID());
    W.End();

    // Only a memory stream is reserved ahead. Start is taken before the header reaches the stream,
    // so the header, still in Out, counts as written.
    auto* Memory = dynamic_cast<plat::TMemoryStream*>(&Stream);
    const std::int64_t Start = Stream.GetPosition();
    FHost.ExportNotification(esExportStart, FirstRow.Index());
    // Progress runs to Rows - 1, the last Line reached.
    TFileProgress Progress([this](short Percent) { FHost.FileProgress(Percent); }, Rows - 1);
    const auto& C = Records::GridCellProps;
    for (int Line = 0; Line < Rows; ++Line) {
        const TShownRow R = RowAt(Line);
        FHost.ExportNotification(esExportNextRow, R.Index());
        for (int Place = 0; Place < Cols; ++Place) {
            const TRealCol Col = ColAt(Place);
            const TCellProperties* Record = FHost.FindCellRecord(Col, R);
            W.Begin(Records::GridCellIO);
            // Positions are written consecutively from the first line, so lines chosen by
            // WriteLines that are not adjacent are stored as a dense rectangle, which the reader's
            // rectangle check requires.
            W.Int(C[0], FirstCol.Index() + Place);
            W.Int(C[1], FirstRow.Index() + Line);
            W.String(C[2], FHost.CellDisplayText(Col, R));
            // Every cell of the rectangle gets a record, empty ones too, because the reader
            // requires the cell count to match the header. The flag tells whether a look record
            // follows.
            W.Bool(C[3], Record != nullptr);
            W.End();
            if (!Record)
                continue;
            const TCellGraphic* Object = FHost.CellGraphic(Col, R);
            const bool HasGraphic = Object && Records::ObjectTravels(Object->GetCellType(), Object->GetCellCreated());
            WriteLook(W, *Record, HasGraphic);
            if (HasGraphic) {
                WriteObjectFields(W, *Object);
                WriteObjectData(W, *Object);
            }
        }
        // Flushes only at row ends, so a block can exceed BlockBytes by one row. Reserving comes
        // before the write, so the stream grows once instead of doubling repeatedly.
        if (Out.size() >= BlockBytes) {
            if (Memory)
                ReserveForRest(*Memory, Start, Out.size(), Line + 1, Rows);
            Stream.WriteBuffer(Out);
            Out.clear();
        }
        Progress.Reached(Line);
    }
    // Writes whatever remains, which is the header alone when the rectangle has no rows.
    Stream.WriteBuffer(Out);
    FHost.ExportNotification(esExportDone, -1);
}

}  // namespace skelda::grid
