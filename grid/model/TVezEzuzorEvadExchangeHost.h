#pragma once

// How the string grid answers the HTML and XML exchange and the exchange with office programs.
// Kept apart from THost, which answers the grid's other parts; only the grid's own files include
// this.

#include "grid/data/markup/TMarkupHost.h"
#include "grid/data/office/TOfficeHost.h"
#include "grid/model/TVezEzuzorEvad.h"

namespace skelda::grid {

class TVezEzuzorEvad::TExchangeHost final : public TMarkupHost, public TOfficeHost {
public:
    explicit TExchangeHost(TVezEzuzorEvad& AGrid)
        : FGrid(AGrid)
    {
    }

    // [markup: begin]
    // [markup: end]

    // [office: begin]
    // [office: end]

private:
    TVezEzuzorEvad& FGrid;
};

}  // namespace skelda::grid
