// The one place that knows every kind of station stream: the base class stays free of its
// subclasses.
#include "stream/hlsstream.h"
#include "stream/shoutcaststream.h"
#include "stream/stationstream.h"

StationStream *StationStream::create(const QUrl &address)
{
    if (HlsStream::isPlaylistAddress(address))
        return new HlsStream;
    return new ShoutCastStream;
}
