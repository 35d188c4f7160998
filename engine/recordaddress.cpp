#include "engine/recordaddress.h"

#include "recording/songfile.h"

namespace RecordAddress
{

namespace
{

// The song file-name rule for a folder: no control, direction-override or path character, no
// leading dot, at most 255 bytes.
QString safeName(const QString &name)
{
    return SongFile::safeName(name.trimmed()).trimmed();
}

} // namespace

QString stationFolderName(const QString &stationName, const QUrl &address)
{
    QString name = safeName(stationName);
    // "." and ".." are no folder of their own; the rule already turned a leading dot.
    if (name.isEmpty() || name == QLatin1String("_") || name == QLatin1String("_."))
        name = safeName(address.host());
    if (name.isEmpty())
        name = QStringLiteral("station");
    return name;
}

} // namespace RecordAddress
