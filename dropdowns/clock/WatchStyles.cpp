/*
 * Loads ready-made clock looks and component-style colours into a TWatchAppearance. Each look is a
 * list of steps, and each step names one property and carries a number or a name. ApplyWatchStyle
 * resets the appearance to its defaults and then runs the chosen list through ApplyStep. ApplyStep
 * calls one appearance setter per step, or fills one of the returned options. ApplyWatchColorStyle
 * works apart from the presets: it finds the style in a fixed colour table and copies that
 * record's colours through the setters, changing only colours.
 */
#include "dropdowns/clock/WatchStyles.h"

#include "dropdowns/clock/TWatchAppearance.h"
#include "platform/graphics/TFont.h"
#include "platform/system/MathRoutines.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace skelda::dropdowns {

using foundation::TZORStyle;
using plat::clBtnFace;
using plat::clBtnShadow;
using plat::clNone;
using plat::clWindowText;

namespace {

// What one step of a preset sets. The *BySide steps compute their value from the clock's smaller
// side; the font styles take 0 for plain and 1 for bold.
enum TPresetProperty {
    ppAMPMFontName,
    ppAMPMFontSize,
    ppAMPMFontStyle,
    ppAMPMFontColor,
    ppHourFontName,
    ppHourFontSize,
    ppHourFontStyle,
    ppHourFontColor,
    ppAMPMFrame,
    ppAMPMColor,
    ppAMPMBorderColor,
    ppBorderColor,
    ppBorderWidth,
    ppBackgroundColor,
    ppBackgroundColorTo,
    ppBackgroundGradient,
    ppCenterPointBorderColor,
    ppCenterPointOuterBorderColor,
    ppCenterPointColor,
    ppCenterPointSize,
    ppCenterPointSizeBySide,
    ppHourColor,
    ppHourMarkLength,
    ppHourMarkLengthBySide,
    ppHourMarkWidth,
    ppHourMarkStyle,
    ppHourPointer,
    ppHourPointerShadow,
    ppHourPointerSize,
    ppMinuteColor,
    ppMinuteMarkLength,
    ppMinuteMarkLengthBySide,
    ppMinutePointer,
    ppMinutePointerShadow,
    ppMinutePointerSize,
    ppSecondPointer,
    ppShape,
    ppPointerStyle,
    ppTickMarks,
    ppShowAMPM,
    ppShowNumbers,
    ppAnimation,
    ppAnimationFactor
};

// One entry of a preset: the property plus either an int Value or a Name, with the unused field
// left at 0 or nullptr. ApplyStep reads Name only for the two font-name properties and Value for
// every other one, so colours, enum members, sizes and on/off flags all travel as int.
struct TPresetStep {
    TPresetProperty Property;
    int Value = 0;
    const char* Name = nullptr;

