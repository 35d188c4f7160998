#include "engine/audioengine.h"

#include "engine/wishlistwatch.h"
#include "playback/player.h"
#include "stream/hlsdemuxer.h"

#include <QDateTime>
#include <QThread>

#include <memory>

AudioEngine::AudioEngine(QObject *parent)
    : QObject(parent), watch(std::make_shared<WishlistWatch>())
{
    thread = new QThread;
    thread->setObjectName(QStringLiteral("tunecatch-audio"));
    worker = new QObject;
    worker->moveToThread(thread);
    thread->start();
    // Made on the engine's thread, so that their timers and sockets belong to it.
    onEngine([this] {
        enginePlayer = new Player(worker);
        engineRecorder = new SongRecorder(worker);
    });
    wire();
}

AudioEngine::~AudioEngine()
{
    shutDown();
}

void AudioEngine::onEngine(const std::function<void()> &f) const
{
    if (!thread)
        return;
    if (QThread::currentThread() == thread)
        f();
    else
        QMetaObject::invokeMethod(worker, f, Qt::BlockingQueuedConnection);
}

void AudioEngine::command(std::function<void()> f)
{
    if (!thread)
        return;
    ++pendingCommands;
    QMetaObject::invokeMethod(worker, [this, f = std::move(f)] {
        f();
        // Whatever the command made the engine report is queued before this.
        QMetaObject::invokeMethod(
            this, [this] { --pendingCommands; }, Qt::QueuedConnection);
    });
}

void AudioEngine::activityReported(bool nowActive)
{
    if (pendingCommands == 0)
        active = nowActive;
}

// What the engine's objects say to each other stays on the engine's thread (direct calls);
// what the window needs goes out through this object's signals, queued to its thread.
void AudioEngine::wire()
{
    Player *p = enginePlayer;
    SongRecorder *r = engineRecorder;
    connect(p, &Player::audioRun, r,
            [r](const QByteArray &run) { r->write(run.constData(), run.size()); });
    connect(p, &Player::decoded, r, &SongRecorder::addSeconds);
    // The recorder names, cuts and tags the songs from the next title on by the codec.
    connect(p, &Player::codecChanged, r, &SongRecorder::setCodec);
    connect(p, &Player::titleChanged, r, [this, r](const QString &title, const QUrl &artwork) {
        const quint64 song = r->startSong(title);
        rememberSongTitle(song, title);
        emit songStarted(song, title, artwork);
    });
    // Giving up ends the song as a title change would.
    connect(p, &Player::gaveUpReconnecting, r, &SongRecorder::endSong);
    connect(p, &Player::stateChanged, r, [this, p, r](StationStream::State state) {
        const StationStream *stream = p->currentStream();
        if (state != StationStream::Playing || !stream)
            return;
        const QString name = stream->stationName();
        r->setStation(name.isEmpty() ? listedStation : name, stream->currentUrl().toString());
        if (!name.isEmpty())
            emit stationNamed(name);
    });

    // The steps of every audio run and metadata block are no news for the window: passing
    // them on would wake its thread twice for every run.
    connect(p, &Player::stateChanged, p, [this](StationStream::State state) {
        if (state != StationStream::ReadingAudio && state != StationStream::ReadingMetadata)
            emit stateChanged(state);
    });
    connect(p, &Player::activeChanged, this, &AudioEngine::activeChanged);
    // After every state the player's own answer: a stream that ended by itself (not retried)
    // leaves the player inactive without a word of its own.
    connect(p, &Player::stateChanged, p, [this, p](StationStream::State state) {
        if (state == StationStream::ReadingAudio || state == StationStream::ReadingMetadata)
            return;
        const bool nowActive = p->isActive();
        QMetaObject::invokeMethod(
            this, [this, nowActive] { activityReported(nowActive); }, Qt::QueuedConnection);
    });
    connect(p, &Player::retuneRequested, this, &AudioEngine::retuneRequested);
    connect(p, &Player::gaveUp, this, &AudioEngine::gaveUp);
    connect(p, &Player::reconnecting, this, &AudioEngine::reconnecting);
    connect(p, &Player::gaveUpReconnecting, this, &AudioEngine::gaveUpReconnecting);
    connect(p, &Player::problem, this, &AudioEngine::problem);
    connect(p, &Player::heardTitleChanged, this, &AudioEngine::heardTitleChanged);
    connect(p, &Player::pausedChanged, this, &AudioEngine::pausedChanged);
    connect(p, &Player::behindLiveChanged, this, &AudioEngine::behindLiveChanged);
    connect(p, &Player::moved, this, &AudioEngine::moved);
    connect(p, &Player::heldFrom, this, &AudioEngine::heldFrom);
    connect(r, &SongRecorder::problem, this, &AudioEngine::problem);
    connect(r, &SongRecorder::notice, this, &AudioEngine::notice);
    connect(r, &SongRecorder::droppedShort, this, &AudioEngine::droppedShort);
    connect(r, &SongRecorder::cutFindsChanged, this, &AudioEngine::cutFindsChanged);
    connect(
        r, &SongRecorder::songKept, r,
        [this](quint64 song, const QString &title, const QString &path, double seconds) {
            if (!title.isEmpty())
                watch->kept(title);
            emit songKept(0, song, title, path, listedStation, seconds);
        },
        Qt::DirectConnection);
}

