// Feeds arbitrary bytes to the chunked-body decoder whole and in reads of a size taken from the
// input: the payload, the status and the bytes taken must not depend on the cuts, and the
// payload can never be longer than the input.
#include "stream/chunkeddecoder.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

namespace
{
struct Result {
    QByteArray payload;
    ChunkedDecoder::Status status = ChunkedDecoder::Status::NeedMore;
    qint64 consumed = 0;
};

Result decode(const char *bytes, qint64 n, qint64 readSize)
{
    Result r;
    ChunkedDecoder decoder;
    ReceiveBuffer out;
    for (qint64 at = 0; at < n && r.status == ChunkedDecoder::Status::NeedMore; at += readSize) {
        const qint64 len = qMin(readSize, n - at);
        const ChunkedDecoder::Result step = decoder.decode(bytes + at, len, out);
        if (step.consumed < 0 || step.consumed > len ||
            (step.status == ChunkedDecoder::Status::NeedMore && step.consumed != len))
            std::abort();
        r.consumed += step.consumed;
        r.status = step.status;
    }
    if ((r.status == ChunkedDecoder::Status::Error) != (decoder.error()[0] != '\0'))
        std::abort();
    if (decoder.payloadBytes() != out.size())
        std::abort();
    r.payload = QByteArray(out.data(), out.size());
    return r;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2 || size > 1 << 20)
        return 0;
    const qint64 readSize = 1 + data[0] % 64;
    const char *bytes = reinterpret_cast<const char *>(data + 1);
    const qint64 n = qint64(size - 1);

    const Result whole = decode(bytes, n, qMax<qint64>(1, n));
    const Result pieces = decode(bytes, n, readSize);
    if (whole.payload.size() > n || whole.payload != pieces.payload ||
        whole.status != pieces.status || whole.consumed != pieces.consumed)
        std::abort();
    return 0;
}