    // Chosen by braces such as {ppHourFontSize, 10}; the colour constants and enum members in the
    // tables arrive here as int.
    constexpr TPresetStep(TPresetProperty AProperty, int AValue) : Property(AProperty), Value(AValue) {}
    constexpr TPresetStep(TPresetProperty AProperty, const char* AName) : Property(AProperty), Name(AName) {}
    // Explicit, so a property-only step must be spelled TPresetStep(p), as the ...BySide entries
    // are. Its Value stays 0, which ApplyStep never reads for those properties.
    constexpr explicit TPresetStep(TPresetProperty AProperty) : Property(AProperty) {}
};

using TPreset = std::initializer_list<TPresetStep>;

// Named so that the tables read as plain or bold; the numbers matter only to FontStyle.
constexpr int kPlain = 0;
constexpr int kBold = 1;

// The steps of each preset in the order they run; a property named twice keeps its last value.
// The presets name colours by value where the look derives them from another one (wsTower's
// AM/PM fill is its background, wsEmerald's hour font and marks take its background colour).
const TPreset& PresetSteps(TWatchStyle Style)
{
    // Function-local statics: each initializer_list's backing array lives as long as the list
    // itself, so the reference returned below stays valid after the call.
    static const TPreset kClassic = {
        {ppAMPMFontName, "MS Sans Serif"}, {ppAMPMFontStyle, kPlain}, {ppHourFontName, "Comic Sans MS"},
        {ppHourFontSize, 10}, {ppHourFontStyle, kBold}, {ppHourMarkLength, 8}, {ppHourPointer, 0},
        {ppHourPointerShadow, clBtnShadow}, {ppHourPointerSize, 5}, {ppMinutePointerShadow, clBtnShadow},
        {ppMinuteMarkLength, 4}, {ppAnimation, 1}, {ppAnimationFactor, 10}, {ppShowAMPM, 1}, {ppShowNumbers, 1}};
    // ppBackgroundColorTo occurs twice in this list, and the second value is the one left in the
    // appearance.
    static const TPreset kTower = {
        {ppAMPMFontName, "MS Sans Serif"}, {ppAMPMFontStyle, kPlain}, {ppAMPMFrame, apRect}, {ppBorderWidth, 1},
        {ppBackgroundColor, 0xB1F0FE}, {ppBackgroundColorTo, 0x54C9E7}, {ppBackgroundGradient, wgDiagonalForward},
        {ppCenterPointColor, 0x002BD5}, {ppCenterPointSize, 6}, {ppHourFontColor, clWindowText},
        {ppHourFontName, "Century"}, {ppHourFontStyle, kBold}, {ppHourPointer, 0}, {ppHourPointerShadow, clBtnShadow},
        {ppHourPointerSize, 5}, {ppMinutePointerShadow, clBtnShadow}, {ppSecondPointer, 0x002BD5}, {ppShape, wsRect},
        {ppPointerStyle, psPointer}, {ppBackgroundColorTo, 0x5BCCE8}, {ppAMPMColor, 0xB1F0FE}, {ppShowNumbers, 0},
        {ppTickMarks, tmHours}};
    // ppCenterPointOuterBorderColor is set twice to the same value, so the repeat changes nothing.
    static const TPreset kFluorescent = {
        {ppAMPMFontColor, clWindowText}, {ppAMPMFontSize, 10}, {ppAMPMFontName, "MS Sans Serif"},
        {ppAMPMFontStyle, kPlain}, {ppAMPMFrame, apRoundRect}, {ppBorderColor, 0xFF3E3E}, {ppBackgroundColor, 0},
        {ppBackgroundColorTo, 0}, {ppCenterPointColor, 0xFF3E3E}, {ppCenterPointBorderColor, 0},
        {ppCenterPointOuterBorderColor, 0}, {ppCenterPointSize, 20}, {ppHourFontColor, clWindowText},
        {ppHourFontSize, 8}, {ppHourFontName, "MS Sans Serif"}, {ppHourFontStyle, kPlain}, {ppHourColor, 0xFF3E3E},
        {ppHourMarkLength, 10}, {ppHourPointer, 0xFF3E3E}, {ppHourPointerShadow, clBtnShadow}, {ppHourPointerSize, 2},
        {ppMinuteColor, 0xFF3E3E}, {ppMinutePointer, 0xFF3E3E}, {ppMinutePointerShadow, clBtnShadow},
        {ppMinutePointerSize, 2}, {ppShape, wsRoundRect}, {ppCenterPointOuterBorderColor, 0}, {ppHourMarkWidth, 2},
        {ppHourMarkStyle, hmsQuartDblLine}, {ppTickMarks, tmHours}, {ppShowAMPM, 0}, {ppShowNumbers, 0}};
    static const TPreset kEmerald = {
        {ppAMPMFontColor, 0xA00000}, {ppAMPMFontName, "MS Sans Serif"}, {ppAMPMFontStyle, kPlain},
        {ppAMPMFrame, apRoundRect}, {ppBorderColor, 0x3AE800}, {ppBackgroundColor, 0x3AE800}, {ppBackgroundColorTo, 0},
        {ppBackgroundGradient, wgDiagonalForward}, {ppCenterPointBorderColor, 0x40FF00},
        {ppCenterPointColor, 0x38E100}, {ppCenterPointSize, 16}, {ppHourFontColor, clWindowText},
        {ppHourFontName, "MS Sans Serif"}, {ppHourFontStyle, kPlain}, {ppHourPointer, 0x40FF00},
        {ppHourPointerShadow, clBtnShadow}, {ppHourPointerSize, 5}, {ppMinutePointer, 0x40FF00},
        {ppMinutePointerShadow, clBtnShadow}, {ppShape, wsRect}, {ppPointerStyle, psPointer}, {ppAMPMColor, clNone},
        {ppHourFontColor, 0x3AE800}, {ppCenterPointOuterBorderColor, 0}, {ppHourMarkStyle, hmsQuartDblLine},
        {ppHourColor, 0x3AE800}, {ppSecondPointer, 0x00FFFF}, {ppTickMarks, tmHours}, {ppShowNumbers, 0},
        {ppShowAMPM, 0}};
    static const TPreset kBlueStar = {
        {ppAMPMFontColor, 0xA00000}, {ppAMPMFontSize, 10}, {ppAMPMFontName, "MS Sans Serif"},
        {ppAMPMFontStyle, kPlain}, {ppAMPMBorderColor, clNone}, {ppAMPMFrame, apRoundRect},
        {ppBorderColor, 0xFFD5D5}, {ppBackgroundColor, 0xFFD5D5}, {ppBackgroundColorTo, 0xA00000},
        {ppBackgroundGradient, wgRadial}, {ppHourFontColor, clWindowText}, {ppHourFontSize, 8},
        {ppHourFontName, "MS Sans Serif"}, {ppHourFontStyle, kPlain}, {ppHourPointer, 0xA00000},
        {ppHourPointerShadow, clBtnShadow}, {ppHourPointerSize, 5}, {ppMinutePointer, 0xA00000},
        {ppMinutePointerShadow, clBtnShadow}, {ppShape, wsRoundRect}, {ppPointerStyle, psPointer},
        {ppAMPMColor, clNone}, {ppHourFontColor, 0xFFD5D5}, {ppShowAMPM, 1}, {ppShowNumbers, 1}};
    static const TPreset kFuchsia = {
        {ppAMPMFontColor, clWindowText}, {ppAMPMFontSize, 10}, {ppAMPMFontName, "MS Sans Serif"},
        {ppAMPMFontStyle, kPlain}, {ppAMPMFrame, apRoundRect}, {ppBorderColor, 0xFFD0FF}, {ppBackgroundColor, 0},
        {ppBackgroundColorTo, 0}, {ppCenterPointBorderColor, 0xDD68DD}, {ppCenterPointSize, 20},
        {ppHourFontColor, clWindowText}, {ppHourFontSize, 8}, {ppHourFontName, "MS Sans Serif"},
        {ppHourFontStyle, kPlain}, {ppHourColor, 0xFFD0FF}, {ppHourMarkLength, 10}, {ppHourPointer, 0xFFD0FF},
        {ppHourPointerShadow, clBtnShadow}, {ppHourPointerSize, 2}, {ppMinuteColor, 0xFFD0FF},
        {ppMinutePointer, 0xFFD0FF}, {ppMinutePointerShadow, clBtnShadow}, {ppMinutePointerSize, 2},
        {ppShape, wsRect}, {ppCenterPointOuterBorderColor, 0}, {ppHourMarkWidth, 2},
        {ppHourMarkStyle, hmsQuartDblLine}, {ppSecondPointer, 0xDD68DD}, {ppTickMarks, tmQuartHours},
        {ppShowAMPM, 0}, {ppShowNumbers, 0}};
    static const TPreset kBlack = {
        {ppAMPMFontName, "MS Sans Serif"}, {ppAMPMFontStyle, kPlain}, {ppBackgroundColor, 0x202020},
        {ppBackgroundColorTo, clNone}, {ppBorderColor, 0}, {ppCenterPointBorderColor, 0xFFFFFF},
        {ppCenterPointOuterBorderColor, 0xFFFFFF}, {ppCenterPointColor, 0xFFFFFF}, {ppHourColor, 0x585858},
        {ppHourFontColor, 0xFFFFFF}, {ppHourFontName, "Century Gothic"}, {ppHourFontSize, 11},
        {ppHourPointer, 0xFFFFFF}, {ppHourPointerShadow, clBtnShadow}, {ppHourPointerSize, 5},
        {ppMinuteColor, 0x585858}, {ppMinutePointer, 0xFFFFFF}, {ppMinutePointerShadow, clBtnShadow},
        {ppMinuteMarkLength, 4}, {ppShowAMPM, 0}, {ppShowNumbers, 1}};
    static const TPreset kBlackWhite = {
        {ppBackgroundColor, 0xFFFFFF}, {ppBackgroundColorTo, clNone}, {ppBorderColor, 0}, {ppBorderWidth, 8},
        {ppCenterPointBorderColor, 0}, {ppCenterPointOuterBorderColor, 0}, {ppCenterPointColor, 0},
        {ppCenterPointSize, 8}, {ppHourColor, 0x585858}, {ppHourFontColor, 0}, {ppHourFontName, "Century Gothic"},
        {ppHourFontSize, 14}, {ppHourFontStyle, kBold}, {ppHourPointer, 0}, {ppHourPointerShadow, clBtnShadow},
        {ppHourPointerSize, 5}, {ppMinutePointer, 0}, {ppMinutePointerShadow, clBtnShadow},
        {ppMinuteMarkLength, 4}, {ppSecondPointer, 0x000080}, {ppPointerStyle, psPointer},
        {ppTickMarks, tmQuartHours}, {ppShowAMPM, 0}, {ppShowNumbers, 1}};
    static const TPreset kGray = {
        {ppAMPMFontName, "MS Sans Serif"}, {ppAMPMFontSize, 10}, {ppBackgroundColor, 0xD1D1D1},
        {ppBackgroundColorTo, 0x6C6C6C}, {ppBackgroundGradient, wgRadial}, {ppBorderColor, 0x454545},
        {ppCenterPointBorderColor, 0x454545}, {ppCenterPointColor, 0}, {ppCenterPointOuterBorderColor, clNone},
        {ppHourColor, 0}, {ppHourFontName, "Comic Sans MS"}, {ppHourFontSize, 8}, {ppHourFontStyle, kPlain},
        {ppHourPointer, 0x4E4E4E}, {ppHourPointerShadow, clNone}, {ppHourPointerSize, 1},
        {ppMinuteColor, 0x808080}, {ppMinutePointer, 0x4E4E4E}, {ppMinutePointerShadow, clNone},
        {ppMinutePointerSize, 1}, {ppSecondPointer, 0x0000FF}, {ppShowAMPM, 1}, {ppShowNumbers, 1}};
    // Everything this preset does not list, its background colour and shape among them, comes from
    // the defaults. Both mark lengths follow MinSidePx, so the same style gives longer marks on a
    // larger clock.
    static const TPreset kSuperNova = {
        {ppBackgroundColorTo, 0xD1D3D3}, {ppBorderColor, clNone}, {ppCenterPointOuterBorderColor, 0},
        {ppCenterPointSize, 10}, TPresetStep(ppHourMarkLengthBySide), {ppHourPointer, 0},
        {ppHourPointerShadow, clBtnShadow}, {ppMinuteColor, 0x808080}, TPresetStep(ppMinuteMarkLengthBySide),
        {ppMinutePointer, 0}, {ppShowAMPM, 0}, {ppShowNumbers, 0}};
    // The centre dot is the only size here taken from MinSidePx; every other size in this preset
    // is fixed.
    static const TPreset kSports = {
        {ppBackgroundColor, 0}, {ppBackgroundColorTo, clNone}, {ppBorderColor, 0}, {ppBorderWidth, 1},
        {ppCenterPointBorderColor, 0xFF0000}, {ppCenterPointOuterBorderColor, 0}, {ppCenterPointColor, 0x191919},
        TPresetStep(ppCenterPointSizeBySide), {ppHourColor, 0xABB0B1}, {ppHourFontColor, 0x797979},
        {ppHourFontName, "Times New Roman"}, {ppHourFontSize, 9}, {ppHourPointer, 0x0000FF},
        {ppHourPointerShadow, clNone}, {ppHourPointerSize, 2}, {ppMinuteColor, 0x808080},
        {ppMinutePointer, 0x00FFFF}, {ppMinutePointerSize, 2}, {ppMinutePointerShadow, clNone},
        {ppMinuteMarkLength, 1}, {ppSecondPointer, 0x188BFE}, {ppTickMarks, tmQuartHours}, {ppShowAMPM, 0},
        {ppShowNumbers, 1}};
    static const TPreset kSmooth = {
        {ppBackgroundColor, 0xFFFFFF}, {ppBackgroundColorTo, 0xABB0B1}, {ppBorderColor, 0x585858},
        {ppBorderWidth, 1}, {ppCenterPointBorderColor, 0}, {ppCenterPointOuterBorderColor, 0x4A4A4A},
        {ppCenterPointColor, 0xFFFFFF}, {ppCenterPointSize, 6}, {ppHourColor, 0xABB0B1},
        {ppHourFontColor, 0x797979}, {ppHourFontName, "Times New Roman"}, {ppHourFontSize, 9},
        {ppHourPointer, 0x4A4A4A}, {ppHourPointerShadow, 0xB2B2B2}, {ppHourPointerSize, 2},
        {ppMinuteColor, 0x808080}, {ppMinutePointer, 0x4A4A4A}, {ppMinutePointerSize, 2},
        {ppMinutePointerShadow, 0xB2B2B2}, {ppMinuteMarkLength, 1}, {ppSecondPointer, 0x4A4A4A},
        {ppTickMarks, tmQuartHours}, {ppShowAMPM, 0}, {ppShowNumbers, 1}};
    // Indexed by TWatchStyle, so the order must match the enumeration from wsClassic to wsSmooth.
    // A new style needs its entry at the same position.
    static const std::array<const TPreset*, 12> kPresets = {&kClassic, &kTower, &kFluorescent, &kEmerald,
                                                            &kBlueStar, &kFuchsia, &kBlack, &kBlackWhite,
                                                            &kGray, &kSuperNova, &kSports, &kSmooth};
    // std::array::at throws std::out_of_range for a Style cast from a value outside 0 to 11,
    // rather than reading past the array.
    return *kPresets.at(static_cast<std::size_t>(Style));
}

plat::TFontStyles FontStyle(int Value)
{
    // Only a value equal to kBold (1) gives {fsBold}; 0 and every other value give the empty set,
    // which is plain.
    return Value == kBold ? plat::TFontStyles{plat::fsBold} : plat::TFontStyles{};
}

// Byte-sized properties keep the low 8 bits of the computed value.
std::uint8_t LowByte(std::int64_t Value)
{
    // Example: 900 & 0xFF is 132, so a size too large for a byte wraps around rather than being
    // clamped.
    return static_cast<std::uint8_t>(Value & 0xFF);
}

// Runs one step, either into the matching appearance setter or into Options for the four clock
// properties. MinSidePx is read only by the three ...BySide steps.
void ApplyStep(TWatchAppearance& A, TWatchPresetOptions& Options, const TPresetStep& Step, int MinSidePx)
{
    const int v = Step.Value;
    // Sizes and widths use this cast, which keeps the low 8 bits just as LowByte does: a Value of
    // 300 would become 44.
    const auto byte = static_cast<std::uint8_t>(v);
    switch (Step.Property) {
    case ppAMPMFontName: A.AMPMFont().SetName(Step.Name); break;
    case ppAMPMFontSize: A.AMPMFont().SetSize(v); break;
    case ppAMPMFontStyle: A.AMPMFont().SetStyle(FontStyle(v)); break;
    case ppAMPMFontColor: A.AMPMFont().SetColor(v); break;
    case ppHourFontName: A.HourFont().SetName(Step.Name); break;
    case ppHourFontSize: A.HourFont().SetSize(v); break;
    case ppHourFontStyle: A.HourFont().SetStyle(FontStyle(v)); break;
    case ppHourFontColor: A.HourFont().SetColor(v); break;
    case ppAMPMFrame: A.SetAMPMFrame(static_cast<TAMPMFrame>(v)); break;
    case ppAMPMColor: A.SetAMPMColor(v); break;
    case ppAMPMBorderColor: A.SetAMPMBorderColor(v); break;
    case ppBorderColor: A.SetBorderColor(v); break;
    case ppBorderWidth: A.SetBorderWidth(v); break;
    case ppBackgroundColor: A.SetBackgroundColor(v); break;
    case ppBackgroundColorTo: A.SetBackgroundColorTo(v); break;
    case ppBackgroundGradient: A.SetBackgroundGradient(static_cast<TWatchGradient>(v)); break;
    case ppCenterPointBorderColor: A.SetCenterPointBorderColor(v); break;
    case ppCenterPointOuterBorderColor: A.SetCenterPointOuterBorderColor(v); break;
    case ppCenterPointColor: A.SetCenterPointColor(v); break;
    case ppCenterPointSize: A.SetCenterPointSize(byte); break;
    // Example: a smaller side of 180 pixels gives 180 / 3.6 = 50, rounded by plat::Round, so the
    // centre dot's size is 50.
    case ppCenterPointSizeBySide: A.SetCenterPointSize(LowByte(plat::Round(MinSidePx / 3.6))); break;
    case ppHourColor: A.SetHourColor(v); break;
    case ppHourMarkLength: A.SetHourMarkLength(byte); break;
    // Example: a smaller side of 180 gives 180 / 4.5 = 40 for the hour mark length.
    case ppHourMarkLengthBySide: A.SetHourMarkLength(LowByte(plat::Round(MinSidePx / 4.5))); break;
    case ppHourMarkWidth: A.SetHourMarkWidth(byte); break;
    case ppHourMarkStyle: A.SetHourMarkStyle(static_cast<THourMarkStyle>(v)); break;
    case ppHourPointer: A.SetHourPointer(v); break;
    case ppHourPointerShadow: A.SetHourPointerShadow(v); break;
    case ppHourPointerSize: A.SetHourPointerSize(byte); break;
    case ppMinuteColor: A.SetMinuteColor(v); break;
    case ppMinuteMarkLength: A.SetMinuteMarkLength(byte); break;
    // Integer division with no rounding: a side of 100 gives 33 and a side of 180 gives 60, which
    // is longer than the hour marks of the same clock.
    case ppMinuteMarkLengthBySide: A.SetMinuteMarkLength(LowByte(MinSidePx / 3)); break;
    case ppMinutePointer: A.SetMinutePointer(v); break;
    case ppMinutePointerShadow: A.SetMinutePointerShadow(v); break;
    case ppMinutePointerSize: A.SetMinutePointerSize(byte); break;
    case ppSecondPointer: A.SetSecondPointer(v); break;
    case ppShape: A.SetShape(static_cast<TWatchShape>(v)); break;
    case ppPointerStyle: A.SetPointerStyle(static_cast<TPointerStyle>(v)); break;
    case ppTickMarks: A.SetTickMarks(static_cast<TTickMarks>(v)); break;
    // Any non-zero Value counts as on; an option a preset never names stays empty in the result.
    case ppShowAMPM: Options.ShowAMPM = v != 0; break;
    case ppShowNumbers: Options.ShowNumbers = v != 0; break;
    case ppAnimation: Options.Animation = v != 0; break;
    // Copied as given; wsClassic is the only preset here that sets it, to 10.
    case ppAnimationFactor: Options.AnimationFactor = v; break;
    }
}

// One record per component style, matched by its Style field and not by position. Only the sixth
// record carries a FontColor; every other record leaves it empty, so with those styles both fonts
// stay black after ApplyWatchColorStyle.
constexpr std::array<TWatchStyleColors, 15> kStyleColors = {{
    // style, AM/PM border, AM/PM fill, background, background to, border, centre border, centre,
    // hands and marks, shadows, second hand
    {foundation::tsOffice2003Blue, 0x962D00, 0xD68759, 0xFFD2AF, 0xFFD2AF, 0xD68759, 0xD68759, 0xD68759, 0xD68759,
     0xFFFFFF, 0xFFFFFF, std::nullopt},
    {foundation::tsOffice2003Silver, 0x962D00, 0xBDA4A5, 0xE6D8D8, 0xE6D8D8, 0xBDA4A5, 0xBDA4A5, 0xBDA4A5, 0xBDA4A5,
     0xFFFFFF, 0xFFFFFF, std::nullopt},
    {foundation::tsOffice2003Olive, 0x962D00, 0x82C0AF, 0xB9EAE1, 0xB9EAE1, 0x82C0AF, 0x82C0AF, 0x82C0AF, 0x82C0AF,
     0xFFFFFF, 0xFFFFFF, std::nullopt},
    {foundation::tsOffice2003Classic, 0x962D00, 0x808080, 0xF2F2F2, 0xF2F2F2, 0x808080, 0x808080, 0x808080,
     0x808080, 0xFFFFFF, 0x808080, std::nullopt},
    {foundation::tsOffice2007Luna, 0xF0DED0, 0xF0DED0, 0xFFEFE3, 0xFFEFE3, 0xF0DED0, 0xFFEFE3, 0xFFEFE3, 0x723708,
     0xFFFFFF, 0x723708, std::nullopt},
    {foundation::tsOffice2007Obsidian, 0xF2F1F0, 0x5C534C, 0x5C534C, 0x5C534C, 0xF2F1F0, 0xFFEFE3, 0xFFEFE3,
     0xF2F1F0, 0xFFFFFF, 0xF2F1F0, 0xF2F1F0},
    {foundation::tsWindowsXP, 0, clBtnFace, clBtnFace, clBtnFace, 0, 0, 0, 0, 0xFFFFFF, 0, std::nullopt},
    {foundation::tsWhidbey, 0x7E9898, 0xF5F9FA, 0xF5F9FA, 0xF5F9FA, 0x7E9898, 0x7E9898, 0x7E9898, 0x7E9898,
     0xFFFFFF, 0x7E9898, std::nullopt},
    {foundation::tsOffice2007Silver, 0xE8E0DB, 0xF8F4F1, 0xF8F4F1, 0xF8F4F1, 0xE8E0DB, 0xE8E0DB, 0x74706F,
     0x74706F, 0xFFFFFF, 0x74706F, std::nullopt},
    {foundation::tsWindowsVista, 0xFEDF9A, 0xFFFDF9, 0xFFFDF9, 0xFFFAF0, 0xFEDF9A, 0xFEDF9A, 0xFEDF9A, 0xFEDF9A,
     0xFFFFFF, 0xFEDF9A, std::nullopt},
    {foundation::tsWindows7, 0xFBD6B8, 0xFDFBFA, 0xFDFBFA, 0xFDF3EB, 0xFBD6B8, 0xFBD6B8, 0xFBD6B8, 0xFBD6B8,
     0xFFFFFF, 0xFBD6B8, std::nullopt},
    {foundation::tsTerminal, 0x808080, clBtnFace, clBtnFace, clBtnFace, 0x808080, 0x808080, 0x808080, 0x808080,
     0xFFFFFF, 0x808080, std::nullopt},
    {foundation::tsOffice2010Blue, 0xC7B29F, 0xF0DAC7, 0xFDF6EF, 0xFDF6EF, 0xC7B29F, 0xC7B29F, 0xC7B29F, 0xC7B29F,
     0xFFFFFF, 0xC7B29F, std::nullopt},
    {foundation::tsOffice2010Silver, 0xD2CDC8, 0xEDE5E0, 0xFFFFFF, 0xFFFFFF, 0xD2CDC8, 0xD2CDC8, 0xD2CDC8,
     0xD2CDC8, 0xC0C0C0, 0xD2CDC8, std::nullopt},
    {foundation::tsOffice2010Black, 0x6D6D6D, 0x919191, 0xBFBFBF, 0xBFBFBF, 0x6D6D6D, 0x6D6D6D, 0x6D6D6D, 0x6D6D6D,
     0xFFFFFF, 0x6D6D6D, std::nullopt},
}};

}  // namespace

