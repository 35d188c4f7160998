// The genre listing as the main window does it (StationDirectory queries and resets its
// model, the list view lays out and paints) on a 1,000- and a 100,000-station catalogue,
// beside the bare SQL query for the same genre and the model fill alone.

#include "catalog/catalogbuilder.h"
#include "directory/stationcatalog.h"
#include "directory/stationdirectory.h"
#include "directory/stationsearch.h"

#include <QApplication>
#include <QBuffer>
#include <QListView>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace
{

const QString genre = QStringLiteral("Rock");

// Catalogues are made once per size, by the builder's own code, in one temporary folder.
class Catalogues
{
public:
    ~Catalogues() { closeAll(); }

    QSqlDatabase get(int stations)
    {
        const auto found = m_names.find(stations);
        if (found != m_names.end())
            return QSqlDatabase::database(found->second);

        const QString path = m_dir.filePath(QStringLiteral("stations-%1.db").arg(stations));
        QTextStream err(stderr);
        Diagnostics diag(&err);
        diag.setQuiet(true);
        if (!writeCatalog(path, syntheticStations(stations, 1), false, &diag))
            return {};
        const QString name = QStringLiteral("bench-%1").arg(stations);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            return {};
        m_names.emplace(stations, name);
        m_paths.emplace(stations, path);
        return db;
    }

    QString path(int stations) const
    {
        const auto found = m_paths.find(stations);
        return found == m_paths.end() ? QString() : found->second;
    }

    void closeAll()
    {
        for (const auto &entry : m_names) {
            QSqlDatabase::database(entry.second, false).close();
            QSqlDatabase::removeDatabase(entry.second);
        }
        m_names.clear();
    }

private:
    QTemporaryDir m_dir;
    std::map<int, QString> m_names;
    std::map<int, QString> m_paths;
};

Catalogues *catalogues = nullptr;
QListView *stationList = nullptr;

QList<StationRow> listedRows(const QSqlDatabase &db, benchmark::State &state)
{
    QList<StationRow> rows;
    QSqlError error;
    if (!queryGenreStations(db, genre, &rows, &error))
        state.SkipWithError(qPrintable(error.text()));
    return rows;
}

void reportPerStation(benchmark::State &state, qsizetype listed)
{
    state.counters["listed"] = double(listed);
    // Time per listed station: flat across sizes means the cost follows what is listed.
    state.counters["per_listed"] =
        benchmark::Counter(double(listed), benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
}

// What choosing a genre does, up to the screen: the directory's query and model reset, then
// the view's layout and painting.
void BM_GenreListing(benchmark::State &state)
{
    const QSqlDatabase db = catalogues->get(int(state.range(0)));
    if (!db.isOpen()) {
        state.SkipWithError("catalogue not built");
        return;
    }
    StationDirectory directory;
    if (!directory.open(catalogues->path(int(state.range(0))))) {
        state.SkipWithError(qPrintable(directory.errorText()));
        return;
    }
    stationList->setModel(directory.stationModel());
    for (auto _ : state) {
        if (!directory.listGenre(genre)) {
            state.SkipWithError("query failed");
            break;
        }
        QCoreApplication::processEvents();
    }
    reportPerStation(state, directory.stationModel()->rowCount());
    stationList->setModel(nullptr);
}

// The bare SQL query of the same genre, rows read into memory: the floor of any listing.
void BM_GenreQuery(benchmark::State &state)
{
    const QSqlDatabase db = catalogues->get(int(state.range(0)));
    if (!db.isOpen()) {
        state.SkipWithError("catalogue not built");
        return;
    }
    qsizetype listed = 0;
    for (auto _ : state) {
        const QList<StationRow> rows = listedRows(db, state);
        benchmark::DoNotOptimize(rows.constData());
        listed = rows.size();
    }
    reportPerStation(state, listed);
}

// The same rows, already in memory, handed to the model and put on screen.
void BM_ListFill(benchmark::State &state)
{
    const QSqlDatabase db = catalogues->get(int(state.range(0)));
    if (!db.isOpen()) {
        state.SkipWithError("catalogue not built");
        return;
    }
    const QList<StationRow> rows = listedRows(db, state);
    StationListModel model;
    stationList->setModel(&model);
    for (auto _ : state) {
        model.setRows(rows);
        QCoreApplication::processEvents();
    }
    reportPerStation(state, rows.size());
    stationList->setModel(nullptr);
}

// Search words against the synthetic names ("Synthetic station N") and genres: one letter
// that every station matches, two words that every station matches, a genre, a number
// prefix that a handful match, and a word that none does.
const char *const searchWords[] = {"s", "synthetic station", "rock", "station 4217", "zzz"};

// The index made from the catalogue, as the first search after a station list update does.
void BM_SearchIndexBuild(benchmark::State &state)
{
    const QString path = catalogues->path(int(state.range(0)));
    if (path.isEmpty() && !catalogues->get(int(state.range(0))).isOpen()) {
        state.SkipWithError("catalogue not built");
        return;
    }
    QTemporaryDir dir;
    StationSearch search(dir.filePath(QStringLiteral("index.db")));
    for (auto _ : state) {
        if (!search.prepare(catalogues->path(int(state.range(0))), true)) {
            state.SkipWithError(qPrintable(search.errorText()));
            break;
        }
    }
    state.counters["stations"] = double(search.size());
}

// What a key press in the search field costs, up to the screen: the index query, the model
// reset and the shown list's layout and painting. range(1) picks the words.
void BM_Search(benchmark::State &state)
{
    if (!catalogues->get(int(state.range(0))).isOpen()) {
        state.SkipWithError("catalogue not built");
        return;
    }
    QTemporaryDir dir;
    StationDirectory directory;
    directory.setSearchIndexPath(dir.filePath(QStringLiteral("index.db")));
    if (!directory.open(catalogues->path(int(state.range(0)))) ||
        !directory.search(QStringLiteral("warm"))) {
        state.SkipWithError("no index");
        return;
    }
    const QString words = QString::fromLatin1(searchWords[state.range(1)]);
    state.SetLabel(words.toStdString());
    stationList->setModel(directory.stationModel());
    for (auto _ : state) {
        if (!directory.search(words)) {
            state.SkipWithError("search failed");
            break;
        }
        QCoreApplication::processEvents();
    }
    state.counters["listed"] = double(directory.stationModel()->rowCount());
    stationList->setModel(nullptr);
}

BENCHMARK(BM_SearchIndexBuild)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_Search)->ArgsProduct({{1000, 100000}, {0, 1, 2, 3, 4}})->Unit(benchmark::kMillisecond);

BENCHMARK(BM_GenreListing)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenreQuery)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFill)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    Catalogues built;
    catalogues = &built;
    // A shown list of the main window's size, so layout and painting are paid as in use.
    QListView list;
    // As the window's station list.
    list.setUniformItemSizes(true);
    list.resize(260, 480);
    list.show();
    stationList = &list;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    built.closeAll();
    return 0;
}
