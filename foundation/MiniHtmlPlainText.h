#pragma once

#include "foundation/MiniHtmlEngine.h"

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::foundation {

// Measures a text that holds no markup at all, as the engine's first pass would lay it out on one
// line, without running the engine: lists measure one caption per item, most of them plain, and
// the engine's per-call state costs more than the measuring itself. Answers false, leaving Result
// and the canvas alone, for everything else: any tag or entity, a line break, a tab, a request
// that draws or locates, a hint line with blanks to trim, a text that would wrap or is empty.
// When it answers true, Result and the canvas are as RunMiniHtml leaves them.
bool MeasurePlainMiniHtml(const TMiniHtmlVariant& Variant, plat::TCanvas& Canvas, const TMiniHtmlRequest& Request,
                          TMiniHtmlResult& Result);

}  // namespace skelda::foundation
