#pragma once

// How the grid answers the header texts (THeaderTextsHost, grid/model/).

#include "grid/model/THeaderTextsHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"

#include <string>

namespace skelda::grid {

class THeaderTextsHostAdapter final : public THeaderTextsHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    bool IsDesigning() const override;
    void SetCellText(TRealCol ACol, TShownRow ARow, const std::string& Value) override;
    void ColumnHeadersChanged() override;
};

}  // namespace skelda::grid
