#pragma once

#include "directory/stationcatalog.h"
#include "directory/stationprefs.h"

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

class QIODevice;
class QSqlDatabase;
class QStandardItemModel;
class StationSearch;

// The stations of one genre, of a search, or the listener's own as a list model: the name as
// text, the radio icon, the station id under IdRole, the format, bit rate and country as one
// short text under DetailRole (and in the tooltip), and, for a station the catalogue does not
// know, its address under AddressRole. The rows are handed over whole, so listing a genre
// costs one reset.
class StationListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY(StationListModel)

public:
    // LogoRole: the logo's address (empty without one); FavouriteRole: the row is a favourite.
    enum Role { IdRole = Qt::UserRole, DetailRole, AddressRole, LogoRole, FavouriteRole };

    explicit StationListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Replaces every row; views lose their current row.
    void setRows(QList<StationRow> rows);
    const QList<StationRow> &stationRows() const { return rows; }

    // "MP3 · 128 kbit/s · DE": what is known of the station's stream, empty when nothing.
    static QString detailText(const StationRow &row);

    // The logo found at the address: the rows with that logo show it in place of the radio.
    void setLogo(const QString &address, const QImage &logo);
    // The favourites: catalogue stations by id, the others by their address.
    void setFavourites(const QSet<QString> &ids, const QSet<QString> &addresses);

signals:
    // A row with a logo not yet found was shown: its logo is wanted. Once per address.
    void logoWanted(const QString &address) const;

private:
    bool isFavourite(const StationRow &row) const;

    QList<StationRow> rows;
    QIcon icon;
    QHash<QString, QIcon> logos;
    mutable QSet<QString> logosAsked;
    QSet<QString> favouriteIds;
    QSet<QString> favouriteAddresses;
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
    // Whether AAC and HLS stations are listed (in the genre lists and the search); a change
    // lists the genre or the search listed last again.
    void setListAac(bool on);
    bool listsAac() const { return listAac; }
    // The same for Ogg Vorbis and Opus stations.
    void setListOgg(bool on);
    // The genre listed last; empty before the first and while a search or the listener's
    // own stations are listed.
    QString listedGenre() const { return genre; }

    // Lists the MP3 stations (and, with setListAac, the AAC and HLS ones) whose name, genres,
    // tags, country or language match the typed words (see StationSearch), most popular first, at
    // most searchLimit. The index is made or renewed from the catalogue first when needed. False
    // when it cannot be searched; the list stays as it was.
    static constexpr int searchLimit = 500;
    bool search(const QString &typed);
    // Where the search index is kept; call before the first search. Empty: the default.
    void setSearchIndexPath(const QString &path);
    // The last text searched for; empty while a genre is listed.
    QString searchedText() const { return searched; }

    // Lists the listener's own stations: those the catalogue knows as its own rows (by
    // uuid or address), the rest by the name and address kept.
    void listKept(const QList<KeptStation> &kept);
    // The kept station a row stands for, as the listener's data keeps it.
    KeptStation keptStation(int row) const;

    // The station id and name of a row of the station list; empty for a row that is not there.
    QString stationId(int row) const;
    QString stationName(int row) const;

    // The stored stream address of a station; empty when it has none or the query fails.
    QString stationAddress(const QString &id) const;
    // Where a station came from; classic when the catalogue cannot say.
    StationOrigin stationOrigin(const QString &id) const;
    // The key under which the station's own choices are kept (stationKey()).
    QString stationKey(const QString &id) const;
    // The station's home page when the catalogue has one.
    QString homePage(const QString &id) const;
    // The address of the station's logo when the catalogue has one (http or https).
    QString logoAddress(const QString &id) const;

    // Marks the favourites in the station list, whatever is listed (the catalogue's
    // stations by their key, the others by their address).
    void setFavourites(const QList<KeptStation> &favourites);

private:
    QSqlDatabase database() const;
    // Lists the search or the genre listed last again, by the formats listed now.
    void listAgain();

    QString connectionName;
    QString catalogPath;
    QString lastError;
    QString genre;
    bool listAac = false;
    bool listOgg = false;
    QString searched;
    QString searchIndexPath;
    std::unique_ptr<StationSearch> searchIndex;
    // The catalogue changed since the index was last made.
    bool searchStale = true;
    QStandardItemModel *genres = nullptr;
    StationListModel *stations = nullptr;
};
