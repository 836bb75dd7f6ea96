// SPDX-License-Identifier: MIT
#include "calculator/sign_calculation.h"

#include "calculator/astronomy.h"
#include "calculator/birth_moment.h"
#include "calculator/typed_date.h"
#include "zodiac/signs.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

// How many places a note names at most, when several share a name or the name may be misspelt.
constexpr qsizetype places_in_note = 3;

// Faster than the Sun ever moves along the ecliptic (at most 1.02° a day, near perihelion).
constexpr double sun_degrees_per_msec_bound = 1.03 / 86'400'000.0;

QString sign_name(double longitude) { return sign_at_longitude(longitude).name.toString(); }

QString decan_name(double longitude) { return decan_at_longitude(longitude).toString(); }

// One name, or both when they differ, as "Lion ou Vierge".
QString either(const QString& first, const QString& second)
{
    return first == second ? first : QStringLiteral("%1 ou %2").arg(first, second);
}

// The same for a day whose hour is unknown: "Lion ou Vierge, selon l'heure".
QString either_by_hour(const QString& first, const QString& second)
{
    return first == second ? first : QStringLiteral("%1 ou %2, selon l'heure").arg(first, second);
}

QString utc_offset_text(int offset_seconds)
{
    const QChar sign = offset_seconds < 0 ? u'-' : u'+';
    const int magnitude = std::abs(offset_seconds);
    const int hours = magnitude / 3600;
    const int minutes = magnitude / 60 % 60;
    const int seconds = magnitude % 60;
    QString text = QStringLiteral("UTC%1%2").arg(sign).arg(hours);
    if (minutes != 0 || seconds != 0)
        text += QStringLiteral(":%1").arg(minutes, 2, 10, QChar(u'0'));
    if (seconds != 0)
        text += QStringLiteral(":%1").arg(seconds, 2, 10, QChar(u'0'));
    return text;
}

QString local_clock_text(std::int64_t utc_msecs, const QTimeZone& zone)
{
    // To the nearest minute, as almanacs give the seasons, but never rounded into the next day.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(utc_msecs, zone);
    const QDateTime rounded = local.addSecs(30);
    const QTime clock = rounded.date() == local.date() ? rounded.time() : QTime(23, 59);
    return clock.toString(u"HH:mm");
}

// Degrees the Sun goes from `from` to `to` along the ecliptic, in [0, 360).
double forward_arc(double from, double to) { return degrees_in_circle(to - from); }

// The instant at which the Sun, at `first_longitude` at `first_msecs` and at `end_longitude` at
// `end_msecs`, reaches the next multiple of 10° after `first_longitude`, to the millisecond
// before `end_msecs`. Its pace changes so little within a day that the straight line between the
// two ends misses by a few seconds; one correction at the Sun's own pace there leaves a small
// fraction of a second.
std::int64_t boundary_crossing(
    std::int64_t first_msecs, double first_longitude, std::int64_t end_msecs, double end_longitude)
{
    const double boundary = (std::floor(first_longitude / 10.0) + 1.0) * 10.0;
    const double wanted_arc = boundary - first_longitude;
    const double chord_pace = forward_arc(first_longitude, end_longitude)
        / static_cast<double>(end_msecs - first_msecs);
    std::int64_t crossing = first_msecs + std::llround(wanted_arc / chord_pace);
    if (const std::optional<SkyAtInstant> sky = sky_at(crossing)) {
        double arc = forward_arc(first_longitude, sky->sun_longitude);
        if (arc > 180.0)
            arc -= 360.0;
        crossing += std::llround((wanted_arc - arc) / (sky->sun_pace / 86'400'000.0));
    }
    return std::clamp(crossing, first_msecs, end_msecs - 1);
}

// What the Sun does during the local day of birth: where it stands when the day begins and when
// the next one does, and, if it enters a new sign or decan in between, when.
struct SunOverDay {
    double first_longitude = 0;
    double last_longitude = 0;
    std::optional<std::int64_t> crossing;
};

// Both ends come from the whole computation of the sky, and the day's end is the instant the next
// day begins: a crossing a moment from midnight then belongs to one day, the day in which that
// computation places it, and the next day's reading starts from the very longitude this one ends
// on.
std::optional<SunOverDay> sun_over_day(const LocalDay& day)
{
    const std::int64_t next_day_msecs = day.last_msecs + 1;
    const std::optional<SkyAtInstant> first = sky_at(day.first_msecs);
    const std::optional<SkyAtInstant> next = sky_at(next_day_msecs);
    if (!first || !next)
        return std::nullopt;
    SunOverDay sun { first->sun_longitude, next->sun_longitude, std::nullopt };
    if (std::floor(sun.first_longitude / 10.0) != std::floor(sun.last_longitude / 10.0))
        sun.crossing = boundary_crossing(
            day.first_msecs, sun.first_longitude, next_day_msecs, sun.last_longitude);
    return sun;
}

