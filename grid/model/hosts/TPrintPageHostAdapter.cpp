// The grid's answers to the printed page's header and footer (TPrintPageHost) that take more than a
// line.

#include "grid/model/hosts/TPrintPageHostAdapter.h"

#include "platform/system/Clock.h"
#include "platform/system/Environment.h"

namespace skelda::grid {

plat::TDateTime TPrintPageHostAdapter::PrintNow() const
{
    return plat::Env().Clock->Now();
}

}  // namespace skelda::grid
