#pragma once

#include "dialogs/options.h"

#include <QString>

class QSettings;

// Group "Options" of the settings store, read without widgets: the window's settings
// (app/settings.h) and tunecatch-record both read the options through here, so that both
// see the same values and the same defaults. The cover sources are not read here (the
// covers area reads them with the rest of its configuration).
namespace OptionsStore
{

// The music folder used when none is set: "Tunecatch" inside the user's music folder.
QString defaultMusicFolder();

// Every option of group "Options" but the cover sources; an option not set keeps its
// default.
Options read(QSettings &settings);

// "Options/ReconnectDelayMs" (not in the Options dialog): lets tests and benchmarks shorten
// the waits between reconnection tries; 1000 when unset.
int reconnectDelayMs(QSettings &settings);

} // namespace OptionsStore
