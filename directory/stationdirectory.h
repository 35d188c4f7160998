#pragma once

#include "directory/stationcatalog.h"

#include <QAbstractListModel>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

class QIODevice;
class QSqlDatabase;
class QStandardItemModel;

// The stations of one genre as a list model: the name as text, the radio icon, the station id
// under IdRole. The rows are handed over whole, so listing a genre costs one reset.
class StationListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY(StationListModel)

public:
    enum Role { IdRole = Qt::UserRole };

    explicit StationListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Replaces every row; views lose their current row.
    void setRows(QList<StationRow> rows);
    const QList<StationRow> &stationRows() const { return rows; }

private:
    QList<StationRow> rows;
    QIcon icon;
};

// The station directory the window shows: the genre tree, the stations of the chosen genre and
// what the catalogue knows of each station. It owns its own named, read-only connection to the
// station catalogue, removed again when it goes.
class StationDirectory final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(StationDirectory)

public:
    explicit StationDirectory(QObject *parent = nullptr);
    ~StationDirectory() override;

    // Opens the catalogue read-only (stationCatalogPath() when path is empty); a missing file
    // is an error and is not created. False with errorText() saying why.
    bool open(const QString &path = QString());
    // Opens the catalogue again from stationCatalogPath(), for instance after an update
    // replaced the file, and lists the genre listed before once more.
    bool reopen();
    bool isOpen() const;
    QString errorText() const { return lastError; }
    // The catalogue file now open (or last tried).
    QString path() const { return catalogPath; }

    // Reads the genre tree from a genre document (see GenreTree::load), replacing the tree.
    void loadGenres(QIODevice *device);
    // The genres, one column, two levels; the text of an item is the genre name.
    QStandardItemModel *genreModel() const { return genres; }
    StationListModel *stationModel() const { return stations; }

    // Lists the MP3 stations of the genre (and, with setListAac, the AAC and HLS ones), most
    // popular first. A failing query keeps the list as it was and returns false.
    bool listGenre(const QString &genre);
    // Whether AAC and HLS stations are listed; a change lists the genre listed last again.
    void setListAac(bool on);
    bool listsAac() const { return listAac; }
    // The genre listed last; empty before the first.
    QString listedGenre() const { return genre; }

    // The station id and name of a row of the station list; empty for a row that is not there.
    QString stationId(int row) const;
    QString stationName(int row) const;

    // The stored stream address of a station; empty when it has none or the query fails.
    QString stationAddress(const QString &id) const;
    // Where a station came from; classic when the catalogue cannot say.
    StationOrigin stationOrigin(const QString &id) const;
    // The key under which the station's own choices are kept (stationKey()).
    QString stationKey(const QString &id) const;

private:
    QSqlDatabase database() const;

    QString connectionName;
    QString catalogPath;
    QString lastError;
    QString genre;
    bool listAac = false;
    QStandardItemModel *genres = nullptr;
    StationListModel *stations = nullptr;
};
