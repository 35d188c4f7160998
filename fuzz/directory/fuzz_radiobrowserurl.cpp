// Feeds arbitrary answers to radio-browser's url lookup reader.
#include "directory/tunein.h"
#include "stream/weburl.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString address = TuneIn::parseRadioBrowserAnswer(body);
    // Whatever the answer, only a web address may come out of it.
    if (!address.isEmpty() && !isWebUrl(QUrl(address, QUrl::StrictMode)))
        std::abort();
    return 0;
}
