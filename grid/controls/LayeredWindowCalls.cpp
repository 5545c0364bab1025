/*
 * Both functions pass every argument unchanged to the platform layer's routine of the same name
 * and return that routine's result, keeping no state of their own.
 */
#include "grid/controls/LayeredWindowCalls.h"

namespace skelda::grid {

bool DynUpdateLayeredWindow(plat::TWinControl& Window, const plat::TPoint* Destination, const plat::TBitmap& Source,
                            const plat::TBlendFunction& Blend, std::uint32_t Flags)
{
    return plat::UpdateLayeredWindow(Window, Destination, Source, Blend, Flags);
}

bool DynSetLayeredWindowAttributes(plat::TWinControl& Window, plat::TColor Key, std::uint8_t Alpha,
                                   std::uint32_t Flags)
{
    return plat::SetLayeredWindowAttributes(Window, Key, Alpha, Flags);
}

}  // namespace skelda::grid