// Whether the Sun, at `longitude` during the day, may cross a 10° boundary within the day.
bool near_boundary(double longitude, const LocalDay& day)
{
    const double reach
        = sun_degrees_per_msec_bound * static_cast<double>(day.last_msecs - day.first_msecs);
    const double into_decan = std::fmod(longitude, 10.0);
    return into_decan < reach || 10.0 - into_decan < reach;
}

// The sentence, without its full stop, that says when the Sun enters its new sign or decan.
QString crossing_sentence(const SunOverDay& sun, const QTimeZone& zone)
{
    const QString clock = local_clock_text(*sun.crossing, zone);
    if (&sign_at_longitude(sun.first_longitude) != &sign_at_longitude(sun.last_longitude))
        return QStringLiteral("Le Soleil entre en %1 ce jour-là vers %2 (heure locale)")
            .arg(sign_name(sun.last_longitude), clock);
    return QStringLiteral("Le Soleil entre dans son %1 ce jour-là vers %2 (heure locale)")
        .arg(decan_name(sun.last_longitude), clock);
}

SignReading refusal(SignReading::Status status, const QString& note)
{
    SignReading reading;
    reading.status = status;
    reading.note = note;
    return reading;
}

SignReading sky_refusal()
{
    return refusal(SignReading::Status::sky_unavailable,
        QStringLiteral("Le calcul astronomique n'a pas abouti pour cette date. Veuillez nous en "
                       "excuser."));
}

struct Placement {
    QString sign;
    QString decan;
    QString ascendant;
    bool ecliptic_along_horizon = false; // no rising point to tell: see ascendant_longitude
};

Placement placement_at(const SkyAtInstant& sky, const Place* place)
{
    Placement placement { sign_name(sky.sun_longitude), decan_name(sky.sun_longitude), {} };
    if (!place)
        return placement;
    const std::optional<double> rising
        = ascendant_longitude(sky, place->latitude, place->longitude);
    if (rising)
        placement.ascendant = sign_name(*rising);
    else
        placement.ecliptic_along_horizon = true;
    return placement;
}

SignReading date_refusal()
{
    return refusal(SignReading::Status::date_out_of_range,
        QStringLiteral("Le calculateur couvre les naissances de %1 à %2 : veuillez saisir une "
                       "date comprise dans cette période.")
            .arg(first_birth_year)
            .arg(last_birth_year));
}

SignReading zone_refusal(const Place& where)
{
    // The panel calculates at every keystroke; the log needs to hear it once.
    static std::once_flag warned;
    std::call_once(warned, [&] {
        qWarning("Time zone %s is missing from the system's time-zone data (package tzdata)",
            where.zone);
    });
    return refusal(SignReading::Status::zone_unavailable,
        QStringLiteral("Il manque à cet ordinateur les données de fuseaux horaires (paquet "
                       "tzdata) : le calcul est impossible sans elles."));
}

// A day the clocks jumped over: every reading of it fell in the same jump, noon as well as any.
SignReading skipped_day_refusal(QDate date, const Place& where, const QTimeZone& zone)
{
    const BirthMoment jump = birth_moment(date, QTime(12, 0), zone);
    return refusal(SignReading::Status::skipped_day,
        QStringLiteral("À %1, le %2 n'a pas existé : les horloges sont passées de %3 à %4. "
                       "Veuillez vérifier la date de naissance.")
            .arg(where.name.toString(), date_text(date), utc_offset_text(jump.offsets[0]),
                utc_offset_text(jump.offsets[1])));
}

SignReading skipped_time_refusal(QTime time, const Place& where, const BirthMoment& moment)
{
    return refusal(SignReading::Status::skipped_time,
        QStringLiteral("À %1, l'heure %2 n'a pas existé ce jour-là : les horloges sont "
                       "passées de %3 à %4. Veuillez vérifier l'heure de naissance.")
            .arg(where.name.toString(), time_text(time), utc_offset_text(moment.offsets[0]),
                utc_offset_text(moment.offsets[1])));
}

// The hour unknown: whatever the Sun held during the whole local day.
SignReading reading_over_day(
    const LocalDay& day, const QTimeZone& zone, const Place* place, QStringList notes)
{
    const std::optional<SunOverDay> sun = sun_over_day(day);
    if (!sun)
        return sky_refusal();
    SignReading reading;
    reading.sign = either_by_hour(sign_name(sun->first_longitude), sign_name(sun->last_longitude));
    reading.decan
        = either_by_hour(decan_name(sun->first_longitude), decan_name(sun->last_longitude));
    if (sun->crossing)
        notes << crossing_sentence(*sun, zone) + u'.';
    if (place)
        notes << QStringLiteral("L'ascendant demande l'heure de naissance.");
    reading.note = notes.join(u' ');
    return reading;
}

