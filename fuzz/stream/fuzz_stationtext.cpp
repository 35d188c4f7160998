// Reads arbitrary bytes as a station's title in every character set offered and as a whole
// metadata block. Automatic reading must give either the bytes' Latin-1 text, or text whose
// UTF-8 is the bytes themselves (when cut, the bytes less at most one partial character at
// the end); no byte may vanish otherwise, and an announced artwork is only ever a web address.
#include "stream/stationtext.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const bool cut : {false, true}) {
        const QString text = decodeStationText(bytes, QByteArray(), cut);
        if (text == QString::fromLatin1(bytes))
            continue;
        const QByteArray utf8 = text.toUtf8();
        const qsizetype dropped = bytes.size() - utf8.size();
        if (!bytes.startsWith(utf8) || dropped < 0 || dropped > 3 || (dropped > 0 && !cut))
            std::abort();
    }
    for (const TitleEncoding &encoding : titleEncodings())
        (void)decodeStationText(bytes, encoding.name);
    if (const auto read = readMetadataTitle(bytes)) {
        const QString scheme = read->artwork.scheme();
        if (!read->artwork.isEmpty() && scheme != QLatin1String("http") &&
            scheme != QLatin1String("https"))
            std::abort();
    }
    return 0;
}
