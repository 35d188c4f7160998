/*
 * Builds an MP4 file from ADTS frames in one pass. The Mp4Writer constructor opens the file and
 * queues "ftyp" and an mdat header whose size is still zero; feed() runs bytes through the
 * scanner, and take() checks each frame, notes its size and queues its audio data. finish() turns
 * those notes into the index boxes, appends them, patches the mdat size and gives the file its
 * name. m_error is the shared stop signal: once it is set, feeding does nothing and finish()
 * reports it. adtsToMp4() drives a writer through these steps for a whole file.
 */
#include "recording/mp4remux.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Mp4Remux
{

namespace
{

// Samples in one chunk: the chunk offsets cost 8 bytes for this many frames.
constexpr int samplesPerChunk = 64;
// Bytes of the mdat header: a 64-bit size, so that no song is too long for it.
constexpr int mdatHeaderBytes = 16;
// Bytes of audio data gathered before they are written.
constexpr int writeRun = 64 * 1024;

// Why a copy failed, for the user: it ends the notice that names the song.
QString text(const char *source)
{
    // The strings passed in are marked with QT_TRANSLATE_NOOP under this same context; with
    // another one here the lookup would miss and return the English source.
    return QCoreApplication::translate("Mp4Remux", source);
}

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// MP4 stores the most significant byte first, so the bytes are shifted out by hand: 0x1210 becomes
// 12 10 on every machine.
void put16(QByteArray &out, quint32 value)
{
    out.append(char(value >> 8)).append(char(value));
}
void put32(QByteArray &out, quint32 value)
{
    out.append(char(value >> 24)).append(char(value >> 16)).append(char(value >> 8));
    out.append(char(value));
}
void put64(QByteArray &out, quint64 value)
{
    put32(out, quint32(value >> 32));
    put32(out, quint32(value));
}
void putZeros(QByteArray &out, int count)
{
    out.append(count, '\0');
}
// A full box's version and flags.
void putVersion(QByteArray &out, int version, quint32 flags = 0)
{
    // The version takes the top byte: version 1 with flags 3 gives 01 00 00 03.
    put32(out, (quint32(version) << 24) | flags);
}
void putMatrix(QByteArray &out)
{
    // The identity matrix: 1.0 is 0x10000 in 16.16 fixed point, but 0x40000000 in the last column,
    // which is 2.30.
    for (const quint32 value : {0x10000u, 0u, 0u, 0u, 0x10000u, 0u, 0u, 0u, 0x40000000u})
        put32(out, value);
}

// A box of type holding content and, after it, extra bytes that are written separately.
QByteArray box(const char type[5], const QByteArray &content, qint64 extra = 0)
{
    QByteArray out;
    // The size counts itself and the type (8 bytes) too. Each box around one with extra bytes must
    // count those bytes as well, or it would end too early for a reader.
    put32(out, quint32(8 + content.size() + extra));
    out.append(type, 4);
    out.append(content);
    return out;
}

// A descriptor of the elementary stream descriptor box (tag, length, body); every body here
// is shorter than 128 bytes.
QByteArray descriptor(int tag, const QByteArray &body)
{
    QByteArray out;
    // One length byte is enough below 128; a set top bit would mean that another length byte
    // follows.
    out.append(char(tag)).append(char(body.size())).append(body);
    return out;
}

} // namespace

Mp4Writer::Mp4Writer(const QString &path) : m_path(path)
{
    // The unnamed file is opened in the folder of the path because linkat() can name it later only
    // on the same file system.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    m_fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (m_fd < 0) {
        // A file system without unnamed files: the copy has its partial name from the start.
        const QByteArray native = QFile::encodeName(path);
        // O_EXCL refuses a path that exists. m_named is set only after success, so the destructor
        // does not delete a file that was there before.
        m_fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0) {
            fail(systemError(errno));
            return;
        }
        m_named = true;
    }
    QByteArray brands("M4A ", 4);
    put32(brands, 0x200);
    brands.append("M4A isomiso2", 12);
    QByteArray head = box("ftyp", brands);
    // With 20 bytes of brands "ftyp" takes 28 bytes, so mdat begins at 28 and, after its 16-byte
    // header, the first audio data at 44.
    m_mdatStart = head.size();
    put32(head, 1); // the size is in the 64 bits that follow, set at finish()
    head.append("mdat", 4);
    put64(head, 0);
    writeOut(head.constData(), head.size());
}

