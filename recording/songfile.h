#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace SongFile
{

// Longest file name, in bytes of UTF-8, that the file system takes.
constexpr int maxNameBytes = 255;

// What is put around a song's file name while it is written: ".NAME.mp3.part". The leading dot
// hides it and the ending is no song suffix, so that nothing (a file manager, a library, the
// duplicate check) takes it for a song before it is complete.
extern const QString partialPrefix;
extern const QString partialSuffix;
// The hidden name a song is written under before it gets fileName.
QString partialName(const QString &fileName);
// Whether fileName is such a name of a song suffix (".X.mp3.part", ".X.aac.part", ".X.m4a.part").
bool isPartialName(const QString &fileName);
// The song's name inside a partial name (".X.mp3.part" gives "X.mp3"); empty for other names.
QString nameOfPartial(const QString &fileName);

// text made fit to be one file or folder name: C0 and C1 control characters, DEL and NUL
// become "_" (the text after a NUL stays), as do * ? < > / \ : | and a leading "."; the
// bidirectional overrides and isolates (U+202A-U+202E, U+2066-U+2069) and unpaired surrogate
// halves are dropped. The result is at most maxBytes bytes of UTF-8, shortened at a character
// boundary. Station folder names and song file names are made by it.
QString safeName(const QString &text, int maxBytes = maxNameBytes);

// The suffixes of the song files written: ".mp3", ".aac" (ADTS) and ".m4a" (MP4).
extern const QString mp3Suffix;
extern const QString aacSuffix;
extern const QString m4aSuffix;
// Ogg songs: ".ogg" for Vorbis, ".opus" for Opus.
extern const QString oggSuffix;
extern const QString opusSuffix;
// Those suffixes, for matching file names.
const QStringList &songSuffixes();
// The song suffix fileName ends with (in any case, as it is written there), or empty.
QString songSuffixOf(const QString &fileName);

// "TITLE yyyy-MM-dd hh-mm-ss" + suffix (".mp3" unless given) with the title made safe by
// safeName. A title too long for the file system is shortened at a character boundary, so that
// the name still fits with a " (N)" that uniquePath may add and the marks of an unfinished or
// incomplete file (partialName, ".incomplete").
QString nameForTitle(const QString &title, const QDateTime &when,
                     const QString &suffix = mp3Suffix);

// The path folder + separator + name, or, when that file exists already, the first free one
// of "NAME (2).mp3", "NAME (3).mp3", ... (the counter goes before a song suffix). An existing
// file is never chosen.
QString uniquePath(const QString &folder, const QString &fileName);

} // namespace SongFile
