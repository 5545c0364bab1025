/*
 * Balloon cell objects live in Objects, keyed by the (column, row) index pair and owned there, so
 * CreateCellGraphic, CellGraphic and RemoveCellGraphic all act on one map. BaseBalloon first moves
 * a cell to its merged block's base through TFakeGridLines' BaseCell, and answers only with an
 * object of type ctBalloon. ToolWindow, Loading and BalloonSettings simply return fields a test
 * sets; Window stays null until a test gives it a control.
 */
#pragma once

// A grid without cells for the balloons: cell objects in a map by stored cell, merged blocks as
// the lines keep them, and a plain window standing for the grid's.

#include "grid/editing/hints/TBalloonHost.h"
#include "grid/settings/TBalloonSettings.h"
#include "grid/support/TCellGraphic.h"
#include "platform/controls/core/TCustomControl.h"
#include "tests/grid/support/FakeGridLines.h"

#include <map>
#include <memory>
#include <utility>

namespace skelda::grid::testing {

class FakeBalloonGrid : public TBalloonHost, public TFakeGridLines {
public:
    FakeBalloonGrid() : TFakeGridLines(6, 6) {}

    std::map<std::pair<int, int>, std::unique_ptr<TCellGraphic>> Objects;
    TBalloonSettings Settings;
    plat::TWinControl* Window = nullptr;
    bool IsLoading = false;

    // Makes the object through CreateCellGraphic, so it lands in Objects, then sets its cell type.
    TCellGraphic& Add(TRealCol ACol, TShownRow ARow, TCellType Kind)
    {
        TCellGraphic* Graphic = CreateCellGraphic(ACol, ARow);
        Graphic->SetCellType(Kind);
        return *Graphic;
    }

    TCellGraphic* CellGraphic(TRealCol ACol, TShownRow ARow) override
    {
        const auto It = Objects.find({ACol.Index(), ARow.Index()});
        return It == Objects.end() ? nullptr : It->second.get();
    }
    TCellGraphic* BaseBalloon(TRealCol ACol, TShownRow ARow) override
    {
        const TStoredCell Base = BaseCell(ACol, ARow);
        TCellGraphic* Graphic = CellGraphic(Base.Col, Base.Row);
        return Graphic && Graphic->GetCellType() == ctBalloon ? Graphic : nullptr;
    }
    // Negative indices give null. Making an object where one already exists replaces it, and the
    // old one is destroyed with its unique_ptr.
    TCellGraphic* CreateCellGraphic(TRealCol ACol, TShownRow ARow) override
    {
        if (ACol.Index() < 0 || ARow.Index() < 0)
            return nullptr;
        auto& Slot = Objects[{ACol.Index(), ARow.Index()}];
        Slot = std::make_unique<TCellGraphic>();
        return Slot.get();
    }
    // Erasing a cell without an object does nothing.
    void RemoveCellGraphic(TRealCol ACol, TShownRow ARow) override { Objects.erase({ACol.Index(), ARow.Index()}); }
    plat::TWinControl* ToolWindow() override { return Window; }
    bool Loading() const override { return IsLoading; }
    const TBalloonSettings& BalloonSettings() const override { return Settings; }
};

}  // namespace skelda::grid::testing
