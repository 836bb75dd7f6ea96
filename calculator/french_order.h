// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

// A key whose plain comparison puts names in the order of a French index: letters first without
// regard to accents or case ("Évreux" among the E, before "Foix"), spaces and punctuation before
// any letter, in the order space, hyphen, apostrophe, brackets; names that differ only by accents
// or case then in a fixed order. It needs no collation library, so that a list of a few hundred
// places costs nothing at start.
QString french_sort_key(QStringView name);
