// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

// Names of the windows' elements that several tests go through: the reading window's by the
// phases in which the user sees them, and the fields of the tallies in both windows.

// Shown in the entry phase only.
inline const QStringList entry_phase_elements { "Label11", "Label12", "Label13", "Combo1", "Combo2",
    "Combo3", "Label20", "Command1" };

// Shown in the rating phase only, except that the window opens with the Intime and Réalisation
// passages (see below) shown and empty.
inline const QStringList rating_phase_elements { "Image1", "Label14", "Label15", "Label16",
    "Label17", "Label18", "Label24", "Check1", "Check2", "Check3", "Check4", "Check5", "Label25",
    "Label26", "Label27", "Label28", "Label29", "Command2" };

// The Intime and Réalisation passages: shown, empty, from the opening of the window until its
// first rating.
inline const QStringList passages_shown_at_opening { "Label14", "Label15" };

// Shown in both phases.
inline const QStringList always_shown_elements { "Shape1", "Label1", "Shape4", "Label3", "Label4",
    "Label5", "Label30", "Label7", "Shape3", "Label6", "Shape5", "Shape2", "Label8", "Picture1" };

// The reading window's hidden tally fields: levels 1 to 5, then the total.
inline constexpr const char* tally_fields[]
    = { "Text6", "Text7", "Text8", "Text9", "Text10", "Text11" };

// The figures of the Statistiques window, in the order shown: the total, then levels 1 to 5.
inline constexpr const char* figure_fields[]
    = { "Text1", "Text2", "Text3", "Text4", "Text5", "Text6" };
