// SPDX-License-Identifier: MIT
#include "widgets/double_click_guard.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {
class DoubleClickGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The press that ends a double click arrives as this event, and the release that follows
        // finds the button not pressed: neither clicks it.
        return event->type() == QEvent::MouseButtonDblClick;
    }
};
}

void ignore_double_clicks(QWidget& button)
{
    button.installEventFilter(new DoubleClickGuard(&button));
}
