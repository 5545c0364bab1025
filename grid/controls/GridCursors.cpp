/*
 * Draws the grid's cursors as 32 x 32 images with QPainter and gives each, with its hot spot, to
 * the screen. Shapes are closed painter paths, combined with united and rotated about the image
 * centre. Register does all of it under a once flag.
 */
#include "grid/controls/GridCursors.h"

#include "platform/controls/forms/TScreen.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <initializer_list>
#include <mutex>

namespace skelda::grid {

namespace {

constexpr int kCursorSizePx = 32;
constexpr double kCentre = kCursorSizePx / 2.0;

// Black with a white rim, as the system's own pointers, so the shape reads on dark and light
// cells alike.
QImage Outlined(const QPainterPath& Shape)
{
    QImage image(kCursorSizePx, kCursorSizePx, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the outline, so the 2 px white rim covers one pixel of the black
    // fill's edge. Square caps and miter joins keep the corners sharp.
    painter.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::black);
    painter.drawPath(Shape);
    return image;
}

QPainterPath Polygon(std::initializer_list<QPointF> Points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(Points));
    path.closeSubpath();
    return path;
}

// A bold arrow along the middle line, its tip at the right edge.
QPainterPath ArrowRight()
{
    return Polygon({{4, 13}, {17, 13}, {17, 7}, {28, 16}, {17, 25}, {17, 19}, {4, 19}});
}

QPainterPath Turned(const QPainterPath& Shape, double Degrees)
{
    QTransform turn;
    // Turning about the image centre keeps the shape in the 32 x 32 frame. With y pointing down,
    // positive degrees turn clockwise, so 90 takes a right arrow to a down arrow.
    turn.translate(kCentre, kCentre).rotate(Degrees).translate(-kCentre, -kCentre);
    return turn.map(Shape);
}

QPainterPath ArrowCross()
{
    const QPainterPath arm = Polygon({{16, 14}, {24, 14}, {24, 10}, {30, 16}, {24, 22}, {24, 18}, {16, 18}});
    QPainterPath cross = Polygon({{14, 14}, {18, 14}, {18, 18}, {14, 18}});
    for (const double degrees : {0.0, 90.0, 180.0, 270.0})
        cross = cross.united(Turned(arm, degrees));
    return cross;
}

// The pointer, with a cell below and right of its tip.
QImage CellSelector()
{
    QImage image = Outlined(Polygon({{1, 1}, {1, 18}, {5, 14}, {8, 21}, {11, 20}, {8, 13}, {13, 13}}));
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 2.0));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(15, 18, 14, 10));
    return image;
}

// The dot the pointer's hot spot sits on.
QPainterPath PanDot()
{
    QPainterPath dot;
    dot.addEllipse(QPointF(kCentre, kCentre), 3.5, 3.5);
    return dot;
}

// A wedge at the right edge, pointing away from the dot.
QPainterPath PanWedge()
{
    return Polygon({{29, 16}, {22, 10}, {22, 22}});
}

QPainterPath PanOrigin()
{
    QPainterPath shape = PanDot();
    for (const double degrees : {0.0, 90.0, 180.0, 270.0})
        shape = shape.united(Turned(PanWedge(), degrees));
    return shape;
}

QImage PanPointer(double Degrees)
{
    return Outlined(PanDot().united(Turned(PanWedge(), Degrees)));
}

void Register()
{
    plat::TScreen& screen = plat::TheScreen();
    // Each hot spot sits two pixels inside its arrow's tip. The column arrow is the row arrow
    // turned 90 degrees, and its hot spot (16, 26) is the row one (26, 16) turned the same way.
    screen.SetCursorImage(crGridRowSelect, Outlined(ArrowRight()), {26, 16});
    screen.SetCursorImage(crGridColumnSelect, Outlined(Turned(ArrowRight(), 90)), {16, 26});
    screen.SetCursorImage(crGridAllSelect, Outlined(ArrowCross()), {16, 16});
    screen.SetCursorImage(crGridCellSelector, CellSelector(), {1, 1});
    const plat::TPoint middle{kCursorSizePx / 2, kCursorSizePx / 2};
    screen.SetCursorImage(crPanOrigin, Outlined(PanOrigin()), middle);
    // Each pan pointer is the right-pointing wedge turned to its direction: 0 for right, 90 down,
    // 180 left and 270 up, with the diagonals on the 45-degree steps between.
    const struct {
        plat::TCursor Id;
        double Degrees;
    } pointers[] = {{crPanDown, 90},     {crPanLeft, 180},      {crPanRight, 0},        {crPanUp, 270},
                    {crPanUpRight, 315}, {crPanUpLeft, 225},    {crPanDownRight, 45},   {crPanDownLeft, 135}};
    for (const auto& p : pointers)
        screen.SetCursorImage(p.Id, PanPointer(p.Degrees), middle);
}

}  // namespace

void RegisterGridCursors()
{
    // A concurrent first call waits until the drawing is done; later calls return at once.
    static std::once_flag once;
    std::call_once(once, Register);
}

}  // namespace skelda::grid
