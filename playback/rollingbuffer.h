#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

class QFile;

// The last minutes of a station's audio as received (compressed, byte for byte), with the
// titles announced in it and the stream's time at its frame starts: what pause, rewind and
// saving a song after it played read from.
//
// Bytes are addressed by their offset in everything appended since the buffer was made, so an
// offset stays valid while its byte is held. The buffer holds at most maxBytes and at most
// maxSeconds of stream time; beyond either the oldest audio goes (from a frame start on, when
// one is known). It keeps up to memoryBound bytes in memory and the older rest in a file in
// spillFolder, in blocks that are reused as the oldest go, so neither grows past its bound
// however fast the bytes come. The file is made on first need and removed with the buffer.
//
// Pure: no clock, no socket; times are the stream's own, handed in by the caller.
class RollingBuffer final
{
public:
    // Bytes of one block: the unit kept in memory or moved to the file.
    static constexpr qint64 blockSize = 64 * 1024;
    // What a buffer keeps in memory before it moves its oldest blocks to its file: about 16 s
    // of a 128 kbit/s station, so that the window stays small however long the buffer. Every
    // byte goes through the file once the bound is reached, whatever the bound, so a small one
    // costs no extra writes; reads further back come from the page cache.
    static constexpr qint64 defaultMemoryBound = 256 * 1024;

    struct Title {
        qint64 offset = 0;
        double seconds = 0;
        QString title;
        QUrl artwork;
        // When it was announced (the file name of a song saved from the buffer carries it).
        QDateTime announced;
    };

    // A song: from its title to the next (or to the newest byte, while it plays on).
    struct Song {
        Title title;
        qint64 end = 0;
        // The next title came: the song is over.
        bool ended = false;
        // Its first byte is still held: it can be read whole.
        bool whole = false;
    };

    RollingBuffer(qint64 maxBytes, double maxSeconds, qint64 memoryBound = defaultMemoryBound,
                  const QString &spillFolder = QString());
    ~RollingBuffer();
    RollingBuffer(const RollingBuffer &) = delete;
    RollingBuffer &operator=(const RollingBuffer &) = delete;

    // Adds the bytes at the end; the oldest go when a bound is passed.
    void append(QByteArrayView bytes);
    // The stream's time (seconds since the first byte) at a frame that starts at offset, which
    // lies in what was appended; points come in the order of their offsets.
    void markTime(qint64 offset, double seconds);
    // A title begins at the end: the bytes appended after it are its song.
    void markTitle(const QString &title, const QUrl &artwork = QUrl(),
                   const QDateTime &when = QDateTime::currentDateTime());

    // The offsets of the oldest byte held and of the byte after the newest.
    qint64 start() const { return startOffset; }
    qint64 end() const { return endOffset; }
    qint64 size() const { return endOffset - startOffset; }
    // Bytes held in memory, and in the file.
    qint64 memoryBytes() const;
    qint64 fileBytes() const;
    // The file beyond the memory bound, empty while there is none.
    QString spillPath() const;

    // Up to maxLength bytes from offset (which is clamped to what is held).
    QByteArray read(qint64 offset, qint64 maxLength) const;
    // The bytes from..to, empty when from is no longer held.
    QByteArray readRange(qint64 from, qint64 to) const;

    // The stream's time at an offset, from the nearest frame start at or before it; at the
    // newest byte, the time of the newest frame start marked.
    double secondsAt(qint64 offset) const;
    double startSeconds() const { return secondsAt(startOffset); }
    double endSeconds() const { return points.empty() ? 0 : points.back().seconds; }
    // The latest frame start at or before the time (the oldest one held when the time is older);
    // nothing while no frame start is held.
    struct Point {
        qint64 offset = 0;
        double seconds = 0;
    };
    std::optional<Point> pointAt(double seconds) const;

    // The title under which the byte at offset was received; nothing before the first title.
    std::optional<Title> titleAt(qint64 offset) const;
    // The songs whose bytes are still (at least partly) held, oldest first.
    std::vector<Song> songs() const;

private:
    struct Block {
        QByteArray memory;
        // Where in the file, when not in memory.
        qint64 slot = -1;
        qint64 used = 0;
    };

    void dropTo(qint64 offset);
    void trim();
    bool spillOldest();
    bool openFile();
    QByteArray blockBytes(const Block &block, qint64 from, qint64 len) const;

    qint64 byteLimit;
    double secondsLimit;
    qint64 memoryLimit;
    QString folder;
    std::unique_ptr<QFile> file;
    std::vector<qint64> freeSlots;
    qint64 slotCount = 0;

    std::deque<Block> blocks;
    // The offset of the first byte of blocks.front().
    qint64 blocksStart = 0;
    qint64 startOffset = 0;
    qint64 endOffset = 0;
    qint64 inMemory = 0;
    std::deque<Point> points;
    std::deque<Title> titles;
};
