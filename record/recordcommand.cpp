/*
 * Turns the command line into recording options, then runs the recordings they ask for until they
 * end or are stopped. parse() starts from the user's defaults, lays the given options over them
 * and answers with help, a version, an error or addresses to record. RecordCommand sends a stream
 * address straight to record() and a playlist through a PlaylistRead first, whose outcome leads
 * there too. The lists of pending reads and of stations are the shared state: checkDone() looks at
 * both after events that may have ended the work, and emits finished() with the exit status once
 * nothing is pending.
 */
#include "record/recordcommand.h"

#include "directory/cutoffsets.h"
#include "directory/keptsongs.h"
#include "directory/openaddress.h"
#include "directory/stationprefs.h"
#include "engine/wishlistwatch.h"
#include "record/terminaltext.h"
#include "recording/unfinishedsongs.h"
#include "tunecatchversion.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTextStream>

namespace
{

// The two options of one yes/no setting. With neither given the default stands; parse() refuses
// both together.
struct Switch {
    QCommandLineOption on;
    QCommandLineOption off;
};

// The character set the user chose for the station at this address: the one kept under the
// address itself, else the one of a favourite or recently played station with this address
// (which may be kept under its directory's key). Empty when none was chosen.
QByteArray titleEncodingFor(const StationPreferences &prefs, const QString &address)
{
    // An empty address would look up the bare key "address:" and match kept stations that have no
    // address.
    if (address.isEmpty())
        return QByteArray();
    QByteArray encoding = prefs.titleEncoding(QStringLiteral("address:") + address);
    if (!encoding.isEmpty())
        return encoding;
    // Favourites come before recent stations, so a favourite's choice wins when both lists hold
    // the address.
    for (const QList<KeptStation> &kept : {prefs.favourites(), prefs.recent()}) {
        for (const KeptStation &station : kept) {
            if (station.address != address)
                continue;
            encoding = prefs.titleEncoding(station.key);
            // A match without a character set does not end the search: the same address may be
            // kept again under another key that has one.
            if (!encoding.isEmpty())
                return encoding;
        }
    }
    return QByteArray();
}

// The key the station's cut offset is kept under: a favourite's or recently played station's
// with this address (it may be its directory's), else the address's own.
QString cutKeyFor(const StationPreferences &prefs, const QStringList &addresses)
{
    // Unlike titleEncodingFor(), the first station that matches decides, whether or not an offset
    // is kept under its key, so reading and learning use one key.
    for (const QList<KeptStation> &kept : {prefs.favourites(), prefs.recent()})
        for (const KeptStation &station : kept)
            if (!station.address.isEmpty() && addresses.contains(station.address))
                return station.key;
    // The first address in the list names the key, so the caller puts the stream's own address
    // first. value(0) gives an empty string for an empty list.
    return QStringLiteral("address:") + addresses.value(0);
}

} // namespace

// Gives milliseconds, or -1 for text of another form: "90" and "90s" give 90000, "15m" gives
// 900000, "2h" gives 7200000. "0" is well formed and gives 0, so the caller has to refuse it
// itself.
qint64 RecordCommandLine::parseDuration(const QString &text)
{
    // Nine digits at most keep the product far inside 64 bits: 999999999 hours are about 3.6e15
    // ms. A sign, a fraction or a second unit ("1h30m") does not match.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,9})([smh]?)$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return -1;
    const qint64 count = m.captured(1).toLongLong();
    const QString unit = m.captured(2);
    // Seconds are the last case, which covers both "s" and no unit.
    const qint64 scale = unit == QLatin1String("h")   ? 3600000
                         : unit == QLatin1String("m") ? 60000
                                                      : 1000;
    return count * scale;
}

