// SPDX-License-Identifier: MIT
#include "window_media/picture_file.h"

#include <QDebug>
#include <QImageReader>

namespace {
// Qt's own reason is translated with the rest of the program; the log stays in English.
const char* reason_in_english(QImageReader::ImageReaderError error)
{
    switch (error) {
    case QImageReader::FileNotFoundError:
        return "file not found";
    case QImageReader::DeviceError:
        return "file not readable";
    case QImageReader::UnsupportedFormatError:
        return "not a picture in a supported format";
    case QImageReader::InvalidDataError:
        return "invalid or too large picture data";
    case QImageReader::UnknownError:
        break;
    }
    return "unknown error";
}
}

QImage read_picture(const QString& path, const char* what)
{
    QImageReader reader(path);
    QImage picture = reader.read();
    if (picture.isNull()) {
        qWarning().noquote().nospace()
            << "Cannot load the " << what << " " << path << ": "
            << reason_in_english(reader.error()) << " (" << reader.errorString() << ")";
    }
    return picture;
}
