#pragma once

#include "grid/data/dragdrop/TDragDropHost.h"
#include "grid/data/dragdrop/TGridDragState.h"
#include "grid/settings/TDragDropSettings.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace skelda::grid {

class TGridDropTarget;
class TPlatformDropTarget;

// The grid's drag and drop with the window system: registers the grid's window as a drop target
// when the settings ask for it, runs the drags out of the grid through the platform's drag
// service, and keeps the column handed over from a list box until a column drop completes it.
//
// Registration: the first OleDropTarget = true registers, a second one keeps that registration;
// a failed one leaves the grid unregistered and nothing to revoke. False, or the grid going,
// revokes it. The target stays alive until the grid goes, so a handler that switches drops off
// during a drop never pulls it from under the running call.
//
// A drag out answers the drop's effect (DROPEFFECT_COPY, DROPEFFECT_MOVE) or DRAGDROP_S_CANCEL,
// also for a drop with no effect, and for a drag in which a handler of either grid freed this one
// (nothing of it is touched then). Only a drag of one rich-text cell offers RTF. While it runs,
// a drop on this grid itself is noted, so that a move clears or removes only the cells outside
// what it dropped (CellsLeftAfterDrop, RowsLeftAfterDrop). Raises what the platform raises when
// no drag service is installed.
class TGridDragDrop final : public TDragDropSettingsOwner {
public:
    explicit TGridDragDrop(TDragDropHost& AHost);
    ~TGridDragDrop();

    void OleDropTargetChanged(bool Value) override;
    void OleDropRTFChanged(bool Value) override;
    // The grid finished loading: the target takes the accept flags of the settings.
    void Loaded();
    bool OleDropTargetAssigned() const { return FOleDropTargetAssigned; }

    // The column numbered as before any column moved.
    void OleColumnDragStart(int AOriginalCol, int AIndex, plat::TListBox* AList);
    int StartCellDragDrop(const std::string& Text, const std::string& RichText, plat::TStream* CellStream);
    int StartColumnDragDrop(TRealCol ACol, int AllowedEffects);
    // Where the last drag out was dropped on this grid itself, once; none when it went elsewhere.
    std::optional<plat::TGridRect> TakeDroppedOnSelf() { return std::exchange(FState.DroppedOnSelf, std::nullopt); }

private:
    void Revoke();

    TDragDropHost& FHost;
    TGridDragState FState;
    std::shared_ptr<TGridDropTarget> FGridDropTarget;
    std::unique_ptr<TPlatformDropTarget> FPlatformTarget;
    bool FOleDropTargetAssigned = false;
    plat::HWND FRegisteredWindow = 0;
};

// The parts of the dragged block a move clears: all of it, or the pieces around the block it
// dropped on itself.
std::vector<plat::TGridRect> CellsLeftAfterDrop(const plat::TGridRect& Dragged,
                                                const std::optional<plat::TGridRect>& Dropped);
// The runs of dragged rows a move removes (first, last), the one further down first, so that
// removing it leaves the other's row numbers; rows it dropped on itself stay.
std::vector<std::pair<int, int>> RowsLeftAfterDrop(const plat::TGridRect& Dragged,
                                                   const std::optional<plat::TGridRect>& Dropped);

}  // namespace skelda::grid