// Checks run in order and the first one that fails returns, so one mistake is reported at a time.
// The function neither prints nor exits: the caller acts on the action and message in the result.
RecordCommandLine RecordCommandLine::parse(const QStringList &arguments,
                                           const StationRecording::Options &defaults)
{
    RecordCommandLine result;
    // Options not given on the command line keep these values, as the code below writes only what
    // was set.
    result.options = defaults;

    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Records internet radio stations into one file per song, without playing them.\n"
           "Each ADDRESS (a stream address, a .pls or .m3u playlist on the web or in a file, or "
           "the web address of an HLS playlist, .m3u8) is recorded into a folder named after "
           "its station. The defaults come from Tunecatch's settings.") +
        u'\n' +
        tr("Taken from Tunecatch's options: the music folder, the minimum song length, tags, "
           "frame cuts and the silence search, skipping duplicates, stations that answer as "
           "web servers, AAC and HLS stations and how their songs are kept (.aac or .m4a), "
           "reconnecting, and the character set chosen for a station's titles.") +
        u'\n' +
        tr("Exit status: 0 when done, 1 for a wrong command line, 2 when an address could not "
           "be recorded or a station recorded nothing because its folder cannot be written."));
    // Makes "-folder" mean the same as "--folder"; by default Qt would read it as the short
    // options f, o, l and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Show this help and exit."));
    const QCommandLineOption version(QStringLiteral("version"), tr("Show the version and exit."));
    const QCommandLineOption folder(QStringLiteral("folder"),
                                    tr("Music folder in which each station gets its folder."),
                                    tr("DIR"));
    const QCommandLineOption duration(
        QStringLiteral("duration"),
        tr("Stop after this long (seconds, or a number with s, m or h)."), tr("TIME"));
    const QCommandLineOption minLength(
        QStringLiteral("min-length"),
        tr("Minimum song length in seconds (5 to 120); shorter songs are not kept."),
        tr("SECONDS"));
    const QCommandLineOption silence(
        QStringLiteral("silence-search"),
        tr("With frame cuts, cut at the quietest point this many seconds (0 to 10) either "
           "side of a title change; 0 is off."),
        tr("SECONDS"));
    const QCommandLineOption cutOffset(
        QStringLiteral("cut-offset"),
        tr("Start each song this many seconds (-10 to 10) after its title: positive when the "
           "station's titles come early, negative when they come late. Implies --adjust-cuts."),
        tr("SECONDS"));
    const QCommandLineOption delay(
        QStringLiteral("reconnect-delay"),
        tr("Milliseconds before the first reconnect try; each further try waits twice as "
           "long."),
        tr("MS"));
    const QCommandLineOption wishlist(
        QStringLiteral("wishlist"),
        tr("Keep only the songs this wishlist names: a UTF-8 file with one \"Artist - Title\", "
           "\"Artist\" or \"* - Title\" a line, each optionally followed by words to rule "
           "out (\"!live\") and \"+again\" to keep a song kept before; # starts a comment."),
        tr("FILE"));
    // The position in this list is the link to the setting: a switch added here needs its flag at
    // the same place in the flags array below, or the loop over both sets the wrong one.
    const QList<Switch> switches = {
        {QCommandLineOption(QStringLiteral("tags"),
                            tr("Write an ID3v2.4 tag into every kept song.")),
         QCommandLineOption(QStringLiteral("no-tags"), tr("Write no tags."))},
        {QCommandLineOption(QStringLiteral("cut-at-frames"),
                            tr("Cut songs at MP3 or AAC (ADTS) frame boundaries.")),
         QCommandLineOption(QStringLiteral("no-cut-at-frames"),
                            tr("Cut songs exactly where the title changes."))},
        {QCommandLineOption(QStringLiteral("skip-duplicates"),
                            tr("Do not keep a song whose title is saved already.")),
         QCommandLineOption(QStringLiteral("no-skip-duplicates"),
                            tr("Keep songs saved already again."))},
        {QCommandLineOption(QStringLiteral("http"),
                            tr("Also record stations that answer as web servers.")),
         QCommandLineOption(QStringLiteral("no-http"),
                            tr("Refuse stations that answer as web servers."))},
        {QCommandLineOption(QStringLiteral("reconnect"), tr("Connect again when a station drops.")),
         QCommandLineOption(QStringLiteral("no-reconnect"),
                            tr("Stop recording a station when it drops."))},
        {QCommandLineOption(QStringLiteral("aac"),
                            tr("Also record stations that send AAC audio, and HLS stations.")),
         QCommandLineOption(QStringLiteral("no-aac"),
                            tr("Refuse stations that send AAC audio, and HLS stations."))},
        {QCommandLineOption(QStringLiteral("m4a"), tr("Keep AAC songs in MP4 files (.m4a).")),
         QCommandLineOption(QStringLiteral("no-m4a"),
                            tr("Keep AAC songs as they are sent (.aac)."))},
        {QCommandLineOption(QStringLiteral("adjust-cuts"),
                            tr("Find each song's true start and end, learning each station's "
                               "delay between its titles and its songs.")),
         QCommandLineOption(QStringLiteral("no-adjust-cuts"),
                            tr("Cut songs where the titles come."))},
        {QCommandLineOption(QStringLiteral("ogg"), tr("Also record Ogg Vorbis and Opus stations.")),
         QCommandLineOption(QStringLiteral("no-ogg"), tr("Refuse Ogg Vorbis and Opus stations."))},
    };
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(folder);
    parser.addOption(duration);
    parser.addOption(minLength);
    for (const Switch &s : switches) {
        parser.addOption(s.on);
        parser.addOption(s.off);
    }
    parser.addOption(silence);
    parser.addOption(cutOffset);
    parser.addOption(delay);
    parser.addOption(wishlist);
    parser.addPositionalArgument(tr("ADDRESS"), tr("Stations to record."), tr("ADDRESS..."));

    // Captures result by reference and returns a copy of it, so that a check can fail in one
    // return statement. The help text follows the message.
    const auto usageError = [&](const QString &message) {
        result.action = Action::UsageError;
        result.message = message + u'\n' + parser.helpText();
        return result;
    };
    // parse() only reports a mistake, where process() would end the program itself. It comes
    // before the help check, so an unknown option next to --help is still an error.
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        result.action = Action::Help;
        result.message = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.action = Action::Version;
        result.message =
            QStringLiteral("tunecatch-record %1").arg(QLatin1String(TUNECATCH_VERSION));
        return result;
    }

    // True when the option is absent, which leaves the default untouched and unchecked, or when
    // its value is a whole number from low to high. On false nothing was written to value.
    const auto number = [&](const QCommandLineOption &option, int low, int high, int *value) {
        if (!parser.isSet(option))
            return true;
        bool ok = false;
        const int n = parser.value(option).toInt(&ok);
        if (!ok || n < low || n > high)
            return false;
        *value = n;
        return true;
    };
    StationRecording::Options &o = result.options;
    if (!number(minLength, 5, 120, &o.minimumSeconds))
        return usageError(tr("--min-length takes a number of seconds from 5 to 120."));
    if (!number(silence, 0, 10, &o.record.silenceSeconds))
        return usageError(tr("--silence-search takes a number of seconds from 0 to 10."));
    if (!number(delay, 1, 600000, &o.reconnectDelayMs))
        return usageError(tr("--reconnect-delay takes a number of milliseconds from 1."));
    // Same order as switches: entry i is what the i-th pair turns on or off. With --no-http, i is
    // 3 and flags[3] is acceptHttp.
    bool *const flags[] = {&o.record.writeTags, &o.record.cutAtFrames, &o.record.skipDuplicates,
                           &o.acceptHttp,       &o.reconnect,          &o.acceptAac,
                           &o.record.aacInMp4,  &o.record.adjustCuts,  &o.acceptOgg};
    for (qsizetype i = 0; i < switches.size(); ++i) {
        const Switch &s = switches.at(i);
        // Refused rather than letting the later one win: the parser is asked only whether an
        // option was set, not in which order.
        if (parser.isSet(s.on) && parser.isSet(s.off))
            return usageError(tr("--%1 and --%2 cannot be given together.")
                                  .arg(s.on.names().constFirst(), s.off.names().constFirst()));
        if (parser.isSet(s.on))
            *flags[i] = true;
        if (parser.isSet(s.off))
            *flags[i] = false;
    }
    // Comes after the switches, so that the adjustCuts it turns on is not overwritten by their
    // loop.
    if (parser.isSet(cutOffset)) {
        bool ok = false;
        const double seconds = parser.value(cutOffset).toDouble(&ok);
        if (!ok || !(seconds >= -10 && seconds <= 10))
            return usageError(tr("--cut-offset takes a number of seconds from -10 to 10."));
        // Asked by name, as the option object itself sits inside the switches list.
        if (parser.isSet(QStringLiteral("no-adjust-cuts")))
            return usageError(tr("--cut-offset and --no-adjust-cuts cannot be given together."));
        o.cutOffset = seconds;
        o.record.adjustCuts = true;
    }
    if (parser.isSet(folder)) {
        o.musicFolder = parser.value(folder);
        // An empty value, as from an unset shell variable, would otherwise replace the folder from
        // the settings.
        if (o.musicFolder.isEmpty())
            return usageError(tr("--folder takes a folder."));
    }
    if (parser.isSet(duration)) {
        result.durationMs = parseDuration(parser.value(duration));
        // Catches both the -1 of unreadable text and a well-formed zero such as "0s".
        if (result.durationMs <= 0)
            return usageError(
                tr("--duration takes a time such as 90, 90s, 15m or 2h, more than 0."));
    }
    if (parser.isSet(wishlist)) {
        result.wishlistFile = parser.value(wishlist);
        QFile file(result.wishlistFile);
        // A wishlist is a short text: a file far larger than any is not read whole.
        constexpr qint64 largest = 16 * 1024 * 1024;
        if (!file.open(QIODevice::ReadOnly))
            return usageError(
                tr("Cannot read the wishlist %1: %2").arg(result.wishlistFile, file.errorString()));
        // The size is checked before the read, so that a large file is reported rather than cut
        // off. The read has the same bound, as size() can be 0 for special files such as those in
        // /proc.
        if (file.size() > largest)
            return usageError(
                tr("The wishlist %1 is larger than 16 MiB.").arg(result.wishlistFile));
        const Wishlist::Parsed parsed = Wishlist::parse(file.read(largest));
        // One bad line refuses the whole wishlist, but here the errors are gathered, so that the
        // user sees them together, each as file:line: message.
        if (!parsed.errors.isEmpty()) {
            QStringList lines;
            for (const Wishlist::LineError &error : parsed.errors)
                lines << QStringLiteral("%1:%2: %3")
                             .arg(result.wishlistFile)
                             .arg(error.line)
                             .arg(error.message);
            return usageError(lines.join(u'\n'));
        }
        // A file of nothing but comments parses without errors, yet its empty list would later
        // count as no wishlist, and songs would be recorded unfiltered.
        if (parsed.entries.isEmpty())
            return usageError(tr("The wishlist %1 names no song.").arg(result.wishlistFile));
        result.wishlist = parsed.entries;
    }
    result.addresses = parser.positionalArguments();
    if (result.addresses.isEmpty())
        return usageError(tr("No address given."));
    result.action = Action::Record;
    return result;
}

