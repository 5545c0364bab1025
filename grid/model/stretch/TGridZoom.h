#pragma once

namespace skelda::grid {

class TStretchHost;

// The zoom step: cell fonts grow by ZoomFactor points, and the lines grow with them.
class TGridZoom {
public:
    explicit TGridZoom(TStretchHost& AHost)
        : FHost(AHost)
    {
    }

    static constexpr int MinFactor = -10;
    static constexpr int MaxFactor = 10;

    // A step that would take ZoomFactor outside MinFactor .. MaxFactor does nothing. Otherwise
    // ZoomFactor grows by AStep, and every column and row whose size is positive and stays
    // positive grows by AStep pixels; the proportional bars are computed once afterwards.
    void Zoom(int AStep);

private:
    TStretchHost& FHost;
};

}  // namespace skelda::grid
