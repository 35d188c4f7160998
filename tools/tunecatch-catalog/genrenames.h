#pragma once

#include <QString>
#include <QStringList>

// The names of the program's genre tree (resources/genres.xml), which the station list is
// looked up by. Kept here so that the catalogue builder needs nothing but QtCore and QtSql;
// a test compares this list with the resource.

// Every name in tree order (top-level genre, then its sub-genres), duplicates included.
QStringList genreTreeNames();

// Every distinct name, in order of first appearance.
QStringList uniqueGenreNames();

// The tree's spelling of a name compared case-insensitively, or an empty string when the
// tree has no such genre.
QString canonicalGenre(const QString &name);
