#pragma once

#include <string>

namespace plat {
class TFont;
}  // namespace plat

namespace skelda::app {

// The width in pixels of Text drawn in Font on one line: what the main window's fixed layout
// checks its longest texts against before it shortens one.
int TextWidthPx(const plat::TFont& font, const std::string& text);

}  // namespace skelda::app
