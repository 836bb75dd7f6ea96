// SPDX-License-Identifier: MIT
#include "window_media/window_media.h"

#include "pictures/picture_file.h"
#include "window_media/calculator_host.h"

#include <QDir>

std::future<QImage> start_reading_background(const QString& program_folder)
{
    if (program_folder.isEmpty())
        return std::async(std::launch::deferred, [] { return QImage(); });
    const QString background_path
        = QDir(program_folder).absoluteFilePath(background_picture_file.toString());
    // Where no thread can be started, the picture is read when it is asked for.
    return std::async(std::launch::async | std::launch::deferred, [background_path] {
        return read_picture(background_path, "background picture", largest_background);
    });
}

QPixmap load_window_media(
    const QString& program_folder, CalculatorHost& player, std::future<QImage> background)
{
    if (program_folder.isEmpty())
        return {};
    player.set_movie_source(
        QDir(program_folder).absoluteFilePath(calculator_movie_file.toString()));
    // A window without its sky is still a working window: it stays black. The decoded picture
    // becomes the pixmap itself rather than being copied into one.
    return QPixmap::fromImage(background.get());
}
