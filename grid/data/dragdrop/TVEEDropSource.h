#pragma once

#include "grid/data/dragdrop/OleInterfaces.h"

#include <cstdint>

namespace skelda::grid {

// A drop source with hooks, empty here, that a control's own source overrides: the drag ends on
// Escape (cancel) or when the left button is up (drop); every poll ends with QueryDrag. It keeps
// whether the last feedback had no effect, which the drag starters turn into a cancel.
class TVEEDropSource : public IDropSource {
public:
    HRESULT QueryContinueDrag(bool EscapePressed, std::uint32_t KeyState) override;
    // Always DRAGDROP_S_USEDEFAULTCURSORS.
    HRESULT GiveFeedback(std::uint32_t Effect) override;

    bool GetNoAccept() const { return FNoAccept; }

protected:
    // The drag ended by Escape or by releasing the button.
    virtual void DragDropEnded();
    virtual void CurrentEffect(std::uint32_t Effect);
    // Every poll of the drag loop, after the decision.
    virtual void QueryDrag();

private:
    bool FNoAccept = false;
};

}  // namespace skelda::grid
