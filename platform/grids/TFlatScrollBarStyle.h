#pragma once

#include <QProxyStyle>

namespace plat {

// How the flat scroll bars draw in their two own modes (FSB_FLAT_MODE, FSB_ENCARTA_MODE): the
// track in the bar's background colour (its palette's window colour), arrow buttons and thumb as
// plain faces without 3-D edges. In the flat mode the faces always show an outline; in the
// Encarta mode they stay flat until the mouse is over them. Geometry is the base style's.
class TFlatScrollBarStyle : public QProxyStyle {
public:
    explicit TFlatScrollBarStyle(bool AEncarta);

    // One shared instance per mode, living as long as the application.
    static TFlatScrollBarStyle* Flat();
    static TFlatScrollBarStyle* Encarta();

    void drawComplexControl(ComplexControl AControl, const QStyleOptionComplex* AOption, QPainter* APainter,
                            const QWidget* AWidget) const override;

private:
    void DrawFace(QPainter* APainter, const QRect& ARect, const QPalette& APalette, bool AHot, bool ADown) const;

    bool FEncarta;
};

}  // namespace plat
