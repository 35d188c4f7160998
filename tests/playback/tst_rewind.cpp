#include "engine/audioengine.h"
#include "playback/audiodecoder.h"
#include "playback/player.h"
#include "playback/sessionclock.h"
#include "tests/support/icyserver.h"
#include "tests/support/soundoutput.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Pause and rewind through the player, on a station that sends faster than real time into the
// null sink: the PCM handed to the sound device is compared with the station's bytes decoded in
// one go. After a pause the sound goes on exactly where it stopped; a move lands on the audio of
// that time; a pause longer than the buffer drops its oldest audio and says so; a reconnect
// while paused goes on in the same buffer; and with the buffer off nothing of this happens.
class TestRewind : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pausedThenPlayedGoesOnWhereItPaused();
    void movesWithinTheBuffer();
    void pauseLongerThanTheBufferDropsTheOldest();
    void reconnectWhilePausedKeepsTheBuffer();
    void withoutBufferPauseDoesNothing();
    void previousSongIsSavedFromTheBuffer();

private:
    QTemporaryDir work;
    QByteArray sweep;
    QByteArray reference;
};

namespace
{

constexpr int bytesPerSecond = 44100 * 4;
constexpr int frameBytes = 1152 * 4;

// A rising tone, so that no stretch of its PCM repeats.
QByteArray sweepMp3(const QString &folder, int seconds)
{
    const QString wav = folder + "/sweep.wav";
    const QString mp3 = folder + "/sweep.mp3";
    if (QProcess::execute("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", wav, "synth",
                                  QString::number(seconds), "sine", "200-5000", "vol", "0.5"}) != 0)
        return {};
    if (QProcess::execute("lame", {"--quiet", "-b", "128", "--cbr", wav, mp3}) != 0)
        return {};
    QFile f(mp3);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray decodeAll(const QByteArray &mp3)
{
    const std::unique_ptr<AudioDecoder> decoder = makeDecoder(Codec::Mp3);
    decoder->feed(QByteArrayView(mp3));
    QByteArray out;
    QByteArray pcm;
    for (;;) {
        const AudioDecoder::Status status = decoder->decode(&pcm, 65536);
        if (status == AudioDecoder::Output)
            out.append(pcm);
        else if (status == AudioDecoder::NeedMore)
            break;
    }
    return out;
}

// What the player handed to the sound device, less what a pause took back unheard, at volume 0.
struct Heard {
    explicit Heard(Player &player)
    {
        // The output's own volume, which the PCM handed to it does not show: the sweep stays
        // out of the captures of other tests that play into the same sink meanwhile.
        player.setVolume(0);
        player.setPcmTap([this](QByteArrayView handed, qint64 takenBack) {
            if (takenBack > 0)
                pcm.chop(qsizetype(takenBack));
            pcm.append(handed.data(), handed.size());
        });
    }
    QByteArray pcm;
};

// Where a stretch of PCM heard after a move is found in the station's own decode, looked for
// around where it should be. The decoder starts anew at a frame there, so its first frames
// (the bit reservoir, the decoder's delay) are left out.
qint64 foundAt(const QByteArray &reference, const QByteArray &after, qint64 expected)
{
    const QByteArray window = after.mid(4 * frameBytes, bytesPerSecond / 10);
    if (window.size() < bytesPerSecond / 10)
        return -1;
    const qint64 from = qMax<qint64>(0, expected - 2 * frameBytes);
    const qint64 at = reference.indexOf(window, qsizetype(from));
    return at < 0 ? -1 : at - 4 * frameBytes;
}

QByteArray stationBody(const QByteArray &audio, const QMap<int, QByteArray> &titles = {})
{
    return IcyServer::icyHeader(8192) + IcyServer::body(IcyServer::split(audio, 8192, titles));
}

// A loopback station sending the audio at chunk bytes every interval (by default about ten
// times real time), and a player on it buffering minutes (0: no buffer).
struct Station {
    Station(const QByteArray &audio, const QString &cache, int minutes, int chunk = 16384,
            int interval = 100, SessionClock *clock = nullptr)
        : player(nullptr, clock), heard(player)
    {
        server.setReplies({{stationBody(audio), false}});
        server.setPacing(chunk, interval);
        if (minutes > 0)
            player.setBufferMinutes(minutes, cache);
    }
    IcyServer server;
    Player player;
    Heard heard;
};

} // namespace

void TestRewind::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    sweep = sweepMp3(work.path(), 80);
    QVERIFY(!sweep.isEmpty());
    reference = decodeAll(sweep);
    QVERIFY(reference.size() > 79 * bytesPerSecond);
}

