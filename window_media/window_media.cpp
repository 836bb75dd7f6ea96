// SPDX-License-Identifier: MIT
#include "window_media/window_media.h"

#include "pictures/picture_file.h"
#include "window_media/calculator_host.h"

#include <QDir>

QImage load_window_media(const QString& program_folder, CalculatorHost& player)
{
    if (program_folder.isEmpty())
        return {};
    const QDir folder(program_folder);
    player.set_movie_source(folder.absoluteFilePath(calculator_movie_file.toString()));
    // A window without its sky is still a working window: it stays black.
    return read_picture(folder.absoluteFilePath(background_picture_file.toString()),
        "background picture", largest_background);
}
