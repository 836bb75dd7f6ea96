// SPDX-License-Identifier: MIT
#include "calculator/typed_date.h"

#include "calculator/folding.h"

#include <QList>
#include <QLocale>

#include <algorithm>
#include <array>

namespace {

struct Token {
    QStringView text; // within the text it was cut from, which outlives it
    bool digits = false;
    qsizetype end = 0; // where the token ends in that text
};

// The runs of digits and of letters in `text`, cut at the characters `separators` holds and at
// spaces; none when anything else stands in it.
std::optional<QList<Token>> tokens_of(const QString& text, QStringView separators)
{
    QList<Token> tokens;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c.isSpace() || separators.contains(c))
            continue;
        const bool digit = c >= u'0' && c <= u'9';
        if (!digit && !c.isLetter())
            return std::nullopt;
        if (tokens.isEmpty() || tokens.last().end != at || tokens.last().digits != digit)
            tokens.append(Token { QStringView(text).mid(at, 0), digit, at });
        Token& token = tokens.last();
        token.text = QStringView(text).mid(at - token.text.size(), token.text.size() + 1);
        token.end = at + 1;
    }
    return tokens;
}

// "1er janvier": the first of the month, written as an ordinal, reads as the number 1. The "er"
// must be stuck to a 1 that stands alone, as in "1er" and not in "11er" or "1er2".
void read_first_as_number(QList<Token>& tokens)
{
    const auto start_of = [](const Token& token) { return token.end - token.text.size(); };
    for (qsizetype at = 0; at + 1 < tokens.size(); ++at) {
        const Token& number = tokens[at];
        const Token& suffix = tokens[at + 1];
        const bool alone = (at == 0 || tokens[at - 1].end != start_of(number))
            && (at + 2 == tokens.size() || start_of(tokens[at + 2]) != suffix.end);
        if (number.text == u"1" && suffix.text == u"er" && start_of(suffix) == number.end
            && alone) {
            tokens[at].end = suffix.end;
            tokens.removeAt(at + 1);
        }
    }
}

// The French names of the months as typed text is compared with them: in full, and as Qt
// abbreviates them without its full stop ("fevr"). Folded once for all: a date is read again at
// each keystroke, and for each step of an arrow key.
struct MonthNames {
    std::array<QString, 12> full;
    std::array<QString, 12> abbreviation;
};

const MonthNames& month_names()
{
    static const MonthNames names = [] {
        const QLocale french(QLocale::French, QLocale::France);
        MonthNames folded_names;
        for (int month = 1; month <= 12; ++month) {
            folded_names.full[month - 1] = folded(french.monthName(month, QLocale::LongFormat));
            folded_names.abbreviation[month - 1]
                = folded(french.monthName(month, QLocale::ShortFormat)).remove(u'.');
        }
        return folded_names;
    }();
    return names;
}

// The month a French word names: its full name, Qt's abbreviation ("févr"), or the first three
// letters or more of one month only ("sept", "fev"). 0 when none.
int month_named(QStringView word)
{
    const MonthNames& names = month_names();
    int by_beginning = 0;
    int beginnings = 0;
    for (int month = 1; month <= 12; ++month) {
        const QString& full = names.full[month - 1];
        if (word == full || word == names.abbreviation[month - 1])
            return month;
        if (word.size() >= 3 && full.startsWith(word)) {
            by_beginning = month;
            ++beginnings;
        }
    }
    return beginnings == 1 ? by_beginning : 0;
}

// Whether `word` may still grow into a month's name.
bool begins_a_month(QStringView word)
{
    const MonthNames& names = month_names();
    return std::any_of(names.full.begin(), names.full.end(),
        [&word](const QString& full) { return full.startsWith(word); });
}

TypedDate with_status(TypedStatus status) { return TypedDate { status, QDate(), false }; }

// A day, month and year whose digits are all there.
TypedDate whole_date(int year, int month, int day)
{
    const QDate date(year, month, day);
    return date.isValid() ? TypedDate { TypedStatus::complete, date, false }
                          : with_status(TypedStatus::impossible);
}

// The latest year ending in `two_digits` that is not after `today`'s year: a birth date lies in
// the past, and within a century of today most often.
int year_of_two_digits(int two_digits, QDate today)
{
    const int this_year = today.year();
    const int year = this_year - ((this_year % 100 - two_digits) % 100 + 100) % 100;
    return year >= first_typed_date.year() ? year : year + 100;
}

