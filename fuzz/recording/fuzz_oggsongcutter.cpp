// Feeds arbitrary bytes to the Ogg song cutter in runs whose sizes the input chooses, with a
// title marked between runs where the input says so. Whatever the bytes: every title marked
// starts exactly one song, in order; a song's bytes are whole pages of one logical stream,
// the first of them a beginning-of-stream page; and nothing is held back past a page and a
// chain's headers.
//
// Seeds in corpus/oggsongcutter: those of the Ogg reader (a run-size byte, then chained tones
// encoded with oggenc and opusenc).
#include "recording/oggsongcutter.h"

#include <ogg/ogg.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{

class Sink final : public OggSongSink
{
public:
    void songStarts(const QString &title) override
    {
        songs.push_back({title, QByteArray()});
        if (title != expected.value(started++))
            std::abort();
    }
    void songBytes(const char *data, qint64 length) override
    {
        if (length <= 0)
            std::abort();
        if (songs.empty())
            songs.push_back({QString(), QByteArray()});
        songs.back().bytes.append(data, qsizetype(length));
    }
    void songLength(double seconds) override
    {
        if (!(seconds >= 0))
            std::abort();
    }
    void untitledChainStarts() override { songs.push_back({QStringLiteral("-"), QByteArray()}); }

    struct Song {
        QString title;
        QByteArray bytes;
    };
    std::vector<Song> songs;
    QStringList expected;
    int started = 0;
};

// The song's bytes are whole pages of one stream, starting at a beginning-of-stream page.
void checkSong(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char *buffer = ogg_sync_buffer(&sync, long(bytes.size()));
    memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    ogg_sync_wrote(&sync, long(bytes.size()));
    ogg_page page;
    qint64 taken = 0;
    int serial = 0;
    bool first = true;
    while (ogg_sync_pageout(&sync, &page) == 1) {
        if (first ? !ogg_page_bos(&page) : ogg_page_serialno(&page) != serial)
            std::abort();
        serial = ogg_page_serialno(&page);
        first = false;
        taken += page.header_len + page.body_len;
    }
    ogg_sync_clear(&sync);
    if (taken != bytes.size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const int run = 1 + data[0] % 97;
    const int titleEvery = 1 + data[1] % 13;
    const QByteArray stream(reinterpret_cast<const char *>(data + 2), int(size - 2));
    Sink sink;
    OggSongCutter cutter(&sink);
    int runs = 0;
    for (qint64 at = 0; at < stream.size(); at += run) {
        if (++runs % titleEvery == 0) {
            const QString title = QString::number(runs);
            sink.expected.append(title);
            cutter.markTitle(title);
        }
        cutter.feed(stream.constData() + at, qMin<qint64>(run, stream.size() - at));
        if (cutter.heldBytes() < 0 ||
            cutter.heldBytes() > Ogg::Reader::maxHeaderBytes + 2 * 65536 + run)
            std::abort();
    }
    cutter.flush();
    if (sink.started != sink.expected.size())
        std::abort();
    for (const Sink::Song &song : sink.songs)
        checkSong(song.bytes);
    return 0;
}
