#pragma once

#include "dropdowns/clock/WatchTypes.h"
#include "platform/core/TPersistent.h"
#include "platform/graphics/Colors.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace plat {
class TFont;
class TPicture;
}  // namespace plat

namespace skelda::dropdowns {

// The look of the analogue clock: face, border, marks, numbers, hands, centre dot and AM/PM box.
// Colours are plat::TColor (clNone switches a shadow, a fill or an outline off). A setter that
// changes its value reports it through OnChange, and so does any change of the two fonts or the
// picture; AMPMColor and AMPMBorderColor are plain values that report nothing. Widths and
// lengths marked as bytes keep only their low 8 bits, as the presets rely on.
class TWatchAppearance : public plat::TPersistent {
public:
    TWatchAppearance();
    ~TWatchAppearance() override;

    std::string ClassName() const override { return "TWatchAppearance"; }

    // From another appearance: every value, the fonts and the picture, with a single OnChange at
    // the end so that a listener never repaints a half-copied look. Other sources go the
    // generic way.
    void Assign(const plat::TPersistent& Source) override;

    // Back to the defaults without OnChange: the fonts get the plain font's settings and then
    // Tahoma 8 (numbers) and 10 (AM/PM), the picture becomes empty.
    void SetDefaults();

    // Side of the dial square in pixels; 0 or less sizes it from the control.
    int GetSize() const { return FSize; }
    void SetSize(int Value);
    plat::TColor GetHourPointer() const { return FHourPointer; }
    void SetHourPointer(plat::TColor Value);
    plat::TColor GetBackgroundColor() const { return FBackgroundColor; }
    void SetBackgroundColor(plat::TColor Value);
    plat::TColor GetMinutePointerShadow() const { return FMinutePointerShadow; }
    void SetMinutePointerShadow(plat::TColor Value);
    // clNone means the gradient ends in BackgroundColor.
    plat::TColor GetBackgroundColorTo() const { return FBackgroundColorTo; }
    void SetBackgroundColorTo(plat::TColor Value);
    plat::TColor GetHourPointerShadow() const { return FHourPointerShadow; }
    void SetHourPointerShadow(plat::TColor Value);
    // Kept and copied, never drawn.
    plat::TColor GetSecondPointerShadow() const { return FSecondPointerShadow; }
    void SetSecondPointerShadow(plat::TColor Value);
    plat::TColor GetSecondPointer() const { return FSecondPointer; }
    void SetSecondPointer(plat::TColor Value);
    plat::TColor GetBorderColor() const { return FBorderColor; }
    void SetBorderColor(plat::TColor Value);
    plat::TColor GetMinutePointer() const { return FMinutePointer; }
    void SetMinutePointer(plat::TColor Value);

    plat::TFont& HourFont() { return *FHourFont; }
    const plat::TFont& HourFont() const { return *FHourFont; }
    void SetHourFont(const plat::TFont& Value);
    plat::TFont& AMPMFont() { return *FAMPMFont; }
    const plat::TFont& AMPMFont() const { return *FAMPMFont; }
    void SetAMPMFont(const plat::TFont& Value);
    // Drawn over the whole client area in place of the background when it holds a picture.
    plat::TPicture& Picture() { return *FPicture; }
    const plat::TPicture& Picture() const { return *FPicture; }
    void SetPicture(const plat::TPicture& Value);

