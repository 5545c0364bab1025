/*
 * Keeps one process-wide table of popup menu calls: SetPopupMenuCalls copies a table over it, and
 * GetPopupMenuCalls returns it, with both entries null until then.
 */
#include "platform/controls/core/PopupMenuCalls.h"

namespace plat {

namespace {

TPopupMenuCalls& Installed()
{
    static TPopupMenuCalls calls;
    return calls;
}

}  // namespace

void SetPopupMenuCalls(const TPopupMenuCalls& Calls)
{
    Installed() = Calls;
}

const TPopupMenuCalls& GetPopupMenuCalls()
{
    return Installed();
}

}  // namespace plat
