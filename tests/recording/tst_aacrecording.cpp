// The song recorder on an AAC station: real ADTS bytes that ffmpeg encodes at test time, cut
// into files that ffmpeg, ffprobe and mutagen then read back.
#include "media/adtsframe.h"
#include "recording/mp4remux.h"
#include "recording/songrecorder.h"
#include "tests/support/testmedia.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool run(const QString &program, const QStringList &args, QByteArray *out = nullptr,
         QByteArray *err = nullptr)
{
    QProcess process;
    process.start(program, args);
    const bool ok = process.waitForFinished(60000) &&
                    process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (out)
        *out = process.readAllStandardOutput();
    if (err)
        *err = process.readAllStandardError();
    return ok;
}

QTemporaryDir &mediaDir()
{
    static QTemporaryDir dir;
    return dir;
}

// A 440 Hz tone for 6 s, 1 s of digital silence, a 660 Hz tone for 6 s, as AAC LC in ADTS at
// 44.1 kHz stereo, 128 kbit/s.
QByteArray toneSilenceTone()
{
    static QByteArray made;
    if (!made.isEmpty())
        return made;
    const QString path = mediaDir().filePath("tone-silence-tone.aac");
    const QStringList args{
        "-v",
        "error",
        "-y",
        "-f",
        "lavfi",
        "-i",
        "sine=frequency=440:duration=6:sample_rate=44100,volume=0.5,apad=pad_dur=1",
        "-f",
        "lavfi",
        "-i",
        "sine=frequency=660:duration=6:sample_rate=44100,volume=0.5",
        "-filter_complex",
        "[0:a][1:a]concat=n=2:v=0:a=1,aformat=channel_layouts=stereo",
        "-c:a",
        "aac",
        "-b:a",
        "128k",
        "-f",
        "adts",
        path};
    if (run("ffmpeg", args))
        made = readFile(path);
    return made;
}

struct Frames {
    QList<qint64> offsets;
    double seconds = 0;
};

Frames scan(const QByteArray &bytes)
{
    Frames frames;
    AdtsFrame::FrameScanner scanner;
    scanner.feed(bytes.constData(), bytes.size());
    scanner.finish();
    AdtsFrame::Frame frame;
    while (scanner.next(&frame)) {
        frames.offsets.append(frame.offset);
        frames.seconds += frame.header.seconds();
    }
    return frames;
}

// The byte offset of the first frame that starts at or after a time.
qint64 offsetAt(const QByteArray &stream, double seconds)
{
    AdtsFrame::FrameScanner scanner;
    scanner.feed(stream.constData(), stream.size());
    scanner.finish();
    AdtsFrame::Frame frame;
    double at = 0;
    while (scanner.next(&frame)) {
        if (at >= seconds)
            return frame.offset;
        at += frame.header.seconds();
    }
    return stream.size();
}

// What ffmpeg says when it decodes the whole file: empty for a clean file.
QString decodeErrors(const QString &path)
{
    QByteArray out, err;
    if (!run("ffmpeg", {"-v", "error", "-i", path, "-f", "null", "-"}, &out, &err))
        return QStringLiteral("ffmpeg failed: ") + QString::fromUtf8(err);
    return QString::fromUtf8(err).trimmed();
}

// One field of ffprobe's view of a file (e.g. "format=format_name", "format_tags=title").
QString probeField(const QString &path, const QString &entries)
{
    QByteArray out;
    if (!run("ffprobe", {"-v", "error", "-show_entries", entries, "-of", "default=nw=1:nk=1", path},
             &out))
        return QStringLiteral("(ffprobe failed)");
    return QString::fromUtf8(out).trimmed();
}

// The ADTS frames of bytes, each without its header: what an MP4 file holds of them. A frame
// that the bytes end inside of is left out.
QList<QByteArray> framePayloads(const QByteArray &bytes)
{
    QList<QByteArray> payloads;
    AdtsFrame::FrameScanner scanner(true);
    scanner.feed(bytes.constData(), bytes.size());
    scanner.finish();
    AdtsFrame::Frame frame;
    while (scanner.next(&frame))
        if (frame.length == frame.header.length)
            payloads.append(frame.data.mid(frame.header.headerBytes()));
    return payloads;
}

