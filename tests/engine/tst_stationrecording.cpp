#include "engine/stationrecording.h"
#include "engine/wishlistwatch.h"
#include "media/adtsframe.h"
#include "recording/songfile.h"
#include "tests/recording/mpegstream.h"
#include "tests/support/icyserver.h"
#include "tests/support/nginxserver.h"
#include "tests/support/testmedia.h"
#include "tests/support/testmode.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{

constexpr int metaInt = 8192;

// One scripted station: made-up MP3 frames (128 kbit/s, so one interval of metaInt bytes is
// about half a second), cut into songs at interval boundaries so that each song's bytes are
// known exactly. The audio before the first title is short, one song is shorter than the
// minimum length, and the last song is still in progress when the recording stops.
struct Station {
    QString name;
    QByteArray audio;
    // Songs as [first interval, end interval) with their titles.
    struct Song {
        QByteArray title;
        int first = 0;
        int end = 0;
    };
    QList<Song> songs;

    static Station make(const QString &name, int seed)
    {
        Station s;
        s.name = name;
        const QByteArray tag = QByteArray::number(seed);
        s.songs = {{"Band " + tag + " - Long One", 1, 13},
                   {"Band " + tag + " - Short", 13, 17},
                   {"Band " + tag + " - Long Two", 17, 29},
                   {"Band " + tag + " - In Progress", 29, 32}};
        MpegStream stream;
        // Different stations, different bytes: a few junk bytes shift every frame.
        stream.junk(seed * 7);
        while (stream.bytes().size() < 32 * metaInt)
            stream.frame(MpegStream::mpeg1L3(), 417);
        s.audio = stream.bytes().left(32 * metaInt);
        return s;
    }
    QByteArray header() const
    {
        return "ICY 200 OK\r\nicy-name:" + name.toUtf8() +
               "\r\ncontent-type:audio/mpeg\r\nicy-metaint:" + QByteArray::number(metaInt) +
               "\r\n\r\n";
    }
    // The body of intervals [from, to); a title block after the interval before each song's
    // first, and the title heard last again in the first block when from > 0 (a reconnect).
    QByteArray body(int from, int to) const
    {
        QMap<int, QByteArray> titles;
        for (const Song &song : songs) {
            if (song.first - 1 >= from && song.first - 1 < to)
                titles.insert(song.first - 1 - from, song.title);
            if (from > 0 && song.first <= from && from < song.end)
                titles.insert(0, song.title);
        }
        return IcyServer::body(
            IcyServer::split(audio.mid(from * metaInt, (to - from) * metaInt), metaInt, titles));
    }
    QByteArray songBytes(const Song &song) const
    {
        return audio.mid(song.first * metaInt, (song.end - song.first) * metaInt);
    }
};

// A server of the station's 32 intervals; with dropAt >= 0 the first connection closes there
// and the next goes on from there, as after a reconnect.
std::unique_ptr<IcyServer> serve(const Station &s, int dropAt)
{
    auto server = std::make_unique<IcyServer>();
    server->setPacing(4096, 2);
    if (dropAt >= 0)
        server->setReplies(
            {{s.header() + s.body(0, dropAt), true}, {s.header() + s.body(dropAt, 32), false}});
    else
        server->setResponse(s.header(), s.body(0, 32));
    return server;
}

