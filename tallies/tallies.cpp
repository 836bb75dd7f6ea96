// SPDX-License-Identifier: MIT
#include "tallies/tallies.h"

#include <cstdint>

namespace {
// 64 bits: a program left running could not reach the end of them one click at a time.
std::uint64_t tally_value(const QString& text) { return text.isEmpty() ? 0 : text.toULongLong(); }
}

TallyTexts add_rating(const TallyTexts& tallies, int level)
{
    TallyTexts counted;
    for (int field = 0; field < int(tallies.size()); ++field) {
        const bool grows = field == total_tally || field == level - 1;
        counted[field] = QString::number(tally_value(tallies[field]) + (grows ? 1 : 0));
    }
    return counted;
}
