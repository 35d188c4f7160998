#include "directory/playlist.h"

#include <QList>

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
    bool ok = false;
    const int count = countLine.mid(eq + 1).toInt(&ok);
    result.entries = ok ? count : 0;
    if (lines.size() >= 3) {
        const QByteArray marker("File1=");
        const QByteArray &entry = lines.at(2);
        const qsizetype at = entry.indexOf(marker);
        if (at >= 0)
            result.address = QString::fromLatin1(entry.mid(at + marker.size()));
    }
    return result;
}
