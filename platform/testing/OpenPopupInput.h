#pragma once

namespace plat::testing {

// Input to the popup of Qt's that is open (a combo's list, a date picker's calendar), as the
// window system hands it there: the popup takes the keys and the mouse while it shows.

// A key press to the popup's focused widget; nothing when no popup is open.
void PressKeyInOpenPopup(int QtKey);

// A click on line Row of the open popup's list, or on a day of the Row-th week of its
// calendar (the fourth day column). It waits out the double-click time first: a release within
// it of the press that opened the list only ends that press. False when no list shows.
bool ClickLineOfOpenPopup(int Row);

}  // namespace plat::testing
