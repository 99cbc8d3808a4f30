#pragma once

#include "models/irradiance/sun_position.h"

namespace klimora {

// Solar irradiance normal to the rays outside the atmosphere on a day of the
// year, W/m2: the solar constant 1367 W/m2 times Spencer's (1971) Fourier
// series of the earth-sun distance factor.
double ExtraterrestrialIrradiance(int dayOfYear);

// Relative optical airmass at a zenith angle (Kasten and Young 1989); valid
// up to the horizon, where it is about 38.
double RelativeAirmass(double zenithRad);

// The circumsolar (F1) and horizon (F2) brightening coefficients of the
// Perez et al. (1990) sky, all-sites composite coefficient set.
struct PerezBrightening {
    double F1 = 0.0;
    double F2 = 0.0;
};

// The coefficients for an hour's horizontal diffuse and direct normal
// irradiance (W/m2), the sun's zenith angle and the extraterrestrial
// irradiance. Without diffuse light, or with the sun at or below the
// horizon, the sky is isotropic (both zero).
PerezBrightening PerezCoefficients(double diffuse, double directNormal, double zenithRad,
                                   double extraterrestrial);

// The irradiance of one hour on the horizontal (W/m2; missing values given
// as 0) with the sun's direction at the middle of the hour.
struct SkyHour {
    double Global = 0.0;
    double DirectNormal = 0.0;
    double Diffuse = 0.0;
    SunDirection Sun;
    PerezBrightening Brightening;
};

// Fills an hour's brightening coefficients from its irradiance and sun.
SkyHour PrepareSkyHour(double global, double directNormal, double diffuse, const SunDirection& sun,
                       int dayOfYear);

// The three parts of the irradiance on a vertical surface, W/m2.
struct VerticalIrradiance {
    double Beam = 0.0;
    double SkyDiffuse = 0.0;
    double GroundReflected = 0.0;

    double Total() const { return Beam + SkyDiffuse + GroundReflected; }
};

// The horizontal unit normal of a vertical wall (east and north parts).
struct WallFacing {
    double East = 0.0;
    double North = 1.0;

    // The wall facing an azimuth in radians clockwise from north.
    static WallFacing Towards(double azimuthRad);
};

// Irradiance on a vertical wall in front of ground of the given albedo:
// beam from the direct normal irradiance when the sun is above the horizon
// and in front of the wall, the Perez sky diffuse (never below zero) and the
// ground-reflected albedo x global / 2.
VerticalIrradiance VerticalSurfaceIrradiance(const SkyHour& hour, const WallFacing& wall, double albedo);

}  // namespace klimora
