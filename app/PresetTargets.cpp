/*
 * Holds the twenty preset targets and places the 10 x 10 target marker on the map. TargetList
 * fills a list box with the preset names and draws each line itself. A click copies the chosen
 * preset's coordinates and name into the PredictionSettings it shares with other parts, moves the
 * marker and runs the prediction callback. List indices match array indices because the list is
 * filled from the array in order.
 */
#include "app/PresetTargets.h"

#include "app/PredictionSettings.h"
#include "app/WordFit.h"
#include "platform/graphics/TCanvas.h"
#include "platform/controls/standard/TListBox.h"
#include "platform/controls/standard/TShape.h"
#include "platform/core/TStrings.h"

#include <cmath>
#include <utility>

namespace skelda::app {

// Order matters: DestBoxClick indexes this array by the list box index. Longitudes are positive
// west, so Tokyo is -140.
const std::array<PresetTarget, kPresetTargetCount> PresetTargets = {{
    {"United States west coast (San Francisco)", 37, 121},
    {"United States east coast (Washington, D.C.)", 38, 75},
    {"South America (Asuncion, Paraguay)", -25.3L, 58},
    {"South America west coast (Lima, Peru)", -12, 77},
    {"Hawaii (Honolulu)", 22, 158},
    {"Japan (Tokyo)", 36, -140},
    {"Australia (Melbourne)", -38, -145},
    {"New-Zealand (Wellington)", -40, -174},
    {"South Asia (Bangkok, Thailand)", 14, -102},
    {"Central Asia (New Delhi, India)", 28, -77},
    {"Western Europe (London, England)", 51.5L, -0.1L},
    {"Eastern Europe (Kiev, Ukraine)", 50.5L, -31},
    {"Russia (Moscow)", 56, -38},
    {"North Africa (Cairo, Egypt)", 30, -32},
    {"North Africa (Algiers, Algeria)", 36, -3},
    {"West Africa (Dakar, Senegal)", 21, 18},
    {"South West Africa (Liberia)", 8, -10},
    {"East Africa (Nairobi, Kenya)", -2, -37},
    {"South Africa (Lusaka, Zambia)", -15, -28},
    {"South Africa (Capetown)", -36, -21},
}};

// Worked for London (51.5, -0.1): left = nearbyint(180.1 * 256 / 180) - 4 = 256 - 4 = 252, and top
// = nearbyint(38.5 * 128 / 90) - 4 = nearbyint(54.76) - 4 = 51.
plat::TPoint TargetMarkerTopLeft(long double DestLat, long double DestLon)
{
    // nearbyint rounds halves to even under the default rounding mode.
    const long double left = std::nearbyint((180 - DestLon) * 256 / 180) - 4;
    const long double top = std::nearbyint((90 - DestLat) * 128 / 90) - 4;
    // The values are already whole, so the casts lose nothing.
    return {static_cast<int>(left), static_cast<int>(top)};
}

TargetList::TargetList(plat::TListBox& DestBox, plat::TShape& CC, PredictionSettings& settings,
                       std::function<void()> Compute)
    : DestBox_(DestBox), CC_(CC), settings_(settings), compute_(std::move(Compute))
{
    plat::TStrings& items = DestBox_.Items();
    // Clearing first keeps each item's index equal to its preset's index in PresetTargets.
    items.Clear();
    for (const PresetTarget& target : PresetTargets)
        items.Add(target.ItemText);
    DestBox_.SetHint("Capital cities and countries list");
    // The list is as wide as the room beside the map, narrower than the longest names: each line
    // is drawn here so that a name too long gives way a word at a time, never mid-word.
    DestBox_.SetStyle(plat::lbOwnerDrawFixed);
    DestBox_.SetItemHeight(kItemHeightPx);
    // The handler calls back through this, so the TargetList must stay alive for as long as the
    // list box can draw.
    DestBox_.OnDrawItem = [this](plat::TWinControl*, int Index, plat::TRect Rect, plat::TOwnerDrawState) {
        DrawItem(Index, Rect);
    };
}

void TargetList::DrawItem(int Index, const plat::TRect& Rect)
{
    plat::TCanvas& canvas = DestBox_.Canvas();
    // The room is the line's width less the inset on both sides.
    const int roomPx = Rect.Width() - 2 * kTextInsetPx;
    // Each line is measured with the canvas's current font, the same one TextRect draws in, and no
    // text follows the name.
    const std::string text = FittedByWords(DestBox_.Items().GetStrings(Index), {}, roomPx,
                                           [&](const std::string& line) { return canvas.TextWidth(line); });
    // The text starts one inset in from the left, and TextRect clips it to the line's rectangle.
    canvas.TextRect(Rect, Rect.Left + kTextInsetPx, Rect.Top, text);
}

void TargetList::DestBoxClick(plat::TObject*)
{
    const int index = DestBox_.GetItemIndex();
    // An index of -1 means no item is chosen. The upper bound keeps the array access in range.
    if (index < 0 || index >= kPresetTargetCount)
        return;
    const PresetTarget& target = PresetTargets[static_cast<std::size_t>(index)];
    settings_.DestLat = target.DestLat;
    settings_.DestLon = target.DestLon;
    // The item text equals the preset's ItemText because the list was filled from it.
    settings_.TargetName = DestBox_.Items().GetStrings(index);
    const plat::TPoint topLeft = TargetMarkerTopLeft(settings_.DestLat, settings_.DestLon);
    // Only the position changes; the marker keeps its size.
    CC_.SetBounds(topLeft.X, topLeft.Y, CC_.GetWidth(), CC_.GetHeight());
    // The prediction runs only after all of the settings and the marker have been updated.
    compute_();
}

}  // namespace skelda::app
