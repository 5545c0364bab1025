#pragma once

#include "platform/core/Types.h"
#include "platform/system/TMimeData.h"

#include <cstdint>
#include <memory>

class QMimeData;

namespace plat {
class TWinControl;
}

namespace plat::testing {

// A drag from outside over one control's window, as Qt delivers it to the window: the enter,
// moves, then a drop or a leave, with Data offered, AllowedEffects allowed, positions in the
// control's client coordinates and KeyState in MK_ flags (core/DropTargets.h). Each step answers
// the effect the window reported (DROPEFFECT_NONE when it refused). The window is made on demand.
class SyntheticDrag {
public:
    SyntheticDrag(TWinControl& Target, const TMimeData& Data, std::uint32_t AllowedEffects);
    ~SyntheticDrag();
    SyntheticDrag(const SyntheticDrag&) = delete;
    SyntheticDrag& operator=(const SyntheticDrag&) = delete;

    std::uint32_t Enter(TPoint ClientPoint, std::uint32_t KeyState);
    std::uint32_t Move(TPoint ClientPoint, std::uint32_t KeyState);
    void Leave();
    std::uint32_t Drop(TPoint ClientPoint, std::uint32_t KeyState);

private:
    std::uint32_t Send(int Type, TPoint ClientPoint, std::uint32_t KeyState);

    TWinControl& FTarget;
    std::unique_ptr<QMimeData> FData;
    std::uint32_t FAllowed;
};

}  // namespace plat::testing
