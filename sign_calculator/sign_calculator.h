// SPDX-License-Identifier: MIT
#pragma once

#include "ui_sign_calculator.h"

#include <QWidget>

// The sign calculator shown in the reading window's calculator panel: date, time and place of
// birth in, sign, decan and ascendant out, recomputed at every change of a field. It sits on the
// panel's blue, which shows through its transparent background, and writes nothing anywhere else:
// the user enters what it says in the reading window's lists.
class SignCalculator : public QWidget {
    Q_OBJECT

public:
    explicit SignCalculator(QWidget* parent = nullptr);

private:
    void offer_places();
    void show_reading();

    Ui::SignCalculator ui_;
};
