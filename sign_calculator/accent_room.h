// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractItemDelegate>
#include <QFont>
#include <QPointer>

class QAbstractItemView;

// How far, in pixels, the tallest accented capital of `font` ("É", "Î", "Å") rises above the
// ascent the face declares. Qt lays a line out from that ascent, so text drawn at the top of its
// room loses that much of its accents; Lato, the panel's face, declares an ascent below its
// capitals' accents.
int accent_overshoot(const QFont& font);

// Gives each row of `list` room above and below its text for the accents of its capitals, around
// the list's own drawing of the row: the completion list and the ▾ list draw their rows exactly as
// tall as the face's line, which cuts "Épinal" to "Epinal".
void leave_room_for_accents_in_rows(QAbstractItemView& list);

// The rows of a list drawn by the list's own delegate, each made taller by the accents' overshoot
// on both sides, so that the text the delegate centres keeps its accents whole.
class AccentRoomDelegate : public QAbstractItemDelegate {
    Q_OBJECT

public:
    AccentRoomDelegate(QAbstractItemDelegate* drawing, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPointer<QAbstractItemDelegate> drawing_;
    mutable QFont measured_font_;
    mutable int overshoot_ = -1;
};
