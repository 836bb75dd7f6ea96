// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Qt counts instants in milliseconds from 1970-01-01T00:00:00 UTC; QDate numbers days by their
// Julian Day Number, in which 1970-01-01 is this day.
inline constexpr std::int64_t unix_epoch_julian_day = 2440588;
inline constexpr std::int64_t msecs_per_day = 86'400'000;
