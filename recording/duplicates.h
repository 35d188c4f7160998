#pragma once

#include <QString>

namespace Duplicates
{

// The song title a file name stands for: the name without its song suffix (".mp3", ".aac",
// ".m4a"), without the ".incomplete"
// of a file whose writing failed, without a " (N)" counter and without the time stamp
// " yyyy-MM-dd hh-mm-ss". "Band - Song 2011-05-03 14-07-09 (2).mp3" gives "Band - Song".
QString cleanedTitle(const QString &fileName);

// Whether the file name marks a file whose writing failed ("NAME.incomplete.mp3", or .aac) or
// is not finished (a partial name, ".NAME.mp3.part").
bool isIncomplete(const QString &fileName);

// Whether another complete song file in folder (not in its subfolders) has this cleaned
// title, whatever its suffix: a song saved from an MP3 station is saved already when an AAC
// station plays it, and the other way round. The file at ownPath and incomplete files do not
// count, nor do unfinished ones; an empty title never matches.
bool isDuplicate(const QString &folder, const QString &cleanedTitle, const QString &ownPath);

} // namespace Duplicates
