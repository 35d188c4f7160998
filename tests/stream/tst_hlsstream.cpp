/*
 * Runs HlsStream end to end against local servers and checks what it hands out: states, problems,
 * titles and ADTS audio. One nginx serves live lists from two ffmpeg encoders, one tone each, plus
 * lists the tests write; ScriptedHls stands in where a list has to change with each request. A
 * typical test connects a Recorder to a stream, calls connectToUrl, spins the event loop with QTRY
 * macros until enough frames came or the stream stopped, and then examines the recording. The
 * encoders and nginx are shared by all tests, so they start in initTestCase. HlsTitle,
 * HlsSequenceKeeper and the playlist recognition are also tested directly, without a network.
 */
#include "media/adtsframe.h"
#include "playback/audiodecoder.h"
#include "stream/hlsdemuxer.h"
#include "stream/hlsplaylist.h"
#include "stream/hlsstream.h"
#include "stream/hlstitle.h"
#include "tests/support/nginxserver.h"
#include "tests/support/testcerts.h"
#include "tests/support/testmedia.h"
#include "tests/support/testmode.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

extern "C" {
#include <libavformat/avformat.h>
}

#include <cmath>
#include <memory>

using State = StationStream::State;

namespace
{

// What a stream handed out, in order.
struct Recorder {
    // Every state in the order it was reported, repeats included, so that tests can compare
    // sequences and count how often Stopped came.
    QList<State> states;
    QStringList problems;
    QStringList titles;
    // All frames joined without separators. adtsFrames() finds the borders again, which also shows
    // whether a frame was cut or bytes were lost between two of them.
    QByteArray audio;
    int frames = 0;