void AudioEngine::startStream(const QString &url, const QString &listedName)
{
    active = true;
    command([this, url, listedName] {
        listedStation = listedName;
        enginePlayer->startStream(url);
    });
}

void AudioEngine::stopStream()
{
    active = false;
    command([this] { enginePlayer->stopStream(); });
}

void AudioEngine::resetFormatRefusals()
{
    command([this] { enginePlayer->resetFormatRefusals(); });
}

void AudioEngine::setAcceptHttp(bool accept)
{
    command([this, accept] { enginePlayer->setAcceptHttp(accept); });
}

void AudioEngine::setAcceptAac(bool accept)
{
    command([this, accept] { enginePlayer->setAcceptAac(accept); });
}

void AudioEngine::setAcceptOgg(bool accept)
{
    command([this, accept] { enginePlayer->setAcceptOgg(accept); });
}

void AudioEngine::setReconnect(bool on)
{
    command([this, on] { enginePlayer->setReconnect(on); });
}

void AudioEngine::setReconnectBaseDelay(int ms)
{
    command([this, ms] { enginePlayer->setReconnectBaseDelay(ms); });
}

void AudioEngine::setTitleEncoding(const QByteArray &encoding)
{
    command([this, encoding] { enginePlayer->setTitleEncoding(encoding); });
}

void AudioEngine::setVolume(float linear)
{
    command([this, linear] { enginePlayer->setVolume(linear); });
}

void AudioEngine::reconnectNow()
{
    command([this] {
        enginePlayer->reconnectNow();
        for (StationRecording *recording : std::as_const(recordings))
            recording->reconnectNow();
    });
}

void AudioEngine::setBufferMinutes(int minutes)
{
    command([this, minutes] { enginePlayer->setBufferMinutes(minutes); });
}

void AudioEngine::pausePlayback()
{
    command([this] { enginePlayer->pause(); });
}

void AudioEngine::resumePlayback()
{
    command([this] { enginePlayer->play(); });
}

void AudioEngine::seekBy(double seconds)
{
    command([this, seconds] { enginePlayer->seekBy(seconds); });
}

void AudioEngine::goLive()
{
    command([this] { enginePlayer->goLive(); });
}

void AudioEngine::seekTo(double streamSeconds)
{
    command([this, streamSeconds] { enginePlayer->seekTo(streamSeconds); });
}

void AudioEngine::setAutoRecord(bool on)
{
    autoRecord = on;
    command([this, on] { engineRecorder->setAutoRecord(on); });
}

void AudioEngine::setFolder(const QString &folder)
{
    command([this, folder] { engineRecorder->setFolder(folder); });
}

void AudioEngine::setMinimumSeconds(int seconds)
{
    command([this, seconds] { engineRecorder->setMinimumSeconds(seconds); });
}

void AudioEngine::setCutOffsets(const QString &station, const QList<double> &finds,
                                std::optional<double> manual)
{
    command(
        [this, station, finds, manual] { engineRecorder->setCutOffsets(station, finds, manual); });
}

void AudioEngine::setRecordingsCutOffset(const QString &station, std::optional<double> manual)
{
    command([this, station, manual] {
        for (StationRecording *recording : std::as_const(recordings))
            if (recording->cutKey() == station)
                recording->setManualCutOffset(manual);
    });
}

void AudioEngine::setRecordOptions(const SongRecorder::RecordOptions &options)
{
    command([this, options] { engineRecorder->setRecordOptions(options); });
}

void AudioEngine::beginRecording()
{
    // Waited for: the folder and the first file exist once the window shows.
    onEngine([this] { engineRecorder->begin(); });
}

void AudioEngine::saveSong(quint64 song)
{
    command([this, song] { engineRecorder->saveSong(song); });
}

