/*
 * Keeps four size limits and clamps sizes to them. Every setter goes through SetMin or SetMax.
 * These raise a negative value to 0, return early on an unchanged value, move the opposite limit
 * along when the two would cross, and then report through Changed.
 */
#include "platform/controls/core/TSizeConstraints.h"

#include <algorithm>

namespace plat {

void TSizeConstraints::SetMinWidth(int Value)
{
    SetMin(FMinWidth, FMaxWidth, Value);
}

void TSizeConstraints::SetMinHeight(int Value)
{
    SetMin(FMinHeight, FMaxHeight, Value);
}

void TSizeConstraints::SetMaxWidth(int Value)
{
    SetMax(FMinWidth, FMaxWidth, Value);
}

void TSizeConstraints::SetMaxHeight(int Value)
{
    SetMax(FMinHeight, FMaxHeight, Value);
}

// A maximum of 0 skips the upper clamp, and the minimum is applied last. Example: size 300 with
// min 50 and max 200 gives 200; with max 0 it stays 300; size 20 gives 50.
int TSizeConstraints::Constrain(int SizePx, int MinPx, int MaxPx)
{
    if (MaxPx > 0)
        SizePx = std::min(SizePx, MaxPx);
    return std::max(SizePx, MinPx);
}

void TSizeConstraints::SetMin(int& Min, int& Max, int Value)
{
    Value = std::max(Value, 0);
    if (Value == Min)
        return;
    Min = Value;
    // Example: max 100 and a new min of 150 raise max to 150. A max of 0 means no limit and is
    // left alone.
    if (Max > 0 && Max < Min)
        Max = Min;
    Changed();
}

void TSizeConstraints::SetMax(int& Min, int& Max, int Value)
{
    Value = std::max(Value, 0);
    if (Value == Max)
        return;
    Max = Value;
    if (Max > 0 && Min > Max)
        Min = Max;
    Changed();
}

void TSizeConstraints::Assign(const TPersistent& Source)
{
    const auto* constraints = dynamic_cast<const TSizeConstraints*>(&Source);
    if (!constraints) {
        TPersistent::Assign(Source);
        return;
    }
    // The four values are copied as they are, and a single Changed follows for all of them.
    FMinWidth = constraints->FMinWidth;
    FMinHeight = constraints->FMinHeight;
    FMaxWidth = constraints->FMaxWidth;
    FMaxHeight = constraints->FMaxHeight;
    Changed();
}

void TSizeConstraints::Changed()
{
    if (FOwnerChanged)
        FOwnerChanged();
    if (OnChange)
        OnChange(this);
}

}  // namespace plat