    // The slots write into this very object, so a copy of a Recorder receives nothing more. The
    // stream is the context of each connection: they end with it, and what was recorded can still
    // be read after the stream is deleted, as closeInsideASignal does.
    explicit Recorder(HlsStream *stream)
    {
        QObject::connect(stream, &HlsStream::changedState, stream,
                         [this](State s) { states << s; });
        QObject::connect(stream, &HlsStream::problem, stream,
                         [this](const QString &m) { problems << m; });
        QObject::connect(stream, &HlsStream::titleChanged, stream,
                         [this](const QString &t) { titles << t; });
        QObject::connect(stream, &HlsStream::newFrame, stream,
                         [this](const char *data, qint64 len) {
                             // The bytes are copied here, so data needs to be valid only while the
                             // signal is being delivered.
                             audio.append(data, len);
                             ++frames;
                         });
    }
    // Looks at the last state alone. The waiting loops use it as a way out, so that a stream that
    // failed early ends the wait at once and the checks after it can show the reported problem
    // instead of a bare timeout.
    bool stopped() const { return !states.isEmpty() && states.last() == StationStream::Stopped; }
};

// The ADTS frames of bytes; every byte must belong to one.
QList<AdtsFrame::Frame> adtsFrames(const QByteArray &bytes, qint64 *covered)
{
    AdtsFrame::FrameScanner scanner;
    QList<AdtsFrame::Frame> frames;
    // The whole input is fed in one piece and then declared complete, so that the scanner need not
    // hold back a last frame while it waits for the bytes after it.
    scanner.feed(bytes.constData(), bytes.size());
    scanner.finish();
    *covered = 0;
    AdtsFrame::Frame frame;
    // Only the lengths of found frames are summed. Bytes between frames or a cut frame at the end
    // are missing from the sum, so callers compare *covered with the input size to prove that
    // nothing but whole frames is there.
    while (scanner.next(&frame)) {
        *covered += frame.length;
        frames << frame;
    }
    return frames;
}

// Decodes ADTS bytes to 16-bit PCM; the format found goes to *format.
QByteArray decodeAac(const QByteArray &adts, AudioFormat *format)
{
    // If no decoder can be made, the result is empty and *format keeps the value the caller gave
    // it.
    std::unique_ptr<AudioDecoder> decoder = makeDecoder(Codec::Aac);
    if (!decoder->isValid())
        return {};
    decoder->feed(adts);
    QByteArray pcm, out;
    for (;;) {
        // Takes at most 64 KiB a round. All input was fed before, so NeedMore means that it is
        // used up and ends the loop. Output adds to the result, and any other status just leads to
        // the next round.
        const AudioDecoder::Status status = decoder->decode(&out, 1 << 16);
        if (status == AudioDecoder::NeedMore)
            break;
        if (status == AudioDecoder::Output)
            pcm += out;
    }
    *format = decoder->format();
    return pcm;
}

// The tone's frequency from the first channel's rising zero crossings, and its level.
double toneFrequency(const QByteArray &pcm, const AudioFormat &format, double *rms)
{
    const auto *s = reinterpret_cast<const qint16 *>(pcm.constData());
    // Counts sample frames, one sample of every channel each. The samples are interleaved, so
    // index i * channels below always lands on the first channel.
    const qsizetype n = pcm.size() / format.bytesPerFrame();
    // The encoder's start-up frames are left out.
    const qsizetype from = qMin<qsizetype>(n, format.sampleRate / 4);
    // A sine goes from negative to non-negative once a period, so crossings divided by seconds is
    // the frequency. Three seconds at 44100 Hz have 132300 samples; 11025 are skipped, 121274 are
    // compared, and 1210 crossings give 1210 * 44100 / 121274, about 440 Hz.
    int crossings = 0;
    double sum = 0;
    for (qsizetype i = from + 1; i < n; ++i) {
        const qint16 a = s[(i - 1) * format.channels];
        const qint16 b = s[i * format.channels];
        if (a < 0 && b >= 0)
            ++crossings;
        sum += double(b) * b;
    }
    // The number of rounds the loop made. Input no longer than the skipped quarter second gives -1
    // here, and both results then become 0 instead of a division by zero or a negative count.
    const qsizetype used = n - from - 1;
    *rms = used > 0 ? std::sqrt(sum / used) : 0;
    return used > 0 ? crossings * double(format.sampleRate) / used : 0;
}

// Everything a closed stream could still hand out has come: its demuxer finished and what it
// posted before was delivered.
bool settled()
{
    // The order matters: the demuxer may post until it has finished, so delivering first could
    // miss its last events. False means that a demuxer was still running after 20 seconds.
    const bool finished = HlsDemuxer::waitForRetired(20000);
    QCoreApplication::sendPostedEvents();
    return finished;
}

quint16 freePort()
{
    // Port 0 lets the system choose. The probe closes when the function returns, which is what
    // allows nginx to bind the same number afterwards. If listening failed, the result is 0.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

// The fixture shared by all tests: one web server, its certificates and the running encoders.
// Tests write their own lists under names or folders of their own below nginx.root(), because
// "low" and "high" are being rewritten by the encoders all the time.
class TestHlsStream : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void liveStreamIsAdtsOfTheTone();
    void masterPicksHighestAudioBandwidth_data();
    void masterPicksHighestAudioBandwidth();
    void refusesAddressesOtherThanWeb_data();
    void refusesAddressesOtherThanWeb();
    void closeEndsABlockedRead();
    void silentServerFailsAfterStallTimeout();
    void pausedStreamHoldsBack();
    void stalledPlaylistIsADrop();
    void httpsChecksTheCertificate_data();
    void httpsChecksTheCertificate();
    void titleOfPackedAudio();
    void titlesOfTimedId3InTransportStream();
    void titleFromId3_data();
    void titleFromId3();
    void recognisesPlaylists_data();
    void recognisesPlaylists();
    void closeInsideASignal();
    void hostilePlaylists_data();
    void hostilePlaylists();
    void titleEncodingAndPlayingFirst_data();
    void titleEncodingAndPlayingFirst();
    void segmentsOnceAcrossSequenceJumps_data();
    void segmentsOnceAcrossSequenceJumps();
    void sequenceKeeper_data();
    void sequenceKeeper();

private:
    bool startEncoder(const QString &folder, int frequency, const QString &bitrate);
    bool waitForSegments(const QString &folder, int count);
    // The path goes without a leading slash; it is also the path below nginx.root().
    QString address(const QString &path) const { return nginx.url() + u'/' + path; }

    NginxServer nginx;
    QTemporaryDir certs;
    quint16 tlsPort = 0;
    // Held by pointer because a QProcess can be neither copied nor moved, while the vector grows.
    // They have to run for as long as tests read the live lists.
    std::vector<std::unique_ptr<QProcess>> encoders;
};

// The folder lies below the web root, so what the encoder writes there is served at once. A
// process that did not start is destroyed with p and never gets into encoders, so cleanupTestCase
// meets only started ones.
bool TestHlsStream::startEncoder(const QString &folder, int frequency, const QString &bitrate)
{
    const QString dir = nginx.root() + u'/' + folder;
    QDir().mkpath(dir);
    auto p = std::make_unique<QProcess>();
    if (!TestMedia::startLiveHls(p.get(), dir, frequency, bitrate))
        return false;
    encoders.push_back(std::move(p));
    return true;
}

// Waits on the files in the folder, without going through the web server.
bool TestHlsStream::waitForSegments(const QString &folder, int count)
{
    return TestMedia::waitForLiveHls(nginx.root() + u'/' + folder, count);
}

// The order is fixed by what each step needs: the certificates and the port are named in the nginx
// configuration, and nginx has to run before a test asks for a list. A failure here makes Qt Test
// skip all the tests.
void TestHlsStream::initTestCase()
{
    // A CA the stream is told to trust, one it is not, and a server certificate of the first.
    QString error;
    const QString d = certs.path();
    QVERIFY2(TestCerts::makeCa(d, "trusted", &error), qPrintable(error));
    QVERIFY2(TestCerts::makeCa(d, "other", &error), qPrintable(error));
    QVERIFY2(TestCerts::makeServerCertificate(d, "trusted", &error), qPrintable(error));
    tlsPort = freePort();
    // The empty types block switches off the mapping from file endings, so that default_type
    // decides the content type of lists. Cache-Control keeps answers from being reused, as a live
    // list changes under the same address.
    const QString directives =
        QStringLiteral(
            "    listen 127.0.0.1:%1 ssl;\n"
            "    ssl_certificate %2/server.pem;\n    ssl_certificate_key %2/server.key;\n"
            "    location ~ \\.m3u8$ { types { } default_type application/vnd.apple.mpegurl;"
            " add_header Cache-Control no-cache; }\n"
            "    location = /stalled { return 200 \"\"; }\n")
            .arg(tlsPort)
            .arg(d);
    QVERIFY2(nginx.start(directives), qPrintable(nginx.errorText()));
    QVERIFY(startEncoder("low", 440, "64k"));
    QVERIFY(startEncoder("high", 880, "128k"));
    // Waiting for three segments in each folder means that a test which connects right away finds
    // a list that can be played.
    QVERIFY(waitForSegments("low", 3));
    QVERIFY(waitForSegments("high", 3));
}

// The encoders are live and do not end by themselves, so they are killed. Waiting for each one
// makes sure that it is gone before its QProcess is destroyed and the folder it writes to is
// removed.
void TestHlsStream::cleanupTestCase()
{
    for (auto &p : encoders) {
        p->kill();
        p->waitForFinished(5000);
    }
}

// Checks the audio at three levels: every byte belongs to an ADTS frame, every header says 44100
// Hz and AAC-LC (object type 2), and the decoded sound is the 440 Hz tone at an audible level. The
// last one catches frames that are well formed but wrong in content or order.
void TestHlsStream::liveStreamIsAdtsOfTheTone()
{
    HlsStream stream;
    Recorder rec(&stream);
    stream.connectToUrl(QUrl(address("low/index.m3u8")));
    // About three seconds of audio: 44100 / 1024 frames a second.
    QTRY_VERIFY_WITH_TIMEOUT(rec.frames >= 130 || rec.stopped(), 30000);
    QVERIFY2(rec.problems.isEmpty(), qPrintable(rec.problems.join('\n')));
    // Only the first three states are compared, since more may have followed by the time enough
    // frames had come.
    QCOMPARE(rec.states.mid(0, 3), (QList<State>{StationStream::Connecting, StationStream::Playing,
                                                 StationStream::ReadingAudio}));
    stream.close();
    // No event loop runs between the two lines, so this also requires close() to report Stopped
    // before it returns.
    QCOMPARE(rec.states.last(), StationStream::Stopped);

    qint64 covered = 0;
    const QList<AdtsFrame::Frame> frames = adtsFrames(rec.audio, &covered);
    QCOMPARE(covered, qint64(rec.audio.size()));
    QVERIFY(frames.size() >= 130);
    for (const AdtsFrame::Frame &f : frames) {
        QCOMPARE(f.header.sampleRate, 44100);
        QCOMPARE(f.header.objectType(), 2);
    }
    AudioFormat format;
    const QByteArray pcm = decodeAac(rec.audio, &format);
    QCOMPARE(format.sampleRate, 44100);
    double rms = 0;
    const double frequency = toneFrequency(pcm, format, &rms);
    QVERIFY2(std::abs(frequency - 440) < 10, qPrintable(QString::number(frequency)));
    // A level in 16-bit sample units. Without it, near silence with a few stray crossings could
    // pass for a tone.
    QVERIFY2(rms > 1000, qPrintable(QString::number(rms)));
}

// Both orders are needed: a stream that simply took the first or the last variant would pass one
// row and fail the other. The two variants carry different tones, so the decoded frequency tells
// which one was played.
void TestHlsStream::masterPicksHighestAudioBandwidth_data()
{
    QTest::addColumn<QByteArray>("master");
    QTest::newRow("higher listed last")
        << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=70000,CODECS=\"mp4a.40.2\"\n"
                      "low/index.m3u8\n#EXT-X-STREAM-INF:BANDWIDTH=140000,CODECS=\"mp4a.40.2\"\n"
                      "high/index.m3u8\n");
    QTest::newRow("higher listed first")
        << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=140000,CODECS=\"mp4a.40.2\"\n"
                      "high/index.m3u8\n#EXT-X-STREAM-INF:BANDWIDTH=70000,CODECS=\"mp4a.40.2\"\n"
                      "low/index.m3u8\n");
}

