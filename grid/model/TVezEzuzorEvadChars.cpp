// Characters: WM_CHAR, the KeyPress override and the grid's answers to TCharInputHost.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/editing/keyboard/TCharInput.h"
#include "grid/model/TVezEzuzorEvadInteractionHost.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "foundation/text/LocaleSettings.h"

namespace skelda::grid {

void TVezEzuzorEvad::WMChar(plat::TMessage& Message)
{
    TCharInput(*FInteraction, *FKeyboard).WMChar(Message, InheritedHandler(Message));
}

void TVezEzuzorEvad::KeyPress(char32_t& Key)
{
    TCharInput(*FInteraction, *FKeyboard).KeyPress(Key, [this](char32_t& K) {
        return FireAlive([&] { TBaseGrid::KeyPress(K); });
    });
}

// ---- TCharInputHost --------------------------------------------------------------------------------

char32_t TVezEzuzorEvad::TInteractionHost::DecimalSeparator() const
{
    return static_cast<unsigned char>(UtilDecimalSeparator());
}

bool TVezEzuzorEvad::TInteractionHost::FireKeyPress(char32_t& Key)
{
    if (!FGrid.OnKeyPress)
        return true;
    return FGrid.FireAlive([&] { FGrid.OnKeyPress(&FGrid, Key); });
}

bool TVezEzuzorEvad::TInteractionHost::AdvanceToNextCell(int ACol, int ARow, bool DoEdit, bool Again, bool Forward,
                                                         bool AutoEdit, bool Force)
{
    return FGrid.FireAlive([&] { FGrid.AdvanceToNextCell(ACol, ARow, DoEdit, Again, Forward, AutoEdit, Force); });
}

}  // namespace skelda::grid
