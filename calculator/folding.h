// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

// Text as the calculator compares what the user types with its words and names: without accents,
// in case-folded lower case, with the letters Unicode does not split into a base letter and an
// accent written as users type them ("ø" as "o", "œ" as "oe"). Dates ("Févr." and "fevr." read
// alike) and places ("saint etienne" for "Saint-Étienne") fold alike.
//
// Linear in the text's length, however many accents pile up on one letter: each character is
// decomposed on its own and its accents dropped, with no reordering of the accents.
QString folded(QStringView text);

// As folded(), with hyphens, apostrophes, full stops and runs of spaces read as one space and the
// spaces at either end dropped: the form in which place names are compared.
QString folded_name(QStringView name);