QStringList filesIn(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What is wrong with the file kept for the song (empty: nothing): its name starts with the
// title, and it holds the song's bytes exactly or, with frame cuts, bytes of the station from
// a frame header, within one frame of the title at either end.
QString songFileProblem(const Station &s, const Station::Song &song, const QString &path,
                        bool cutAtFrames)
{
    if (!QFileInfo(path).fileName().startsWith(QString::fromUtf8(song.title)))
        return path + QStringLiteral(": not named after ") + QString::fromUtf8(song.title);
    const QByteArray bytes = contents(path);
    const QByteArray sent = s.songBytes(song);
    if (!cutAtFrames)
        return bytes == sent ? QString() : path + QStringLiteral(": not byte-exact");
    if (bytes.isEmpty() || quint8(bytes.at(0)) != 0xFF)
        return path + QStringLiteral(": does not start at a frame header");
    if (qAbs(bytes.size() - sent.size()) >= 2 * 418 || !s.audio.contains(bytes))
        return path + QStringLiteral(": not the station's bytes around the titles");
    return QString();
}

// An ID3v2.4 tag with the title and artist an HLS station puts before a packed-audio segment;
// stations put the segment's timestamp in it too.
QByteArray id3Title(const QByteArray &artist, const QByteArray &title, bool timestamp)
{
    QByteArray frames =
        TestMedia::id3Frame("TIT2", '\x03' + title) + TestMedia::id3Frame("TPE1", '\x03' + artist);
    if (timestamp)
        frames.prepend(
            TestMedia::id3Frame("PRIV", QByteArray("com.apple.streaming.transportStreamTimestamp") +
                                            QByteArray(9, '\0')));
    return TestMedia::id3Tag(4, frames);
}

// The ADTS frames of bytes, and whether they fill them from the first byte to the last.
int adtsFrameCount(const QByteArray &bytes, bool *whole)
{
    AdtsFrame::FrameScanner scanner;
    scanner.feed(bytes.constData(), bytes.size());
    scanner.finish();
    AdtsFrame::Frame frame;
    qint64 covered = 0;
    int count = 0;
    while (scanner.next(&frame)) {
        covered += frame.length;
        ++count;
    }
    *whole = covered == bytes.size();
    return count;
}

} // namespace

class TestStationRecording : public QObject
{
    Q_OBJECT

private slots:
    void recordsStationsAtOnce_data();
    void recordsStationsAtOnce();
    void refused_data();
    void refused();
    void givesUpReconnecting();
    void reconnectsAtOnce_data();
    void reconnectsAtOnce();
    void stopBeforeTheHeader();
    void recordsHlsStation_data();
    void recordsHlsStation();
    void watchesForWishedSongs_data();
    void watchesForWishedSongs();
    void repeatIsNotKeptAgain_data();
    void repeatIsNotKeptAgain();
    void stationWithoutTitlesIsUnwatchable();
    void lookBackLetsTheCutStartBeforeTheTitle();
};

namespace
{

std::shared_ptr<WishlistWatch> watchFor(const QByteArray &wishlist)
{
    const Wishlist::Parsed parsed = Wishlist::parse(wishlist);
    return parsed.errors.isEmpty() ? std::make_shared<WishlistWatch>(parsed.entries) : nullptr;
}

} // namespace

void TestStationRecording::watchesForWishedSongs_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("dropped"); // the station that drops and is reconnected; -1: none
    QTest::addColumn<bool>("cutAtFrames");
    QTest::newRow("two stations") << 2 << -1 << false;
    QTest::newRow("three stations") << 3 << -1 << false;
    QTest::newRow("three, one dropped in a wished song") << 3 << 0 << false;
    QTest::newRow("three, frame cuts") << 3 << -1 << true;
}

