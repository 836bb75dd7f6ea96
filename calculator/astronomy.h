// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

// The sky at one instant, as the calculator needs it: where the Sun stands on the ecliptic and how
// the ecliptic is turned relative to the rotating Earth.
struct SkyAtInstant {
    double sun_longitude = 0; // apparent geocentric ecliptic longitude of date, degrees in [0, 360)
    double sun_pace = 0; // how fast that longitude grows, degrees per day
    double true_obliquity = 0; // obliquity of the true ecliptic of date, radians
    double sidereal_time = 0; // Greenwich apparent sidereal time, radians in [0, 2π)
};

// The sky at `utc_msecs`, milliseconds since 1970-01-01T00:00:00 UTC as Qt counts them. Empty only
// when ERFA refuses the date, which it does for none between the years 1900 and 2099.
std::optional<SkyAtInstant> sky_at(std::int64_t utc_msecs);

// How close to the horizon the ecliptic may lie and still be given a rising point, in degrees.
// Near the polar circles the ecliptic lies along the horizon for a few minutes of some days, and
// there the point where the two meet turns several degrees a minute and more; within this angle
// the time of birth to the minute no longer tells the rising sign.
inline constexpr double ecliptic_along_horizon = 1.0;

// The ecliptic longitude, in degrees in [0, 360), rising at a place of the given latitude and east
// longitude (degrees): of the two points where the ecliptic meets the horizon, the one on its
// eastern side, whose ecliptic point climbs. At every latitude, beyond the polar circles too, where
// the usual formula gives the setting point at some hours. None when the ecliptic lies within
// ecliptic_along_horizon of the horizon.
std::optional<double> ascendant_longitude(
    const SkyAtInstant& sky, double latitude, double longitude);
