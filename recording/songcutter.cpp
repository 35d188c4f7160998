#include "recording/songcutter.h"

#include "media/adtsframe.h"
#include "media/mp3frame.h"
#include "recording/boundaryfinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Frames decoded after a frame before its level is given up as unknown (and taken as loud):
// the decoder may wait for the next header before it hands out a frame.
constexpr qint64 decoderLagFrames = 4;
// Highest byte rate of MPEG audio (layer I at 448 kbit/s), for the hold limit; stations send
// AAC at far lower rates.
constexpr qint64 maxBytesPerSecond = 448000 / 8;
// Most bytes a frame scanner looks ahead of its frontier: a frame and the next header.
constexpr qint64 maxLookahead =
    std::max<qint64>(2 * Mp3Frame::FrameScanner::maxFreeFrameBytes, 2 * AdtsFrame::maxFrameBytes);

// Frames as the cutter needs them, whatever the format.
struct ScannedFrame {
    qint64 offset = 0;
    int length = 0;
    double seconds = 0;
    QByteArray data;
};
} // namespace

class SongCutter::Scanner
{
public:
    virtual ~Scanner() = default;
    virtual void feed(const char *data, qint64 length) = 0;
    virtual void finish() = 0;
    virtual bool next(ScannedFrame *frame) = 0;
    virtual qint64 frontier() const = 0;
};

template <typename FormatScanner, typename FormatFrame>
class SongCutter::ScannerOf final : public SongCutter::Scanner
{
public:
    explicit ScannerOf(bool keepData) : m_scanner(keepData) {}
    void feed(const char *data, qint64 length) override { m_scanner.feed(data, length); }
    void finish() override { m_scanner.finish(); }
    bool next(ScannedFrame *out) override
    {
        FormatFrame frame;
        if (!m_scanner.next(&frame))
            return false;
        out->offset = frame.offset;
        out->length = frame.length;
        out->seconds = frame.header.seconds();
        out->data = std::move(frame.data);
        return true;
    }
    qint64 frontier() const override { return m_scanner.frontier(); }

private:
    FormatScanner m_scanner;
};

// An MPEG audio decoder that counts every frame fed, info frames too, so that its frame
// numbers are the scanner's frame indexes. AAC goes through the codec's own decoder, fed one
// ADTS frame at a time.
struct SongCutter::Decoder {
    std::unique_ptr<FrameDecoder> mpeg = makeMp3FrameDecoder();
    std::unique_ptr<AudioDecoder> aac;
    QByteArray pcm;
    std::deque<Known> *frames = nullptr;
    // Session index of the first frame fed since the decoder was last reset, and of the next
    // frame it expects.
    qint64 base = 0;
    qint64 next = 0;
};

qint64 SongCutter::holdLimit(const Options &options)
{
    if (!options.cutAtFrames && !options.adjustCuts)
        return 0;
    int seconds =
        options.cutAtFrames ? std::clamp(options.silenceSeconds, 0, maxSilenceSeconds) : 0;
    if (options.adjustCuts)
        seconds = std::max(seconds, boundaryWindowSeconds);
    // The title's wait for a header plus what the scanner looks ahead, and the search window
    // on both sides.
    return waitForFrameBytes + maxLookahead + 2 * seconds * maxBytesPerSecond;
}

SongCutter::SongCutter(SongSink *sink, Options options) : m_sink(sink), m_options(options)
{
    // A cut moved to the song's start is a frame cut too.
    if (m_options.adjustCuts)
        m_options.cutAtFrames = true;
    m_options.silenceSeconds = std::clamp(m_options.silenceSeconds, 0, maxSilenceSeconds);
    if (!m_options.cutAtFrames)
        m_options.silenceSeconds = 0;
    reset();
}

SongCutter::~SongCutter() = default;