// Watched stations keep only the songs the wishlist wants, byte-exact, in each station's
// folder: nothing else is written, not the short wished song, not the wished song the stop
// cuts short, not the song a wish excludes.
void TestStationRecording::watchesForWishedSongs()
{
    QFETCH(int, count);
    QFETCH(int, dropped);
    QFETCH(bool, cutAtFrames);
    QTemporaryDir music;
    QVERIFY(music.isValid());

    const auto watch = watchFor("Band 1 - Long Two\nBand 2\n* - Long One !2 !3\nBand 3 - Short\n");
    QVERIFY(watch);
    // Per station, the songs (by index) that are kept.
    const QList<QList<int>> wanted = {{0, 2}, {0, 2}, {}};
    constexpr int dropAt = 23; // inside "Long Two"
    std::vector<std::unique_ptr<IcyServer>> servers;
    std::vector<std::unique_ptr<StationRecording>> recordings;
    QList<Station> stations;
    QList<QStringList> keptTitles(count);
    StationRecording::Options options;
    options.musicFolder = music.path();
    options.minimumSeconds = 5;
    options.reconnectDelayMs = 20;
    options.record.cutAtFrames = cutAtFrames;
    options.wishlist = watch;
    for (int i = 0; i < count; ++i) {
        stations << Station::make(QStringLiteral("Watched %1").arg(i + 1), i + 1);
        const Station &s = stations.last();
        auto server = serve(s, i == dropped ? dropAt : -1);
        auto recording = std::make_unique<StationRecording>(QUrl(server->url()), options);
        QVERIFY(recording->isWatching());
        connect(recording.get(), &StationRecording::songKept, this,
                [&keptTitles, i](const QString &title) { keptTitles[i] << title; });
        servers.push_back(std::move(server));
        recordings.push_back(std::move(recording));
    }
    for (auto &recording : recordings)
        recording->start();
    for (int i = 0; i < count; ++i)
        QTRY_COMPARE_WITH_TIMEOUT(recordings[i]->bytesRecorded(), 32 * metaInt, 20000);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(recordings[i]->state(), StationRecording::State::Recording);
        QCOMPARE(recordings[i]->title(), QString::fromUtf8(stations[i].songs.last().title));
        recordings[i]->stop();
    }

    int expectedFiles = 0;
    for (int i = 0; i < count; ++i) {
        const Station &s = stations.at(i);
        QStringList expected;
        for (int k : wanted.at(i))
            expected << QString::fromUtf8(s.songs[k].title);
        QCOMPARE(keptTitles[i], expected);
        QCOMPARE(servers[i]->connections, i == dropped ? 2 : 1);
        const QStringList files = filesIn(recordings[i]->folder());
        QCOMPARE(files.size(), expected.size());
        expectedFiles += int(expected.size());
        for (int k = 0; k < files.size(); ++k) {
            const QString problem =
                songFileProblem(s, s.songs[wanted.at(i).at(k)], files.at(k), cutAtFrames);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }
    // Not a partial file left behind, nothing in any other place.
    QDirIterator all(music.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int found = 0;
    while (all.hasNext()) {
        all.next();
        ++found;
    }
    QCOMPARE(found, expectedFiles);
}

void TestStationRecording::repeatIsNotKeptAgain_data()
{
    QTest::addColumn<QByteArray>("wishlist");
    QTest::addColumn<bool>("keptBefore"); // the song is in the list of songs kept already
    QTest::addColumn<int>("kept");
    QTest::newRow("first time only") << QByteArray("band 1 - long one") << false << 1;
    QTest::newRow("kept before") << QByteArray("band 1 - long one") << true << 0;
    QTest::newRow("entry keeps repeats") << QByteArray("band 1 - long one +again") << true << 2;
}

// A song caught once (or listed as kept) is not kept again when it comes back, on this
// station or another, unless its entry says so.
void TestStationRecording::repeatIsNotKeptAgain()
{
    QFETCH(QByteArray, wishlist);
    QFETCH(bool, keptBefore);
    QFETCH(int, kept);
    QTemporaryDir music;
    QVERIFY(music.isValid());
    const auto watch = watchFor(wishlist);
    QVERIFY(watch);
    if (keptBefore)
        watch->kept(QStringLiteral("BAND 1 - Long One!"));

    StationRecording::Options options;
    options.musicFolder = music.path();
    options.minimumSeconds = 5;
    options.wishlist = watch;
    // The first station plays the song twice, the second once, after the first is done.
    QList<Station> stations = {Station::make("Repeats", 1), Station::make("Later", 2)};
    stations[0].songs[2].title = stations[0].songs[0].title;
    stations[1].songs[0].title = stations[0].songs[0].title;
    std::vector<std::unique_ptr<IcyServer>> servers;
    std::vector<std::unique_ptr<StationRecording>> recordings;
    QStringList keptPaths;
    for (const Station &s : stations) {
        auto server = std::make_unique<IcyServer>();
        server->setPacing(4096, 2);
        server->setResponse(s.header(), s.body(0, 32));
        auto recording = std::make_unique<StationRecording>(QUrl(server->url()), options);
        connect(recording.get(), &StationRecording::songKept, this,
                [&keptPaths](const QString &, const QString &path) { keptPaths << path; });
        servers.push_back(std::move(server));
        recordings.push_back(std::move(recording));
    }
    recordings[0]->start();
    QTRY_COMPARE_WITH_TIMEOUT(recordings[0]->bytesRecorded(), 32 * metaInt, 20000);
    recordings[0]->stop();
    recordings[1]->start();
    QTRY_COMPARE_WITH_TIMEOUT(recordings[1]->bytesRecorded(), 32 * metaInt, 20000);
    recordings[1]->stop();

    // With repeats kept, each station keeps it: twice on the first, once on the second.
    QCOMPARE(keptPaths.size(), kept == 2 ? 3 : kept);
    QCOMPARE(recordings[0]->songsKept(), kept);
    QCOMPARE(filesIn(music.path()), [&] {
        QStringList sorted = keptPaths;
        sorted.sort();
        return sorted;
    }());
    if (kept > 0)
        QCOMPARE(contents(keptPaths.first()), stations[0].songBytes(stations[0].songs[0]));
    if (kept == 2)
        QCOMPARE(contents(keptPaths.at(1)), stations[0].songBytes(stations[0].songs[2]));
}

// A station that sends audio and never a title is given up with a word, once.
void TestStationRecording::stationWithoutTitlesIsUnwatchable()
{
    QTemporaryDir music;
    QVERIFY(music.isValid());
    const Station s = Station::make("Untitled", 1);
    IcyServer server;
    server.setPacing(4096, 2);
    server.setResponse(s.header(), IcyServer::body(IcyServer::split(s.audio, metaInt, {})));
    StationRecording::Options options;
    options.musicFolder = music.path();
    options.wishlist = watchFor("* - Anything");
    options.untitledLimitSeconds = 4;
    StationRecording recording(QUrl(server.url()), options);
    QSignalSpy stopped(&recording, &StationRecording::stopped);
    recording.start();
    QVERIFY(stopped.wait(20000));
    QCOMPARE(stopped.size(), 1);
    QVERIFY(recording.isUnwatchable());
    QVERIFY2(recording.reason().contains("no titles"), qPrintable(recording.reason()));
    QVERIFY(recording.bytesRecorded() < 16 * metaInt);
    QCOMPARE(server.connections, 1);
    QVERIFY(filesIn(music.path()).isEmpty());
}

void TestStationRecording::recordsStationsAtOnce_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("dropped"); // the station that drops and is reconnected; -1: none
    QTest::addColumn<bool>("cutAtFrames");
    QTest::newRow("two at once") << 2 << -1 << false;
    QTest::newRow("three at once") << 3 << -1 << false;
    QTest::newRow("three, one dropped and reconnected") << 3 << 1 << false;
    QTest::newRow("two, frame cuts, one dropped") << 2 << 0 << true;
}

