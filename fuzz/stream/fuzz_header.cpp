// Feeds arbitrary server bytes to the response header reading: the line parser whole and cut in
// two, and the reader that the stream drives, whole and in reads of a size taken from the input.
// Cuts must not change the lines stored or where the header ends; the verdict on the
// header stays within its limits.
#include "stream/headerreader.h"
#include "stream/headerverdict.h"
#include "stream/shoutcastheader.h"

#include <cstdint>
#include <cstdlib>

namespace
{
struct Read {
    HeaderReader::Status status = HeaderReader::Status::NeedMore;
    qint64 consumed = 0;
    QMap<QString, QString> fields;
};

// As the stream does: append each read, then let the reader take what it can.
Read readAll(const char *bytes, qint64 n, qint64 readSize)
{
    Read r;
    HeaderReader reader;
    qint64 available = 0;
    while (r.status == HeaderReader::Status::NeedMore) {
        available = qMin(n, available + readSize);
        HeaderReader::Result step;
        do {
            step = reader.read(bytes + r.consumed, available - r.consumed);
            if (step.consumed < 0 || r.consumed + step.consumed > available ||
                step.lineBytes > step.consumed)
                std::abort();
            r.consumed += step.consumed;
        } while (step.status == HeaderReader::Status::NeedMore && step.consumed > 0);
        r.status = step.status;
        if (available == n)
            break;
    }
    if (reader.headerBytes() > HeaderReader::MaxBytes + HeaderReader::Window)
        std::abort();
    r.fields = reader.header().fields;
    return r;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 1 << 20)
        return 0;
    const size_t cut = data[0] % size;
    const char *bytes = reinterpret_cast<const char *>(data + 1);
    const int n = int(size - 1);

    ShoutCastHeader whole;
    const int consumed = whole.parse(bytes, n);
    if (consumed < 0 || consumed > n)
        std::abort();

    ShoutCastHeader split;
    const int first = split.parse(bytes, int(qMin<size_t>(cut, size_t(n))));
    const int second = split.parse(bytes + first, n - first);
    if (first + second != consumed || split.fields != whole.fields)
        std::abort();

    // The reader: whole and in reads of 1 to 256 bytes.
    const Read once = readAll(bytes, n, qMax<qint64>(1, n));
    const Read pieces = readAll(bytes, n, 1 + data[0]);
    if (once.status == HeaderReader::Status::Complete &&
        pieces.status == HeaderReader::Status::Complete &&
        (once.consumed != pieces.consumed || once.fields != pieces.fields))
        std::abort();
    // Nothing within the limit is ever refused as too long.
    if (n <= HeaderReader::MaxBytes && (once.status == HeaderReader::Status::TooLong ||
                                        pieces.status == HeaderReader::Status::TooLong))
        std::abort();

    // The verdict on whatever was stored stays within its limits.
    JudgeContext context;
    context.url = QUrl(QStringLiteral("http://127.0.0.1:8000/a/b"));
    context.acceptHttp = (data[0] & 1) != 0;
    context.redirects = data[0] % (HeaderVerdict::MaxRedirects + 2);
    const HeaderVerdict verdict = judgeHeader(whole, context);
    const int status = whole.statusCode();
    if (verdict.redirects != context.redirects + ((status == 301 || status == 302) ? 1 : 0))
        std::abort();
    if (verdict.action == HeaderVerdict::Action::Accept &&
        (verdict.metaInt < 0 || verdict.metaInt > HeaderVerdict::MaxMetaInt || !verdict.playing))
        std::abort();
    if (verdict.action == HeaderVerdict::Action::Redirect &&
        (!verdict.target.isValid() || verdict.target.host().isEmpty() ||
         verdict.redirects > HeaderVerdict::MaxRedirects))
        std::abort();

    // The accessors read what was stored, whatever it is.
    volatile bool flags = whole.isIcy() ^ whole.isHttp() ^ whole.isChunked();
    volatile int numbers = whole.statusCode() + whole.metaInt() + whole.bitrate();
    volatile qsizetype texts =
        whole.name().size() + whole.genre().size() + whole.contentType().size();
    (void)flags;
    (void)numbers;
    (void)texts;
    return 0;
}
