// SPDX-License-Identifier: MIT
#include "window_media/window_media.h"

#include "window_media/movie_player.h"

#include <QDebug>
#include <QDir>
#include <QImageReader>

QPixmap load_window_media(const QString& program_folder, MoviePlayer& player)
{
    const QDir folder(program_folder);
    player.set_movie_source(folder.filePath(calculator_movie_file.toString()));

    const QString background_path = folder.filePath(background_picture_file.toString());
    QImageReader reader(background_path);
    const QImage background = reader.read();
    if (background.isNull()) {
        // A window without its sky is still a working window.
        qWarning().noquote() << "Cannot load the background picture" << background_path << ":"
                             << reader.errorString();
        return {};
    }
    return QPixmap::fromImage(background);
}
