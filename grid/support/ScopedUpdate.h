#pragma once

namespace skelda::grid {

// Holds a grid's update block for the span of a scope, so that the block ends however the work
// inside it ends. THost is any host interface with BeginUpdate and EndUpdate.
template <class THost>
class TScopedUpdate {
public:
    explicit TScopedUpdate(THost& AHost)
        : FHost(AHost)
    {
        FHost.BeginUpdate();
    }
    ~TScopedUpdate() { FHost.EndUpdate(); }
    TScopedUpdate(const TScopedUpdate&) = delete;
    TScopedUpdate& operator=(const TScopedUpdate&) = delete;

private:
    THost& FHost;
};

}  // namespace skelda::grid
