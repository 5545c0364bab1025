#pragma once

#include "grid/support/GridLines.h"
#include "platform/controls/standard/TPanel.h"

#include <functional>
#include <optional>

namespace skelda::grid {

class TBaseGrid;
class TFooterPanelHost;

// The bar below the cells that shows the floating footer; owned and sized by its grid, which it
// reaches through Host for what it paints and for the events of its hints and clicks. Without a
// host it paints nothing of its own.
class TFooterPanel : public plat::TCustomPanel {
public:
    explicit TFooterPanel(plat::TComponent* AOwner, TFooterPanelHost* AHost = nullptr);

    std::string ClassName() const override { return "TFooterPanel"; }

    // The owning grid; nullptr when the owner is no grid.
    TBaseGrid* Grid() const { return FGrid; }
    // The column whose hint is showing, if any.
    std::optional<TShownCol> GetLastHintX() const { return FLastHintX; }
    // The shown column under X (client pixels): the fixed columns, then those from the grid's
    // left column on; none right of the last one.
    std::optional<TShownCol> ColumnAt(int X) const;

    void Dispatch(plat::TMessage& Message) override;

protected:
    void CreateWnd() override;
    void Paint() override;
    void MouseUp(plat::TMouseButton Button, plat::TShiftState Shift, int X, int Y) override;
    void MouseMove(plat::TShiftState Shift, int X, int Y) override;

private:
    // Calls Visit(column, left edge, width) for the fixed columns, then for the columns from
    // the left column on, left to right from x = 0.
    void ForEachColumn(const std::function<void(TShownCol ACol, int X, int Width)>& Visit) const;
    int ColumnsWidth() const;
    // R mirrored against the client width when the grid reads right to left.
    plat::TRect Mirrored(const plat::TRect& R) const;
    void PaintLastRow(plat::TCanvas& Canvas, const plat::TRect& Area);
    void PaintColumnPreview(plat::TCanvas& Canvas, const plat::TRect& Area);
    void PaintTemplate(plat::TCanvas& Canvas, const plat::TRect& Area);
    void HintShow(plat::TMessage& Message);

    TBaseGrid* FGrid = nullptr;
    TFooterPanelHost* FHost = nullptr;
    std::optional<TShownCol> FLastHintX;
};

}  // namespace skelda::grid
