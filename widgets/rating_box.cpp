// SPDX-License-Identifier: MIT
#include "widgets/rating_box.h"

void RatingBox::nextCheckState()
{
    // A grayed box is not checked, so a click checks it, as on a two-state box.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
