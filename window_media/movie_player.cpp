// SPDX-License-Identifier: MIT
#include "window_media/movie_player.h"

MoviePlayer::MoviePlayer(QWidget* parent)
    : QWidget(parent)
{
}
