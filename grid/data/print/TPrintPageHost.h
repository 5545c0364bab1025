#pragma once

#include "grid/painting/GridMiniHtml.h"
#include "grid/support/TGridLines.h"
#include "platform/system/DateTime.h"

#include <string>

namespace skelda::grid {

class TPrintSettings;

// What the page's header and footer ask of the grid besides its lines: the print settings,
// whether mini-HTML is recognised and how it is drawn, the page-number event and the time of
// printing.
class TPrintPageHost : public virtual TGridLines {
public:
    virtual const TPrintSettings& PrintSettings() const = 0;
    // Whether a title is read as mini-HTML at all.
    virtual bool EnableHTML() const = 0;
    // The grid's images, pictures, link colour and reading order for a mini-HTML title; the
    // page sets the print scale itself.
    virtual TGridHtmlRoles PrintHtmlRoles() = 0;
    // The grid's OnPrintGetPageNum: Text comes in as built and may be replaced. PageNum is the
    // page within its column band when the print has several bands, else the page of the run.
    virtual void PrintGetPageNum(int PageNum, int PageColNum, std::string& Text) = 0;
    // The local date and time printed in the header and footer.
    virtual plat::TDateTime PrintNow() const = 0;

protected:
    ~TPrintPageHost() = default;
};

}  // namespace skelda::grid
