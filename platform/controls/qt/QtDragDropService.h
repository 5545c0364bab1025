#pragma once

#include "platform/controls/services/DragDropService.h"

namespace plat {

// Drags as Qt's QDrag, run with exec: the window system's drag loop, which reaches other
// programs as well as our own windows. The picture goes to the window system as the drag's
// pixmap. Afterwards the input state's buttons are those Qt reports, since the release that
// ended the drag reached no window of ours. A source window that is gone starts nothing.
class QtDragDropService : public IDragDropService {
public:
    std::uint32_t Execute(const TDragRequest& Request) override;
};

}  // namespace plat
