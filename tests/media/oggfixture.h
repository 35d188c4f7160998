#pragma once

// Ogg streams made with libogg's own page writer, for the tests of what reads them: header
// packets of Vorbis and Opus chains, and a writer of pages as encoders write them.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <ogg/ogg.h>

namespace OggFixture
{

inline QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char(v >> (8 * i));
    return b;
}

inline QByteArray vorbisId(int channels = 2, quint32 rate = 44100)
{
    QByteArray p("\x01vorbis", 7);
    p += le32(0);
    p += char(channels);
    p += le32(rate);
    p += le32(0) + le32(128000) + le32(0);
    p += char(0xb8);
    p += char(1);
    return p;
}

inline QByteArray commentBody(const QList<QByteArray> &comments)
{
    QByteArray p = le32(6) + QByteArray("tester");
    p += le32(quint32(comments.size()));
    for (const QByteArray &c : comments)
        p += le32(quint32(c.size())) + c;
    return p;
}

inline QByteArray vorbisComment(const QList<QByteArray> &comments)
{
    return QByteArray("\x03vorbis", 7) + commentBody(comments) + char(1);
}

inline QByteArray vorbisSetup()
{
    return QByteArray("\x05vorbis", 7) + QByteArray(40, 'S');
}

inline QByteArray opusHead(int channels = 2)
{
    QByteArray p("OpusHead", 8);
    p += char(1);
    p += char(channels);
    p += char(0x38);
    p += char(0x01); // pre-skip 312
    p += le32(48000);
    p += QByteArray(2, '\0');
    p += char(0);
    return p;
}

inline QByteArray opusTags(const QList<QByteArray> &comments)
{
    return QByteArray("OpusTags", 8) + commentBody(comments);
}

// Writes logical streams page by page with libogg, as encoders do.
class Writer
{
public:
    explicit Writer(int serial) { ogg_stream_init(&os, serial); }
    ~Writer() { ogg_stream_clear(&os); }
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    // flush: end the page after this packet (headers sit on pages of their own).
    void packet(const QByteArray &data, bool flush = false, bool eos = false)
    {
        ogg_packet p{};
        p.packet = reinterpret_cast<unsigned char *>(const_cast<char *>(data.constData()));
        p.bytes = data.size();
        p.b_o_s = number == 0;
        p.e_o_s = eos;
        p.granulepos = (number + 1) * 1024;
        p.packetno = number++;
        ogg_stream_packetin(&os, &p);
        ogg_page page;
        while (flush || eos ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page))
            append(page);
    }
    void flush()
    {
        ogg_page page;
        while (ogg_stream_flush(&os, &page))
            append(page);
    }

    QByteArray bytes;
    QList<QByteArray> pages;

private:
    void append(const ogg_page &page)
    {
        QByteArray p(reinterpret_cast<const char *>(page.header), int(page.header_len));
        p.append(reinterpret_cast<const char *>(page.body), int(page.body_len));
        bytes += p;
        pages.append(p);
    }
    ogg_stream_state os;
    qint64 number = 0;
};

// One Vorbis chain: its three headers, then `audio` packets, then the end of its stream.
inline QByteArray vorbisChain(int serial, const QByteArray &artist, const QByteArray &title,
                              int audio, int packetBytes = 300)
{
    Writer w(serial);
    w.packet(vorbisId(), true);
    w.packet(vorbisComment({"ARTIST=" + artist, "TITLE=" + title}));
    w.packet(vorbisSetup(), true);
    for (int i = 0; i < audio; ++i)
        w.packet(QByteArray(packetBytes, char('a' + i % 26)), false, i == audio - 1);
    return w.bytes;
}

inline QByteArray opusChain(int serial, const QByteArray &title, int audio)
{
    Writer w(serial);
    w.packet(opusHead(), true);
    w.packet(opusTags({"title=" + title}), true);
    for (int i = 0; i < audio; ++i)
        w.packet(QByteArray(160, char('A' + i % 26)), false, i == audio - 1);
    return w.bytes;
}

// oggenc, opusenc and sox are there (scripts/deps.sh installs them).
inline bool encodersFound()
{
    for (const char *tool : {"oggenc", "opusenc", "sox", "ffmpeg"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    return true;
}

// Runs a program to its end; its standard output goes to *out. False when it failed.
inline bool runTool(const QString &program, const QStringList &args, QByteArray *out = nullptr)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(program), args);
    if (!p.waitForStarted(10000))
        return false;
    p.closeWriteChannel();
    QByteArray got;
    while (p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(100);
        got += p.readAllStandardOutput();
    }
    got += p.readAllStandardOutput();
    if (out)
        *out = got;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

struct Encoded {
    QString path;
    QByteArray bytes;
    // Bytes of the 16-bit PCM that went into the encoder.
    qsizetype pcmBytes = 0;
};

// A sine tone encoded as one song in folder: Ogg Vorbis by oggenc, or Ogg Opus by opusenc when
// name ends in ".opus", tagged with artist and title. Empty bytes when a tool failed.
inline Encoded encodeTone(const QString &folder, const QString &name, int rate, int channels,
                          int hz, double seconds, const QString &artist, const QString &title)
{
    Encoded e;
    const QString wav = QDir(folder).filePath(name + QStringLiteral(".wav"));
    e.path = QDir(folder).filePath(name);
    if (!runTool(QStringLiteral("sox"),
                 {"-n", "-r", QString::number(rate), "-c", QString::number(channels), "-b", "16",
                  wav, "synth", QString::number(seconds), "sine", QString::number(hz), "vol",
                  "0.5"}))
        return e;
    const bool opus = name.endsWith(QStringLiteral(".opus"));
    const bool made = opus ? runTool(QStringLiteral("opusenc"),
                                     {"--quiet", "--artist", artist, "--title", title, wav, e.path})
                           : runTool(QStringLiteral("oggenc"),
                                     {"-Q", "-a", artist, "-t", title, "-o", e.path, wav});
    QFile in(wav);
    QFile out(e.path);
    if (!made || !in.open(QIODevice::ReadOnly) || !out.open(QIODevice::ReadOnly))
        return e;
    e.pcmBytes = in.size() - 44; // the canonical header of sox's WAV files
    e.bytes = out.readAll();
    return e;
}

} // namespace OggFixture