Mp4Writer::~Mp4Writer()
{
    // An unnamed file vanishes when its descriptor is closed; a named one has to be unlinked
    // unless finish() succeeded.
    close();
    if (!m_finished && m_named)
        ::unlink(QFile::encodeName(m_path).constData());
}

void Mp4Writer::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void Mp4Writer::fail(const QString &why)
{
    // The first reason is kept, since later failures may just follow from it.
    if (m_error.isEmpty())
        m_error = why;
    m_out.clear();
}

void Mp4Writer::feed(const char *data, qint64 length)
{
    if (hasFailed() || m_finished)
        return;
    // One run of bytes may complete several frames or none, hence the loop.
    m_scanner.feed(data, length);
    AdtsFrame::Frame frame;
    while (m_scanner.next(&frame) && !hasFailed())
        take(frame);
}

void Mp4Writer::take(const AdtsFrame::Frame &frame)
{
    const AdtsFrame::Header &h = frame.header;
    // The stream ended inside this frame: half a frame is no sample.
    if (frame.length < h.length)
        return;
    // The first frame sets the configuration that later ones are held to, since the file describes
    // one configuration for the whole track.
    if (m_sizes.empty()) {
        if (h.channelConfig == 0) {
            fail(text(QT_TRANSLATE_NOOP(
                "Mp4Remux", "the AAC channel configuration is not in the frame headers")));
            return;
        }
        m_first = h;
    } else if (!AdtsFrame::sameStream(h, m_first)) {
        fail(text(
            QT_TRANSLATE_NOOP("Mp4Remux", "the AAC audio configuration changes within the song")));
        return;
    }
    if (h.rawBlocks != 1) {
        fail(text(
            QT_TRANSLATE_NOOP("Mp4Remux", "AAC frames with more than one block of audio data")));
        return;
    }
    // Samples 0, 64, 128 and so on start a chunk. The offset must be noted before writeOut() below
    // moves m_written on.
    if (m_sizes.size() % samplesPerChunk == 0)
        m_chunks.push_back(m_written);
    // A 371-byte frame with a 7-byte header is stored as 364 bytes.
    const int size = frame.length - h.headerBytes();
    m_sizes.push_back(quint16(size));
    m_maxSize = std::max<qint64>(m_maxSize, size);
    m_samples += h.samplesPerFrame;
    m_secondBytes += size;
    m_secondSamples += h.samplesPerFrame;
    // A window closes once it holds at least a second: at 44100 Hz with 1024 samples a frame,
    // after 44 frames (45056 samples). The largest window gives the maximum bit rate in finish().
    if (m_secondSamples >= h.sampleRate) {
        m_maxSecondBytes = std::max(m_maxSecondBytes, m_secondBytes);
        m_secondBytes = 0;
        m_secondSamples = 0;
    }
    writeOut(frame.data.constData() + h.headerBytes(), size);
}

void Mp4Writer::writeOut(const char *data, qint64 length)
{
    m_out.append(data, qsizetype(length));
    // Counted when queued, not when written, so that m_written is the right file offset while data
    // still waits in m_out.
    m_written += length;
    if (m_out.size() >= writeRun)
        flushOut();
}

void Mp4Writer::flushOut()
{
    if (!m_out.isEmpty() && !hasFailed() && !writeAll(m_out.constData(), m_out.size()))
        return;
    m_out.clear();
}

bool Mp4Writer::writeAll(const char *data, qint64 length)
{
    // write() may take just a part, so the loop goes on where it stopped, and a call interrupted
    // by a signal is repeated. A result of 0 sets no errno and is reported as a full disk instead
    // of looping forever.
    while (length > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(length));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fail(systemError(n < 0 ? errno : ENOSPC));
            return false;
        }
        data += n;
        length -= n;
    }
    return true;
}

