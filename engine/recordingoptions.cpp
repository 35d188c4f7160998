#include "engine/recordingoptions.h"

#include "engine/optionsstore.h"

#include <QSettings>

namespace RecordingOptions
{

StationRecording::Options fromOptions(const Options &options, int reconnectDelayMs,
                                      const QByteArray &titleEncoding)
{
    StationRecording::Options o;
    o.musicFolder = options.musicFolder;
    o.minimumSeconds = options.skipLength;
    o.record.writeTags = options.writeTags;
    o.record.cutAtFrames = options.cutAtFrames;
    // The cutter searches for silence only with frame cuts; the value is kept as set so that
    // turning frame cuts on (tunecatch-record's --cut-at-frames) brings the search with it.
    o.record.silenceSeconds = options.silenceSearch;
    o.record.skipDuplicates = options.skipDuplicates;
    o.record.adjustCuts = options.adjustCuts;
    o.record.aacInMp4 = options.aacInMp4;
    o.acceptHttp = options.playHttpStations;
    o.acceptAac = options.playAac;
    o.acceptOgg = options.playOgg;
    o.reconnect = options.reconnect;
    o.reconnectDelayMs = reconnectDelayMs;
    o.titleEncoding = titleEncoding;
    return o;
}

StationRecording::Options fromSettings(QSettings &settings)
{
    return fromOptions(OptionsStore::read(settings), OptionsStore::reconnectDelayMs(settings),
                       QByteArray());
}

} // namespace RecordingOptions
