/*
 * Answers each poll of a drag loop and each feedback, and passes them on to hooks that a subclass
 * may override.
 */
#include "grid/data/dragdrop/TVEEDropSource.h"

namespace skelda::grid {

HRESULT TVEEDropSource::QueryContinueDrag(bool EscapePressed, std::uint32_t KeyState)
{
    HRESULT Result = plat::S_OK;
    if (EscapePressed) {
        DragDropEnded();
        Result = DRAGDROP_S_CANCEL;
    } else if ((KeyState & MK_LBUTTON) == 0) {
        DragDropEnded();
        Result = DRAGDROP_S_DROP;
    }
    // Runs on every poll after DragDropEnded, the ending poll included.
    QueryDrag();
    return Result;
}

HRESULT TVEEDropSource::GiveFeedback(std::uint32_t Effect)
{
    // Only the last feedback counts.
    FNoAccept = Effect == DROPEFFECT_NONE;
    CurrentEffect(Effect);
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

void TVEEDropSource::DragDropEnded() {}
void TVEEDropSource::CurrentEffect(std::uint32_t) {}
void TVEEDropSource::QueryDrag() {}

}  // namespace skelda::grid
