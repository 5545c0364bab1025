#pragma once

namespace skelda::grid {

class TSizingHost;

// Sizes the control to its cells: its client area takes the sum of the column widths, of the
// row heights, or both (without scroll bars while it does).
class TControlSizing {
public:
    explicit TControlSizing(TSizingHost& AHost)
        : FHost(AHost)
    {
    }

    void SizeToCols();
    void SizeToRows();
    void SizeToCells();

private:
    TSizingHost& FHost;
};

}  // namespace skelda::grid
