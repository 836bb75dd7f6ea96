// SPDX-License-Identifier: MIT
// The calculation over any birth data: a date in or around the years it covers (or none that
// exists), an hour or none, and a place given as a row of the list, as a made-up point with a
// real zone, as typed text, or not at all. Whatever comes in, the reading names only signs and
// decans of the tables, says something whenever it names nothing, and never crashes.
//
// Near a boundary it also holds the hour-unknown readings of the day and the next to the Sun
// itself: each entry into a new sign or decan that halving the two days finds is announced on
// exactly one of them, the day in which it falls, at its minute.
//
// Input: year - 1880, month, day, hour (24 and over: unknown), minute, then the place's kind and
// its bytes: 0 none; 1 the row of the list at the next byte; 2 a point of the next two bytes'
// latitude and longitude in the zone of the list's row at the third; 3 a point on the equator in
// the zone the rest of the input names ("Asia/Kolkata"); anything else: the rest of the input as
// the typed place, in UTF-8.

#include "calculator/astronomy.h"
#include "calculator/birth_moment.h"
#include "calculator/places.h"
#include "calculator/sign_calculation.h"
#include "zodiac/signs.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

void require(bool holds, const char* what, const SignReading& reading)
{
    if (holds)
        return;
    std::fprintf(stderr, "%s: sign \"%s\", decan \"%s\", ascendant \"%s\", note \"%s\"\n", what,
        reading.sign.toUtf8().constData(), reading.decan.toUtf8().constData(),
        reading.ascendant.toUtf8().constData(), reading.note.toUtf8().constData());
    std::abort();
}

// "Lion", "Lion ou Vierge" or "Lion ou Vierge, selon l'heure": the names it is made of.
QStringList names_in(QString text, bool by_hour)
{
    if (by_hour && text.endsWith(u", selon l'heure"))
        text.chop(15);
    return text.split(QStringLiteral(" ou "));
}

bool all_signs(const QString& text, bool by_hour)
{
    const QStringList names = names_in(text, by_hour);
    return names.size() <= 2 && std::all_of(names.begin(), names.end(), [](const QString& name) {
        return find_sign(name) != nullptr;
    });
}

bool all_decans(const QString& text, bool by_hour)
{
    const QStringList names = names_in(text, by_hour);
    return names.size() <= 2 && std::all_of(names.begin(), names.end(), [](const QString& name) {
        return !find_decan(name).isEmpty();
    });
}

int decan_index(std::int64_t utc_msecs)
{
    return static_cast<int>(std::floor(sky_at(utc_msecs)->sun_longitude / 10.0));
}

// The first millisecond of [from, to) at which the Sun stands in another decan than at `from`,
// found by halving; none when it stays in one.
std::optional<std::int64_t> crossing_by_halving(std::int64_t from, std::int64_t to)
{
    const int first = decan_index(from);
    if (decan_index(to - 1) == first)
        return std::nullopt;
    std::int64_t low = from;
    std::int64_t high = to - 1;
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        (decan_index(middle) == first ? low : high) = middle;
    }
    return high;
}

// The "HH:mm" a hour-unknown reading gives for the Sun's entry, or an empty text.
QString announced_minute(const SignReading& reading)
{
    static const QRegularExpression clock(QStringLiteral("ce jour-là vers (\\d\\d:\\d\\d)"));
    return clock.match(reading.note).captured(1);
}

