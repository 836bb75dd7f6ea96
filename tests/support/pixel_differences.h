// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// Where two pictures of a window differ, for a failure message: how many pixels, on which rows
// (the first few), and the first of them as each picture has it. Empty when they are the same.
// `first_name` and `second_name` say what each picture is ("the screen", "a whole repaint").
inline QString pixel_differences(const QImage& first, const QString& first_name,
    const QImage& second, const QString& second_name)
{
    if (first.size() != second.size())
        return QStringLiteral("%1 holds %2 x %3 pixels, %4 %5 x %6")
            .arg(first_name)
            .arg(first.width())
            .arg(first.height())
            .arg(second_name)
            .arg(second.width())
            .arg(second.height());
    long count = 0;
    QPoint at(-1, -1);
    QList<int> rows;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if (first.pixel(x, y) == second.pixel(x, y))
                continue;
            if (count++ == 0)
                at = QPoint(x, y);
            if (rows.isEmpty() || rows.last() != y)
                rows << y;
        }
    }
    if (count == 0)
        return {};
    QStringList first_rows;
    for (int row : rows.mid(0, 8))
        first_rows << QString::number(row);
    return QStringLiteral("%1 pixels differ, on rows %2; at %3, %4 %5 shows %6, %7 %8")
        .arg(count)
        .arg(first_rows.join(u", "))
        .arg(at.x())
        .arg(at.y())
        .arg(first_name)
        .arg(first.pixel(at), 8, 16)
        .arg(second_name)
        .arg(second.pixel(at), 8, 16);
}
