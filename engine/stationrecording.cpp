#include "engine/stationrecording.h"

#include "engine/recordaddress.h"
#include "recording/songfile.h"
#include "stream/hlsstream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSignalBlocker>

#include <chrono>
#include <utility>

Q_LOGGING_CATEGORY(lcEngine, "tunecatch.engine")

namespace
{

qint64 steadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

StationRecording::StationRecording(const QUrl &address, const Options &recordingOptions,
                                   QObject *parent)
    : QObject(parent), url(address), options(recordingOptions), policy(steadyMilliseconds)
{
    policy.setReconnect(options.reconnect);
    policy.setBaseDelay(options.reconnectDelayMs);
    policy.setStallTimeout(options.stallTimeoutMs);
    // Without a window there is no one to choose songs: every song of the minimum length is
    // kept, as with Auto Record.
    recorder.setAutoRecord(true);
    recorder.setMinimumSeconds(options.minimumSeconds);
    recorder.setRecordOptions(options.record);
    connect(&recorder, &SongRecorder::problem, this, &StationRecording::problem);
    connect(&recorder, &SongRecorder::notice, this, &StationRecording::problem);
    connect(&recorder, &SongRecorder::songKept, this,
            [this](quint64, const QString &title, const QString &path) {
                ++kept;
                emit songKept(title, path);
            });

    retryTimer.setSingleShot(true);
    connect(&retryTimer, &QTimer::timeout, this, &StationRecording::retry);
    stallTimer.setSingleShot(true);
    connect(&stallTimer, &QTimer::timeout, this, &StationRecording::stallCheck);
}

StationRecording::~StationRecording()
{
    if (current != State::Idle && current != State::Stopped) {
        // Whoever owned this is gone or going: the songs are settled without a word.
        const QSignalBlocker quiet(this);
        end(tr("Stopped"), false);
    }
}

QString StationRecording::stationName() const
{
    return name.isEmpty() ? url.host() : name;
}

void StationRecording::start()
{
    if (current != State::Idle)
        return;
    policy.startSession();
    playingUrl = url;
    setState(State::Connecting);
    launch(false);
}

void StationRecording::stop()
{
    if (current == State::Stopped)
        return;
    end(tr("Stopped"), false);
}

void StationRecording::reconnectNow()
{
    if (current != State::Recording && current != State::Reconnecting)
        return;
    const PlaybackPolicy::Decision decision = policy.onResumed(retryTimer.isActive());
    if (decision.kind != PlaybackPolicy::Decision::Reconnect)
        return;
    qCDebug(lcEngine).noquote() << QStringLiteral(
                                       "StationRecording: Connecting again to %1 at once")
                                       .arg(playingUrl.toDisplayString());
    currentStreamEnded(decision);
}

void StationRecording::launch(bool retrying)
{
    if (!retrying)
        policy.startConnection();
    answered = false;
    begin(StationStream::create(playingUrl), playingUrl);
}

// Starts a stream (owned from now on) at the address, with the recording's options.
void StationRecording::begin(StationStream *s, const QUrl &address)
{
    stream = s;
    stream->setAcceptHttp(options.acceptHttp);
    stream->setAcceptAac(options.acceptAac);
    stream->setTitleEncoding(options.titleEncoding);
    connect(stream, &StationStream::titleChanged, this, &StationRecording::streamTitle);
    connect(stream, &StationStream::changedState, this, &StationRecording::streamState);
    connect(stream, &StationStream::newFrame, this, &StationRecording::streamRun);
    connect(stream, &StationStream::problem, this, [this](const QString &message) {
        lastProblem = message;
        emit problem(message);
    });
    connect(stream, &StationStream::dataArrived, this, [this] { policy.onData(); });
    connect(stream, &StationStream::playlistAnswer, this, [this](const QUrl &playlist) {
        // The address answered with an HLS playlist: the HLS reader records it.
        if (sender() != stream)
            return;
        dropStream();
        begin(new HlsStream, playlist);
    });
    armStallWatch();
    stream->connectToUrl(address);
}

void StationRecording::detach(StationStream *s)
{
    disconnect(s, nullptr, this, nullptr);
}

// Lets the current stream go: nothing it still says reaches this object, and it is deleted
// once its signal (if this runs inside one) has returned.
void StationRecording::dropStream()
{
    StationStream *going = std::exchange(stream, nullptr);
    if (!going)
        return;
    detach(going);
    going->close();
    going->deleteLater();
}

void StationRecording::streamState(StationStream::State state)
{
    auto *from = qobject_cast<StationStream *>(sender());
    if (from != stream) {
        if (from && StationStream::isFinal(state))
            from->deleteLater();
        return;
    }
    if (state == StationStream::Playing)
        answered = true;
    // The answer says what the runs are: the songs are named, cut and tagged by it from the
    // file that is still empty (the first) or the next title on.
    if (state == StationStream::ReadingAudio)
        recorder.setCodec(stream->isAac() ? Codec::Aac : Codec::Mp3);
    if (state == StationStream::ReadingAudio && !policy.reachedBody()) {
        playingUrl = stream->currentUrl();
        policy.onBody();
        if (!begun)
            beginSongs();
        setState(State::Recording);
        armStallWatch();
    }
    if (!StationStream::isFinal(state))
        return;
    const PlaybackPolicy::Decision decision = policy.onEnded();
    if (decision.kind != PlaybackPolicy::Decision::Report) {
        currentStreamEnded(decision);
        return;
    }
    end(begun ? tr("The station closed the connection.") : notStartedReason(state), true);
}

QString StationRecording::notStartedReason(StationStream::State state) const
{
    if (!lastProblem.isEmpty())
        return lastProblem;
    if (state == StationStream::ResolveFailed)
        return tr("The station's host was not found.");
    if (answered)
        return tr("The station's answer was refused: it is not an MP3 stream that can be "
                  "recorded.");
    if (state == StationStream::ConnectFailed)
        return tr("Could not connect to the station.");
    return tr("The station did not answer with a stream.");
}

// The current connection dropped or a try failed: wait and try again, or give up.
void StationRecording::currentStreamEnded(const PlaybackPolicy::Decision &decision)
{
    stallTimer.stop();
    dropStream();
    if (decision.kind != PlaybackPolicy::Decision::Reconnect) {
        qCDebug(lcEngine).noquote()
            << QStringLiteral("StationRecording: Gave up reconnecting to %1")
                   .arg(playingUrl.toDisplayString());
        end(tr("Gave up reconnecting."), true);
        return;
    }
    if (decision.dropped)
        qCDebug(lcEngine).noquote()
            << QStringLiteral("StationRecording: Station dropped, reconnecting to %1")
                   .arg(playingUrl.toDisplayString());
    setState(State::Reconnecting);
    retryTimer.start(int(qMax<qint64>(0, decision.reconnectAt - steadyMilliseconds())));
}

void StationRecording::retry()
{
    const int tries = policy.startTry();
    qCDebug(lcEngine).noquote() << QStringLiteral("StationRecording: Reconnect try %1 of %2")
                                       .arg(tries)
                                       .arg(PlaybackPolicy::maxReconnectTries);
    launch(true);
}

void StationRecording::armStallWatch()
{
    if (!stream || !policy.watchesStall()) {
        stallTimer.stop();
        return;
    }
    policy.onData();
    stallTimer.start(policy.stallTimeout());
}

void StationRecording::stallCheck()
{
    if (!stream || !policy.reconnects())
        return;
    if (!policy.stalled()) {
        stallTimer.start(int(policy.stallRemaining()));
        return;
    }
    qCDebug(lcEngine).noquote()
        << QStringLiteral("StationRecording: No data for %1 ms").arg(policy.stallTimeout());
    currentStreamEnded(policy.onEnded());
}

// The station's header was read: its name chooses the folder, and the audio before its first
// title goes to that folder's untitled.mp3.
void StationRecording::beginSongs()
{
    name = stream->stationName().trimmed();
    songFolder = QDir(options.musicFolder).filePath(RecordAddress::stationFolderName(name, url));
    recorder.setFolder(songFolder);
    recorder.setStation(stationName(), url.toString());
    recorder.begin();
    begun = true;
}

void StationRecording::streamTitle(const QString &title)
{
    if (sender() != stream)
        return;
    // The song that was being recorded when the station dropped goes on in the same file.
    if (!policy.onTitle(title))
        return;
    if (!begun)
        beginSongs();
    currentTitle = title;
    recorder.startSong(title, QDateTime::currentDateTime());
    emit titleChanged(title);
}

void StationRecording::streamRun(const char *data, qint64 len)
{
    if (sender() != stream)
        return;
    policy.onAudio();
    bytes += len;
    // The codec is a parameter of the count: MP3 and ADTS frames both give their seconds.
    const double seconds = frames.feed(data, len);
    // The bytes themselves have the last word on the codec (a station may call AAC MP3).
    if (const std::optional<Codec> codec = frames.codec(); codec && !frames.isNeither())
        recorder.setCodec(*codec);
    recorder.write(data, len);
    if (seconds > 0)
        recorder.addSeconds(seconds);
    emit bytesRecordedChanged(bytes);
    if (frames.isNeither()) {
        formatRefused = true;
        end(tr("The station sends neither MP3 nor AAC audio."), false);
        return;
    }
    if (frames.codec() == Codec::Aac && !options.acceptAac) {
        formatRefused = true;
        end(tr("The station sends AAC audio, which is recorded only with the AAC option."), false);
    }
}

void StationRecording::end(const QString &reason, bool stationEnded)
{
    if (current == State::Stopped)
        return;
    retryTimer.stop();
    stallTimer.stop();
    dropStream();
    policy.endSession();
    if (begun) {
        // The station ended the song in progress: it ends as at a title change.
        if (stationEnded)
            recorder.endSong();
        // What is left is the song in progress, cut short by the stop: not kept.
        recorder.finish(true);
    }
    stopReason = reason;
    qCDebug(lcEngine).noquote()
        << QStringLiteral("StationRecording: %1 stopped: %2").arg(url.toDisplayString(), reason);
    setState(State::Stopped);
    emit stopped(reason);
}

void StationRecording::setState(State state)
{
    if (state == current)
        return;
    current = state;
    emit stateChanged(state);
}
