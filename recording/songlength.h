#pragma once

#include <QString>

// The playing time of a kept song file (MP3, ADTS AAC or MP4) in whole seconds, as its
// container or its frames say; 0 when the file cannot be read or says nothing. Reads only the
// headers and the first frames: cheap enough to call once for each song kept.
int songFileSeconds(const QString &path);
