// SPDX-License-Identifier: MIT
#pragma once

#include <QFontDatabase>
#include <QString>

// The chancery script the titles are drawn in: URW's Z003, which the package brings, or TeX Gyre
// Chorus on a system that has only that one.
inline QString installed_chancery_script()
{
    return QFontDatabase::hasFamily(QStringLiteral("Z003")) ? QStringLiteral("Z003")
                                                            : QStringLiteral("TeX Gyre Chorus");
}

// A family as Qt names it, without the foundry it adds when several foundries make one
// ("Z003 [urw]").
inline QString without_foundry(const QString& family)
{
    return family.section(QStringLiteral(" ["), 0, 0);
}
