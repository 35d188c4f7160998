#include "recording/songrecorder.h"

#include "recording/duplicates.h"
#include "recording/mp4remux.h"
#include "recording/songfile.h"
#include "recording/songtags.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QUrl>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcRecording, "tunecatch.recording")

namespace
{
SongCutter::Options cutterOptions(const SongRecorder::RecordOptions &options, Codec codec)
{
    SongCutter::Options out;
    out.codec = codec;
    out.cutAtFrames = options.cutAtFrames && codec != Codec::Ogg;
    out.adjustCuts = options.adjustCuts && codec != Codec::Ogg;
    out.silenceSeconds = out.cutAtFrames || out.adjustCuts
                             ? std::clamp(options.silenceSeconds, 0, SongCutter::maxSilenceSeconds)
                             : 0;
    return out;
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Makes folder and its parents; empty when it is there, else the system's reason why not (so
// that a read-only parent says "Permission denied", not that the song file was not found).
QString makeFolder(const QString &folder)
{
    const QString absolute = QDir(folder).absolutePath();
    if (QFileInfo(absolute).isDir())
        return QString();
    const QStringList parts = absolute.split(u'/', Qt::SkipEmptyParts);
    QString path;
    for (const QString &part : parts) {
        path += u'/' + part;
        const QByteArray native = QFile::encodeName(path);
        if (::mkdir(native.constData(), 0777) == 0)
            continue;
        const int error = errno;
        if (error != EEXIST)
            return systemError(error);
    }
    return QFileInfo(absolute).isDir() ? QString() : systemError(ENOTDIR);
}

// folder/".NAME.mp3.part", or with a counter when that is taken: a name no other file has.
QString freePartialPath(const QString &folder, const QString &fileName)
{
    const QString base = folder + QDir::separator();
    const QString suffix = SongFile::songSuffixOf(fileName);
    const QString stem = fileName.left(fileName.size() - suffix.size());
    QString candidate = base + SongFile::partialName(fileName);
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = base + SongFile::partialName(stem + QStringLiteral(" (%1)").arg(n) + suffix);
    return candidate;
}
} // namespace

// An Ogg song's suffix is its chain's codec's.
QString SongRecorder::suffixFor(Codec codec) const
{
    if (codec == Codec::Ogg)
        return oggCutter && oggCutter->codec() == Ogg::Codec::Opus ? SongFile::opusSuffix
                                                                   : SongFile::oggSuffix;
    return codec == Codec::Aac ? SongFile::aacSuffix : SongFile::mp3Suffix;
}

SongRecorder::SongRecorder(QObject *parent) : QObject(parent), songFile(std::make_unique<QFile>())
{
    cutter = std::make_unique<SongCutter>(static_cast<SongSink *>(this), cutOptions);
}

SongRecorder::~SongRecorder()
{
    finish();
}

QString SongRecorder::currentPath() const
{
    return songFile->fileName();
}

bool SongRecorder::isWriting() const
{
    return songFile->isOpen() && !failed;
}

void SongRecorder::setStation(const QString &name, const QString &address)
{
    stationName = name;
    stationAddress = address;
    // The audio before the station's first title is that station's too.
    Song &song = newest();
    if (song.title.isEmpty()) {
        song.station = name;
        song.address = address;
    }
}

SongRecorder::Song SongRecorder::newSong(const QString &title, const QDateTime &when) const
{
    Song song;
    song.title = title;
    song.announced = when;
    song.station = stationName;
    song.address = stationAddress;
    song.writeTags = requestedOptions.writeTags;
    song.skipDuplicates = requestedOptions.skipDuplicates;
    song.aacInMp4 = requestedOptions.aacInMp4;
    song.codec = requestedCodec;
    return song;
}

QString SongRecorder::untitledName() const
{
    return QStringLiteral("untitled") + suffixFor(requestedCodec);
}

void SongRecorder::setCodec(Codec codec)
{
    if (codec == requestedCodec)
        return;
    requestedCodec = codec;
    // Nothing of the song being written has arrived yet: it takes the new codec now. The file
    // it opened is empty and is made again under the new suffix.
    if (finished)
        return;
    // One codec per file: bytes of the old codec (written or held for a cut) end their song by
    // the rules, and what follows goes to a new file.
    if (currentBytes > 0 || bytesIn != bytesOut) {
        endSong();
        return;
    }
    for (Song &song : announced)
        song.codec = codec;
    applyCutOptions();
    if (current.codec != codec && songFile->isOpen() && !failed && currentBytes == 0)
        retarget(codec);
}

// The song being written has no byte yet: its file is made again for the codec of the bytes.
void SongRecorder::retarget(Codec codec)
{
    current.codec = codec;
    const QString name =
        current.title.isEmpty()
            ? untitledName()
            : SongFile::nameForTitle(current.title, current.announced, suffixFor(codec));
    removeSongFile();
    openSongFile(name);
}

void SongRecorder::removeSongFile()
{
    mp4Copy.reset();
    if (!songFile->fileName().isEmpty())
        songFile->remove();
    else
        songFile->close();
}

// A different cut needs a new cutter. The old one makes its pending cuts first (with what it
// has seen so far) and passes every byte on, so nothing is lost or doubled between the two.
void SongRecorder::applyCutOptions()
{
    const SongCutter::Options wanted = cutterOptions(requestedOptions, requestedCodec);
    if (wanted.cutAtFrames == cutOptions.cutAtFrames &&
        wanted.silenceSeconds == cutOptions.silenceSeconds && wanted.codec == cutOptions.codec &&
        wanted.adjustCuts == cutOptions.adjustCuts)
        return;
    cutter->flush();
    if (oggCutter)
        oggCutter->flush();
    oggCutter = wanted.codec == Codec::Ogg
                    ? std::make_unique<OggSongCutter>(static_cast<OggSongSink *>(this))
                    : nullptr;
    cutOptions = wanted;
    cutter = std::make_unique<SongCutter>(static_cast<SongSink *>(this), cutOptions);
    cutter->setCutOffset(cutOffset());
}

void SongRecorder::setCutOffsets(const QString &station, const QList<double> &finds,
                                 std::optional<double> manual)
{
    cutStation = station;
    learner.setFinds(finds);
    manualOffset = manual;
    cutter->setCutOffset(cutOffset());
}

std::optional<double> SongRecorder::cutOffset() const
{
    return manualOffset ? manualOffset : learner.estimate();
}

void SongRecorder::boundaryFound(double offsetSeconds, double confidence)
{
    if (!learner.add(offsetSeconds, confidence))
        return;
    cutter->setCutOffset(cutOffset());
    emit cutFindsChanged(cutStation, learner.finds());
}

void SongRecorder::begin()
{
    applyCutOptions();
    current = newSong(QString(), QDateTime::currentDateTime());
    openSongFile(untitledName());
    songSeconds = 0.0;
}

// The song is written under a hidden partial name and gets fileName (or a free "NAME (N)")
// only when it is kept, so that a file with a song's name is always complete.
void SongRecorder::openSongFile(const QString &fileName)
{
    songFile->close();
    mp4Copy.reset();
    failed = false;
    songName = fileName;
    currentBytes = 0;
    QString reason = makeFolder(musicFolder);
    // Never truncate a file that is already there. Unbuffered, so that a failed write reports
    // the system's reason for it (a full disk), not a later flush's.
    for (int attempt = 0; reason.isEmpty() && attempt < 100; ++attempt) {
        songFile->setFileName(freePartialPath(musicFolder, fileName));
        if (songFile->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            openedAny = true;
            if (current.codec == Codec::Aac && current.aacInMp4)
                startMp4Copy();
            return;
        }
        reason = songFile->errorString();
        if (!QFile::exists(songFile->fileName()))
            break; // the folder cannot be written: this song's bytes are dropped
        reason.clear();
    }
    if (reason.isEmpty())
        reason = systemError(EEXIST);
    qCDebug(lcRecording) << "Cannot open song file" << songFile->fileName() << reason;
    // Leave no name behind that a later removal could take for this song's file.
    songFile->setFileName(QString());
    failed = true;
    emit problem(tr("Cannot record \"%1\": %2").arg(fileName, reason));
}

quint64 SongRecorder::startSong(const QString &title, const QDateTime &when)
{
    Song song = newSong(title, when);
    song.number = ++lastNumber;
    applyCutOptions();
    announced.push_back(song);
    // Without a held-back cut this calls songStarts() at once.
    if (oggCutter)
        oggCutter->markTitle(title);
    else
        cutter->markTitle(title);
    return song.number;
}

// The cutter made the cut of the oldest pending title: every byte before it is in the current
// song's file, so that song is complete and its length known.
void SongRecorder::songStarts(const QString &title)
{
    Q_ASSERT(!announced.empty() && announced.front().title == title);
    Q_UNUSED(title);
    if (announced.empty())
        return;
    countSecondsUpTo(bytesOut);
    endCurrentSong(false);
    current = announced.front();
    announced.pop_front();
    // The bytes that follow are of the cutter's codec, whatever was in force at the title.
    current.codec = cutOptions.codec;
    openSongFile(
        SongFile::nameForTitle(current.title, current.announced, suffixFor(current.codec)));
    songSeconds = 0.0;
}

// Applies the keep rules to the song in songFile. At the program's end the minimum length does
// not count: the user's choice decides alone.
void SongRecorder::endCurrentSong(bool programEnds)
{
    if (!programEnds && double(minimumSeconds) > songSeconds) {
        removeSongFile();
        emit droppedShort(current.number, current.title);
        return;
    }
    // A song with no audio byte (a title that came just before the end, or a station that
    // sent nothing) is never kept, whatever was chosen for it.
    if (!current.keepRequested && !autoRecord) {
        removeSongFile();
        return;
    }
    if (songFile->isOpen() && songFile->size() == 0) {
        removeSongFile();
        return;
    }
    songFile->close();
    const QString kept = keepFile();
    if (kept.isEmpty())
        return;
    qCDebug(lcRecording).noquote() << "Song kept:" << kept;
    emit songKept(current.number, current.title, kept, songSeconds);
}

QString SongRecorder::keepFile()
{
    QString path = songFile->fileName();
    if (path.isEmpty())
        return QString();
    // The audio before the first title has no title to compare; Save Current overrides.
    if (current.skipDuplicates && !current.keepRequested && !current.title.isEmpty()) {
        const QFileInfo file(path);
        if (Duplicates::isDuplicate(file.path(), Duplicates::cleanedTitle(songName), path)) {
            removeSongFile();
            qCDebug(lcRecording) << "Not kept, saved already:" << path;
            emit notice(tr("Not kept: \"%1\" is saved already").arg(current.title));
            return QString();
        }
    }
    // A file cut short by a failed write is left as it is: the disk is likely still full,
    // and its name already says it is incomplete.
    if (failed)
        return QString();
    // The MP4 copy gets MP4 items; an ADTS file, also one the copy failed for, the ID3 tag.
    const QString adtsPath = path;
    QString finalName = songName;
    bool mp4 = false;
    if (current.codec == Codec::Aac && current.aacInMp4) {
        const QString copy = finishMp4Copy(path);
        mp4 = copy != path;
        path = copy;
        if (mp4)
            finalName =
                finalName.left(finalName.size() - SongFile::songSuffixOf(finalName).size()) +
                SongFile::m4aSuffix;
    }
    const QString folder = QFileInfo(path).path();
    QString target = SongFile::uniquePath(folder, finalName);
    if (current.writeTags)
        tagFile(path, mp4, target);
    // Complete and tagged: the song gets its name.
    QFile file(path);
    if (QFileInfo::exists(target))
        target = SongFile::uniquePath(folder, finalName);
    if (!file.rename(target)) {
        qCDebug(lcRecording) << "Cannot rename the kept song" << path << file.errorString();
        emit problem(tr("Cannot record \"%1\": %2").arg(finalName, file.errorString()));
        return QString();
    }
    if (mp4)
        QFile::remove(adtsPath);
    return target;
}

// Tags the song's file at path, which gets the name target afterwards.
void SongRecorder::tagFile(const QString &path, bool mp4, const QString &target)
{
    SongTags::Info info;
    const SongTags::ArtistTitle split = SongTags::splitTitle(current.title);
    info.artist = split.artist;
    info.title = split.title;
    info.station = current.station;
    info.recordedAt = current.announced;
    // The tag is shared with the file: a user name and password in the address stay out.
    if (!current.address.isEmpty())
        info.comment =
            tr("Recorded from %1").arg(QUrl(current.address).toString(QUrl::RemoveUserInfo));
    info.coverData = current.cover;
    QString error;
    const bool ogg = current.codec == Codec::Ogg;
    if (!(mp4   ? SongTags::writeMp4Tags(path, info, &error)
          : ogg ? SongTags::writeXiphTags(path, info, &error)
                : SongTags::writeTags(path, info, &error))) {
        qCDebug(lcRecording) << "Tagging failed" << path << error;
        // The user knows the song by the name it is kept under.
        emit notice(error.replace(path, target));
    }
}

// The MP4 copy of the song just opened, fed with its bytes as they are written.
void SongRecorder::startMp4Copy()
{
    QString name = songName;
    name.chop(SongFile::songSuffixOf(name).size());
    mp4Copy = std::make_unique<Mp4Remux::Mp4Writer>(
        freePartialPath(QFileInfo(songFile->fileName()).path(), name + SongFile::m4aSuffix));
}

// The kept song's MP4 copy is completed under a partial name too. Returns the path of the copy,
// or the ADTS file's when the copy failed (it stays, named in a notice); the ADTS file is
// removed once the copy has its name.
QString SongRecorder::finishMp4Copy(const QString &path)
{
    QString name = songName;
    name.chop(SongFile::songSuffixOf(name).size());
    const QString target = freePartialPath(QFileInfo(path).path(), name + SongFile::m4aSuffix);
    QString error;
    // A copy that was never begun is made from the file.
    const bool copied =
        mp4Copy ? mp4Copy->finish(target, &error) : Mp4Remux::adtsToMp4(path, target, &error);
    mp4Copy.reset();
    if (!copied) {
        qCDebug(lcRecording) << "MP4 copy failed" << path << error;
        emit notice(tr("Cannot make an MP4 file of \"%1\": %2; kept as AAC").arg(songName, error));
        return path;
    }
    return target;
}

void SongRecorder::write(const char *data, qint64 len)
{
    if (len <= 0)
        return;
    bytesIn += len;
    if (oggCutter)
        oggCutter->feed(data, len);
    else
        cutter->feed(data, len);
}

void SongRecorder::songBytes(const char *data, qint64 length)
{
    bytesOut += length;
    countSecondsUpTo(bytesOut);
    // A song takes the codec in force at its first byte (an Ogg song its chain's suffix).
    const bool otherSuffix = oggCutter && !songName.endsWith(suffixFor(Codec::Ogg));
    if (currentBytes == 0 && (current.codec != cutOptions.codec || otherSuffix) &&
        songFile->isOpen() && !failed)
        retarget(cutOptions.codec);
    currentBytes += length;
    if (failed || !songFile->isOpen())
        return;
    if (songFile->write(data, length) != length || !songFile->flush()) {
        writeFailed();
        return;
    }
    if (mp4Copy)
        mp4Copy->feed(data, length);
}

void SongRecorder::addSeconds(double seconds)
{
    // An Ogg song's length is its granule positions' (songLength).
    if (oggCutter)
        return;
    waitingSeconds.push_back({bytesIn, seconds});
    countSecondsUpTo(bytesOut);
}

// The player reports decoded seconds as the bytes arrive, the cutter may pass those bytes on
// later: seconds count for the song whose file receives the bytes they were reported after.
// A report whose bytes the cut divides is shared in proportion to the bytes on each side.
void SongRecorder::countSecondsUpTo(qint64 offset)
{
    while (!waitingSeconds.empty() && waitingSeconds.front().end <= offset) {
        songSeconds += waitingSeconds.front().seconds;
        waitingFrom = waitingSeconds.front().end;
        waitingSeconds.pop_front();
    }
    if (waitingSeconds.empty()) {
        waitingFrom = std::max(waitingFrom, offset);
        return;
    }
    Decoded &next = waitingSeconds.front();
    if (offset > waitingFrom) {
        const double part =
            next.seconds * double(offset - waitingFrom) / double(next.end - waitingFrom);
        songSeconds += part;
        next.seconds -= part;
        waitingFrom = offset;
    }
}

// A write failed part way (a full disk, a folder gone read-only, an I/O error): the file
// holds the song only in part. It is closed and renamed so that its name says so; the song's
// remaining bytes are dropped and the next title tries again.
void SongRecorder::writeFailed()
{
    failed = true;
    const int error = errno;
    mp4Copy.reset();
    QString reason = songFile->errorString();
    // A short write sets no error of its own: the system's says why (a full disk).
    if (reason.isEmpty() || reason == QLatin1String("Unknown error"))
        reason = systemError(error ? error : ENOSPC);
    const QString path = songFile->fileName();
    const QString name = songName;
    songFile->close();
    qCDebug(lcRecording) << "Writing song file failed" << path << reason;

    const QString suffix = SongFile::songSuffixOf(name);
    const QString incomplete =
        SongFile::uniquePath(QFileInfo(path).path(), name.left(name.size() - suffix.size()) +
                                                         QLatin1String(incompleteMark) + suffix);
    if (songFile->rename(incomplete)) {
        // songFile now names the renamed file: the keep-or-remove rule still applies to it.
    } else if (!songFile->remove()) {
        qCDebug(lcRecording) << "Cannot mark or remove the incomplete song file" << path;
    }
    emit problem(tr("Cannot record \"%1\": %2").arg(name, reason));
}

void SongRecorder::endSong()
{
    if (finished)
        return;
    cutter->flush();
    if (oggCutter)
        oggCutter->flush();
    countSecondsUpTo(bytesOut);
    endCurrentSong(false);
    applyCutOptions();
    current = newSong(QString(), QDateTime::currentDateTime());
    openSongFile(untitledName());
    songSeconds = 0.0;
}

void SongRecorder::finish(bool dropSongInProgress)
{
    if (finished)
        return;
    finished = true;
    cutter->flush();
    if (oggCutter)
        oggCutter->flush();
    countSecondsUpTo(bytesOut);
    if (dropSongInProgress)
        removeSongFile();
    else
        endCurrentSong(true);
}

// A chain of its own without a title: its song goes on under the title before, in a file of
// its own.
void SongRecorder::untitledChainStarts()
{
    Song song = newSong(current.title, QDateTime::currentDateTime());
    song.number = ++lastNumber;
    announced.push_back(song);
    songStarts(song.title);
}

SongRecorder::Song *SongRecorder::songNumbered(quint64 number)
{
    if (current.number == number)
        return &current;
    for (Song &song : announced)
        if (song.number == number)
            return &song;
    return nullptr;
}

void SongRecorder::saveSong(quint64 song)
{
    if (Song *s = songNumbered(song))
        s->keepRequested = true;
}

void SongRecorder::setCover(quint64 song, const QByteArray &cover)
{
    if (Song *s = songNumbered(song))
        s->cover = cover;
}
