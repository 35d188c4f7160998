// Feeds arbitrary server bytes to the response header parser: whole, and cut in two as reads
// would cut them. Both must consume the same bytes and store the same fields.
#include "stream/shoutcastheader.h"

#include <cstdint>
#include <cstdlib>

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

    // The accessors read what was stored, whatever it is.
    volatile bool icy = whole.isIcy();
    volatile int numbers = whole.statusCode() + whole.metaInt() + whole.bitrate();
    volatile qsizetype texts =
        whole.name().size() + whole.genre().size() + whole.contentType().size();
    (void)icy;
    (void)numbers;
    (void)texts;
    return 0;
}