// The audio packets of an MP4 file as ffmpeg's demuxer reads them, one after the other.
QByteArray mp4Packets(const QString &path)
{
    QByteArray out;
    if (!run("ffmpeg", {"-v", "error", "-i", path, "-map", "0:a", "-c", "copy", "-f", "data", "-"},
             &out))
        return QByteArray("(ffmpeg failed)");
    return out;
}

// What an MP4 copy of the ADTS bytes must be: every whole frame's audio data, in order and
// exact, as many packets, the length of that many frames, a clean decode, and a seek to 6 s
// that lands there.
void checkMp4Copy(const QString &path, const QByteArray &adts)
{
    const QList<QByteArray> payloads = framePayloads(adts);
    QVERIFY(!payloads.isEmpty());
    QVERIFY(probeField(path, "format=format_name").contains("mp4"));
    QCOMPARE(probeField(path, "stream=codec_name"), QString("aac"));
    QCOMPARE(probeField(path, "stream=sample_rate,channels"), QString("44100\n2"));
    QCOMPARE(probeField(path, "stream=nb_frames").toInt(), payloads.size());
    const double seconds = payloads.size() * 1024.0 / 44100;
    QVERIFY2(qAbs(probeField(path, "stream=duration").toDouble() - seconds) < 0.001,
             qPrintable(probeField(path, "stream=duration")));
    const QByteArray packets = mp4Packets(path);
    QCOMPARE(packets.size(), payloads.join().size());
    QVERIFY(packets.startsWith(payloads.first()));
    QVERIFY(packets.endsWith(payloads.last()));
    QVERIFY(packets == payloads.join());
    QCOMPARE(decodeErrors(path), QString());
    QByteArray seek;
    QVERIFY(run("ffprobe",
                {"-v", "error", "-read_intervals", "6%+#1", "-select_streams", "a", "-show_entries",
                 "packet=pts_time", "-of", "csv=p=0", path},
                &seek));
    const double landed = seek.trimmed().split('\n').first().toDouble();
    QVERIFY2(landed >= 5.9 && landed <= 6.1, seek.constData());
}

// An ID3v2.4 tag of the given body size, whose body holds what a frame scanner would take for
// frames: the given ones, one after the other.
QByteArray id3Tag(int bodySize, const QByteArray &frames)
{
    QByteArray body = frames;
    body.resize(bodySize, '\0');
    QByteArray tag("ID3\x04\x00\x00", 6);
    for (const int shift : {21, 14, 7, 0})
        tag.append(char((bodySize >> shift) & 0x7F));
    return tag + body;
}

// mutagen's reading of the file's tags, one "KEY=VALUE" a line.
QString mutagenTags(const QString &path, const QString &reader)
{
    const QString script = QStringLiteral(R"(
import sys
if sys.argv[2] == "id3":
    from mutagen.id3 import ID3
    tag = ID3(sys.argv[1])
    for key in ("TPE1", "TIT2", "TRSN", "TDRC"):
        if key in tag:
            print(key + "=" + str(tag[key].text[0]))
else:
    from mutagen.mp4 import MP4
    tag = MP4(sys.argv[1]).tags or {}
    for key in ("\xa9ART", "\xa9nam", "\xa9day", "----:com.apple.iTunes:RADIOSTATION"):
        if key in tag:
            value = tag[key][0]
            print(key.replace("\xa9", "@") + "=" + (value.decode() if isinstance(value, bytes) else str(value)))
)");
    QByteArray out, err;
    // Debian's python3-mutagen belongs to the system's Python, whatever else is on PATH.
    if (!run("/usr/bin/python3", {"-c", script, path, reader}, &out, &err))
        return QStringLiteral("(mutagen failed: %1)").arg(QString::fromUtf8(err));
    return QString::fromUtf8(out).trimmed();
}

