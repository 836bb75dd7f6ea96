// SPDX-License-Identifier: MIT
#include "zodiac/signs.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double degrees_per_sign = 30.0;
}

double degrees_in_circle(double degrees)
{
    // fmod is exact and keeps the sign of its argument; adding 0 turns -0 into 0.
    const double reduced = std::fmod(degrees, 360.0) + 0.0;
    // A value just below zero rounds up to 360 when a turn is added.
    const double positive = reduced < 0 ? reduced + 360.0 : reduced;
    return positive >= 360.0 ? 0.0 : positive;
}

const Sign* find_sign(QStringView text)
{
    const auto row = std::ranges::find(signs, text, &Sign::name);
    return row == signs.end() ? nullptr : &*row;
}

QStringView find_decan(QStringView text)
{
    const auto row = std::ranges::find(decans, text);
    return row == decans.end() ? QStringView() : *row;
}

const Sign& sign_at_longitude(double degrees)
{
    const double longitude = degrees_in_circle(degrees);
    const auto row = std::ranges::find_if(signs, [longitude](const Sign& sign) {
        return longitude >= sign.first_degree && longitude < sign.first_degree + degrees_per_sign;
    });
    // The twelve rows cover the circle; the guard only keeps a damaged table from reading past it.
    return row == signs.end() ? signs.front() : *row;
}

QStringView decan_at_longitude(double degrees)
{
    const double within_sign = std::fmod(degrees_in_circle(degrees), degrees_per_sign);
    const auto third = static_cast<std::size_t>(within_sign / (degrees_per_sign / decans.size()));
    return decans[std::min(third, decans.size() - 1)];
}
