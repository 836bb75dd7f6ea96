// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

#include <array>

// The three tables a reading is drawn from, indexed by profile number. A row describes the same
// character type in all three tables (row 0 leadership, row 1 partnership, ...), but each
// passage of a reading is drawn on its own.
inline constexpr int profile_count = 11;
using PassageTable = std::array<QStringView, profile_count>;

extern const PassageTable expression_passages; // shown in Label7
extern const PassageTable intime_passages; // shown in Label14
extern const PassageTable realisation_passages; // shown in Label15
