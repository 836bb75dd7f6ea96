// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

// Reads the picture file at `path`. A file that is missing, unreadable, not a picture, damaged or
// too large for Qt's allocation limit gives a null image and one warning naming `what`, the file
// and why; Qt's own decoder messages about it are folded into that warning.
QImage read_picture(const QString& path, const char* what);
