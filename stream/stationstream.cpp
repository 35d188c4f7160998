/*
 * Builds the HLS refusal text through tr(), so translations can replace it.
 */
#include "stream/stationstream.h"

QString StationStream::hlsRefusedMessage()
{
    return tr("This station is an HLS stream. To play it, turn on \"Play AAC and HLS "
              "stations\" in the options.");
}
