#pragma once

// How the grid answers the printed page's header and footer (TPrintPageHost, grid/data/print/)
// beyond the answers several parts share (TGridAnswers.h).

#include "grid/data/print/TPrintPageHost.h"
#include "grid/model/hosts/TGridAnswers.h"

#include <string>

namespace skelda::grid {

class TPrintPageHostAdapter final : public TGridAnswers<TPrintPageHost> {
public:
    using TGridAnswers::TGridAnswers;

    void PrintGetPageNum(int PageNum, int PageColNum, std::string& Text) override
    {
        FGrid.PrintGetPageNum(PageNum, PageColNum, Text);
    }
    plat::TDateTime PrintNow() const override;
};

}  // namespace skelda::grid
