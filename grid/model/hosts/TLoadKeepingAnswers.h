#pragma once

// How the grid keeps what a load replaces (TLoadKeeping), once for the host adapters of the parts
// that load, each of which derives from this class beside its part's host. Only the grid's own
// files include this.

#include "grid/support/TLoadKeeping.h"

namespace skelda::grid {

class TVezEzuzorEvad;

class TLoadKeepingAnswers : public virtual TLoadKeeping {
public:
    explicit TLoadKeepingAnswers(TVezEzuzorEvad& AGrid) : FKeepingGrid(AGrid) {}

    void KeepForLoad() override;
    void LoadCompleted() override;
    void LoadFailed() override;

protected:
    ~TLoadKeepingAnswers() = default;

private:
    TVezEzuzorEvad& FKeepingGrid;
};

}  // namespace skelda::grid
