// SPDX-License-Identifier: MIT
#include "reading_window/birth_data.h"

#include <algorithm>

const Sign* find_sign(QStringView text)
{
    const auto row = std::ranges::find(signs, text, &Sign::name);
    return row == signs.end() ? nullptr : &*row;
}

QStringView find_decan(QStringView text)
{
    const auto row = std::ranges::find(decans, text);
    return row == decans.end() ? QStringView() : *row;
}
