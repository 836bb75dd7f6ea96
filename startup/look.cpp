// SPDX-License-Identifier: MIT
#include "startup/look.h"

#include <QApplication>
#include <QFocusFrame>
#include <QFont>
#include <QPointer>

namespace {
// The style draws QFocusFrame with the border given here; a window may recolour it for its own
// background ("QFocusFrame { border-color: white; }" in its style sheet).
const QString focus_frame_style
    = QStringLiteral("QFocusFrame { border: 2px solid palette(window-text); }");

// The frame lives in the focused control's window, and goes with it when that window closes.
QPointer<QFocusFrame> focus_frame;

void frame_focused_control(QWidget* control)
{
    // Lists, menus and calendars that drop down show their own current item.
    const bool framed
        = control && !control->isWindow() && control->window()->windowType() != Qt::Popup;
    if (!framed) {
        if (focus_frame)
            focus_frame->setWidget(nullptr);
        return;
    }
    if (!focus_frame)
        focus_frame = new QFocusFrame(control);
    focus_frame->setWidget(control);
}
}

void show_focus_frame()
{
    qApp->setStyleSheet(qApp->styleSheet() + focus_frame_style);
    QObject::connect(qApp, &QApplication::focusChanged, qApp,
        [](QWidget*, QWidget* now) { frame_focused_control(now); });
}

void use_plain_face_for_pop_ups()
{
    QFont plain(QStringLiteral("MS Sans Serif"));
    plain.setPixelSize(11);
    QApplication::setFont(plain);
}