void SongCutter::reset()
{
    m_held.clear();
    m_heldStart = 0;
    m_fed = 0;
    m_frames.clear();
    m_nextIndex = 0;
    m_timeEnd = 0;
    m_pending.clear();
    m_scanner.reset();
    m_decoder.reset();
    if (passThrough())
        return;
    // Frames decoded as they come need their bytes; around titles they are read from m_held.
    const bool keepData = decodes() && !decodesAroundTitles();
    if (m_options.codec == Codec::Aac)
        m_scanner =
            std::make_unique<ScannerOf<AdtsFrame::FrameScanner, AdtsFrame::Frame>>(keepData);
    else
        m_scanner = std::make_unique<ScannerOf<Mp3Frame::FrameScanner, Mp3Frame::Frame>>(keepData);
    // Around titles the decoder is made when a title comes and dropped once its cut is made,
    // so that a recording between titles keeps no decoder.
    if (decodes() && !decodesAroundTitles())
        makeDecoder();
}

void SongCutter::makeDecoder()
{
    m_decoder = std::make_unique<Decoder>();
    m_decoder->frames = &m_frames;
    if (m_options.codec == Codec::Aac)
        m_decoder->aac = ::makeDecoder(Codec::Aac);
}

void SongCutter::setCutOffset(std::optional<double> seconds)
{
    if (seconds && !std::isfinite(*seconds))
        seconds.reset();
    if (seconds)
        seconds =
            std::clamp(*seconds, -double(boundaryWindowSeconds), double(boundaryWindowSeconds));
    m_cutOffset = seconds;
}

double SongCutter::reach() const
{
    return m_options.adjustCuts ? double(std::max(m_options.silenceSeconds, boundaryWindowSeconds))
                                : double(m_options.silenceSeconds);
}

void SongCutter::feed(const char *data, qint64 length)
{
    if (length <= 0)
        return;
    m_fed += length;
    if (passThrough()) {
        m_sink->songBytes(data, length);
        return;
    }
    m_held.append(data, qsizetype(length));
    m_scanner->feed(data, length);
    takeFrames();
    process(false);
}

void SongCutter::markTitle(const QString &title)
{
    if (passThrough()) {
        m_sink->songStarts(title);
        return;
    }
    m_pending.push_back({title, m_fed});
    process(false);
}

void SongCutter::flush()
{
    if (!passThrough()) {
        m_scanner->finish();
        takeFrames();
        process(true);
    }
    reset();
}

void SongCutter::takeFrames()
{
    ScannedFrame frame;
    while (m_scanner->next(&frame)) {
        Known known;
        known.offset = frame.offset;
        known.length = frame.length;
        known.start = m_timeEnd;
        known.seconds = frame.seconds;
        known.index = m_nextIndex++;
        m_timeEnd += known.seconds;
        m_frames.push_back(known);
        if (m_decoder && !decodesAroundTitles())
            decode(frame.data, known.index);
    }
}

// The stream is decoded only around titles: from the window's start before
// the oldest pending title (held back for it) to the newest frame, and not at all while no
// title is pending. Frames skipped in between make the decoder start afresh, a few frames
// before the window, so that the frames of the window decode whole.
void SongCutter::decodeAroundTitles()
{
    if (!decodesAroundTitles() || m_pending.empty() || m_frames.empty())
        return;
    if (!m_decoder)
        makeDecoder();
    double reference = m_timeEnd;
    if (const Known *frameCut = firstFrameFrom(std::max(m_pending.front().point, m_heldStart)))
        reference = frameCut->start;
    constexpr double warmUpSeconds = 0.1;
    const double from = reference - reach() - warmUpSeconds;
    const auto feed = [this](const Known &k) {
        decode(m_held.mid(qsizetype(k.offset - m_heldStart), k.length), k.index);
    };
    for (size_t i = 0; i < m_frames.size(); ++i) {
        const Known &k = m_frames[i];
        // Frames measured for an earlier title keep their levels.
        if (k.start < from || k.index < m_decoder->next || k.levelKnown)
            continue;
        if (k.index != m_decoder->next) {
            // A fresh start: the frames before go in first (their levels kept as they are),
            // so that an MP3 frame's bit reservoir is there when it is decoded.
            m_decoder->mpeg->reset();
            if (m_decoder->aac)
                m_decoder->aac->reset();
            const size_t first = i > size_t(decoderLagFrames) ? i - size_t(decoderLagFrames) : 0;
            m_decoder->base = m_frames[first].index;
            for (size_t w = first; w < i; ++w)
                feed(m_frames[w]);
        }
        feed(k);
    }
}