// The streams are kept as plain pointers and are not deleted here, so they must outlive the
// command. No recording begins until start() is called.
RecordCommand::RecordCommand(const RecordCommandLine &commandLine, QTextStream *output,
                             QTextStream *errors, bool showStatusLine, QObject *parent)
    : QObject(parent), command(commandLine), out(output), err(errors), statusLine(showStatusLine)
{
    durationTimer.setSingleShot(true);
    // The end of the duration takes the same path as a stop asked for from outside.
    connect(&durationTimer, &QTimer::timeout, this, &RecordCommand::stop);
    // The status line needs no exact second, so the timer may drift a little and share wake-ups
    // with others.
    statusTimer.setTimerType(Qt::CoarseTimer);
    connect(&statusTimer, &QTimer::timeout, this, &RecordCommand::showStatus);
}

// Runs before QObject deletes the children, so the reads go while the network manager they were
// given, a child of this object, still exists.
RecordCommand::~RecordCommand()
{
    qDeleteAll(reads);
    // Stations stay in the list after they stop, because the status line and the exit status still
    // count them; this is where they are deleted.
    qDeleteAll(stations);
}

void RecordCommand::start()
{
    // The timer takes an int, so longer times are capped at 2147483647 ms, a little under 25 days.
    // It starts before the addresses are opened: the time spent reading playlists counts.
    if (command.durationMs > 0)
        durationTimer.start(int(qMin<qint64>(command.durationMs, std::numeric_limits<int>::max())));
    // Not single-shot, so it redraws the line about once a second until checkDone() stops it.
    if (statusLine)
        statusTimer.start(1000);
    // Songs an earlier run could not finish (a crash, a kill, a power loss) become files whose
    // names say they are incomplete, before any recording writes into the folder.
    const UnfinishedSongs::Recovered unfinished = UnfinishedSongs::recover(
        command.options.musicFolder, UnfinishedSongs::liveRecorderQuietSeconds);
    if (unfinished.count > 0)
        printLine(out, tr("Unfinished songs from an earlier run: %1, kept as \"NAME.incomplete\" "
                          "files in %2")
                           .arg(unfinished.count)
                           .arg(unfinished.folders.join(QStringLiteral(", "))));
    // Without a wishlist, watch stays null and record() passes that null on. With one, the
    // recordings share this single object, which is filled here, before the first of them starts.
    if (!command.wishlist.isEmpty()) {
        // A song listed among those kept already is not caught again.
        watch = std::make_shared<WishlistWatch>(command.wishlist);
        const KeptSongs keptSongs(command.userDatabase);
        for (const KeptSong &song : keptSongs.songs())
            watch->kept(song.title);
    }
    for (const QString &address : std::as_const(command.addresses))
        startAddress(address);
    // Ends the command when nothing got going: with one invalid address there is neither a read
    // nor a station, so no later signal would come, and this call emits finished(2).
    checkDone();
}