void TestHlsStream::masterPicksHighestAudioBandwidth()
{
    QFETCH(QByteArray, master);
    // The last word of the row's name makes the file name, "higher listed last" giving
    // master-last.m3u8, so each row has a list of its own.
    const QString name = QStringLiteral("master-%1.m3u8")
                             .arg(QString::fromLatin1(QTest::currentDataTag()).split(u' ').last());
    nginx.addFile(name, master);
    // The request log holds the traffic of earlier tests too; only entries after this position
    // belong to this one.
    const qsizetype seen = nginx.requests().size();
    HlsStream stream;
    Recorder rec(&stream);
    stream.connectToUrl(QUrl(address(name)));
    QTRY_VERIFY_WITH_TIMEOUT(rec.frames >= 130 || rec.stopped(), 30000);
    QVERIFY2(rec.problems.isEmpty(), qPrintable(rec.problems.join('\n')));
    // The demuxer looks into a segment of every variant while it opens the master playlist;
    // once playing, only the chosen one is fetched.
    auto segments = [&](const QString &folder) {
        return nginx.requests().mid(seen).filter(u'/' + folder + u'/').filter(".ts").size();
    };
    // Both counts are taken once audio flows. Two further segments of "high" then prove that the
    // stream went on fetching, and an unchanged count for "low" proves that the other variant was
    // left alone during that time.
    const qsizetype low = segments("low");
    const qsizetype high = segments("high");
    QTRY_VERIFY_WITH_TIMEOUT(segments("high") >= high + 2 || rec.stopped(), 20000);
    QVERIFY(!rec.stopped());
    QCOMPARE(segments("low"), low);
    stream.close();
    AudioFormat format;
    const QByteArray pcm = decodeAac(rec.audio, &format);
    double rms = 0;
    const double frequency = toneFrequency(pcm, format, &rms);
    // The variant not wanted carries 440 Hz, so a tolerance of 20 Hz cannot confuse the two.
    QVERIFY2(std::abs(frequency - 880) < 20, qPrintable(QString::number(frequency)));
}

// A row with a playlist has that list served over http, and the address refused stands inside it.
// A row with an empty playlist uses named itself as the station's address. In both cases named has
// to turn up in the message.
void TestHlsStream::refusesAddressesOtherThanWeb_data()
{
    QTest::addColumn<QString>("playlist");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("named");
    const QByteArray head = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n"
                            "#EXT-X-MEDIA-SEQUENCE:0\n";
    QTest::newRow("segment names a file address")
        << "bad1.m3u8" << head + "#EXTINF:1.0,\nfile:///etc/passwd\n#EXT-X-ENDLIST\n"
        << "file:///etc/passwd";
    // The same address with the ending of a media file, so that a refusal that only looked at the
    // ending would not pass.
    QTest::newRow("segment names a file address of a media file")
        << "bad2.m3u8" << head + "#EXTINF:1.0,\nfile:///etc/passwd.ts\n#EXT-X-ENDLIST\n"
        << "file:///etc/passwd.ts";
    QTest::newRow("segment names another protocol")
        << "bad5.m3u8" << head + "#EXTINF:1.0,\nftp://127.0.0.1/x.ts\n#EXT-X-ENDLIST\n"
        << "ftp://127.0.0.1/x.ts";
    QTest::newRow("variant names a file address")
        << "bad3.m3u8"
        << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=70000\nfile:///etc/passwd\n")
        << "file:///etc/passwd";
    QTest::newRow("key names a file address")
        << "bad4.m3u8"
        << head + "#EXT-X-KEY:METHOD=AES-128,URI=\"file:///etc/passwd\"\n#EXTINF:1.0,\n"
                  "low/x.ts\n#EXT-X-ENDLIST\n"
        << "file:///etc/passwd";
    QTest::newRow("station address is a local path") << QString() << QByteArray() << "/etc/passwd";
    QTest::newRow("station address is a file address")
        << QString() << QByteArray() << "file:///etc/passwd";
}

void TestHlsStream::refusesAddressesOtherThanWeb()
{
    QFETCH(QString, playlist);
    QFETCH(QByteArray, body);
    QFETCH(QString, named);
    QUrl url;
    if (playlist.isEmpty()) {
        // fromUserInput turns an absolute local path into a file address, so both rows without a
        // playlist reach the stream as file URLs.
        url = QUrl::fromUserInput(named);
    } else {
        nginx.addFile(playlist, body);
        url = QUrl(address(playlist));
    }
    HlsStream stream;
    stream.setStallTimeout(10000);
    Recorder rec(&stream);
    stream.connectToUrl(url);
    QTRY_VERIFY_WITH_TIMEOUT(rec.stopped(), 20000);
    // No frame may come out, and the user gets exactly one message, even though a list may be read
    // before the forbidden address is found in it.
    QCOMPARE(rec.frames, 0);
    QCOMPARE(rec.problems.size(), 1);
    // Other protocols the demuxer refuses by itself before any open: its reason is told.
    const bool ownReason = !named.startsWith("ftp:");
    QVERIFY2(rec.problems[0].contains(named) &&
                 (!ownReason || rec.problems[0].contains("addresses can be played") !=
                                    rec.problems[0].contains("neither http nor https")),
             qPrintable(rec.problems[0]));
    QVERIFY(rec.states.contains(StationStream::ConnectFailed));
}

// Closes at two points: while the first answer is awaited and while audio is flowing. Each round
// makes a new stream and measures only the close() call itself.
void TestHlsStream::closeEndsABlockedRead()
{
    // A server that accepts and never answers: the demuxer blocks in its first read.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    for (const bool duringAudio : {false, true}) {
        HlsStream stream;
        Recorder rec(&stream);
        // A pending connection shows that the stream has reached the server. Nothing ever reads or
        // answers it, so the demuxer cannot get any further.
        stream.connectToUrl(
            duringAudio
                ? QUrl(address("low/index.m3u8"))
                : QUrl(QStringLiteral("http://127.0.0.1:%1/live.m3u8").arg(silent.serverPort())));
        if (duringAudio)
            QTRY_VERIFY_WITH_TIMEOUT(rec.frames > 0, 30000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections(), 10000);
        QElapsedTimer timer;
        timer.start();
        stream.close();
        // Generous: the bound catches a close that waits for the stall timeout (15 s).
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(rec.states.last(), StationStream::Stopped);
        QVERIFY(rec.problems.isEmpty());
        // Taken right after close(). settled() then lets the demuxer finish and delivers whatever
        // it had posted, and the counts must not have moved: a closed stream stays silent.
        const int frames = rec.frames;
        const qsizetype states = rec.states.size();
        QVERIFY(settled());
        QCOMPARE(rec.frames, frames);
        QCOMPARE(rec.states.size(), states);
    }
}

void TestHlsStream::silentServerFailsAfterStallTimeout()
{
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    HlsStream stream;
    // Kept short so that the test ends soon. The message gives whole seconds, so 1500 ms is
    // expected as "2 seconds".
    stream.setStallTimeout(1500);
    Recorder rec(&stream);
    stream.connectToUrl(
        QUrl(QStringLiteral("http://127.0.0.1:%1/live.m3u8").arg(silent.serverPort())));
    QTRY_VERIFY_WITH_TIMEOUT(rec.stopped(), 15000);
    // The full list of states: a server that never answered is a failed connection, and neither
    // Playing nor a second Stopped may appear.
    QCOMPARE(rec.states, (QList<State>{StationStream::Connecting, StationStream::ConnectFailed,
                                       StationStream::Stopped}));
    QCOMPARE(rec.problems.size(), 1);
    QVERIFY2(rec.problems[0].contains("did not answer for 2 seconds"), qPrintable(rec.problems[0]));
}

void TestHlsStream::pausedStreamHoldsBack()
{
    HlsStream stream;
    Recorder rec(&stream);
    stream.connectToUrl(QUrl(address("low/index.m3u8")));
    QTRY_VERIFY_WITH_TIMEOUT(rec.frames > 0, 30000);
    // The frame count is read right after pausing, with no event loop in between. The wait below
    // does run the loop, so a frame let through during the pause would show in the comparison.
    stream.setReadingPaused(true);
    const int frames = rec.frames;
    // The demuxer fills its queue from the segments listed, and then waits.
    QTRY_COMPARE_WITH_TIMEOUT(stream.queuedItems(), HlsStream::MaxQueuedPackets, 20000);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(rec.frames, frames);
    stream.setReadingPaused(false);
    // What was queued comes out at once, within the call.
    QVERIFY(rec.frames > frames);
    // More than the queue can hold has to come out, plus 20, so the frames cannot all stem from
    // the queue: the demuxer must have started reading again.
    QTRY_VERIFY_WITH_TIMEOUT(rec.frames > frames + HlsStream::MaxQueuedPackets + 20, 20000);
    QVERIFY(rec.problems.isEmpty());
    qint64 covered = 0;
    // No byte may be lost or doubled into a broken frame where the stream was halted and resumed.
    adtsFrames(rec.audio, &covered);
    QCOMPARE(covered, qint64(rec.audio.size()));
}

