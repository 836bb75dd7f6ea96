// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

// The sky at one instant, as the calculator needs it: where the Sun stands on the ecliptic and how
// the ecliptic is turned relative to the rotating Earth.
struct SkyAtInstant {
    double sun_longitude = 0; // apparent geocentric ecliptic longitude of date, degrees in [0, 360)
    double sun_pace = 0; // how fast that longitude grows, degrees per day
    double sun_pace_change = 0; // how fast the pace grows, degrees per day per day
    double true_obliquity = 0; // obliquity of the true ecliptic of date, radians
    double sidereal_time = 0; // Greenwich apparent sidereal time, radians in [0, 2π)
};

// The sky at `utc_msecs`, milliseconds since 1970-01-01T00:00:00 UTC as Qt counts them. Empty only
// when ERFA refuses the date, which it does for none between the years 1900 and 2099.
std::optional<SkyAtInstant> sky_at(std::int64_t utc_msecs);

// The Sun's apparent longitude, in degrees in [0, 360), `msecs_later` milliseconds after the
// instant of `sky` (before it when negative), from the Sun's longitude, pace and change of pace
// there: within 0.0001° of sky_at for instants up to a day and a half away, at the cost of a few
// multiplications instead of the Earth's whole orbit.
double sun_longitude_after(const SkyAtInstant& sky, std::int64_t msecs_later);

// The ecliptic longitude, in degrees in [0, 360), rising on the eastern horizon at a place of the
// given latitude and east longitude (degrees).
double ascendant_longitude(const SkyAtInstant& sky, double latitude, double longitude);

// Whether the ascendant is given at this latitude: beyond the polar circles the ecliptic can lie
// along the horizon and the rising point jumps, so the calculator says nothing there.
bool ascendant_defined(const SkyAtInstant& sky, double latitude);
