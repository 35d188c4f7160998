#pragma once

#include "playback/audiodecoder.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <deque>
#include <memory>
#include <optional>

// Where the cutter's output goes: the bytes of the song before the first title, then for
// each song its start and its bytes, in stream order.
class SongSink
{
public:
    virtual ~SongSink() = default;
    virtual void songStarts(const QString &title) = 0;
    virtual void songBytes(const char *data, qint64 length) = 0;
    // With adjustCuts: the boundary found near a title, as seconds from the title's place
    // (positive: the title came early), and how sure the finder is (0 to 1). Called before
    // that title's cut is made, so that an offset set here counts for it.
    virtual void boundaryFound(double offsetSeconds, double confidence)
    {
        Q_UNUSED(offsetSeconds);
        Q_UNUSED(confidence);
    }
};

// Cuts a station's audio bytes into songs at the titles announced between them. Nothing is
// dropped or repeated: all bytes handed to songBytes, in order, are exactly the bytes fed.
//
// - Neither option: each song starts exactly where its title came, and every byte is passed
//   on at once.
// - cutAtFrames: the song that ends keeps the rest of the audio frame the title came in (an
//   MPEG audio frame, or an ADTS frame of AAC), and the next one starts at the next frame
//   header. The bytes from the title on are held until that header is confirmed; when no
//   frame starts within waitForFrameBytes of the title (no audio of that codec there), the
//   cut stays at the title.
// - silenceSeconds > 0 (only with cutAtFrames): the cut moves to the middle of the longest
//   (then quietest) run of frames quieter than silenceLevel lasting at least minSilenceSeconds,
//   among the frames within silenceSeconds before and after that frame cut; without such a
//   run it stays at the frame cut. The frames around a title are decoded (libmpg123 for MP3,
//   libavcodec for AAC) to measure them; between titles nothing is decoded. About silenceSeconds of
//   audio is always held back, and after a title until silenceSeconds of audio have followed it, so
//   at most twice that (and never more than holdLimit(silenceSeconds) bytes, past which the oldest
//   bytes are decided and passed on).
// - adjustCuts (frames are cut then, whatever cutAtFrames says): every title's window of
//   boundaryWindowSeconds before and after it is decoded and searched for the song boundary
//   (BoundaryFinder), reported through SongSink::boundaryFound. Once an offset is set
//   (setCutOffset: learned or chosen by the listener), the song starts at the frame nearest
//   the title's place plus that offset and, with the silence search on, in the silence or dip
//   nearest that point within silenceSeconds; without an offset it is cut as above. About
//   boundaryWindowSeconds of audio is held back, and twice that after a title.
class SongCutter final
{
public:
    struct Options {
        bool cutAtFrames = false;
        int silenceSeconds = 0;   // 0 (off) to maxSilenceSeconds
        Codec codec = Codec::Mp3; // the framing the frame cuts look for
        bool adjustCuts = false;
    };

    static constexpr int maxSilenceSeconds = 10;
    static constexpr qint64 waitForFrameBytes = 64 * 1024;
    static constexpr double minSilenceSeconds = 0.3;
    static constexpr double silenceLevel = 0.01; // RMS of full scale, -40 dBFS
    static constexpr int boundaryWindowSeconds = 10;

    // Most bytes the cutter holds with these options.
    static qint64 holdLimit(const Options &options);

    SongCutter(SongSink *sink, Options options);
    ~SongCutter();
    Q_DISABLE_COPY(SongCutter)

    void feed(const char *data, qint64 length);
    // The title arrives here, after all bytes fed so far.
    void markTitle(const QString &title);
    // The session ends: every title is decided and every byte passed on. The cutter then
    // starts over as for a new session.
    void flush();

    qint64 heldBytes() const { return m_held.size(); }

    // With adjustCuts, the seconds from a title's place to its song's start (clamped to the
    // boundary window), for the cuts not made yet; none: cut as without adjustCuts.
    void setCutOffset(std::optional<double> seconds);

private:
    struct Known {
        qint64 offset = 0;
        int length = 0;
        double start = 0; // seconds of audio before this frame
        double seconds = 0;
        qint64 index = 0; // counts every frame of the session
        bool levelKnown = false;
        float level = 0;
        float brightness = 0;
    };
    struct Pending {
        QString title;
        qint64 point = 0;
    };

    bool passThrough() const { return !m_options.cutAtFrames; }
    bool searchSilence() const { return m_options.silenceSeconds > 0; }
    bool decodes() const { return searchSilence() || m_options.adjustCuts; }
    // How far from a title's frame a cut may move.
    double reach() const;
    std::optional<qint64> adjustedCut(const Known &frameCut, qint64 upTo, bool complete);
    const Known *nearestFrame(double time, qint64 upTo) const;
    void reset();
    void takeFrames();
    bool decodesAroundTitles() const { return m_options.adjustCuts || searchSilence(); }
    void decodeAroundTitles();
    void makeDecoder();
    void decode(const QByteArray &frameData, qint64 index);
    void decodeAac(const QByteArray &frameData, qint64 index);
    void process(bool finishing);
    std::optional<qint64> decide(const Pending &pending, const Pending *following, bool force);
    std::optional<qint64> quietestCut(const Known &frameCut, qint64 upTo) const;
    qint64 safeBound() const;
    const Known *firstFrameFrom(qint64 offset) const;
    const Known *firstFrameFromTime(double time, qint64 offset) const;
    void emitUpTo(qint64 offset);

    SongSink *m_sink;
    Options m_options;
    QByteArray m_held;
    qint64 m_heldStart = 0; // stream offset of m_held's first byte: all before went out
    qint64 m_fed = 0;
    class Scanner;
    template <typename FormatScanner, typename FormatFrame> class ScannerOf;
    std::unique_ptr<Scanner> m_scanner;
    std::deque<Known> m_frames; // the frames from m_heldStart on
    qint64 m_nextIndex = 0;
    double m_timeEnd = 0;
    std::deque<Pending> m_pending;
    struct Decoder;
    std::unique_ptr<Decoder> m_decoder;
    std::optional<double> m_cutOffset;
};