// Ends in one of three ways: a report through notStarted(), a recording at once, or a pending read
// that calls playlistRead() when it is done.
void RecordCommand::startAddress(const QString &address)
{
    const OpenAddress given = OpenAddress::classify(address, OpenAddress::From::CommandLine);
    if (given.kind == OpenAddress::Invalid) {
        notStarted(address, given.error);
        return;
    }
    if (given.isStream()) {
        record(given.url, address);
        return;
    }
    // Made for the first playlist and reused for later ones; a run with stream addresses only has
    // none.
    if (!network) {
        network = new QNetworkAccessManager(this);
        // The manager then hands a redirect back as an answer instead of following it, so the
        // reader of the playlist decides about it.
        network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }
    auto *read = new PlaylistRead(given, network);
    // Listed and connected before start(), since a local playlist reports done from within that
    // call.
    reads << read;
    const bool local = given.kind == OpenAddress::LocalPlaylist;
    connect(read, &PlaylistRead::done, this,
            [this, read, address, local](const PlaylistOutcome &outcome) {
                // Must come before checkDone(), which goes on waiting while the list holds a read.
                // The object itself is deleted later, as this runs inside its own signal.
                reads.removeOne(read);
                read->deleteLater();
                // A result that comes in after the stop must not start a new recording.
                if (stopping)
                    return checkDone();
                playlistRead(address, outcome);
                // A local playlist is read within startAddress(), which start() follows with
                // checkDone() itself.
                if (!local)
                    checkDone();
            });
    read->start();
}