void TestRewind::pausedThenPlayedGoesOnWhereItPaused()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    Station station(sweep, work.path() + "/cache", 10);
    Player &player = station.player;
    Heard &heard = station.heard;
    QSignalSpy pausedSpy(&player, &Player::pausedChanged);
    player.startStream(station.server.url());
    QVERIFY(player.isBuffered());
    QTRY_VERIFY_WITH_TIMEOUT(heard.pcm.size() > 3 * bytesPerSecond, 10000);

    player.pause();
    QVERIFY(player.isPaused());
    QCOMPARE(pausedSpy.count(), 1);
    // Silent at once, and the station is received on.
    QVERIFY(!player.output());
    const qint64 atPause = heard.pcm.size();
    const double heardAtPause = player.heardSeconds();
    QTRY_VERIFY_WITH_TIMEOUT(player.secondsBehindLive() >= 10, 10000);
    QCOMPARE(heard.pcm.size(), atPause);
    QCOMPARE(player.heardSeconds(), heardAtPause);

    player.play();
    QVERIFY(!player.isPaused());
    QTRY_VERIFY_WITH_TIMEOUT(heard.pcm.size() > atPause + 4 * bytesPerSecond, 10000);
    // Behind live by what the pause lasted, give or take the sound device's buffer.
    QVERIFY2(player.secondsBehindLive() >= 8,
             qPrintable(QString::number(player.secondsBehindLive())));
    player.stopStream();
    QVERIFY(!player.isBuffered());
    QVERIFY(heard.pcm.size() <= reference.size());
    QVERIFY2(heard.pcm == reference.left(heard.pcm.size()),
             qPrintable(QStringLiteral("%1 bytes heard, the first difference at %2")
                            .arg(heard.pcm.size())
                            .arg([&] {
                                qsizetype i = 0;
                                while (i < heard.pcm.size() && heard.pcm[i] == reference[i])
                                    ++i;
                                return i;
                            }())));
}

void TestRewind::movesWithinTheBuffer()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    Station station(sweep, work.path() + "/cache", 10);
    Player &player = station.player;
    Heard &heard = station.heard;
    player.startStream(station.server.url());
    QTRY_VERIFY_WITH_TIMEOUT(heard.pcm.size() > 2 * bytesPerSecond, 10000);
    player.pause();
    QTRY_VERIFY_WITH_TIMEOUT(player.secondsBehindLive() >= 30, 20000);
    player.play();

    const struct {
        const char *what;
        double by;
    } moves[] = {{"forward 15 s", 15},
                 {"back 15 s", -15},
                 {"back 15 s before the start", -15},
                 {"live", 1000}};
    for (const auto &move : moves) {
        const double before = player.heardSeconds();
        QSignalSpy moved(&player, &Player::moved);
        // The move hands the new place's first PCM out at once.
        const qint64 from = heard.pcm.size();
        if (move.by > 100)
            player.goLive();
        else
            player.seekBy(move.by);
        QCOMPARE(moved.count(), 1);
        const double after = moved.at(0).at(0).toDouble();
        const double want = move.by > 100 ? player.receivedSeconds()
                                          : qBound(0.0, before + move.by, player.receivedSeconds());
        // On a frame start at most a fifth of a second and a frame before the time asked.
        QVERIFY2(
            after <= want + 0.01 && after >= want - 0.25,
            qPrintable(QStringLiteral("%1: %2 s, asked %3 s").arg(move.what).arg(after).arg(want)));
        QTRY_VERIFY_WITH_TIMEOUT(heard.pcm.size() > from + bytesPerSecond, 10000);
        const qint64 expected = qRound64(after * 44100) * 4;
        const qint64 at = foundAt(reference, heard.pcm.mid(from), expected);
        QVERIFY2(at >= 0 && qAbs(at - expected) <= 2 * frameBytes,
                 qPrintable(QStringLiteral("%1: found at %2, expected %3")
                                .arg(move.what)
                                .arg(at)
                                .arg(expected)));
        if (move.by > 100) {
            QVERIFY2(player.secondsBehindLive() < 3,
                     qPrintable(QString::number(player.secondsBehindLive())));
        }
    }
    player.stopStream();
}

void TestRewind::pauseLongerThanTheBufferDropsTheOldest()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    Station station(sweep, work.path() + "/cache", 1, 32768, 50);
    Player &player = station.player;
    Heard &heard = station.heard;
    QSignalSpy problems(&player, &Player::problem);
    player.startStream(station.server.url());
    QTRY_VERIFY_WITH_TIMEOUT(heard.pcm.size() > bytesPerSecond, 10000);
    player.pause();
    QTRY_VERIFY_WITH_TIMEOUT(player.receivedSeconds() > 70, 20000);
    QCOMPARE(problems.count(), 1);
    QVERIFY(problems.at(0).at(0).toString().contains("oldest audio"));
    const RollingBuffer *buffer = player.rollingBuffer();
    QVERIFY(buffer->startSeconds() > 9);
    QVERIFY(buffer->endSeconds() - buffer->startSeconds() <= 60);
    // It plays on from the oldest audio left.
    QCOMPARE(player.heardSeconds(), buffer->startSeconds());
    const double start = buffer->startSeconds();
    const qint64 from = heard.pcm.size();
    player.play();
    QTRY_VERIFY_WITH_TIMEOUT(heard.pcm.size() > from + bytesPerSecond, 10000);
    const qint64 expected = qRound64(start * 44100) * 4;
    const qint64 at = foundAt(reference, heard.pcm.mid(from), expected);
    QVERIFY2(at >= 0 && qAbs(at - expected) <= 2 * frameBytes,
             qPrintable(QStringLiteral("found at %1, expected %2").arg(at).arg(expected)));
    QCOMPARE(problems.count(), 1);
}

