// SPDX-License-Identifier: MIT
#pragma once

// Picture files made to lie about themselves, for the tests of picture reading.

#include <QByteArray>
#include <QtGlobal>

// `jpeg` with the frame size in its start-of-frame header replaced: the header then claims a
// picture of that size while the data stays the same.
inline QByteArray with_frame_size(QByteArray jpeg, quint16 width, quint16 height)
{
    int at = 2; // past the start-of-image marker
    while (at + 9 < jpeg.size() && uchar(jpeg[at]) == 0xff) {
        const uchar marker = uchar(jpeg[at + 1]);
        if (marker >= 0xc0 && marker <= 0xc2) {
            jpeg[at + 5] = char(height >> 8);
            jpeg[at + 6] = char(height & 0xff);
            jpeg[at + 7] = char(width >> 8);
            jpeg[at + 8] = char(width & 0xff);
            return jpeg;
        }
        at += 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
    }
    qFatal("The JPEG has no baseline or progressive frame header");
}