void AudioEngine::setCover(quint64 song, const QByteArray &cover)
{
    command([this, song, cover] {
        engineRecorder->setCover(song, cover);
        rememberCover(song, cover);
    });
}

void AudioEngine::shutDown()
{
    if (!thread)
        return;
    stopAllRecordings();
    onEngine([this] {
        // The player goes first: its stream's last states would reach a recorder that is done.
        delete enginePlayer;
        enginePlayer = nullptr;
        engineRecorder->finish();
        delete engineRecorder;
        engineRecorder = nullptr;
    });
    thread->quit();
    thread->wait();
    // The HLS demuxers closed on the engine thread may still be finishing in a name lookup.
    HlsDemuxer::waitForRetired(HlsDemuxer::ExitWaitMs);
    delete worker;
    worker = nullptr;
    delete thread;
    thread = nullptr;
}

int AudioEngine::startRecording(const QUrl &address, const StationRecording::Options &options)
{
    return launchRecording(address, options, false);
}

int AudioEngine::startWatching(const QUrl &address, const StationRecording::Options &options)
{
    return launchRecording(address, options, true);
}

void AudioEngine::setWishlist(const QList<WishEntry> &entries, const QStringList &keptTitles)
{
    command([this, entries, keptTitles] {
        watch->setEntries(entries);
        for (const QString &title : keptTitles)
            watch->kept(title);
    });
}

int AudioEngine::launchRecording(const QUrl &address, const StationRecording::Options &given,
                                 bool watching)
{
    const int id = ++lastRecording;
    live.insert(id);
    command([this, id, address, given, watching] {
        StationRecording::Options options = given;
        options.wishlist = watching ? watch : nullptr;
        auto *recording = new StationRecording(address, options, worker);
        recordings.insert(id, recording);
        // Bytes arrive with every run the station sends: the window hears of them at most
        // once a second, not with every run.
        auto lastBytes = std::make_shared<qint64>(0);
        const auto report = [this, id, recording] { reportRecording(id, recording); };
        connect(recording, &StationRecording::stateChanged, worker, report);
        connect(recording, &StationRecording::titleChanged, worker, report);
        connect(recording, &StationRecording::songKept, worker, report);
        connect(recording, &StationRecording::songKept, worker,
                [this, id, recording](const QString &title, const QString &path, double seconds) {
                    // A song a background recording kept is not caught again when watched.
                    if (!title.isEmpty())
                        watch->kept(title);
                    emit songKept(id, 0, title, path, recording->stationName(), seconds);
                });
        connect(recording, &StationRecording::bytesRecordedChanged, worker,
                [this, id, recording, lastBytes] {
                    const qint64 now = QDateTime::currentMSecsSinceEpoch();
                    if (now - *lastBytes < 1000)
                        return;
                    *lastBytes = now;
                    reportRecording(id, recording);
                });
        connect(recording, &StationRecording::problem, this, &AudioEngine::notice);
        connect(recording, &StationRecording::cutFindsChanged, this, &AudioEngine::cutFindsChanged);
        connect(recording, &StationRecording::stopped, worker, [this, id, recording] {
            reportRecording(id, recording);
            recordings.remove(id);
            recording->deleteLater();
        });
        recording->start();
        reportRecording(id, recording);
    });
    return id;
}

void AudioEngine::stopRecording(int id)
{
    command([this, id] {
        if (StationRecording *recording = recordings.value(id))
            recording->stop();
    });
}

void AudioEngine::stopAllRecordings()
{
    onEngine([this] {
        // stop() reports and forgets each one: stop a copy of the list. They go at once, on
        // this thread, where their timers and sockets live.
        const QList<StationRecording *> all = recordings.values();
        for (StationRecording *recording : all) {
            recording->stop();
            delete recording;
        }
        recordings.clear();
    });
}

void AudioEngine::reportRecording(int id, StationRecording *recording)
{
    RecordingStatus status;
    status.station = recording->stationName();
    status.address = recording->address().toString();
    status.title = recording->title();
    status.folder = recording->folder();
    status.songsKept = recording->songsKept();
    status.bytes = recording->bytesRecorded();
    status.state = recording->state();
    status.reason = recording->reason();
    status.watching = recording->isWatching();
    status.unwatchable = recording->isUnwatchable();
    QMetaObject::invokeMethod(
        this,
        [this, id, status] {
            if (status.state == StationRecording::State::Stopped)
                live.remove(id);
            emit recordingChanged(id, status);
        },
        Qt::QueuedConnection);
}

// Compiled here rather than with the library's other meta-objects, so that a program that
// links the library without using this class does not pull it in with them.
#include "moc_audioengine.cpp"