bool Mp4Writer::finish(const QString &path, QString *error)
{
    const QString target = path.isEmpty() ? m_path : path;
    // Keeps an earlier reason if there is one, so the caller gets the first cause.
    auto failed = [&](const QString &why) {
        fail(why);
        if (error)
            *error = m_error;
        return false;
    };
    if (m_finished)
        return true;
    if (hasFailed())
        return failed(m_error);
    // Frames may still come out once the scanner knows that no bytes follow, so they are taken
    // before the check for an empty song.
    m_scanner.finish();
    AdtsFrame::Frame frame;
    while (m_scanner.next(&frame) && !hasFailed())
        take(frame);
    if (!hasFailed() && m_sizes.empty())
        fail(text(QT_TRANSLATE_NOOP("Mp4Remux", "no AAC audio")));
    if (hasFailed())
        return failed(m_error);
    // For example, 4000 bytes in 10240 samples at 44100 Hz count as 17226 bytes a second.
    if (m_secondSamples > 0) // a last, shorter second counts at its own rate
        m_maxSecondBytes = std::max(m_maxSecondBytes, m_secondBytes * m_first.sampleRate /
                                                          std::max<qint64>(m_secondSamples, 1));

    const qint64 count = qint64(m_sizes.size());
    const qint64 dataBytes = m_written - m_mdatStart - mdatHeaderBytes;
    const quint32 rate = quint32(m_first.sampleRate);
    const quint64 duration = quint64(m_samples);
    // At 44100 Hz the sample count outgrows 32 bits after about 27 hours; the time boxes then use
    // version 1 with 64-bit fields.
    const bool longTimes = duration > UINT32_MAX;
    // Configuration 7 stands for eight channels; 1 to 6 are the channel count itself.
    const int channels = m_first.channelConfig == 7 ? 8 : m_first.channelConfig;

    // The audio configuration: object type, rate index, channels, then three zero bits (1024
    // samples a frame, no core coder, no extension).
    QByteArray config;
    // Object type 2, rate index 4 (44100 Hz) and 2 channels give 0x1210.
    put16(config, (quint32(m_first.objectType()) << 11) | (quint32(m_first.sampleRateIndex) << 7) |
                      (quint32(m_first.channelConfig) << 3));
    const double seconds = double(duration) / rate;
    QByteArray decoderConfig;
    decoderConfig.append(char(0x40)); // MPEG-4 audio
    decoderConfig.append(char(0x15)); // an audio stream
    decoderConfig.append(char(m_maxSize >> 16)).append(char(m_maxSize >> 8));
    decoderConfig.append(char(m_maxSize));
    put32(decoderConfig, quint32(std::min<qint64>(m_maxSecondBytes * 8, UINT32_MAX)));
    put32(decoderConfig,
          quint32(std::min<double>(dataBytes * 8 / std::max(seconds, 1e-3), double(UINT32_MAX))));
    decoderConfig.append(descriptor(0x05, config));
    QByteArray es;
    put16(es, 1); // the track's id
    es.append(char(0));
    es.append(descriptor(0x04, decoderConfig));
    es.append(descriptor(0x06, QByteArray(1, char(2))));
    QByteArray esds;
    putVersion(esds, 0);
    esds.append(descriptor(0x03, es));

    QByteArray mp4a;
    putZeros(mp4a, 6);
    put16(mp4a, 1); // the data reference
    putZeros(mp4a, 8);
    put16(mp4a, quint32(channels));
    put16(mp4a, 16);
    putZeros(mp4a, 4);
    // The rate is 16.16 fixed point, so 96000 does not fit and 0 is written; "mdhd" below holds
    // the full rate.
    put32(mp4a, rate > 0xFFFF ? 0 : rate << 16);
    mp4a.append(box("esds", esds));
    QByteArray stsd;
    putVersion(stsd, 0);
    put32(stsd, 1);
    stsd.append(box("mp4a", mp4a));

    QByteArray stts;
    putVersion(stts, 0);
    put32(stts, 1);
    put32(stts, quint32(count));
    put32(stts, quint32(m_first.samplesPerFrame));

    const qint64 chunks = qint64(m_chunks.size());
    // 150 frames make 3 chunks, the last with 22: the table then has two entries, 64 samples from
    // chunk 1 and 22 from chunk 3. With 128 frames both chunks are full and one entry is enough.
    const qint64 lastChunk = count - (chunks - 1) * samplesPerChunk;
    QByteArray stsc;
    putVersion(stsc, 0);
    put32(stsc, lastChunk == samplesPerChunk || chunks == 1 ? 1 : 2);
    put32(stsc, 1);
    put32(stsc, chunks == 1 ? quint32(count) : quint32(samplesPerChunk));
    put32(stsc, 1);
    if (chunks > 1 && lastChunk != samplesPerChunk) {
        put32(stsc, quint32(chunks));
        put32(stsc, quint32(lastChunk));
        put32(stsc, 1);
    }

    // The sample sizes are written from the list as they are, after the boxes before them.
    QByteArray stszHead;
    putVersion(stszHead, 0);
    put32(stszHead, 0); // every sample has its own size
    put32(stszHead, quint32(count));
    const qint64 sizeBytes = 4 * count;

    // Offsets only grow, so the last one decides for the whole table. It exists because a song
    // without frames has failed above.
    const bool longOffsets = m_chunks.back() > qint64(UINT32_MAX);
    QByteArray offsets;
    putVersion(offsets, 0);
    put32(offsets, quint32(chunks));
    for (const qint64 offset : m_chunks)
        longOffsets ? put64(offsets, quint64(offset)) : put32(offsets, quint32(offset));
    // What follows the sizes: the chunk offsets.
    const QByteArray tail = box(longOffsets ? "co64" : "stco", offsets);
    const qint64 extra = sizeBytes + tail.size();

    // "stsz" must stay last here, as "stbl", "minf", "mdia" and "trak" must in their parents: the
    // bytes built in memory then end exactly where the sample sizes go, and sizes and tail can
    // simply be appended.
    QByteArray stbl = box("stsd", stsd) + box("stts", stts) + box("stsc", stsc) +
                      box("stsz", stszHead, sizeBytes);
    QByteArray dref;
    putVersion(dref, 0);
    put32(dref, 1);
    QByteArray url;
    putVersion(url, 0, 1); // the data is in this file
    dref.append(box("url ", url));
    QByteArray smhd;
    putVersion(smhd, 0);
    putZeros(smhd, 4);
    QByteArray minf = box("smhd", smhd) + box("dinf", box("dref", dref)) + box("stbl", stbl, extra);

    // Creation and modification time, left at zero: two fields of 8 or 4 bytes.
    auto putTimes = [&](QByteArray &out) {
        if (longTimes)
            putZeros(out, 16);
        else
            putZeros(out, 8);
    };
    auto putDuration = [&](QByteArray &out) {
        longTimes ? put64(out, duration) : put32(out, quint32(duration));
    };
    QByteArray mdhd;
    putVersion(mdhd, longTimes ? 1 : 0);
    putTimes(mdhd);
    put32(mdhd, rate);
    putDuration(mdhd);
    // Three 5-bit letters counted from a = 1: 21, 14 and 4.
    put16(mdhd, 0x55C4); // "und"
    put16(mdhd, 0);
    QByteArray hdlr;
    putVersion(hdlr, 0);
    put32(hdlr, 0);
    hdlr.append("soun", 4);
    putZeros(hdlr, 12);
    // The length 13 includes the closing zero byte of the name.
    hdlr.append("SoundHandler", 13);
    QByteArray mdia = box("mdhd", mdhd) + box("hdlr", hdlr) + box("minf", minf, extra);

    QByteArray tkhd;
    putVersion(tkhd, longTimes ? 1 : 0, 3); // enabled, in the movie
    putTimes(tkhd);
    put32(tkhd, 1); // the track's id
    put32(tkhd, 0);
    putDuration(tkhd);
    putZeros(tkhd, 8);
    put16(tkhd, 0);     // layer
    put16(tkhd, 1);     // alternate group
    put16(tkhd, 0x100); // full volume
    put16(tkhd, 0);
    putMatrix(tkhd);
    putZeros(tkhd, 8); // no picture
    QByteArray trak = box("tkhd", tkhd) + box("mdia", mdia, extra);

    QByteArray mvhd;
    putVersion(mvhd, longTimes ? 1 : 0);
    putTimes(mvhd);
    // The same time scale as in "mdhd", so one duration in samples is right for movie, track and
    // media.
    put32(mvhd, rate);
    putDuration(mvhd);
    put32(mvhd, 0x10000); // normal rate
    put16(mvhd, 0x100);   // full volume
    putZeros(mvhd, 10);
    putMatrix(mvhd);
    putZeros(mvhd, 24);
    put32(mvhd, 2); // the next track's id
    const QByteArray moovHead = box("moov", box("mvhd", mvhd) + box("trak", trak, extra), extra);

    // Waiting audio must reach the file before "moov", or the chunk offsets would point at wrong
    // bytes.
    flushOut();
    if (hasFailed() || !writeAll(moovHead.constData(), moovHead.size()))
        return failed(m_error);
    QByteArray sizes;
    sizes.reserve(writeRun);
    for (qint64 i = 0; i < count; ++i) {
        put32(sizes, m_sizes[size_t(i)]);
        // Sizes go out in runs of 16384, so a long song needs no second full table in memory.
        if (sizes.size() >= writeRun || i + 1 == count) {
            if (!writeAll(sizes.constData(), sizes.size()))
                return failed(m_error);
            sizes.clear();
        }
    }
    if (!writeAll(tail.constData(), tail.size()))
        return failed(m_error);
    QByteArray mdatSize;
    put64(mdatSize, quint64(mdatHeaderBytes + dataBytes));
    // The 64-bit size counts the header too: 1000 bytes of audio give 1016. pwrite() sets it in
    // place, 8 bytes into the mdat header.
    if (::pwrite(m_fd, mdatSize.constData(), 8, m_mdatStart + 8) != 8)
        return failed(systemError(errno));

    const QByteArray native = QFile::encodeName(target);
    if (m_named) {
        if (target != m_path) {
            // link() fails when the target exists, where rename() would replace it.
            if (::link(QFile::encodeName(m_path).constData(), native.constData()) != 0)
                return failed(systemError(errno));
            ::unlink(QFile::encodeName(m_path).constData());
            m_path = target;
        }
    } else {
        // The link under /proc stands for the open file; AT_SYMLINK_FOLLOW makes linkat() name
        // that file and not the link itself.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, native.constData(), AT_SYMLINK_FOLLOW) !=
            0)
            return failed(systemError(errno));
        m_path = target;
        m_named = true;
    }
    // close() can report a late write error, so m_finished is set only after it. m_fd is cleared
    // first, so the destructor does not close it again.
    const int closed = ::close(m_fd);
    m_fd = -1;
    if (closed != 0)
        return failed(systemError(errno)); // the destructor removes the file
    m_finished = true;
    return true;
}