void TestRewind::reconnectWhilePausedKeepsTheBuffer()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    const QByteArray first = sweep.left(8192 * 40);
    const QByteArray second = sweep.mid(8192 * 40, 8192 * 40);
    ManualClock clock;
    Station station(first, work.path() + "/cache", 10, 16384, 50, &clock);
    IcyServer &server = station.server;
    server.setReplies({{stationBody(first), true}, {stationBody(second), false}});
    Player &player = station.player;
    player.setReconnectBaseDelay(100);
    Heard &heard = station.heard;
    QSignalSpy reconnecting(&player, &Player::reconnecting);
    player.startStream(station.server.url());
    QTRY_VERIFY_WITH_TIMEOUT(heard.pcm.size() > bytesPerSecond, 10000);
    player.pause();
    QVERIFY(reconnecting.wait(20000));
    const double heardAtPause = player.heardSeconds();
    const qint64 held = player.rollingBuffer()->end();
    QCOMPARE(held, first.size());
    clock.advance(100);
    QTRY_VERIFY_WITH_TIMEOUT(player.rollingBuffer()->end() > held + 16000 * 10, 20000);
    QCOMPARE(server.connections, 2);
    QVERIFY(player.isPaused());
    QCOMPARE(player.rollingBuffer()->start(), qint64(0));
    QCOMPARE(player.rollingBuffer()->read(0, held), first.left(held));
    QCOMPARE(player.rollingBuffer()->read(held, 16000 * 10), second.left(16000 * 10));
    QCOMPARE(player.heardSeconds(), heardAtPause);
    // The sound goes on where it paused, in the buffer of both connections.
    const qint64 atPlay = heard.pcm.size();
    player.play();
    QTRY_VERIFY_WITH_TIMEOUT(heard.pcm.size() > atPlay + bytesPerSecond, 10000);
    QVERIFY(heard.pcm == reference.left(heard.pcm.size()));
}

void TestRewind::withoutBufferPauseDoesNothing()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    Station station(sweep, QString(), 0);
    Player &player = station.player;
    Heard &heard = station.heard;
    player.startStream(station.server.url());
    QVERIFY(!player.isBuffered());
    QTRY_VERIFY_WITH_TIMEOUT(heard.pcm.size() > bytesPerSecond, 10000);
    player.pause();
    player.seekBy(-15);
    QVERIFY(!player.isPaused());
    QVERIFY(player.output());
    QCOMPARE(player.secondsBehindLive(), 0.0);
    const qint64 size = heard.pcm.size();
    QTRY_VERIFY_WITH_TIMEOUT(heard.pcm.size() > size + bytesPerSecond, 10000);
    QVERIFY(heard.pcm == reference.left(heard.pcm.size()));
}

// Through the engine, as the window's Save previous song does: the song before the one heard,
// over by then, is saved from the buffer as the stream's bytes between its titles.
void TestRewind::previousSongIsSavedFromTheBuffer()
{
    SKIP_WITHOUT_SOUND_OUTPUT();
    const QMap<int, QByteArray> titles{
        {0, "Band - First"}, {20, "Band - Second"}, {40, "Band - Third"}};
    IcyServer server;
    server.setReplies({{stationBody(sweep, titles), false}});
    server.setPacing(16384, 100);
    QTemporaryDir music;
    AudioEngine engine;
    engine.setFolder(music.path());
    engine.setMinimumSeconds(5);
    engine.setVolume(0);
    engine.setBufferMinutes(10);
    QSignalSpy heard(&engine, &AudioEngine::heardTitleChanged);
    QSignalSpy kept(&engine, &AudioEngine::songKept);
    QSignalSpy problems(&engine, &AudioEngine::problem);
    // Before any song is over there is nothing to save.
    engine.startStream(server.url(), QStringLiteral("Demo FM"));
    QTRY_VERIFY_WITH_TIMEOUT(heard.count() >= 1, 10000);
    engine.savePreviousSong();
    QTRY_COMPARE_WITH_TIMEOUT(problems.count(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(heard.count() >= 3, 30000);
    QCOMPARE(heard.at(2).at(0).toString(), QStringLiteral("Band - Third"));
    engine.savePreviousSong();
    QTRY_COMPARE_WITH_TIMEOUT(kept.count(), 1, 10000);
    QCOMPARE(kept.at(0).at(2).toString(), QStringLiteral("Band - Second"));
    QFile file(kept.at(0).at(3).toString());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Titles come in the metadata after runs 0, 20 and 40: the song is runs 21 to 40.
    QVERIFY(file.readAll() == sweep.mid(21 * 8192, 20 * 8192));
    engine.stopStream();
    engine.shutDown();
}

QTEST_MAIN(TestRewind)
#include "tst_rewind.moc"
