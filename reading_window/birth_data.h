// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

#include <array>

// One row of the sign table: the name offered in the sign and ascendant lists, the picture shown
// beside a reading, and the caption that echoes the sign as an ascendant.
struct Sign {
    QStringView name;
    QStringView picture_file;
    QStringView ascendant_caption;
};

// In the order of the lists of Combo1 and Combo2.
inline constexpr std::array<Sign, 12> signs { {
    { u"Verseau", u"verseau.bmp", u"Ascendant Verseau" },
    { u"Poisson", u"poisson.bmp", u"Ascendant Poisson" },
    { u"Bélier", u"belier.bmp", u"Ascendant Bélier" },
    { u"Taureau", u"taureau.bmp", u"Ascendant Taureau" },
    { u"Gémeaux", u"gemeau.bmp", u"Ascendant Gémeaux" },
    { u"Cancer", u"cancer.bmp", u"Ascendant Cancer" },
    { u"Lion", u"lion.bmp", u"Ascendant Lion" },
    { u"Vierge", u"vierge.bmp", u"Ascendant Vierge" },
    { u"Balance", u"balance.bmp", u"Ascendant Balance" },
    { u"Scorpion", u"scorpion.bmp", u"Ascendant Scorpion" },
    { u"Sagittaire", u"sagittaire.bmp", u"Ascendant Sagittaire" },
    { u"Capricorne", u"capricorne.bmp", u"Ascendant Capricorne" },
} };

// The list of Combo3.
inline constexpr std::array<QStringView, 3> decans { u"1er Décan", u"2ème Décan", u"3ème Décan" };

// The row whose name is exactly `text` (case, accents and spaces count), or null.
const Sign* find_sign(QStringView text);

// The decan that is exactly `text`, or an empty view.
QStringView find_decan(QStringView text);