void TestHlsStream::stalledPlaylistIsADrop()
{
    // A live playlist that is no longer refreshed: its segments stay, no new one comes.
    QFile source(nginx.root() + "/low/index.m3u8");
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray frozen = source.readAll();
    frozen.replace("index", "../low/index");
    QDir().mkpath(nginx.root() + "/frozen");
    QDir low(nginx.root() + "/low");
    QByteArray playlist;
    for (const QByteArray &line : frozen.split('\n')) {
        if (line.endsWith(".ts")) {
            // Cuts off any folder in front of the name, so index5.ts, changed above to
            // ../low/index5.ts, becomes index5.ts again and points into the frozen folder. A line
            // without a slash is taken whole, since lastIndexOf gives -1.
            const QString name = QString::fromLatin1(line.mid(line.lastIndexOf('/') + 1));
            QVERIFY(QFile::copy(low.filePath(name), nginx.root() + "/frozen/" + name));
            playlist += name.toLatin1() + '\n';
        } else {
            playlist += line + '\n';
        }
    }
    nginx.addFile("frozen/index.m3u8", playlist);

    HlsStream stream;
    stream.setStallTimeout(2000);
    Recorder rec(&stream);
    stream.connectToUrl(QUrl(address("frozen/index.m3u8")));
    QTRY_VERIFY_WITH_TIMEOUT(rec.stopped(), 30000);
    QVERIFY(rec.frames > 0);
    QCOMPARE(rec.problems.size(), 1);
    QVERIFY2(rec.problems[0].contains("2 seconds"), qPrintable(rec.problems[0]));
    // Audio had already played, so the end counts as a drop. ConnectFailed is kept for streams
    // that never got that far.
    QVERIFY(!rec.states.contains(StationStream::ConnectFailed));
}

void TestHlsStream::httpsChecksTheCertificate_data()
{
    QTest::addColumn<QString>("ca");
    QTest::addColumn<bool>("plays");
    QTest::newRow("trusted") << "trusted.pem" << true;
    QTest::newRow("untrusted") << "other.pem" << false;
}

// The same server certificate is used in both rows; only the CA the stream is told to trust
// differs. The refused row must give no audio and one message, and counts as a failed connection.
void TestHlsStream::httpsChecksTheCertificate()
{
    QFETCH(QString, ca);
    QFETCH(bool, plays);
    HlsStream stream;
    stream.setCaFile(certs.path() + u'/' + ca);
    Recorder rec(&stream);
    stream.connectToUrl(QUrl(QStringLiteral("https://127.0.0.1:%1/low/index.m3u8").arg(tlsPort)));
    QTRY_VERIFY_WITH_TIMEOUT(rec.frames >= 20 || rec.stopped(), 30000);
    if (plays) {
        QVERIFY2(rec.problems.isEmpty(), qPrintable(rec.problems.join('\n')));
        QVERIFY(rec.frames >= 20);
    } else {
        QCOMPARE(rec.frames, 0);
        QCOMPARE(rec.problems.size(), 1);
        QVERIFY(rec.states.contains(StationStream::ConnectFailed));
        qInfo("refused with: %s", qPrintable(rec.problems[0]));
    }
    stream.close();
}

namespace
{

// An MPEG-TS of the ADTS file's audio with a timed ID3 stream carrying each tag at its
// second, written by libavformat's muxer; empty on failure.
QByteArray transportStreamWithId3(const QString &adtsPath, const QList<QByteArray> &tags)
{
    // The three resources in, out and buffer start as null, so the cleanup at the end works
    // whichever step failed. result is filled only after the trailer was written, so a partial
    // stream is never returned.
    AVFormatContext *in = nullptr;
    if (avformat_open_input(&in, adtsPath.toLocal8Bit().constData(), nullptr, nullptr) < 0)
        return {};
    AVFormatContext *out = nullptr;
    QByteArray result;
    uint8_t *buffer = nullptr;
    AVPacket *packet = av_packet_alloc();
    if (avformat_find_stream_info(in, nullptr) >= 0 &&
        avformat_alloc_output_context2(&out, nullptr, "mpegts", nullptr) >= 0) {
        AVStream *audio = avformat_new_stream(out, nullptr);
        AVStream *id3 = avformat_new_stream(out, nullptr);
        avcodec_parameters_copy(audio->codecpar, in->streams[0]->codecpar);
        audio->time_base = in->streams[0]->time_base;
        id3->codecpar->codec_type = AVMEDIA_TYPE_DATA;
        id3->codecpar->codec_id = AV_CODEC_ID_TIMED_ID3;
        // Times are given in units of 1/90000 second, the clock of MPEG transport streams.
        id3->time_base = {1, 90000};
        bool ok = avio_open_dyn_buf(&out->pb) >= 0 && avformat_write_header(out, nullptr) >= 0;
        for (qsizetype i = 0; ok && i < tags.size(); ++i) {
            // The muxer puts the tag into a metadata stream (stream id 0xfc) as it is given,
            // and the demuxer reads a metadata AU cell header before it: one complete cell.
            const int n = int(tags[i].size());
            // The last two bytes are the tag's length, high byte first: a tag of 300 bytes gives
            // 0x01 and 0x2C. A tag therefore has to stay below 65536 bytes.
            const char cell[] = {0, char(i), char(0xDF), char(n >> 8), char(n & 0xFF)};
            const QByteArray data = QByteArray(cell, 5) + tags[i];
            av_new_packet(packet, int(data.size()));
            memcpy(packet->data, data.constData(), size_t(data.size()));
            packet->stream_index = 1;
            // Tag i is placed at second i, so tag 1 gets 90000 at a time base of 1/90000. The
            // stream's time base is read only now because writing the header may change it.
            packet->pts = packet->dts = av_rescale_q(i, {1, 1}, id3->time_base);
            // This call takes over the packet's data and leaves the packet blank, so one AVPacket
            // serves all tags and audio frames. It also orders packets by time, which is why all
            // tags can be handed over before the first audio.
            ok = av_interleaved_write_frame(out, packet) >= 0;
        }
        while (ok && av_read_frame(in, packet) >= 0) {
            // The time stamps come in the input's time base and must be converted to the one the
            // muxer settled on, or the audio would run at a wrong speed against the tags.
            av_packet_rescale_ts(packet, in->streams[0]->time_base, audio->time_base);
            packet->stream_index = 0;
            ok = av_interleaved_write_frame(out, packet) >= 0;
        }
        if (ok && av_write_trailer(out) >= 0) {
            // Closing hands over the memory the muxer wrote to, which the caller must release with
            // av_free; hence the copy into result first. The other branch closes and frees the
            // same way after a failure.
            const int size = avio_close_dyn_buf(out->pb, &buffer);
            result = QByteArray(reinterpret_cast<const char *>(buffer), size);
            av_free(buffer);
        } else if (out->pb) {
            avio_close_dyn_buf(out->pb, &buffer);
            av_free(buffer);
        }
        // The I/O context is already gone at this point, so the pointer is cleared before the
        // format context is freed.
        out->pb = nullptr;
    }
    av_packet_free(&packet);
    avformat_free_context(out);
    avformat_close_input(&in);
    return result;
}

using TestMedia::id3Frame;
using TestMedia::id3Tag;

// SECONDS of a 440 Hz tone as ADTS frames (AAC-LC, 64 kbit/s), made by ffmpeg; empty when
// ffmpeg fails.
QByteArray adtsTone(int seconds)
{
    QTemporaryDir dir;
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                  "sine=frequency=440:sample_rate=44100", "-t", QString::number(seconds), "-c:a",
                  "aac", "-b:a", "64k", "-f", "adts", dir.filePath("tone.aac")});
    // waitForFinished is also false when ffmpeg could not be started at all, so a missing program
    // gives an empty result like a failed run.
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0)
        return QByteArray();
    QFile tone(dir.filePath("tone.aac"));
    // The bytes are read into memory before the temporary folder is removed at the end of the
    // function.
    return tone.open(QIODevice::ReadOnly) ? tone.readAll() : QByteArray();
}

} // namespace

