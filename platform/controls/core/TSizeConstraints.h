#pragma once

#include "platform/controls/core/ControlTypes.h"
#include "platform/core/TPersistent.h"

#include <functional>
#include <string>

namespace plat {

// The smallest and largest size, in pixels, a control may take; 0 is no limit and negative
// values count as 0. The limits never cross: a maximum set below the minimum takes the minimum
// down with it, a minimum set above the maximum takes the maximum up. A change calls the owner
// back first (which brings its present size within the limits), then OnChange.
class TSizeConstraints : public TPersistent {
public:
    explicit TSizeConstraints(std::function<void()> OwnerChanged) : FOwnerChanged(std::move(OwnerChanged)) {}
    std::string ClassName() const override { return "TSizeConstraints"; }

    int GetMinWidth() const { return FMinWidth; }
    int GetMinHeight() const { return FMinHeight; }
    int GetMaxWidth() const { return FMaxWidth; }
    int GetMaxHeight() const { return FMaxHeight; }
    void SetMinWidth(int Value);
    void SetMinHeight(int Value);
    void SetMaxWidth(int Value);
    void SetMaxHeight(int Value);

    // The size within the limits.
    int ConstrainWidth(int WidthPx) const { return Constrain(WidthPx, FMinWidth, FMaxWidth); }
    int ConstrainHeight(int HeightPx) const { return Constrain(HeightPx, FMinHeight, FMaxHeight); }

    void Assign(const TPersistent& Source) override;

    TNotifyEvent OnChange;

private:
    static int Constrain(int SizePx, int MinPx, int MaxPx);
    void SetMin(int& Min, int& Max, int Value);
    void SetMax(int& Min, int& Max, int Value);
    void Changed();

    std::function<void()> FOwnerChanged;
    int FMinWidth = 0;
    int FMinHeight = 0;
    int FMaxWidth = 0;
    int FMaxHeight = 0;
};

}  // namespace plat
