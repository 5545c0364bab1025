#pragma once

namespace skelda::grid {

// The icon a cell's balloon title carries.
enum TBalloonIcon { biNone, biInfo, biWarning, biError };

}  // namespace skelda::grid
