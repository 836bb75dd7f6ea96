// SPDX-License-Identifier: MIT
#include "window_media/calculator_host.h"

#include "sign_calculator/sign_calculator.h"

CalculatorHost::CalculatorHost(QWidget* parent)
    : QWidget(parent)
{
    // What the movie would have shown: the calculator, filling the player's area.
    new SignCalculator(this);
}
