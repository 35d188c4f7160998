#pragma once

#include "covers/coverlookup.h"
#include "dialogs/options.h"

#include <QString>

// The settings store (QSettings, organisation "Brightfen", application "Tunecatch"), read and
// written only here: group "Options" is read at start-up and written when the user changes
// an option; group "Services" names the outside services and is only read (the cover
// services' part of it through readCoverConfig in covers/coverlookup.h), except for the order
// of the cover sources, which the Options dialog sets. The values go to the objects that use
// them; none of those reads the store itself.
namespace Settings
{

// The music folder used when none is set: "Tunecatch" inside the user's music folder.
QString defaultMusicFolder();

Options loadOptions();
bool loadAutoRecord();
void saveOptions(const Options &options, bool autoRecord);

struct Services {
    QString directoryUrl;
    QString radioBrowserUrl;
    CoverConfig covers;
    // Not in the Options dialog ("Options/ReconnectDelayMs"): lets tests and benchmarks
    // shorten the waits between reconnection tries.
    int reconnectDelayMs = 1000;
};
Services loadServices();

// "Options/Volume", 0 to 100; 100 when unset or unreadable.
int loadVolume();
void saveVolume(int percent);
// "Options/BufferMinutes", 0 to 60: the minutes of the station that plays kept for pause and
// rewind; 0 turns it off. 10 when unset or unreadable.
int loadBufferMinutes();
// The main window's geometry (QWidget::saveGeometry), "Window/Geometry"; empty when unset.
QByteArray loadWindowGeometry();
void saveWindowGeometry(const QByteArray &geometry);
// The Recordings panel is shown, "Window/RecordingsPanel"; false when unset.
bool loadRecordingsPanel();
void saveRecordingsPanel(bool shown);

} // namespace Settings
