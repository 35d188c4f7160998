#pragma once

#include <QString>

// What the Options dialog edits. The window keeps one, hands a copy to the dialog and takes
// the edited copy back; the settings store reads and writes it (app/settings.h).
struct Options
{
    QString musicFolder;
    // Songs shorter than this many seconds are never kept.
    int skipLength = 30;
    // Covers are looked up (lasts for the run; not stored).
    bool loadAlbumArt = true;
};
