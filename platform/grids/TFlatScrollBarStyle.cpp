/*
 * Draws scroll bars as flat faces on top of a Fusion style, which supplies all geometry and draws
 * every other control. drawComplexControl fills the track, then draws the two arrow buttons and
 * the thumb through DrawFace. The look of each face depends on the mode chosen at construction and
 * on whether that part is hot or pressed.
 */
#include "platform/grids/TFlatScrollBarStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace plat {

TFlatScrollBarStyle::TFlatScrollBarStyle(bool AEncarta) : QProxyStyle(QStyleFactory::create("Fusion")), FEncarta(AEncarta)
{
}

TFlatScrollBarStyle* TFlatScrollBarStyle::Flat()
{
    // Created on the first call and never deleted, so the returned pointer stays valid until the
    // program ends.
    static auto* style = new TFlatScrollBarStyle(false);
    return style;
}

TFlatScrollBarStyle* TFlatScrollBarStyle::Encarta()
{
    static auto* style = new TFlatScrollBarStyle(true);
    return style;
}

void TFlatScrollBarStyle::DrawFace(QPainter* APainter, const QRect& ARect, const QPalette& APalette, bool AHot,
                                   bool ADown) const
{
    if (ARect.isEmpty())
        return;
    // Pressed faces use the palette's mid colour, others the button colour.
    const QColor face = ADown ? APalette.color(QPalette::Mid) : APalette.color(QPalette::Button);
    // With FEncarta set, a face that is neither hot nor down is filled one pixel in from each edge
    // with no outline, so the track colour shows around it.
    if (FEncarta && !AHot && !ADown) {
        APainter->fillRect(ARect.adjusted(1, 1, -1, -1), face);
        return;
    }
    APainter->fillRect(ARect, face);
    APainter->setPen(APalette.color(QPalette::Shadow));
    // One pixel less on the right and bottom because a one-pixel outline covers one pixel more
    // than the rectangle's size; this keeps the outline inside ARect.
    APainter->drawRect(ARect.adjusted(0, 0, -1, -1));
}

void TFlatScrollBarStyle::drawComplexControl(ComplexControl AControl, const QStyleOptionComplex* AOption,
                                             QPainter* APainter, const QWidget* AWidget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(AOption);
    // Anything other than a scroll bar with slider options goes to the base style unchanged.
    if (AControl != CC_ScrollBar || !slider) {
        QProxyStyle::drawComplexControl(AControl, AOption, APainter, AWidget);
        return;
    }
    // Saved and restored because DrawFace changes the pen.
    APainter->save();
    const QPalette& palette = slider->palette;
    APainter->fillRect(slider->rect, palette.color(QPalette::Window));
    const bool vertical = slider->orientation == Qt::Vertical;
    const bool enabled = slider->state & State_Enabled;
    auto part = [&](SubControl ASub) { return subControlRect(CC_ScrollBar, slider, ASub, AWidget); };
    // A part is hot or down only when it is the active subcontrol and the mouse is over it or it
    // is sunken.
    auto hot = [&](SubControl ASub) { return (slider->activeSubControls & ASub) && (slider->state & State_MouseOver); };
    auto down = [&](SubControl ASub) { return (slider->activeSubControls & ASub) && (slider->state & State_Sunken); };
    const struct {
        SubControl Sub;
        PrimitiveElement Arrow;
    } buttons[] = {{SC_ScrollBarSubLine, vertical ? PE_IndicatorArrowUp : PE_IndicatorArrowLeft},
                   {SC_ScrollBarAddLine, vertical ? PE_IndicatorArrowDown : PE_IndicatorArrowRight}};
    for (const auto& button : buttons) {
        const QRect rect = part(button.Sub);
        DrawFace(APainter, rect, palette, hot(button.Sub), down(button.Sub));
        QStyleOption arrow = *slider;
        arrow.rect = rect.adjusted(3, 3, -3, -3);
        // The arrow gets only the enabled flag, so it looks the same whether its button is hot or
        // pressed.
        arrow.state = enabled ? State_Enabled : State_None;
        proxy()->drawPrimitive(button.Arrow, &arrow, APainter, AWidget);
    }
    // No thumb when disabled or when maximum is not above minimum; the track fill shows there
    // instead.
    if (enabled && slider->maximum > slider->minimum)
        DrawFace(APainter, part(SC_ScrollBarSlider), palette, hot(SC_ScrollBarSlider), down(SC_ScrollBarSlider));
    APainter->restore();
}

}  // namespace plat
