#pragma once

#include "platform/core/Types.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/TFont.h"

#include <string>
#include <vector>

namespace plat {
class TCanvas;
}  // namespace plat

namespace skelda::foundation {

// The value-bearing cells' bars and pies. Each routine sets brush, pen and font as it needs and
// leaves them so; none divides by an empty range.

// A two-colour bar with its text centred over it: the part up to the percentage in FillColor
// with the text in FillTextColor, the rest in RestColor with the text in RestTextColor, so the
// text changes colour where the bar ends. An empty Format writes the value rounded with "%" and
// takes that as the percentage; any other Format is run through plat::Format with the rounded
// value when it holds "d" or "u", else with the value itself, and the percentage is the value's
// place between Minimum and Maximum (0 when they are equal). A format the value does not fit
// writes what an empty one would. The percentage is held to 0 .. 100.
// The bar fills R shrunk by MarginX and MarginY; a frame in FrameColor (none for clNone) goes
// one pixel round it and one in the canvas's brush colour at the call one pixel further out,
// so the caller leaves two pixels of R's surroundings for them when the margins are below 2.
// With InvertedY, R comes from a y-up mapping and the text height counts downwards.
void DrawProgressBar(plat::TCanvas& Canvas, plat::TRect R, plat::TColor FillColor, plat::TColor FillTextColor,
                     plat::TColor RestColor, plat::TColor RestTextColor, double Value, int MarginX, int MarginY,
                     int Minimum, int Maximum, const std::string& Format, plat::TColor FrameColor, bool InvertedY);

// A grey-ringed pie with a grey radius up from the centre and the sector of Percent (clockwise
// from the top) in Color, drawn as a figure so that the smallest sector still shows. Percent is
// held to 0 .. 100. The sector starts at R's Top side, so a rectangle from a y-up mapping (Top
// above Bottom in value, InvertedY) needs nothing further.
void DrawProgressPie(plat::TCanvas& Canvas, const plat::TRect& R, plat::TColor Color, bool InvertedY, int Percent);

// A bar from the middle of R shrunk by 2: rightwards in PosColor for a positive Value, leftwards
// in NegColor for a negative one, half the width standing for Range. Value is held to
// -Range .. Range; with ShowNumber it is written centred over the bar on a clear background in
// the canvas's font. A Range of 0 or less draws nothing.
void DrawRangeIndicator(plat::TCanvas& Canvas, plat::TRect R, int Value, int Range, plat::TColor PosColor,
                        plat::TColor NegColor, bool ShowNumber);

// How a multi-level bar looks; the cell painter fills it from the grid's progress appearance.
// Levels run by percentage: below Level1Perc the Level0 pair, below Level2Perc the Level1 pair,
// at 100 the Level3 pair, otherwise the Level2 pair (a stacked bar shows Level0, Level1 and
// Level3 one after the other). Each pair fills from Color to ColorTo when ShowGradient, in
// Steps bands.
struct TProgressXPAppearance {
    plat::TColor Level0Color{}, Level0ColorTo{};
    plat::TColor Level1Color{}, Level1ColorTo{};
    plat::TColor Level2Color{}, Level2ColorTo{};
    plat::TColor Level3Color{}, Level3ColorTo{};
    int Level1Perc = 0;
    int Level2Perc = 0;
    plat::TColor BorderColor{};
    bool ShowBorder = false;
    bool Stacked = false;
    bool ShowPercentage = false;
    // The percentage is written in this font in CompleteFontColor.
    std::string FontName;
    int FontSizePt = 8;
    plat::TFontStyles FontStyle;
    plat::TColor CompleteFontColor{};
    // Off: the bar is made of 7-pixel blocks.
    bool CompletionSmooth = false;
    bool ShowGradient = false;
    int Steps = 0;
    plat::TColor BackColor{};
    // Grows upwards from the bottom, the percentage turned by 90 degrees.
    bool Vertical = false;
};

// A multi-level bar filling R, Percent held to 0 .. 100. Segments stay one pixel inside the
// frame; the percentage text is clipped to R.
void DrawProgressXP(plat::TCanvas& Canvas, const plat::TRect& R, int Percent, const TProgressXPAppearance& Appearance);

// One block of a bar that is not drawn smoothly, in pixels from the frame's outer edge.
struct TProgressBlock {
    int OffsetPx;
    int LengthPx;
    friend bool operator==(const TProgressBlock&, const TProgressBlock&) = default;
};

// The blocks that show FilledPx pixels of a bar: below 10 one block of FilledPx - 1 (none for 1
// or less), otherwise 7-pixel blocks at a pitch of 9 and a tail block of (FilledPx mod 9) - 1
// when that leaves more than one pixel; the first starts 2 pixels in. No block reaches past
// offset FilledPx, so a bar of E pixels inside its frame never leaves it.
std::vector<TProgressBlock> ProgressXPBlocks(int FilledPx);

}  // namespace skelda::foundation
