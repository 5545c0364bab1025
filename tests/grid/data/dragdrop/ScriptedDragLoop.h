#pragma once

// The drag loop as the desktop runs it, over a script of polls instead of the pointer: each poll
// asks the source whether to go on (Escape, key state); while it goes on the target under the
// pointer, if any, is entered or moved over and its effect fed back to the source. A drop on a
// target whose last effect was none leaves it instead, and the loop reports a drop with no effect.
// Every call to the source and the target is logged in order.

#include "grid/data/dragdrop/OleInterfaces.h"

#include <string>
#include <vector>

namespace skelda::grid::testing {

class ScriptedDragLoop final : public IDragDropLoop {
public:
    struct TPoll {
        bool Escape = false;
        std::uint32_t KeyState = MK_LBUTTON;
    };

    std::vector<TPoll> Polls;
    IDropTarget* Target = nullptr;
    std::vector<std::string> Calls;
    // What the loop saw of the data object, for the tests that look at it.
    std::shared_ptr<IDataObject> Data;

    HRESULT DoDragDrop(const std::shared_ptr<IDataObject>& DataObject, const std::shared_ptr<IDropSource>& Source,
                       std::uint32_t AllowedEffects, std::uint32_t& Effect) override
    {
        Data = DataObject;
        bool Entered = false;
        std::uint32_t Last = DROPEFFECT_NONE;
        for (const TPoll& Poll : Polls) {
            const HRESULT Decision = Source->QueryContinueDrag(Poll.Escape, Poll.KeyState);
            if (Decision == DRAGDROP_S_CANCEL || (Decision == DRAGDROP_S_DROP && Last == DROPEFFECT_NONE)) {
                if (Entered)
                    Target->DragLeave();
                Calls.push_back(Decision == DRAGDROP_S_CANCEL ? "cancel" : "drop refused");
                Effect = DROPEFFECT_NONE;
                return Decision;
            }
            if (Decision == DRAGDROP_S_DROP) {
                Effect = AllowedEffects;
                Target->Drop(DataObject, Poll.KeyState, {}, Effect);
                Calls.push_back("drop");
                return DRAGDROP_S_DROP;
            }
            Last = AllowedEffects;
            if (Target == nullptr)
                Last = DROPEFFECT_NONE;
            else if (Entered)
                Target->DragOver(Poll.KeyState, {}, Last);
            else
                Target->DragEnter(DataObject, Poll.KeyState, {}, Last);
            Entered = Target != nullptr;
            Source->GiveFeedback(Last);
            Calls.push_back("feedback " + std::to_string(Last));
        }
        Calls.push_back("script ended");
        Effect = DROPEFFECT_NONE;
        return DRAGDROP_S_CANCEL;
    }
};

}  // namespace skelda::grid::testing
