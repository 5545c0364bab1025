/*
 * Connects the grid to platform drag and drop. When enabled, it registers the grid window as a
 * drop target, creating TGridDropTarget once and wrapping it in TPlatformDropTarget. Cell and
 * column drags run through TPlatformDragLoop with a TGridDropSource. While a drag runs, FState
 * carries flags and the dragged text and cells, so the target on this same grid can recognise its
 * own drag. StartSelectionDrag keeps its TCellDragOut in FLastDrag, and a later GiveUpMoved
 * consumes it once, removing the rows or clearing the cells the move delivered. Because handlers
 * may free the grid during the loop, each start checks a TControlRef before touching state
 * afterwards.
 */
#include "grid/data/dragdrop/TGridDragDrop.h"

#include "grid/data/dragdrop/DragStarters.h"
#include "grid/data/dragdrop/DraggedCells.h"
#include "grid/data/dragdrop/DropFormats.h"
#include "grid/data/dragdrop/TGridDropSource.h"
#include "grid/data/dragdrop/TGridDropTarget.h"
#include "grid/data/dragdrop/TPlatformDragLoop.h"
#include "grid/data/dragdrop/TPlatformDropTarget.h"
#include "foundation/text/TextKinds.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace skelda::grid {

using namespace foundation;

namespace {

// Clears a flag of the drag state however the drag ends, unless the grid that holds it went.
class TFlagScope {
public:
    // The flag is set at once; the destructor leaves it alone when the grid reference has emptied.
    TFlagScope(bool& AFlag, const plat::TControlRef<>& AGrid) : FFlag(AFlag), FGrid(AGrid) { FFlag = true; }
    ~TFlagScope()
    {
        if (FGrid)
            FFlag = false;
    }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& FFlag;
    // Held by reference, so the destructor sees the grid reference as it stands at the end of the
    // drag; both users declare it before the scope so it outlives it.
    const plat::TControlRef<>& FGrid;
};

// Only a completed drop with a real effect returns that effect; a cancel, or a drop reporting
// DROPEFFECT_NONE, returns DRAGDROP_S_CANCEL.
int Outcome(HRESULT Result, std::uint32_t Effect)
{
    return Result == DRAGDROP_S_DROP && Effect != DROPEFFECT_NONE ? static_cast<int>(Effect) : DRAGDROP_S_CANCEL;
}

}  // namespace

TGridDragDrop::TGridDragDrop(TDragDropHost& AHost) : FHost(AHost) {}

TGridDragDrop::~TGridDragDrop()
{
    Revoke();
}

void TGridDragDrop::Revoke()
{
    // Unregisters the window that was registered, not whatever handle the grid has now, and does
    // nothing the second time.
    if (!FOleDropTargetAssigned)
        return;
    plat::RevokeDragDrop(FRegisteredWindow);
    FOleDropTargetAssigned = false;
}

void TGridDragDrop::OleDropTargetChanged(bool Value)
{
    if (FHost.Designing())
        return;
    if (!Value) {
        Revoke();
        return;
    }
    if (FOleDropTargetAssigned)
        return;
    // The target and its wrapper are made once and kept across revoke and re-register; the wrapper
    // converts client points to screen points through the host.
    if (!FGridDropTarget) {
        FGridDropTarget = std::make_shared<TGridDropTarget>(FHost, FState);
        FPlatformTarget = std::make_unique<TPlatformDropTarget>(
            FGridDropTarget, [this](plat::TPoint ClientPt) { return FHost.ClientToScreen(ClientPt); });
    }
    const plat::HWND Window = FHost.GridWindowHandle();
    // Without a window handle, or if registration fails, the flag stays false, so a later call
    // with Value true tries again.
    FOleDropTargetAssigned = Window != 0 && plat::RegisterDragDrop(Window, FPlatformTarget.get()) == plat::S_OK;
    FRegisteredWindow = FOleDropTargetAssigned ? Window : 0;
}

void TGridDragDrop::OleDropRTFChanged(bool Value)
{
    SetOleDropRTFFlag(Value);
}

void TGridDragDrop::Loaded()
{
    // FGridDropTarget exists whenever the flag is set, since registration happens only after it is
    // made.
    if (FOleDropTargetAssigned)
        FGridDropTarget->TakeAcceptFlags();
}

void TGridDragDrop::OleColumnDragStart(int AOriginalCol, int AIndex, plat::TListBox* AList)
{
    // The column drag source recorded for the drop target to read.
    FState.OleDragCol = AOriginalCol;
    FState.OleDragIndex = AIndex;
    FState.OleDragList = plat::TControlRef<plat::TListBox>(AList);
}

