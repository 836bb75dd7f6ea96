// SPDX-License-Identifier: MIT
#pragma once

// Makes the focused control easy to find in every window: a frame two pixels wide drawn around
// it by the style, dark on the default light background, light where a window sets it so for its
// dark panels (a style-sheet rule for QFocusFrame).
void show_focus_frame();

// The windows' plain face, "MS Sans Serif" at 11 pixels, becomes the application's: the pop-ups
// that belong to no window (a field's completion list, a tooltip) show in it too.
void use_plain_face_for_pop_ups();
