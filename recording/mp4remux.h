#pragma once

#include <QString>

namespace Mp4Remux
{

// Copies the AAC frames of the ADTS file at source, as they are (no re-encoding), into a new
// MP4 file at target (libavformat; the ADTS headers become the MP4's audio configuration).
// The frames stream through: memory does not grow with the length of the song.
// target must not exist; on failure nothing is left there and error (when given) says why.
// An ID3v2 tag in front of the ADTS frames is skipped.
bool adtsToMp4(const QString &source, const QString &target, QString *error = nullptr);

} // namespace Mp4Remux
