/*
 * Reads a SQLite station catalogue and shows its stations through a Qt list model. Apart from
 * listKept(), listing and look-ups find nothing until open() has worked. Genre lists, searches and
 * the listener's own stations each reach the model as one complete row list; a genre or search
 * query that fails leaves the old rows standing. The members genre and searched remember what is
 * listed, at most one of them set, and are used to repeat it after a reopen or a change of
 * formats. Logos and favourite marks are held apart from the rows, so they outlast a change of
 * list.
 */
#include "directory/stationdirectory.h"

#include "directory/genretree.h"
#include "directory/stationprefs.h"
#include "directory/stationsearch.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QPixmap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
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
        // A logo not yet held is asked for once: the address is noted before the signal goes out,
        // so three rows sharing a logo, or repeated painting, send a single logoWanted(). Until
        // setLogo() brings the picture, the row falls through to the radio icon.
        if (!row.logo.isEmpty()) {
            if (const auto logo = logos.constFind(row.logo); logo != logos.cend())
                return *logo;
            if (!logosAsked.contains(row.logo)) {
                logosAsked.insert(row.logo);
                emit logoWanted(row.logo);
            }
        }
        return icon;
    case LogoRole:
        return row.logo;
    case FavouriteRole:
        return isFavourite(row);
    case IdRole:
        return row.id;
    case DetailRole:
        return detailText(row);
    case Qt::ToolTipRole: {
        const QString detail = detailText(row);
        return detail.isEmpty() ? row.name : row.name + u'\n' + detail;
    }
    case AddressRole:
        return row.address;
    default:
        return QVariant();
    }
}

// Joins only the parts that are known, so no separator is left over: audio/aacp with 64 and DE
// gives "AAC · 64 kbit/s · DE", while a bit rate of 0 and an empty country leave just "AAC". A
// format not named here is shown as stored.
QString StationListModel::detailText(const StationRow &row)
{
    QStringList parts;
    if (row.format == QLatin1String("audio/mpeg"))
        parts << QStringLiteral("MP3");
    else if (row.format == QLatin1String("audio/aac") || row.format == QLatin1String("audio/aacp"))
        parts << QStringLiteral("AAC");
    else if (row.format == QLatin1String("audio/ogg"))
        parts << QStringLiteral("Ogg");
    else if (!row.format.isEmpty())
        parts << row.format;
    if (row.bitrate > 0)
        parts << tr("%1 kbit/s").arg(row.bitrate);
    if (!row.country.isEmpty())
        parts << row.country;
    return parts.join(QStringLiteral(" \u00b7 "));
}

// Must run on the GUI thread, where QPixmap belongs. A null picture is dropped, which leaves the
// radio icon; the address stays in logosAsked, so it is not asked for again.
void StationListModel::setLogo(const QString &address, const QImage &logo)
{
    if (address.isEmpty() || logo.isNull())
        return;
    logos.insert(address, QIcon(QPixmap::fromImage(logo)));
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).logo == address)
            emit dataChanged(index(i), index(i), {Qt::DecorationRole});
}

// A row with an id is judged by the id alone; its address counts only when it has no id.
bool StationListModel::isFavourite(const StationRow &row) const
{
    return row.id.isEmpty() ? favouriteAddresses.contains(row.address)
                            : favouriteIds.contains(row.id);
}

void StationListModel::setFavourites(const QSet<QString> &ids, const QSet<QString> &addresses)
{
    favouriteIds = ids;
    favouriteAddresses = addresses;
    // The sets stay for rows listed later, which read them in data(). An empty list must skip the
    // signal, because its last row would be index -1.
    if (!rows.isEmpty())
        emit dataChanged(index(0), index(int(rows.size()) - 1), {FavouriteRole});
}

void StationListModel::setRows(QList<StationRow> newRows)
{
    beginResetModel();
    rows = std::move(newRows);
    endResetModel();
}

