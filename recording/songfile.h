#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace SongFile
{

// Longest file name, in bytes of the local 8-bit encoding, that the file system takes.
constexpr int maxNameBytes = 255;

// The suffixes of the song files written: ".mp3", ".aac" (ADTS) and ".m4a" (MP4).
extern const QString mp3Suffix;
extern const QString aacSuffix;
extern const QString m4aSuffix;
// Those suffixes, for matching file names.
const QStringList &songSuffixes();
// The song suffix fileName ends with (in any case, as it is written there), or empty.
QString songSuffixOf(const QString &fileName);

// "TITLE yyyy-MM-dd hh-mm-ss" + suffix (".mp3" unless given) with the characters * ? < > / \ : | of
// the title turned into underscores, and a leading "." too (the file would be hidden). A title too
// long for the file system is shortened at a character boundary, so that the name (and a " (N)"
// that uniquePath may add) still fits.
QString nameForTitle(const QString &title, const QDateTime &when,
                     const QString &suffix = mp3Suffix);

// The path folder + separator + name, or, when that file exists already, the first free one
// of "NAME (2).mp3", "NAME (3).mp3", ... (the counter goes before a song suffix). An existing
// file is never chosen.
QString uniquePath(const QString &folder, const QString &fileName);

} // namespace SongFile
