// tunecatch-catalog: builds the station catalogue (stations.db) that Tunecatch reads.

#include "catalog/catalogbuilder.h"
#include "catalog/genrenames.h"
#include "catalog/radiobrowserimport.h"
#include "catalog/textinput.h"
#include "tunecatchversion.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QTextStream>

namespace
{

// Turns the command line into one list of stations and hands it to writeCatalog(). main() first
// rewrites the arguments, parses them and checks the option values and file suffixes, so that a
// wrong command line ends with status 2 before a file is read or a request sent. It then appends
// to one shared list in a fixed order: input files, made-up stations, the download. A single flag
// records whether reading and downloading worked, and the writer is reached only while that flag
// is true. Failures there or in the writer end with status 1, and problems are reported through
// one shared Diagnostics object.
enum ExitCode { Success = 0, InputError = 1, UsageError = 2 };

// Returns the exit code besides printing, so that main() can report and leave in one statement:
// return usageError(...).
int usageError(const QString &text)
{
    QTextStream(stderr) << "tunecatch-catalog: " << text << Qt::endl
                        << "Try 'tunecatch-catalog --help'." << Qt::endl;
    return UsageError;
}

// --radio-browser takes a server address only when one follows it, so that the usual call
// needs none; both forms become "--radio-browser=ADDRESS" for the parser.
QStringList withRadioBrowserServer(QStringList arguments)
{
    // Starts at 1 because argument 0 is the program. The size is read again on each pass since the
    // loop body may remove an argument.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // Everything after a bare "--" is a file name to the parser, so even an argument spelled
        // like the option must stay untouched there.
        if (arguments.at(i) == QLatin1String("--"))
            break;
        // Only the exact bare spelling is rewritten; an argument that already has "=ADDRESS"
        // passes through as it was.
        if (arguments.at(i) != QLatin1String("--radio-browser"))
            continue;
        QString server = QLatin1String(RadioBrowserDefaultServer);
        // The next argument counts as the server only if it contains "://". Thus "--radio-browser
        // extra.csv" keeps extra.csv as an input file and uses the default server. Taking the
        // address out of the list also keeps it from being read as a second positional argument.
        // It lies after i, so index i still points at the option.
        if (i + 1 < arguments.size() && arguments.at(i + 1).contains(QLatin1String("://")))
            server = arguments.takeAt(i + 1);
        arguments[i] = QStringLiteral("--radio-browser=") + server;
    }
    return arguments;
}

