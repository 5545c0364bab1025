/*
 * Passes the control look's fixed-cell gradient settings on to the grid it was built with. The
 * four colour setters call the grid's setters, while the hover and down gradients are handed out
 * as references to the grid's own fields, so any change lands directly on the grid.
 */
#include "grid/model/hosts/TFixedGradientHostAdapter.h"

#include "grid/model/TVezEzuzorEvad.h"

namespace skelda::grid {

void TFixedGradientHostAdapter::SetZORGradientFrom(plat::TColor Value) { FGrid.SetZORGradientFrom(Value); }
void TFixedGradientHostAdapter::SetZORGradientTo(plat::TColor Value) { FGrid.SetZORGradientTo(Value); }
void TFixedGradientHostAdapter::SetZORGradientMirrorFrom(plat::TColor Value) { FGrid.SetZORGradientMirrorFrom(Value); }
void TFixedGradientHostAdapter::SetZORGradientMirrorTo(plat::TColor Value) { FGrid.SetZORGradientMirrorTo(Value); }
TFixedCellGradient& TFixedGradientHostAdapter::ZORGradientHover() { return FGrid.FZORGradientHover; }
TFixedCellGradient& TFixedGradientHostAdapter::ZORGradientDown() { return FGrid.FZORGradientDown; }

}  // namespace skelda::grid
