// SPDX-License-Identifier: MIT
#include "calculator/french_order.h"

namespace {

// Below every letter and digit, in the order the usual French collation gives them.
QChar punctuation_rank(QChar c)
{
    switch (c.unicode()) {
    case u'-':
    case u'\u2010':
    case u'\u2011':
        return QChar(2);
    case u'\'':
    case u'\u2019':
        return QChar(3);
    case u'(':
        return QChar(4);
    case u')':
        return QChar(5);
    default:
        return c.isSpace() ? QChar(1) : c;
    }
}

} // namespace

QString french_sort_key(QStringView name)
{
    const QString decomposed = name.toString().normalized(QString::NormalizationForm_D);
    QString key;
    key.reserve(2 * decomposed.size() + 1);
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c.isLetterOrNumber()) {
            // The ligatures count as their two letters, as in a dictionary.
            const QChar folded = c.toCaseFolded();
            if (folded == u'œ')
                key.append(u"oe");
            else if (folded == u'æ')
                key.append(u"ae");
            else
                key.append(folded);
        } else {
            key.append(punctuation_rank(c));
        }
    }
    // Names equal so far keep an order of their own.
    key.append(QChar(0));
    key.append(name);
    return key;
}
