/*
 * Places a checked cell stream into the grid through its host. Load maps each stream cell to a
 * grid cell relative to a point. It reports progress over the rows the cells land on, then empties
 * and resizes the grid for a whole-grid load, and writes texts, looks and cell objects. Merged
 * blocks are rebuilt last. WholeGridSize and SizeWholeGrid both work from the header and the first
 * cell's position: the first decides the grid's size, the second applies it with the per-line
 * pixel sizes. PutObject rebuilds one cell object from the data the reader decoded. The progress
 * pass must run before the grid changes, and merging must run after every cell is set.
 */
#include "grid/data/cellstream/TCellStreamLoader.h"

#include "grid/cells/TCellProperties.h"
#include "grid/data/cellstream/CellStreamRecords.h"
#include "grid/data/cellstream/TCellStreamHost.h"
#include "grid/support/TCellGraphic.h"
#include "grid/support/TFilePicture.h"
#include "grid/support/TFileProgress.h"
#include "platform/core/Exception.h"
#include "platform/core/TStringList.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TIcon.h"
#include "platform/graphics/TPicture.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace skelda::grid {

namespace {

// Copies the look fields onto a cell record. IsBaseCell, the spans, CellObject and Control are not
// copied here; base cells' spans take effect only through MergeCells in Load.
void PutLook(TCellProperties& P, const TStreamCellLook& L)
{
    P.SetAlignment(L.Alignment);
    P.SetBorderColor(L.BorderColor);
    P.SetBorderWidth(L.BorderWidth);
    P.SetBrushColor(L.BrushColor);
    P.SetBrushColorTo(L.BrushColorTo);
    P.SetBrushStyle(L.BrushStyle);
    P.SetFontColor(L.FontColor);
    P.SetFontName(L.FontName);
    P.SetFontSize(L.FontSize);
    P.SetFontStyle(L.FontStyle);
    P.SetEditor(L.Editor);
    P.SetGradientDirection(L.GradientDirection);
    P.SetReadOnly(L.ReadOnly);
    P.SetVAlignment(L.VAlignment);
    P.SetWordWrap(L.WordWrap);
    P.SetNodeLevel(L.NodeLevel);
}

// The lines the stream's sizes belong to: the rectangle starts at its first cell.
plat::TPoint FirstCellOf(const TCellStreamContent& Content)
{
    // An empty stream answers (0, 0), so whole-grid sizing still works from the point alone.
    return Content.Cells.empty() ? plat::TPoint{0, 0} : plat::TPoint{Content.Cells.front().Col, Content.Cells.front().Row};
}

}  // namespace

