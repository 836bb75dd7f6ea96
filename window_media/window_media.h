// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QString>

class MoviePlayer;

inline constexpr QStringView background_picture_file = u"zizav-edaviz-uduziz4.jpg";
inline constexpr QStringView calculator_movie_file = u"voridazidu2.dcr";

// Runs once, while the reading window is built: hands the calculator movie's full path in
// `program_folder` to `player`, and returns the window's background picture from that folder.
// A background that cannot be read whole gives a null picture (the window stays black) and one
// warning that names the file and the reason.
QPixmap load_window_media(const QString& program_folder, MoviePlayer& player);
