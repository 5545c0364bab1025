#pragma once

// A grid without cells for the balloons: cell objects in a map, merged blocks as a map from a
// cell to its base cell, and a plain window standing for the grid's.

#include "grid/editing/hints/TBalloonHost.h"
#include "grid/settings/TBalloonSettings.h"
#include "grid/support/TCellGraphic.h"
#include "platform/controls/core/TCustomControl.h"

#include <map>
#include <memory>
#include <utility>

namespace skelda::grid::testing {

class FakeBalloonGrid : public TBalloonHost {
public:
    std::map<std::pair<int, int>, std::unique_ptr<TCellGraphic>> Objects;
    std::map<std::pair<int, int>, std::pair<int, int>> BaseOf;
    TBalloonSettings Settings;
    plat::TWinControl* Window = nullptr;
    bool IsLoading = false;

    TCellGraphic& Add(int ACol, int ARow, TCellType Kind)
    {
        TCellGraphic* Graphic = CreateCellGraphic(ACol, ARow);
        Graphic->SetCellType(Kind);
        return *Graphic;
    }

    TCellGraphic* CellGraphic(int ACol, int ARow) override
    {
        const auto It = Objects.find({ACol, ARow});
        return It == Objects.end() ? nullptr : It->second.get();
    }
    TCellGraphic* BaseBalloon(int ACol, int ARow) override
    {
        const auto It = BaseOf.find({ACol, ARow});
        TCellGraphic* Base =
            It == BaseOf.end() ? CellGraphic(ACol, ARow) : CellGraphic(It->second.first, It->second.second);
        return Base && Base->GetCellType() == ctBalloon ? Base : nullptr;
    }
    TCellGraphic* CreateCellGraphic(int ACol, int ARow) override
    {
        if (ACol < 0 || ARow < 0)
            return nullptr;
        auto& Slot = Objects[{ACol, ARow}];
        Slot = std::make_unique<TCellGraphic>();
        return Slot.get();
    }
    void RemoveCellGraphic(int ACol, int ARow) override { Objects.erase({ACol, ARow}); }
    plat::TWinControl* ToolWindow() override { return Window; }
    bool Loading() const override { return IsLoading; }
    const TBalloonSettings& BalloonSettings() const override { return Settings; }
};

}  // namespace skelda::grid::testing
