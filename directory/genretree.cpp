/*
 * Turns a genre document into rows of an item model in one forward pass: load() checks the root
 * element, and readGenre() builds an item and calls itself for the children.
 */
#include "directory/genretree.h"

#include <QIODevice>
#include <QStandardItemModel>
#include <QXmlStreamReader>

namespace GenreTree
{

void load(QIODevice *device, QStandardItemModel *model)
{
    QXmlStreamReader xml(device);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("genres"))
        return;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("genre"))
            readGenre(xml, model, nullptr);
        else
            xml.skipCurrentElement();
    }
}

QStandardItem *readGenre(QXmlStreamReader &xml, QStandardItemModel *model, QStandardItem *parent)
{
    const QString name = xml.attributes().value(QLatin1String("name")).toString();
    auto *item = new QStandardItem(name);
    item->setEditable(false);
    // Attached before its children are read, so malformed XML further on leaves it in the model,
    // which owns it.
    if (parent)
        parent->appendRow(item);
    else
        model->appendRow(item);
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("genre"))
            readGenre(xml, model, item);
        else
            xml.skipCurrentElement();
    }
    return item;
}

} // namespace GenreTree
