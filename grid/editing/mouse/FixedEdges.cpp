/*
 * Hit-tests the trailing edges of the fixed lines against a mouse position, from the size the
 * caller gives for each line.
 */
#include "grid/editing/mouse/FixedEdges.h"

#include <cstdlib>

namespace skelda::grid {

int FixedEdgeAt(int FixedCount, const std::function<int(int)>& SizePx, int Pos)
{
    int Found = -1;
    int Edge = 0;
    for (int I = 0; I < FixedCount; ++I) {
        Edge += SizePx(I);
        if (std::abs(Edge + I - Pos) < 3)
            Found = I;
    }
    return Found;
}

}  // namespace skelda::grid
