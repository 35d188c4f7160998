#include "directory/genretree.h"

#include <QIODevice>
#include <QTreeWidget>
#include <QXmlStreamReader>

namespace GenreTree
{

void load(QIODevice *device, QTreeWidget *tree)
{
    QXmlStreamReader xml(device);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("genres"))
        return;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("genre"))
            readGenre(xml, tree, nullptr);
        else
            xml.skipCurrentElement();
    }
}

QTreeWidgetItem *readGenre(QXmlStreamReader &xml, QTreeWidget *tree, QTreeWidgetItem *parent)
{
    const QString name = xml.attributes().value(QLatin1String("name")).toString();
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, name);
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("genre"))
            readGenre(xml, tree, item);
        else
            xml.skipCurrentElement();
    }
    return item;
}

} // namespace GenreTree
