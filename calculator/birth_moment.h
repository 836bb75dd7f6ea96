// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QTime>
#include <QTimeZone>

#include <cstdint>
#include <optional>

// How a wall-clock reading of a time zone maps onto UTC. Clocks moved forward skip a stretch of
// local time and clocks moved back repeat one, so a reading has no instant, one, or two.
struct BirthMoment {
    enum class Kind { ordinary, skipped, repeated };

    Kind kind = Kind::ordinary;
    // Ordinary: instants[0]. Repeated: the first passage, then the second. Skipped: unused.
    std::int64_t utc_msecs[2] {};
    // Offsets from UTC in seconds. Ordinary: offsets[0]. Repeated: the offset of each passage.
    // Skipped: the offset before the clocks moved and the one after.
    int offsets[2] {};
};

// The UTC instants at which `zone` read `date` and `time`, by the zone's own history (the
// system's time-zone data), so that the daylight-saving rules of the year of birth apply.
BirthMoment birth_moment(QDate date, QTime time, const QTimeZone& zone);

// The first and the last millisecond of the local day `date` in `zone`, as UTC milliseconds.
struct LocalDay {
    std::int64_t first_msecs;
    std::int64_t last_msecs;
};

// The local day `date` in `zone`, which ends where the next day the zone's clocks showed begins.
// None when the clocks jumped over the whole day, as Samoa's did over 30 December 2011.
std::optional<LocalDay> local_day(QDate date, const QTimeZone& zone);
