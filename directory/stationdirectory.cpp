#include "directory/stationdirectory.h"

#include "directory/genretree.h"
#include "directory/stationprefs.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStandardItemModel>

Q_DECLARE_LOGGING_CATEGORY(lcDirectory)

StationListModel::StationListModel(QObject *parent)
    : QAbstractListModel(parent), icon(QStringLiteral(":/img/radio.png"))
{
}

int StationListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

QVariant StationListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows.size())
        return QVariant();
    const StationRow &row = rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row.name;
    case Qt::DecorationRole:
        return icon;
    case IdRole:
        return row.id;
    default:
        return QVariant();
    }
}

void StationListModel::setRows(QList<StationRow> newRows)
{
    beginResetModel();
    rows = std::move(newRows);
    endResetModel();
}

StationDirectory::StationDirectory(QObject *parent)
    : QObject(parent),
      connectionName(
          QStringLiteral("tunecatch-catalog-%1").arg(reinterpret_cast<quintptr>(this), 0, 16)),
      genres(new QStandardItemModel(this)), stations(new StationListModel(this))
{
}

StationDirectory::~StationDirectory()
{
    if (QSqlDatabase::contains(connectionName)) {
        QSqlDatabase::database(connectionName, false).close();
        QSqlDatabase::removeDatabase(connectionName);
    }
}

QSqlDatabase StationDirectory::database() const
{
    return QSqlDatabase::database(connectionName, false);
}

bool StationDirectory::open(const QString &path)
{
    catalogPath = path.isEmpty() ? stationCatalogPath() : path;
    QSqlDatabase db = QSqlDatabase::contains(connectionName)
                          ? database()
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.close();
    // SQLite makes the file it is asked to open unless it is told to only read: a start
    // without a catalogue must leave the folder as it was.
    if (!QFileInfo(catalogPath).isFile()) {
        lastError = QStringLiteral("no catalogue file: ") + catalogPath;
        return false;
    }
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    db.setDatabaseName(catalogPath);
    if (!db.open()) {
        lastError = db.lastError().text();
        return false;
    }
    lastError.clear();
    return true;
}

bool StationDirectory::reopen()
{
    if (!open())
        return false;
    if (!genre.isEmpty())
        listGenre(genre);
    return true;
}

bool StationDirectory::isOpen() const
{
    return QSqlDatabase::contains(connectionName) && database().isOpen();
}

void StationDirectory::loadGenres(QIODevice *device)
{
    genres->clear();
    GenreTree::load(device, genres);
}

bool StationDirectory::listGenre(const QString &name)
{
    if (!isOpen())
        return false;
    QList<StationRow> rows;
    QSqlError error;
    if (!queryGenreStations(database(), name, &rows, &error, listAac)) {
        qCDebug(lcDirectory) << error;
        return false;
    }
    genre = name;
    stations->setRows(std::move(rows));
    return true;
}

void StationDirectory::setListAac(bool on)
{
    if (on == listAac)
        return;
    listAac = on;
    if (!genre.isEmpty())
        listGenre(genre);
}

QString StationDirectory::stationId(int row) const
{
    return row >= 0 && row < stations->stationRows().size() ? stations->stationRows().at(row).id
                                                            : QString();
}

QString StationDirectory::stationName(int row) const
{
    return row >= 0 && row < stations->stationRows().size() ? stations->stationRows().at(row).name
                                                            : QString();
}

QString StationDirectory::stationAddress(const QString &id) const
{
    QString url;
    QSqlError error;
    if (isOpen() && !queryStationAddress(database(), id, &url, &error))
        qCDebug(lcDirectory) << error;
    return url;
}

StationOrigin StationDirectory::stationOrigin(const QString &id) const
{
    StationOrigin origin;
    QSqlError error;
    // A failed look-up leaves the classic tune-in, as for catalogues without origins.
    if (isOpen() && !queryStationOrigin(database(), id, &origin, &error))
        qCDebug(lcDirectory) << error;
    return origin;
}

QString StationDirectory::stationKey(const QString &id) const
{
    return isOpen() ? ::stationKey(database(), id) : QString();
}
