#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// What the reader needs to know of an HLS playlist's text: whether it is a master playlist
// (and the playlists it names), or a media playlist with its media sequence, target duration
// and segment addresses (as written, relative or not).
struct HlsPlaylist {
    bool isMaster = false;
    bool endList = false;
    // EXT-X-BYTERANGE segments: their ranges follow on from each other, so none is left out.
    bool hasByteRanges = false;
    qint64 mediaSequence = 0;
    int targetDurationS = -1;
    QList<QByteArray> segments;
    QList<QByteArray> variants;

    static HlsPlaylist parse(QByteArrayView body);
};

// Keeps the numbering of one live media playlist going on from the demuxer's point of view,
// one version of the list after another:
// - a media sequence that goes back (an encoder restart) is renumbered to follow the last
//   version, so that the demuxer goes on with the new list's segments instead of waiting for
//   the old numbers to come round (segments it has delivered already are recognised by the
//   stream and left out);
// - a media sequence that jumps forward past the end of the last version goes on at the live
//   edge: only the last LiveEdgeSegments segments of the new list stay in it.
// Master playlists, lists without segments and the first version pass unchanged.
class HlsSequenceKeeper
{
public:
    static constexpr int LiveEdgeSegments = 3;

    // The text to hand on for this version of the list.
    QByteArray pass(const QByteArray &body);

private:
    bool seen = false;
    qint64 offset = 0;
    qint64 lastStart = 0;
    qint64 lastEnd = -1;
};