void TCellStreamLoader::Load(TCellStreamContent& Content, TStoredCell APoint, bool WholeGrid,
                             const TPickedCells* Picked)
{
    // A partial load keeps the grid's size, so cells are only clipped against it. A whole-grid
    // load first computes the size SizeWholeGrid will set later, so TargetOf can clip against that
    // size while the grid is still untouched.
    const TGridSize Size = WholeGrid ? WholeGridSize(Content, APoint) : TGridSize{FHost.TotalColCount(), FHost.RowCount()};
    const int RealCols = Size.RealCols;
    const int Rows = Size.Rows;
    // The stream's positions are counted from its first cell, or from the grid's first for a
    // whole grid.
    const plat::TPoint Origin = WholeGrid || Content.Cells.empty()
                                    ? plat::TPoint{0, 0}
                                    : plat::TPoint{Content.Cells.front().Col, Content.Cells.front().Row};
    // Works in 64 bits, so a large point plus a stream position cannot wrap before the range
    // check. Example: in a partial load with the first cell at (5,2) and the point at (1,1), a
    // cell at (6,4) lands on real column 2, row 3. A cell landing at or past RealCols or Rows, or
    // below zero, answers nullopt and is skipped in both passes.
    const auto TargetOf = [&](const TStreamCell& Cell) -> std::optional<TStoredCell> {
        const std::int64_t RealCol = std::int64_t{Cell.Col} + APoint.Col.Index() - Origin.X;
        const std::int64_t Row = std::int64_t{Cell.Row} + APoint.Row.Index() - Origin.Y;
        if (RealCol < 0 || Row < 0 || RealCol >= RealCols || Row >= Rows)
            return std::nullopt;
        return TStoredCell{TRealCol(static_cast<int>(RealCol)), TShownRow(static_cast<int>(Row))};
    };
    // The owner hears of the progress before the grid changes, so that only the grid's own code
    // runs while it does: the stream's whole-grid load empties the grid, which no keep could give
    // back (RunWholeLoad).
    {
        // Counts only the cells that will actually land, and reports a row each time the target
        // row differs from the previous landed cell's. The block scope ends Progress before any
        // change to the grid.
        TFileProgress Progress([this](short Percent) { FHost.FileProgress(Percent); }, Rows);
        std::optional<TShownRow> LastRow;
        for (const TStreamCell& Cell : Content.Cells) {
            const std::optional<TStoredCell> Target = TargetOf(Cell);
            if (!Target || (Picked && !Picked->contains({Target->Col - APoint.Col, Target->Row - APoint.Row})))
                continue;
            if (Target->Row != LastRow) {
                Progress.Reached(Target->Row.Index());
                LastRow = Target->Row;
            }
        }
    }
    // Also runs when the stream has no cells, so the grid is still emptied and sized from the
    // header and the point.
    if (WholeGrid)
        SizeWholeGrid(Content, APoint, Size);
    if (Content.Cells.empty())
        return;

    // The stream positions of the block bases loaded, for the covered cells to find theirs.
    std::set<std::pair<std::int64_t, std::int64_t>> Bases;
    // A merged block to make once all cells are in: its base's target and its full width and
    // height in cells, each a span plus one.
    struct TBlock {
        TStoredCell Base;
        std::int64_t SpanX, SpanY;
    };
    std::vector<TBlock> Blocks;
    for (TStreamCell& Cell : Content.Cells) {
        const std::optional<TStoredCell> Placed = TargetOf(Cell);
        if (!Placed)
            continue;
        const TStoredCell Target = *Placed;
        // A covered cell finds its base by subtracting its spans from its own stream position, and
        // loads only if that base was already loaded earlier in this pass. Example: a covered cell
        // at (3,4) with spans (1,1) looks up (2,3). A base that fell outside the grid or was not
        // picked never enters Bases, so the cells it covers are skipped whole, text included.
        if (Cell.Look && !Cell.Look->IsBaseCell &&
            !Bases.contains({std::int64_t{Cell.Col} - Cell.Look->CellSpanX, std::int64_t{Cell.Row} - Cell.Look->CellSpanY}))
            continue;
        // The place counted from the first cell, which the target keeps from the point.
        const auto Pick = Picked ? Picked->find({Target.Col - APoint.Col, Target.Row - APoint.Row})
                                 : TPickedCells::const_iterator{};
        // With Picked given, a landed cell not named there is left as the grid holds it.
        if (Picked && Pick == Picked->end())
            continue;
        // Cell.Text views the reader's bytes, so it is copied into a string here; a picked text
        // replaces it.
        FHost.SetCellText(Target.Col, Target.Row, Picked ? Pick->second : std::string(Cell.Text));
        // Without a look record, only the text is set.
        if (!Cell.Look)
            continue;
        PutLook(FHost.CellRecord(Target.Col, Target.Row), *Cell.Look);
        // Only a base with a positive span starts a block. Negative spans are clamped to zero
        // before one is added, so spans (2,0) give a block 3 columns wide and 1 row high.
        if (Cell.Look->IsBaseCell && (Cell.Look->CellSpanX > 0 || Cell.Look->CellSpanY > 0)) {
            Bases.insert({Cell.Col, Cell.Row});
            Blocks.push_back({Target, std::max(0, Cell.Look->CellSpanX) + std::int64_t{1},
                              std::max(0, Cell.Look->CellSpanY) + std::int64_t{1}});
        }
        if (Cell.Look->Object)
            PutObject(Target, *Cell.Look->Object);
    }
    // Merging waits until every cell is placed, so covered cells already hold their text and look.
    // Each block is cut at the grid's edge: a base on real column 8 of 10 with width 3 merges only
    // 2 columns.
    for (const TBlock& Block : Blocks)
        FHost.MergeCells(Block.Base.Col, Block.Base.Row,
                         static_cast<int>(std::min<std::int64_t>(Block.SpanX, RealCols - Block.Base.Col.Index())),
                         static_cast<int>(std::min<std::int64_t>(Block.SpanY, Rows - Block.Base.Row.Index())));
}