// The day of `date` and the next, hour unknown, at `place` in `zone`: each announces the entry
// the halving finds in it, and no other.
void require_one_announcement_per_crossing(QDate date, const Place* place, const QTimeZone& zone)
{
    for (const QDate day : { date, date.addDays(1) }) {
        const std::optional<LocalDay> local = local_day(day, zone);
        const SignReading reading = calculate_sign(day, std::nullopt, place);
        if (!local || reading.status != SignReading::Status::computed)
            continue;
        const QString said = announced_minute(reading);
        const std::optional<std::int64_t> crossing
            = crossing_by_halving(local->first_msecs, local->last_msecs + 2);
        require(
            crossing.has_value() == !said.isEmpty(), "an entry announced on its own day", reading);
        if (!crossing)
            continue;
        const QDateTime at
            = QDateTime::fromMSecsSinceEpoch(std::min(*crossing, local->last_msecs), zone);
        const int into_minute = at.time().second() * 1000 + at.time().msec();
        if (std::abs(into_minute - 30'000) < 2'000)
            continue; // could round either way
        const QDateTime rounded = at.addSecs(30);
        const QString minute = rounded.date() == at.date() ? rounded.time().toString(u"HH:mm")
                                                           : QStringLiteral("23:59");
        require(said == minute, "the entry's minute", reading);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 6)
        return 0;
    const QDate date(1880 + data[0], data[1], data[2]);
    const std::optional<QTime> time
        = data[3] < 24 ? std::optional<QTime>(QTime(data[3], data[4] % 60)) : std::nullopt;
    const std::span<const Place> places = known_places();
    const std::uint8_t kind = data[5];
    const std::uint8_t* rest = data + 6;
    const std::size_t rest_size = size - 6;

    SignReading reading;
    bool typed_place = false;
    Place made_up { u"ailleurs", 0.0, 0.0, nullptr };
    const Place* place = nullptr;
    const QByteArray zone_name(reinterpret_cast<const char*>(rest),
        static_cast<qsizetype>(std::min<std::size_t>(rest_size, 64)));
    if (kind == 0) {
        reading = calculate_sign(date, time, place);
    } else if (kind == 1 && rest_size >= 1) {
        place = &places[rest[0] % places.size()];
        reading = calculate_sign(date, time, place);
    } else if (kind == 2 && rest_size >= 3) {
        made_up = { u"ailleurs", -90.0 + 180.0 * rest[0] / 255.0, -180.0 + 360.0 * rest[1] / 255.0,
            places[rest[2] % places.size()].zone };
        place = &made_up;
        reading = calculate_sign(date, time, place);
    } else if (kind == 3) {
        if (!QTimeZone::isTimeZoneIdAvailable(zone_name))
            return 0;
        made_up.zone = zone_name.constData();
        place = &made_up;
        reading = calculate_sign(date, time, place);
    } else {
        const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(rest),
            static_cast<qsizetype>(std::min<std::size_t>(rest_size, 200)));
        reading = calculate_sign(date, time, typed);
        place = find_place(typed).place;
        typed_place = true;
    }

    const bool in_years
        = date.isValid() && date.year() >= first_birth_year && date.year() <= last_birth_year;
    // A place the list does not know is read as no place: the sign and decan are given all the
    // same, with the names the user may have meant.
    const bool unknown_place = reading.status == SignReading::Status::unknown_place;
    const bool computed = reading.status == SignReading::Status::computed || unknown_place;
    // A typed place is looked up first, and may be refused before the date is.
    require(in_years
            || (typed_place ? !computed : reading.status == SignReading::Status::date_out_of_range),
        "a date outside the years covered, refused", reading);
    require(computed != reading.sign.isEmpty(), "a sign exactly when computed", reading);
    require(computed != reading.decan.isEmpty(), "a decan exactly when computed", reading);
    require(!unknown_place || (typed_place && reading.ascendant.isEmpty()),
        "an unknown place typed, and no ascendant for it", reading);
    require(!unknown_place || reading.note.contains(u"Ce lieu ne figure pas dans la liste"),
        "an unknown place said so", reading);
    if (!computed) {
        require(reading.ascendant.isEmpty(), "no ascendant when refused", reading);
        require(!reading.note.isEmpty(), "a reason when refused", reading);
        return 0;
    }
    require(all_signs(reading.sign, !time), "signs of the table", reading);
    require(all_decans(reading.decan, !time), "decans of the table", reading);
    require(reading.ascendant.isEmpty() || all_signs(reading.ascendant, false),
        "an ascendant of the table", reading);
    require(time || reading.ascendant.isEmpty(), "no ascendant without the hour", reading);
    // Each "vers HH:MM" is a time of day.
    static const QRegularExpression clock(QStringLiteral("vers (\\d\\d):(\\d\\d)"));
    for (const QRegularExpressionMatch& match : clock.globalMatch(reading.note))
        require(match.captured(1).toInt() < 24 && match.captured(2).toInt() < 60,
            "a time of day in the note", reading);

    // A day's reading spans less than a degree of the Sun: the property needs halving only
    // within a degree and a half of a boundary.
    const QTimeZone zone(place ? place->zone : paris().zone);
    const std::optional<LocalDay> day = local_day(date, zone);
    if (day) {
        const double into_decan = std::fmod(sky_at(day->first_msecs)->sun_longitude, 10.0);
        if (into_decan < 1.5 || into_decan > 8.5)
            require_one_announcement_per_crossing(date, place, zone);
    }
    return 0;
}