// Either starts one recording or reports one failure, which counts towards the exit status.
void RecordCommand::playlistRead(const QString &address, const PlaylistOutcome &outcome)
{
    switch (outcome.status) {
    case PlaylistOutcome::Read:
        break;
    case PlaylistOutcome::NoStream:
        notStarted(address, tr("The playlist names no stream address."));
        return;
    case PlaylistOutcome::Unreadable:
    case PlaylistOutcome::TooLarge:
        notStarted(address, outcome.error);
        return;
    case PlaylistOutcome::NotFetched:
        notStarted(address, tr("The playlist could not be read: %1").arg(outcome.error));
        return;
    }
    // Only the playlist's first entry is recorded. It is classified like an address typed by the
    // user, as a playlist can name anything.
    const QString stream = outcome.first.address;
    const OpenAddress named = OpenAddress::classify(stream, OpenAddress::From::CommandLine);
    switch (named.kind) {
    case OpenAddress::Stream:
        break;
    case OpenAddress::Hls:
        // Recorded as when the HLS address itself is given, under the same AAC option.
        if (!command.options.acceptAac) {
            notStarted(address, tr("The playlist names the HLS stream %1, which is recorded only "
                                   "with the AAC option (--aac, or \"Play AAC and HLS "
                                   "stations\" in Tunecatch's options).")
                                    .arg(stream));
            return;
        }
        break;
    // A playlist that names another playlist ends here too, so there is no chain or loop to
    // follow.
    default:
        notStarted(address, tr("The playlist names %1, which cannot be recorded.").arg(stream));
        return;
    }
    // Passes the address the user gave along with the stream's, so that settings kept under either
    // can be found.
    record(named.url, address);
}

