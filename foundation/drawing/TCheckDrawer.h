#pragma once

#include "foundation/drawing/TCheckLook.h"
#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"

#include <string>

namespace plat {
class TBitmap;
class TCanvas;
class TStrings;
class TUnmirroredDrawing;
}  // namespace plat

namespace skelda::foundation {

// One radio group to draw: its buttons are laid out from Rect's top-left, side by side when
// Horizontal, else one under the other.
struct TRadioGroupItems {
    plat::TRect Rect;
    TControlStyle Style = csClassic;
    // Caption i belongs to button i; buttons past the list's end (or all, without a list) have
    // none.
    const plat::TStrings* Captions = nullptr;
    int Count = 0;
    // The checked button; -1 checks the one whose caption equals CellText.
    int CheckedIndex = -1;
    std::string CellText;
    bool Horizontal = false;
    bool Inactive = false;
    // Printing: rows run up the page (BottomUp) and the frame-control buttons grow by Scale.
    bool BottomUp = false;
    double Scale = 1.0;
    // The captions' colour (the selection's text colour in a selected cell); clNone keeps the
    // canvas font's colour.
    plat::TColor CaptionColor = plat::clNone;
};

// Draws the check boxes and radio buttons of cells in the grid's control look. csTheme draws the
// "button" class's parts of the desktop's theme (ThemedParts.h), and as csClassic where no theme
// is on. On a mirrored canvas (a right-to-left grid) a check box keeps its look at its
// mirrored place; a radio group is laid out mirrored, its captions readable.
class TCheckDrawer {
public:
    TCheckDrawer(plat::TCanvas& Canvas, const TCheckLook& Look);

    // One check box of the look's CheckSize: centred in Rect in the frame-control styles
    // (csClassic, csFlat), at Rect's top-left in the others (csWinXP and csZOR draw pictures of
    // the program's resources there). A tri-state box takes its state from TriStateValue instead
    // of Checked. Only the frame-control and themed styles have a greyed face; the others show a
    // tri-state box's greyed value as unchecked. Disabled boxes look
    // inactive unless the look says NoDisabledCheckRadioLook or CheckAlwaysActive.
    void DrawCheck(const plat::TRect& Rect, bool Checked, TCheckBoxState TriStateValue, bool TriState,
                   TControlStyle Style, bool Greyed, bool Enabled);

    // The buttons of a radio group with their captions, on a transparent background.
    void DrawRadioGroup(const TRadioGroupItems& Group);

private:
    // A check-box frame control in Box; Flags adds DFCS_FLAT, DFCS_INACTIVE.
    void DrawFrameCheck(const plat::TRect& Box, bool Checked, bool Greyed, unsigned Flags);
    void DrawFrameButton(const plat::TRect& Box, unsigned State);
    void DrawBorlandCheck(const plat::TRect& Box, bool Checked, bool Active);
    void DrawBorlandRadio(const plat::TRect& Box, bool Checked);
    // Pictures with their top-left at (X, Y), placed mirrored when a switched canvas is given:
    // a glyph of the look, and a bitmap style's picture, its bottom-left pixel's colour left out.
    void DrawGlyph(int X, int Y, const plat::TBitmap& Glyph, const plat::TUnmirroredDrawing* Unmirrored = nullptr);
    void DrawPicture(int X, int Y, const char* ResourceName, const plat::TUnmirroredDrawing* Unmirrored = nullptr);
    static plat::TRect Placed(int X, int Y, const plat::TBitmap& Picture, const plat::TUnmirroredDrawing* Unmirrored);

    plat::TCanvas& FCanvas;
    const TCheckLook& FLook;
};

}  // namespace skelda::foundation
