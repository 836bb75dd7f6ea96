// SPDX-License-Identifier: MIT
#include "widgets/rating_box.h"

#include <QAccessible>

void RatingBox::clear()
{
    if (checkState() == Qt::Unchecked)
        return;
    // Unchecking through setCheckState makes Qt search every button of the window for an
    // exclusive group that the box would be the checked one of; a rating box belongs to none.
    // Taking its checkability away drops the check without that search; the rest is what
    // unchecking does: the gray gone, the repaint, the signals and the screen reader told.
    setCheckable(false);
    setCheckable(true);
    setCheckState(Qt::Unchecked);
    emit toggled(false);
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void RatingBox::nextCheckState()
{
    // A grayed box is not checked, so a click checks it, as on a two-state box.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
