#pragma once

// The answers to the questions every host of the grid's interaction asks (TGridInteractionHost)
// that the shared answers cannot hold. Only the grid's own files include this.

#include "grid/model/hosts/TGridAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

// Other parts' hosts declare these names with other signatures (a cell's text by its real column,
// a mutable control look) or mean a real column by them (a block's base), so TGridAnswers leaves
// them out or answers them for real columns; every host that extends
// TGridInteractionHost asks them alike, so the adapters of the mouse, the keys, the editors and
// the hints take them from here.
template <class Host>
class TInteractionAnswers : public TGridAnswers<Host> {
public:
    using TGridAnswers<Host>::TGridAnswers;

    plat::TRect CellRect(int ADisplCol, int ARow) const override { return this->FGrid.CellRect(ADisplCol, ARow); }
    // The interaction speaks of displayed columns; the texts and blocks lie at real ones.
    std::string CellText(int ACol, int ARow) const override
    {
        return this->FGrid.GetCellText(this->FGrid.RealColIndex(ACol), ARow);
    }
    plat::TPoint BaseCell(int ADisplCol, int ADisplRow) const override
    {
        return this->DisplBaseCell(ADisplCol, ADisplRow);
    }
    bool IsMergedCell(int ADisplCol, int ADisplRow) const override
    {
        return this->DisplIsMergedCell(ADisplCol, ADisplRow);
    }
    const TControlLook& ControlLook() const override { return *this->FState.ControlLook; }
    bool FocusCell(int ACol, int ARow) override
    {
        return this->FGrid.FireAlive([&] { this->FGrid.FocusCell(ACol, ARow); });
    }
};

}  // namespace skelda::grid