bool adtsToMp4(const QString &source, const QString &target, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // Spares a whole copy that could not be put in place at the end.
    if (QFile::exists(target))
        return fail(text(QT_TRANSLATE_NOOP("Mp4Remux", "%1 exists already")).arg(target));
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(in.errorString());
    // An ID3v2 tag: ten bytes of header, the size of what follows in 7-bit bytes, and ten
    // bytes more when a footer closes it.
    const QByteArray head = in.read(10);
    qint64 skip = 0;
    if (head.size() == 10 && head.startsWith("ID3") &&
        !((head[6] | head[7] | head[8] | head[9]) & 0x80)) {
        const auto b = [&](int i) { return qint64(uchar(head[i])); };
        // Size bytes 00 00 02 01 mean 2 * 128 + 1 = 257, so 267 bytes are skipped, or 277 with a
        // footer.
        skip = 10 + ((b(6) << 21) | (b(7) << 14) | (b(8) << 7) | b(9)) + ((b(5) & 0x10) ? 10 : 0);
    }
    // Without a tag this goes back to 0, so the ten bytes read above are fed as audio too.
    if (!in.seek(skip))
        return fail(in.errorString());
    Mp4Writer writer(target);
    QByteArray run(writeRun, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(run.data(), run.size());
        if (n < 0)
            return fail(in.errorString());
        if (n == 0)
            break;
        writer.feed(run.constData(), n);
        if (writer.hasFailed())
            break;
    }
    // Also reached after a failure in the loop or the constructor: finish() then returns that
    // reason.
    return writer.finish(target, error);
}

} // namespace Mp4Remux
