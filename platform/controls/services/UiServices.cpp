/*
 * Each accessor reads its pointer from Env() on every call, so a service a test installs later is
 * seen at once. A null pointer raises EInvalidOperation naming the service: "timer" gives "No
 * timer service is installed".
 */
#include "platform/controls/services/UiServices.h"

#include "platform/core/Exception.h"
#include "platform/system/Environment.h"

namespace plat {

namespace {

// The service type is deduced from the environment field's pointer type.
template <typename Service>
Service& Installed(Service* Pointer, const char* Name)
{
    if (!Pointer)
        throw EInvalidOperation("No %s service is installed", {std::string(Name)});
    return *Pointer;
}

}  // namespace

ITimerService& Timers()
{
    return Installed(Env().Timers, "timer");
}

IMessageQueue& Messages()
{
    return Installed(Env().Messages, "message queue");
}

IDialogService& Dialogs()
{
    return Installed(Env().Dialogs, "dialog");
}

IPopupMenuService& Menus()
{
    return Installed(Env().Menus, "popup menu");
}

IDragDropService& Drags()
{
    return Installed(Env().Drags, "drag and drop");
}

IInputState& Input()
{
    return Installed(Env().Input, "input state");
}

}  // namespace plat
