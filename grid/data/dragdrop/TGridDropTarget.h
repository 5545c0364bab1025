#pragma once

#include "grid/data/dragdrop/DropCells.h"
#include "grid/data/dragdrop/TDragDropHost.h"
#include "grid/data/dragdrop/TDropStore.h"
#include "grid/data/dragdrop/TGridDragState.h"
#include "grid/data/dragdrop/TVEEDropTarget.h"

namespace skelda::grid {

// The string grid as a drop target: where a drag may land (text and grid cells on the cells that
// are not fixed, OnFixedCell; the header for a column; anywhere at all for a file),
// the arrows that mark the spot, scrolling at the edges, and what each kind of dropped data does
// to the grid (TDropStore; columns it moves itself).
//
// It takes columns, unlike the plain target: a column is only ever dragged to be reordered or
// handed over, which the grid does itself. A column drop answers a move only when the grid moved
// the column in, else a copy, so that no source removes a column that went nowhere. Its accept
// flags follow the grid's settings at every drag; text (and so rich text), links, files and grid
// cells only while the grid's paste stores anything (TakesEdits). Dropped files count only one at
// a time. A drop on the grid while it drags its own cells out is remembered (TGridDragState), so
// that a move clears or removes only what it left.
//
// Errors of the grid's loaders (a bad cell stream, an unreadable file) pass through after the
// indicators are hidden. An owner's drop event (OnOleDragOver, OnOleDrop, OnOleDropped, ...) may
// free the grid: the drag and drop end there, refused, and nothing of the grid is touched again;
// whoever calls the target keeps it alive through the call. Points are screen pixels; cells are
// the cells as they show.
class TGridDropTarget : public TVEEDropTarget {
public:
    TGridDropTarget(TDragDropHost& AHost, TGridDragState& AState);

    HRESULT DragEnter(const std::shared_ptr<IDataObject>& DataObject, std::uint32_t KeyState, plat::TPoint Point,
                      std::uint32_t& Effect) override;

    TDropTaken DropText(plat::TPoint Point, const std::string& Text) override;
    TDropTaken DropStream(plat::TPoint Point, plat::TMemoryStream& Stream, const std::string& Text) override;
    TDropTaken DropCol(plat::TPoint Point, int Col) override;
    TDropTaken DropRTF(plat::TPoint Point, const std::string& Rtf) override;
    TDropTaken DropFiles(plat::TPoint Point, const std::vector<std::string>& Files) override;
    TDropTaken DropURL(plat::TPoint Point, const std::string& Url) override;
    void DragMouseMove(plat::TPoint Point, bool& Allow, TDropFormats DropFormats) override;
    void DragMouseLeave() override;

    // The accept flags from the grid's settings.
    void TakeAcceptFlags();

private:
    [[nodiscard]] bool AutoScroll(const TDropCell& Cell, plat::TPoint ClientPt);
    void ShowIndicators(TDropCell Cell, bool Allow, bool ColumnDrag);
    void HideIndicators();
    // Whether the column moved: not when it stands there already.
    bool MoveColumnTo(TShownCol AFrom, TShownCol ATo);

    TDragDropHost& FHost;
    TGridDragState& FState;
    // An owner's event freed the grid, and the host and the state with it.
    bool FGridGone = false;
    TDropStore FStore;
};

}  // namespace skelda::grid
