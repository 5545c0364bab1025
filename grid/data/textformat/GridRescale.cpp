/*
 * Scales the grid's fixed font and active-cell font by M / D through plat::MulDiv, changing each
 * font in place through its address.
 */
#include "grid/data/textformat/GridRescale.h"

#include "grid/data/textformat/TTextFormatHost.h"
#include "platform/core/MulDiv.h"
#include "platform/graphics/TFont.h"

namespace skelda::grid {

void RescaleGridFonts(TTextFormatHost& AHost, int M, int D)
{
    if (AHost.IsDesigning() || M == D || M <= 0 || D <= 0)
        return;
    for (plat::TFont* Font : {&AHost.FixedFont(), &AHost.ActiveCellFont()})
        Font->SetSize(plat::MulDiv(Font->GetSize(), M, D));
}

}  // namespace skelda::grid
