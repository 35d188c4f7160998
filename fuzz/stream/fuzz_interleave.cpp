// Feeds arbitrary body bytes through the metadata interleave in reads of varying size. Every
// audio run must be metaInt long, and whatever the interval the runs, the titles and what is
// left buffered must not depend on where the reads were cut.
#include "stream/metadatainterleaver.h"

#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

namespace
{
struct Result {
    QByteArray audio;
    QStringList titles;
    qint64 left = 0;
};

Result run(const char *body, qint64 size, qint64 metaInt, qint64 readSize)
{
    Result result;
    ReceiveBuffer buffer;
    MetadataInterleaver interleaver(metaInt);
    for (qint64 at = 0; at < size; at += readSize) {
        const qint64 len = qMin(readSize, size - at);
        buffer.append(body + at, len);
        while (interleaver.step(
                   buffer,
                   [&](const char *data, qint64 n) {
                       if (metaInt > 0 && n != metaInt)
                           std::abort();
                       result.audio.append(data, n);
                   },
                   [&](const QString &title) { result.titles << title; }) !=
               MetadataInterleaver::Status::NeedMore) {
        }
        // What waits is at most one run and its length byte, or one block.
        const qint64 waitMax = qMax<qint64>(metaInt, 4080) + 1;
        if (buffer.size() > waitMax)
            std::abort();
        // The consumed prefix must not pile up: it is dropped at an append once it is as large
        // as what waits, so at most two waits and this read are held.
        if (buffer.heldBytes() > 2 * buffer.size() + len + 2 * waitMax)
            std::abort();
    }
    result.left = buffer.size();
    return result;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3 || size > 1 << 20)
        return 0;
    // Small intervals put blocks across many reads; 4080 and more hold a whole block; 0 is a
    // body without metadata.
    const qint64 metaInt = (data[0] & 0x80) ? 4080 + (data[0] & 0x7f) : (data[0] & 0x7f);
    const qint64 readSize = 1 + data[1] * 37 % 5000;
    const char *body = reinterpret_cast<const char *>(data + 2);
    const qint64 n = qint64(size - 2);

    const Result pieces = run(body, n, metaInt, readSize);
    const Result whole = run(body, n, metaInt, n);
    if (pieces.audio.size() > n || pieces.audio != whole.audio || pieces.titles != whole.titles ||
        pieces.left != whole.left)
        std::abort();

    // Titles from any text.
    const QString text = MetadataInterleaver::blockText(body, n);
    if (const auto title = MetadataInterleaver::streamTitle(text))
        if (title->size() > text.size())
            std::abort();
    return 0;
}
