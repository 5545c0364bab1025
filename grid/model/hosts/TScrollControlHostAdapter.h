#pragma once

// How the grid answers the metro scroll bars (TScrollControlHost, grid/controls/).

#include "grid/controls/TScrollControlHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"

namespace skelda::grid {

class TScrollControlHostAdapter final : public TScrollControlHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    void SetTopRow(TShownRow ARow) override;
    void SetLeftCol(TShownCol ACol) override;
    int RowHeight(TShownRow ARow) const override;
    int ColWidth(TShownCol ACol) const override;
};

}  // namespace skelda::grid
