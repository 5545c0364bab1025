#pragma once

#include "grid/data/dragdrop/TDragDropHost.h"
#include "grid/data/dragdrop/TVEEDropSource.h"

#include <cstdint>

namespace skelda::grid {

// The string grid as a drop source: keeps the last copy or move the targets offered, lets the
// picture of the dragged cells (or the header button of a dragged column) follow the pointer while
// the drag loop polls, and frees the picture when the drag ends. A handler of a grid the drag
// passes over may free this grid: from then on the source touches nothing of it.
class TGridDropSource : public TVEEDropSource {
public:
    explicit TGridDropSource(TDragDropHost& AHost) : FHost(AHost), FGrid(AHost.GridRef()) {}

    // DROPEFFECT_NONE until a target offered a copy or a move.
    std::uint32_t GetLastEffect() const { return FLastEffect; }

protected:
    void DragDropEnded() override;
    void CurrentEffect(std::uint32_t Effect) override;
    void QueryDrag() override;

private:
    TDragDropHost& FHost;
    plat::TControlRef<> FGrid;
    std::uint32_t FLastEffect = DROPEFFECT_NONE;
};

}  // namespace skelda::grid