// The audio decoded right after an ADTS frame went in is taken as that frame's: the parser
// knows a frame's length from its header and passes it on whole, and AAC decodes frame by
// frame (were the decoder a frame late, the levels would move by one frame, some 23 ms, well
// inside a silence). A frame it cannot decode gets no level and is taken as loud once later
// frames are decoded.
void SongCutter::decodeAac(const QByteArray &frameData, qint64 index)
{
    AudioDecoder &aac = *m_decoder->aac;
    if (!aac.isValid() || m_frames.empty() || index < m_frames.front().index ||
        index > m_frames.back().index)
        return;
    aac.feed(QByteArrayView(frameData));
    QByteArray frameAudio;
    for (;;) {
        const AudioDecoder::Status status = aac.decode(&m_decoder->pcm, 1 << 20);
        if (status == AudioDecoder::NewFormat || status == AudioDecoder::Error)
            continue;
        if (status != AudioDecoder::Output)
            break;
        frameAudio += m_decoder->pcm;
    }
    const int channels = std::max(1, aac.format().channels);
    const size_t frames = size_t(frameAudio.size()) / sizeof(qint16) / size_t(channels);
    if (frames == 0)
        return;
    Known &known = m_frames[size_t(index - m_frames.front().index)];
    if (known.levelKnown)
        return;
    const BoundaryFinder::Block block = BoundaryFinder::measure(
        reinterpret_cast<const qint16 *>(frameAudio.constData()), frames, channels, 0, 0);
    known.level = block.level;
    known.brightness = block.brightness;
    known.levelKnown = true;
}

void SongCutter::decode(const QByteArray &frameData, qint64 index)
{
    m_decoder->next = index + 1;
    if (m_decoder->aac) {
        decodeAac(frameData, index);
        return;
    }
    FrameDecoder &mpeg = *m_decoder->mpeg;
    if (!mpeg.isValid())
        return;
    // Only the frames go in, never the junk between them, so that the decoder's frame
    // numbers stay the session's frame indexes.
    mpeg.feed(QByteArrayView(frameData));
    for (;;) {
        qint64 number = 0;
        QByteArrayView audio;
        const AudioDecoder::Status status = mpeg.decodeFrame(&number, &audio);
        if (status == AudioDecoder::NewFormat)
            continue;
        if (status != AudioDecoder::Output)
            break;
        number += m_decoder->base;
        if (m_frames.empty() || number < m_frames.front().index || number > m_frames.back().index)
            continue;
        Known &known = m_frames[size_t(number - m_frames.front().index)];
        if (known.levelKnown)
            continue;
        const int channels = std::max(1, mpeg.format().channels);
        const BoundaryFinder::Block block = BoundaryFinder::measure(
            reinterpret_cast<const qint16 *>(audio.data()),
            size_t(audio.size()) / sizeof(qint16) / size_t(channels), channels, 0, 0);
        known.level = block.level;
        known.brightness = block.brightness;
        known.levelKnown = true;
    }
}

const SongCutter::Known *SongCutter::firstFrameFrom(qint64 offset) const
{
    for (const Known &k : m_frames)
        if (k.offset >= offset)
            return &k;
    return nullptr;
}