// The size must hold the header's rectangle placed at the point plus the first cell, and every
// cell's own target; the header counts act as a floor. Example: point column 1, first cell column
// 2 and ColCount 3 give 1+2+3 = 6 real columns, which the last cell, at column 4 landing on 5,
// also needs. A negative start is clamped to zero before the counts are added.
TCellStreamLoader::TGridSize TCellStreamLoader::WholeGridSize(const TCellStreamContent& Content, TStoredCell APoint) const
{
    const TStreamHeader& H = Content.Header;
    const plat::TPoint First = FirstCellOf(Content);
    std::int64_t RealCols = std::max(0, APoint.Col.Index() + First.X) + std::int64_t{H.ColCount};
    std::int64_t Rows = std::max(0, APoint.Row.Index() + First.Y) + std::int64_t{H.RowCount};
    for (const TStreamCell& Cell : Content.Cells) {
        RealCols = std::max<std::int64_t>(RealCols, std::int64_t{Cell.Col} + APoint.Col.Index() + 1);
        Rows = std::max<std::int64_t>(Rows, std::int64_t{Cell.Row} + APoint.Row.Index() + 1);
    }
    return {static_cast<int>(std::max<std::int64_t>(RealCols, H.ColCount)),
            static_cast<int>(std::max<std::int64_t>(Rows, H.RowCount))};
}

// Clears the grid, then sets the row count and the column count, and only then the line sizes,
// because the sizes index into the resized grid.
void TCellStreamLoader::SizeWholeGrid(const TCellStreamContent& Content, TStoredCell APoint, TGridSize ASize)
{
    const TStreamHeader& H = Content.Header;
    const plat::TPoint First = FirstCellOf(Content);
    const TRealCol FirstCol = APoint.Col + First.X;
    const TShownRow FirstRow = APoint.Row + First.Y;
    FHost.Clear();
    FHost.SetRowCount(ASize.Rows);
    // The stream's columns are real ones: the grid's hidden columns among them stay hidden, those
    // past them go with the columns cut.
    FHost.SetColCount(std::max(1, FHost.ToShown(TRealCol(ASize.RealCols)).Index()));
    // Read back after SetColCount, because the shown count set there brings its own real column
    // count, which can differ from ASize.RealCols.
    const int RealCols = FHost.TotalColCount();
    // Header sizes are indexed from the first cell's target onward. Lines that fall outside the
    // resized grid are skipped rather than set.
    for (int I = 0; I < H.ColCount; ++I)
        if (const TRealCol Col = FirstCol + I; Col.Index() >= 0 && Col.Index() < RealCols)
            FHost.SetColWidthPx(Col, H.ColWidthsPx[static_cast<std::size_t>(I)]);
    for (int I = 0; I < H.RowCount; ++I)
        if (const TShownRow Row = FirstRow + I; Row.Index() >= 0 && Row.Index() < FHost.RowCount())
            FHost.SetRowHeightPx(Row, H.RowHeightsPx[static_cast<std::size_t>(I)]);
}

