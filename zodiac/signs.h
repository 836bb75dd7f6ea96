// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

#include <array>

// One row of the sign table: the name offered in the sign and ascendant lists, the picture shown
// beside a reading, the caption that echoes the sign as an ascendant, and where the sign begins
// on the ecliptic.
struct Sign {
    QStringView name;
    QStringView picture_file;
    QStringView ascendant_caption;
    int first_degree; // ecliptic longitude at which the Sun enters the sign, degrees
};

// In the order of the lists of Combo1 and Combo2, which open with Verseau.
inline constexpr std::array<Sign, 12> signs { {
    { u"Verseau", u"verseau.bmp", u"Ascendant Verseau", 300 },
    { u"Poisson", u"poisson.bmp", u"Ascendant Poisson", 330 },
    { u"Bélier", u"belier.bmp", u"Ascendant Bélier", 0 },
    { u"Taureau", u"taureau.bmp", u"Ascendant Taureau", 30 },
    { u"Gémeaux", u"gemeau.bmp", u"Ascendant Gémeaux", 60 },
    { u"Cancer", u"cancer.bmp", u"Ascendant Cancer", 90 },
    { u"Lion", u"lion.bmp", u"Ascendant Lion", 120 },
    { u"Vierge", u"vierge.bmp", u"Ascendant Vierge", 150 },
    { u"Balance", u"balance.bmp", u"Ascendant Balance", 180 },
    { u"Scorpion", u"scorpion.bmp", u"Ascendant Scorpion", 210 },
    { u"Sagittaire", u"sagittaire.bmp", u"Ascendant Sagittaire", 240 },
    { u"Capricorne", u"capricorne.bmp", u"Ascendant Capricorne", 270 },
} };

// The list of Combo3, each decan a third of its sign's 30°.
inline constexpr std::array<QStringView, 3> decans { u"1er Décan", u"2ème Décan", u"3ème Décan" };

// The row whose name is exactly `text` (case, accents and spaces count), or null.
const Sign* find_sign(QStringView text);

// The decan that is exactly `text`, or an empty view.
QStringView find_decan(QStringView text);

// An ecliptic longitude in degrees, any real number, taken round the circle into [0, 360). A value
// just below a whole turn, such as -1e-14, gives 0 rather than the 360 its sum with 360 rounds to.
// NaN and the infinities stand for no point of the circle and give NaN.
double degrees_in_circle(double degrees);

// The sign that holds an ecliptic longitude in degrees (any real number: it is taken round the
// circle).
const Sign& sign_at_longitude(double degrees);

// The decan that holds an ecliptic longitude in degrees.
QStringView decan_at_longitude(double degrees);
