#include "engine/stationrecording.h"

#include "engine/recordaddress.h"
#include "recording/songfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSignalBlocker>

Q_LOGGING_CATEGORY(lcEngine, "tunecatch.engine")

StationRecording::StationRecording(const QUrl &address, const Options &recordingOptions,
                                   QObject *parent, SessionClock *clock)
    : QObject(parent), url(address), options(recordingOptions),
      session(QStringLiteral("StationRecording"), lcEngine, clock)
{
    PlaybackPolicy &policy = session.policy();
    policy.setReconnect(options.reconnect);
    policy.setBaseDelay(options.reconnectDelayMs);
    policy.setStallTimeout(options.stallTimeoutMs);
    session.setAcceptHttp(options.acceptHttp);
    session.setAcceptAac(options.acceptAac);
    session.setAcceptOgg(options.acceptOgg);
    session.setTitleEncoding(options.titleEncoding);
    // Without a window there is no one to choose songs: every song of the minimum length is
    // kept, as with Auto Record.
    recorder.setAutoRecord(true);
    recorder.setMinimumSeconds(options.minimumSeconds);
    recorder.setRecordOptions(options.record);
    recorder.setCutOffsets(options.cutKey, options.cutFinds, options.cutOffset);
    connect(&recorder, &SongRecorder::cutFindsChanged, this, &StationRecording::cutFindsChanged);
    connect(&recorder, &SongRecorder::problem, this, &StationRecording::problem);
    connect(&recorder, &SongRecorder::notice, this, &StationRecording::problem);
    connect(&recorder, &SongRecorder::songKept, this,
            [this](quint64, const QString &title, const QString &path, double seconds) {
                ++kept;
                emit songKept(title, path, seconds);
            });

    connect(&session, &StationSession::stateChanged, this, &StationRecording::streamState);
    connect(&session, &StationSession::receiving, this, &StationRecording::receiving);
    connect(&session, &StationSession::titleChanged, this, &StationRecording::streamTitle);
    connect(&session, &StationSession::audioRun, this, &StationRecording::streamRun);
    // The answer says what the runs are: the songs are named, cut and tagged by it from the
    // file that is still empty (the first) or the next title on.
    connect(&session, &StationSession::codecChanged, &recorder, &SongRecorder::setCodec);
    connect(&session, &StationSession::problem, this, [this](const QString &message) {
        lastProblem = message;
        emit problem(message);
    });
    connect(&session, &StationSession::reconnecting, this,
            [this] { setState(State::Reconnecting); });
    connect(&session, &StationSession::gaveUp, this, [this] {
        qCDebug(lcEngine).noquote()
            << QStringLiteral("StationRecording: Gave up reconnecting to %1")
                   .arg(session.playingUrl().toDisplayString());
        end(tr("Gave up reconnecting."), true);
    });
    connect(&session, &StationSession::ended, this, [this](StationStream::State state) {
        end(begun ? tr("The station closed the connection.") : notStartedReason(state), true);
    });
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
    setState(State::Connecting);
    session.start(url);
}

void StationRecording::stop()
{
    if (current == State::Stopped)
        return;
    end(tr("Stopped"), false);
}

// A first connection still on its way is left be.
void StationRecording::reconnectNow()
{
    if (current == State::Recording || current == State::Reconnecting)
        session.reconnectNow();
}

void StationRecording::streamState(StationStream::State state)
{
    if (state == StationStream::Playing)
        answered = true;
}

// A connection reached the station's audio: the first one begins the songs.
void StationRecording::receiving()
{
    if (!begun)
        beginSongs();
    setState(State::Recording);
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

// The station's audio begins (or its first title comes): its name chooses the folder, and the
// audio before its first title goes to that folder's untitled file.
void StationRecording::beginSongs()
{
    name = session.stream() ? session.stream()->stationName().trimmed() : QString();
    songFolder = QDir(options.musicFolder).filePath(RecordAddress::stationFolderName(name, url));
    recorder.setFolder(songFolder);
    recorder.setStation(stationName(), url.toString());
    recorder.begin();
    begun = true;
}

// The song that was being recorded when the station dropped goes on in the same file: the
// session does not pass that title on.
void StationRecording::streamTitle(const QString &title)
{
    if (!begun)
        beginSongs();
    currentTitle = title;
    recorder.startSong(title, QDateTime::currentDateTime());
    emit titleChanged(title);
}

void StationRecording::streamRun(const QByteArray &run)
{
    const char *data = run.constData();
    const qint64 len = run.size();
    bytes += len;
    if (session.codec() == Codec::Ogg) {
        // Pages, not frames: the recorder counts an Ogg song by its granule positions.
        recorder.write(data, len);
        emit bytesRecordedChanged(bytes);
        return;
    }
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
    session.stop();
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