    TAMPMFrame GetAMPMFrame() const { return FAMPMFrame; }
    void SetAMPMFrame(TAMPMFrame Value);
    TWatchShape GetShape() const { return FWatchShape; }
    void SetShape(TWatchShape Value);
    TPointerStyle GetPointerStyle() const { return FPointerStyle; }
    void SetPointerStyle(TPointerStyle Value);
    TWatchBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TWatchBorderStyle Value);
    std::uint8_t GetHourPointerSize() const { return FHourPointerSize; }
    void SetHourPointerSize(std::uint8_t Value);
    std::uint8_t GetSecondPointerSize() const { return FSecondPointerSize; }
    void SetSecondPointerSize(std::uint8_t Value);
    std::uint8_t GetMinutePointerSize() const { return FMinutePointerSize; }
    void SetMinutePointerSize(std::uint8_t Value);
    // Colour of the hour marks.
    plat::TColor GetHourColor() const { return FHourColor; }
    void SetHourColor(plat::TColor Value);
    // Colour of the minute marks.
    plat::TColor GetMinuteColor() const { return FMinuteColor; }
    void SetMinuteColor(plat::TColor Value);
    // Diameter of the centre dot; 0 draws none.
    std::uint8_t GetCenterPointSize() const { return FCenterPointSize; }
    void SetCenterPointSize(std::uint8_t Value);
    plat::TColor GetCenterPointColor() const { return FCenterPointColor; }
    void SetCenterPointColor(plat::TColor Value);
    plat::TColor GetCenterPointBorderColor() const { return FCenterPointBorderColor; }
    void SetCenterPointBorderColor(plat::TColor Value);
    TWatchGradient GetBackgroundGradient() const { return FBackgroundGradient; }
    void SetBackgroundGradient(TWatchGradient Value);
    // Kept and copied; the round-rectangle face always uses its own corner radius.
    int GetRounding() const { return FRounding; }
    void SetRounding(int Value);
    // 0: the length follows the radius.
    std::uint8_t GetHourMarkLength() const { return FHourMarkLength; }
    void SetHourMarkLength(std::uint8_t Value);
    std::uint8_t GetHourMarkWidth() const { return FHourMarkWidth; }
    void SetHourMarkWidth(std::uint8_t Value);
    // 0: the length follows the radius.
    std::uint8_t GetMinuteMarkLength() const { return FMinuteMarkLength; }
    void SetMinuteMarkLength(std::uint8_t Value);
    std::uint8_t GetMinuteMarkWidth() const { return FMinuteMarkWidth; }
    void SetMinuteMarkWidth(std::uint8_t Value);
    int GetBorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int Value);
    // Fill of the AM/PM box; clNone leaves it unfilled.
    plat::TColor GetAMPMColor() const { return FAMPMColor; }
    void SetAMPMColor(plat::TColor Value) { FAMPMColor = Value; }
    plat::TColor GetAMPMBorderColor() const { return FAMPMBorderColor; }
    void SetAMPMBorderColor(plat::TColor Value) { FAMPMBorderColor = Value; }
    plat::TColor GetCenterPointOuterBorderColor() const { return FCenterPointOuterBorderColor; }
    void SetCenterPointOuterBorderColor(plat::TColor Value);
    TTickMarks GetTickMarks() const { return FTickMarks; }
    void SetTickMarks(TTickMarks Value);
    THourMarkStyle GetHourMarkStyle() const { return FHourMarkStyle; }
    void SetHourMarkStyle(THourMarkStyle Value);

    std::function<void(plat::TObject* Sender)> OnChange;

private:
    // Every plain value, without the fonts and the picture and without OnChange.
    void CopyValues(const TWatchAppearance& Source);
    // Copies Value into a font or the picture and reports the change once, whatever changed.
    void AssignPart(plat::TPersistent& Part, const plat::TPersistent& Value);
    template <typename T>
    void Store(T& Field, T Value);
    void Changed();

    int FSize = 0;
    plat::TColor FHourPointer = plat::clBlack;
    plat::TColor FBackgroundColor = plat::clWhite;
    plat::TColor FMinutePointerShadow = plat::clBtnShadow;
    plat::TColor FBackgroundColorTo = plat::clNone;
    plat::TColor FHourPointerShadow = plat::clBtnShadow;
    plat::TColor FSecondPointerShadow = plat::clBtnShadow;
    plat::TColor FSecondPointer = plat::clRed;
    plat::TColor FBorderColor = plat::clBlack;
    plat::TColor FMinutePointer = plat::clBlack;
    std::unique_ptr<plat::TFont> FHourFont;
    std::unique_ptr<plat::TFont> FAMPMFont;
    std::unique_ptr<plat::TPicture> FPicture;
    TAMPMFrame FAMPMFrame = apRect;
    TWatchShape FWatchShape = wsCircle;
    TPointerStyle FPointerStyle = psLine;
    TWatchBorderStyle FBorderStyle = wbLine;
    std::uint8_t FHourPointerSize = 4;
    std::uint8_t FSecondPointerSize = 1;
    std::uint8_t FMinutePointerSize = 3;
    plat::TColor FHourColor = plat::clBlack;
    plat::TColor FMinuteColor = plat::clGray;
    std::uint8_t FCenterPointSize = 4;
    plat::TColor FCenterPointColor = plat::clBlack;
    plat::TColor FCenterPointBorderColor = plat::clNone;
    TWatchGradient FBackgroundGradient = wgVertical;
    int FRounding = 5;
    std::uint8_t FHourMarkLength = 0;
    std::uint8_t FHourMarkWidth = 1;
    std::uint8_t FMinuteMarkLength = 0;
    std::uint8_t FMinuteMarkWidth = 1;
    int FBorderWidth = 4;
    plat::TColor FAMPMColor = plat::clWhite;
    plat::TColor FAMPMBorderColor = plat::clBlack;
    plat::TColor FCenterPointOuterBorderColor = plat::clNone;
    TTickMarks FTickMarks = tmAll;
    THourMarkStyle FHourMarkStyle = hmsLine;
    // Set while the appearance changes several values at once: the parts report nothing then.
    bool FUpdating = false;
};

}  // namespace skelda::dropdowns
