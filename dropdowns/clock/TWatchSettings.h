#pragma once

#include "platform/core/TPersistent.h"

#include <functional>

namespace skelda::dropdowns {

// How the clock runs: its own time, or (Auto) the running time of day shifted by TimeOffset
// minutes, with or without the second hand. A setter that changes its value reports it through
// OnChange.
class TWatchSettings : public plat::TPersistent {
public:
    std::string ClassName() const override { return "TWatchSettings"; }

    // From other settings: Second and TimeOffset quietly, then Auto through its setter, so a
    // listener sees the new offset when Auto changes. Other sources go the generic way.
    void Assign(const plat::TPersistent& Source) override;

    bool GetAuto() const { return FAuto; }
    void SetAuto(bool Value);
    // Draw the second hand in Auto mode.
    bool GetSecond() const { return FSeconds; }
    void SetSecond(bool Value);
    // Minutes added to the time of day in Auto mode.
    int GetTimeOffset() const { return FTimeOffset; }
    void SetTimeOffset(int Value);

    std::function<void(plat::TObject* Sender)> OnChange;

private:
    void Changed();

    bool FAuto = false;
    bool FSeconds = true;
    int FTimeOffset = 0;
};

}  // namespace skelda::dropdowns
