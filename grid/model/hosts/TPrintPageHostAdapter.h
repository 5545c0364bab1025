#pragma once

// How the grid answers the printed page's header and footer (TPrintPageHost, grid/data/print/).

#include "grid/data/print/TPrintPageHost.h"
#include "grid/model/hosts/TGridLinesAnswers.h"

#include <string>

namespace skelda::grid {

class TPrintPageHostAdapter final : public TPrintPageHost, public TGridLinesAnswers {
public:
    using TGridLinesAnswers::TGridLinesAnswers;

    const TPrintSettings& PrintSettings() const override;
    bool EnableHTML() const override;
    TGridHtmlRoles PrintHtmlRoles() override;
    void PrintGetPageNum(int PageNum, int PageColNum, std::string& Text) override;
    plat::TDateTime PrintNow() const override;
};

}  // namespace skelda::grid
