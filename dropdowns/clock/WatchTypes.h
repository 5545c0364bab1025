#pragma once

namespace skelda::dropdowns {

// The outline of the face: the circle inscribed in the dial square, or the whole client area
// as a plain or rounded rectangle.
enum TWatchShape { wsCircle, wsRect, wsRoundRect };

// wbNone suppresses the border; wbDoubleLine draws as wbLine.
enum TWatchBorderStyle { wbLine, wbDoubleLine, wbNone };

// hmsQuartDblLine draws the 3, 6, 9 and 12 o'clock marks as two parallel lines.
enum THourMarkStyle { hmsLine, hmsQuartDblLine };

// Which marks (and with them which numbers) the face shows.
enum TTickMarks { tmAll, tmHours, tmQuartHours, tmNone };

// psShortLine and psLineArrow draw their hands as psLine does.
enum TPointerStyle { psLine, psShortLine, psPointer, psLineArrow };

enum TAMPMFrame { apRect, apRoundRect };

enum TWatchGradient { wgRadial, wgVertical, wgDiagonalForward, wgDiagonalBackward };

// The ready-made looks TVezWatch::SetStyle loads into the appearance.
enum TWatchStyle {
    wsClassic,
    wsTower,
    wsFluorescent,
    wsEmerald,
    wsBlueStar,
    wsFuchsia,
    wsBlack,
    wsBlackWhite,
    wsGray,
    wsSuperNova,
    wsSports,
    wsSmooth
};

}  // namespace skelda::dropdowns
