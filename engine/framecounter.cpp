/*
 * Finds the codec of a byte stream by running an MP3 and an ADTS scanner side by side until one of
 * them has three frames, then feeds that scanner alone and adds up frame durations.
 */
#include "engine/framecounter.h"

template <typename Scanner, typename Frame>
double FrameCounter::drain(Scanner &scanner, int *frames)
{
    double seconds = 0;
    Frame frame;
    while (scanner.next(&frame)) {
        seconds += frame.header.seconds();
        ++*frames;
    }
    return seconds;
}

double FrameCounter::feed(const char *data, qint64 length)
{
    if (length <= 0 || neither)
        return 0;
    seen += length;
    if (decided == Codec::Mp3) {
        mp3.feed(data, length);
        return drain<Mp3Frame::FrameScanner, Mp3Frame::Frame>(mp3, &mp3Frames);
    }
    if (decided == Codec::Aac) {
        adts.feed(data, length);
        return drain<AdtsFrame::FrameScanner, AdtsFrame::Frame>(adts, &adtsFrames);
    }
    // Undecided: both scanners look, and the seconds found so far wait for the verdict.
    mp3.feed(data, length);
    adts.feed(data, length);
    mp3Seconds += drain<Mp3Frame::FrameScanner, Mp3Frame::Frame>(mp3, &mp3Frames);
    adtsSeconds += drain<AdtsFrame::FrameScanner, AdtsFrame::Frame>(adts, &adtsFrames);
    if (mp3Frames >= framesToDecide) {
        decided = Codec::Mp3;
        // A fresh scanner drops the bytes the losing one still held; it is not fed again.
        adts = AdtsFrame::FrameScanner();
        return mp3Seconds;
    }
    if (adtsFrames >= framesToDecide) {
        decided = Codec::Aac;
        mp3 = Mp3Frame::FrameScanner();
        return adtsSeconds;
    }
    // Tested after both verdicts, so a format found in the very call that reaches 65536 bytes
    // still counts. Afterwards feed returns 0 at once and seen stays put.
    if (seen >= sniffLimit) {
        neither = true;
        mp3 = Mp3Frame::FrameScanner();
        adts = AdtsFrame::FrameScanner();
    }
    return 0;
}
