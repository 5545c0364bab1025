/*
 * Answers the page header and footer code: settings, HTML switches and page-number text come from
 * the grid, and the current time from the environment's clock rather than the grid.
 */
#include "grid/model/hosts/TPrintPageHostAdapter.h"

#include "grid/model/TVezEzuzorEvad.h"
#include "platform/system/Clock.h"
#include "platform/system/Environment.h"

namespace skelda::grid {

const TPrintSettings& TPrintPageHostAdapter::PrintSettings() const { return FGrid.PrintSettings(); }
bool TPrintPageHostAdapter::EnableHTML() const { return FGrid.GetEnableHTML(); }
TGridHtmlRoles TPrintPageHostAdapter::PrintHtmlRoles() { return FGrid.PrintHtmlRoles(); }

void TPrintPageHostAdapter::PrintGetPageNum(int PageNum, int PageColNum, std::string& Text)
{
    FGrid.PrintGetPageNum(PageNum, PageColNum, Text);
}

plat::TDateTime TPrintPageHostAdapter::PrintNow() const
{
    return plat::Env().Clock->Now();
}

}  // namespace skelda::grid
