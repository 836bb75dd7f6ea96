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

// As folded(), with hyphens, apostrophes, full stops and runs of spaces read as one space, the
// spaces at either end dropped, and the words "St" and "Ste" read as "Saint" and "Sainte": the
// form in which place names are compared ("st etienne" for "Saint-Étienne", "saint gallen" for
// "St. Gallen").
QString folded_name(QStringView name);

// As folded_name(), for text still being typed: a last word "St" or "Ste" with nothing after it
// stays as typed, as it may be the beginning of "Strasbourg" or "Stella".
QString folded_name_as_typed(QStringView typed);