const SongCutter::Known *SongCutter::firstFrameFromTime(double time, qint64 offset) const
{
    for (const Known &k : m_frames)
        if (k.offset >= offset && k.start >= time)
            return &k;
    return nullptr;
}

void SongCutter::process(bool finishing)
{
    const qint64 limit = holdLimit(m_options);
    decodeAroundTitles();
    while (!m_pending.empty()) {
        const Pending *following = m_pending.size() > 1 ? &m_pending[1] : nullptr;
        const bool force = finishing || m_held.size() > limit;
        const std::optional<qint64> cut = decide(m_pending.front(), following, force);
        if (!cut)
            break;
        emitUpTo(*cut);
        const QString title = m_pending.front().title;
        m_pending.pop_front();
        m_sink->songStarts(title);
    }
    if (decodesAroundTitles() && m_pending.empty())
        m_decoder.reset();
    if (finishing) {
        emitUpTo(m_fed);
        return;
    }
    emitUpTo(safeBound());
    if (m_held.size() > limit)
        emitUpTo(m_heldStart + m_held.size() - limit);
}

std::optional<qint64> SongCutter::decide(const Pending &pending, const Pending *following,
                                         bool force)
{
    const qint64 from = std::max(pending.point, m_heldStart);
    const Known *frameCut = firstFrameFrom(from);
    if (!frameCut) {
        // No header after the title (yet): wait for one unless the stream ends, or this is
        // no MP3 that the scanner can follow.
        if (force || m_scanner->frontier() - from > waitForFrameBytes)
            return from;
        return std::nullopt;
    }
    if (!decodes())
        return frameCut->offset;

    const qint64 upTo = following ? following->point : std::numeric_limits<qint64>::max();
    if (!force) {
        const double windowEnd = frameCut->start + reach();
        const bool framesCover =
            m_timeEnd >= windowEnd || (following && m_scanner->frontier() >= following->point);
        if (!framesCover)
            return std::nullopt;
        // Every frame of the window measured, or given up on.
        for (const Known &k : m_frames) {
            if (k.start < frameCut->start - reach())
                continue;
            if (k.start + k.seconds > windowEnd || k.offset > upTo)
                break;
            if (!k.levelKnown && m_nextIndex - 1 - k.index < decoderLagFrames)
                return std::nullopt;
        }
    }
    if (m_options.adjustCuts)
        if (const std::optional<qint64> cut = adjustedCut(*frameCut, upTo, force))
            return cut;
    if (!searchSilence())
        return frameCut->offset;
    return quietestCut(*frameCut, upTo).value_or(frameCut->offset);
}

// Reports the boundary found around the title's frame (when the whole window could be
// searched), then places the cut by the offset, if one is set.
std::optional<qint64> SongCutter::adjustedCut(const Known &frameCut, qint64 upTo, bool force)
{
    const double title = frameCut.start;
    const double window = boundaryWindowSeconds;
    std::vector<BoundaryFinder::Block> blocks;
    bool truncated = force;
    for (const Known &k : m_frames) {
        if (k.offset < m_heldStart || k.start < title - window)
            continue;
        if (k.start + k.seconds > title + window + 1e-9)
            break;
        if (k.offset >= upTo) {
            truncated = true;
            break;
        }
        // A frame that could not be decoded is taken as loud, as by the silence search.
        blocks.push_back({k.start, k.seconds, k.levelKnown ? k.level : 1.f, k.brightness});
    }
    if (blocks.empty())
        return std::nullopt;
    // Bytes before the window's start already went out (the cut before lies inside it), or the
    // audio after the title is cut short: a find there would be of another boundary.
    constexpr double slack = 0.05;
    if (blocks.front().start > std::max(0.0, title - window) + slack ||
        blocks.back().start + blocks.back().seconds < title + window - slack)
        truncated = true;
    if (!truncated) {
        const BoundaryFinder::Find found = BoundaryFinder::find(blocks, title, window);
        if (found.kind != BoundaryFinder::Kind::None)
            m_sink->boundaryFound(found.time - title, found.confidence);
    }
    if (!m_cutOffset)
        return std::nullopt;
    double target = title + *m_cutOffset;
    if (searchSilence()) {
        const BoundaryFinder::Find near =
            BoundaryFinder::find(blocks, target, m_options.silenceSeconds);
        if (near.kind == BoundaryFinder::Kind::Silence || near.kind == BoundaryFinder::Kind::Dip)
            target = near.time;
    }
    if (const Known *frame = nearestFrame(target, upTo))
        return frame->offset;
    return std::nullopt;
}

