#pragma once

// How the grid answers the header texts (THeaderTextsHost, grid/model/) beyond the answers several
// parts share (TGridAnswers.h).

#include "grid/model/THeaderTextsHost.h"
#include "grid/model/hosts/TGridAnswers.h"

namespace skelda::grid {

class THeaderTextsHostAdapter final : public TGridAnswers<THeaderTextsHost> {
public:
    using TGridAnswers::TGridAnswers;

    void ColumnHeadersChanged() override { FGrid.ColumnHeadersChanged(); }
};

}  // namespace skelda::grid