int TGridDragDrop::StartCellDragDrop(const std::string& Text, const std::string& RichText, plat::TStream* CellStream)
{
    std::unique_ptr<plat::TMemoryStream> Copy;
    const plat::TMemoryStream* Cells = dynamic_cast<const plat::TMemoryStream*>(CellStream);
    // A stream that is not a memory stream is copied whole from position 0, because RunCellDrag
    // takes only a memory stream; this moves the caller's stream position.
    if (CellStream != nullptr && Cells == nullptr) {
        Copy = std::make_unique<plat::TMemoryStream>();
        CellStream->SetPosition(0);
        Copy->CopyFrom(*CellStream, CellStream->GetSize());
        Cells = Copy.get();
    }
    TDragCells Selected = SelectedDragCells(FHost);
    TDraggedCells AsHeld;
    // The cells are kept only when the grid's own text for the selection equals the given Text;
    // otherwise a drop on this grid could not match fields to cells.
    if (WriteDragText(FHost, Selected, AsHeld) != Text)
        AsHeld.clear();
    // No TCellDragOut is passed, so nothing is left in FLastDrag for GiveUpMoved.
    return RunCellDrag(Text, RichText, Cells, std::move(AsHeld), nullptr);
}

int TGridDragDrop::StartSelectionDrag(const std::string& RichText, bool WithCellStream)
{
    // Cleared first, so a drag that fails or frees the grid leaves no earlier drag to give up.
    FLastDrag.reset();
    TDragCells Cells = SelectedDragCells(FHost);
    TDraggedCells AsHeld;
    const std::string Text = WriteDragText(FHost, Cells, AsHeld);
    plat::TMemoryStream Stream;
    if (WithCellStream)
        FHost.WriteCellStream(Cells, Stream);
    // Only a drag of one cell offers its rich text, which then stands for the cell.
    const bool OneCell = Cells.Rows.size() == 1 && Cells.Cols.size() == 1;
    auto Out = std::make_shared<TCellDragOut>(std::move(Cells), Text,
                                              WithCellStream ? Stream.Bytes() : std::vector<std::uint8_t>(),
                                              OneCell ? RichText : std::string());
    const plat::TControlRef<> Grid = FHost.GridRef();
    const int Effect = RunCellDrag(Text, RichText, WithCellStream ? &Stream : nullptr, std::move(AsHeld), Out);
    // The drag is kept for GiveUpMoved only when the grid survived the loop.
    if (Grid)
        FLastDrag = Out;
    return Effect;
}

int TGridDragDrop::RunCellDrag(const std::string& Text, const std::string& RichText, const plat::TMemoryStream* Cells,
                               TDraggedCells AsHeld, const std::shared_ptr<TCellDragOut>& Out)
{
    const plat::TGridRect Sel = FHost.Selection();
    // Rich text is offered only for a single-cell selection whose text reads as RTF.
    const bool OneRichCell =
        Sel.Left == Sel.Right && Sel.Top == Sel.Bottom && GetTextKind(RichText, false) == tkRtf;
    // Any handler of a grid the drag passes over, this one too, may free this grid.
    const plat::TControlRef<> Grid = FHost.GridRef();
    const TFlagScope Own(FState.OwnCellDrag, Grid);
    // OwnText and OwnCells let this grid's drop target match a drop of this drag to its source
    // cells.
    FState.OwnText = Text;
    FState.OwnCells = std::move(AsHeld);
    std::optional<TRunningCellDrag> Running;
    if (Out)
        Running.emplace(Out);
    TPlatformDragLoop Loop(FHost.GridWindowHandle(),
                           FHost.DragDropSettings().GetShowCells() ? FHost.TakeDragPicture() : nullptr);
    std::uint32_t Effect = DROPEFFECT_NONE;
    const HRESULT Result = grid::StartCellDragDrop(Loop, std::make_shared<TGridDropSource>(FHost), Text,
                                                   OneRichCell ? RichText : std::string(), Effect,
                                                   DROPEFFECT_COPY | DROPEFFECT_MOVE, Cells);
    // With the grid gone, FState is left untouched and the drag counts as cancelled.
    if (!Grid)
        return DRAGDROP_S_CANCEL;
    FState.OwnText.clear();
    FState.OwnCells.clear();
    return Outcome(Result, Effect);
}

bool TGridDragDrop::GiveUpMoved(bool RemoveRows, bool& GaveUp)
{
    GaveUp = false;
    // Taking FLastDrag out means a second call finds nothing and answers true without changes.
    const std::shared_ptr<TCellDragOut> Out = std::exchange(FLastDrag, nullptr);
    if (!Out)
        return true;
    return RemoveRows ? RemoveArrivedRows(*Out, GaveUp) : ClearArrivedCells(*Out, GaveUp);
}

// Whether the listed cell still holds what it held when the drag began, so that it is the cell sent.
bool TGridDragDrop::StillSent(const TDragCells& Cells, std::size_t Line, std::size_t Col)
{
    const TStoredCell Cell{Cells.Cols[Col], Cells.Rows[Line]};
    return Cell.Row.Index() < FHost.RowCount() && FHost.HeldText(Cell.Col, Cell.Row) == Cells.Texts[Cells.At(Line, Col)];
}