void TestHlsStream::titleOfPackedAudio()
{
    // Packed audio segments: an ID3 tag (with the timestamp stations put there) before
    // ADTS frames of a tone.
    const QByteArray adts = adtsTone(2);
    QVERIFY(!adts.isEmpty());
    // The nine NUL bytes are one that ends the owner's name and eight for a time stamp of zero.
    const QByteArray timestamp = id3Frame(
        "PRIV", QByteArray("com.apple.streaming.transportStreamTimestamp") + QByteArray(9, '\0'));
    // The byte \x03 before each text says UTF-8. Only the first segment has a tag, so the single
    // title expected below also shows that a segment without one does not clear or repeat it.
    nginx.addFile("packed/seg0.aac", id3Tag(4, timestamp + id3Frame("TIT2", "\x03Song One") +
                                                   id3Frame("TPE1", "\x03The Band")) +
                                         adts);
    nginx.addFile("packed/seg1.aac", adts);
    nginx.addFile("packed/index.m3u8",
                  "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:0\n"
                  "#EXTINF:2.0,\nseg0.aac\n#EXTINF:2.0,\nseg1.aac\n#EXT-X-ENDLIST\n");
    HlsStream stream;
    Recorder rec(&stream);
    stream.connectToUrl(QUrl(address("packed/index.m3u8")));
    QTRY_VERIFY_WITH_TIMEOUT(rec.stopped(), 30000);
    QCOMPARE(rec.titles, QStringList{"The Band - Song One"});
    QVERIFY(rec.frames > 100);
    // The end of a list that is not live is the end of the station.
    QCOMPARE(rec.problems.size(), 1);
    qint64 covered = 0;
    adtsFrames(rec.audio, &covered);
    QCOMPARE(covered, qint64(rec.audio.size()));
}

namespace
{

// ID3v2.3 writes a frame's size as a plain 32-bit number, high byte first, where v2.4 uses only
// seven bits of each byte: 200 is 00 00 00 C8 here and would be 00 00 01 48 there. The id must
// have four characters; two flag bytes of zero follow the size.
QByteArray frame23(const char *id, const QByteArray &content)
{
    const int n = int(content.size());
    const char b[] = {char(n >> 24), char((n >> 16) & 0xFF), char((n >> 8) & 0xFF), char(n & 0xFF)};
    return QByteArray(id) + QByteArray(b, 4) + QByteArray(2, '\0') + content;
}

} // namespace

void TestHlsStream::titlesOfTimedId3InTransportStream()
{
    QTemporaryDir dir;
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                  "sine=frequency=440:sample_rate=44100", "-t", "3", "-c:a", "aac", "-b:a", "64k",
                  "-f", "adts", dir.filePath("tone.aac")});
    QVERIFY(ffmpeg.waitForFinished(30000));
    QCOMPARE(ffmpeg.exitCode(), 0);
    // Two tags at seconds 0 and 1 of a three-second tone. The first gives artist and title in
    // frames of their own, the second a StreamTitle text, and both must arrive once and in this
    // order. The length 23 is spelled out because the text has a NUL inside, where a plain literal
    // would end.
    const QByteArray ts = transportStreamWithId3(
        dir.filePath("tone.aac"),
        {id3Tag(4, id3Frame("TIT2", "\x03One") + id3Frame("TPE1", "\x03The Band")),
         id3Tag(4, id3Frame("TXXX", QByteArray("\x03StreamTitle\0Live - Two", 23)))});
    QVERIFY(!ts.isEmpty());
    nginx.addFile("timed/seg0.ts", ts);
    nginx.addFile("timed/index.m3u8",
                  "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:3\n#EXT-X-MEDIA-SEQUENCE:0\n"
                  "#EXTINF:3.0,\nseg0.ts\n#EXT-X-ENDLIST\n");
    HlsStream stream;
    Recorder rec(&stream);
    stream.connectToUrl(QUrl(address("timed/index.m3u8")));
    QTRY_VERIFY_WITH_TIMEOUT(rec.stopped(), 30000);
    QCOMPARE(rec.titles, (QStringList{"The Band - One", "Live - Two"}));
    QVERIFY(rec.frames > 100);
    qint64 covered = 0;
    adtsFrames(rec.audio, &covered);
    QCOMPARE(covered, qint64(rec.audio.size()));
}

void TestHlsStream::titleFromId3_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    // A byte order mark for little endian and then five 16-bit characters, ten bytes, taken from
    // memory as the machine holds them.
    const QByteArray utf16 =
        QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(u"Grüße"), 10);
    // The literals are split after \x03 where the text begins with a letter from A to F:
    // "\x03Band" in one piece would read "Ba" as further hex digits.
    QTest::newRow("artist and title, v2.4 UTF-8")
        << id3Tag(4, id3Frame("TIT2", "\x03Song") + id3Frame("TPE1", "\x03"
                                                                     "Band \xC3\xA9"))
        << "Band é - Song";
    QTest::newRow("title alone, v2.3 UTF-16")
        << id3Tag(3, frame23("TIT2", QByteArray(1, '\x01') + utf16 + QByteArray(2, '\0')))
        << QString::fromUtf8("Grüße");
    QTest::newRow("Latin-1 artist alone") << id3Tag(3, frame23("TPE1", QByteArray("\x00"
                                                                                  "Caf\xE9",
                                                                                  5)))
                                          << QString::fromUtf8("Café");
    QTest::newRow("TXXX StreamTitle wins")
        << id3Tag(4, id3Frame("TIT2", "\x03Song") +
                         id3Frame("TXXX", QByteArray("\x03StreamTitle\0Live - Now", 23)))
        << "Live - Now";
    QTest::newRow("PRIV with ICY text")
        << id3Tag(4, id3Frame("PRIV", QByteArray("com.station\0StreamTitle='A - B';", 32)))
        << "A - B";
    QTest::newRow("padding after frames")
        << id3Tag(4, id3Frame("TIT2", "\x03Song") + QByteArray(32, '\0')) << "Song";
    // The frame is cut by two bytes before the tag is built around it, so the tag's own size is
    // right while the frame announces more than is left. The truncated row below is the opposite
    // case: the tag ends two bytes after its ten-byte header.
    QTest::newRow("frame longer than the tag")
        << id3Tag(4, id3Frame("TIT2", "\x03Song").chopped(2)) << "";
    QTest::newRow("truncated tag") << id3Tag(4, id3Frame("TIT2", "\x03Song")).first(12) << "";
    QTest::newRow("no ID3") << QByteArray("TAG...Song") << "";
    QTest::newRow("other frames only") << id3Tag(4, id3Frame("TALB", "\x03"
                                                                     "Album"))
                                       << "";
}

