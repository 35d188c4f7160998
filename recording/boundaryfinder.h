#pragma once

#include <QtGlobal>

#include <vector>

// Finds where one song ends and the next begins near a title change, from the loudness and
// brightness of short blocks of decoded audio. Pure: no decoder, no clock, no file.
namespace BoundaryFinder
{

// One stretch of audio, as measured by measure(): its place, its loudness (RMS as a fraction
// of full scale) and its brightness (RMS of the sample-to-sample difference over the RMS, 0
// to 2: a low tone is near 0, noise near 1.4), which moves with the spectrum.
struct Block {
    double start = 0; // seconds
    double seconds = 0;
    float level = 0;
    float brightness = 0;
};

enum class Kind {
    None,    // nothing in the window looks like a boundary
    Silence, // a run of blocks below silenceLevel
    Dip,     // a short stretch far quieter than the audio around it
    Change,  // loudness and spectrum change, without a dip (a crossfade or a hard cut)
};

struct Find {
    Kind kind = Kind::None;
    double time = 0; // seconds, where the cut belongs
    // 0 to 1. A silence that stands alone in the window is near 1; a dip by its depth; a
    // change never reaches confidentFrom, so that it is never learned from.
    double confidence = 0;
};

constexpr double silenceLevel = 0.01; // -40 dBFS
constexpr double minSilenceSeconds = 0.1;
constexpr double minDipDb = 18;
constexpr double maxDipSeconds = 1.5;
constexpr double changeSpanSeconds = 2;
constexpr double maxChangeConfidence = 0.45;
constexpr double confidentFrom = 0.6;

// Measures frames interleaved 16-bit frames of channels channels.
Block measure(const qint16 *samples, size_t frames, int channels, double start, double seconds);

// Blocks of blockSeconds over a whole run of PCM, the first starting at start.
std::vector<Block> blocksOf(const qint16 *samples, size_t frames, int channels, int rate,
                            double blockSeconds, double start = 0);

// The boundary among the blocks that lie within window seconds of center (blocks in time
// order). A silence wins over a dip, a dip over a change; among silences the longest (then
// the one nearest center), and its middle is the time.
Find find(const std::vector<Block> &blocks, double center, double window);

} // namespace BoundaryFinder
