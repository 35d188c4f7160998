// Feeds arbitrary directory-service answers to the tune-in playlist reader.
#include "directory/playlist.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    const TuneInPlaylist playlist = TuneInPlaylist::parse(body);
    // An address comes from one line of the body and so is never longer than the body.
    if (playlist.address.size() > body.size())
        std::abort();
    if (playlist.available() && playlist.entries < 1)
        std::abort();
    return 0;
}
