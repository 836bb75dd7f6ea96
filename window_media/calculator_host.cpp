// SPDX-License-Identifier: MIT
#include "window_media/calculator_host.h"

#include "sign_calculator/sign_calculator.h"

CalculatorHost::CalculatorHost(QWidget* parent)
    : QWidget(parent)
    // What the movie would have shown: the calculator, filling the player's area.
    , calculator_(new SignCalculator(this))
{
    connect(calculator_, &SignCalculator::result_handed_over, this,
        &CalculatorHost::result_handed_over);
}

void CalculatorHost::set_hand_over_allowed(bool allowed)
{
    calculator_->set_hand_over_allowed(allowed);
}
