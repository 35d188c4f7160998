#pragma once

#include "playback/audiodecoder.h"
#include "playback/pcmfeeder.h"
#include "playback/playbackpolicy.h"
#include "playback/rollingbuffer.h"
#include "playback/stationsession.h"
#include "stream/stationstream.h"

#include "media/adtsframe.h"
#include "media/mp3frame.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class AudioOutput;

// Plays one station at a time: a StationSession (the station's stream, reconnects and stall
// watch) and a PcmFeeder (the decoder of the station's codec, MP3 or AAC, the audio output and
// the pace of the PCM between them); the player wires the two. It takes no decisions about which
// station to play; it reports what happens (states, titles, audio runs, decoded seconds) and asks
// for a new address when the output refuses a station's format.
//
// Pace: the feeder decodes only as much as the output has room for. While the output is full
// the session's stream stops reading its socket, so the kernel's buffer and TCP flow control
// hold the station back; receiving (and with it the recording, which takes every run before it
// is decoded) goes on in bursts as the output drains. Between two requests nothing wakes.
//
// Reconnect: when a station that played drops (closed, reset, or no byte for the stall
// timeout), the player connects again to the address it was playing from, after 1, 2, 4, 8
// and 16 base delays, and gives up after maxReconnectTries tries in a row that bring no audio.
// These decisions are a PlaybackPolicy's, carried out by the session on the clock it is given.
class Player final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Player)

public:
    // How many refused output formats in a row for one station end the retuning.
    static constexpr int maxFormatRefusals = PlaybackPolicy::maxFormatRefusals;
    // PCM made by one decoder call.
    static constexpr qint64 decodeBufferSize = PcmFeeder::decodeBufferSize;
    // Tries in a row that bring no audio before reconnecting gives up.
    static constexpr int maxReconnectTries = PlaybackPolicy::maxReconnectTries;

    // The clock (by default the system's) times the reconnects and the stall watch; it must
    // outlive the player.
    explicit Player(QObject *parent = nullptr, SessionClock *clock = nullptr);
    ~Player() override;

    // The output device; by default the system's default output (a null device: none).
    void setAudioDevice(const QAudioDevice &device) { feeder.setAudioDevice(device); }

    // Applied to every stream started from then on (see ShoutCastStream::setAcceptHttp).
    void setAcceptHttp(bool accept) { session.setAcceptHttp(accept); }
    bool acceptsHttp() const { return session.acceptsHttp(); }
    // AAC and HLS stations play (see ShoutCastStream::setAcceptAac and HlsStream::setAcceptAac);
    // applies as setAcceptHttp does.
    void setAcceptAac(bool accept) { session.setAcceptAac(accept); }
    void setAcceptOgg(bool accept) { session.setAcceptOgg(accept); }
    // The codec of the station now playing (MP3 until a stream says otherwise).
    Codec codec() const { return session.codec(); }

    // The character set of the station's titles (see ShoutCastStream::setTitleEncoding);
    // applies to the stream now playing from its next title, and to every later stream.
    void setTitleEncoding(const QByteArray &encoding) { session.setTitleEncoding(encoding); }

    // Reconnecting after a drop; on by default. Turning it off during a wait gives up.
    void setReconnect(bool on);
    bool reconnects() const { return session.policy().reconnects(); }
    // The wait before the first try after a drop; each further try waits twice as long.
    void setReconnectBaseDelay(int ms) { session.policy().setBaseDelay(ms); }
    int reconnectBaseDelay() const { return session.policy().baseDelay(); }
    // How long a playing station may send nothing before it counts as dropped.
    void setStallTimeout(int ms) { session.policy().setStallTimeout(ms); }
    int stallTimeout() const { return session.policy().stallTimeout(); }

    // The stream being played, or null when none is (also while waiting to reconnect).
    StationStream *currentStream() const { return session.stream(); }
    // Names the current stream: another number for every stream the player starts (also a
    // reconnect or the HLS reader taking over); 0 when none plays.
    quint64 streamSerial() const { return session.stream() ? session.serial() : 0; }
    // A stream is playing or being reconnected.
    bool isActive() const { return session.isActive(); }
    // Waiting for or trying a reconnect.
    bool isReconnecting() const { return session.isReconnecting(); }

    // The output while one is open, and the format it was opened with.
    AudioOutput *output() const { return feeder.output(); }
    QAudioFormat outputFormat() const { return feeder.outputFormat(); }
    // Bytes of decoded audio waiting to be heard, and how many may wait (0 without output).
    qint64 queuedBytes() const { return feeder.queuedBytes(); }
    qint64 queueLimit() const { return feeder.queueLimit(); }

    // Linear gain of the output, 0 to 1; applies at once, also to what is buffered, and to
    // every later output. Never restarts the stream.
    void setVolume(float linear) { feeder.setVolume(linear); }
    float volume() const { return feeder.volume(); }

    // The user chose a station or pressed Play/Stop: refused formats count from zero again.
    void resetFormatRefusals() { session.policy().resetFormatRefusals(); }

    // The rolling buffer: the last minutes of the station received, for pause and rewind; 0
    // (the default) plays every run as it comes, as ever. Applies from the next station
    // started. The buffer keeps its first megabytes in memory and the rest in a file in
    // folder (by default the cache folder), and goes when the station stops.
    void setBufferMinutes(int minutes, const QString &folder = QString());
    int bufferMinutes() const { return minutesBuffered; }
    // The station now playing is buffered: it can pause and move in time.
    bool isBuffered() const { return buffer != nullptr; }
    const RollingBuffer *rollingBuffer() const { return buffer.get(); }
    bool isPaused() const { return paused; }
    // Where the title of the song being heard lies in the buffer; -1 before the first title.
    qint64 heardTitlePosition() const { return heardTitleOffset; }
    // How far the sound being heard is behind the newest audio received, in seconds.
    double secondsBehindLive() const;
    // Stream seconds since the station started: of what is being heard, and of all received.
    double heardSeconds() const;
    double receivedSeconds() const { return receivedTime; }
    // Sees the PCM handed to the output (see PcmFeeder::setTap).
    void setPcmTap(PcmFeeder::Tap tap) { feeder.setTap(std::move(tap)); }

