// SPDX-License-Identifier: MIT
#pragma once

// Narrows the faces the program's windows can be drawn with to those it shows: Lato for its texts,
// URW's Z003 chancery (or TeX Gyre Chorus) for its titles, and DejaVu Sans for any character
// those lack. The font configuration in force (the system's, or the file named in FONTCONFIG_FILE)
// is read as always, folders and rules alike, so that hinting, antialiasing and aliases stay the
// same; only the list of faces is shorter. Qt then no longer reads every face installed, which on
// a desktop with thousands of them is most of the time it takes the window to appear.
//
// Call it before the application exists, once. When the configuration cannot be read, or the
// program's faces are not in it, fontconfig is left as it was, with every face.
// Returns whether the list was narrowed.
bool list_only_program_faces();

// The same, on a thread of its own: reading the system's font configuration takes about as long
// as the application takes to open the display, and Qt reads no face before the first window.
// `main` starts it before the application exists; `set_up_program` waits for it, before any
// window is built. Finishing returns whether the list was narrowed (false when never started).
void start_listing_program_faces();
bool finish_listing_program_faces();

// The window's layout names the faces it was drawn with ("Monotype Corsiva", "Lucida Sans",
// "Lucida Sans Unicode", "MS Sans Serif"). This maps them onto the free faces the set-up installs.
void install_font_substitutes();
