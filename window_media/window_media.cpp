// SPDX-License-Identifier: MIT
#include "window_media/window_media.h"

#include "pictures/picture_file.h"
#include "window_media/movie_player.h"

#include <QDir>

QPixmap load_window_media(const QString& program_folder, MoviePlayer& player)
{
    if (program_folder.isEmpty())
        return {};
    const QDir folder(program_folder);
    player.set_movie_source(folder.absoluteFilePath(calculator_movie_file.toString()));

    const QString background_path = folder.absoluteFilePath(background_picture_file.toString());
    // A window without its sky is still a working window: it stays black.
    return QPixmap::fromImage(
        read_picture(background_path, "background picture", largest_background));
}
