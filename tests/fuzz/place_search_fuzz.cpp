// SPDX-License-Identifier: MIT
// The place search over any text the user may type or paste into the place field, read as UTF-8
// and, where its length allows, as UTF-16.
#include "calculator/places.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr qsizetype offered_places = 50;

void search(QStringView typed)
{
    const PlaceSearch found = find_place(typed);
    // One place, or several candidates, never both.
    if (found.place && (found.ambiguous || !found.candidates.isEmpty()))
        std::abort();
    if (found.ambiguous && found.candidates.size() < 2)
        std::abort();
    if (place_suggestions(typed, offered_places).size() > offered_places)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto length = static_cast<qsizetype>(size);
    search(QString::fromUtf8(reinterpret_cast<const char*>(data), length));
    if (size % 2 == 0)
        search(QStringView(reinterpret_cast<const char16_t*>(data), length / 2));
    return 0;
}