void TestHlsStream::titleFromId3()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QCOMPARE(HlsTitle::fromId3(bytes), title);
}

// An address counts by the ending of its path, never by its query. An answer counts only when both
// the content type and the body say playlist, so rows with just one of them expect false.
void TestHlsStream::recognisesPlaylists_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("byAddress");
    QTest::addColumn<bool>("byAnswer");
    const QByteArray playlist = "#EXTM3U\n#EXT-X-VERSION:3\n";
    QTest::newRow("m3u8 address, Apple type")
        << "http://h/live/index.m3u8" << QByteArray("application/vnd.apple.mpegurl") << playlist
        << true << true;
    QTest::newRow("upper case, query, charset")
        << "https://h/LIVE.M3U8?token=1" << QByteArray("Application/X-MpegURL; charset=utf-8")
        << playlist << true << true;
    QTest::newRow("audio/mpegurl with BOM and blank line")
        << "http://h/stream" << QByteArray("audio/mpegurl")
        << QByteArray("\xEF\xBB\xBF\r\n") + playlist << false << true;
    QTest::newRow("playlist type, other body") << "http://h/stream" << QByteArray("audio/mpegurl")
                                               << QByteArray("http://h/a.mp3\n") << false << false;
    QTest::newRow("m3u8 only in the query")
        << "http://h/play?f=x.m3u8" << QByteArray("audio/mpeg") << playlist << false << false;
    QTest::newRow("plain m3u") << "http://h/list.m3u" << QByteArray("audio/x-scpls") << playlist
                               << false << false;
}

void TestHlsStream::recognisesPlaylists()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(bool, byAddress);
    QFETCH(bool, byAnswer);
    QCOMPARE(HlsStream::isPlaylistAddress(QUrl(address)), byAddress);
    QCOMPARE(HlsStream::isPlaylistAnswer(contentType, body), byAnswer);
}

void TestHlsStream::closeInsideASignal()
{
    // On the heap, because the stream is deleted from within its own signal. The recorder stays on
    // the stack and outlives it.
    auto *stream = new HlsStream;
    Recorder rec(stream);
    // Slots run in the order they were connected, so the recorder counts the frame before this one
    // closes the stream. Frames still queued at that moment must not follow, which is why exactly
    // one is expected.
    connect(stream, &HlsStream::newFrame, stream, [stream] {
        stream->close();
        stream->deleteLater();
    });
    QPointer<HlsStream> alive(stream);
    stream->connectToUrl(QUrl(address("low/index.m3u8")));
    // The deletion takes place in the event loop this wait runs; the QPointer turns null when it
    // has happened.
    QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 30000);
    QCOMPARE(rec.frames, 1);
    QCOMPARE(rec.states.last(), StationStream::Stopped);
    QCOMPARE(rec.states.count(StationStream::Stopped), 1);
    QVERIFY(rec.problems.isEmpty());
}

void TestHlsStream::hostilePlaylists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("playlist");
    QTest::addColumn<int>("runMs");
    QTest::addColumn<int>("maxRequests");
    QTest::addColumn<QString>("problem");

    // A segment of the live encoder, copied so that the list never changes.
    QDir low(nginx.root() + "/low");
    // If no segment is found, the copy fails and the check for seg.ts in hostilePlaylists()
    // reports it for every row.
    const QStringList segments = low.entryList({"*.ts"}, QDir::Files, QDir::Name);
    const QString segment = segments.isEmpty() ? QString() : segments.first();
    QDir().mkpath(nginx.root() + "/hostile");
    QFile::copy(low.filePath(segment), nginx.root() + "/hostile/seg.ts");

    QTest::newRow("master names itself")
        << "hostile/self.m3u8"
        << QByteArray(
               "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=64000,CODECS=\"mp4a.40.2\"\nself.m3u8\n")
        << 4000 << 3 << "names itself";
    QTest::newRow("master names itself by its full address")
        << "hostile/self2.m3u8"
        << ("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=64000\n" +
            address("hostile/self2.m3u8").toLatin1() + "\n")
        << 4000 << 3 << "names itself";
    // Live (no end tag), target duration 0, one segment that stays: the demuxer asks again at
    // once; reloads come at most once a second and the storm is stopped by name.
    QTest::newRow("target duration 0, stale list")
        << "hostile/zero.m3u8"
        << QByteArray("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:0\n"
                      "#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:0.0,\nseg.ts\n")
        << 6000 << 6 << "reloaded 3 times in a row without pause";
    // A sound target duration, but the list never changes: reloaded at its pace, and the
    // stream ends saying the list brought nothing new.
    QTest::newRow("stale list") << "hostile/stale.m3u8"
                                << QByteArray("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n"
                                              "#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:2.0,\nseg.ts\n")
                                << 6000 << 6 << "brought no new audio for 4 seconds";
}

// Hostile playlists against a request budget: the count of playlist requests stays small,
// and the message says what happened.
void TestHlsStream::hostilePlaylists()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, playlist);
    QFETCH(int, runMs);
    QFETCH(int, maxRequests);
    QFETCH(QString, problem);
    QVERIFY(QFile::exists(nginx.root() + "/hostile/seg.ts"));
    nginx.addFile(name, playlist);
    const qsizetype seen = nginx.requests().size();
    HlsStream stream;
    stream.setStallTimeout(4000);
    Recorder rec(&stream);
    stream.connectToUrl(QUrl(address(name)));
    QTRY_VERIFY_WITH_TIMEOUT(rec.stopped(), runMs + 10000);
    // Counts the requests since this row began that name the list itself; fetches of seg.ts are
    // not part of the budget. At least one is required, so a stream that never asked cannot pass.
    const qsizetype requests = nginx.requests().mid(seen).filter(name.section(u'/', -1)).size();
    QVERIFY2(requests >= 1 && requests <= maxRequests, qPrintable(QString::number(requests)));
    QCOMPARE(rec.problems.size(), 1);
    QVERIFY2(rec.problems[0].contains(problem), qPrintable(rec.problems[0]));
}

void TestHlsStream::titleEncodingAndPlayingFirst_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<QByteArray>("tagFrames");
    QTest::addColumn<QString>("title");

    // Builds a PRIV frame: an owner, a NUL, then text as ICY stations send it. The value goes in
    // as raw bytes, so that the rows can choose their own character set.
    const auto priv = [](const QByteArray &value) {
        return id3Frame("PRIV", QByteArray("com.example") + '\0' + "StreamTitle='" + value + "';");
    };
    QTest::newRow("StreamTitle in windows-1251")
        << QByteArray("windows-1251") << priv("\xca\xe8\xed\xee") << QStringLiteral("Кино");
    // The byte E9 at the end is no valid UTF-8, so with no character set given the expected
    // reading is Latin-1.
    QTest::newRow("StreamTitle read by its bytes, not always as UTF-8")
        << QByteArray() << priv("Caf\xe9") << QStringLiteral("Café");
    QTest::newRow("NUL in a StreamTitle")
        << QByteArray() << priv(QByteArray("A\0B", 3)) << QStringLiteral("A B");
    // The leading zero byte declares Latin-1, yet the expected text is Cyrillic: the station's
    // character set overrides what the frame claims.
    QTest::newRow("Latin-1 text frame in windows-1251")
        << QByteArray("windows-1251") << id3Frame("TIT2", '\0' + QByteArray("\xcf\xe5\xf1\xed\xff"))
        << QStringLiteral("Песня");
    // Escape and line feed each become a space, and the delete character at the end leaves nothing
    // behind: the expected title is "A [2J B".
    QTest::newRow("controls in a text frame")
        << QByteArray() << id3Frame("TIT2", "\x03" + QByteArray("A\x1b[2J\nB\x7f"))
        << QStringLiteral("A [2J B");
}