// A row goes only when nothing of it would be lost: each of its cells is the one sent and arrived
// whole, or holds nothing, and no drop on the grid itself wrote into it. The rows go together, in one pass.
bool TGridDragDrop::RemoveArrivedRows(const TCellDragOut& Out, bool& GaveUp)
{
    const TDragCells& Cells = Out.Cells();
    // Maps each real column to its place in Cells.Cols, or -1 when not dragged: with Cols {2, 4}
    // of 5 columns, ListCol becomes {-1, -1, 0, -1, 1}.
    std::vector<int> ListCol(static_cast<std::size_t>(FHost.TotalColCount()), -1);
    for (std::size_t Col = 0; Col < Cells.Cols.size(); ++Col)
        if (Cells.Cols[Col].Index() < FHost.TotalColCount())
            ListCol[static_cast<std::size_t>(Cells.Cols[Col].Index())] = static_cast<int>(Col);
    std::vector<TShownRow> Going;
    for (std::size_t Line = 0; Line < Cells.Rows.size(); ++Line) {
        const TShownRow Row = Cells.Rows[Line];
        // Fixed rows, and rows beyond the current row count, are never removed.
        if (Row.Index() < FHost.FixedRows() || Row.Index() >= FHost.RowCount())
            continue;
        bool Whole = true;
        for (TRealCol Col(0); Whole && Col.Index() < FHost.TotalColCount(); ++Col) {
            const int Listed = ListCol[static_cast<std::size_t>(Col.Index())];
            // A cell written over by a drop on this grid, or changed since the drag began, keeps
            // the row; an unlisted or unarrived cell keeps it unless it holds no record and no
            // text.
            if (Out.WrittenOver({Col, Row}) || (Listed >= 0 && !StillSent(Cells, Line, static_cast<std::size_t>(Listed))))
                Whole = false;
            else if (Listed < 0 || !Out.Arrived(Line, static_cast<std::size_t>(Listed)))
                Whole = !FHost.HasRecord(Col, Row) && FHost.HeldText(Col, Row).empty();
        }
        if (Whole)
            Going.push_back(Row);
    }
    if (Going.empty())
        return true;
    // The rows go in ascending order; GaveUp is set whether or not the removal then succeeds.
    std::sort(Going.begin(), Going.end());
    GaveUp = true;
    return FHost.RemoveRowsAt(Going);
}

// A cell goes when it arrived whole and no drop on the grid itself wrote over it; a merged block
// only with all its cells, or its base would take the text of a covered cell with it.
bool TGridDragDrop::ClearArrivedCells(const TCellDragOut& Out, bool& GaveUp)
{
    const TDragCells& Cells = Out.Cells();
    // Keyed by row then real column, so Going comes out in row-major order.
    std::set<std::pair<int, int>> Arrived;
    for (std::size_t Line = 0; Line < Cells.Rows.size(); ++Line)
        for (std::size_t Col = 0; Col < Cells.Cols.size(); ++Col) {
            const TStoredCell Cell{Cells.Cols[Col], Cells.Rows[Line]};
            if (Cell.Row.Index() < FHost.RowCount() && Out.Arrived(Line, Col) && !Out.WrittenOver(Cell) &&
                StillSent(Cells, Line, Col))
                Arrived.insert({Cell.Row.Index(), Cell.Col.Index()});
        }
    // A cell outside any merged block, or in a hidden column, goes alone; otherwise every cell of
    // its shown block must have arrived. For a 2x2 block with one covered cell not arrived, none
    // of the four are cleared.
    const auto BlockArrived = [&](TStoredCell ACell) {
        if (FHost.IsHidden(ACell.Col) || !FHost.IsMergedCell(ACell.Col, ACell.Row))
            return true;
        const plat::TGridRect Block = FHost.ShownBlock(FHost.ToShown(ACell.Col), ACell.Row);
        for (TShownRow Row(Block.Top); Row.Index() <= Block.Bottom; ++Row)
            for (TShownCol Col(Block.Left); Col.Index() <= Block.Right; ++Col)
                if (Arrived.count({Row.Index(), FHost.ToReal(Col).Index()}) == 0)
                    return false;
        return true;
    };
    std::vector<TStoredCell> Going;
    for (const auto& [Row, Col] : Arrived)
        if (const TStoredCell Cell{TRealCol(Col), TShownRow(Row)}; BlockArrived(Cell))
            Going.push_back(Cell);
    if (Going.empty())
        return true;
    GaveUp = true;
    return FHost.ClearCells(Going);
}

// The column travels by its real index, which a drop on this grid moves.
int TGridDragDrop::StartColumnDragDrop(TRealCol ACol, int AllowedEffects)
{
    const plat::TControlRef<> Grid = FHost.GridRef();
    // The scope refers to Grid, declared just above, so it lives until the scope's destructor
    // runs.
    const TFlagScope Own(FState.OwnColumnDrag, Grid);
    TPlatformDragLoop Loop(FHost.GridWindowHandle(),
                           FHost.DragDropSettings().GetShowCells() ? FHost.TakeDragPicture() : nullptr);
    std::uint32_t Effect = DROPEFFECT_NONE;
    // The column is sent by its real index, with the caller's allowed effects passed unchanged.
    const HRESULT Result = grid::StartColumnDragDrop(Loop, std::make_shared<TGridDropSource>(FHost), ACol.Index(),
                                                     static_cast<std::uint32_t>(AllowedEffects), Effect);
    return Outcome(Result, Effect);
}

}  // namespace skelda::grid
