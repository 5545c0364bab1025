/*
 * Keeps the call-window-procedure hooks as (id, hook) pairs, with ids drawn from a counter that
 * starts at 1, and passes messages to them. SetCallWndProcHook appends a hook and returns a
 * registration holding its id. The destructor or move assignment of that registration removes the
 * entry with that id, and id 0 marks a registration that holds nothing.
 */
#include "platform/controls/core/WindowHooks.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace plat {

namespace {

struct TCallWndProcHooks {
    std::vector<std::pair<std::uint64_t, std::shared_ptr<TCallWndProcHook>>> Hooks;
    std::uint64_t NextId = 1;
};

TCallWndProcHooks& Hooks()
{
    static TCallWndProcHooks hooks;
    return hooks;
}

}  // namespace

TWindowHookRegistration& TWindowHookRegistration::operator=(TWindowHookRegistration&& Other) noexcept
{
    if (this != &Other) {
        // The old registration is moved into a temporary, so its hook is removed when the
        // temporary goes at the end of the block.
        TWindowHookRegistration old(std::move(*this));
        FId = std::exchange(Other.FId, 0);
    }
    return *this;
}

TWindowHookRegistration::~TWindowHookRegistration()
{
    if (FId != 0)
        std::erase_if(Hooks().Hooks, [this](const auto& entry) { return entry.first == FId; });
}

TWindowHookRegistration SetCallWndProcHook(TCallWndProcHook Hook)
{
    TCallWndProcHooks& hooks = Hooks();
    const std::uint64_t id = hooks.NextId++;
    hooks.Hooks.emplace_back(id, std::make_shared<TCallWndProcHook>(std::move(Hook)));
    return TWindowHookRegistration(id);
}

bool CallWndProcHooksSet()
{
    return !Hooks().Hooks.empty();
}

void CallWndProcHooks(TWinControl& Window, const TMessage& Message)
{
    // A copy: a hook may set or drop hooks while it runs; one dropped stays whole until it
    // returns.
    const auto hooks = Hooks().Hooks;
    for (const auto& entry : hooks) {
        const auto id = entry.first;
        // Read again on each pass: a hook dropped by an earlier hook in this call is skipped, and
        // a hook added during the call is absent from the copy.
        const auto& current = Hooks().Hooks;
        if (std::any_of(current.begin(), current.end(), [id](const auto& other) { return other.first == id; }))
            (*entry.second)(Window, Message);
    }
}

}  // namespace plat
