#pragma once

#include "media/adtsframe.h"
#include "media/mp3frame.h"
#include "playback/audiodecoder.h"

#include <QtGlobal>

#include <optional>

// Counts the seconds of a station's audio from its frame headers, without decoding, and tells
// which codec the bytes are: MP3 (MPEG audio frames) or AAC (ADTS frames). An ADTS header is
// never a valid MPEG audio header (its layer bits are the reserved 00), so the first format
// in which a few frames follow one another exactly is the stream's.
class FrameCounter final
{
public:
    // Frames in a row that decide the format.
    static constexpr int framesToDecide = 3;
    // Bytes looked at before a stream in which neither format is found counts as neither.
    static constexpr qint64 sniffLimit = 64 * 1024;

    // Seconds of the frames that these bytes complete (a frame counts once the scanner has
    // taken it, which may wait for the next header); 0 until the codec is decided, then the
    // frames found before at once.
    double feed(const char *data, qint64 length);

    // The codec once decided; nothing before, and nothing when the bytes are neither.
    std::optional<Codec> codec() const { return decided; }
    // sniffLimit bytes came and neither format was found in them.
    bool isNeither() const { return neither; }
    qint64 bytesSeen() const { return seen; }

private:
    template <typename Scanner, typename Frame> static double drain(Scanner &scanner, int *frames);

    Mp3Frame::FrameScanner mp3;
    AdtsFrame::FrameScanner adts;
    std::optional<Codec> decided;
    bool neither = false;
    qint64 seen = 0;
    int mp3Frames = 0;
    int adtsFrames = 0;
    double mp3Seconds = 0;
    double adtsSeconds = 0;
};
