#pragma once

#include "platform/core/FormatSettings.h"

#include <string_view>

namespace skelda::grid {

// A cell text read as a number the way totals read it: the text reduced by NormalizeNumberText
// (currency marks and words in front skipped, thousand separators left out, parentheses or a
// leading "-" negative), where an empty result or a lone "-" is 0. The separators are taken
// once, when the reader is made: one reader serves one calculation.
class TCellNumberReader {
public:
    TCellNumberReader();

    // False when the reduced text is no number.
    bool Read(std::string_view Text, double& Value) const;

private:
    // Plain digits, a leading "-" and the decimal point need no reduction.
    bool ReadPlain(std::string_view Text, double& Value) const;

    bool FPointDecimal = true;
    // The reader's format with the decimal point, for texts the reduction leaves with one.
    plat::TFormatSettings FPointSettings;
};

}  // namespace skelda::grid
