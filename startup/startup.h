// SPDX-License-Identifier: MIT
#pragma once

// Makes the settings that hold for the whole process before any window is built: French for
// dates, numbers and Qt's own texts, the free faces in place of those the windows were drawn with,
// a focus frame that shows on every background, and the program's icon for every window. It
// first waits for the faces to be listed, when `main` has started that. `main` calls it once the
// application exists; so do the tests. Calling it again does nothing more.
void set_up_program();
