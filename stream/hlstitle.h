#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace HlsTitle
{

// The title an ID3v2 tag announces (see Id3Title): a StreamTitle (from a TXXX frame so
// described or a PRIV frame carrying "StreamTitle='...';", read by the same reader as an ICY
// station's metadata block), else "Artist - Title" from TPE1 and TIT2, or the one of them
// present. Empty when the tag holds none or is no ID3v2 tag. encoding: the character set the
// listener chose for the station (see decodeStationText), which wins over the tag's own
// Latin-1 or UTF-8; UTF-16 text keeps its own. The title comes without control characters.
QString fromId3(QByteArrayView tag, const QByteArray &encoding = QByteArray());

} // namespace HlsTitle
