// SPDX-License-Identifier: MIT
#include "calculator/birth_moment.h"

#include "calculator/time_scale.h"

#include <QDateTime>

#include <algorithm>

namespace {

// The wall-clock reading as if it were UTC: a reading of offset o happened at this minus o.
std::int64_t reading_msecs(QDate date, QTime time)
{
    return (date.toJulianDay() - unix_epoch_julian_day) * msecs_per_day
        + time.msecsSinceStartOfDay();
}

int offset_at(const QTimeZone& zone, std::int64_t utc_msecs)
{
    return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utc_msecs, Qt::UTC));
}

} // namespace

BirthMoment birth_moment(QDate date, QTime time, const QTimeZone& zone)
{
    const std::int64_t reading = reading_msecs(date, time);

    // No zone is more than a day away from UTC, so every offset the reading could carry is in force
    // at some moment of these four days: the one at their start, and those the transitions bring.
    const QDateTime window_start
        = QDateTime::fromMSecsSinceEpoch(reading - 2 * msecs_per_day, Qt::UTC);
    const QDateTime window_end
        = QDateTime::fromMSecsSinceEpoch(reading + 2 * msecs_per_day, Qt::UTC);
    const QTimeZone::OffsetDataList transitions = zone.transitions(window_start, window_end);
    QList<int> candidates { zone.offsetFromUtc(window_start) };
    for (const QTimeZone::OffsetData& transition : transitions)
        candidates.append(transition.offsetFromUtc);

    // An instant fits if the zone, at that instant, shows the reading.
    int found = 0;
    std::int64_t instants[2] {};
    int offsets[2] {};
    for (const int offset : candidates) {
        const std::int64_t instant = reading - std::int64_t { offset } * 1000;
        if (found == 2 || offset_at(zone, instant) != offset
            || std::find(instants, instants + found, instant) != instants + found)
            continue;
        instants[found] = instant;
        offsets[found] = offset;
        ++found;
    }

    BirthMoment moment;
    if (found == 0) {
        // The reading fell in the stretch a transition skipped: the clocks jumped from
        // `before` to `after` at the instant `at`, so local times from at + before up to
        // at + after never showed.
        moment.kind = BirthMoment::Kind::skipped;
        for (const QTimeZone::OffsetData& transition : transitions) {
            const std::int64_t at = transition.atUtc.toMSecsSinceEpoch();
            const int before = offset_at(zone, at - 1);
            const int after = transition.offsetFromUtc;
            if (reading >= at + std::int64_t { before } * 1000
                && reading < at + std::int64_t { after } * 1000) {
                moment.offsets[0] = before;
                moment.offsets[1] = after;
            }
        }
        return moment;
    }
    if (found == 2 && instants[1] < instants[0]) {
        std::swap(instants[0], instants[1]);
        std::swap(offsets[0], offsets[1]);
    }
    moment.kind = found == 2 ? BirthMoment::Kind::repeated : BirthMoment::Kind::ordinary;
    std::copy(instants, instants + 2, moment.utc_msecs);
    std::copy(offsets, offsets + 2, moment.offsets);
    return moment;
}

namespace {

// The first instant at which `zone` showed `date`, in UTC milliseconds: its first midnight when
// the clocks showed midnight twice, as Israel's did on 22 September 2004 when they went back from
// 01:00, or its first moment when they jumped over midnight. None when they jumped over the day.
std::optional<std::int64_t> start_of_day(QDate date, const QTimeZone& zone)
{
    const BirthMoment midnight = birth_moment(date, QTime(0, 0), zone);
    if (midnight.kind != BirthMoment::Kind::skipped)
        return midnight.utc_msecs[0];
    // Qt finds the first moment of a day whose midnight was skipped, and none for a skipped day.
    const QDateTime first = date.startOfDay(zone);
    if (!first.isValid())
        return std::nullopt;
    return first.toMSecsSinceEpoch();
}

} // namespace

std::optional<LocalDay> local_day(QDate date, const QTimeZone& zone)
{
    const std::optional<std::int64_t> start = start_of_day(date, zone);
    if (!start)
        return std::nullopt;
    // The next day may have been skipped in its turn; no zone has skipped two days in a row.
    std::optional<std::int64_t> next = start_of_day(date.addDays(1), zone);
    if (!next)
        next = start_of_day(date.addDays(2), zone);
    return LocalDay { *start, next.value_or(*start + msecs_per_day) - 1 };
}
