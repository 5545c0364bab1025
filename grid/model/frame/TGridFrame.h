#pragma once

#include "grid/model/frame/TDesignHelper.h"
#include "grid/model/frame/TFrameBorder.h"
#include "grid/model/frame/TGridNotifications.h"
#include "grid/model/frame/TOutsideBackground.h"
#include "grid/model/frame/TPaintOverlay.h"
#include "grid/model/frame/TRichCellDrawing.h"

namespace skelda::grid {

// What one grid paints around and over its cells, the notifications of its child windows and its
// design-time panel, all on the grid's host.
struct TGridFrame {
    explicit TGridFrame(TFrameHost& AHost)
        : Border(AHost), Background(AHost), Overlay(AHost, Background), SizingLines(AHost), RichCells(AHost),
          Notifications(AHost), Design(AHost)
    {
    }

    TFrameBorder Border;
    TOutsideBackground Background;
    TPaintOverlay Overlay;
    TSizingLines SizingLines;
    TRichCellDrawing RichCells;
    TGridNotifications Notifications;
    TDesignHelper Design;
};

}  // namespace skelda::grid