// The same as whole_date, for a year typed in two digits.
TypedDate date_of_short_year(QStringView year, int month, int day, QDate today)
{
    TypedDate date = whole_date(year_of_two_digits(year.toInt(), today), month, day);
    date.century_chosen = date.status == TypedStatus::complete;
    return date;
}

// « le 3 mars 1985 »: the article in front of a date says nothing. While it is being typed, "l"
// and "le" may still begin one.
bool begins_with_article(QList<Token>& tokens, const QString& typed)
{
    if (tokens.isEmpty() || tokens[0].digits || tokens[0].end - tokens[0].text.size() != 0)
        return false;
    const QStringView word = tokens[0].text;
    if (word != u"le" && !(tokens.size() == 1 && QStringView(u"le").startsWith(word)))
        return false;
    // "le3/3/85" would be a slip; an article stands apart from what follows it.
    if (tokens.size() > 1 && (tokens[0].end >= typed.size() || !typed[tokens[0].end].isSpace()))
        return false;
    tokens.removeFirst();
    return true;
}

// Day and month typed so far, before the year is: out of range already, or still possible.
TypedStatus partial_date(const QList<Token>& parts)
{
    if (!parts.isEmpty() && parts[0].text.toInt() > 31)
        return TypedStatus::impossible;
    if (parts.size() > 1 && parts[1].digits && parts[1].text.toInt() > 12)
        return TypedStatus::impossible;
    return TypedStatus::incomplete;
}

TypedDate read_year_last(const QList<Token>& parts, int month, QDate today)
{
    if (parts[0].text.size() > 2 || (parts[1].digits && parts[1].text.size() > 2))
        return with_status(TypedStatus::unreadable);
    if (parts.size() < 3)
        return with_status(partial_date(parts));
    if (parts.size() > 3 || !parts[2].digits || parts[2].text.size() > 4)
        return with_status(TypedStatus::unreadable);
    const QStringView year = parts[2].text;
    if (year.size() == 2)
        return date_of_short_year(year, month, parts[0].text.toInt(), today);
    if (year.size() < 4)
        return with_status(partial_date(parts));
    return whole_date(year.toInt(), month, parts[0].text.toInt());
}

} // namespace

TypedDate read_typed_date(QStringView text, QDate today)
{
    const QString typed = folded(text.trimmed());
    std::optional<QList<Token>> found = tokens_of(typed, u"/.-,");
    if (!found)
        return with_status(TypedStatus::unreadable);
    if (found->isEmpty())
        return with_status(TypedStatus::empty);
    if (begins_with_article(*found, typed) && found->isEmpty())
        return with_status(TypedStatus::incomplete);
    read_first_as_number(*found);
    const QList<Token>& parts = *found;
    if (!parts[0].digits)
        return with_status(TypedStatus::unreadable);

    if (parts.size() == 1) {
        const QStringView digits = parts[0].text;
        if (parts[0].end < typed.size()) // a day followed by its separator, or a year by its own
            return with_status(digits.size() <= 2 ? partial_date(parts)
                    : digits.size() == 4          ? TypedStatus::incomplete
                                                  : TypedStatus::unreadable);
        if (digits.size() > 8)
            return with_status(TypedStatus::unreadable);
        if (digits.size() == 6)
            return date_of_short_year(
                digits.mid(4), digits.mid(2, 2).toInt(), digits.left(2).toInt(), today);
        if (digits.size() < 8)
            return with_status(TypedStatus::incomplete);
        return whole_date(digits.mid(4).toInt(), digits.mid(2, 2).toInt(), digits.left(2).toInt());
    }

    if (!parts[1].digits) {
        const int month = month_named(parts[1].text);
        if (month != 0)
            return read_year_last(parts, month, today);
        const bool still_typing = parts.size() == 2 && begins_a_month(parts[1].text);
        return with_status(still_typing ? TypedStatus::incomplete : TypedStatus::unreadable);
    }
    for (const Token& part : parts)
        if (!part.digits)
            return with_status(TypedStatus::unreadable);

    if (parts[0].text.size() == 4) {
        // Year first, as in 1974-01-28.
        if (parts.size() > 3 || parts[1].text.size() > 2
            || (parts.size() == 3 && parts[2].text.size() > 2))
            return with_status(TypedStatus::unreadable);
        if (parts[1].text.toInt() > 12)
            return with_status(TypedStatus::impossible);
        if (parts.size() < 3)
            return with_status(TypedStatus::incomplete);
        return whole_date(parts[0].text.toInt(), parts[1].text.toInt(), parts[2].text.toInt());
    }
    return read_year_last(parts, parts[1].text.toInt(), today);
}

