#pragma once

#include "stream/hlschannel.h"
#include "stream/stationstream.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class HlsDemuxer;

// Receives one HLS station (an .m3u8 playlist, live or not, or a master playlist whose audio
// variant of the highest bandwidth is taken) through libavformat and hands out its AAC audio
// as whole ADTS frames (newFrame) and the titles of its ID3 or timed-ID3 metadata
// (titleChanged), with the states of a StationStream where they apply: Connecting, Playing,
// ReadingAudio, then ConnectFailed and Stopped, or Stopped alone.
//
// The demuxer blocks, so it runs on a thread of its own (HlsDemuxer); what it reads reaches the
// stream's thread through a bounded queue (HlsChannel), and the demuxer waits while that queue
// is full. Closing or deleting the stream does not wait for the demuxer: it is retired and
// finishes alone, however long the network or the name resolver keeps it (see HlsDemuxer for
// the few that may wait at once).
//
// Only http and https addresses are opened, for the playlist and for everything it names
// (variant playlists, segments, keys); https certificates are checked against the system's
// CA file and a certificate error ends the stream. No packet for stallTimeout() (a playlist
// that stopped refreshing, a server that stopped sending) counts as a drop: problem() and
// Stopped, for the player to reconnect.
//
// Playlists pass through the stream on their way to the demuxer: a live list whose media
// sequence goes back (an encoder restart) is renumbered so that the stream goes on with it, one
// that jumps forward goes on at its live edge, and a segment handed on already (known by its
// path and its first bytes, which carry its timestamps) is left out when a list names it again.
// A master playlist that names itself or another master playlist is refused, and so is a reload
// storm (see DefaultStormReloads).
//
// Receivers may close() the stream inside any of its signals but must delete it with
// deleteLater().
class HlsStream final : public StationStream
{
    Q_OBJECT

public:
    // Packets held for the stream's thread before the demuxer waits.
    static constexpr int MaxQueuedPackets = HlsChannel::MaxQueued;
    static constexpr int DefaultStallTimeoutMs = 15000;
    // A playlist is fetched again no sooner than this after its last fetch, whatever its
    // target duration says (the demuxer itself waits half of it, or all of it).
    static constexpr int MinReloadIntervalMs = 1000;
    // A playlist (or any address) asked for again at once (sooner than a quarter of the
    // reload floor after its last fetch) this many times in a row, with no new address
    // between, is a reload storm: the stream ends with a problem() that says so.
    static constexpr int DefaultStormReloads = 3;
    // Segments remembered as handed on, to leave out when a list names them again (after a
    // media-sequence jump or a discontinuity).
    static constexpr int MaxRememberedSegments = 1024;

    HlsStream();
    ~HlsStream() override;

    // Starts the stream; a stream in progress ends first, without a signal.
    void connectToUrl(const QUrl &url) override;
    // Ends the stream at once, also inside a blocked read or name lookup; Stopped follows
    // unless it already stopped. No signal comes after it returns.
    void close() override;

    // While paused no newFrame or titleChanged goes out; once the queue is full the demuxer
    // reads nothing more. Unpausing hands out what is queued.
    void setReadingPaused(bool paused) override;
    bool isReadingPaused() const override { return readingPaused; }

    // Off, connectToUrl refuses the station with a problem() that names the option that plays
    // AAC and HLS stations; on by default.
    void setAcceptAac(bool accept) override { acceptAac = accept; }
    // HLS stations are played as AAC.
    bool isAac() const override { return true; }

    // The character set of the station's titles (see decodeStationText), as for an ICY
    // station: it applies to StreamTitle values and to ID3 text the tag declares Latin-1 or
    // UTF-8; UTF-16 text keeps its own. Empty, the default, reads as the tag declares (and a
    // StreamTitle value as UTF-8 or Latin-1 by its bytes). Applies from the next title.
    void setTitleEncoding(const QByteArray &encoding) override;

    // The shortest time between two fetches of a playlist; applies from the next connectToUrl.
    void setMinReloadInterval(int ms) { minReloadMs = ms; }
    // Hasty reloads in a row that count as a storm; applies from the next connectToUrl.
    void setStormReloads(int count) { stormReloads = qMax(1, count); }

    // How long without a packet counts as a drop; applies from the next connectToUrl.
    void setStallTimeout(int ms) { stallTimeoutMs = ms; }
    int stallTimeout() const { return stallTimeoutMs; }

    // The PEM file of the CAs https certificates are checked against; by default the file of
    // TUNECATCH_CA_FILE when set, else the system's bundle. Applies from the next connectToUrl.
    void setCaFile(const QString &path) { caFile = path; }
    QString caFileInUse() const { return caFile; }

    QUrl currentUrl() const override { return url; }
    State currentState() const { return state; }
    // Items the demuxer read that wait for the stream's thread.
    int queuedItems() const { return channel ? channel->queued() : 0; }

    // Whether an address names an HLS playlist by its path (".m3u8", in any case).
    static bool isPlaylistAddress(const QUrl &address);
    // Whether a web answer is an HLS playlist: one of the playlist content types (parameters
    // such as a charset are ignored) and a body that starts with "#EXTM3U" (after a UTF-8 BOM
    // or blank space).
    static bool isPlaylistAnswer(QByteArrayView contentType, QByteArrayView bodyStart);

private:
    Q_DISABLE_COPY(HlsStream)

    void setState(State s);
    void deliver();
    void stopWorker();

    QUrl url;
    State state = NotConnected;
    bool acceptAac = true;
    bool readingPaused = false;
    bool delivering = false;
    int stallTimeoutMs = DefaultStallTimeoutMs;
    int minReloadMs = MinReloadIntervalMs;
    int stormReloads = DefaultStormReloads;
    QByteArray titleEncoding;
    QString caFile;
    QString lastTitle;
    std::shared_ptr<HlsChannel> channel;
    std::unique_ptr<HlsDemuxer> demuxer;
};