const SongCutter::Known *SongCutter::nearestFrame(double time, qint64 upTo) const
{
    const Known *best = nullptr;
    for (const Known &k : m_frames) {
        if (k.offset < m_heldStart)
            continue;
        if (k.offset > upTo)
            break;
        if (!best || std::abs(k.start - time) < std::abs(best->start - time))
            best = &k;
    }
    return best;
}

std::optional<qint64> SongCutter::quietestCut(const Known &frameCut, qint64 upTo) const
{
    const double windowStart = frameCut.start - m_options.silenceSeconds;
    const double windowEnd = frameCut.start + m_options.silenceSeconds;
    std::optional<qint64> best;
    double bestSeconds = 0;
    double bestLevel = 0;

    size_t runBegin = 0;
    double runSeconds = 0;
    double runLevelSum = 0;
    size_t runFrames = 0;
    auto closeRun = [&](size_t end) {
        if (runFrames > 0 && runSeconds >= minSilenceSeconds) {
            const double meanLevel = runLevelSum / double(runFrames);
            if (!best || runSeconds > bestSeconds ||
                (runSeconds == bestSeconds && meanLevel < bestLevel)) {
                best = m_frames[runBegin + (end - runBegin) / 2].offset;
                bestSeconds = runSeconds;
                bestLevel = meanLevel;
            }
        }
        runFrames = 0;
        runSeconds = 0;
        runLevelSum = 0;
    };
    for (size_t i = 0; i < m_frames.size(); ++i) {
        const Known &k = m_frames[i];
        if (k.offset < m_heldStart || k.start < windowStart)
            continue;
        if (k.start + k.seconds > windowEnd || k.offset > upTo)
            break;
        const bool quiet = k.levelKnown && k.level < silenceLevel;
        if (!quiet) {
            closeRun(i);
            continue;
        }
        if (runFrames == 0)
            runBegin = i;
        ++runFrames;
        runSeconds += k.seconds;
        runLevelSum += k.level;
    }
    closeRun(runBegin + runFrames);
    return best;
}

qint64 SongCutter::safeBound() const
{
    if (!decodes())
        return m_pending.empty() ? m_fed : m_pending.front().point;
    // The next cut lies at or after the first frame of the next title's search window, which
    // opens silenceSeconds before that title's frame cut: that frame is known for a pending
    // title whose header came, and otherwise it is no earlier than the end of the known audio.
    double reference = m_timeEnd;
    qint64 bound = m_fed;
    if (!m_pending.empty()) {
        bound = m_pending.front().point;
        if (const Known *frameCut = firstFrameFrom(std::max(bound, m_heldStart)))
            reference = frameCut->start;
    }
    const Known *first = firstFrameFromTime(reference - reach(), m_heldStart);
    return std::min(bound, first ? first->offset : m_heldStart);
}

void SongCutter::emitUpTo(qint64 offset)
{
    offset = std::clamp(offset, m_heldStart, m_fed);
    const qint64 count = offset - m_heldStart;
    if (count <= 0)
        return;
    m_sink->songBytes(m_held.constData(), count);
    m_held.remove(0, qsizetype(count));
    m_heldStart = offset;
    while (!m_frames.empty() && m_frames.front().offset < m_heldStart)
        m_frames.pop_front();
}
