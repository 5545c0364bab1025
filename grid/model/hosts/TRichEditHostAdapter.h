#pragma once

// How the grid answers the rich-text cells (TRichEditHost, grid/editing/richtext/) beyond the
// answers several parts share (TGridAnswers.h).

#include "grid/editing/richtext/TRichEditHost.h"
#include "grid/editing/richtext/ZIzoZudiZiru.h"
#include "grid/model/hosts/TGridAnswers.h"
#include "grid/settings/TControlLook.h"

#include <string>

namespace skelda::grid {

class TRichEditHostAdapter final : public TGridAnswers<TRichEditHost> {
public:
    using TGridAnswers::TGridAnswers;

    plat::TRect CellRect(int ADisplCol, int ARow) const override { return FGrid.CellRect(ADisplCol, ARow); }
    std::string CellText(int ACol, int ARow) const override
    {
        return FGrid.GetCellText(FGrid.RealColIndex(ACol), ARow);
    }
    const TControlLook& ControlLook() const override { return *FState.ControlLook; }
    bool FocusCell(int ACol, int ARow) override { return FGrid.FireAlive([&] { FGrid.FocusCell(ACol, ARow); }); }
    ZIzoZudiZiru& InplaceRichEditor() override;
    const plat::TWinControl* InplaceRichEdit() const override;
    bool FireEndRowSize(int ARow) override;
    bool InvokedFocusChange() const override;
    bool WriteCellText(int ACol, int ARow, const std::string& Value) override;
};

}  // namespace skelda::grid