// A titled packed-audio station: the title goes through the station's character set, and
// Playing (by which the codec is known) comes before the first title and the first audio.
void TestHlsStream::titleEncodingAndPlayingFirst()
{
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, tagFrames);
    QFETCH(QString, title);
    const QByteArray tone = adtsTone(1);
    QVERIFY(!tone.isEmpty());
    const QByteArray timestamp = id3Frame(
        "PRIV", QByteArray("com.apple.streaming.transportStreamTimestamp") + QByteArray(9, '\0'));
    // Every row gets a new folder, titled1, titled2 and so on, so no row can be served the segment
    // of another.
    static int run = 0;
    const QString folder = QStringLiteral("titled%1").arg(++run);
    nginx.addFile(folder + "/seg0.aac", id3Tag(4, timestamp + tagFrames) + tone);
    nginx.addFile(folder + "/index.m3u8",
                  "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:0\n"
                  "#EXTINF:1.0,\nseg0.aac\n#EXT-X-ENDLIST\n");
    HlsStream stream;
    stream.setTitleEncoding(encoding);
    Recorder rec(&stream);
    QList<State> statesAtFirstTitle;
    // -1 stands for no title yet. The slot records only the first title, and 0 frames at that
    // moment shows that it came ahead of all audio.
    int framesAtFirstTitle = -1;
    connect(&stream, &HlsStream::titleChanged, &stream, [&] {
        if (framesAtFirstTitle < 0) {
            framesAtFirstTitle = rec.frames;
            statesAtFirstTitle = rec.states;
        }
    });
    stream.connectToUrl(QUrl(address(folder + "/index.m3u8")));
    QTRY_VERIFY_WITH_TIMEOUT(rec.stopped(), 30000);
    QCOMPARE(rec.titles, QStringList{title});
    QCOMPARE(framesAtFirstTitle, 0);
    QVERIFY(statesAtFirstTitle.contains(StationStream::Playing));
    QVERIFY(rec.frames > 10);
}

namespace
{

// A live station on loopback whose list changes with each request for it: the n-th request
// gets versions[n] (the last one from then on); other paths are files.
class ScriptedHls : public QObject
{
public:
    // The server works in the test's own thread, so requests are answered only while the event
    // loop runs, as it does inside the QTRY macros.
    QTcpServer server;
    // Both versions and files have to be filled before a stream connects.
    QList<QByteArray> versions;
    QHash<QByteArray, QByteArray> files;
    int listRequests = 0;

    ScriptedHls()
    {
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *c = server.nextPendingConnection()) {
                connect(c, &QTcpSocket::disconnected, c, &QObject::deleteLater);
                connect(c, &QTcpSocket::readyRead, c, [this, c] { serve(c); });
            }
        });
        server.listen(QHostAddress::LocalHost, 0);
    }
    QString url() const
    {
        return QStringLiteral("http://127.0.0.1:%1/live.m3u8").arg(server.serverPort());
    }

private:
    void serve(QTcpSocket *c)
    {
        // A request may arrive in pieces, so what has come is kept as a property of its socket.
        // Nothing is answered before the empty line that ends the header.
        QByteArray request = c->property("request").toByteArray() + c->readAll();
        c->setProperty("request", request);
        if (!request.contains("\r\n\r\n"))
            return;
        const QByteArray path = request.split(' ').value(1);
        QByteArray body, status = "200 OK", type = "audio/aac";
        if (path == "/live.m3u8") {
            // With four versions the requests get 0, 1, 2, 3 and then 3 again and again. The
            // counter goes up for list requests only, not for segments.
            body = versions.value(qMin(listRequests++, int(versions.size()) - 1));
            type = "application/vnd.apple.mpegurl";
        } else if (files.contains(path)) {
            body = files.value(path);
        } else {
            status = "404 Not Found";
        }
        // Each connection serves one request: the header announces the close, and
        // disconnectFromHost waits until the written bytes have been sent.
        c->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        c->disconnectFromHost();
    }
};

// A live list of one-second segments s<n>.aac from media sequence sequence on; a
// discontinuity before segment discontinuityBefore.
QByteArray liveList(qint64 sequence, const QList<int> &segments, bool end = false,
                    int discontinuityBefore = -1)
{
    // The header gives the number of the first segment only and the rest follow by position:
    // liveList(10, {0, 1, 2}) means s0 is 10, s1 is 11 and s2 is 12. The default of -1 for
    // discontinuityBefore matches no segment.
    QByteArray list = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:" +
                      QByteArray::number(sequence) + '\n';
    for (int n : segments) {
        if (n == discontinuityBefore)
            list += "#EXT-X-DISCONTINUITY\n";
        list += "#EXTINF:1.0,\ns" + QByteArray::number(n) + ".aac\n";
    }
    return end ? list + "#EXT-X-ENDLIST\n" : list;
}

} // namespace

// Each row gives the versions of the list in the order they are served and the segments whose
// audio must come out. The file names tell the real identity of a segment, whatever its number in
// a version.
void TestHlsStream::segmentsOnceAcrossSequenceJumps_data()
{
    QTest::addColumn<QList<QByteArray>>("versions");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("sequence jumps forward and lists segments again, with a discontinuity")
        << QList<QByteArray>{liveList(10, {0, 1, 2}), liveList(11, {1, 2, 3}),
                             liveList(500, {2, 3, 4}, false, 4), liveList(501, {3, 4, 5}, true)}
        << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("sequence jumps back (encoder restart) and lists segments again")
        << QList<QByteArray>{liveList(10, {0, 1, 2}), liveList(11, {1, 2, 3}),
                             liveList(0, {2, 3, 4}), liveList(1, {3, 4, 5}, true)}
        << QList<int>{0, 1, 2, 3, 4, 5};
    // Numbers 10 to 13 were seen and then comes 900 with six segments. Only the last three of
    // them, 7 to 9, are expected; 4 to 6 are skipped.
    QTest::newRow("a forward jump goes on at the live edge")
        << QList<QByteArray>{liveList(10, {0, 1, 2}), liveList(11, {1, 2, 3}),
                             liveList(900, {4, 5, 6, 7, 8, 9}),
                             liveList(901, {5, 6, 7, 8, 9, 10}, true)}
        << QList<int>{0, 1, 2, 3, 7, 8, 9, 10};
    // The demuxer reads an empty list a second time while opening: that is no master naming
    // itself.
    QTest::newRow("a live list that starts empty and fills")
        << QList<QByteArray>{liveList(0, {}), liveList(0, {0, 1, 2}, true)} << QList<int>{0, 1, 2};
}

