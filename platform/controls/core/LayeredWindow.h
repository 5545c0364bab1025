#pragma once

#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/TBitmap.h"

#include <cstdint>
#include <memory>

namespace plat {

class TWinControl;

// Layered windows: a top-level window whose look is a picture the window system lays over what
// lies beneath it, each pixel with its own alpha and the whole with one constant opacity, in
// place of what the control paints (UpdateLayeredWindow); or the control's own painting at one
// opacity (SetLayeredWindowAttributes). The window region still cuts the window's shape.

// How a layered window's picture meets the screen (the system's BLENDFUNCTION).
enum : std::uint8_t { AC_SRC_OVER = 0, AC_SRC_ALPHA = 1 };
struct TBlendFunction {
    std::uint8_t BlendOp = AC_SRC_OVER;
    std::uint8_t BlendFlags = 0;
    std::uint8_t SourceConstantAlpha = 255;
    // AC_SRC_ALPHA: the picture's alpha bytes count, its colours premultiplied by them.
    std::uint8_t AlphaFormat = AC_SRC_ALPHA;
};
enum : std::uint32_t { ULW_COLORKEY = 0x1, ULW_ALPHA = 0x2, ULW_OPAQUE = 0x4 };
enum : std::uint32_t { LWA_COLORKEY = 0x1, LWA_ALPHA = 0x2 };

// Gives a top-level window the layered style (WS_EX_LAYERED) or takes it away. A layered window
// shows nothing until one of the two calls below gives it its look. Child windows cannot be
// layered: nothing happens for them.
void SetWindowLayered(TWinControl& Window, bool Layered);
bool IsWindowLayered(TWinControl& Window);

// The window shows Source: a pf32bit picture, colours premultiplied by alpha (ULW_ALPHA with
// AC_SRC_ALPHA), or taken as opaque (ULW_OPAQUE, or no alpha format), and everything at
// Blend.SourceConstantAlpha with ULW_ALPHA. The window takes the picture's size; Destination
// (screen coordinates) moves it, nullptr keeps its place. False, changing nothing, when the
// window is not layered, the picture is not pf32bit, or a colour key is asked for.
bool UpdateLayeredWindow(TWinControl& Window, const TPoint* Destination, const TBitmap& Source,
                         const TBlendFunction& Blend, std::uint32_t Flags);

// The window paints itself as any other and shows at Alpha (LWA_ALPHA). False, changing
// nothing, when the window is not layered or a colour key is asked for.
bool SetLayeredWindowAttributes(TWinControl& Window, TColor Key, std::uint8_t Alpha, std::uint32_t Flags);

// What UpdateLayeredWindow gave the window last (its picture and constant opacity); nullptr
// when the window is not layered or shows its own painting.
struct TLayeredLook {
    std::unique_ptr<TBitmap> Picture;
    std::uint8_t ConstantAlpha = 255;
    bool PerPixelAlpha = true;
};
std::unique_ptr<TLayeredLook> GetLayeredLook(TWinControl& Window);

}  // namespace plat
