// Feeds arbitrary bytes to the HLS playlist reader and, as successive versions of one live
// list, to the sequence keeper: nothing may read past the bytes, a playlist never names more
// segments or variants than it has lines, and the keeper's text is again a readable playlist
// that names no segment the version it was given did not name.
#include "stream/hlsplaylist.h"

#include <QByteArray>
#include <QSet>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > (1 << 20))
        return 0;
    // A copy of exactly the input's size, so that ASan catches a read past its end.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const HlsPlaylist list = HlsPlaylist::parse(bytes);
    const qsizetype lines = bytes.count('\n') + bytes.count('\r') + 1;
    if (list.segments.size() > lines || list.variants.size() > lines)
        std::abort();

    // The input split at its first NUL is two versions of one list.
    HlsSequenceKeeper keeper;
    const qsizetype cut = bytes.indexOf('\0');
    const QByteArray first = cut < 0 ? bytes : bytes.left(cut);
    const QByteArray second = cut < 0 ? bytes : bytes.mid(cut + 1);
    keeper.pass(first);
    const QByteArray passed = keeper.pass(second);
    const HlsPlaylist given = HlsPlaylist::parse(second);
    const HlsPlaylist out = HlsPlaylist::parse(passed);
    const QSet<QByteArray> named(given.segments.cbegin(), given.segments.cend());
    for (const QByteArray &segment : out.segments)
        if (!named.contains(segment))
            std::abort();
    return 0;
}
