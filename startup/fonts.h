// SPDX-License-Identifier: MIT
#pragma once

// The window's layout names the faces it was drawn with ("Monotype Corsiva", "Lucida Sans",
// "Lucida Sans Unicode", "MS Sans Serif"). This maps them onto the free faces the set-up installs.
void install_font_substitutes();