TWatchPresetOptions ApplyWatchStyle(TWatchAppearance& Appearance, TWatchStyle Style, int MinSidePx)
{
    // Resetting first means that properties a preset does not name come from the defaults rather
    // than from the style loaded before. For example, switching from wsTower to wsSuperNova drops
    // the tower's rectangle shape, because wsSuperNova never sets ppShape.
    Appearance.SetDefaults();
    // All four options start empty. wsClassic returns all four set, while wsSuperNova returns only
    // ShowAMPM and ShowNumbers.
    TWatchPresetOptions options;
    for (const TPresetStep& step : PresetSteps(Style))
        ApplyStep(Appearance, options, step, MinSidePx);
    return options;
}

std::span<const TWatchStyleColors> WatchStyleColorTable()
{
    // The span views a namespace-scope constexpr array, so it stays valid for the life of the
    // program.
    return kStyleColors;
}

void ApplyWatchColorStyle(TWatchAppearance& Appearance, TZORStyle Style)
{
    // These three are reset before the lookup, so they turn black even when Style has no record
    // and the function returns early.
    Appearance.SetCenterPointOuterBorderColor(0);
    Appearance.HourFont().SetColor(0);
    Appearance.AMPMFont().SetColor(0);
    // Linear search for the first record whose Style equals the argument; each style appears once
    // in the table.
    const auto* colors = std::find_if(kStyleColors.begin(), kStyleColors.end(),
                                      [Style](const TWatchStyleColors& c) { return c.Style == Style; });
    if (colors == kStyleColors.end())
        return;
    Appearance.SetAMPMBorderColor(colors->AMPMBorderColor);
    Appearance.SetAMPMColor(colors->AMPMColor);
    Appearance.SetBackgroundColor(colors->BackgroundColor);
    Appearance.SetBackgroundColorTo(colors->BackgroundColorTo);
    Appearance.SetBorderColor(colors->BorderColor);
    Appearance.SetCenterPointBorderColor(colors->CenterPointBorderColor);
    Appearance.SetCenterPointColor(colors->CenterPointColor);
    // HandsAndMarks feeds four setters, both mark colours here and both hand colours below, so
    // hands and marks always match after this call.
    Appearance.SetHourColor(colors->HandsAndMarks);
    Appearance.SetMinuteColor(colors->HandsAndMarks);
    Appearance.SetHourPointerShadow(colors->Shadows);
    Appearance.SetMinutePointerShadow(colors->Shadows);
    Appearance.SetHourPointer(colors->HandsAndMarks);
    Appearance.SetMinutePointer(colors->HandsAndMarks);
    Appearance.SetSecondPointer(colors->SecondPointer);
    // Without a FontColor, both fonts keep the black set at the top of the function.
    if (colors->FontColor) {
        Appearance.AMPMFont().SetColor(*colors->FontColor);
        Appearance.HourFont().SetColor(*colors->FontColor);
    }
}

}  // namespace skelda::dropdowns
