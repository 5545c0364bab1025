#include "grid/data/dragdrop/TGridDragDrop.h"

#include "grid/data/dragdrop/DragStarters.h"
#include "grid/data/dragdrop/DropFormats.h"
#include "grid/data/dragdrop/TGridDropSource.h"
#include "grid/data/dragdrop/TGridDropTarget.h"
#include "grid/data/dragdrop/TPlatformDragLoop.h"
#include "grid/data/dragdrop/TPlatformDropTarget.h"
#include "foundation/text/TextKinds.h"

#include <algorithm>

namespace skelda::grid {

using namespace foundation;

namespace {

// Clears a flag of the drag state however the drag ends, unless the grid that holds it went.
class TFlagScope {
public:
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
    const plat::TControlRef<>& FGrid;
};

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
    if (!FGridDropTarget) {
        FGridDropTarget = std::make_shared<TGridDropTarget>(FHost, FState);
        FPlatformTarget = std::make_unique<TPlatformDropTarget>(
            FGridDropTarget, [this](plat::TPoint ClientPt) { return FHost.ClientToScreen(ClientPt); });
    }
    const plat::HWND Window = FHost.GridWindowHandle();
    FOleDropTargetAssigned = Window != 0 && plat::RegisterDragDrop(Window, FPlatformTarget.get()) == plat::S_OK;
    FRegisteredWindow = FOleDropTargetAssigned ? Window : 0;
}

void TGridDragDrop::OleDropRTFChanged(bool Value)
{
    SetOleDropRTFFlag(Value);
}

void TGridDragDrop::Loaded()
{
    if (FOleDropTargetAssigned)
        FGridDropTarget->TakeAcceptFlags();
}

void TGridDragDrop::OleColumnDragStart(int AOriginalCol, int AIndex, plat::TListBox* AList)
{
    FState.OleDragCol = AOriginalCol;
    FState.OleDragIndex = AIndex;
    FState.OleDragList = plat::TControlRef<plat::TListBox>(AList);
}

int TGridDragDrop::StartCellDragDrop(const std::string& Text, const std::string& RichText, plat::TStream* CellStream)
{
    const plat::TGridRect Sel = FHost.Selection();
    const bool OneRichCell =
        Sel.Left == Sel.Right && Sel.Top == Sel.Bottom && GetTextKind(RichText, false) == tkRtf;
    std::unique_ptr<plat::TMemoryStream> Copy;
    const plat::TMemoryStream* Cells = dynamic_cast<const plat::TMemoryStream*>(CellStream);
    if (CellStream != nullptr && Cells == nullptr) {
        Copy = std::make_unique<plat::TMemoryStream>();
        CellStream->SetPosition(0);
        Copy->CopyFrom(*CellStream, CellStream->GetSize());
        Cells = Copy.get();
    }
    // Any handler of a grid the drag passes over, this one too, may free this grid.
    const plat::TControlRef<> Grid = FHost.GridRef();
    const TFlagScope Own(FState.OwnCellDrag, Grid);
    FState.DroppedOnSelf.reset();
    FState.OwnText = Text;
    FState.OwnCells = FHost.DraggedCells(Text);
    TPlatformDragLoop Loop(FHost.GridWindowHandle(),
                           FHost.DragDropSettings().GetShowCells() ? FHost.TakeDragPicture() : nullptr);
    std::uint32_t Effect = DROPEFFECT_NONE;
    const HRESULT Result = grid::StartCellDragDrop(Loop, std::make_shared<TGridDropSource>(FHost), Text,
                                                   OneRichCell ? RichText : std::string(), Effect,
                                                   DROPEFFECT_COPY | DROPEFFECT_MOVE, Cells);
    if (!Grid)
        return DRAGDROP_S_CANCEL;
    FState.OwnText.clear();
    FState.OwnCells.clear();
    return Outcome(Result, Effect);
}

// The column travels by its real index, which a drop on this grid moves.
int TGridDragDrop::StartColumnDragDrop(TRealCol ACol, int AllowedEffects)
{
    const plat::TControlRef<> Grid = FHost.GridRef();
    const TFlagScope Own(FState.OwnColumnDrag, Grid);
    TPlatformDragLoop Loop(FHost.GridWindowHandle(),
                           FHost.DragDropSettings().GetShowCells() ? FHost.TakeDragPicture() : nullptr);
    std::uint32_t Effect = DROPEFFECT_NONE;
    const HRESULT Result = grid::StartColumnDragDrop(Loop, std::make_shared<TGridDropSource>(FHost), ACol.Index(),
                                                     static_cast<std::uint32_t>(AllowedEffects), Effect);
    return Outcome(Result, Effect);
}

std::vector<plat::TGridRect> CellsLeftAfterDrop(const plat::TGridRect& Dragged,
                                                const std::optional<plat::TGridRect>& Dropped)
{
    if (!Dropped)
        return {Dragged};
    const plat::TGridRect D{std::max(Dragged.Left, Dropped->Left), std::max(Dragged.Top, Dropped->Top),
                            std::min(Dragged.Right, Dropped->Right), std::min(Dragged.Bottom, Dropped->Bottom)};
    if (D.Left > D.Right || D.Top > D.Bottom)
        return {Dragged};
    std::vector<plat::TGridRect> Left;
    if (Dragged.Top < D.Top)
        Left.push_back({Dragged.Left, Dragged.Top, Dragged.Right, D.Top - 1});
    if (D.Bottom < Dragged.Bottom)
        Left.push_back({Dragged.Left, D.Bottom + 1, Dragged.Right, Dragged.Bottom});
    if (Dragged.Left < D.Left)
        Left.push_back({Dragged.Left, D.Top, D.Left - 1, D.Bottom});
    if (D.Right < Dragged.Right)
        Left.push_back({D.Right + 1, D.Top, Dragged.Right, D.Bottom});
    return Left;
}

std::vector<std::pair<int, int>> RowsLeftAfterDrop(const plat::TGridRect& Dragged,
                                                   const std::optional<plat::TGridRect>& Dropped)
{
    if (!Dropped || Dropped->Top > Dragged.Bottom || Dropped->Bottom < Dragged.Top)
        return {{Dragged.Top, Dragged.Bottom}};
    std::vector<std::pair<int, int>> Runs;
    if (Dropped->Bottom < Dragged.Bottom)
        Runs.emplace_back(Dropped->Bottom + 1, Dragged.Bottom);
    if (Dragged.Top < Dropped->Top)
        Runs.emplace_back(Dragged.Top, Dropped->Top - 1);
    return Runs;
}

}  // namespace skelda::grid
