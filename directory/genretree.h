#pragma once

class QIODevice;
class QStandardItem;
class QStandardItemModel;
class QXmlStreamReader;

namespace GenreTree
{

// Appends to model the genres of a genre document: a "genres" root whose "genre" elements
// (attribute "name") nest one level deep. Other elements are skipped with their content;
// malformed XML ends the reading and keeps the items made so far.
void load(QIODevice *device, QStandardItemModel *model);

// Reads the "genre" element the reader stands on, with its children, into a new item under
// parent (a top-level item of model when parent is null); returns the new item.
QStandardItem *readGenre(QXmlStreamReader &xml, QStandardItemModel *model, QStandardItem *parent);

} // namespace GenreTree
