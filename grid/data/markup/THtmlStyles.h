#pragma once

#include "grid/cells/CellPropertyTypes.h"
#include "platform/controls/standard/StandardControlTypes.h"
#include "platform/graphics/Colors.h"

#include <string>
#include <vector>

namespace plat {
class TFont;
}  // namespace plat

namespace skelda::grid {

// Neither clNone nor the largest 32-bit integer, which both stand for no colour in a cell look.
[[nodiscard]] bool IsHtmlColor(plat::TColor Color);

// The CSS declarations of one cell look, joined by ";": the background and font colours (with
// SaveColor, each when it is a colour; six upper-case hexadecimal digits), the font's size in
// points, italic and bold, its family, a right or centred alignment and the vertical alignment.
std::string CellStyleText(plat::TColor Background, const plat::TFont& Font, plat::TAlignment HAlign,
                          TVAlignment VAlign, bool SaveColor);

// The distinct cell looks of one table, as the classes .c0, .c1, ... in order of first use.
class THtmlStyleList {
public:
    // The class index of Style, which is added when new.
    int AppendStyleItem(const std::string& Style);
    // "<style>", one ".c<index> {<style>}" line per look, "</style>", each line ending in CR LF.
    std::string StyleBlock() const;

private:
    std::vector<std::string> FStyles;
};

}  // namespace skelda::grid