// Feeds the stream as the player does: runs of bytes, each followed by its seconds.
void feed(SongRecorder &recorder, const QByteArray &stream, qint64 from, qint64 to,
          qint64 run = 3000)
{
    const double secondsPerByte = scan(stream).seconds / double(stream.size());
    for (qint64 at = from; at < to;) {
        const qint64 n = qMin(run, to - at);
        recorder.write(stream.constData() + at, n);
        recorder.addSeconds(double(n) * secondsPerByte);
        at += n;
    }
}

const QDateTime when(QDate(2011, 5, 3), QTime(14, 7, 9));

} // namespace

class TestAacRecording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void cutsOnAdtsFrames_data();
    void cutsOnAdtsFrames();
    void tagsAndContainer_data();
    void tagsAndContainer();
    void mp4CopyFailureKeepsTheAac();
    void mp4Copy_data();
    void mp4Copy();
    void codecChoosesTheSuffix();
    void duplicateOfAnotherSuffix();
    void codecChangeEndsTheSong_data();
    void codecChangeEndsTheSong();
    void titleBeforeTheCodecGetsItsSuffix_data();
    void titleBeforeTheCodecGetsItsSuffix();

private:
    static QStringList files(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

void TestAacRecording::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(!toneSilenceTone().isEmpty(), "ffmpeg could not make the AAC test stream");
}

void TestAacRecording::cutsOnAdtsFrames_data()
{
    QTest::addColumn<bool>("cutAtFrames");
    QTest::addColumn<int>("silenceSeconds");
    // Where the title comes, and where the first song must end (seconds of audio).
    QTest::addColumn<double>("titleAt");
    QTest::addColumn<double>("endsFrom");
    QTest::addColumn<double>("endsBy");
    // Bytes that are no frame, with false sync words, put into the stream right after the
    // frame the title comes in.
    QTest::addColumn<bool>("junk");

    QTest::newRow("at the title, mid-frame") << false << 0 << 7.3 << 7.2 << 7.4 << false;
    QTest::newRow("frame cut") << true << 0 << 7.3 << 7.25 << 7.35 << false;
    QTest::newRow("frame cut, junk after the title") << true << 0 << 7.3 << 7.25 << 7.35 << true;
    // The silence lies from 6 s to 7 s: the cut moves into it.
    QTest::newRow("silence search") << true << 3 << 7.3 << 6.1 << 6.9 << false;
    QTest::newRow("silence search, title before the silence")
        << true << 3 << 5.2 << 6.1 << 6.9 << false;
}

