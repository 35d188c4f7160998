#pragma once

#include "dialogs/options.h"

#include <QString>

// The settings store (QSettings, organisation "Brightfen", application "Tunecatch"): group
// "Options" is read at start-up and written when the user changes an option; group
// "Services" names the outside services and is only read (the cover services' part of it by
// readCoverConfig in covers/coverlookup.h), except for the order of the cover sources, which
// the Options dialog sets.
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
};
Services loadServices();

} // namespace Settings
