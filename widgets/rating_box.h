// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>

// A rating check box: the program may gray it, but a click only ever checks or clears it.
// A plain QCheckBox turns tristate once it has been grayed, and its next click on a cleared box
// would gray it again instead of checking it.
class RatingBox : public QCheckBox {
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

    // Clears the box, checked or grayed, as setCheckState(Qt::Unchecked) does, with the same
    // signals, but without searching the window's other buttons.
    void clear();

protected:
    void nextCheckState() override;
};
