#pragma once

#include <span>
#include <string_view>

namespace skelda::grid::CellStreamNames {

// The value names a cell stream writes its enumerations with, in the order of their ordinals.
// The orders are those of the enumerations, which only ever grow at their ends.
extern const std::span<const std::string_view> CellTypes;
extern const std::span<const std::string_view> CellVAligns;
extern const std::span<const std::string_view> CellHAligns;
extern const std::span<const std::string_view> CheckBoxStates;
extern const std::span<const std::string_view> Alignments;
extern const std::span<const std::string_view> VAlignments;
extern const std::span<const std::string_view> BrushStyles;
extern const std::span<const std::string_view> FontStyles;
extern const std::span<const std::string_view> Editors;
extern const std::span<const std::string_view> GradientDirections;

// The ordinal of Name among Names; -1 when it is not one of them.
int IndexOf(std::span<const std::string_view> Names, std::string_view Name);

}  // namespace skelda::grid::CellStreamNames
