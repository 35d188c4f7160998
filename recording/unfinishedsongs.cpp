/*
 * Finds partial song files by name and renames them so that they show up as incomplete songs.
 * recover() fixes one cutoff time, then runs recoverIn() on the music folder and on each folder
 * directly in it, all adding to the same result.
 */
#include "recording/unfinishedsongs.h"

#include "recording/songfile.h"
#include "recording/songrecorder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace UnfinishedSongs
{

namespace
{
void recoverIn(const QString &folder, const QDateTime &quietSince, Recovered *out)
{
    // Hidden is needed because partial names begin with a dot. The list is taken before any
    // rename, so renamed files are not visited again.
    const QFileInfoList files = QDir(folder).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    bool found = false;
    for (const QFileInfo &file : files) {
        const QString name = SongFile::nameOfPartial(file.fileName());
        if (name.isEmpty())
            continue;
        // This comes before the empty-file test, so that a live recorder's new, still empty file
        // is not removed.
        if (quietSince.isValid() && file.lastModified() > quietSince)
            continue;
        if (file.size() == 0) {
            QFile::remove(file.filePath());
            continue;
        }
        const QString suffix = SongFile::songSuffixOf(name);
        // "Song.mp3" with suffix ".mp3" keeps its first 8 - 4 = 4 characters and becomes
        // "Song.incomplete.mp3".
        const QString incomplete = name.left(name.size() - suffix.size()) +
                                   QLatin1String(SongRecorder::incompleteMark) + suffix;
        const QString target = SongFile::uniquePath(folder, incomplete);
        // A file that cannot be renamed keeps its partial name and is not counted, so a later call
        // finds it again.
        if (!QFile::rename(file.filePath(), target))
            continue;
        ++out->count;
        out->files.append(target);
        found = true;
    }
    if (found)
        out->folders.append(folder);
}
} // namespace

Recovered recover(const QString &musicFolder, int quietSeconds)
{
    Recovered out;
    // With 120 seconds at 12:00:00 the cutoff is 11:58:00, and a file modified at 11:59:30 is
    // skipped. An invalid time turns the check off.
    const QDateTime quietSince =
        quietSeconds > 0 ? QDateTime::currentDateTime().addSecs(-quietSeconds) : QDateTime();
    const QDir music(musicFolder);
    if (!music.exists())
        return out;
    recoverIn(music.path(), quietSince, &out);
    const QFileInfoList stations =
        music.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &station : stations)
        recoverIn(station.filePath(), quietSince, &out);
    return out;
}

} // namespace UnfinishedSongs
