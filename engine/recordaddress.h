#pragma once

#include <QString>
#include <QUrl>

// What an address given to the recorder is, told by its path's suffix.
namespace RecordAddress
{

enum class Kind {
    Stream,      // a stream address (http or https)
    Playlist,    // a .pls or .m3u playlist, on the web or a local file, naming the stream
    Hls,         // an .m3u8 (HLS) playlist: recorded from its http(s) address as a stream
    Unsupported, // neither: no http(s) scheme and no playlist file
};

Kind kindOf(const QString &address);

// The address of a playlist, a local file when it names no web scheme.
QUrl playlistUrl(const QString &address);

// The name of the folder a station's songs go to: the song file-name rule applied to the
// station's name, or to the address's host when the name is empty or leaves nothing usable.
QString stationFolderName(const QString &stationName, const QUrl &address);

} // namespace RecordAddress
