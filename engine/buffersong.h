#pragma once

#include "playback/rollingbuffer.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

class SongRecorder;

// A song held whole in a rolling buffer, with the audio around it that a recorder's cut may
// look at (the frame it ends in, the silence search either side), so that saving it after it
// played gives the file that recording it live would have given.
struct BufferedSong {
    QString title;
    QDateTime announced;
    // Before the song, the song (from its title to the next, or to the newest byte while it
    // plays on), and after it; with their stream seconds.
    QByteArray lead;
    QByteArray song;
    QByteArray tail;
    double leadSeconds = 0;
    double songSeconds = 0;
    double tailSeconds = 0;
    QString nextTitle;
    bool ended = false;
    // The cover it showed while it played (a JPEG or PNG file's bytes), for its tags; empty
    // when none was found.
    QByteArray cover;
};

// The song whose title lies at titleOffset, with up to contextSeconds of audio either side;
// nothing when that song is no longer held whole (or there is none there).
std::optional<BufferedSong> takeBufferedSong(const RollingBuffer &buffer, qint64 titleOffset,
                                             double contextSeconds);

// Writes the song through a recorder of its own, as the stream's audio would go through it
// live, with the song marked to keep and nothing else kept: the recorder's options (folder,
// minimum length, frame cuts, silence search, tags, duplicates, codec, station) apply as they
// do to a recorded song. The recorder must be fresh, with Auto Record off; it says what became
// of the song through its signals.
void recordBufferedSong(SongRecorder &recorder, const BufferedSong &song);
