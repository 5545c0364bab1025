/*
 * After a press, moves the focus to FocusControl when that control is a tab stop, can take focus
 * and lacks it. Otherwise it moves to the part itself under the same tests. If neither passes, the
 * focus stays where it is.
 */
#include "grid/editing/controls/ButtonFocus.h"

namespace skelda::grid {

void FocusAfterPress(plat::TWinControl& Part, const plat::TControlRef<plat::TWinControl>& FocusControl)
{
    plat::TWinControl* Target = FocusControl.Get();
    if (Target && Target->GetTabStop() && Target->CanFocus() && !Target->Focused())
        Target->SetFocus();
    else if (Part.GetTabStop() && !Part.Focused() && Part.CanFocus())
        Part.SetFocus();
}

}  // namespace skelda::grid
