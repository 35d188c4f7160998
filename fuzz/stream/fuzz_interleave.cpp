// Feeds arbitrary body bytes through the metadata interleave step in reads of varying size.
// Every audio run must be metaInt long, and as long as a block always fits behind the
// interval (metaInt >= 4080) the runs must not depend on where the reads were cut.
#include "stream/metadatainterleaver.h"

#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

using namespace MetadataInterleaver;

namespace
{
struct Result {
    QByteArray audio;
    QStringList titles;
    bool stopped = false;
};

Result run(const char *body, qint64 size, qint64 metaInt, qint64 readSize)
{
    Result result;
    ReceiveBuffer buffer;
    QString last;
    Phase phase = Phase::Audio;
    for (qint64 at = 0; at < size && !result.stopped; at += readSize) {
        const qint64 len = qMin(readSize, size - at);
        buffer.append(body + at, len);
        const auto next = drain(
            buffer, metaInt, phase, last,
            [&](const char *data, qint64 n) {
                if (n != metaInt)
                    std::abort();
                result.audio.append(data, n);
            },
            [&](const QString &title) { result.titles << title; });
        if (!next)
            result.stopped = true;
        else
            phase = *next;
        if (buffer.heldBytes() > 2 * buffer.size() + len + metaInt + 4096)
            std::abort(); // the consumed prefix must not pile up
    }
    return result;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3 || size > 1 << 20)
        return 0;
    // Small intervals reach the short-block path; 4080 and more the split-independent one.
    const qint64 metaInt = (data[0] & 0x80) ? 4080 + (data[0] & 0x7f) : 1 + (data[0] & 0x7f);
    const qint64 readSize = 1 + data[1] * 37 % 5000;
    const char *body = reinterpret_cast<const char *>(data + 2);
    const qint64 n = qint64(size - 2);

    const Result pieces = run(body, n, metaInt, readSize);
    const Result whole = run(body, n, metaInt, n);
    if (pieces.audio.size() > n)
        std::abort();
    if (metaInt >= 4080 &&
        (pieces.audio != whole.audio || pieces.titles != whole.titles || pieces.stopped))
        std::abort();
    if (!pieces.stopped && !whole.stopped && pieces.audio != whole.audio)
        std::abort();

    // Titles from any text.
    const QString text = blockText(body, n);
    if (const auto title = streamTitle(text))
        if (title->size() > text.size())
            std::abort();
    return 0;
}
