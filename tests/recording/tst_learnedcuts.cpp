/*
 * Runs the whole recorder against a loopback station and checks where it cuts the songs. A
 * generated MP3 stream with known song positions is wrapped as an ICY reply, served by IcyServer
 * and recorded by record(); the kept files are then read back and located in the original stream.
 * What is learned passes from one run to the next only through the user database, so both runs
 * must use the same file and the same server address. A last table checks the command line flags
 * that control all this, without recording.
 */
#include "directory/cutoffsets.h"
#include "record/recordcommand.h"
#include "recording/cutoffsetlearner.h"
#include "tests/recording/encodedstation.h"
#include "tests/support/icyserver.h"
#include "tests/support/testmode.h"

#include <QDir>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <memory>

using namespace EncodedStation;

namespace
{
// A title block after every 0.1 s of audio at 128 kbit/s.
constexpr int metaInt = 1600;

// The station as an ICY server sends it: each title in the block nearest its second.
QByteArray reply(const Station &station, const QList<double> &titles)
{
    QMap<int, QByteArray> at;
    // At 16000 bytes a second there are ten blocks a second. A title at 3.0 s gives 30 - 1 = 29,
    // the block that follows the thirtieth interval, at byte 48000. A title at 0 s is held at
    // block 0, as no block comes before the first audio. The two-digit song number makes the names
    // sort in stream order.
    for (int i = 0; i < titles.size(); ++i)
        at.insert(std::max(0, int(std::lround(titles.at(i) * 16000 / metaInt)) - 1),
                  "Tone - Song " + QByteArray::number(i + 1).rightJustified(2, '0'));
    // The interval in the header must be the one the body is split by, or the client would take
    // title blocks for audio.
    return "ICY 200 OK\r\nicy-name:Learning\r\ncontent-type:audio/mpeg\r\nicy-metaint:" +
           QByteArray::number(metaInt) + "\r\n\r\n" +
           IcyServer::body(IcyServer::split(station.mp3, metaInt, at));
}

// The kept songs' bytes in stream order: the audio before the first title, then by title.
QList<QByteArray> keptSongs(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, {"*.mp3"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // "untitled.mp3" would sort after the "Tone - ..." names, though it holds the start of the
    // stream, so it is put first explicitly.
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        const bool ua = a.endsWith("/untitled.mp3"), ub = b.endsWith("/untitled.mp3");
        return ua != ub ? ua : a < b;
    });
    QList<QByteArray> songs;
    for (const QString &path : files) {
        QFile file(path);
        // A file that cannot be read still gets an entry, an empty one, so the later songs keep
        // their index.
        songs << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return songs;
}

// Records the station with tunecatch-record's command in this process until it closes.
int record(IcyServer &server, const QString &music, const QString &userDb, const QStringList &flags)
{
    const QString url = server.url();
    StationRecording::Options defaults;
    defaults.musicFolder = music;
    defaults.minimumSeconds = 5;
    // With no reconnect, the server closing the connection ends the command, which is what the
    // wait below relies on.
    defaults.reconnect = false;
    RecordCommandLine line = RecordCommandLine::parse(
        QStringList{"tunecatch-record"} + flags + QStringList{url}, defaults);
    // Negative results are this helper's own: -2 when the flags do not lead to a recording, -1
    // when it does not finish within 60 s. Otherwise the command's exit code is returned, and the
    // callers accept any that is not negative.
    if (line.action != RecordCommandLine::Action::Record)
        return -2;
    line.userDatabase = userDb;
    // Declared before the command, so these outlive it and it can write to them until it is
    // destroyed.
    QByteArray outBytes, errBytes;
    QTextStream out(&outBytes), err(&errBytes);
    RecordCommand command(line, &out, &err, false);
    QSignalSpy finished(&command, &RecordCommand::finished);
    command.start();
    if (!finished.wait(60000))
        return -1;
    return finished.first().at(0).toInt();
}
} // namespace

class TestLearnedCuts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }
    void recorderLearnsAndKeepsTheOffset_data();
    void recorderLearnsAndKeepsTheOffset();
    void crossfadedStationKeepsItsGivenOffset();
    void commandLine_data();
    void commandLine();

private:
    QTemporaryDir dir;
};

void TestLearnedCuts::recorderLearnsAndKeepsTheOffset_data()
{
    // Seconds from a title to its song's boundary, with the sign the learned offset must have:
    // positive when the title comes first.
    QTest::addColumn<double>("early");
    QTest::newRow("titles 3 s early") << 3.0;
    QTest::newRow("titles 4 s late") << -4.0;
}

