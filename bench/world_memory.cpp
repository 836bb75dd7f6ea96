// SPDX-License-Identifier: MIT
// The resident memory the world's cities cost: VmRSS before the first place search and after
// the searches of a user's first keystrokes (a lookup beyond the curated list, the completion
// lists for one letter and for a text no name contains, which goes through every city).
// Run it several times and take the median: one process measures one first use.
#include "calculator/places.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

double resident_mib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        qFatal("Cannot read /proc/self/status: %s", qPrintable(status.errorString()));
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    qFatal("/proc/self/status has no VmRSS line");
}

} // namespace

int main()
{
    // The curated list is searched at every keystroke: it is not what is measured here.
    volatile bool paris_found = find_place(u"Paris").place != nullptr;
    const double before = resident_mib();
    qsizetype offered = 0;
    volatile bool found = find_place(u"Tromsø").place != nullptr;
    offered += place_suggestions(u"l", 50).size();
    offered += place_suggestions(u"zzzqx", 50).size();
    offered += place_suggestions(u"londr", 50).size();
    const double after = resident_mib();
    std::printf("resident before %.1f MiB, after %.1f MiB: +%.2f MiB (%d %d %lld)\n", before, after,
        after - before, bool(paris_found), bool(found), static_cast<long long>(offered));
    return 0;
}
