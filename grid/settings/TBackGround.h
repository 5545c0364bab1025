#pragma once

#include "grid/settings/TNotifyingSettings.h"
#include "platform/graphics/Colors.h"

#include <memory>

namespace plat {
class TBitmap;
}  // namespace plat

namespace skelda::grid {

enum TBackGroundDisplay { bdTile, bdFixed, bdGradientHorz, bdGradientVert };
enum TBackGroundCells { bcNormal, bcFixed, bcAll };

// The picture or gradient behind the grid's cells. Every setter sends OnChange, which the grid
// answers with a repaint. The grid copies these values in its BackGround setter; the group has
// no Assign of its own.
class TBackGround : public TNotifyingSettings {
public:
    TBackGround();
    ~TBackGround() override;

    std::string ClassName() const override { return "TBackGround"; }

    TBackGroundDisplay GetDisplay() const { return FDisplay; }
    void SetDisplay(TBackGroundDisplay Value) { Store(FDisplay, Value); }
    // Which cells show the background.
    TBackGroundCells GetCells() const { return FCells; }
    void SetCells(TBackGroundCells Value) { Store(FCells, Value); }
    // Offset of a fixed picture in pixels.
    int GetTop() const { return FTop; }
    void SetTop(int Value) { Store(FTop, Value); }
    int GetLeft() const { return FLeft; }
    void SetLeft(int Value) { Store(FLeft, Value); }
    // The gradient's colours.
    plat::TColor GetColor() const { return FColor; }
    void SetColor(plat::TColor Value) { Store(FColor, Value); }
    plat::TColor GetColorTo() const { return FColorTo; }
    void SetColorTo(plat::TColor Value) { Store(FColorTo, Value); }
    plat::TBitmap& Bitmap() { return *FBitmap; }
    const plat::TBitmap& Bitmap() const { return *FBitmap; }
    void SetBitmap(const plat::TBitmap& Value);

private:
    template <typename T>
    void Store(T& Field, T Value)
    {
        Field = Value;
        Changed();
    }

    TBackGroundDisplay FDisplay = bdTile;
    TBackGroundCells FCells = bcNormal;
    int FTop = 0;
    int FLeft = 0;
    plat::TColor FColor = plat::clWindow;
    plat::TColor FColorTo = plat::clBtnFace;
    std::unique_ptr<plat::TBitmap> FBitmap;
};

}  // namespace skelda::grid
