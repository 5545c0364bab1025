#pragma once

#include "grid/data/markup/TGridHtmlFile.h"
#include "grid/data/markup/TGridHtmlTable.h"
#include "grid/data/markup/TGridXmlFile.h"

namespace skelda::grid {

// The HTML and XML exchange of one grid, all on the grid's host.
struct TMarkupExchange {
    explicit TMarkupExchange(TMarkupHost& AHost) : Table(AHost), Html(AHost, Table), Xml(AHost) {}

    TGridHtmlTable Table;
    TGridHtmlFile Html;
    TGridXmlFile Xml;
};

}  // namespace skelda::grid
