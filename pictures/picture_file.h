// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Reads the picture file at `path`, a picture at most `largest` in each direction. Only a regular
// file is read, and opening it never waits (a named pipe or a device is refused without being
// read). The size is checked from the picture's header before any pixel is decoded, and a picture
// whose data ends before its header says it does is refused, so that no pixel shown comes from
// anywhere but the file. A file that cannot be used gives a null image and one warning naming
// `what`, the file and the true reason (not found, permission denied, not a regular file, too
// large, truncated, not a picture); what Qt's decoders say about it goes into that warning.
// Safe to call from any thread.
QImage read_picture(const QString& path, const char* what, QSize largest);