// Downloads radio-browser's stations, printing progress; false (reported) on failure.
bool downloadRadioBrowser(const QUrl &server, int limit, int pageSize,
                          QList<CatalogStation> *stations, Diagnostics *diag)
{
    const QString name = QStringLiteral("radio-browser");
    diag->progress(QStringLiteral("%1: downloading the MP3, AAC, HLS and Ogg stations from %2")
                       .arg(name, server.toString()));
    // Declared before the importer that is given its address, so that it is destroyed after it.
    QNetworkAccessManager network;
    RadioBrowserImport download(&network);
    download.setPageSize(pageSize);
    InputMessages messages(name, diag);
    // The handler refers to messages and name by reference, so it may only be called while this
    // function is running.
    download.setWarningHandler([&](const QString &where, const QString &text) {
        messages.warning(name + QStringLiteral(": ") + where, text);
    });
    // A limit of 0 means that --limit was not given, since main() accepts only 1 or more from the
    // user.
    const RadioBrowserImport::Result result =
        download.run(server, limit, [&](int count, int pages) {
            diag->progress(
                QStringLiteral("%1: %2 stations so far, %3 pages").arg(name).arg(count).arg(pages));
        });
    // On failure the caller's list is left alone: downloaded stations are appended only at the
    // end, after a complete run.
    if (!result.ok()) {
        diag->error(name, result.error);
        return false;
    }
    diag->progress(QStringLiteral("%1: %2 stations from %3 pages, %4 skipped as unusable, %5 "
                                  "of other formats left out")
                       .arg(name)
                       .arg(result.stations.size())
                       .arg(result.pages)
                       .arg(result.skipped)
                       .arg(result.otherFormats));
    *stations += result.stations;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must exist before QCoreApplication::arguments() is read and before any network use.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tunecatch-catalog"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TUNECATCH_VERSION));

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
        "--radio-browser [url] downloads the MP3, AAC, HLS and Ogg stations of the "
        "radio-browser.info\n"
        "directory instead of (or besides) reading files.\n"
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
    // Declared with a value name, so the parser demands a value. The bare form works only because
    // withRadioBrowserServer() has filled in the default address beforehand.
    const QCommandLineOption radioBrowserOption(
        QStringLiteral("radio-browser"),
        QStringLiteral(
            "Download the MP3, AAC, HLS and Ogg stations that radio-browser.info does not "
            "mark broken, "
            "from the server at url if one follows (default %1). Popularity is "
            "votes + clickcount / 10; tags give the genres, else Misc.")
            .arg(QLatin1String(RadioBrowserDefaultServer)),
        QStringLiteral("url"));
    const QCommandLineOption limitOption(
        QStringLiteral("limit"),
        QStringLiteral("With --radio-browser: keep only the n most voted stations."),
        QStringLiteral("n"));
    // Not const like the other options, because its flags are changed after construction.
    QCommandLineOption pageSizeOption(
        QStringLiteral("page-size"), QStringLiteral("Stations asked for in one request."),
        QStringLiteral("n"), QString::number(RadioBrowserImport::DefaultPageSize));
    pageSizeOption.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption quietOption({QStringLiteral("q"), QStringLiteral("quiet")},
                                         QStringLiteral("Print only warnings and errors."));
    parser.addOptions({outputOption, mergeOption, genreOption, popularityOption, nameOption,
                       formatOption, perEntryOption, syntheticOption, seedOption, listGenresOption,
                       radioBrowserOption, limitOption, pageSizeOption, quietOption});

    // parse() is used rather than process(), which would print its own message and exit with its
    // own status. In return, parse() does not act on --help and --version, so both are handled by
    // hand below. showHelp() and showVersion() end the process and do not return.
    if (!parser.parse(withRadioBrowserServer(QCoreApplication::arguments())))
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(Success);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    QTextStream out(stdout);
    // Handled before the checks below, so that it works without any input.
    if (parser.isSet(listGenresOption)) {
        for (const QString &name : uniqueGenreNames())
            out << name << '\n';
        return Success;
    }

    const QStringList inputs = parser.positionalArguments();
    // Stays 0 when --synthetic is absent. As the smallest accepted count is 1, 0 can safely stand
    // for "not asked for" in the tests further down.
    qint64 syntheticCount = 0;
    if (parser.isSet(syntheticOption) &&
        !parseWholeNumber(parser.value(syntheticOption), &syntheticCount, 1, 10000000))
        return usageError(QStringLiteral("--synthetic needs a count from 1 to 10000000"));
    // The option has a default, so its value is parsed whether or not it was given. The upper
    // bound is the largest 32-bit unsigned number, which keeps the later cast to quint32 exact.
    qint64 seed = 1;
    if (!parseWholeNumber(parser.value(seedOption), &seed, 0, 0xFFFFFFFFLL))
        return usageError(QStringLiteral("--seed needs a whole number from 0 to 4294967295"));
    const bool radioBrowser = parser.isSet(radioBrowserOption);
    const QUrl radioBrowserServer(parser.value(radioBrowserOption).trimmed(), QUrl::StrictMode);
    if (radioBrowser && !isStreamAddress(parser.value(radioBrowserOption).trimmed()))
        return usageError(QStringLiteral("--radio-browser needs an http or https server address"));
    // The test for --radio-browser comes first, so --limit without it is refused whatever its
    // value. The upper bound keeps the later cast to int exact.
    qint64 limit = 0;
    if (parser.isSet(limitOption) &&
        (!radioBrowser || !parseWholeNumber(parser.value(limitOption), &limit, 1, 10000000)))
        return usageError(
            QStringLiteral("--limit goes with --radio-browser and needs a count from 1 to "
                           "10000000"));
    qint64 pageSize = 0;
    if (!parseWholeNumber(parser.value(pageSizeOption), &pageSize, 1,
                          RadioBrowserImport::MaxPageSize))
        return usageError(QStringLiteral("--page-size needs a count from 1 to %1")
                              .arg(RadioBrowserImport::MaxPageSize));
    // The genre, name and other playlist options do not count as something to build.
    if (inputs.isEmpty() && !syntheticCount && !radioBrowser)
        return usageError(
            QStringLiteral("nothing to build: give input files, --radio-browser or --synthetic"));

    PlaylistOptions playlist;
    // Repeated options and ';' lists add up: --genre "Rock;Jazz" --genre Blues gives three names,
    // and the empty piece in "Rock;;Jazz" is dropped.
    for (const QString &value : parser.values(genreOption))
        playlist.genres += value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (!parseWholeNumber(parser.value(popularityOption), &playlist.popularity))
        return usageError(QStringLiteral("--popularity needs a whole number of 0 or more"));
    playlist.name = parser.value(nameOption).trimmed();
    playlist.format = parser.value(formatOption).trimmed();
    playlist.perEntry = parser.isSet(perEntryOption);

    // A pass of its own over all inputs before any is opened, so that a bad suffix in the last one
    // is still a usage error and not a failure halfway through reading.
    for (const QString &input : inputs) {
        // Only the part after the last dot counts, in any case: "my.list.M3U" gives "m3u".
        const QString suffix = QFileInfo(input).suffix().toLower();
        // The reading loop below treats whatever is neither csv nor json as a playlist, so a new
        // suffix added here also needs its own branch there unless it is one.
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
    // Set before the first reader runs, so that it applies to their messages too.
    diag.setQuiet(parser.isSet(quietOption));
    QList<CatalogStation> stations;
    bool ok = true;
    for (const QString &input : inputs) {
        const QString suffix = QFileInfo(input).suffix().toLower();
        // The &= operator does not short-circuit: after one file fails the rest are still read, so
        // a single run reports the problems of all of them, while ok stays false.
        if (suffix == QLatin1String("csv"))
            ok &= readCsv(input, &stations, &diag);
        else if (suffix == QLatin1String("json"))
            ok &= readRadioBrowserJson(input, &stations, &diag);
        else
            ok &= readPlaylist(input, playlist, &stations, &diag);
    }
    if (syntheticCount)
        stations += syntheticStations(int(syntheticCount), quint32(seed));
    // Only once the files are known to be good: a download takes minutes.
    if (ok && radioBrowser)
        ok = downloadRadioBrowser(radioBrowserServer, int(limit), int(pageSize), &stations, &diag);

    const QString output = parser.value(outputOption);
    // Leaves before writeCatalog() is called, which is why the message can say that the output is
    // unchanged.
    if (!ok) {
        QTextStream(stderr) << "tunecatch-catalog: " << diag.errorCount() << " error(s); " << output
                            << " left unchanged" << Qt::endl;
        return InputError;
    }
    if (!writeCatalog(output, stations, parser.isSet(mergeOption), &diag)) {
        QTextStream(stderr) << "tunecatch-catalog: " << output << " left unchanged" << Qt::endl;
        return InputError;
    }
    // The number is the size of the list gathered here, not of the finished catalogue: with
    // --merge, stations already there are counted although they are skipped.
    diag.progress(QStringLiteral("%1: catalogue written (%2 stations read)")
                      .arg(output)
                      .arg(stations.size()));
    return Success;
}