// The hour given: the sky at the instant, or at both instants when the clocks showed it twice.
SignReading reading_at_moment(const BirthMoment& moment, QTime time, const LocalDay& day,
    const QTimeZone& zone, const Place* place, QStringList notes)
{
    const std::optional<SkyAtInstant> sky = sky_at(moment.utc_msecs[0]);
    if (!sky)
        return sky_refusal();
    const Placement first = placement_at(*sky, place);
    Placement second = first;
    if (moment.kind == BirthMoment::Kind::repeated) {
        const std::optional<SkyAtInstant> later_sky = sky_at(moment.utc_msecs[1]);
        if (!later_sky)
            return sky_refusal();
        second = placement_at(*later_sky, place);
    }
    SignReading reading;
    reading.sign = either(first.sign, second.sign);
    reading.decan = either(first.decan, second.decan);
    // Both ascendants, or none when the ecliptic hid one of them along the horizon.
    if (!first.ascendant.isEmpty() && !second.ascendant.isEmpty())
        reading.ascendant = either(first.ascendant, second.ascendant);

    if (near_boundary(sky->sun_longitude, day)) {
        const std::optional<SunOverDay> sun = sun_over_day(day);
        if (sun && sun->crossing)
            notes << crossing_sentence(*sun, zone)
                    + QStringLiteral(" : veuillez vérifier l'heure de naissance.");
    }
    if (first.sign != second.sign || first.decan != second.decan
        || first.ascendant != second.ascendant)
        notes << QStringLiteral("L'heure %1 a eu lieu deux fois ce jour-là : la première valeur "
                                "vaut pour %2, la seconde pour %3.")
                     .arg(time_text(time), utc_offset_text(moment.offsets[0]),
                         utc_offset_text(moment.offsets[1]));
    if (first.ecliptic_along_horizon || second.ecliptic_along_horizon)
        notes << QStringLiteral("À cette heure-là, en ce lieu, l'écliptique se confond presque "
                                "avec l'horizon : l'ascendant ne peut pas être donné.");
    reading.note = notes.join(u' ');
    return reading;
}

} // namespace

SignReading calculate_sign(QDate date, std::optional<QTime> time, const Place* place)
{
    if (!date.isValid() || date.year() < first_birth_year || date.year() > last_birth_year)
        return date_refusal();
    const Place& where = place ? *place : paris();
    const QTimeZone zone(QByteArray(where.zone));
    if (!zone.isValid())
        return zone_refusal(where);

    QStringList notes;
    if (!place)
        notes << QStringLiteral("Sans lieu de naissance, le calcul suit l'heure de Paris et ne "
                                "donne pas d'ascendant.");
    const std::optional<LocalDay> day = local_day(date, zone);
    if (!time)
        return day ? reading_over_day(*day, zone, place, notes)
                   : skipped_day_refusal(date, where, zone);
    const BirthMoment moment = birth_moment(date, *time, zone);
    // Every hour of a day the clocks skipped was skipped with it.
    if (moment.kind == BirthMoment::Kind::skipped || !day)
        return skipped_time_refusal(*time, where, moment);
    return reading_at_moment(moment, *time, *day, zone, place, notes);
}

SignReading calculate_sign(QDate date, std::optional<QTime> time, QStringView typed_place)
{
    if (typed_place.trimmed().isEmpty())
        return calculate_sign(date, time, static_cast<const Place*>(nullptr));
    const PlaceSearch search = find_place(typed_place);
    if (search.ambiguous) {
        // The first few, as the completion list offers them, so that the user sees what to pick.
        QStringList names;
        for (const Place* candidate :
            search.candidates.first(std::min(places_in_note, search.candidates.size())))
            names << candidate->name.toString();
        if (search.candidates.size() > places_in_note)
            names << QStringLiteral("etc");
        return refusal(SignReading::Status::ambiguous_place,
            QStringLiteral("Plusieurs lieux portent ce nom : %1. Veuillez choisir le vôtre dans la "
                           "liste.")
                .arg(names.join(QStringLiteral(", "))));
    }
    if (!search.place) {
        // The sign and decan hardly depend on the place: they are given as without one, with
        // the names the user may have meant.
        SignReading reading = calculate_sign(date, time, static_cast<const Place*>(nullptr));
        if (reading.status == SignReading::Status::computed)
            reading.status = SignReading::Status::unknown_place;
        QStringList names = nearest_place_names(typed_place, places_in_note);
        QString help
            = QStringLiteral("Ce lieu ne figure pas dans la liste : veuillez en choisir un "
                             "parmi les propositions, ou laisser le champ vide.");
        if (!names.isEmpty()) {
            const QString last = names.takeLast();
            help = QStringLiteral("Ce lieu ne figure pas dans la liste. Vouliez-vous dire : %1 ?")
                       .arg(names.isEmpty()
                               ? last
                               : names.join(QStringLiteral(", ")) + QStringLiteral(" ou ") + last);
        }
        reading.note = reading.note.isEmpty() ? help : help + u' ' + reading.note;
        return reading;
    }
    return calculate_sign(date, time, search.place);
}
