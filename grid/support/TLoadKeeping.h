#pragma once

namespace skelda::grid {

// What a load asks of its grid so that it completes or leaves the grid as it was (RunWholeLoad,
// ImportRun.h): the grid keeps what the load replaces until it completes. While a load keeps, the
// grid notes the counts, the fixed lines and the widths as the load found them, and the former
// text of every cell the load writes within the lines the grid held (a hidden row's too) and
// the rows it exchanges; a cell past those lines was empty.
class TLoadKeeping {
public:
    // From now on the grid keeps what the load replaces. Loads may nest (an owner's handler may
    // start one): each keeps its own.
    virtual void KeepForLoad() = 0;
    // The load completed: what was kept goes (to the load around it, when one keeps too).
    virtual void LoadCompleted() = 0;
    // The load failed: the grid gets back what was kept, the last step undone first, then its
    // counts, fixed lines and widths; the lines past the counts it held are emptied.
    virtual void LoadFailed() = 0;

protected:
    ~TLoadKeeping() = default;
};

}  // namespace skelda::grid