// Every station's songs land byte-exact in a folder named after it; the short song, the
// audio before the first title and the song in progress at the stop are not kept. A station
// that drops mid-song is connected again and its song goes on in the same file, while the
// others record on undisturbed.
void TestStationRecording::recordsStationsAtOnce()
{
    QFETCH(int, count);
    QFETCH(int, dropped);
    QFETCH(bool, cutAtFrames);
    QTemporaryDir music;
    QVERIFY(music.isValid());

    const QStringList names = {QStringLiteral("Station One"), QStringLiteral("Jazz: Live/24"),
                               QStringLiteral("Third")};
    const QStringList folders = {QStringLiteral("Station One"), QStringLiteral("Jazz_ Live_24"),
                                 QStringLiteral("Third")};
    constexpr int dropAt = 23; // inside "Long Two"
    std::vector<std::unique_ptr<IcyServer>> servers;
    std::vector<std::unique_ptr<StationRecording>> recordings;
    QList<Station> stations;
    QList<QStringList> keptTitles(count);
    QList<QList<StationRecording::State>> states(count);
    StationRecording::Options options;
    options.musicFolder = music.path();
    options.minimumSeconds = 5;
    options.reconnectDelayMs = 20;
    options.record.cutAtFrames = cutAtFrames;
    for (int i = 0; i < count; ++i) {
        stations << Station::make(names.at(i), i + 1);
        const Station &s = stations.last();
        auto server = serve(s, i == dropped ? dropAt : -1);
        auto recording = std::make_unique<StationRecording>(QUrl(server->url()), options);
        connect(recording.get(), &StationRecording::songKept, this,
                [&keptTitles, i](const QString &title) { keptTitles[i] << title; });
        connect(recording.get(), &StationRecording::stateChanged, this,
                [&states, i](StationRecording::State state) { states[i] << state; });
        servers.push_back(std::move(server));
        recordings.push_back(std::move(recording));
    }
    for (auto &recording : recordings)
        recording->start();

    const qint64 total = 32 * metaInt;
    for (int i = 0; i < count; ++i)
        QTRY_COMPARE_WITH_TIMEOUT(recordings[i]->bytesRecorded(), total, 20000);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(recordings[i]->state(), StationRecording::State::Recording);
        QCOMPARE(recordings[i]->title(), QString::fromUtf8(stations[i].songs.last().title));
        recordings[i]->stop();
        QCOMPARE(recordings[i]->state(), StationRecording::State::Stopped);
    }

    for (int i = 0; i < count; ++i) {
        const Station &s = stations.at(i);
        const QString folder = QDir(music.path()).filePath(folders.at(i));
        QCOMPARE(recordings[i]->folder(), folder);
        QCOMPARE(recordings[i]->stationName(), names.at(i));
        const QStringList expected = {QString::fromUtf8(s.songs[0].title),
                                      QString::fromUtf8(s.songs[2].title)};
        QCOMPARE(keptTitles[i], expected);
        QCOMPARE(recordings[i]->songsKept(), 2);
        const QStringList files = filesIn(folder);
        QCOMPARE(files.size(), 2);
        for (int k = 0; k < 2; ++k) {
            const QString problem = songFileProblem(s, s.songs[k * 2], files.at(k), cutAtFrames);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        QCOMPARE(states[i].contains(StationRecording::State::Reconnecting), i == dropped);
        QCOMPARE(servers[i]->connections, i == dropped ? 2 : 1);
        QVERIFY(recordings[i]->hasRecorded());
        // Nothing else went anywhere: one folder per station.
        QCOMPARE(filesIn(music.path()).filter(folder).size(), 2);
    }
    QCOMPARE(filesIn(music.path()).size(), 2 * count);
}