TypedTime read_typed_time(QStringView text)
{
    const QString typed = folded(text.trimmed());
    const auto with = [](TypedStatus status) { return TypedTime { status, QTime() }; };
    const std::optional<QList<Token>> found = tokens_of(typed, u":h.");
    if (!found)
        return with(TypedStatus::unreadable);
    const QList<Token>& parts = *found;
    if (parts.isEmpty())
        return with(TypedStatus::empty);
    for (const Token& part : parts)
        if (!part.digits)
            return with(TypedStatus::unreadable);
    if (parts.size() > 2 || !typed[0].isDigit())
        return with(TypedStatus::unreadable);

    QStringView hours = parts[0].text;
    QStringView minutes = parts.size() == 2 ? parts[1].text : QStringView();
    if (parts.size() == 1) {
        const bool separated = parts[0].end < typed.size();
        if (separated && typed.endsWith(u'h'))
            minutes = u"00"; // "7h": seven o'clock
        else if (separated)
            return with(TypedStatus::incomplete);
        else if (hours.size() == 4) {
            minutes = hours.mid(2);
            hours.truncate(2);
        } else
            return with(hours.size() < 4 ? TypedStatus::incomplete : TypedStatus::unreadable);
    }
    if (hours.size() > 2 || minutes.size() > 2)
        return with(TypedStatus::unreadable);
    if (hours.toInt() > 23 || minutes.toInt() > 59)
        return with(TypedStatus::impossible);
    if (minutes.size() < 2)
        return with(TypedStatus::incomplete);
    return TypedTime { TypedStatus::complete, QTime(hours.toInt(), minutes.toInt()) };
}

QString typed_date_problem(TypedStatus status)
{
    switch (status) {
    case TypedStatus::complete:
        return {};
    case TypedStatus::empty:
        return QStringLiteral("Veuillez saisir la date de naissance, par exemple 28/01/1974.");
    case TypedStatus::incomplete:
        return QStringLiteral("Date incomplète : veuillez l'écrire en entier, jour, mois et "
                              "année, par exemple 28/01/1974.");
    case TypedStatus::impossible:
        return QStringLiteral("Cette date n'existe pas : veuillez vérifier le jour et le mois.");
    case TypedStatus::unreadable:
        break;
    }
    return QStringLiteral(
        "Date illisible : veuillez l'écrire par exemple 28/01/1974 ou 28 janvier 1974.");
}

QString typed_time_problem(TypedStatus status)
{
    switch (status) {
    case TypedStatus::complete:
        return {};
    case TypedStatus::empty:
        return QStringLiteral(
            "Veuillez saisir l'heure de naissance, ou cocher « Heure inconnue ».");
    case TypedStatus::incomplete:
        return QStringLiteral("Heure incomplète : veuillez l'écrire par exemple 07:38 ou 7h38.");
    case TypedStatus::impossible:
        return QStringLiteral("Cette heure n'existe pas : les heures vont de 00:00 à 23:59.");
    case TypedStatus::unreadable:
        break;
    }
    return QStringLiteral("Heure illisible : veuillez l'écrire par exemple 07:38 ou 7h38.");
}

QString date_text(QDate date) { return date.toString(u"dd/MM/yyyy"); }

QString time_text(QTime time) { return time.toString(u"HH:mm"); }

std::optional<SteppedText> step_typed_date(QStringView text, int cursor, int steps, QDate today)
{
    const TypedDate typed = read_typed_date(text, today);
    if (typed.status != TypedStatus::complete)
        return std::nullopt;
    // Where the cursor stands in "dd/MM/yyyy": day, month or year.
    const bool as_written = text == date_text(typed.date);
    const int section = !as_written || cursor <= 2 ? 0 : cursor <= 5 ? 1 : 2;
    const QDate stepped = section == 0 ? typed.date.addDays(steps)
        : section == 1                 ? typed.date.addMonths(steps)
                                       : typed.date.addYears(steps);
    // Past year 9999 the text would take a fifth digit the field cannot read back.
    const QDate kept = std::clamp(stepped, first_typed_date, last_typed_date);
    return SteppedText { date_text(kept), as_written ? cursor : 2 };
}

std::optional<SteppedText> step_typed_time(QStringView text, int cursor, int steps)
{
    const TypedTime typed = read_typed_time(text);
    if (typed.status != TypedStatus::complete)
        return std::nullopt;
    const bool as_written = text == time_text(typed.time);
    const bool hours = !as_written || cursor <= 2;
    const QTime stepped = typed.time.addSecs(steps * (hours ? 3600 : 60));
    return SteppedText { time_text(stepped), as_written ? cursor : 2 };
}
