/*
 * Holds a sliding window over a byte stream as a queue of 64 KiB blocks, addressed by offsets that
 * only grow. append() fills the last block, trims the front, then spills full blocks to a
 * temporary file while memory is over its bound. Time and title marks are two queues sorted by
 * offset; trim() uses the first to choose where to cut, and dropTo() prunes both along with the
 * blocks. Reads find a block by division, which works because each block but the last is full.
 * Nothing here locks, so calls must not overlap.
 */
#include "playback/rollingbuffer.h"

#include <QDir>
#include <QLoggingCategory>
#include <QTemporaryFile>

#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcPlayback)

RollingBuffer::RollingBuffer(qint64 maxBytes, double maxSeconds, qint64 memoryBound,
                             const QString &spillFolder)
    : byteLimit(qMax<qint64>(maxBytes, 1)), secondsLimit(maxSeconds),
      memoryLimit(qMax<qint64>(memoryBound, blockSize)), folder(spillFolder)
{
}

// Defaulted here, where QFile is a complete type, as the header only declares it; destroying the
// QTemporaryFile also removes the file.
RollingBuffer::~RollingBuffer() = default;

qint64 RollingBuffer::memoryBytes() const
{
    return inMemory;
}

qint64 RollingBuffer::fileBytes() const
{
    qint64 n = 0;
    for (const Block &b : blocks)
        if (b.slot >= 0)
            n += b.used;
    return n;
}

QString RollingBuffer::spillPath() const
{
    return file ? file->fileName() : QString();
}

void RollingBuffer::append(QByteArrayView bytes)
{
    qsizetype at = 0;
    while (at < bytes.size()) {
        if (blocks.empty() || blocks.back().used == blockSize) {
            blocks.emplace_back();
            blocks.back().memory.reserve(blockSize);
        }
        Block &last = blocks.back();
        const qint64 n = qMin<qint64>(blockSize - last.used, bytes.size() - at);
        last.memory.append(bytes.data() + at, qsizetype(n));
        last.used += n;
        inMemory += n;
        at += qsizetype(n);
    }
    endOffset += bytes.size();
    trim();
    // With 300 KiB in memory and a bound of 256 KiB, one 64 KiB block goes out and 236 KiB stay.
    while (inMemory > memoryLimit && blocks.size() > 1 && spillOldest()) {
    }
}

void RollingBuffer::markTime(qint64 offset, double seconds)
{
    if (offset < startOffset || offset > endOffset)
        return;
    // Points stay strictly ascending by offset, as the binary searches need; a second mark at the
    // same offset is ignored.
    if (!points.empty() && offset <= points.back().offset)
        return;
    points.push_back({offset, seconds});
    trim();
}

void RollingBuffer::markTitle(const QString &title, const QUrl &artwork, const QDateTime &when)
{
    // A title that got no bytes before the next one came is replaced, so no two titles share an
    // offset.
    if (!titles.empty() && titles.back().offset == endOffset)
        titles.pop_back();
    titles.push_back({endOffset, endSeconds(), title, artwork, when});
}

// Drops the oldest audio past either bound, from a frame start on where one is known, so that
// what is left begins on a whole frame.
void RollingBuffer::trim()
{
    qint64 to = startOffset;
    // With a limit of 1000, bytes 0 to 1500 held and frame starts at 400 and 600, the cut moves
    // from 500 to 600. With no frame start at or past 500 it stays at 500.
    if (size() > byteLimit) {
        to = endOffset - byteLimit;
        const auto p = std::lower_bound(points.begin(), points.end(), to,
                                        [](const Point &a, qint64 o) { return a.offset < o; });
        if (p != points.end())
            to = p->offset;
    }
    // The time bound can only move the cut further on. The search needs times that rise with the
    // offsets, which is up to the caller of markTime().
    if (!points.empty() && endSeconds() - secondsAt(qMax(to, startOffset)) > secondsLimit) {
        const double from = endSeconds() - secondsLimit;
        const auto p = std::lower_bound(points.begin(), points.end(), from,
                                        [](const Point &a, double s) { return a.seconds < s; });
        if (p != points.end())
            to = qMax(to, p->offset);
    }
    dropTo(to);
}

void RollingBuffer::dropTo(qint64 offset)
{
    offset = qMin(offset, endOffset);
    if (offset <= startOffset)
        return;
    startOffset = offset;
    // Only full blocks leave: a last block still being filled stays, even when all its bytes are
    // dropped, because append() goes on filling it. startOffset may thus lie inside the front
    // block.
    while (!blocks.empty() && blocksStart + blocks.front().used <= startOffset &&
           blocks.front().used == blockSize) {
        Block &b = blocks.front();
        if (b.slot >= 0)
            freeSlots.push_back(b.slot);
        else
            inMemory -= b.used;
        blocksStart += b.used;
        blocks.pop_front();
    }
    // One frame start before the oldest byte stays, so that it still has a time.
    while (points.size() > 1 && points[1].offset <= startOffset)
        points.pop_front();
    // A title stays while any byte of its song is held.
    while (titles.size() > 1 && titles[1].offset <= startOffset)
        titles.pop_front();
}

