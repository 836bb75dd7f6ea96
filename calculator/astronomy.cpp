// SPDX-License-Identifier: MIT
#include "calculator/astronomy.h"

#include "calculator/time_scale.h"
#include "zodiac/signs.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace {

// Julian Dates begin at noon: 1970-01-01T00:00 UTC, the start of Qt's count, is half a day before
// the noon of its day number.
constexpr double unix_epoch_jd = static_cast<double>(unix_epoch_julian_day) - 0.5;

// Calendar date and clock reading of a UTC instant, so that ERFA can place it on its own UTC scale,
// which knows the days that had a leap second.
struct UtcReading {
    int year, month, day, hour, minute;
    double second;
};

UtcReading utc_reading(std::int64_t utc_msecs)
{
    // Floor division: instants before 1970 have a negative count.
    std::int64_t days = utc_msecs / msecs_per_day;
    std::int64_t msecs_of_day = utc_msecs % msecs_per_day;
    if (msecs_of_day < 0) {
        msecs_of_day += msecs_per_day;
        --days;
    }
    UtcReading reading {};
    double fraction = 0;
    eraJd2cal(unix_epoch_jd + static_cast<double>(days), 0.0, &reading.year, &reading.month,
        &reading.day, &fraction);
    reading.hour = static_cast<int>(msecs_of_day / 3'600'000);
    reading.minute = static_cast<int>(msecs_of_day / 60'000 % 60);
    reading.second = static_cast<double>(msecs_of_day % 60'000) / 1000.0;
    return reading;
}

// How fast the equinox slides back along the ecliptic, which adds to every longitude of date: the
// IAU 2006 general precession in longitude, 5028.796195" a century, in radians a day.
constexpr double precession_per_day = 5028.796195 / ERFA_DJC * ERFA_DAS2R;

// How fast the ecliptic longitude of a point at `position` moving with `velocity` (any units of
// length, days) grows, in radians per day; z is the ecliptic pole.
double longitude_pace(const double position[3], const double velocity[3])
{
    const double x = position[0], y = position[1];
    return (x * velocity[1] - y * velocity[0]) / (x * x + y * y);
}

} // namespace

std::optional<SkyAtInstant> sky_at(std::int64_t utc_msecs)
{
    const UtcReading reading = utc_reading(utc_msecs);

    // Status 1 from the time-scale routines means "dubious year": before 1960, when UTC did not
    // exist, or past ERFA's leap-second table. The answer is then off by well under a minute of TT,
    // which moves the Sun by less than 0.001°; such births are computed like any other.
    double utc1 = 0, utc2 = 0;
    if (eraDtf2d("UTC", reading.year, reading.month, reading.day, reading.hour, reading.minute,
            reading.second, &utc1, &utc2)
        < 0)
        return std::nullopt;
    double tai1 = 0, tai2 = 0, tt1 = 0, tt2 = 0;
    if (eraUtctai(utc1, utc2, &tai1, &tai2) < 0 || eraTaitt(tai1, tai2, &tt1, &tt2) < 0)
        return std::nullopt;
    // UT1 stays within 0.9 s of UTC, a few thousandths of a degree of sidereal time.
    double ut11 = 0, ut12 = 0;
    if (eraUtcut1(utc1, utc2, 0.0, &ut11, &ut12) < 0)
        return std::nullopt;

    // The Earth's heliocentric and barycentric position and velocity (au, au/day, BCRS axes).
    // TT stands in for TDB, from which it differs by under 2 ms.
    double earth_heliocentric[2][3], earth_barycentric[2][3];
    eraEpv00(tt1, tt2, earth_heliocentric, earth_barycentric);

    // Geometric direction of the Sun seen from the Earth, taken where the Sun was when the light
    // left it (about 8 minutes earlier): the Sun's own barycentric motion moves it by a few km.
    double sun_from_earth[3];
    eraSxp(-1.0, earth_heliocentric[0], sun_from_earth);
    const double distance = eraPm(sun_from_earth);
    const double light_time = distance * ERFA_AULT / ERFA_DAYSEC;
    double sun_velocity[3];
    eraPmp(earth_barycentric[1], earth_heliocentric[1], sun_velocity);
    double sun_shift[3];
    eraSxp(-light_time, sun_velocity, sun_shift);
    eraPpp(sun_from_earth, sun_shift, sun_from_earth);
    double natural_direction[3];
    double sun_distance = 0;
    eraPn(sun_from_earth, &sun_distance, natural_direction);

    // Annual aberration from the Earth's barycentric velocity, in units of c.
    double velocity_c[3];
    eraSxp(ERFA_AULT / ERFA_DAYSEC, earth_barycentric[1], velocity_c);
    const double bm1 = std::sqrt(1.0 - eraPdp(velocity_c, velocity_c));
    double apparent_gcrs[3];
    eraAb(natural_direction, velocity_c, sun_distance, bm1, apparent_gcrs);

    // Frame bias and precession (IAU 2006) with the IAU 2000B nutation take the direction to the
    // true equator and equinox of date; the true obliquity then turns it onto the true ecliptic
    // of date. 2000B keeps within a milliarcsecond of the full 2000A series, a millionth of what
    // the sign needs, at a twentieth of its cost.
    double dpsi = 0, deps = 0, mean_obliquity = 0;
    eraNut00b(tt1, tt2, &dpsi, &deps);
    double rb[3][3], rp[3][3], rbp[3][3], rn[3][3], rbpn[3][3];
    eraPn06(tt1, tt2, dpsi, deps, &mean_obliquity, rb, rp, rbp, rn, rbpn);
    const double true_obliquity = mean_obliquity + deps;
    double true_equatorial[3];
    eraRxp(rbpn, apparent_gcrs, true_equatorial);
    double to_ecliptic[3][3];
    eraIr(to_ecliptic);
    eraRx(true_obliquity, to_ecliptic);
    double ecliptic[3];
    eraRxp(to_ecliptic, true_equatorial, ecliptic);
    double longitude = 0, latitude = 0;
    eraC2s(ecliptic, &longitude, &latitude);

    // The pace of the direction on the same axes, to which the equinox adds its own: the steady
    // precession and the nutation, whose pace comes from its values half a day either way.
    // Aberration changes it by far less than a millionth of a degree a day.
    double to_ecliptic_of_date[3][3];
    eraRxr(to_ecliptic, rbpn, to_ecliptic_of_date);
    double sun_motion[3];
    eraSxp(-1.0, earth_heliocentric[1], sun_motion);
    double position_e[3], motion_e[3];
    eraRxp(to_ecliptic_of_date, sun_from_earth, position_e);
    eraRxp(to_ecliptic_of_date, sun_motion, motion_e);
    const double pace = longitude_pace(position_e, motion_e);
    double dpsi_before = 0, dpsi_after = 0, unused = 0;
    eraNut00b(tt1, tt2 - 0.5, &dpsi_before, &unused);
    eraNut00b(tt1, tt2 + 0.5, &dpsi_after, &unused);
    const double equinox_pace = precession_per_day + (dpsi_after - dpsi_before);

    SkyAtInstant sky;
    sky.sun_longitude = eraAnp(longitude) * ERFA_DR2D;
    sky.sun_pace = (pace + equinox_pace) * ERFA_DR2D;
    sky.true_obliquity = true_obliquity;
    // Reuses the bias-precession-nutation matrix, so that nutation is evaluated only once.
    sky.sidereal_time = eraGst06(ut11, ut12, tt1, tt2, rbpn);
    return sky;
}

std::optional<double> ascendant_longitude(
    const SkyAtInstant& sky, double latitude, double longitude)
{
    // On the true equator and equinox of date, the zenith stands at right ascension θ, the local
    // apparent sidereal time, and declination φ; the ecliptic's pole at right ascension 270° and
    // declination 90° - ε. The horizon and the ecliptic meet along the line at right angles to
    // both poles, and the eastern end of that line is the point that rises: a point of the
    // horizon climbs while its hour angle is negative.
    const double theta = sky.sidereal_time + longitude * ERFA_DD2R;
    const double phi = latitude * ERFA_DD2R;
    const double eps = sky.true_obliquity;
    double zenith[3], ecliptic_pole[3], meeting[3];
    eraS2c(theta, phi, zenith);
    eraS2c(-ERFA_DPI / 2, ERFA_DPI / 2 - eps, ecliptic_pole);
    eraPxp(zenith, ecliptic_pole, meeting);
    // The length of the cross product is the sine of the angle between the two planes.
    if (eraPm(meeting) < std::sin(ecliptic_along_horizon * ERFA_DD2R))
        return std::nullopt;
    double east[3] = { -std::sin(theta), std::cos(theta), 0.0 };
    if (eraPdp(meeting, east) < 0)
        eraSxp(-1.0, meeting, meeting);
    // Onto the ecliptic's own axes: x towards the equinox, y towards longitude 90°.
    const double along_x = meeting[0];
    const double along_y = meeting[1] * std::cos(eps) + meeting[2] * std::sin(eps);
    return degrees_in_circle(std::atan2(along_y, along_x) * ERFA_DR2D);
}
