// SPDX-License-Identifier: MIT
#include "sign_calculator/accent_room.h"

#include <QAbstractItemView>
#include <QFont>
#include <QFontMetrics>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace {

// The capitals with a mark above them that French writes and that the names of the world's cities
// in the place list bring ("Ålesund", "İzmit", "Żory").
const QString accented_capitals = QStringLiteral("ÀÁÂÄÅÈÉÊËÍÎÏÓÔÖÙÚÛÜŸĀĆČĪİĽŌŚŠŪŻŽ");

} // namespace

int accent_overshoot(const QFont& font)
{
    // Each capital alone: the bounds of a whole string are rounded outwards as a whole, a pixel
    // taller than its tallest letter.
    const QFontMetrics metrics(font);
    int top = 0;
    for (const QChar capital : accented_capitals)
        top = std::min(top, metrics.tightBoundingRect(QString(capital)).top());
    return std::max(0, -top - metrics.ascent());
}

void leave_room_for_accents_in_rows(QAbstractItemView& list)
{
    list.setItemDelegate(new AccentRoomDelegate(list.itemDelegate(), &list));
}

AccentRoomDelegate::AccentRoomDelegate(QAbstractItemDelegate* drawing, QObject* parent)
    : QAbstractItemDelegate(parent)
    , drawing_(drawing)
{
}

void AccentRoomDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (drawing_)
        drawing_->paint(painter, option, index);
}

QSize AccentRoomDelegate::sizeHint(
    const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!drawing_)
        return {};
    // Every row of a list is measured in the same face, at each keystroke for the completion
    // list.
    if (overshoot_ < 0 || option.font != measured_font_) {
        measured_font_ = option.font;
        overshoot_ = accent_overshoot(option.font);
    }
    return drawing_->sizeHint(option, index) + QSize(0, 2 * overshoot_);
}