void TestAacRecording::cutsOnAdtsFrames()
{
    QFETCH(bool, cutAtFrames);
    QFETCH(int, silenceSeconds);
    QFETCH(double, titleAt);
    QFETCH(double, endsFrom);
    QFETCH(double, endsBy);
    QFETCH(bool, junk);

    QByteArray stream = toneSilenceTone();
    if (junk) {
        // Bytes that are no header where the next frame was due, sync words with a header that
        // leads nowhere, and a header cut short.
        QByteArray noise("no frame");
        for (int i = 0; i < 40; ++i)
            noise += QByteArray::fromHex("fff15080ffe0") + char(i);
        noise += QByteArray::fromHex("fff150");
        // Where the frame after the title's frame starts.
        const qint64 titleFrame = offsetAt(stream, titleAt);
        qint64 next = stream.size();
        for (const qint64 offset : scan(stream).offsets)
            if (offset > titleFrame) {
                next = offset;
                break;
            }
        stream.insert(next, noise);
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SongRecorder recorder;
    recorder.setFolder(dir.path());
    recorder.setAutoRecord(true);
    recorder.setMinimumSeconds(0);
    SongRecorder::RecordOptions options;
    options.cutAtFrames = cutAtFrames;
    options.silenceSeconds = silenceSeconds;
    recorder.setRecordOptions(options);
    recorder.setCodec(Codec::Aac);
    recorder.begin();

    // The title comes in the middle of a frame, not at a frame's start.
    const qint64 titleOffset = offsetAt(stream, titleAt) + 100;
    feed(recorder, stream, 0, titleOffset);
    recorder.startSong("First", when);
    feed(recorder, stream, titleOffset, stream.size());
    recorder.startSong("Second", when.addSecs(60));
    recorder.finish();

    const QString first = dir.filePath("First 2011-05-03 14-07-09.aac");
    const QString second = dir.filePath("Second 2011-05-03 14-08-09.aac");
    QCOMPARE(files(dir.path()), QStringList({QFileInfo(first).fileName(), "untitled.aac"}));
    const QByteArray untitled = readFile(dir.filePath("untitled.aac"));
    const QByteArray song = readFile(first);
    QVERIFY(!QFile::exists(second));
    // Nothing lost, nothing repeated.
    QCOMPARE(untitled + song, stream);

    const Frames before = scan(untitled);
    QVERIFY2(before.seconds >= endsFrom && before.seconds <= endsBy,
             qPrintable(QString::number(before.seconds)));
    if (cutAtFrames) {
        // Every file starts at a frame, and the one that ended took the rest of its frame.
        QVERIFY(!song.isEmpty());
        const Frames after = scan(song);
        QVERIFY(!after.offsets.isEmpty());
        QCOMPARE(after.offsets.first(), 0);
        QCOMPARE(scan(untitled).offsets.size() + after.offsets.size(), scan(stream).offsets.size());
        QCOMPARE(decodeErrors(first), QString());
        if (!junk)
            QCOMPARE(decodeErrors(dir.filePath("untitled.aac")), QString());
    } else {
        QCOMPARE(untitled.size(), titleOffset);
    }
}

void TestAacRecording::tagsAndContainer_data()
{
    QTest::addColumn<bool>("inMp4");
    QTest::addColumn<bool>("writeTags");
    QTest::newRow("aac, tagged") << false << true;
    QTest::newRow("m4a, untagged") << true << false;
    QTest::newRow("m4a, tagged") << true << true;
}

void TestAacRecording::tagsAndContainer()
{
    QFETCH(bool, inMp4);
    QFETCH(bool, writeTags);

    const QByteArray stream = toneSilenceTone();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SongRecorder recorder;
    QSignalSpy notices(&recorder, &SongRecorder::notice);
    recorder.setFolder(dir.path());
    recorder.setMinimumSeconds(1);
    SongRecorder::RecordOptions options;
    options.cutAtFrames = true;
    options.writeTags = writeTags;
    options.aacInMp4 = inMp4;
    recorder.setRecordOptions(options);
    recorder.setCodec(Codec::Aac);
    recorder.setStation("Tone FM", "http://127.0.0.1:1/aac");
    recorder.begin();

    // Titles at frame starts: the song is exactly the frames between them.
    const qint64 start = offsetAt(stream, 1.0);
    const qint64 end = offsetAt(stream, 9.0);
    feed(recorder, stream, 0, start);
    recorder.startSong("Band - Größe", when);
    recorder.saveCurrent();
    feed(recorder, stream, start, end);
    // While the song is written its MP4 copy has no name: a crash now would leave only the
    // partial ADTS file, which plays.
    QCOMPARE(files(dir.path()), QStringList{".Band - Größe 2011-05-03 14-07-09.aac.part"});
    recorder.startSong("Next", when.addSecs(60));
    feed(recorder, stream, end, stream.size());
    recorder.finish();
    QCOMPARE(notices.count(), 0);

    const QString stem = dir.filePath("Band - Größe 2011-05-03 14-07-09");
    const QString kept = stem + (inMp4 ? ".m4a" : ".aac");
    QCOMPARE(files(dir.path()), QStringList{QFileInfo(kept).fileName()});
    QCOMPARE(decodeErrors(kept), QString());
    const QByteArray cut = stream.mid(start, end - start);
    const Frames frames = scan(cut);

    if (inMp4) {
        checkMp4Copy(kept, cut);
        // The frames are copied, not encoded again: one packet per ADTS frame, each the
        // frame without its 7-byte header.
        QByteArray sizes;
        QVERIFY(run("ffprobe",
                    {"-v", "error", "-select_streams", "a", "-show_entries", "packet=size", "-of",
                     "csv=p=0", kept},
                    &sizes));
        const QList<QByteArray> lines = sizes.trimmed().split('\n');
        QCOMPARE(lines.size(), frames.offsets.size());
        for (int i = 0; i < lines.size(); ++i) {
            const qint64 next = i + 1 < frames.offsets.size() ? frames.offsets[i + 1] : cut.size();
            QCOMPARE(lines[i].trimmed().toLongLong(), next - frames.offsets[i] - 7);
        }
        if (writeTags) {
            QCOMPARE(mutagenTags(kept, "mp4"),
                     QString("@ART=Band\n@nam=Größe\n@day=2011-05-03T14:07:09\n"
                             "----:com.apple.iTunes:RADIOSTATION=Tone FM"));
            QCOMPARE(probeField(kept, "format_tags=title"), QString("Größe"));
        } else {
            QCOMPARE(mutagenTags(kept, "mp4"), QString());
        }
        return;
    }

    // The tag sits in front of the station's ADTS bytes, which follow it unchanged.
    const QByteArray file = readFile(kept);
    QVERIFY(file.startsWith("ID3\x04"));
    QVERIFY(file.endsWith(cut));
    QCOMPARE(mutagenTags(kept, "id3"),
             QString("TPE1=Band\nTIT2=Größe\nTRSN=Tone FM\nTDRC=2011-05-03 14:07:09"));
    QCOMPARE(probeField(kept, "format_tags=title"), QString("Größe"));
    QCOMPARE(probeField(kept, "format_tags=artist"), QString("Band"));
}

// A song whose bytes hold no AAC (the station sent something else) cannot become an MP4
// file: its ADTS file stays, and a notice names it.
void TestAacRecording::mp4CopyFailureKeepsTheAac()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SongRecorder recorder;
    QSignalSpy notices(&recorder, &SongRecorder::notice);
    recorder.setFolder(dir.path());
    recorder.setAutoRecord(true);
    recorder.setMinimumSeconds(0);
    SongRecorder::RecordOptions options;
    options.aacInMp4 = true;
    options.writeTags = true;
    recorder.setRecordOptions(options);
    recorder.setCodec(Codec::Aac);
    recorder.begin();
    recorder.startSong("Not AAC", when);
    const QByteArray text = QByteArray("<html>no audio here</html>\n").repeated(200);
    recorder.write(text.constData(), text.size());
    recorder.addSeconds(5);
    recorder.finish();

    const QString name = "Not AAC 2011-05-03 14-07-09.aac";
    QCOMPARE(files(dir.path()), QStringList{name});
    // Tagged as any AAC song is.
    const QByteArray kept = readFile(dir.filePath(name));
    QVERIFY(kept.startsWith("ID3\x04"));
    QVERIFY(kept.endsWith(text));
    QCOMPARE(notices.count(), 1);
    const QString notice = notices.at(0).at(0).toString();
    QVERIFY2(notice.startsWith(QStringLiteral("Cannot make an MP4 file of \"%1\"").arg(name)),
             qPrintable(notice));
}

