#pragma once

#include "grid/editing/keyboard/TCharInputHost.h"
#include "grid/editing/keyboard/TKeyboardState.h"
#include "platform/controls/core/Messages.h"

#include <functional>

namespace skelda::grid {

// Typed characters: WM_CHAR decides whether a character opens the in-place editor with it, is
// swallowed or goes on to the library; the grid's KeyPress ends Escape and Enter and runs the
// type-ahead search, which makes current the first row whose sort-column text starts with what
// was typed.
//
// A handler stops at once when an event it fires frees the grid (its host answers false).
class TCharInput {
public:
    // The library's handling of the WM_CHAR being handled; answers whether the grid lives.
    using TInherited = std::function<bool()>;
    // The library's KeyPress with the key as it is now; answers whether the grid lives.
    using TInheritedKeyPress = std::function<bool(char32_t& Key)>;

    TCharInput(TCharInputHost& AHost, TKeyboardState& AState) : FHost(AHost), FState(AState) {}

    void WMChar(plat::TMessage& Message, const TInherited& Inherited);
    void KeyPress(char32_t& Key, const TInheritedKeyPress& Inherited);

private:
    // False: the handler ends.
    [[nodiscard]] bool RangeSelectAndEdit(plat::TMessage& Message, const TInherited& Inherited);
    [[nodiscard]] bool TypeIntoEditor(plat::TMessage& Message);
    // False when Enter was handled here (or the grid is gone); true when KeyPress goes on.
    [[nodiscard]] bool EnterAdvance(char32_t& Key);
    [[nodiscard]] bool IncrementalSearch(char32_t Key);
    bool Editing() const;

    TCharInputHost& FHost;
    TKeyboardState& FState;
};

}  // namespace skelda::grid
