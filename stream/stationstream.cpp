/*
 * Chooses the stream class from the address alone, before any connection, and words the HLS
 * refusal.
 */
#include "stream/stationstream.h"

#include "stream/hlsstream.h"
#include "stream/shoutcaststream.h"

StationStream *StationStream::create(const QUrl &address)
{
    if (HlsStream::isPlaylistAddress(address))
        return new HlsStream;
    // Such an address may still answer with an HLS playlist; this stream then stops instead of
    // playing it.
    return new ShoutCastStream;
}

QString StationStream::hlsRefusedMessage()
{
    return tr("This station is an HLS stream. To play it, turn on \"Play AAC and HLS "
              "stations\" in the options.");
}
