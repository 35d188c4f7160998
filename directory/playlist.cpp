#include "directory/playlist.h"

#include <QList>

namespace
{
// A whole decimal number or 0. Surrounding white space is not part of a number here: the
// count of a CRLF playlist ends in CR and so reads as 0.
int wholeDecimal(const QByteArray &text)
{
    qsizetype i = (text.startsWith('-') || text.startsWith('+')) ? 1 : 0;
    if (i == text.size())
        return 0;
    for (qsizetype j = i; j < text.size(); ++j) {
        if (text.at(j) < '0' || text.at(j) > '9')
            return 0;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}
} // namespace

TuneInPlaylist TuneInPlaylist::parse(const QByteArray &body)
{
    TuneInPlaylist result;
    if (body.isEmpty())
        return result;
    const QList<QByteArray> lines = body.split('\n');
    if (lines.size() < 2)
        return result;
    const QByteArray &countLine = lines.at(1);
    const qsizetype eq = countLine.indexOf('=');
    if (eq < 0)
        return result;
    result.entries = wholeDecimal(countLine.mid(eq + 1));
    if (lines.size() >= 3) {
        const QByteArray marker("File1=");
        const QByteArray &entry = lines.at(2);
        const qsizetype at = entry.indexOf(marker);
        if (at >= 0)
            result.address = QString::fromLatin1(entry.mid(at + marker.size()));
    }
    return result;
}
