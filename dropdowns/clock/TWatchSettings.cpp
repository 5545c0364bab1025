/*
 * Each setter and Assign report to the OnChange listener through Changed. Assign copies Second and
 * TimeOffset silently, so it fires OnChange at most once, and only when Auto differs.
 */
#include "dropdowns/clock/TWatchSettings.h"

#include "platform/core/ChangeValue.h"

namespace skelda::dropdowns {

void TWatchSettings::Assign(const plat::TPersistent& Source)
{
    const auto* source = dynamic_cast<const TWatchSettings*>(&Source);
    if (!source) {
        plat::TPersistent::Assign(Source);
        return;
    }
    // Written straight to the fields: a source that differs only in Second or TimeOffset raises no
    // OnChange at all.
    FSeconds = source->FSeconds;
    FTimeOffset = source->FTimeOffset;
    SetAuto(source->FAuto);
}

void TWatchSettings::SetAuto(bool Value)
{
    if (plat::ChangeValue(FAuto, Value))
        Changed();
}

void TWatchSettings::SetSecond(bool Value)
{
    if (plat::ChangeValue(FSeconds, Value))
        Changed();
}

void TWatchSettings::SetTimeOffset(int Value)
{
    if (plat::ChangeValue(FTimeOffset, Value))
        Changed();
}

void TWatchSettings::Changed()
{
    // A missing listener is skipped, so the setters work before any OnChange is attached.
    if (OnChange)
        OnChange(this);
}

}  // namespace skelda::dropdowns