// A live station whose media sequence jumps and whose lists name segments again: the audio
// handed out holds each segment once, in order.
void TestHlsStream::segmentsOnceAcrossSequenceJumps()
{
    QFETCH(QList<QByteArray>, versions);
    QFETCH(QList<int>, expected);
    // Noise, so that no two frames are alike and each frame tells its segment.
    static QList<QByteArray> frames;
    if (frames.isEmpty()) {
        QTemporaryDir dir;
        QProcess ffmpeg;
        ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                      "anoisesrc=color=pink:amplitude=0.3:sample_rate=44100", "-t", "12", "-c:a",
                      "aac", "-b:a", "64k", "-f", "adts", dir.filePath("noise.aac")});
        QVERIFY(ffmpeg.waitForFinished(30000));
        QCOMPARE(ffmpeg.exitCode(), 0);
        QFile noise(dir.filePath("noise.aac"));
        QVERIFY(noise.open(QIODevice::ReadOnly));
        const QByteArray all = noise.readAll();
        qint64 covered = 0;
        for (const AdtsFrame::Frame &f : adtsFrames(all, &covered))
            frames << all.mid(f.offset, f.length);
        QCOMPARE(covered, qint64(all.size()));
    }
    // 43 frames of 1024 samples last 0.998 seconds at 44100 Hz, close to the one second the lists
    // announce. The eleven segments need 473 frames, and twelve seconds of noise give over 500.
    constexpr int FramesPerSegment = 43;
    QVERIFY(frames.size() >= 11 * FramesPerSegment);
    ScriptedHls station;
    QVERIFY(station.server.isListening());
    QHash<QByteArray, int> segmentOf;
    for (int n = 0; n <= 10; ++n) {
        // The timestamp stations put in each packed audio segment's tag (90 kHz).
        const quint64 ts = quint64(n) * FramesPerSegment * 1024 * 90000 / 44100;
        QByteArray stamp(8, '\0');
        for (int i = 0; i < 8; ++i)
            stamp[7 - i] = char((ts >> (8 * i)) & 0xFF);
        QByteArray segment =
            id3Tag(4, id3Frame("PRIV", "com.apple.streaming.transportStreamTimestamp" +
                                           QByteArray(1, '\0') + stamp));
        for (int f = n * FramesPerSegment; f < (n + 1) * FramesPerSegment; ++f) {
            segment += frames[f];
            segmentOf.insert(frames[f], n);
        }
        station.files.insert("/s" + QByteArray::number(n) + ".aac", segment);
    }
    station.versions = versions;

    HlsStream stream;
    Recorder rec(&stream);
    stream.connectToUrl(QUrl(station.url()));
    QTRY_VERIFY_WITH_TIMEOUT(rec.stopped(), 60000);
    QCOMPARE(rec.problems, QStringList{"The HLS station ended its stream."});

    qint64 covered = 0;
    QList<int> order;
    QHash<int, int> count;
    for (const AdtsFrame::Frame &f : adtsFrames(rec.audio, &covered)) {
        // The frame's bytes are the key, so the lookup works without trusting the order or the
        // numbering of the stream; -1 means that the frame was altered or is foreign.
        const int n = segmentOf.value(rec.audio.mid(f.offset, f.length), -1);
        QVERIFY2(n >= 0, "a frame of no segment");
        // Notes a segment only where it changes, so 2, 3, 2 in the audio gives three entries and
        // shows a repetition. A segment played twice in a row gives one entry, which the count per
        // segment catches: 86 frames instead of 43.
        if (order.isEmpty() || order.last() != n)
            order << n;
        ++count[n];
    }
    QCOMPARE(covered, qint64(rec.audio.size()));
    QStringList seen;
    for (int n : order)
        seen << QString::number(n);
    QVERIFY2(order == expected, qPrintable("segments handed out: " + seen.join(u',')));
    for (int n : expected)
        QCOMPARE(count.value(n), FramesPerSegment);
}

// All versions of a row go through one keeper in turn, and last is what it must return for the
// final one.
void TestHlsStream::sequenceKeeper_data()
{
    QTest::addColumn<QList<QByteArray>>("versions");
    QTest::addColumn<QByteArray>("last");

    QTest::newRow("the first version passes as it is")
        << QList<QByteArray>{liveList(7, {0, 1})} << liveList(7, {0, 1});
    QTest::newRow("a list that slides on passes as it is")
        << QList<QByteArray>{liveList(7, {0, 1}), liveList(8, {1, 2})} << liveList(8, {1, 2});
    // The first version used up numbers 7 and 8, so the restarted list goes on at 9. In the next
    // row the following version, 1 on the station's side, must become 10: the same shift of 9
    // stays in force.
    QTest::newRow("a sequence that goes back follows the last version")
        << QList<QByteArray>{liveList(7, {0, 1}), liveList(0, {5, 6})} << liveList(9, {5, 6});
    QTest::newRow("and stays renumbered")
        << QList<QByteArray>{liveList(7, {0, 1}), liveList(0, {5, 6}), liveList(1, {6, 7})}
        << liveList(10, {6, 7});
    // Of five segments from 50 on the last three stay, so the first number becomes 52, the number
    // s4 already had.
    QTest::newRow("a forward jump keeps the live edge, with its discontinuity")
        << QList<QByteArray>{liveList(7, {0, 1}), liveList(50, {2, 3, 4, 5, 6}, false, 5)}
        << liveList(52, {4, 5, 6}, false, 5);
    // A key applies to all segments after it and must survive when the segment below it is left
    // out. The date belongs to segment a alone and goes with it.
    QTest::newRow("a forward jump keeps keys and drops tags of left out segments")
        << QList<QByteArray>{liveList(7, {0, 1}),
                             "#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:50\n#EXT-X-KEY:METHOD=AES-128,URI="
                             "\"k\"\n"
                             "#EXT-X-PROGRAM-DATE-TIME:2020-01-01T00:00:00Z\n#EXTINF:1,\na\n"
                             "#EXTINF:1,\nb\n#EXTINF:1,\nc\n#EXTINF:1,\nd\n"}
        << QByteArray("#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:51\n#EXT-X-KEY:METHOD=AES-128,URI=\"k\"\n"
                      "#EXTINF:1,\nb\n#EXTINF:1,\nc\n#EXTINF:1,\nd\n");
    // A byte range without an offset starts where the one before it ended, here at 10, 20 and 30.
    // Leaving out the first segment would take away that starting point, so all four stay and the
    // number remains 50.
    QTest::newRow("byte ranges are never cut")
        << QList<QByteArray>{liveList(7, {0, 1}), "#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:50\n#EXTINF:1,\n#"
                                                  "EXT-X-BYTERANGE:10@0\na\n"
                                                  "#EXTINF:1,\n#EXT-X-BYTERANGE:10\na\n#EXTINF:1,"
                                                  "\n#EXT-X-BYTERANGE:10\na\n"
                                                  "#EXTINF:1,\n#EXT-X-BYTERANGE:10\na\n"}
        << QByteArray("#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:50\n#EXTINF:1,\n#EXT-X-BYTERANGE:10@0\na\n"
                      "#EXTINF:1,\n#EXT-X-BYTERANGE:10\na\n#EXTINF:1,\n#EXT-X-BYTERANGE:10\na\n"
                      "#EXTINF:1,\n#EXT-X-BYTERANGE:10\na\n");
    QTest::newRow("a master playlist passes as it is")
        << QList<QByteArray>{liveList(7, {0, 1}),
                             "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nv.m3u8\n"}
        << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nv.m3u8\n");
}

// The numbering the demuxer sees of a live list's versions.
void TestHlsStream::sequenceKeeper()
{
    QFETCH(QList<QByteArray>, versions);
    QFETCH(QByteArray, last);
    // The keeper carries what it learned from one version to the next, so each row needs a fresh
    // one.
    HlsSequenceKeeper keeper;
    QByteArray out;
    for (const QByteArray &v : versions)
        out = keeper.pass(v);
    QCOMPARE(out, last);
}

// Provides a main with a QCoreApplication: the tests need an event loop but no display.
QTEST_GUILESS_MAIN(TestHlsStream)
#include "tst_hlsstream.moc"
