// The grid's answers to the exchange with office programs (TOfficeHost) that take more than a line.

#include "grid/model/hosts/TOfficeHostAdapter.h"

#include "grid/data/office/files/TFileOfficeServers.h"

namespace skelda::grid {

IOfficeServers& TOfficeHostAdapter::OfficeServers()
{
    if (!FGrid.FOfficeServers)
        FGrid.FOfficeServers = std::make_unique<TFileOfficeServers>();
    return *FGrid.FOfficeServers;
}

}  // namespace skelda::grid
