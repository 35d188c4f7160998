/*
 * PCM is cut and measured into blocks by blocksOf and measure; find then narrows the blocks to a
 * window and tries silences, dip and change in turn, returning the first result. The three helpers
 * share the half-open index range lo to hi that find computes. No state is kept between calls, and
 * times stay on the scale of the start given to blocksOf.
 */
#include "recording/boundaryfinder.h"

#include <algorithm>
#include <cmath>

namespace BoundaryFinder
{

namespace
{
// The floor of 1e-5 turns digital silence into -100 dB; minus infinity would spoil the sums and
// differences built on it.
double decibels(float level)
{
    return 20.0 * std::log10(std::max(double(level), 1e-5));
}

struct Run {
    double start = 0;
    double end = 0;
    double seconds() const { return end - start; }
};

// The quiet runs long enough to be a silence, longest first, then nearest center.
std::vector<Run> silences(const std::vector<Block> &blocks, size_t lo, size_t hi, double center)
{
    std::vector<Run> runs;
    bool open = false;
    Run run;
    for (size_t i = lo; i < hi; ++i) {
        const Block &b = blocks[i];
        if (b.level < silenceLevel) {
            if (!open)
                run.start = b.start;
            run.end = b.start + b.seconds;
            open = true;
        } else if (open) {
            runs.push_back(run);
            open = false;
        }
    }
    if (open)
        runs.push_back(run);
    // The tolerance keeps a run whose blocks add up to just under the minimum through rounding.
    runs.erase(std::remove_if(runs.begin(), runs.end(),
                              [](const Run &r) { return r.seconds() < minSilenceSeconds - 1e-9; }),
               runs.end());
    // Lengths within a microsecond count as equal, so that rounding does not outweigh the distance
    // from center.
    std::sort(runs.begin(), runs.end(), [center](const Run &a, const Run &b) {
        if (std::abs(a.seconds() - b.seconds()) > 1e-6)
            return a.seconds() > b.seconds();
        return std::abs((a.start + a.end) / 2 - center) < std::abs((b.start + b.end) / 2 - center);
    });
    return runs;
}

// Needs at least one block, since the median is read without a check; find returns early on an
// empty range.
Find dip(const std::vector<Block> &blocks, size_t lo, size_t hi)
{
    std::vector<double> db;
    db.reserve(hi - lo);
    for (size_t i = lo; i < hi; ++i)
        db.push_back(decibels(blocks[i].level));
    std::vector<double> sorted = db;
    // The median stands for the usual loudness, which a few quiet blocks hardly move. With a
    // reference of -14 dB, a block belongs to a dip below -32 dB.
    std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
    const double reference = sorted[sorted.size() / 2];
    const double threshold = reference - minDipDb;

    // Stretches below the threshold, each with its deepest block.
    struct Stretch {
        double start = 0, end = 0, depth = 0;
    };
    std::vector<Stretch> stretches;
    bool open = false;
    Stretch s;
    for (size_t i = 0; i < db.size(); ++i) {
        const Block &b = blocks[lo + i];
        if (db[i] < threshold) {
            if (!open)
                s = {b.start, b.start, 0};
            s.end = b.start + b.seconds;
            s.depth = std::max(s.depth, reference - db[i]);
            open = true;
        } else if (open) {
            stretches.push_back(s);
            open = false;
        }
    }
    if (open)
        stretches.push_back(s);
    // A long quiet stretch is a quiet passage of a song, not the short dip between two.
    stretches.erase(
        std::remove_if(stretches.begin(), stretches.end(),
                       [](const Stretch &x) { return x.end - x.start > maxDipSeconds + 1e-9; }),
        stretches.end());
    if (stretches.empty())
        return {};
    std::sort(stretches.begin(), stretches.end(),
              [](const Stretch &a, const Stretch &b) { return a.depth > b.depth; });
    // A depth of 24 dB gives 0.8, and 30 dB or more gives 1. A second short stretch makes the
    // choice doubtful and takes off a quarter: 0.8 becomes 0.6.
    double confidence = std::min(1.0, stretches.front().depth / 30.0);
    if (stretches.size() > 1)
        confidence *= 0.75;
    return {Kind::Dip, (stretches.front().start + stretches.front().end) / 2, confidence};
}

Find change(const std::vector<Block> &blocks, size_t lo, size_t hi)
{
    // Prefix sums of seconds, loudness in dB and brightness, each weighted by the block's
    // length, so that the means on either side of a split take constant time.
    const size_t n = hi - lo;
    std::vector<double> t(n + 1, 0), l(n + 1, 0), br(n + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        const Block &b = blocks[lo + i];
        t[i + 1] = t[i] + b.seconds;
        l[i + 1] = l[i] + decibels(b.level) * b.seconds;
        br[i + 1] = br[i] + double(b.brightness) * b.seconds;
    }
    Find best;
    double bestScore = 0;
    size_t before = 0;
    for (size_t split = 1; split < n; ++split) {
        // The span behind the split must end up between 1.98 and 2 seconds; splits too near the
        // start of the range are skipped.
        while (t[split] - t[before] > changeSpanSeconds)
            ++before;
        if (t[split] - t[before] < changeSpanSeconds * 0.99)
            continue;
        size_t after = split;
        while (after < n && t[after] - t[split] < changeSpanSeconds)
            ++after;
        // Later splits have even less audio after them, so the search can end here.
        if (t[after] - t[split] < changeSpanSeconds * 0.99)
            break;
        const double spanBefore = t[split] - t[before], spanAfter = t[after] - t[split];
        const double loudness =
            std::abs((l[split] - l[before]) / spanBefore - (l[after] - l[split]) / spanAfter);
        const double brightness =
            std::abs((br[split] - br[before]) / spanBefore - (br[after] - br[split]) / spanAfter);
        // A step of 6 dB or of 0.2 in brightness scores 1 alone, the least accepted below; 3 dB
        // together with 0.1 also reaches it.
        const double score = loudness / 6.0 + brightness / 0.2;
        if (score > bestScore) {
            bestScore = score;
            best.time = blocks[lo + split].start;
        }
    }
    if (bestScore < 1.0)
        return {};
    best.kind = Kind::Change;
    // A score of 2 gives 0.3; from 3 upwards the cap of 0.45 holds.
    best.confidence = std::min(maxChangeConfidence, bestScore * 0.15);
    return best;
}
} // namespace

Block measure(const qint16 *samples, size_t frames, int channels, double start, double seconds)
{
    Block block;
    block.start = start;
    block.seconds = seconds;
    if (frames == 0 || channels <= 0)
        return block;
    const size_t count = frames * size_t(channels);
    double sum = 0;
    double diff = 0;
    for (size_t i = 0; i < count; ++i) {
        const double x = samples[i];
        sum += x * x;
        // Compares with the same channel one frame earlier, so differences between left and right
        // do not count as brightness.
        if (i >= size_t(channels)) {
            const double d = x - samples[i - size_t(channels)];
            diff += d * d;
        }
    }
    const double rms = std::sqrt(sum / double(count));
    block.level = float(rms / 32768.0);
    // A silent or single-frame block keeps brightness 0, which avoids dividing by zero.
    if (rms > 0 && count > size_t(channels))
        block.brightness = float(std::sqrt(diff / double(count - size_t(channels))) / rms);
    return block;
}

std::vector<Block> blocksOf(const qint16 *samples, size_t frames, int channels, int rate,
                            double blockSeconds, double start)
{
    std::vector<Block> blocks;
    // Rounds down to whole frames, 0.1 s at 11025 Hz giving 1102, but to no less than one, or the
    // loop would not advance. The last block may be shorter.
    const size_t per = std::max<size_t>(1, size_t(blockSeconds * rate));
    for (size_t at = 0; at < frames; at += per) {
        const size_t count = std::min(per, frames - at);
        blocks.push_back(measure(samples + at * size_t(channels), count, channels,
                                 start + double(at) / rate, double(count) / rate));
    }
    return blocks;
}

Find find(const std::vector<Block> &blocks, double center, double window)
{
    size_t lo = 0;
    // A block must lie wholly inside the window: with center 10 and window 3, one starting at 6.95
    // is left out.
    while (lo < blocks.size() && blocks[lo].start < center - window - 1e-9)
        ++lo;
    size_t hi = lo;
    while (hi < blocks.size() && blocks[hi].start + blocks[hi].seconds <= center + window + 1e-9)
        ++hi;
    if (hi <= lo)
        return {};

    const std::vector<Run> runs = silences(blocks, lo, hi, center);
    if (!runs.empty()) {
        const Run &best = runs.front();
        double confidence = 1.0;
        // A runner-up of 0.3 s beside a best of 0.6 s gives 0.75; two equal silences give 0.5,
        // which is below confidentFrom.
        if (runs.size() > 1)
            confidence -= 0.5 * runs[1].seconds() / best.seconds();
        return {Kind::Silence, (best.start + best.end) / 2, confidence};
    }
    const Find dipFound = dip(blocks, lo, hi);
    if (dipFound.kind != Kind::None)
        return dipFound;
    return change(blocks, lo, hi);
}

} // namespace BoundaryFinder