void TestStationRecording::refused_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("acceptAac");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<QString>("suffix"); // of the file being written, when recorded

    QByteArray adts;
    for (int i = 0; i < 400; ++i) {
        const int length = 371;
        QByteArray frame(length, '\x21');
        frame[0] = char(0xFF);
        frame[1] = char(0xF1);
        frame[2] = char((1 << 6) | (4 << 2));
        frame[3] = char((2 << 6) | ((length >> 11) & 3));
        frame[4] = char((length >> 3) & 0xFF);
        frame[5] = char(((length & 7) << 5) | 0x1F);
        frame[6] = char(0xFC);
        adts += frame;
    }
    const QByteArray icy = "ICY 200 OK\r\nicy-name:Refused\r\ncontent-type:audio/mpeg\r\n\r\n";
    const QByteArray icyAac = "ICY 200 OK\r\nicy-name:Refused\r\ncontent-type:audio/aac\r\n\r\n";
    QTest::newRow("aac bytes without the option")
        << icy + adts << false << "AAC" << false << QString();
    QTest::newRow("aac bytes with the option") << icy + adts << true << "" << true << ".aac";
    QTest::newRow("aac answer without the option")
        << icyAac + adts << false << "AAC" << false << QString();
    QTest::newRow("aac answer with the option") << icyAac + adts << true << "" << true << ".aac";
    QTest::newRow("neither mp3 nor aac") << icy + QByteArray(FrameCounter::sniffLimit + 4096, 'x')
                                         << false << "neither" << false << QString();
    QTest::newRow("web server answer")
        << QByteArray("HTTP/1.0 200 OK\r\ncontent-type:audio/mpeg\r\n\r\n") + adts << false
        << "web server" << false << QString();
    QTest::newRow("other content type")
        << QByteArray("ICY 200 OK\r\ncontent-type:text/html\r\n\r\n<html></html>") << false
        << "not an MP3 stream" << false << QString();
    QTest::newRow("not found") << QByteArray("HTTP/1.0 404 Not Found\r\n\r\n") << false
                               << "did not answer with a stream" << false << QString();
}

