#pragma once

#include "platform/controls/services/DragDropService.h"
#include "platform/core/Types.h"
#include "platform/system/HResult.h"

#include <cstdint>

namespace plat {

class IMimeSource;
class TWinControl;

// The Alt key in the key state of the drag calls; the buttons, Shift and Ctrl are the MK_ flags
// of the mouse messages (Messages.h).
inline constexpr std::uint32_t MK_ALT = 0x0020;

// Results of the registration, with the desktop drag protocol's numbers.
inline constexpr HRESULT DRAGDROP_E_NOTREGISTERED = static_cast<HRESULT>(0x80040100u);
inline constexpr HRESULT DRAGDROP_E_ALREADYREGISTERED = static_cast<HRESULT>(0x80040101u);
inline constexpr HRESULT DRAGDROP_E_INVALIDHWND = static_cast<HRESULT>(0x80040102u);

// What a window registered for drops hears of a drag over it, from this program or another
// one. A drag reaches it as DragEnter, DragOver as the pointer moves (also right after the
// enter), then DragLeave or Drop. KeyState holds the MK_ flags of the buttons and of Shift, Ctrl
// and Alt; ClientPoint is in the window's client coordinates; AllowedEffects are the source's.
// Each call answers the effect a drop there would have (DROPEFFECT_NONE: refused); an answer
// outside AllowedEffects counts as none. Data can be read only during the call.
class IDropTarget {
public:
    virtual std::uint32_t DragEnter(const IMimeSource& Data, std::uint32_t KeyState, TPoint ClientPoint,
                                    std::uint32_t AllowedEffects) = 0;
    virtual std::uint32_t DragOver(std::uint32_t KeyState, TPoint ClientPoint, std::uint32_t AllowedEffects) = 0;
    virtual void DragLeave() = 0;
    virtual std::uint32_t Drop(const IMimeSource& Data, std::uint32_t KeyState, TPoint ClientPoint,
                               std::uint32_t AllowedEffects) = 0;

protected:
    ~IDropTarget() = default;
};

// Makes the window Handle (WindowHandleOf) a drop target: drags over it reach Target, whose
// owner keeps it alive until it revokes. The registration belongs to the control and outlasts
// its Qt widget being made again; freeing the control revokes it. Answers S_OK,
// DRAGDROP_E_ALREADYREGISTERED (the first registration stays), DRAGDROP_E_INVALIDHWND for a
// handle that names no control, E_INVALIDARG for no target.
HRESULT RegisterDragDrop(HWND Handle, IDropTarget* Target);
// Ends the registration: S_OK, DRAGDROP_E_NOTREGISTERED, DRAGDROP_E_INVALIDHWND.
HRESULT RevokeDragDrop(HWND Handle);
// The target registered for a control's window, or nullptr.
IDropTarget* RegisteredDropTarget(const TWinControl& Control);

// The one effect an answer stands for: the first of move, copy and link that Effect holds and
// AllowedEffects allows; DROPEFFECT_NONE when there is none.
std::uint32_t AllowedDropEffect(std::uint32_t Effect, std::uint32_t AllowedEffects);

}  // namespace plat
