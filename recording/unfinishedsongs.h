#pragma once

#include <QString>
#include <QStringList>

// Songs whose writing a crash, a power loss or a kill cut short. A song is written under a
// hidden partial name (".NAME.mp3.part", SongFile::partialName) until it is kept, so after a
// clean end no such file is left; one that is there at the next start belongs to no running
// recorder and is unfinished.
namespace UnfinishedSongs
{

struct Recovered {
    // How many unfinished songs were made playable.
    int count = 0;
    // The folders they are in (the music folder or its station folders), each once, in the
    // order found.
    QStringList folders;
    // Their paths afterwards ("NAME.incomplete.mp3").
    QStringList files;
};

// Looks in musicFolder and its direct subfolders (the station folders) for the partial files
// that a recorder left, and gives each a visible name that says it is incomplete:
// ".NAME.mp3.part" becomes "NAME.incomplete.mp3" (".aac", ".m4a" likewise; "NAME.incomplete
// (2).mp3" when that is taken: nothing is overwritten). The bytes are left as they are: an MP3
// or ADTS file plays up to where it was cut. Nothing with audio in it is deleted; an empty
// partial file (a song that had no byte yet) is removed and not counted.
//
// Call it once at start, before any recorder of this process writes into the folder. Another
// process may be recording into the same folder (tunecatch-record as a service beside the
// window): its partial files are written every few seconds, so with quietSeconds > 0 a file
// modified less than that long ago is left alone (it is recovered at a later start if it was
// left after all).
Recovered recover(const QString &musicFolder, int quietSeconds = 0);

// The quiet time the window and tunecatch-record use: longer than a station's stall watch and
// reconnect tries, during which a live recorder writes nothing.
constexpr int liveRecorderQuietSeconds = 120;

} // namespace UnfinishedSongs
