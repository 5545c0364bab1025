#pragma once

#include "grid/model/frame/TFrameHost.h"

#include <string>

namespace plat {
struct TMessage;
struct TNMDateTimeChange;
struct TNMTTDispInfo;
}  // namespace plat

namespace skelda::grid {

// The notifications the grid's child windows send it: the balloon tooltip asking for the text of
// the cell under the mouse, and the in-cell date picker telling of a new value. The balloon's
// text and title stay here until the next request, for the tooltip reads them after the answer.
class TGridNotifications {
public:
    explicit TGridNotifications(TFrameHost& AHost) : FHost(AHost) {}

    // WM_NOTIFY: false when the grid's default handling is to run as well; true, with nothing
    // touched after, when the owner freed the grid while answering.
    [[nodiscard]] bool WMNotify(plat::TMessage& Message);

private:
    // Whether the grid lives.
    [[nodiscard]] bool DateTimeChange(const plat::TNMDateTimeChange& Change);
    // False when the owner freed the grid, and this with it, in OnCellBalloon.
    [[nodiscard]] bool BalloonText(plat::TNMTTDispInfo& Info);

    TFrameHost& FHost;
    std::string FBalloonText;
    std::string FBalloonTitle;
};

}  // namespace skelda::grid
