#pragma once

#include "grid/support/GridLines.h"
#include "platform/core/Types.h"

namespace skelda::grid {

class TSizingHost;
struct TSizingSettings;

// The room a cell's content needs, in the cell's font raised by ZoomFactor and within the cell's
// rectangle less the text inset: plain and multi-line text, word-wrapped text, mini-HTML (laid
// out without drawing), rich text (laid out in the cell's width) and turned text (its bounding
// box). The room of the cell's object is not part of it.
class TCellContentMeasure {
public:
    explicit TCellContentMeasure(TSizingHost& AHost)
        : FHost(AHost)
    {
    }

    // VS measures the text wrapped at word boundaries within the cell's width; SB leaves room
    // for a scroll bar at the cell's right edge.
    plat::TSize GetCellTextSize(TRealCol ACol, TShownRow ARow, bool VS, bool SB);
    // The same in the cell's rectangle at the column ADisplCol, with the settings the caller took.
    plat::TSize MeasureCellContent(TRealCol ACol, TShownCol ADisplCol, TShownRow ARow, bool VS, bool SB,
                                   const TSizingSettings& Settings);

    // A turned text's bounding box, with the room the painter keeps around it.
    static plat::TSize RotatedSize(plat::TSize Size, int AngleDeg);

private:
    TSizingHost& FHost;
};

}  // namespace skelda::grid
