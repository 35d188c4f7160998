#pragma once

#include <QDateTime>
#include <QString>

namespace SongFile
{

// Longest file name, in bytes of the local 8-bit encoding, that the file system takes.
constexpr int maxNameBytes = 255;

// "TITLE yyyy-MM-dd hh-mm-ss.mp3" with the characters * ? < > / \ : | of the title turned
// into underscores, and a leading "." too (the file would be hidden). A title too long for the file
// system is shortened at a character boundary, so that the name (and a " (N)" that uniquePath may
// add) still fits.
QString nameForTitle(const QString &title, const QDateTime &when);

// The path folder + separator + name, or, when that file exists already, the first free one
// of "NAME (2).mp3", "NAME (3).mp3", ... An existing file is never chosen.
QString uniquePath(const QString &folder, const QString &fileName);

} // namespace SongFile
