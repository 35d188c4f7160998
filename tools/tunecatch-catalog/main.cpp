// tunecatch-catalog: builds the station catalogue (stations.db) that Tunecatch reads.

#include "catalogbuilder.h"
#include "genrenames.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace
{

enum ExitCode { Success = 0, InputError = 1, UsageError = 2 };

int usageError(const QString &text)
{
    QTextStream(stderr) << "tunecatch-catalog: " << text << Qt::endl
                        << "Try 'tunecatch-catalog --help'." << Qt::endl;
    return UsageError;
}

bool parseNumber(const QString &text, qint64 min, qint64 max, qint64 *value)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok || v < min || v > max)
        return false;
    *value = v;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tunecatch-catalog"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Builds the station catalogue that Tunecatch reads (stations.db).\n"
        "\n"
        "Inputs are read by their suffix:\n"
        "  .csv         stations in the catalogue's text form (see data/README.md)\n"
        "  .pls, .m3u   a playlist: one station (or one per entry with --per-entry) whose\n"
        "               genres, popularity and name come from the options below\n"
        "  .json        a station list in the radio-browser.info format\n"
        "\n"
        "The catalogue is written to a temporary file beside the output and renamed into\n"
        "place at the end: on any error the output is left as it was and the exit status\n"
        "is 1 (2 for a wrong command line)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("inputs"),
                                 QStringLiteral("CSV, playlist or JSON files to read."),
                                 QStringLiteral("[inputs...]"));
    const QCommandLineOption outputOption(
        {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("The catalogue to write (default: stations.db)."), QStringLiteral("file"),
        QStringLiteral("stations.db"));
    const QCommandLineOption mergeOption(
        QStringLiteral("merge"),
        QStringLiteral("Add the stations to the existing output catalogue, with new ids after "
                       "its largest; stations whose address it already has are skipped."));
    const QCommandLineOption genreOption(
        QStringLiteral("genre"),
        QStringLiteral("A genre of the playlists' stations; repeat it or separate names with "
                       "';'. Required for playlists."),
        QStringLiteral("name"));
    const QCommandLineOption popularityOption(
        QStringLiteral("popularity"),
        QStringLiteral("The popularity of the playlists' stations (default 0)."),
        QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption nameOption(
        QStringLiteral("name"),
        QStringLiteral("The name of a playlist's station (default: its first title, else the "
                       "file name)."),
        QStringLiteral("name"));
    const QCommandLineOption formatOption(
        QStringLiteral("format"),
        QStringLiteral("The content type of the playlists' streams (default audio/mpeg)."),
        QStringLiteral("type"), QStringLiteral("audio/mpeg"));
    const QCommandLineOption perEntryOption(
        QStringLiteral("per-entry"),
        QStringLiteral("Make one station of each playlist entry instead of one per playlist."));
    const QCommandLineOption syntheticOption(
        QStringLiteral("synthetic"),
        QStringLiteral("Add n made-up stations (three genres each, addresses under .invalid) "
                       "for benchmarks."),
        QStringLiteral("n"));
    const QCommandLineOption seedOption(
        QStringLiteral("seed"), QStringLiteral("The random seed of --synthetic (default 1)."),
        QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption listGenresOption(
        QStringLiteral("list-genres"),
        QStringLiteral("Print the genre names stations are listed under, one a line, and exit."));
    const QCommandLineOption quietOption({QStringLiteral("q"), QStringLiteral("quiet")},
                                         QStringLiteral("Print only warnings and errors."));
    parser.addOptions({outputOption, mergeOption, genreOption, popularityOption, nameOption,
                       formatOption, perEntryOption, syntheticOption, seedOption, listGenresOption,
                       quietOption});

    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(Success);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    QTextStream out(stdout);
    if (parser.isSet(listGenresOption)) {
        for (const QString &name : uniqueGenreNames())
            out << name << '\n';
        return Success;
    }

    const QStringList inputs = parser.positionalArguments();
    qint64 syntheticCount = 0;
    if (parser.isSet(syntheticOption) &&
        !parseNumber(parser.value(syntheticOption), 1, 10000000, &syntheticCount))
        return usageError(QStringLiteral("--synthetic needs a count from 1 to 10000000"));
    qint64 seed = 1;
    if (!parseNumber(parser.value(seedOption), 0, 0xFFFFFFFFLL, &seed))
        return usageError(QStringLiteral("--seed needs a whole number from 0 to 4294967295"));
    if (inputs.isEmpty() && !syntheticCount)
        return usageError(QStringLiteral("nothing to build: give input files or --synthetic"));

    PlaylistOptions playlist;
    for (const QString &value : parser.values(genreOption))
        playlist.genres += value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (!parseNumber(parser.value(popularityOption), 0, std::numeric_limits<qint64>::max(),
                     &playlist.popularity))
        return usageError(QStringLiteral("--popularity needs a whole number of 0 or more"));
    playlist.name = parser.value(nameOption).trimmed();
    playlist.format = parser.value(formatOption).trimmed();
    playlist.perEntry = parser.isSet(perEntryOption);

    for (const QString &input : inputs) {
        const QString suffix = QFileInfo(input).suffix().toLower();
        static const QStringList known = {QStringLiteral("csv"), QStringLiteral("pls"),
                                          QStringLiteral("m3u"), QStringLiteral("m3u8"),
                                          QStringLiteral("json")};
        if (!known.contains(suffix))
            return usageError(
                QStringLiteral("%1: unknown kind of input (expected .csv, .pls, .m3u, .m3u8 "
                               "or .json)")
                    .arg(input));
    }

    Diagnostics diag;
    diag.setQuiet(parser.isSet(quietOption));
    QList<CatalogStation> stations;
    bool ok = true;
    for (const QString &input : inputs) {
        const QString suffix = QFileInfo(input).suffix().toLower();
        if (suffix == QLatin1String("csv"))
            ok &= readCsv(input, &stations, &diag);
        else if (suffix == QLatin1String("json"))
            ok &= readRadioBrowserJson(input, &stations, &diag);
        else
            ok &= readPlaylist(input, playlist, &stations, &diag);
    }
    if (syntheticCount)
        stations += syntheticStations(int(syntheticCount), quint32(seed));

    const QString output = parser.value(outputOption);
    if (!ok) {
        QTextStream(stderr) << "tunecatch-catalog: " << diag.errorCount() << " error(s); " << output
                            << " left unchanged" << Qt::endl;
        return InputError;
    }
    if (!writeCatalog(output, stations, parser.isSet(mergeOption), &diag)) {
        QTextStream(stderr) << "tunecatch-catalog: " << output << " left unchanged" << Qt::endl;
        return InputError;
    }
    diag.progress(QStringLiteral("%1: catalogue written (%2 stations read)")
                      .arg(output)
                      .arg(stations.size()));
    return Success;
}
