// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class CalculatorHost;

inline constexpr QStringView background_picture_file = u"zizav-edaviz-uduziz4.jpg";
inline constexpr QStringView calculator_movie_file = u"voridazidu2.dcr";
// Three times the window's client area (1018 x 703 pixels) each way: a background larger than
// that would cost memory for pixels nobody sees.
inline constexpr QSize largest_background { 3 * 1018, 3 * 703 };

// Runs once, while the reading window is built: hands the calculator movie's full path in
// `program_folder` to `player`, and returns the window's background picture, read from there. A
// background that cannot be read whole, or is larger than `largest_background`, gives a null
// picture (the window stays black) and one warning that names the file and the reason. An empty
// `program_folder` (one that could not be named) gives neither a movie nor a picture.
QImage load_window_media(const QString& program_folder, CalculatorHost& player);
