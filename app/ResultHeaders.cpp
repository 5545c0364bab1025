#include "app/ResultHeaders.h"

#include "app/CoordinateTexts.h"
#include "app/PredictionSettings.h"
#include "app/TextWidth.h"
#include "app/WordFit.h"
#include "engine/ModelMath.h"
#include "platform/controls/standard/THeaderControl.h"
#include "platform/controls/standard/TPanel.h"
#include "platform/system/Clock.h"
#include "platform/system/DateTimeFormat.h"
#include "platform/system/Environment.h"
#include "platform/system/FloatFormat.h"

namespace skelda::app {
namespace {

constexpr const char* kHeaderDateFormat = "dd mmmm yyyy";

std::string OneDecimal(long double value)
{
    return plat::FormatFloat("0.0", static_cast<double>(value));
}

// " Lat ... Lon ... Azim ...", which follows a call sign or target name.
std::string PositionText(long double latRad, long double lonRad, long double azimuthRad)
{
    return " Lat " + LatitudeText(latRad) + " Lon " + LongitudeText(lonRad) + " Azim " +
           OneDecimal(azimuthRad * engine::kRadToDeg);
}

// A header section's text sits inside a 2-pixel frame with 4 pixels of margin on each side.
constexpr int kSectionTextInsetPx = 12;

// The target's name and its position in the target's section: the coordinates and the azimuth
// always show whole, so a name too long for the rest of the room (a preset's place with its
// city) gives way a word at a time; the target keeps its whole name.
std::string FittedText(plat::THeaderControl& header, int section, const std::string& name, const std::string& position)
{
    const int room = header.Sections(section).GetWidth() - kSectionTextInsetPx;
    return FittedByWords(name, position, room, [&](const std::string& text) { return TextWidthPx(header.Font(), text); });
}

// The path bar spans the main window's 904 pixels: a call sign or target name with both
// coordinates and the azimuth, then the distance and the delay. The first section holds the
// longest call sign (10 characters) with three-digit longitude and azimuth; the distance and the
// delay have what their longest values need, and the rest goes to the target. The condition bar
// leaves room for the long date.
constexpr int kPathSectionWidthsPx[ResultHeaders::kPathSections] = {290, 324, 150, 140};
constexpr int kConditionSectionWidthsPx[ResultHeaders::kConditionSections] = {200, 120, 160, 150, 220};

template <int Count>
void EnsureSections(plat::THeaderControl& header, const int (&widthsPx)[Count])
{
    while (header.SectionCount() < Count)
        header.AddSection({}, widthsPx[header.SectionCount()]);
}

}  // namespace

ResultHeaders::ResultHeaders(plat::THeaderControl& H1, plat::THeaderControl& H2, plat::TPanel& DESTLTTPnl,
                             plat::TPanel& DESTLNGPnl)
    : H1_(H1), H2_(H2), DESTLTTPnl_(DESTLTTPnl), DESTLNGPnl_(DESTLNGPnl)
{
    EnsureSections(H1_, kPathSectionWidthsPx);
    EnsureSections(H2_, kConditionSectionWidthsPx);
}

void ResultHeaders::Write(const engine::PathSummary& path, const PredictionSettings& settings)
{
    H2_.Sections(0).SetText("Solar flux at 10.7cm : " + OneDecimal(path.SolarFluxSfu));
    H2_.Sections(1).SetText("Sun spots : " + OneDecimal(path.SunSpotNumber));
    H2_.Sections(2).SetText("Date :" + plat::FormatDateTime(kHeaderDateFormat, plat::Env().Clock->Now()));
    H2_.Sections(3).SetText("Power (Watts) : " + plat::FormatFloat("0", settings.Power) + " W");
    H2_.Sections(4).SetText(kNotice);

    H1_.Sections(0).SetText(settings.MyCall + PositionText(path.OwnLatRad, path.OwnLonRad, path.OwnAzimuthRad));
    H1_.Sections(1).SetText(FittedText(H1_, 1, settings.TargetName,
                                             PositionText(path.DestLatRad, path.DestLonRad, path.RemoteAzimuthRad)));
    H1_.Sections(2).SetText("Distance (km) : " + OneDecimal(path.DistanceKm) + " Km");
    H1_.Sections(3).SetText("Delay : " + OneDecimal(path.DelayMs) + " milliseconds");

    DESTLTTPnl_.SetCaption(LatitudeText(path.DestLatRad));
    DESTLNGPnl_.SetCaption(LongitudeText(path.DestLonRad));
}

}  // namespace skelda::app
