/*
 * Turns two positions into the path a prediction travels. The longitude difference is wrapped, and
 * the arc and both azimuths come from the spherical law of cosines. The long path swaps the arc
 * for its complement and turns both azimuths, and the hop count is then fitted to the minimum
 * angle. Each refusal returns at once; the finished geometry is checked for finite values only at
 * the end.
 */
#include "engine/PathGeometry.h"

#include "engine/HopGeometry.h"
#include "engine/HopTable.h"
#include "engine/ModelMath.h"

#include <cmath>

namespace skelda::engine {

using std::cos;
using std::sin;

namespace {

// One grazing hop at the F layer: 2 arccos(6371.2 / 6691.2) = 0.6210 rad, 3956.7 km.
long double GrazingHopRad()
{
    return 2 * std::acos(kEarthToFLayerRatio);
}

// One subtraction is enough, since an azimuth is at most 2 pi before pi is added: 5.0 + pi =
// 8.1416 becomes 1.8584.
long double WrapTurn(long double angleRad)
{
    return angleRad >= kTwoPiTrunc ? angleRad - kTwoPiTrunc : angleRad;
}

bool AllFinite(const PathPlan& plan)
{
    for (long double value : {plan.OwnAzimuthRad, plan.RemoteAzimuthRad, plan.PathRad,
                              plan.HalfHopRad, plan.ElevationRad, plan.FIncidenceRad, plan.DelayMs})
        if (!std::isfinite(value)) return false;
    return true;
}

}  // namespace

int LargestFirstHopCount()
{
    // The window runs from G to G + 3, so G + 3 must not pass kMaxHopCount.
    return kMaxHopCount - 3;
}

PathPlanOutcome PlanPath(long double ownLatRad, long double ownLonRad, long double destLatRad,
                         long double destLonRad, long double minAngleRad, bool longPath)
{
    PathPlanOutcome outcome;
    for (long double value : {ownLatRad, ownLonRad, destLatRad, destLonRad, minAngleRad}) {
        if (!std::isfinite(value)) {
            outcome.Refusal = PredictionRefusal::NotFinite;
            return outcome;
        }
    }
    if (SamePlace(ownLatRad, ownLonRad, destLatRad, destLonRad)) {
        outcome.Refusal = PredictionRefusal::SamePlace;
        return outcome;
    }

    PathPlan& plan = outcome.Plan;
    long double deltaLonRad = ownLonRad - destLonRad;
    // Own 3.0 rad and target -3.0 rad differ by 6.0, which becomes -0.2832, the short way round.
    if (deltaLonRad >= kPiTrunc) deltaLonRad -= kTwoPiTrunc;
    if (deltaLonRad <= -kPiTrunc) deltaLonRad += kTwoPiTrunc;
    plan.DeltaLonRad = deltaLonRad;

    // Rounding carries these cosines past 1 on ordinary paths (85 N to 85.5 N on one meridian).
    long double d = ArcCosClamped(sin(ownLatRad) * sin(destLatRad) +
                                  cos(ownLatRad) * cos(destLatRad) * cos(deltaLonRad));
    // The negated test also refuses a NaN arc.
    if (!(d > 0)) {
        // Two places closer than the arithmetic can tell apart.
        outcome.Refusal = PredictionRefusal::SamePlace;
        return outcome;
    }
    plan.OwnAzimuthRad =
        ArcCosClamped((sin(destLatRad) - sin(ownLatRad) * cos(d)) / (cos(ownLatRad) * sin(d)));
    // The arc cosine gives only 0..pi. With longitudes positive west, a negative difference puts
    // the target west of the station, so the bearing is mirrored into pi..2 pi.
    if (deltaLonRad < 0) plan.OwnAzimuthRad = kTwoPiTrunc - plan.OwnAzimuthRad;
    plan.RemoteAzimuthRad =
        ArcCosClamped((sin(ownLatRad) - sin(destLatRad) * cos(d)) / (cos(destLatRad) * sin(d)));
    if (deltaLonRad >= 0) plan.RemoteAzimuthRad = kTwoPiTrunc - plan.RemoteAzimuthRad;

    if (longPath) {
        d = kTwoPiTrunc - d;
        plan.OwnAzimuthRad = WrapTurn(plan.OwnAzimuthRad + kPiTrunc);
        plan.RemoteAzimuthRad = WrapTurn(plan.RemoteAzimuthRad + kPiTrunc);
    }
    plan.PathRad = d;

    // Round half to even, as the model counts its grazing hops.
    int hops = static_cast<int>(std::nearbyint(d / GrazingHopRad()));
    long double halfHopRad = 0;
    long double elevationRad = 0;
    bool raised = false;
    // The angle starts at 0, so any positive minimum angle adds at least one hop to the rounded
    // count before an angle is computed. An arc of 1.5 rad rounds to 2 grazing hops and is first
    // tried with 3.
    while (elevationRad < minAngleRad) {
        // Tested before the increment, so the count never passes the window's start limit.
        if (hops >= LargestFirstHopCount()) {
            outcome.Refusal = PredictionRefusal::MinAngleUnreachable;
            return outcome;
        }
        ++hops;
        raised = true;
        halfHopRad = d / (2 * hops);
        elevationRad = HopElevationRad(halfHopRad, kEarthToFLayerRatio);
    }
    // Reached only for a minimum angle of 0 or below.
    if (!raised) {
        // A minimum angle of 0 on a path shorter than half a grazing hop rounds to no hop at all.
        if (hops < 1) hops = 1;
        halfHopRad = d / (2 * hops);
        elevationRad = HopElevationRad(halfHopRad, kEarthToFLayerRatio);
    }
    plan.HopCount = hops;
    plan.HalfHopRad = halfHopRad;
    plan.ElevationRad = elevationRad;
    plan.FIncidenceRad = IncidenceRad(elevationRad, kFLayerRadiusKm);
    // Each hop has two slant legs of R_F sin(half hop) / cos(elevation). Their length in km over
    // light speed in m/s gives thousandths of a second, hence the factor 1e6: 1000 km takes 3.336
    // ms.
    plan.DelayMs = sin(halfHopRad) * 2 * hops * kFLayerRadiusKm / cos(elevationRad) /
                   kLightSpeedMPerS * 1000000;

    // The plan stays filled even when it is refused here.
    if (!AllFinite(plan)) outcome.Refusal = PredictionRefusal::NotFinite;
    return outcome;
}

}  // namespace skelda::engine
