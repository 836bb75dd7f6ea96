// SPDX-License-Identifier: MIT
#include "calculator/folding.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Letters that Unicode does not split into a base letter and an accent, as users type them.
constexpr std::pair<char32_t, const char16_t*> plain_letters[] = {
    { U'ø', u"o" },
    { U'Ø', u"o" },
    { U'æ', u"ae" },
    { U'Æ', u"ae" },
    { U'œ', u"oe" },
    { U'Œ', u"oe" },
    { U'ß', u"ss" },
    { U'ł', u"l" },
    { U'Ł', u"l" },
    { U'đ', u"d" },
    { U'Đ', u"d" },
    { U'ı', u"i" },
};

// Unicode decomposes a character into at most a handful of levels ("ǖ" into "ü" and a macron,
// "ü" into "u" and a diaeresis): far fewer than this.
constexpr int deepest_decomposition = 8;

void append_without_accents(QString& out, char32_t c, int depth = 0)
{
    if (QChar::category(c) == QChar::Mark_NonSpacing)
        return;
    if (c < 0x80) {
        out.append(QChar(static_cast<char16_t>(c)));
        return;
    }
    const auto plain = std::find_if(std::begin(plain_letters), std::end(plain_letters),
        [c](const auto& letter) { return letter.first == c; });
    if (plain != std::end(plain_letters)) {
        out.append(QStringView(plain->second));
        return;
    }
    const QString parts = QChar::decomposition(c);
    if (parts.isEmpty() || depth == deepest_decomposition) {
        out.append(QStringView(QChar::fromUcs4(c)));
        return;
    }
    for (const char32_t part : parts.toUcs4())
        append_without_accents(out, part, depth + 1);
}

} // namespace

QString folded(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        char32_t c = text[at].unicode();
        if (QChar::isHighSurrogate(c) && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[at], text[at + 1]);
            ++at;
        }
        append_without_accents(out, c);
    }
    return out.toCaseFolded();
}

namespace {

bool separates_words(QChar c) { return c == u'-' || c == u'\'' || c == u'\u2019' || c == u'.'; }

// The words of `name` folded, each separator read as one space; "St" and "Ste" as "Saint" and
// "Sainte", the last word too unless it may still be growing into another one ("Stuttgart").
QString folded_words(QStringView name, bool last_word_complete)
{
    QString spaced = folded(name);
    for (QChar& c : spaced)
        if (separates_words(c))
            c = u' ';
    QStringList words = spaced.simplified().split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    for (qsizetype at = 0; at < words.size(); ++at) {
        if (at == words.size() - 1 && !last_word_complete)
            break;
        if (words[at] == u"st")
            words[at] = QStringLiteral("saint");
        else if (words[at] == u"ste")
            words[at] = QStringLiteral("sainte");
    }
    return words.join(u' ');
}

} // namespace

QString folded_name(QStringView name) { return folded_words(name, true); }

QString folded_name_as_typed(QStringView typed)
{
    const QStringView trimmed = typed.trimmed();
    const bool ends_word
        = trimmed.size() < typed.size() || (!trimmed.isEmpty() && separates_words(trimmed.back()));
    return folded_words(typed, ends_word);
}