bool RollingBuffer::openFile()
{
    if (file)
        return true;
    if (folder.isEmpty())
        return false;
    QDir().mkpath(folder);
    auto f = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/rewind-XXXXXX.buf"));
    if (!f->open()) {
        qCWarning(lcPlayback) << "Player: cannot write the rewind buffer file in" << folder;
        folder.clear();
        return false;
    }
    file = std::move(f);
    return true;
}

// Moves the oldest whole block still in memory to the file. False when there is no file to be
// had: the audio then stays in memory, within maxBytes all the same.
bool RollingBuffer::spillOldest()
{
    const auto b = std::find_if(blocks.begin(), blocks.end(),
                                [](const Block &x) { return x.slot < 0 && x.used == blockSize; });
    if (b == blocks.end() || !openFile())
        return false;
    qint64 slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = slotCount++;
    }
    if (!file->seek(slot * blockSize) || file->write(b->memory) != b->used) {
        qCWarning(lcPlayback) << "Player: cannot write the rewind buffer file" << file->fileName();
        freeSlots.push_back(slot);
        folder.clear();
        file.reset();
        return false;
    }
    // From here on blockBytes() looks for the block in the file, so the switch comes only after a
    // complete write.
    b->slot = slot;
    b->memory = QByteArray();
    inMemory -= b->used;
    return true;
}

QByteArray RollingBuffer::blockBytes(const Block &block, qint64 from, qint64 len) const
{
    if (block.slot < 0)
        return block.memory.mid(qsizetype(from), qsizetype(len));
    if (!file->seek(block.slot * blockSize + from))
        return QByteArray();
    return file->read(len);
}

QByteArray RollingBuffer::read(qint64 offset, qint64 maxLength) const
{
    offset = qBound(startOffset, offset, endOffset);
    const qint64 want = qMin(maxLength, endOffset - offset);
    QByteArray out;
    if (want <= 0)
        return out;
    out.reserve(qsizetype(want));
    qint64 at = offset;
    while (at < offset + want) {
        // With blocksStart at 65536, offset 200000 is 134464 bytes in: block 2, byte 3392.
        const qint64 index = (at - blocksStart) / blockSize;
        const qint64 within = (at - blocksStart) % blockSize;
        const Block &b = blocks[size_t(index)];
        const qint64 n = qMin(b.used - within, offset + want - at);
        const QByteArray part = blockBytes(b, within, n);
        // A short read ends the loop, so what is returned has no gap.
        if (part.size() != n)
            break;
        out.append(part);
        at += n;
    }
    return out;
}

QByteArray RollingBuffer::readRange(qint64 from, qint64 to) const
{
    // read() would clamp an early from and return other bytes than those asked for, so that case
    // is refused first.
    if (from < startOffset || to <= from)
        return QByteArray();
    return read(from, qMin(to, endOffset) - from);
}

double RollingBuffer::secondsAt(qint64 offset) const
{
    if (points.empty())
        return 0;
    const auto p = std::upper_bound(points.begin(), points.end(), offset,
                                    [](qint64 o, const Point &a) { return o < a.offset; });
    return p == points.begin() ? points.front().seconds : std::prev(p)->seconds;
}

std::optional<RollingBuffer::Point> RollingBuffer::pointAt(double seconds) const
{
    // dropTo() may keep one point before startOffset for secondsAt(); it is skipped here, as its
    // frame start is no longer held.
    auto first = std::find_if(points.begin(), points.end(),
                              [this](const Point &a) { return a.offset >= startOffset; });
    if (first == points.end())
        return std::nullopt;
    const auto p = std::upper_bound(first, points.end(), seconds,
                                    [](double s, const Point &a) { return s < a.seconds; });
    return p == first ? *first : *std::prev(p);
}

std::optional<RollingBuffer::Title> RollingBuffer::titleAt(qint64 offset) const
{
    const auto t = std::upper_bound(titles.begin(), titles.end(), offset,
                                    [](qint64 o, const Title &a) { return o < a.offset; });
    if (t == titles.begin())
        return std::nullopt;
    return *std::prev(t);
}

std::vector<RollingBuffer::Song> RollingBuffer::songs() const
{
    std::vector<Song> out;
    for (size_t i = 0; i < titles.size(); ++i) {
        Song s;
        s.title = titles[i];
        s.ended = i + 1 < titles.size();
        s.end = s.ended ? titles[i + 1].offset : endOffset;
        s.whole = s.title.offset >= startOffset;
        // The second case keeps the newest title listed while no byte is held. With titles at 100
        // and 500 and bytes 300 to 900 held, the songs are 100 to 500, ended and not whole, and
        // 500 to 900, whole and still playing.
        if (s.end > startOffset || (s.end == startOffset && !s.ended))
            out.push_back(s);
    }
    return out;
}