// The MP4 copy of an ADTS file: what the file holds besides whole frames is left out, and what
// cannot be copied leaves nothing at the target.
void TestAacRecording::mp4Copy_data()
{
    QTest::addColumn<QByteArray>("adts");
    // The ADTS stream whose frames the copy must hold, or the error the copy must fail with.
    QTest::addColumn<QByteArray>("frames");
    QTest::addColumn<QString>("error");

    const QByteArray stream = toneSilenceTone();
    const QList<qint64> offsets = scan(stream).offsets;
    const QByteArray lastCut = stream.left(offsets.last() + 50);
    QTest::newRow("frames as they are") << stream << stream << QString();
    QTest::newRow("ID3 tag in front")
        << QByteArray(id3Tag(3000, stream.left(offsets[3])) + stream) << stream << QString();
    QTest::newRow("junk in front, the last frame cut short")
        << QByteArray(QByteArray("ICY 200 OK\r\n\xff\xf1") + lastCut) << lastCut << QString();
    QTest::newRow("no AAC") << QByteArray("<html>no audio here</html>\n").repeated(200)
                            << QByteArray() << QString("no AAC audio");
    QByteArray mono;
    const QString monoPath = mediaDir().filePath("mono.aac");
    if (run("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                       "sine=frequency=300:duration=1:sample_rate=22050", "-ac", "1", "-c:a", "aac",
                       "-f", "adts", monoPath}))
        mono = readFile(monoPath);
    QVERIFY(!mono.isEmpty());
    QTest::newRow("the configuration changes") << QByteArray(stream.left(offsets[100]) + mono)
                                               << QByteArray() << QString("configuration changes");
}

