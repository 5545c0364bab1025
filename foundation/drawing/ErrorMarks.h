#pragma once

#include "platform/core/Types.h"

#include <string>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::foundation {

// A red wavy line under the Length characters of Text (UTF-8) from Start on, Start counting from
// 0, as a spelling check marks a word. Text is taken as written on one line from R's left edge in
// the canvas's font; the line runs at TextHeightPx + 3 below R's top, in 3-pixel steps up and
// down, from the first marked character's left edge to the next character's, or to 4 pixels past
// the text when the marks reach its end. Start and Length are held to the text.
void DrawErrorMarks(plat::TCanvas& Canvas, const std::string& Text, int Length, int Start, int TextHeightPx,
                    const plat::TRect& R);

}  // namespace skelda::foundation
