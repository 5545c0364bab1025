/*
 * Works out at construction the control that Tab would move the focus to next. It keeps references
 * to both controls that learn of frees, so after the Tab step TakeOverIfGone can hand the focus to
 * the successor if the original control was freed.
 */
#include "grid/support/TTabSuccessor.h"

#include "platform/controls/core/KeyboardFocus.h"

#include <algorithm>
#include <vector>

namespace skelda::grid {

TTabSuccessor::TTabSuccessor(plat::TWinControl& AControl, bool AForward) : FControl(&AControl)
{
    plat::TWinControl* Top = &AControl;
    // Climbs to the top-level parent, whose tab order list spans the whole window.
    while (Top->GetParent())
        Top = Top->GetParent();
    std::vector<plat::TWinControl*> Order;
    Top->GetTabOrderList(Order);
    const auto Own = std::find(Order.begin(), Order.end(), &AControl);
    if (Own == Order.end())
        return;
    const auto Count = static_cast<long>(Order.size());
    const long At = Own - Order.begin();
    for (long Step = 1; Step < Count; ++Step) {
        // Wraps around in both directions. With 5 controls and the own one at 4, forward step 1
        // gives (5 % 5 + 5) % 5 = 0. Backward from 0, step 1 gives (-1 % 5 + 5) % 5 = 4.
        plat::TWinControl* Candidate = Order[static_cast<std::size_t>(((AForward ? At + Step : At - Step) % Count + Count) % Count)];
        if (!AControl.ContainsControl(Candidate) && Candidate->GetTabStop() && Candidate->CanFocus()) {
            FSuccessor = plat::TControlRef<plat::TWinControl>(Candidate);
            return;
        }
    }
}

void TTabSuccessor::TakeOverIfGone() const
{
    plat::TWinControl* Successor = FSuccessor.Get();
    // FControl reads as null only once the control is freed. A focused control, or a successor
    // that cannot take the focus, leaves things as they are.
    if (FControl || !Successor || plat::GetKeyboardFocus() || !Successor->CanFocus())
        return;
    Successor->SetFocus();
}

}  // namespace skelda::grid
