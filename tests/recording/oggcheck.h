#pragma once

// Checks of the Ogg song files a recording keeps: what ffmpeg makes of them, their pages, and
// the songs a test station sends (tests/media/oggfixture.h encodes them).
#include "media/oggreader.h"
#include "tests/media/oggfixture.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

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
// tone of its own; empty when an encoder failed.
inline QList<Song> encodeSongs(const QTemporaryDir &dir, const QString &suffix,
                               const QList<double> &lengths)
{
    QList<Song> songs;
    for (qsizetype i = 0; i < lengths.size(); ++i) {
        Song song;
        song.artist = QStringLiteral("Band %1").arg(i + 1);
        song.title = QStringLiteral("Song Nº%1").arg(i + 1);
        song.seconds = lengths[i];
        const OggFixture::Encoded e =
            OggFixture::encodeTone(dir.path(), QStringLiteral("song%1%2").arg(i).arg(suffix),
                                   suffix.endsWith(QLatin1String(".opus")) ? 48000 : 44100, 2,
                                   int(330 + 110 * i), lengths[i], song.artist, song.title);
        if (e.bytes.isEmpty())
            return {};
        song.bytes = e.bytes;
        songs.append(song);
    }
    return songs;
}

} // namespace OggCheck