void TestAacRecording::mp4Copy()
{
    QFETCH(QByteArray, adts);
    QFETCH(QByteArray, frames);
    QFETCH(QString, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath("song.aac");
    const QString target = dir.filePath("song.m4a");
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(adts), adts.size());
    }
    QString why;
    const bool copied = Mp4Remux::adtsToMp4(source, target, &why);
    if (!error.isEmpty()) {
        QVERIFY(!copied);
        QVERIFY2(why.contains(error), qPrintable(why));
        QCOMPARE(files(dir.path()), QStringList{"song.aac"});
        return;
    }
    QVERIFY2(copied, qPrintable(why));
    QCOMPARE(files(dir.path()), QStringList({"song.aac", "song.m4a"}));
    checkMp4Copy(target, frames);

    // A target that is there already is left as it is.
    QVERIFY(!Mp4Remux::adtsToMp4(source, target, &why));
    checkMp4Copy(target, frames);
}

void TestAacRecording::codecChoosesTheSuffix()
{
    const QByteArray stream = toneSilenceTone();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SongRecorder recorder;
    recorder.setFolder(dir.path());
    recorder.setAutoRecord(true);
    recorder.setMinimumSeconds(0);
    recorder.begin();
    // Written under a hidden name until it is kept.
    QCOMPARE(files(dir.path()), QStringList{".untitled.mp3.part"});
    // The format became known before any byte came: the empty file takes the new suffix.
    recorder.setCodec(Codec::Aac);
    QCOMPARE(files(dir.path()), QStringList{".untitled.aac.part"});
    QCOMPARE(recorder.currentName(), QString("untitled.aac"));

    const qint64 half = stream.size() / 2;
    feed(recorder, stream, 0, half);
    // Bytes came: the song in progress ends (kept here) and the new codec's bytes go to a new
    // file, so that no file holds two codecs.
    recorder.setCodec(Codec::Mp3);
    QCOMPARE(recorder.currentName(), QString("untitled.mp3"));
    QCOMPARE(files(dir.path()), QStringList({".untitled.mp3.part", "untitled.aac"}));
    recorder.startSong("Mp3 now", when);
    feed(recorder, stream, half, half + 10);
    recorder.finish();
    QCOMPARE(files(dir.path()), QStringList({"Mp3 now 2011-05-03 14-07-09.mp3", "untitled.aac"}));
    QCOMPARE(readFile(dir.filePath("untitled.aac")), stream.left(half));
}

void TestAacRecording::duplicateOfAnotherSuffix()
{
    const QByteArray stream = toneSilenceTone();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile saved(dir.filePath("Band - Song 2010-01-01 10-00-00.mp3"));
    QVERIFY(saved.open(QIODevice::WriteOnly));
    saved.write("saved before");
    saved.close();

    SongRecorder recorder;
    QSignalSpy notices(&recorder, &SongRecorder::notice);
    recorder.setFolder(dir.path());
    recorder.setAutoRecord(true);
    recorder.setMinimumSeconds(0);
    SongRecorder::RecordOptions options;
    options.skipDuplicates = true;
    recorder.setRecordOptions(options);
    recorder.setCodec(Codec::Aac);
    recorder.begin();
    recorder.startSong("Band - Song", when);
    feed(recorder, stream, 0, 20000);
    recorder.startSong("Band - Other", when);
    feed(recorder, stream, 20000, 40000);
    recorder.finish();
    QCOMPARE(notices.count(), 1);
    QCOMPARE(files(dir.path()), QStringList({"Band - Other 2011-05-03 14-07-09.aac",
                                             "Band - Song 2010-01-01 10-00-00.mp3"}));
}

