#pragma once

#include "grid/editing/hints/BalloonTypes.h"
#include "grid/editing/hints/TBalloonHost.h"

#include <string>

namespace skelda::grid {

// The balloon data of cells: a balloon object (ctBalloon) of its own, or a balloon attached to a
// check box, data check box or radio button, which stays what it is. The data is a two-line
// string list (title, text) the cell object owns, the icon in CellIndex; CellAngle 1 marks an
// attached balloon. Outside the grid nothing happens.
class TBalloonCells {
public:
    explicit TBalloonCells(TBalloonHost& AHost) : FHost(AHost) {}

    // A cell with an object of another kind (a balloon too) keeps it and gets no balloon.
    void AddBalloon(TRealCol ACol, TShownRow ARow, const std::string& Title, const std::string& Text,
                    TBalloonIcon Icon);
    void RemoveBalloon(TRealCol ACol, TShownRow ARow);
    // The base cell holds a balloon object (an attached balloon does not count).
    [[nodiscard]] bool HasBalloon(TRealCol ACol, TShownRow ARow);
    // The cell shows a balloon of its own, object or attached; then Title, Text and Icon.
    [[nodiscard]] bool IsBalloon(TRealCol ACol, TShownRow ARow, std::string& Title, std::string& Text,
                                 TBalloonIcon& Icon);

private:
    TBalloonHost& FHost;
};

}  // namespace skelda::grid