// A character set in the options wins over those kept for stations. The result is empty when
// neither has one.
QByteArray RecordCommand::titleEncoding(const QUrl &url, const QString &given)
{
    if (!command.options.titleEncoding.isEmpty())
        return command.options.titleEncoding;
    // Opened on first need and then shared with record(), so that the stations of one run use one
    // object.
    if (!prefs)
        prefs = std::make_unique<StationPreferences>(command.userDatabase);
    // The window keeps a station opened by its address under the address as it was given;
    // a playlist's own address names the station too.
    for (const QString &address : {url.toString(), url.toString(QUrl::FullyEncoded), given}) {
        // The same address can be kept in two spellings: toString() shows a path with "ü" where
        // the fully encoded form has "%C3%BC". Both are tried before the address as given.
        const QByteArray encoding = titleEncodingFor(*prefs, address);
        if (!encoding.isEmpty())
            return encoding;
    }
    return QByteArray();
}

void RecordCommand::record(const QUrl &url, const QString &given)
{
    // A copy, so that one station's character set and cut settings do not leak into the next.
    StationRecording::Options options = command.options;
    options.titleEncoding = titleEncoding(url, given);
    options.wishlist = watch;
    if (options.record.adjustCuts) {
        if (!prefs)
            prefs = std::make_unique<StationPreferences>(command.userDatabase);
        // Takes its path from prefs, which therefore has to exist first.
        if (!cutOffsets)
            cutOffsets = std::make_unique<CutOffsets>(prefs->path());
        const QString cutKey =
            cutKeyFor(*prefs, {url.toString(), url.toString(QUrl::FullyEncoded), given});
        const CutOffset kept = cutOffsets->offset(cutKey);
        options.cutKey = cutKey;
        options.cutFinds = kept.finds;
        // An offset already in the options stands; the one kept for this station only fills the
        // gap.
        if (!options.cutOffset)
            options.cutOffset = kept.manual;
    }
    // Has no parent: the stations list owns it, and the destructor deletes it.
    auto *recording = new StationRecording(url, options);
    stations << recording;
    connect(recording, &StationRecording::cutFindsChanged, this,
            [this](const QString &station, const QList<double> &finds) {
                // cutOffsets exists only once a station was recorded with adjusted cuts.
                if (cutOffsets)
                    cutOffsets->setFinds(station, finds);
            });
    connect(recording, &StationRecording::songKept, this,
            [this, recording](const QString &title, const QString &path) {
                // A song without a title still needs something readable between the quotes.
                const QString shown = title.isEmpty() ? tr("(untitled)") : title;
                printLine(
                    out,
                    recording->isWatching()
                        ? tr("%1: caught \"%2\" in %3").arg(recording->stationName(), shown, path)
                        : tr("%1: kept \"%2\" in %3").arg(recording->stationName(), shown, path));
            });
    connect(recording, &StationRecording::problem, this, [this, recording](const QString &message) {
        printLine(err, QStringLiteral("%1: %2").arg(recording->stationName(), message));
    });
    connect(recording, &StationRecording::stopped, this,
            [this, recording](const QString &reason) { recordingStopped(recording, reason); });
    // Comes last, so that a signal sent during start() finds its handlers connected and the
    // station in the list.
    recording->start();
}

void RecordCommand::notStarted(const QString &address, const QString &reason)
{
    // Only the count is kept: anything above 0 turns the exit status into 2.
    ++failedToStart;
    printLine(err, tr("%1: cannot record: %2").arg(address, reason));
}

void RecordCommand::recordingStopped(StationRecording *recording, const QString &reason)
{
    // While stopping, every recording ends by the stop: one still connecting did not fail.
    if (stopping) {
        // No message and no failure is counted, but this may be the last recording the command
        // waited for.
        checkDone();
        return;
    }
    // A station that never brought audio counts as a failure to start. One that recorded and then
    // ended is only reported, and does not change the exit status by itself.
    if (!recording->hasRecorded())
        notStarted(recording->address().toDisplayString(), reason);
    else
        printLine(err, tr("%1: stopped: %2").arg(recording->stationName(), reason));
    checkDone();
}

void RecordCommand::stop()
{
    // A second stop request, or the duration running out after one, changes nothing.
    if (stopping)
        return;
    // Set before the recordings are stopped, because their stopped signals lead to
    // recordingStopped(), which reads it.
    stopping = true;
    durationTimer.stop();
    for (PlaylistRead *read : std::as_const(reads)) {
        read->abort();
        read->deleteLater();
    }
    reads.clear();
    for (StationRecording *recording : std::as_const(stations))
        recording->stop();
    // Needed when no recording is left to report its end, for instance when only playlists were
    // being read.
    checkDone();
}

