#pragma once

#include "dialogs/options.h"
#include "engine/stationrecording.h"

#include <QByteArray>
#include <QString>

class QSettings;

// The one way from the user's options to the options a station is recorded with: the
// window's background and scheduled recordings and tunecatch-record all go through here
// (tunecatch-record then lets its command line override the result).
namespace RecordingOptions
{

// The options of the Options dialog, the reconnect delay and the station's own character
// set for titles (empty: read by their bytes).
StationRecording::Options fromOptions(const Options &options, int reconnectDelayMs,
                                      const QByteArray &titleEncoding);

// The same from the settings store itself, for a station not known yet.
StationRecording::Options fromSettings(QSettings &settings);

} // namespace RecordingOptions
