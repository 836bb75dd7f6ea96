// SPDX-License-Identifier: MIT
#include "window_media/movie_player.h"

#include "sign_calculator/sign_calculator.h"

MoviePlayer::MoviePlayer(QWidget* parent)
    : QWidget(parent)
{
    // What the movie would have shown: the calculator, filling the player's area.
    new SignCalculator(this);
}