void RecordCommand::printLine(QTextStream *stream, const QString &line)
{
    // The status line is on out even when the message goes to err, and both are often the same
    // terminal. The flush makes the clearing reach it before the message does.
    if (statusShown) {
        // The status line is cleared first, so that the line stands on its own.
        *out << "\r\033[K";
        out->flush();
        // The line stays away until the next tick of the status timer draws it again.
        statusShown = false;
    }
    *stream << TerminalText::printable(line) << Qt::endl;
}

// Draws over its own last line: "\r" goes back to the start, "\033[K" erases to the end, and no
// line break follows.
void RecordCommand::showStatus()
{
    int recording = 0, reconnecting = 0, ended = 0, kept = 0;
    qint64 bytes = 0;
    for (const StationRecording *station : std::as_const(stations)) {
        switch (station->state()) {
        case StationRecording::State::Recording:
            ++recording;
            break;
        case StationRecording::State::Reconnecting:
            ++reconnecting;
            break;
        case StationRecording::State::Stopped:
            ++ended;
            break;
        // Stations in other states appear in none of the three counts, so these can add up to less
        // than the number of stations. Their songs and bytes are still added below.
        default:
            break;
        }
        kept += station->songsKept();
        bytes += station->bytesRecorded();
    }
    *out << "\r\033[K"
         << tr("Recording %1, reconnecting %2, stopped %3; %4 songs kept; %5 MiB received")
                .arg(recording)
                .arg(reconnecting)
                .arg(ended)
                .arg(kept)
                .arg(double(bytes) / (1024.0 * 1024.0), 0, 'f', 1);
    // Without a line break or Qt::endl the text would stay in the stream's buffer.
    out->flush();
    statusShown = true;
}

void RecordCommand::checkDone()
{
    // Several paths can lead here after the end, and done keeps finished() to a single emission. A
    // pending read may still become a station, so it holds the end back.
    if (done || !reads.isEmpty())
        return;
    // With no stations at all the loop falls through, and the command is done.
    for (const StationRecording *station : std::as_const(stations)) {
        if (station->state() != StationRecording::State::Stopped)
            return;
    }
    done = true;
    statusTimer.stop();
    durationTimer.stop();
    // Asked while the status line may still be up: its messages go through printLine(), which
    // clears the line itself, so the block below acts only when nothing was printed.
    const int unwritable = unwritableFolders();
    if (statusShown) {
        *out << "\r\033[K";
        statusShown = false;
    }
    out->flush();
    err->flush();
    // For example, two stations recorded and one invalid address give 2; the same two alone give 0
    // if their folders could be written.
    emit finished(failedToStart > 0 || unwritable > 0 ? 2 : 0);
}

namespace
{
// Whether songs can be written into folder: it is a folder that can be written, or the
// nearest part of its path that exists is one (the recorder makes the rest).
bool canWriteInto(const QString &folder)
{
    // Made absolute and cleaned of ".." and a trailing slash, so that each step up below removes
    // exactly one folder name.
    QFileInfo at(QDir::cleanPath(QDir(folder).absolutePath()));
    // For /music/a/b with only /music there, this goes from b to a to /music, and that folder is
    // then tested.
    while (!at.exists()) {
        const QString parent = at.absolutePath();
        // The root is its own parent: without this check a path with nothing existing on it would
        // loop forever.
        if (parent == at.absoluteFilePath())
            return false;
        at = QFileInfo(parent);
    }
    // Both are needed: a plain file standing where a folder should be can be writable, yet holds
    // no songs.
    return at.isDir() && at.isWritable();
}
} // namespace

// The stations that received audio but kept nothing because their folder cannot be written:
// each is reported, and the command does not end as a success.
int RecordCommand::unwritableFolders()
{
    int count = 0;
    for (const StationRecording *station : std::as_const(stations)) {
        // A station without audio is not this function's case, and one kept song shows that
        // writing worked. The disk is asked last, only for stations still in question; one whose
        // songs were merely too short passes that test and is not counted.
        if (!station->hasRecorded() || station->songsKept() > 0 || station->folder().isEmpty() ||
            canWriteInto(station->folder()))
            continue;
        ++count;
        printLine(err,
                  tr("%1: nothing recorded: the folder %2 cannot be written.")
                      .arg(station->stationName(), QDir::toNativeSeparators(station->folder())));
    }
    return count;
}
