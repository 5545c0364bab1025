#pragma once

#include "platform/core/TSet.h"

#include <cstdint>

namespace skelda::grid {

// How a find compares, where it looks and in which order; bit n of the stored 16-bit form is
// the value with ordinal n.
enum TFindParameters : std::uint8_t {
    fnMatchCase,
    fnMatchFull,
    fnMatchRegular,
    fnDirectionLeftRight,
    fnMatchStart,
    fnFindInCurrentRow,
    fnFindInCurrentCol,
    fnIncludeFixed,
    fnAutoGoto,
    fnIgnoreHTMLTags,
    fnBackward,
    fnIncludeHiddenColumns,
    fnFindInPresetCol,
    fnFindInPresetRow,
    fnSelectedCells,
    fnIncludeHiddenRows
};

using TFindParams = plat::TSet<TFindParameters>;

// The stored 16-bit form and back.
constexpr std::uint16_t FindParamsToBits(TFindParams Params)
{
    std::uint16_t Bits = 0;
    for (unsigned N = 0; N < 16; ++N)
        if (Params.Contains(static_cast<TFindParameters>(N)))
            Bits = static_cast<std::uint16_t>(Bits | (1u << N));
    return Bits;
}

constexpr TFindParams FindParamsFromBits(std::uint16_t Bits)
{
    TFindParams Params;
    for (unsigned N = 0; N < 16; ++N)
        if ((Bits >> N) & 1u)
            Params.Include(static_cast<TFindParameters>(N));
    return Params;
}

}  // namespace skelda::grid