public slots:
    // Stops what plays (as stopStream does) and starts the station at the address.
    void startStream(const QString &url);
    // Stops the stream or the wait to reconnect and drops all buffered audio at once.
    void stopStream();
    // The computer woke or the network came back: a station that played, or is being
    // reconnected, is connected again at once (see PlaybackPolicy::onResumed) instead of
    // waiting for the stall watch or the next try.
    void reconnectNow();

    // Pause and rewind, while buffered (else they do nothing): pause silences the sound and
    // goes on receiving; play goes on where it paused. seekBy moves the sound by seconds within
    // the buffer (to the newest audio when it would pass it), seekTo to a stream time, goLive to
    // the newest audio.
    void pause();
    void play();
    void seekBy(double seconds);
    void seekTo(double streamSeconds);
    void goLive();

signals:
    // The states of the streams this player started, in the order they report them; after a
    // final state the stream is gone. While reconnecting, the tries' states stay unreported
    // but for Playing once one plays; giving up reports Stopped.
    void stateChanged(StationStream::State state);
    // Every title announced, but the first one after a reconnect when it is the last one
    // heard: the song goes on.
    // artwork: the picture address the station announced with the title, if any.
    void titleChanged(const QString &title, const QUrl &artwork);
    // A stream's audio turned out to be in another codec than the one before: the runs that
    // follow are in it.
    void codecChanged(Codec codec);
    // The station's audio bytes of one run, exactly as received, before they are decoded.
    void audioRun(const QByteArray &run);
    // Seconds of audio the decoder made; every decoded second is counted once.
    void decoded(double seconds);
    // A stream was started (true) or stopped by the player's owner (false).
    void activeChanged(bool active);
    // The output refused the station's format; a fresh address for it may play.
    void retuneRequested();
    // The output refused the station's format too often in a row: playing stopped.
    void gaveUp();
    // Why the station does not play, for the user.
    void problem(const QString &message);
    // A station that played dropped; the player waits to connect again.
    void reconnecting();
    // maxReconnectTries tries in a row brought no audio: playing stopped.
    void gaveUpReconnecting();
    // While buffered: the title of the song being heard, which is the received one while live
    // and an older one after a pause or a move back.
    // offset: where the title lies in the buffer (see rollingBuffer()).
    void heardTitleChanged(const QString &title, const QUrl &artwork, qint64 offset);
    // While buffered, with behindLiveChanged: the oldest byte the buffer holds.
    void heldFrom(qint64 offset);
    // Paused (true) or playing again.
    void pausedChanged(bool paused);
    // The sound was moved to this stream time (by a move, or by the oldest audio going while
    // it was still to be heard).
    void moved(double streamSeconds);
    // While buffered, once a second at most: how far behind live the sound is, and the stream
    // time heard (seconds).
    void behindLiveChanged(double seconds, double heardSeconds);

private:
    void streamState(StationStream::State state);
    void codecSwitched(Codec codec);
    void formatRefused();
    void giveUpReconnecting();
    void received(const QByteArray &run);
    void receivedTitle(const QString &title, const QUrl &artwork);
    void feederHold(bool hold);
    void pump();
    void followHeardTitle();
    void reportBehind();
    void restartAt(const RollingBuffer::Point &point);
    void makeBuffer();
    void dropBuffer();

    StationSession session;
    PcmFeeder feeder;

    int minutesBuffered = 0;
    QString bufferFolder;
    std::unique_ptr<RollingBuffer> buffer;
    // Frame starts and stream time of what was received, at the buffer's offsets.
    Mp3Frame::FrameScanner mp3Frames;
    AdtsFrame::FrameScanner adtsFrames;
    double receivedTime = 0;
    double lastPointTime = -1;
    // The next byte for the decoder, and the stream time of the end of what it decoded.
    qint64 readPos = 0;
    double decodedTime = 0;
    bool paused = false;
    bool pumping = false;
    bool droppedWhilePaused = false;
    qint64 heardTitleOffset = -1;
    int lastBehindReported = -1;
};
