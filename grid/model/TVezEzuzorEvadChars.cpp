// Characters: WM_CHAR and the KeyPress override; the grid answers TCharInputHost in
// hosts/TCharInputHostAdapter.

#include "grid/model/TVezEzuzorEvad.h"

#include "grid/editing/keyboard/TCharInput.h"
#include "grid/model/hosts/TCharInputHostAdapter.h"
#include "grid/model/TVezEzuzorEvadState.h"
#include "foundation/text/LocaleSettings.h"

namespace skelda::grid {

using namespace foundation;

void TVezEzuzorEvad::WMChar(plat::TMessage& Message)
{
    TCharInput(*FState->CharInputHost, *FKeyboard).WMChar(Message, InheritedHandler(Message));
}

void TVezEzuzorEvad::KeyPress(char32_t& Key)
{
    TCharInput(*FState->CharInputHost, *FKeyboard).KeyPress(Key, [this](char32_t& K) {
        return FireAlive([&] { TBaseGrid::KeyPress(K); });
    });
}

}  // namespace skelda::grid
