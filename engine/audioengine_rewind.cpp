#include "engine/audioengine.h"
#include "engine/buffersong.h"
#include "playback/player.h"

// Seconds either side of a buffered song handed to the recorder with it: its cuts look at most
// at the frame a title came in and ten seconds of silence search either side.
static constexpr double songContextSeconds = 11;

void AudioEngine::savePreviousSong()
{
    command([this] { saveBufferedSong(std::nullopt); });
}

void AudioEngine::saveHeardSong(qint64 offset)
{
    command([this, offset] { saveBufferedSong(offset); });
}

// On the engine's thread. The song is written by a recorder of its own with the options of the
// player's recorder, so that the song playing and its file are left as they are.
void AudioEngine::saveBufferedSong(std::optional<qint64> titleOffset)
{
    const RollingBuffer *buffer = enginePlayer->rollingBuffer();
    if (!buffer) {
        emit problem(tr("Nothing is kept to save from: the station plays without a buffer."));
        return;
    }
    std::optional<qint64> at = titleOffset;
    if (!at) {
        // The song before the one heard.
        const qint64 heard = enginePlayer->heardTitlePosition();
        for (const RollingBuffer::Song &s : buffer->songs())
            if (s.ended && s.end == heard)
                at = s.title.offset;
    }
    std::optional<BufferedSong> song =
        at ? takeBufferedSong(*buffer, *at, songContextSeconds) : std::nullopt;
    if (!song) {
        emit problem(titleOffset ? tr("The song is no longer whole in the buffer.")
                                 : tr("The previous song is no longer whole in the buffer."));
        return;
    }
    for (const HeardSong &heard : std::as_const(heardSongs))
        if (heard.title == song->title && !heard.cover.isEmpty())
            song->cover = heard.cover;
    SongRecorder recorder;
    recorder.setFolder(engineRecorder->folder());
    recorder.setMinimumSeconds(engineRecorder->minimumLength());
    recorder.setRecordOptions(engineRecorder->recordOptions());
    recorder.setCodec(enginePlayer->codec());
    const StationStream *stream = enginePlayer->currentStream();
    const QString name = stream ? stream->stationName() : QString();
    recorder.setStation(name.isEmpty() ? listedStation : name,
                        stream ? stream->currentUrl().toString() : QString());
    connect(&recorder, &SongRecorder::problem, this, &AudioEngine::problem);
    connect(&recorder, &SongRecorder::notice, this, &AudioEngine::notice);
    connect(
        &recorder, &SongRecorder::songKept, &recorder,
        [this](quint64, const QString &title, const QString &path, double seconds) {
            emit songKept(0, 0, title, path, listedStation, seconds);
        },
        Qt::DirectConnection);
    connect(&recorder, &SongRecorder::droppedShort, this, [this](quint64, const QString &title) {
        emit notice(tr("\"%1\" is shorter than the minimum length and was not saved.").arg(title));
    });
    recordBufferedSong(recorder, *song);
}

void AudioEngine::rememberSongTitle(quint64 song, const QString &title)
{
    heardSongs.append({song, title, QByteArray()});
    if (heardSongs.size() > rememberedSongs)
        heardSongs.removeFirst();
}

void AudioEngine::rememberCover(quint64 song, const QByteArray &cover)
{
    for (HeardSong &heard : heardSongs)
        if (heard.song == song)
            heard.cover = cover;
}
