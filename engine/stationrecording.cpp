#include "engine/stationrecording.h"

#include "recording/cutoffsetlearner.h"

#include "engine/recordaddress.h"
#include "engine/wishlistwatch.h"
#include "recording/duplicates.h"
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
    if (!isWatching())
        makeRecorder();

    connect(&session, &StationSession::stateChanged, this, &StationRecording::streamState);
    connect(&session, &StationSession::receiving, this, &StationRecording::receiving);
    connect(&session, &StationSession::titleChanged, this, &StationRecording::streamTitle);
    connect(&session, &StationSession::audioRun, this, &StationRecording::streamRun);
    // The answer says what the runs are: the songs are named, cut and tagged by it from the
    // file that is still empty (the first) or the next title on.
    connect(&session, &StationSession::codecChanged, this, [this](Codec changed) {
        codec = changed;
        if (recorder)
            recorder->setCodec(changed);
    });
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

void StationRecording::setManualCutOffset(std::optional<double> seconds)
{
    options.cutOffset = seconds;
    if (recorder)
        recorder->setCutOffsets(options.cutKey, options.cutFinds, seconds);
}

std::optional<double> StationRecording::cutOffset() const
{
    if (recorder)
        return recorder->cutOffset();
    return options.cutOffset ? options.cutOffset : CutOffsetLearner(options.cutFinds).estimate();
}

