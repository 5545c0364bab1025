#pragma once

#include "platform/controls/core/Messages.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace plat {

class TWinControl;

// A window hook of the user-interface thread (the system's WH_CALLWNDPROC): it sees every
// message sent to a windowed control, before the control handles it, and cannot change it.
// The hook stays until its registration goes; hooks may be added and dropped while one runs.
using TCallWndProcHook = std::function<void(TWinControl& Window, const TMessage& Message)>;

class TWindowHookRegistration {
public:
    TWindowHookRegistration() = default;
    explicit TWindowHookRegistration(std::uint64_t Id) : FId(Id) {}
    TWindowHookRegistration(TWindowHookRegistration&& Other) noexcept : FId(std::exchange(Other.FId, 0)) {}
    TWindowHookRegistration& operator=(TWindowHookRegistration&& Other) noexcept;
    ~TWindowHookRegistration();

private:
    std::uint64_t FId = 0;
};

[[nodiscard]] TWindowHookRegistration SetCallWndProcHook(TCallWndProcHook Hook);

// For the control layer's message sending: whether any hook is set, and passing a message on
// to all of them.
bool CallWndProcHooksSet();
void CallWndProcHooks(TWinControl& Window, const TMessage& Message);

}  // namespace plat