// tunecatch-record with --adjust-cuts on a loopback station: after three titles every kept
// song's first and last sound lies within 100 ms of the song's own; what it learned is in
// user.db, and the next run (a restart) cuts right from the first title on.
void TestLearnedCuts::recorderLearnsAndKeepsTheOffset()
{
    QFETCH(double, early);
    QList<double> titles;
    Station station;
    QVERIFY(load(station, songsWithGaps(early, &titles)));
    QCOMPARE(station.songs.size(), songCount);
    // The same station at the same address for both runs.
    IcyServer server;
    server.setResponse(QByteArray(), reply(station, titles));
    server.setPacing(16000, 5);
    server.setCloseWhenDone(true);
    // Outside the loop, so the second run finds what the first one learned. The row's name in the
    // path keeps the two rows from sharing a database.
    const QString userDb = dir.filePath(QString("%1/user.db").arg(QTest::currentDataTag()));

    for (int run = 0; run < 2; ++run) {
        // A folder for each run, as keptSongs() collects every MP3 below the one it is given.
        const QString music =
            dir.filePath(QString("%1/music%2").arg(QTest::currentDataTag()).arg(run));
        const int exit = record(server, music, userDb, {"--adjust-cuts", "--silence-search", "1"});
        QVERIFY2(exit >= 0, QByteArray::number(exit));
        const QList<QByteArray> songs = keptSongs(music);
        // Joined in stream order, the files must equal the audio sent, so a cut may neither lose
        // nor repeat a byte. A stream of 10000 bytes would be compared up to 6 * 1600 = 9600.
        QCOMPARE(songs.size(), songCount);
        // The server sends whole intervals: the last part of one is not sent.
        QCOMPARE(songs.join(), station.mp3.left(station.mp3.size() / metaInt * metaInt));

        const CutOffset kept = CutOffsets(userDb).offset("address:" + server.url());
        // The estimate is worked out again from the stored finds, so this checks what a later run
        // can start from.
        const std::optional<double> learned = CutOffsetLearner(kept.finds).estimate();
        QVERIFY(learned.has_value());
        QVERIFY2(qAbs(*learned - early) < 0.5, QByteArray::number(*learned));

        // The first run has no offset until enough finds are in, so its earlier cuts are not
        // judged. The second starts at 1 and not 0, because the first file begins with the stream
        // rather than at a cut, and the loop also reads song i - 1.
        const int firstLearned = run == 0 ? CutOffsetLearner::neededFinds : 1;
        const QList<double> starts = startTimes(station, songs);
        QVERIFY(!starts.contains(-1));
        for (int i = firstLearned; i < songCount; ++i) {
            // The last song has no next start; 1e9 lies beyond any stream here and leaves its end
            // open.
            const double end = i + 1 < songCount ? starts.at(i + 1) : 1e9;
            const QPair<double, double> mine = soundIn(station, starts.at(i), end);
            const QPair<double, double> before = soundIn(station, starts.at(i - 1), starts.at(i));
            const QByteArray what =
                "run " + QByteArray::number(run) + " song " + QByteArray::number(i) +
                ": sounds from " + QByteArray::number(mine.first) + " (song " +
                QByteArray::number(station.songs.at(i).first) + "), the one before ends " +
                QByteArray::number(before.second) + " (song " +
                QByteArray::number(station.songs.at(i - 1).second) + ")";
            // Both sides of the cut are checked. A cut anywhere in the silence passes; one 0.2 s
            // into song i would make its first sound 0.2 s late, and one before the end of song i
            // - 1 would put that song's tail at the front of this file.
            QVERIFY2(qAbs(mine.first - station.songs.at(i).first) <= tolerance, what);
            QVERIFY2(qAbs(before.second - station.songs.at(i - 1).second) <= tolerance, what);
        }
    }
}