// A station whose answer or audio is not recorded ends with a reason and leaves no file.
void TestStationRecording::refused()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, acceptAac);
    QFETCH(QString, reason);
    QFETCH(bool, recorded);
    QFETCH(QString, suffix);
    QTemporaryDir music;
    IcyServer server;
    server.setPacing(8192, 2);
    server.setResponse(reply, QByteArray());
    StationRecording::Options options;
    options.musicFolder = music.path();
    options.acceptAac = acceptAac;
    StationRecording recording(QUrl(server.url()), options);
    QSignalSpy stopped(&recording, &StationRecording::stopped);
    recording.start();
    if (recorded) {
        QTRY_COMPARE_WITH_TIMEOUT(recording.bytesRecorded(),
                                  qint64(reply.size() - reply.indexOf("\r\n\r\n") - 4), 10000);
        QVERIFY(stopped.isEmpty());
        QVERIFY(recording.hasRecorded());
        // The file being written (the audio before a first title) is named by the codec,
        // under its hidden partial name until it is kept.
        QCOMPARE(QDir(recording.folder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{SongFile::partialName(QStringLiteral("untitled") + suffix)});
        recording.stop();
    } else {
        QVERIFY(stopped.wait(10000));
        QVERIFY2(recording.reason().contains(reason, Qt::CaseInsensitive),
                 qPrintable(recording.reason()));
        QVERIFY(!recording.hasRecorded());
    }
    QCOMPARE(recording.state(), StationRecording::State::Stopped);
    QCOMPARE(stopped.size(), 1);
    QCOMPARE(filesIn(music.path()), QStringList());
}

// A station that drops and then only closes every new connection: after the tries the
// recording gives up, and the song the drop cut short ends as at a title change (kept, being
// longer than the minimum), unlike a song cut short by stop().
void TestStationRecording::givesUpReconnecting()
{
    QTemporaryDir music;
    const Station s = Station::make(QStringLiteral("Gone"), 1);
    IcyServer server;
    server.setPacing(4096, 2);
    server.setReplies({{s.header() + s.body(0, 28), true}, {QByteArray(), true}});
    StationRecording::Options options;
    options.musicFolder = music.path();
    options.minimumSeconds = 5;
    options.reconnectDelayMs = 10;
    StationRecording recording(QUrl(server.url()), options);
    QSignalSpy stopped(&recording, &StationRecording::stopped);
    QSignalSpy kept(&recording, &StationRecording::songKept);
    QSignalSpy received(&recording, &StationRecording::bytesRecordedChanged);
    recording.start();
    QVERIFY(stopped.wait(20000));
    QCOMPARE(recording.reason(), QStringLiteral("Gave up reconnecting."));
    QCOMPARE(server.connections, 1 + PlaybackPolicy::maxReconnectTries);
    QVERIFY(recording.hasRecorded());
    QVERIFY(!received.isEmpty());
    QCOMPARE(received.last().at(0).toLongLong(), qint64(28 * metaInt));
    QCOMPARE(recording.bytesRecorded(), qint64(28 * metaInt));
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept.at(1).at(0).toString(), QString::fromUtf8(s.songs[2].title));
    const QStringList files = filesIn(music.path());
    QCOMPARE(files.size(), 2);
    QVERIFY(contents(files.at(0)) == s.songBytes(s.songs[0]));
    QVERIFY(contents(files.at(1)) == s.audio.mid(17 * metaInt, 11 * metaInt));
}

void TestStationRecording::reconnectsAtOnce_data()
{
    QTest::addColumn<bool>("closed"); // the first connection closes (else it goes quiet)
    QTest::newRow("quiet connection after a sleep") << false;
    QTest::newRow("waiting for the next try") << true;
}

