#pragma once

#include "grid/data/dragdrop/TCellDragOut.h"
#include "grid/data/dragdrop/TDragDropHost.h"
#include "grid/data/dragdrop/TGridDragState.h"
#include "grid/settings/TDragDropSettings.h"

#include <memory>
#include <string>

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
// (nothing of it is touched then). Only a drag of one rich-text cell offers RTF. Raises what the
// platform raises when no drag service is installed.
//
// A drag of the selection (the mouse's) stands for the cells SelectedDragCells names and writes
// every format from them; the grids of the program it is dropped on report what they stored of
// each cell (TCellDragOut). After a move, GiveUpMoved takes from the grid exactly the cells that
// arrived whole, and no cell a drop on the grid itself wrote over: a move of rows removes a row
// only when every cell of it arrived or holds nothing.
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
    // Text and CellStream as the caller gives them; a drop of this very text on the grid takes its
    // selected cells back as held.
    int StartCellDragDrop(const std::string& Text, const std::string& RichText, plat::TStream* CellStream);
    // The selected cells, with the grid's own cells beside the text when WithCellStream.
    int StartSelectionDrag(const std::string& RichText, bool WithCellStream);
    int StartColumnDragDrop(TRealCol ACol, int AllowedEffects);
    // After the last drag of the selection ended as a move: removes its rows (RemoveRows) or
    // empties its cells, as far as they arrived whole; GaveUp tells whether anything went. Whether
    // the grid lives after it: the owner hears of the changed cells.
    [[nodiscard]] bool GiveUpMoved(bool RemoveRows, bool& GaveUp);

private:
    void Revoke();
    int RunCellDrag(const std::string& Text, const std::string& RichText, const plat::TMemoryStream* Cells,
                    TDraggedCells AsHeld, const std::shared_ptr<TCellDragOut>& Out);
    bool StillSent(const TDragCells& Cells, std::size_t Line, std::size_t Col);
    [[nodiscard]] bool RemoveArrivedRows(const TCellDragOut& Out, bool& GaveUp);
    [[nodiscard]] bool ClearArrivedCells(const TCellDragOut& Out, bool& GaveUp);

    TDragDropHost& FHost;
    TGridDragState FState;
    std::shared_ptr<TGridDropTarget> FGridDropTarget;
    std::unique_ptr<TPlatformDropTarget> FPlatformTarget;
    bool FOleDropTargetAssigned = false;
    plat::HWND FRegisteredWindow = 0;
    // The last drag of the selection, until its move gives its cells up.
    std::shared_ptr<TCellDragOut> FLastDrag;
};

}  // namespace skelda::grid