// Songs that crossfade: tunecatch-record --cut-offset 1 learns nothing from them and starts
// every song a second after its title (at the frame nearest it), never further into a song.
void TestLearnedCuts::crossfadedStationKeepsItsGivenOffset()
{
    QList<double> titles, boundaries;
    Station station;
    QVERIFY(load(station, crossfadedSongs(&titles, &boundaries)));
    IcyServer server;
    server.setResponse(QByteArray(), reply(station, titles));
    server.setPacing(16000, 5);
    server.setCloseWhenDone(true);
    const QString userDb = dir.filePath("crossfade/user.db");
    const QString music = dir.filePath("crossfade/music");
    QVERIFY(record(server, music, userDb, {"--cut-offset", "1", "--silence-search", "2"}) >= 0);
    const QList<QByteArray> songs = keptSongs(music);
    // One file for each title, and one for the audio before the first title. That is why title i
    // belongs to starts.at(i + 1) below.
    QCOMPARE(songs.size(), titles.size() + 1);
    // Crossfades must leave nothing in the database, or a later run could learn an offset from
    // them.
    QVERIFY(CutOffsets(userDb).offset("address:" + server.url()).finds.isEmpty());
    const QList<double> starts = startTimes(station, songs);
    // Cuts fall between MP3 frames, so the times below are compared with a margin of two frames.
    const double frame = double(frameSamples) / PcmFixture::rate;
    for (int i = 0; i < titles.size(); ++i) {
        // The title reaches the recorder after the metadata block nearest its second.
        const double sent =
            std::max(1L, std::lround(titles.at(i) * 16000 / metaInt)) * metaInt / 16000.0;
        const QByteArray what = "cut " + QByteArray::number(starts.at(i + 1)) + " title " +
                                QByteArray::number(sent) + " boundary " +
                                QByteArray::number(boundaries.at(i));
        // The offset counts from when the title was sent, not from its nominal time: a title at
        // 3.04 s rounds to 30 blocks, is sent at 3.0 s and must cut at 4.0 s.
        QVERIFY2(qAbs(starts.at(i + 1) - (sent + 1.0)) <= 2 * frame, what);
        QVERIFY2(qAbs(starts.at(i + 1) - boundaries.at(i)) <= 1.0 + 0.5 + 0.05 + 2 * frame, what);
    }
}

void TestLearnedCuts::commandLine_data()
{
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("adjust");
    QTest::addColumn<double>("offset"); // NaN: none
    const double none = qQNaN();
    QTest::newRow("neither") << QStringList{} << true << false << none;
    QTest::newRow("--adjust-cuts") << QStringList{"--adjust-cuts"} << true << true << none;
    QTest::newRow("--cut-offset early")
        << QStringList{"--cut-offset", "3.2"} << true << true << 3.2;
    // The value starts with a dash and must still be read as a number, not as another flag.
    QTest::newRow("--cut-offset late") << QStringList{"--cut-offset", "-4"} << true << true << -4.0;
    QTest::newRow("--cut-offset out of range")
        << QStringList{"--cut-offset", "11"} << false << false << none;
    QTest::newRow("--cut-offset no number")
        << QStringList{"--cut-offset", "soon"} << false << false << none;
    // Qt reads "nan" as a valid double, so it takes more than a check for a number to refuse it.
    QTest::newRow("--cut-offset nan")
        << QStringList{"--cut-offset", "nan"} << false << false << none;
    // An offset switches adjusting on by itself, as the rows above show, so it contradicts this
    // flag.
    QTest::newRow("--cut-offset with --no-adjust-cuts")
        << QStringList{"--cut-offset", "1", "--no-adjust-cuts"} << false << false << none;
    QTest::newRow("both switches")
        << QStringList{"--adjust-cuts", "--no-adjust-cuts"} << false << false << none;
}

void TestLearnedCuts::commandLine()
{
    QFETCH(QStringList, flags);
    QFETCH(bool, ok);
    QFETCH(bool, adjust);
    QFETCH(double, offset);
    const RecordCommandLine line = RecordCommandLine::parse(
        QStringList{"tunecatch-record"} + flags + QStringList{"http://127.0.0.1:9/"}, {});
    // A refused command line shows as an action other than Record; its options are then not looked
    // at, so the last two columns of those rows have no effect.
    QCOMPARE(line.action == RecordCommandLine::Action::Record, ok);
    if (!ok)
        return;
    QCOMPARE(line.options.record.adjustCuts, adjust);
    // NaN is not equal even to itself, so the column's "none" has to be tested with qIsNaN.
    QCOMPARE(line.options.cutOffset.has_value(), !qIsNaN(offset));
    if (line.options.cutOffset)
        QCOMPARE(*line.options.cutOffset, offset);
}

// Needs no display, but still provides the application object for the event loop that record()
// waits in.
QTEST_GUILESS_MAIN(TestLearnedCuts)
#include "tst_learnedcuts.moc"