// After the computer woke (or the network came back) the station is connected again at
// once, long before the stall watch or the wait before the next try would do it, and the
// song the first connection cut short goes on in the same file: its first title is the one
// heard last.
void TestStationRecording::reconnectsAtOnce()
{
    QFETCH(bool, closed);
    QTemporaryDir music;
    const Station s = Station::make(QStringLiteral("Asleep"), 2);
    constexpr int dropAt = 23; // inside "Long Two"
    IcyServer server;
    server.setPacing(4096, 2);
    server.setReplies(
        {{s.header() + s.body(0, dropAt), closed}, {s.header() + s.body(dropAt, 32), false}});
    StationRecording::Options options;
    options.musicFolder = music.path();
    options.minimumSeconds = 5;
    options.stallTimeoutMs = 120000;
    options.reconnectDelayMs = 120000;
    StationRecording recording(QUrl(server.url()), options);
    QSignalSpy kept(&recording, &StationRecording::songKept);
    recording.start();
    QTRY_COMPARE_WITH_TIMEOUT(recording.bytesRecorded(), qint64(dropAt * metaInt), 20000);
    if (closed)
        QTRY_COMPARE_WITH_TIMEOUT(recording.state(), StationRecording::State::Reconnecting, 10000);
    QCOMPARE(server.connections, 1);

    recording.reconnectNow();
    QTRY_COMPARE_WITH_TIMEOUT(server.connections, 2, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(recording.bytesRecorded(), qint64(32 * metaInt), 20000);
    QCOMPARE(recording.state(), StationRecording::State::Recording);
    recording.stop();

    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept.at(1).at(0).toString(), QString::fromUtf8(s.songs[2].title));
    QVERIFY(contents(kept.at(0).at(1).toString()) == s.songBytes(s.songs[0]));
    QVERIFY(contents(kept.at(1).at(1).toString()) == s.songBytes(s.songs[2]));
    QCOMPARE(filesIn(music.path()).size(), 2);
    QCOMPARE(server.connections, 2);
}

