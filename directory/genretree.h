#pragma once

class QIODevice;
class QTreeWidget;
class QTreeWidgetItem;
class QXmlStreamReader;

namespace GenreTree
{

// Fills tree from a genre document: a "genres" root whose "genre" elements (attribute
// "name") nest one level deep. Other elements are skipped with their content; malformed XML
// ends the reading and keeps the items made so far.
void load(QIODevice *device, QTreeWidget *tree);

// Reads the "genre" element the reader stands on, with its children, into a new item under
// parent (a top-level item of tree when parent is null); returns the new item.
QTreeWidgetItem *readGenre(QXmlStreamReader &xml, QTreeWidget *tree, QTreeWidgetItem *parent);

} // namespace GenreTree
