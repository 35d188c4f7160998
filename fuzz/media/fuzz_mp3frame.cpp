// Feeds arbitrary bytes to the frame scanner and to the song cutter, in runs whose sizes the
// input chooses, with titles at points it chooses. The scanner must find the same frames
// whatever the runs, each a valid header inside the input; the cutter must hand on exactly
// the bytes fed, in order.
#include "media/mp3frame.h"
#include "recording/songcutter.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{

struct Collect final : SongSink {
    QByteArray bytes;
    int titles = 0;
    void songStarts(const QString &) override { ++titles; }
    void songBytes(const char *data, qint64 length) override
    {
        if (length <= 0)
            std::abort();
        bytes.append(data, qsizetype(length));
    }
};

std::vector<Mp3Frame::Frame> scan(const QByteArray &stream, int run)
{
    Mp3Frame::FrameScanner scanner(true);
    for (qint64 at = 0; at < stream.size(); at += run)
        scanner.feed(stream.constData() + at, qMin<qint64>(run, stream.size() - at));
    scanner.finish();
    std::vector<Mp3Frame::Frame> frames;
    Mp3Frame::Frame frame;
    while (scanner.next(&frame))
        frames.push_back(frame);
    return frames;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // The first byte picks the run size and the options; the second the title spacing.
    const int run = 1 + data[0] % 61;
    const QByteArray stream(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));

    const std::vector<Mp3Frame::Frame> whole = scan(stream, int(qMax<qsizetype>(1, stream.size())));
    const std::vector<Mp3Frame::Frame> pieces = scan(stream, run);
    if (whole.size() != pieces.size())
        std::abort();
    qint64 end = 0;
    for (size_t i = 0; i < whole.size(); ++i) {
        const Mp3Frame::Frame &f = whole[i];
        if (f.offset != pieces[i].offset || f.length != pieces[i].length || f.offset < end ||
            f.length < Mp3Frame::headerSize || f.offset + f.length > stream.size() ||
            f.data != stream.mid(f.offset, f.length))
            std::abort();
        if (!Mp3Frame::parseHeader(reinterpret_cast<const uchar *>(f.data.constData())))
            std::abort();
        end = f.offset + f.length;
    }

    Collect sink;
    SongCutter::Options options;
    options.cutAtFrames = data[0] & 0x40;
    options.silenceSeconds = (data[0] & 0x80) ? 1 : 0;
    SongCutter cutter(&sink, options);
    const int spacing = 1 + data[1];
    int titles = 0;
    for (qint64 at = 0; at < stream.size(); at += run) {
        cutter.feed(stream.constData() + at, qMin<qint64>(run, stream.size() - at));
        if ((at / run) % spacing == 0) {
            cutter.markTitle(QStringLiteral("t"));
            ++titles;
        }
    }
    cutter.flush();
    if (sink.bytes != stream || sink.titles != titles || cutter.heldBytes() != 0)
        std::abort();
    return 0;
}
