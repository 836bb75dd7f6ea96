// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>

inline constexpr int rating_level_count = 5;

// The tallies as the hidden fields of the reading window hold them, as decimal text: the five
// rating levels (Text6 to Text10), then the total (Text11). Empty text counts as 0.
using TallyTexts = std::array<QString, rating_level_count + 1>;
inline constexpr int total_tally = rating_level_count;

// The tallies once a rating at `level` (1 to 5) is counted: that level and the total grow by one,
// and every field then holds plain decimal digits.
TallyTexts add_rating(const TallyTexts& tallies, int level);

// A way to read the current tallies from whoever holds them; it gives nothing once they are gone.
using TallyReader = std::function<std::optional<TallyTexts>()>;
