#pragma once

#include <QString>
#include <QStringList>

// What the Options dialog edits. The window keeps one, hands a copy to the dialog and takes
// the edited copy back; the settings store reads and writes it (app/settings.h).
struct Options {
    QString musicFolder;
    // Songs shorter than this many seconds are never kept.
    int skipLength = 30;
    // Covers are looked up (lasts for the run; not stored).
    bool loadAlbumArt = true;
    // A station that answers "HTTP/1.x 200" (Icecast, most stations today) is played like one
    // that answers "ICY 200". On unless the user turned it off.
    bool playHttpStations = true;
    // AAC and HLS stations are listed, played and recorded too. On unless the user turned it
    // off.
    bool playAac = true;
    // Ogg Vorbis and Opus stations are played and recorded too. On unless the user turned it off.
    bool playOgg = true;
    // A kept AAC song is copied into an MP4 file (".m4a") rather than kept as ADTS (".aac").
    bool aacInMp4 = false;
    // A station that drops after it played is connected again.
    bool reconnect = true;
    // Kept songs get an ID3v2.4 tag.
    bool writeTags = false;
    // Songs are cut at MP3 frame boundaries...
    bool cutAtFrames = false;
    // ...and at the quietest stretch within this many seconds of the title change (0: off).
    int silenceSearch = 0;
    // Songs start where the station's songs really begin, as learned station by station.
    bool adjustCuts = false;
    // A song whose title is saved already is not kept again.
    bool skipDuplicates = false;
    // A desktop notification for each new title.
    bool notify = false;
    // Closing the window leaves the program in the notification area, so that scheduled
    // recordings still run.
    bool keepRunningInTray = false;
    // Cover services in the order they are asked.
    QStringList coverSources;
};
