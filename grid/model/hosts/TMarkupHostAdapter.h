#pragma once

// How the grid answers the HTML and XML files (TMarkupHost, grid/data/markup/) beyond the answers
// several parts share (TGridAnswers.h).

#include "grid/data/markup/TMarkupHost.h"
#include "grid/model/hosts/TGridAnswers.h"
#include "grid/settings/THTMLSettings.h"
#include "platform/graphics/TImageList.h"

#include <string>

namespace skelda::grid {

class TMarkupHostAdapter final : public TGridAnswers<TMarkupHost> {
public:
    using TGridAnswers::TGridAnswers;

    const THTMLSettings& HTMLSettings() const override { return FGrid.HTMLSettings(); }
    std::string XMLEncoding() const override { return FGrid.GetXMLEncoding(); }
    const TCellGraphic* CellGraphic(int ACol, int ARow) const override { return FGrid.GetCellGraphic(ACol, ARow); }
    plat::TImageList* GridImages(int ACol, int ARow) override { return FGrid.GetGridImages(ACol, ARow); }
    void CellsChanged(const plat::TRect& R) override { FGrid.CellsChanged(R); }
};

}  // namespace skelda::grid
