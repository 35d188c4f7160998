#pragma once

// Checks of the Ogg song files a recording keeps: what ffmpeg makes of them, their pages, and
// the songs a test station sends (tests/media/oggfixture.h encodes them).
#include "media/oggreader.h"
#include "tests/media/oggfixture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

namespace OggCheck
{

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What `ffmpeg -v error` says decoding the whole file: empty when it decodes without an error.
// *seconds (when given) gets the decoded length.
inline QString ffmpegErrors(const QString &path, double *seconds = nullptr)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-nostdin", "-i", path, "-f", "s16le",
                                            "-ac", "1", "-ar", "8000", "-"});
    if (!ffmpeg.waitForFinished(60000))
        return QStringLiteral("ffmpeg did not finish");
    const QByteArray pcm = ffmpeg.readAllStandardOutput();
    if (seconds)
        *seconds = double(pcm.size()) / (2 * 8000);
    const QString errors = QString::fromUtf8(ffmpeg.readAllStandardError()).trimmed();
    if (ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        return QStringLiteral("ffmpeg failed: ") + errors;
    return errors;
}

// The whole pages of an Ogg byte stream, in order.
inline QList<QByteArray> pagesOf(const QByteArray &bytes)
{
    Ogg::Reader reader;
    reader.feed(bytes.constData(), bytes.size());
    QList<QByteArray> pages;
    Ogg::Reader::Item item;
    while (reader.next(item))
        if (item.kind == Ogg::Reader::Item::Kind::Page)
            pages.append(item.bytes);
    return pages;
}

inline quint32 sequenceOf(const QByteArray &page)
{
    quint32 n = 0;
    for (int i = 0; i < 4; ++i)
        n |= quint32(uchar(page.at(18 + i))) << (8 * i);
    return n;
}

inline qint64 granuleOf(const QByteArray &page)
{
    quint64 g = 0;
    for (int i = 0; i < 8; ++i)
        g |= quint64(uchar(page.at(6 + i))) << (8 * i);
    return qint64(g);
}

// A station's songs, each encoded on its own; sent back to back they are a chained stream.
struct Song {
    QString artist;
    QString title;
    double seconds = 0;
    QByteArray bytes;
    QString announced() const { return artist + QStringLiteral(" - ") + title; }
};

// Songs of the given lengths, as Vorbis (".ogg": 44.1 kHz stereo) or Opus (".opus"), each a
// tone of its own, encoded once per test program; empty when an encoder failed.
inline const QList<Song> &songsOf(const QString &suffix, const QList<double> &lengths)
{
    static QTemporaryDir dir;
    static QMap<QString, QList<Song>> made;
    QString key = suffix;
    for (const double seconds : lengths)
        key += u' ' + QString::number(seconds);
    if (made.contains(key))
        return made[key];
    QList<Song> &songs = made[key];
    const QString folder = dir.filePath(QString::number(made.size()));
    QDir().mkpath(folder);
    for (qsizetype i = 0; i < lengths.size(); ++i) {
        Song song;
        song.artist = QStringLiteral("Band %1").arg(i + 1);
        song.title = QStringLiteral("Song Nº%1").arg(i + 1);
        song.seconds = lengths[i];
        const OggFixture::Encoded e =
            OggFixture::encodeTone(folder, QStringLiteral("song%1%2").arg(i).arg(suffix),
                                   suffix == QLatin1String(".opus") ? 48000 : 44100, 2,
                                   int(330 + 110 * i), lengths[i], song.artist, song.title);
        if (e.bytes.isEmpty()) {
            songs.clear();
            break;
        }
        song.bytes = e.bytes;
        songs.append(song);
    }
    return songs;
}

inline QStringList announcedOf(const QList<Song> &songs)
{
    QStringList titles;
    for (const Song &song : songs)
        titles << song.announced();
    return titles;
}

// The first argument of every signal a spy caught, as text.
inline QStringList firstArguments(const QList<QList<QVariant>> &signalArguments)
{
    QStringList out;
    for (const QList<QVariant> &args : signalArguments)
        out << args.at(0).toString();
    return out;
}

// A background recording's kept songs (StationRecording::songKept: title, path, seconds) are
// the station's, in order, each a file of its codec that ffmpeg decodes without an error and
// that holds exactly sent[i] (where given). A failure is recorded as the test's: the caller
// checks QTest::currentTestFailed() after it.
inline void verifyKept(const QList<QList<QVariant>> &kept, const QList<Song> &station,
                       const QString &suffix, const QList<QByteArray> &sent)
{
    QCOMPARE(kept.size(), station.size());
    for (qsizetype i = 0; i < station.size(); ++i) {
        const QString path = kept.at(i).at(1).toString();
        QCOMPARE(kept.at(i).at(0).toString(), station[i].announced());
        QVERIFY2(path.endsWith(suffix), qPrintable(path));
        QCOMPARE(ffmpegErrors(path), QString());
        if (!sent.value(i).isNull())
            QVERIFY2(readFile(path) == sent[i], qPrintable(path));
    }
}

} // namespace OggCheck
