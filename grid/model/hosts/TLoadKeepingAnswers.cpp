/*
 * Forwards each of the three load-keeping calls, unchanged, to the grid given at construction.
 */
#include "grid/model/hosts/TLoadKeepingAnswers.h"

#include "grid/model/TVezEzuzorEvad.h"

namespace skelda::grid {

void TLoadKeepingAnswers::KeepForLoad() { FKeepingGrid.KeepForLoad(); }
void TLoadKeepingAnswers::LoadCompleted() { FKeepingGrid.LoadCompleted(); }
void TLoadKeepingAnswers::LoadFailed() { FKeepingGrid.LoadFailed(); }

}  // namespace skelda::grid
