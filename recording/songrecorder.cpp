#include "recording/songrecorder.h"

#include "recording/songfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRecording, "tunecatch.recording")

SongRecorder::SongRecorder(QObject *parent) : QObject(parent), songFile(std::make_unique<QFile>())
{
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

void SongRecorder::begin()
{
    QDir().mkpath(QDir(musicFolder).absolutePath());
    openSongFile(QStringLiteral("untitled.mp3"));
}

void SongRecorder::openSongFile(const QString &fileName)
{
    songFile->close();
    failed = false;
    // Never truncate a file that is already there: an earlier run's "untitled.mp3" or a song
    // of the same title started within the same second keeps its bytes.
    QString reason;
    for (int attempt = 0; attempt < 100; ++attempt) {
        songFile->setFileName(SongFile::uniquePath(musicFolder, fileName));
        if (songFile->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return;
        reason = songFile->errorString();
        if (!QFile::exists(songFile->fileName()))
            break; // the folder cannot be written: this song's bytes are dropped
    }
    qCDebug(lcRecording) << "Cannot open song file" << songFile->fileName() << reason;
    // Leave no name behind that a later removal could take for this song's file.
    songFile->setFileName(QString());
    failed = true;
    emit problem(tr("Cannot record \"%1\": %2").arg(fileName, reason));
}

void SongRecorder::startSong(const QString &title, const QDateTime &when)
{
    if (double(minimumSeconds) > songSeconds) {
        songFile->remove();
        emit droppedShort();
    }
    if (saveCurrentRequested)
        saveCurrentRequested = false;
    else if (!autoRecord)
        songFile->remove();

    if (!QDir(musicFolder).exists())
        QDir().mkpath(QDir(musicFolder).absolutePath());

    openSongFile(SongFile::nameForTitle(title, when));
    songSeconds = 0.0;
}

void SongRecorder::write(const char *data, qint64 len)
{
    if (failed || !songFile->isOpen())
        return;
    if (songFile->write(data, len) != len || !songFile->flush())
        writeFailed();
}

// A write failed part way (a full disk, a folder gone read-only, an I/O error): the file
// holds the song only in part. It is closed and renamed so that its name says so; the song's
// remaining bytes are dropped and the next title tries again.
void SongRecorder::writeFailed()
{
    failed = true;
    const QString reason = songFile->errorString();
    const QString path = songFile->fileName();
    const QString name = QFileInfo(path).fileName();
    songFile->close();
    qCDebug(lcRecording) << "Writing song file failed" << path << reason;

    QString incomplete = path;
    if (incomplete.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive))
        incomplete.chop(4);
    incomplete += QLatin1String(incompleteMark) + QLatin1String(".mp3");
    incomplete = SongFile::uniquePath(QFileInfo(incomplete).path(), QFileInfo(incomplete).fileName());
    if (songFile->rename(incomplete)) {
        // songFile now names the renamed file: the keep-or-remove rule still applies to it.
    } else if (!songFile->remove()) {
        qCDebug(lcRecording) << "Cannot mark or remove the incomplete song file" << path;
    }
    emit problem(tr("Cannot record \"%1\": %2").arg(name, reason));
}

void SongRecorder::finish()
{
    if (finished)
        return;
    finished = true;
    if (!saveCurrentRequested && !autoRecord)
        songFile->remove();
    else
        songFile->close();
}