// Makes a fresh cell object at the target, copies every field the stream carried, then hands it
// the data record's contents according to the type.
void TCellStreamLoader::PutObject(TStoredCell ACell, TStreamCellObject& Object)
{
    TCellGraphic& G = FHost.NewCellGraphic(ACell.Col, ACell.Row);
    G.SetCellType(Object.CellType);
    G.SetCellVAlign(Object.CellVAlign);
    G.SetCellHAlign(Object.CellHAlign);
    G.SetCellIndex(Object.CellIndex);
    G.SetCellTransparent(Object.CellTransparent);
    G.SetCellCreated(Object.CellCreated);
    G.SetCellBoolean(Object.CellBoolean);
    G.SetCellCheckBoxState(Object.CellCheckBoxState);
    G.SetCellAngle(Object.CellAngle);
    G.SetCellValue(Object.CellValue);
    G.SetCellErrFrom(Object.CellErrFrom);
    G.SetCellErrLen(Object.CellErrLen);
    G.SetCellText(Object.CellText);
    G.SetMarkerFrom(Object.MarkerFrom);
    G.SetMarkerLen(Object.MarkerLen);
    if (Object.BitmapColor)
        G.CellBitmap().SetColor(*Object.BitmapColor);
    if (Object.IconColor)
        G.CellIcon().SetColor(*Object.IconColor);
    // The reader refuses Lines on any type with a data record, so this list is never replaced by
    // the switch below.
    if (Object.Lines) {
        auto Lines = std::make_unique<plat::TStringList>();
        for (const std::string& Line : *Object.Lines)
            Lines->Add(Line);
        G.CellBitmap().Own(std::move(Lines));
    }
    // An expand cell holds its state as a Boolean, as made by the grid.
    if (Object.CellType == ctExpand)
        G.SetCellVar(Object.Expanded);
    TStreamCellData& D = Object.Data;
    switch (CellStreamRecords::DataRecordOf(Object.CellType)) {
        // Types with no data record return here, before the closing SetCellCreated, so their
        // CellCreated stays as read from the stream.
        case CellStreamRecords::TDataRecord::None:
            return;
        case CellStreamRecords::TDataRecord::Bitmap:
            G.CellBitmap().Own(std::move(D.Bitmap));
            break;
        case CellStreamRecords::TDataRecord::Icon:
            G.CellIcon().Own(std::move(D.Icon));
            break;
        case CellStreamRecords::TDataRecord::Picture: {
            auto Picture = std::make_unique<plat::TPicture>();
            // A picture record may hold no property; D.Picture is then empty and a null graphic is
            // passed.
            Picture->SetGraphic(D.Picture.get());
            G.CellBitmap().Own(std::move(Picture));
            break;
        }
        case CellStreamRecords::TDataRecord::FilePicture: {
            // The name is what travels; a file missing or unreadable on this machine must not stop
            // the load half way, and the picture keeps its name all the same.
            auto Picture = std::make_unique<TFilePicture>();
            // Only plat::Exception is caught here; any other exception still ends the load.
            try {
                Picture->SetFilename(D.FileName);
            } catch (const plat::Exception&) {
            }
            G.CellBitmap().Own(std::move(Picture));
            break;
        }
        case CellStreamRecords::TDataRecord::Strings:
            if (Object.CellType == ctImages) {
                // The reader has checked that every item parses as an int, so stoi sees only valid
                // numbers. OnChange is attached after the list is filled, so the inserts do not
                // call it.
                auto Indexes = std::make_unique<TIntList>(ACell.Col.Index(), ACell.Row.Index());
                for (const std::string& Item : D.Strings)
                    Indexes->Insert(Indexes->Count(), std::stoi(Item));
                Indexes->OnChange = FHost.ImageChangeHandler();
                G.CellBitmap().Own(std::move(Indexes));
            } else {
                auto Items = std::make_unique<plat::TStringList>();
                for (const std::string& Item : D.Strings)
                    Items->Add(Item);
                G.CellBitmap().Own(std::move(Items));
            }
            break;
    }
    // The objects made here belong to the cell object whatever the stream said.
    G.SetCellCreated(true);
}

}  // namespace skelda::grid
