// Feeds arbitrary bytes to the ID3 title reading of HLS stations, as a tag alone and behind a
// valid ID3v2.4 header sized to them: no read may go past the bytes, and a title found is
// never longer than the bytes it came from.
#include "stream/hlsstream.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A copy of exactly the input's size, so that ASan catches a read past its end.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString title = HlsStream::titleFromId3(bytes);
    if (title.size() > bytes.size())
        std::abort();
    const qsizetype n = bytes.size() & 0x0FFFFFFF;
    QByteArray tag("ID3\x04\x00\x00", 6);
    tag += char((n >> 21) & 0x7F);
    tag += char((n >> 14) & 0x7F);
    tag += char((n >> 7) & 0x7F);
    tag += char(n & 0x7F);
    tag += bytes;
    const QString framed = HlsStream::titleFromId3(tag);
    if (framed.size() > tag.size())
        std::abort();
    return 0;
}