// Stopped while it still connects: no folder, no file, a single stopped().
void TestStationRecording::stopBeforeTheHeader()
{
    QTemporaryDir music;
    ScriptedServer server;
    QVERIFY(server.listening);
    StationRecording::Options options;
    options.musicFolder = music.path();
    StationRecording recording(server.url(), options);
    QSignalSpy stopped(&recording, &StationRecording::stopped);
    recording.start();
    QCOMPARE(recording.state(), StationRecording::State::Connecting);
    QVERIFY(server.waitForRequest());
    recording.stop();
    QCOMPARE(stopped.size(), 1);
    QVERIFY(!recording.hasRecorded());
    QCOMPARE(recording.folder(), QString());
    QCOMPARE(QDir(music.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// An HLS station (packed-audio segments with ID3 titles, served by nginx) is recorded like an
// ICY one: one .aac file of whole ADTS frames per song, cut where the titles are.
void TestStationRecording::recordsHlsStation_data()
{
    QTest::addColumn<bool>("timestamps");
    QTest::newRow("tags with timestamps, as stations send them") << true;
    QTest::newRow("tags with titles alone") << false;
}

void TestStationRecording::recordsHlsStation()
{
    QFETCH(bool, timestamps);
    const QByteArray tone = TestMedia::toneAac(440, 2);
    bool whole = false;
    const int segmentFrames = adtsFrameCount(tone, &whole);
    QVERIFY(whole && segmentFrames > 50);

    NginxServer nginx;
    nginx.addFile("hls/a.aac", id3Title("Band", "One", timestamps) + tone);
    nginx.addFile("hls/b.aac", tone);
    nginx.addFile("hls/c.aac", id3Title("Band", "Two", timestamps) + tone);
    nginx.addFile("hls/d.aac", id3Title("Band", "Three", timestamps) + tone);
    nginx.addFile("hls/list.m3u8", "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n"
                                   "#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:2.0,\na.aac\n#EXTINF:2.0,\n"
                                   "b.aac\n#EXTINF:2.0,\nc.aac\n#EXTINF:2.0,\nd.aac\n"
                                   "#EXT-X-ENDLIST\n");
    QVERIFY2(nginx.start(), qPrintable(nginx.errorText()));

    QTemporaryDir music;
    StationRecording::Options options;
    options.musicFolder = music.path();
    options.minimumSeconds = 1;
    options.acceptAac = true;
    options.reconnect = false;
    StationRecording recording(QUrl(nginx.url() + "/hls/list.m3u8"), options);
    QSignalSpy kept(&recording, &StationRecording::songKept);
    QSignalSpy stopped(&recording, &StationRecording::stopped);
    recording.start();
    QVERIFY(stopped.wait(30000));
    // The end of the list ends the station; the song in progress ends with it.
    QCOMPARE(kept.size(), 3);
    const QStringList titles = {"Band - One", "Band - Two", "Band - Three"};
    const QList<int> segments = {2, 1, 1};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(kept.at(i).at(0).toString(), titles.at(i));
        const QString path = kept.at(i).at(1).toString();
        QVERIFY2(path.endsWith(".aac"), qPrintable(path));
        const QByteArray song = contents(path);
        const int frames = adtsFrameCount(song, &whole);
        QVERIFY2(whole, qPrintable(path));
        QCOMPARE(frames, segments.at(i) * segmentFrames);
    }
    QVERIFY(filesIn(music.path()).size() == 3);
}

QTEST_GUILESS_MAIN(TestStationRecording)
namespace
{
// 8 s of a 440 Hz tone, 1 s of silence, 14 s of a 660 Hz tone: a 128 kbit/s MP3 made by sox
// and lame; empty when they fail.
QByteArray toneSilenceToneMp3(const QString &folder)
{
    const auto run = [](const QString &program, const QStringList &args) {
        QProcess process;
        process.start(program, args);
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    };
    const QString wav = folder + QStringLiteral("/tone.wav");
    const QString mp3 = folder + QStringLiteral("/tone.mp3");
    const QStringList format{"-n", "-r", "44100", "-c", "2", "-b", "16"};
    if (!run("sox",
             format + QStringList{folder + "/a.wav", "synth", "8", "sine", "440", "vol", "0.5"}) ||
        !run("sox", format + QStringList{folder + "/s.wav", "trim", "0", "1"}) ||
        !run("sox",
             format + QStringList{folder + "/b.wav", "synth", "14", "sine", "660", "vol", "0.5"}) ||
        !run("sox", {folder + "/a.wav", folder + "/s.wav", folder + "/b.wav", wav}) ||
        !run("lame", {"--quiet", "-b", "128", "--cbr", "-t", wav, mp3}))
        return QByteArray();
    return contents(mp3);
}
} // namespace

// With frame cuts and the silence search, a watched station's wished song starts in the
// silence before its title, which came after it: the look-back held those seconds.
void TestStationRecording::lookBackLetsTheCutStartBeforeTheTitle()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray audio = toneSilenceToneMp3(dir.path());
    QVERIFY(audio.size() > 22 * 16000);
    // The silence lies from 8 s to 9 s (bytes 128,000 to 144,000); the wished title comes at
    // 9.7 s, the next at 15.9 s.
    const int wishedAt = 19 * metaInt;
    const int nextAt = 31 * metaInt;
    const QByteArray header = "ICY 200 OK\r\nicy-name:Quiet\r\ncontent-type:audio/mpeg\r\n"
                              "icy-metaint:" +
                              QByteArray::number(metaInt) + "\r\n\r\n";
    IcyServer server;
    server.setPacing(4096, 2);
    server.setResponse(header,
                       IcyServer::body(IcyServer::split(audio, metaInt,
                                                        {{0, "Tone - First"},
                                                         {wishedAt / metaInt - 1, "Wish - Me"},
                                                         {nextAt / metaInt - 1, "Tone - Last"}})));
    const QString music = dir.filePath(QStringLiteral("music"));
    StationRecording::Options options;
    options.musicFolder = music;
    options.minimumSeconds = 5;
    options.record.cutAtFrames = true;
    options.record.silenceSeconds = 3;
    options.wishlist = watchFor("wish - me");
    StationRecording recording(QUrl(server.url()), options);
    QSignalSpy kept(&recording, &StationRecording::songKept);
    recording.start();
    QTRY_COMPARE_WITH_TIMEOUT(recording.bytesRecorded(), audio.size(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(kept.size(), 1, 5000);
    recording.stop();

    const QString path = kept.first().at(1).toString();
    QCOMPARE(filesIn(music), QStringList{path});
    QDirIterator hidden(music, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int files = 0;
    for (; hidden.hasNext(); hidden.next())
        ++files;
    QCOMPARE(files, 1);
    const QByteArray bytes = contents(path);
    const qsizetype start = audio.indexOf(bytes);
    QVERIFY2(start >= 128000 && start <= 146000, qPrintable(QString::number(start)));
    QCOMPARE(quint8(bytes.at(0)), quint8(0xFF));
    // The end has no silence near it: it stays at the frame after the next title.
    QVERIFY2(qAbs(start + bytes.size() - nextAt) < 2 * 418,
             qPrintable(QString::number(start + bytes.size())));
}

#include "tst_stationrecording.moc"