// The object's own address in hexadecimal keeps the connection name unique among living
// directories: one at 0x5a10 uses "tunecatch-catalog-5a10". Qt finds connections by name, so two
// directories with one name would share a connection.
StationDirectory::StationDirectory(QObject *parent)
    : QObject(parent),
      connectionName(
          QStringLiteral("tunecatch-catalog-%1").arg(reinterpret_cast<quintptr>(this), 0, 16)),
      genres(new QStandardItemModel(this)), stations(new StationListModel(this))
{
}

StationDirectory::~StationDirectory()
{
    searchIndex.reset();
    if (QSqlDatabase::contains(connectionName)) {
        // The handle is a temporary that ends with this statement, as removeDatabase() needs every
        // handle and query on the connection gone first. The false keeps a closed connection from
        // being opened here.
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
    // Options and file name count only at the next open, so the old file is let go first. A failed
    // open() therefore leaves the directory closed, not on the former catalogue.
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
    searchStale = true;
    return true;
}

bool StationDirectory::reopen()
{
    if (!open())
        return false;
    if (!searched.isEmpty())
        search(searched);
    else if (!genre.isEmpty())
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
    // The rows go into a local list and the members change only after success, so genre and the
    // shown rows stay in step.
    if (!queryGenreStations(database(), name, &rows, &error, listAac, listOgg)) {
        qCDebug(lcDirectory) << error;
        return false;
    }
    genre = name;
    searched.clear();
    stations->setRows(std::move(rows));
    return true;
}

void StationDirectory::setListAac(bool on)
{
    if (on == listAac)
        return;
    listAac = on;
    listAgain();
}

void StationDirectory::setListOgg(bool on)
{
    if (on == listOgg)
        return;
    listOgg = on;
    listAgain();
}

// A search and a genre are never both remembered, so the order of the tests does not matter. After
// listKept() both are empty and the rows stay as they are.
void StationDirectory::listAgain()
{
    if (!searched.isEmpty())
        search(searched);
    else if (!genre.isEmpty())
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

QString StationDirectory::homePage(const QString &id) const
{
    return isOpen() && !id.isEmpty() ? queryStationHomePage(database(), id) : QString();
}

QString StationDirectory::logoAddress(const QString &id) const
{
    // The table's columns are looked at first, as a SELECT naming a missing column would fail.
    if (!isOpen() || id.isEmpty() ||
        !database().record(QStringLiteral("stations")).contains(QStringLiteral("favicon")))
        return QString();
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT favicon FROM stations WHERE id = ?"));
    query.addBindValue(id);
    return query.exec() && query.next() ? ::logoAddress(query.value(0).toString()) : QString();
}

// Turns the kept keys into ids of the catalogue open now; reopen() does not repeat this. Addresses
// are gathered as well, for rows without an id, so those can be marked even while the catalogue is
// closed.
void StationDirectory::setFavourites(const QList<KeptStation> &favourites)
{
    QSet<QString> ids;
    QSet<QString> addresses;
    const QSqlDatabase db = database();
    const bool open = isOpen();
    const bool hasUuid =
        open && db.record(QStringLiteral("stations")).contains(QStringLiteral("uuid"));
    for (const KeptStation &station : favourites) {
        if (!station.address.isEmpty())
            addresses.insert(station.address);
        QSqlQuery query(db);
        if (open && hasUuid && station.key.startsWith(QLatin1String("radio-browser:"))) {
            query.prepare(QStringLiteral("SELECT id FROM stations WHERE uuid = ?"));
            // "radio-browser:" is 14 characters long, so mid(14) leaves the bare uuid; mid(8) cuts
            // "address:" in the same way. Both prefixes must match those the free stationKey()
            // writes.
            query.addBindValue(station.key.mid(14));
        } else if (open && station.key.startsWith(QLatin1String("address:"))) {
            query.prepare(QStringLiteral("SELECT station_id FROM stations_addr WHERE url = ?"));
            query.addBindValue(station.key.mid(8));
        } else {
            continue;
        }
        // One address can belong to several stations, and each of them is marked.
        if (query.exec())
            while (query.next())
                ids.insert(query.value(0).toString());
    }
    stations->setFavourites(ids, addresses);
}

void StationDirectory::setSearchIndexPath(const QString &path)
{
    searchIndexPath = path;
    searchIndex.reset();
    searchStale = true;
}

bool StationDirectory::search(const QString &typed)
{
    if (!isOpen())
        return false;
    if (!searchIndex)
        searchIndex = std::make_unique<StationSearch>(searchIndexPath);
    // A station list update renames a new file over the catalogue: the index is checked
    // against the file once after every (re)open, not at every key press.
    if (searchStale) {
        // A failed prepare() leaves searchStale set, so the next search tries again.
        if (!searchIndex->prepare(catalogPath))
            return false;
        searchStale = false;
    }
    QList<StationRow> rows;
    if (!searchIndex->search(typed, searchLimit, &rows, listAac, listOgg))
        return false;
    // typed may be the member searched itself, passed by listAgain() or reopen(), so searched must
    // not be cleared before this point.
    searched = typed;
    genre.clear();
    stations->setRows(std::move(rows));
    return true;
}

// Gives one row for each kept station, in the same order. A key the catalogue knows yields an id
// and current details; otherwise the id is empty and the kept name is shown. The format switches
// do not filter this list.
void StationDirectory::listKept(const QList<KeptStation> &kept)
{
    QList<StationRow> rows;
    const QSqlDatabase db = database();
    const bool open = isOpen();
    const bool hasUuid =
        open && db.record(QStringLiteral("stations")).contains(QStringLiteral("uuid"));
    for (const KeptStation &station : kept) {
        QString id;
        if (open && station.key.startsWith(QLatin1String("radio-browser:")) && hasUuid) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT id FROM stations WHERE uuid = ?"));
            query.addBindValue(station.key.mid(14));
            if (query.exec() && query.next())
                id = query.value(0).toString();
        } else if (open && station.key.startsWith(QLatin1String("address:"))) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT station_id FROM stations_addr WHERE url = ?"));
            query.addBindValue(station.key.mid(8));
            if (query.exec() && query.next())
                id = query.value(0).toString();
        }
        StationRow row{id, station.name};
        row.address = station.address;
        if (!id.isEmpty()) {
            QSqlQuery query(db);
            const QSqlRecord columns = db.record(QStringLiteral("stations"));
            // A column the table lacks is asked for as NULL, which keeps the positions read below
            // fixed: without a bitrate column, value(2) still stands for the bit rate, reads as 0
            // and is left out of the detail text.
            query.prepare(
                QStringLiteral("SELECT name, format, %1, %2, %3 FROM stations WHERE id = ?")
                    .arg(columns.contains(QStringLiteral("bitrate")) ? QStringLiteral("bitrate")
                                                                     : QStringLiteral("NULL"),
                         columns.contains(QStringLiteral("country")) ? QStringLiteral("country")
                                                                     : QStringLiteral("NULL"),
                         columns.contains(QStringLiteral("favicon")) ? QStringLiteral("favicon")
                                                                     : QStringLiteral("NULL")));
            query.addBindValue(id);
            if (query.exec() && query.next()) {
                row.name = query.value(0).toString();
                row.format = query.value(1).toString();
                row.bitrate = query.value(2).toInt();
                row.country = query.value(3).toString();
                row.logo = logoAddress(query.value(4).toString());
            }
        }
        rows.append(row);
    }
    // With both cleared, a later format change or reopen() leaves the listener's own stations
    // listed.
    genre.clear();
    searched.clear();
    stations->setRows(std::move(rows));
}

KeptStation StationDirectory::keptStation(int row) const
{
    if (row < 0 || row >= stations->stationRows().size())
        return KeptStation();
    const StationRow &station = stations->stationRows().at(row);
    KeptStation kept{QString(), station.name, station.address};
    if (!station.id.isEmpty()) {
        kept.key = stationKey(station.id);
        const QString address = stationAddress(station.id);
        if (!address.isEmpty())
            kept.address = address;
    }
    // A row without an id gets its key here, in the "address:" form that the free stationKey()
    // also writes. With no address either, the key stays empty, and addFavourite() and addRecent()
    // refuse such a station.
    if (kept.key.isEmpty() && !kept.address.isEmpty())
        kept.key = QStringLiteral("address:") + kept.address;
    return kept;
}
