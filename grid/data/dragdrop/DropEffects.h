#pragma once

#include <cstdint>

namespace skelda::grid {

// The effect a drop target reports for the keys held, always one the source allows: with Ctrl a
// copy, or none when the source does not allow copies (a move the user did not ask for would take
// the source's data away); without Ctrl a move, else a copy, else none.
std::uint32_t DropEffectFromKeys(std::uint32_t KeyState, std::uint32_t AllowedEffects);

}  // namespace skelda::grid
