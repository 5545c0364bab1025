// The grid's keys: the key table, the wrapping rules and the key release, rows inserted,
// deleted and appended from the keyboard.

#include "grid/editing/keyboard/TKeyNavigation.h"
#include "grid/model/TVezEzuzorEvad.h"
#include "grid/model/hosts/TKeyNavigationHostAdapter.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "grid/controls/TSearchPanel.h"
#include "grid/settings/TFloatingFooter.h"
#include "grid/settings/TSearchFooter.h"
#include "grid/support/OnExit.h"
#include "foundation/text/TextKinds.h"
#include "foundation/HtmlControlTags.h"
#include "platform/controls/core/VirtualKeys.h"
#include "platform/controls/core/InputQueries.h"
#include "platform/controls/core/Messages.h"
#include "platform/controls/core/TControl.h"
#include "platform/controls/forms/TForm.h"
#include "platform/controls/standard/TEdit.h"

#include <algorithm>

namespace skelda::grid {

using namespace foundation;

int TVezEzuzorEvad::NumLeadingFixedCols()
{
    // Without fixed columns, column 0 of an outline holds the node glyphs, where it shows.
    if (GetFixedCols() == 0 && HasNodes() && !IsHiddenColumn(0))
        return 1;
    return GetFixedCols();
}

int TVezEzuzorEvad::NumVisibleFixedRightCols() const
{
    const int All = GetAllColCount();
    int Visible = GetFixedRightCols();
    for (int RealC = std::max(0, All - GetFixedRightCols()); RealC < All; ++RealC)
        if (IsHiddenColumn(RealC))
            --Visible;
    return Visible;
}

bool TVezEzuzorEvad::IsLastNormalRow() const
{
    return GetRow() == GetRowCount() - GetFixedFooters() - 1
           || (FState->FloatingFooter->GetVisible() && GetRow() == GetRowCount() - 2);
}

void TVezEzuzorEvad::GotoFirstRow()
{
    SetRow(GetFixedRows());
}

// ---- The key messages and overrides -----------------------------------------------------------

void TVezEzuzorEvad::WMKeyDown(plat::TMessage& Message)
{
    plat::TShiftState Shift;
    if (plat::GetKeyState(plat::VK_CONTROL) < 0)
        Shift.Include(plat::ssCtrl);
    if (plat::GetKeyState(plat::VK_SHIFT) < 0)
        Shift.Include(plat::ssShift);
    if (plat::GetKeyState(plat::VK_MENU) < 0)
        Shift.Include(plat::ssAlt);
    const plat::TControlRef<> Alive(this);
    plat::TMessage* const Outer = FState->KeyMessage;
    FState->KeyMessage = &Message;
    // The message is gone once the handler returns, also when an owner's handler raises.
    TOnExit Forget([&] {
        if (Alive)
            FState->KeyMessage = Outer;
    });
    const int Result =
        TKeyNavigation(*FState->KeyNavigationHost, *FKeyboard).WMKeyDown(plat::TWMKey(Message).CharCode(), Shift);
    if (Result != 0)
        Message.Result = Result;
}

void TVezEzuzorEvad::KeyDown(unsigned& Key, plat::TShiftState Shift)
{
    TKeyNavigation(*FState->KeyNavigationHost, *FKeyboard).KeyDown(Key, Shift);
}

void TVezEzuzorEvad::KeyUp(unsigned& Key, plat::TShiftState Shift)
{
    TKeyNavigation(*FState->KeyNavigationHost, *FKeyboard).KeyUp(Key, Shift);
}

}  // namespace skelda::grid
