// SPDX-License-Identifier: MIT
#include "startup/fonts.h"

#include <QFont>
#include <QStringList>

void install_font_substitutes()
{
    // Z003 and TeX Gyre Chorus are chancery scripts drawn slanted, each with a single italic face:
    // asking for italic picks that face, so the slant is never applied twice.
    const QStringList chancery_scripts { QStringLiteral("Z003"),
        QStringLiteral("TeX Gyre Chorus") };
    QFont::insertSubstitutions(QStringLiteral("Monotype Corsiva"), chancery_scripts);
    // Lato is the narrowest of the free humanist sans faces: the longest passages need it to be
    // shown whole in their labels.
    for (const auto family : { "Lucida Sans", "Lucida Sans Unicode", "MS Sans Serif" })
        QFont::insertSubstitution(QString::fromLatin1(family), QStringLiteral("Lato"));
}
