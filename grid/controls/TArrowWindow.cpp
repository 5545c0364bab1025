/*
 * A popup panel cut to an arrow polygon and filled in one colour, its outline taken from a fixed
 * table by direction.
 */
#include "grid/controls/TArrowWindow.h"

#include "platform/controls/core/WindowRegion.h"
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TPen.h"
#include "platform/graphics/TRegion.h"

namespace skelda::grid {

namespace {

// The table is indexed by the enum value, so its entries must keep the order arrUp, arrDown,
// arrLeft, arrRight.
const std::array<TArrowWindow::TShape, 4> Shapes = {{
    {{{5, 0}, {10, 5}, {7, 5}, {7, 9}, {3, 9}, {3, 5}, {0, 5}}},
    {{{3, 0}, {7, 0}, {7, 4}, {9, 4}, {5, 8}, {1, 4}, {3, 4}}},
    {{{0, 3}, {0, 7}, {4, 7}, {4, 10}, {8, 5}, {4, 0}, {4, 3}}},
    {{{0, 5}, {4, 10}, {4, 7}, {8, 7}, {8, 3}, {4, 3}, {4, 0}}},
}};

}  // namespace

TArrowWindow::TArrowWindow(plat::TComponent* AOwner, TArrowDirection Dir)
    : plat::TPanel(AOwner), FDirection(Dir)
{
    InitVisible(false);
    SetColor(plat::clLime);
}

const TArrowWindow::TShape& TArrowWindow::Shape(TArrowDirection Dir)
{
    // at throws std::out_of_range for a value outside the four directions.
    return Shapes.at(static_cast<std::size_t>(Dir));
}

void TArrowWindow::CreateParams(plat::TCreateParams& Params) const
{
    plat::TPanel::CreateParams(Params);
    // The style is assigned, not added to, so every style bit the panel set is dropped.
    Params.Style = plat::WS_POPUP;
}

void TArrowWindow::CreateWnd()
{
    plat::TPanel::CreateWnd();
    // The region needs the window to exist, so it is set only after the base has created it.
    plat::SetWindowRgn(*this, plat::PolygonRegion(Shape(FDirection), plat::WINDING), true);
}

void TArrowWindow::Paint()
{
    plat::TCanvas& Canvas = this->Canvas();
    Canvas.Pen().SetColor(GetColor());
    Canvas.Brush().SetColor(GetColor());
    Canvas.Rectangle(GetClientRect());
}

}  // namespace skelda::grid
