#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The names of the program's genre tree (resources/genres.xml), which the station list is
// looked up by. Kept here so that the catalogue builder needs no GUI resources; a test
// compares this list with the resource.

// Every name in tree order (top-level genre, then its sub-genres), duplicates included.
QStringList genreTreeNames();

// Every distinct name, in order of first appearance.
QStringList uniqueGenreNames();

// The tree's spelling of a name compared case-insensitively, or an empty string when the
// tree has no such genre.
QString canonicalGenre(const QString &name);

// Maps genre names onto the tree's spelling; names the tree does not have are kept as
// written (with a warning through warn), since a newer tree may list them.
QStringList normaliseGenres(const QStringList &names, const std::function<void(QString)> &warn);

// The genres of the tree that a directory's free-form tags (separated by commas or semicolons)
// stand for: a tag that is a genre's name (in any case), or a tag of the synonym table built
// into the tool (data/genre-synonyms.csv). Tags that match nothing are dropped; the result may be
// empty.
QStringList genresForTags(const QString &tags);

// What is wrong with the built-in synonym table ("line n: ..."), for its test; empty when
// every line is a tag and genres of the tree.
QStringList genreSynonymProblems();
