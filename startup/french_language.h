// SPDX-License-Identifier: MIT
#pragma once

// Makes the whole program speak French: dates, numbers and calendar in the French way, and Qt's
// own texts (context menus, calendar, buttons) from Qt's French translation.
void speak_french();
