#pragma once

#include <QString>
#include <QUrl>

// Where a recorded station's songs go.
namespace RecordAddress
{

// The name of the folder a station's songs go to: the song file-name rule applied to the
// station's name, or to the address's host when the name is empty or leaves nothing usable.
QString stationFolderName(const QString &stationName, const QUrl &address);

} // namespace RecordAddress
