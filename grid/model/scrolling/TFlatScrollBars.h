#pragma once

#include "grid/model/scrolling/TScrollingHost.h"
#include "platform/graphics/FlatScrollBarLibrary.h"

#include <cstdint>

namespace skelda::grid {

// The grid's window bars as flat scroll bars. Each call looks its function up by name in the
// common-controls library, at the time of the call; without the library or the function nothing
// happens and the standard bars stay.
class TFlatScrollBars {
public:
    explicit TFlatScrollBars(TScrollingHost& AHost) : FHost(AHost) {}

    // Flat from now on when the library has the function.
    void Init();
    void Done();
    bool IsFlat() const { return FFlat; }
    void SetInfo(int ABar, const plat::SCROLLINFO& AInfo, bool ARedraw);
    // Only while flat.
    void SetProp(unsigned AIndex, std::intptr_t AValue, bool ARedraw);
    // Only while flat, and for a bar ScrollBars includes (SB_BOTH always passes).
    void Show(int ABar, bool AShow);
    // While flat and the bar is one ScrollBars includes: the window bar's state, redrawn.
    void SyncVertical();
    void SyncHorizontal();

    // The look by ScrollType (ssMetro sets none), ScrollColor unless clNone, ScrollWidth.
    void ApplyStyle();
    void ApplyColor();
    void ApplyWidth();
    // The look, then each bar shown and synchronised when its lines do not all fit, else hidden.
    void Update();

private:
    template <typename TFunction, typename... TArgs>
    bool Call(const char* AName, TArgs... AArgs);
    void Sync(int ABar);
    bool Includes(int ABar) const;

    TScrollingHost& FHost;
    bool FFlat = false;
};

}  // namespace skelda::grid
