// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Reads the picture file at `path`, a picture at most `largest` in each direction. Only a regular
// file is read, and opening it never waits (a named pipe or a device is refused without being
// read). The size is checked from the picture's header before any pixel is decoded, and a picture
// is shown only when its decoder wrote every pixel from the file's own data: one whose data ends
// too soon, even between two scans of a progressive JPEG, is refused. Pixels that run-length data
// skips on purpose take the palette's first colour. A file that cannot be used gives a null image
// and one warning, in English, naming `what`, the file and the true reason (not found, permission
// denied, not a regular file, too large, truncated, not a picture); what Qt's decoders say about
// it goes into that warning. Pictures are read one at a time, on the thread that shows them: while
// one is read, Qt's decoder messages are held back process-wide.
QImage read_picture(const QString& path, const char* what, QSize largest);
