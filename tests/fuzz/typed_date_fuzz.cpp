// SPDX-License-Identifier: MIT
// The date and time fields as the user types them: any text, read as a date and as a time, and
// stepped by the arrow keys from every position of the cursor. What is read complete is a real
// date or time that reads back the same from the form the field writes; what an arrow key writes
// is always such a date or time, within the dates the field holds. A year typed in two digits
// falls within the hundred years up to today's.

#include "calculator/typed_date.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool holds, const char* what, const QString& text)
{
    if (holds)
        return;
    std::fprintf(stderr, "%s, for \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

// Longer texts hold nothing a short one does not, and each position of the cursor is stepped.
constexpr qsizetype longest_text = 64;

constexpr int steps_of_keys[] = { 1, -1, 10, -10 }; // Up, Down, Page Up, Page Down

void check_date(const QString& text)
{
    static const QDate today = QDate::currentDate();
    const TypedDate read = read_typed_date(text, today);
    const bool complete = read.status == TypedStatus::complete;
    require(read.date.isValid() == complete, "a date that is valid exactly when complete", text);
    require(!read.century_chosen
            || (complete && read.date.year() <= today.year()
                && read.date.year() > today.year() - 100),
        "a century chosen only for a complete date, within the last hundred years", text);
    require(typed_date_problem(read.status).isEmpty() == complete,
        "a problem said exactly when not complete", text);
    if (complete) {
        const TypedDate again = read_typed_date(date_text(read.date), today);
        require(again.status == TypedStatus::complete && again.date == read.date
                && !again.century_chosen,
            "a complete date that reads back from its written form", text);
    }
    for (int cursor = 0; cursor <= text.size(); ++cursor)
        for (const int steps : steps_of_keys) {
            const std::optional<SteppedText> stepped = step_typed_date(text, cursor, steps, today);
            require(stepped.has_value() == complete, "a date stepped exactly when complete", text);
            if (!stepped)
                continue;
            const TypedDate after = read_typed_date(stepped->text, today);
            require(after.status == TypedStatus::complete, "a stepped date that reads back", text);
            require(after.date >= first_typed_date && after.date <= last_typed_date,
                "a stepped date the field holds", text);
            require(stepped->text == date_text(after.date), "a stepped date in its form", text);
            require(stepped->cursor >= 0 && stepped->cursor <= stepped->text.size(),
                "a cursor within the stepped date", text);
        }
}

void check_time(const QString& text)
{
    const TypedTime read = read_typed_time(text);
    const bool complete = read.status == TypedStatus::complete;
    require(read.time.isValid() == complete, "a time that is valid exactly when complete", text);
    require(typed_time_problem(read.status).isEmpty() == complete,
        "a problem said exactly when not complete", text);
    if (complete) {
        const TypedTime again = read_typed_time(time_text(read.time));
        require(again.status == TypedStatus::complete && again.time == read.time,
            "a complete time that reads back from its written form", text);
    }
    for (int cursor = 0; cursor <= text.size(); ++cursor)
        for (const int steps : steps_of_keys) {
            const std::optional<SteppedText> stepped = step_typed_time(text, cursor, steps);
            require(stepped.has_value() == complete, "a time stepped exactly when complete", text);
            if (!stepped)
                continue;
            const TypedTime after = read_typed_time(stepped->text);
            require(after.status == TypedStatus::complete, "a stepped time that reads back", text);
            require(stepped->text == time_text(after.time), "a stepped time in its form", text);
            require(stepped->cursor >= 0 && stepped->cursor <= stepped->text.size(),
                "a cursor within the stepped time", text);
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // No character takes more than four bytes in UTF-8.
    const qsizetype bytes = std::min(static_cast<qsizetype>(size), 4 * longest_text);
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char*>(data), bytes).left(longest_text);
    check_date(text);
    check_time(text);
    return 0;
}
