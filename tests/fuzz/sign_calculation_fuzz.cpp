// SPDX-License-Identifier: MIT
// The calculation over any birth data: a date in or around the years it covers (or none that
// exists), an hour or none, and a place given as a row of the list, as a made-up point with a
// real zone, as typed text, or not at all. Whatever comes in, the reading names only signs and
// decans of the tables, says something whenever it names nothing, and never crashes.
//
// Input: year - 1880, month, day, hour (24 and over: unknown), minute, then the place's kind and
// its bytes: 0 none; 1 the row of the list at the next byte; 2 a point of the next two bytes'
// latitude and longitude in the zone of the list's row at the third; anything else: the rest of
// the input as the typed place, in UTF-8.

#include "calculator/places.h"
#include "calculator/sign_calculation.h"
#include "zodiac/signs.h"

#include <QRegularExpression>

#include <algorithm>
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
    if (kind == 0) {
        reading = calculate_sign(date, time, static_cast<const Place*>(nullptr));
    } else if (kind == 1 && rest_size >= 1) {
        reading = calculate_sign(date, time, &places[rest[0] % places.size()]);
    } else if (kind == 2 && rest_size >= 3) {
        const Place made_up { u"ailleurs", -90.0 + 180.0 * rest[0] / 255.0,
            -180.0 + 360.0 * rest[1] / 255.0, places[rest[2] % places.size()].zone };
        reading = calculate_sign(date, time, &made_up);
    } else {
        const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(rest),
            static_cast<qsizetype>(std::min<std::size_t>(rest_size, 200)));
        reading = calculate_sign(date, time, typed);
        typed_place = true;
    }

    const bool in_years
        = date.isValid() && date.year() >= first_birth_year && date.year() <= last_birth_year;
    const bool computed = reading.status == SignReading::Status::computed;
    // A typed place is looked up first, and may be refused before the date is.
    require(in_years
            || (typed_place ? !computed : reading.status == SignReading::Status::date_out_of_range),
        "a date outside the years covered, refused", reading);
    require(computed != reading.sign.isEmpty(), "a sign exactly when computed", reading);
    require(computed != reading.decan.isEmpty(), "a decan exactly when computed", reading);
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
    return 0;
}
