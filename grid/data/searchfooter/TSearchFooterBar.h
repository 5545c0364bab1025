#pragma once

#include "grid/data/searchfooter/TSearchFooterHost.h"

namespace skelda::grid {

// Brings the grid's search bar in line with the footer settings after each change of them: the
// highlights of a bar that closes (or of AlwaysHighLight) removed, colours, captions, hints and
// font copied, the buttons styled after the grid's control style, the controls shown, placed and
// sized, and the grid scrolled so that the bar covers no row it need not. Nothing happens while
// the grid loads or before it made the bar; what concerns the bar's children waits for them.
class TSearchFooterBar {
public:
    explicit TSearchFooterBar(TSearchFooterHost& AHost) : FHost(AHost) {}

    void Update();

private:
    void StyleButtons();
    void ShowAndSizeControls();

    TSearchFooterHost& FHost;
};

}  // namespace skelda::grid