void StationRecording::makeRecorder()
{
    recorder = std::make_unique<SongRecorder>();
    // Without a window there is no one to choose songs: every song of the minimum length is
    // kept, as with Auto Record. Watching, only the wished ones are.
    recorder->setAutoRecord(!isWatching());
    recorder->setMinimumSeconds(options.minimumSeconds);
    recorder->setRecordOptions(options.record);
    // A watched station's recorders come and go: what one learned of the cut offset is kept
    // for the next.
    recorder->setCutOffsets(options.cutKey, options.cutFinds, options.cutOffset);
    connect(recorder.get(), &SongRecorder::cutFindsChanged, this,
            [this](const QString &station, const QList<double> &finds) {
                options.cutFinds = finds;
                emit cutFindsChanged(station, finds);
            });
    recorder->setCodec(codec);
    connect(recorder.get(), &SongRecorder::problem, this, &StationRecording::problem);
    connect(recorder.get(), &SongRecorder::notice, this, &StationRecording::problem);
    connect(recorder.get(), &SongRecorder::songKept, this,
            [this](quint64, const QString &title, const QString &path, double seconds) {
                // The audio before a watched song's title is never wished.
                if (isWatching() && title.isEmpty())
                    return;
                ++kept;
                if (isWatching())
                    options.wishlist->kept(title);
                emit songKept(title, path, seconds);
            });
    if (begun) {
        recorder->setFolder(songFolder);
        recorder->setStation(stationName(), url.toString());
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
    begun = true;
    if (recorder) {
        recorder->setFolder(songFolder);
        recorder->setStation(stationName(), url.toString());
        recorder->begin();
    }
}

// The song that was being recorded when the station dropped goes on in the same file: the
// session does not pass that title on.
void StationRecording::streamTitle(const QString &title)
{
    if (!begun)
        beginSongs();
    currentTitle = title;
    if (isWatching())
        watchTitle(title);
    else
        recorder->startSong(title, QDateTime::currentDateTime());
    emit titleChanged(title);
}

// A wished title begins a song to keep (after the look-back, where a cut may start); another
// title ends the one being caught, once the audio its cut needs has come.
void StationRecording::watchTitle(const QString &title)
{
    titled = true;
    const bool wished = options.wishlist->wanted(title) && !isInMusicFolder(title);
    if (wished) {
        catchSong(title);
        return;
    }
    if (!recorder)
        return;
    recorder->startSong(title, QDateTime::currentDateTime());
    tailLeft = lookBackSeconds();
    if (tailLeft <= 0)
        endCatch();
}

void StationRecording::catchSong(const QString &title)
{
    if (!recorder) {
        makeRecorder();
        recorder->begin();
        for (const Run &run : lookBack) {
            recorder->write(run.bytes.constData(), run.bytes.size());
            if (run.seconds > 0)
                recorder->addSeconds(run.seconds);
        }
        lookBack.clear();
        lookBackHeld = 0;
        lookBackBytes = 0;
    }
    recorder->startSong(title, QDateTime::currentDateTime());
    recorder->saveCurrent();
    tailLeft = -1;
}

// The caught song's cut is made and it is kept by the rules; the song after it is not.
void StationRecording::endCatch()
{
    if (!recorder)
        return;
    recorder->finish(true);
    recorder.reset();
    tailLeft = -1;
}

// With Skip Duplicates a song that the music folder itself holds is not caught either.
bool StationRecording::isInMusicFolder(const QString &title) const
{
    if (!options.record.skipDuplicates)
        return false;
    const QString cleaned =
        Duplicates::cleanedTitle(SongFile::nameForTitle(title, QDateTime::currentDateTime()));
    return Duplicates::isDuplicate(options.musicFolder, cleaned, QString()) ||
           Duplicates::isDuplicate(songFolder, cleaned, QString());
}

// As much as a cut may look before a title (the silence search's reach, and a frame more).
double StationRecording::lookBackSeconds() const
{
    if (!options.record.cutAtFrames)
        return 0;
    return options.record.silenceSeconds + 1.0;
}

void StationRecording::streamRun(const QByteArray &run)
{
    const char *data = run.constData();
    const qint64 len = run.size();
    bytes += len;
    if (session.codec() == Codec::Ogg) {
        // Pages, not frames: the recorder counts an Ogg song by its granule positions. A chain's
        // title comes before its first page, so a watch catches a wished chain whole.
        if (recorder)
            recorder->write(data, len);
        emit bytesRecordedChanged(bytes);
        return;
    }
    // The codec is a parameter of the count: MP3 and ADTS frames both give their seconds.
    const double seconds = frames.feed(data, len);
    // The bytes themselves have the last word on the codec (a station may call AAC MP3).
    if (const std::optional<Codec> found = frames.codec(); found && !frames.isNeither()) {
        codec = *found;
        if (recorder)
            recorder->setCodec(*found);
    }
    if (recorder) {
        recorder->write(data, len);
        if (seconds > 0)
            recorder->addSeconds(seconds);
    } else if (isWatching() && lookBackSeconds() > 0) {
        lookBack.push_back({run, seconds});
        lookBackHeld += seconds;
        lookBackBytes += run.size();
        // Bytes whose seconds are not known yet (no frame found) are held up to a bound too.
        while (lookBack.size() > 1 &&
               (lookBackHeld - lookBack.front().seconds >= lookBackSeconds() ||
                lookBackBytes > maxLookBackBytes)) {
            lookBackHeld -= lookBack.front().seconds;
            lookBackBytes -= lookBack.front().bytes.size();
            lookBack.pop_front();
        }
    }
    if (recorder && tailLeft >= 0) {
        tailLeft -= seconds;
        if (tailLeft <= 0)
            endCatch();
    }
    emit bytesRecordedChanged(bytes);
    if (frames.isNeither()) {
        formatRefused = true;
        end(tr("The station sends neither MP3 nor AAC audio."), false);
        return;
    }
    if (frames.codec() == Codec::Aac && !options.acceptAac) {
        formatRefused = true;
        end(tr("The station sends AAC audio, which is recorded only with the AAC option."), false);
        return;
    }
    if (isWatching() && !titled) {
        untitledSeconds += seconds;
        if (untitledSeconds >= options.untitledLimitSeconds) {
            unwatchable = true;
            end(tr("The station announces no titles: it cannot be watched for wishlist songs."),
                false);
        }
    }
}

void StationRecording::end(const QString &reason, bool stationEnded)
{
    if (current == State::Stopped)
        return;
    session.stop();
    if (begun && recorder) {
        // The station ended the song in progress: it ends as at a title change.
        if (stationEnded)
            recorder->endSong();
        // What is left is the song in progress, cut short by the stop: not kept.
        recorder->finish(true);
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