void TestAacRecording::codecChangeEndsTheSong_data()
{
    QTest::addColumn<bool>("cutAtFrames");
    QTest::addColumn<int>("silenceSeconds");
    QTest::newRow("bytes as they come") << false << 0;
    QTest::newRow("frame cuts") << true << 0;
    QTest::newRow("frame cuts, silence search holding bytes") << true << 3;
}

// An MP3 station stops and an AAC station plays into the same recorder: the MP3 song ends by
// the rules, and not one ADTS byte goes into it.
void TestAacRecording::codecChangeEndsTheSong()
{
    QFETCH(bool, cutAtFrames);
    QFETCH(int, silenceSeconds);
    const QByteArray mp3 = TestMedia::toneMp3(440, 3);
    const QByteArray adts = toneSilenceTone();
    QVERIFY(!mp3.isEmpty());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SongRecorder recorder;
    QSignalSpy kept(&recorder, &SongRecorder::songKept);
    recorder.setFolder(dir.path());
    recorder.setAutoRecord(true);
    recorder.setMinimumSeconds(1);
    recorder.setRecordOptions({false, cutAtFrames, silenceSeconds, false});
    recorder.begin();
    recorder.startSong("Band - Mp3", when);
    const double mp3Seconds = 3.0;
    for (qint64 at = 0; at < mp3.size(); at += 4096) {
        const qint64 n = qMin<qint64>(4096, mp3.size() - at);
        recorder.write(mp3.constData() + at, n);
        recorder.addSeconds(mp3Seconds * double(n) / double(mp3.size()));
    }
    recorder.setCodec(Codec::Aac);
    feed(recorder, adts, 0, adts.size());
    recorder.finish();

    QCOMPARE(files(dir.path()),
             QStringList({"Band - Mp3 2011-05-03 14-07-09.mp3", "untitled.aac"}));
    QCOMPARE(kept.count(), 2);
    QVERIFY(readFile(dir.filePath("Band - Mp3 2011-05-03 14-07-09.mp3")) == mp3);
    QVERIFY(readFile(dir.filePath("untitled.aac")) == adts);
    QCOMPARE(decodeErrors(dir.filePath("Band - Mp3 2011-05-03 14-07-09.mp3")), QString());
}

void TestAacRecording::titleBeforeTheCodecGetsItsSuffix_data()
{
    QTest::addColumn<bool>("cutAtFrames");
    QTest::newRow("bytes as they come") << false;
    QTest::newRow("frame cuts") << true;
}

// An HLS station's first title comes from its first segment, before the codec of its audio is
// known: that song is still an AAC file.
void TestAacRecording::titleBeforeTheCodecGetsItsSuffix()
{
    QFETCH(bool, cutAtFrames);
    const QByteArray adts = toneSilenceTone();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SongRecorder recorder;
    recorder.setFolder(dir.path());
    recorder.setAutoRecord(true);
    recorder.setMinimumSeconds(1);
    recorder.setRecordOptions({false, cutAtFrames, 0, false});
    recorder.begin();
    recorder.startSong("Hls - First", when);
    recorder.setCodec(Codec::Aac);
    const qint64 middle = offsetAt(adts, 6.5);
    feed(recorder, adts, 0, middle);
    recorder.startSong("Hls - Second", when);
    feed(recorder, adts, middle, adts.size());
    recorder.finish();
    QCOMPARE(files(dir.path()), QStringList({"Hls - First 2011-05-03 14-07-09.aac",
                                             "Hls - Second 2011-05-03 14-07-09.aac"}));
    QVERIFY(readFile(dir.filePath("Hls - First 2011-05-03 14-07-09.aac")) +
                readFile(dir.filePath("Hls - Second 2011-05-03 14-07-09.aac")) ==
            adts);
}

QTEST_GUILESS_MAIN(TestAacRecording)
#include "tst_aacrecording.moc"
