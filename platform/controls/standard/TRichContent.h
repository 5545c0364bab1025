#pragma once

#include "platform/graphics/TFont.h"

#include <string>
#include <vector>

namespace plat {

// A piece of rich text in one format: UTF-8 text without line breaks, its bold, italic and
// underline styles (other styles are not kept) and its vertical offset.
struct TRichRun {
    std::string Text;
    TFontStyles Style;
    // Raised above the baseline (positive) or lowered below it (negative).
    int OffsetTwips = 0;

    friend bool operator==(const TRichRun&, const TRichRun&) = default;
};

using TRichLine = std::vector<TRichRun>;

// The whole text of a rich edit as lines of runs. Read from a rich edit it is in its shortest
// form: at least one line, no empty run and never two runs of one format side by side.
struct TRichContent {
    std::vector<TRichLine> Lines;

    friend bool operator==(const TRichContent&, const TRichContent&) = default;
};

}  // namespace plat
