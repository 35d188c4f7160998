// Feeds arbitrary bytes to the ADTS frame scanner in runs whose sizes the input chooses. The
// scanner must find the same frames whatever the runs, each a valid header inside the input,
// none overlapping the one before, each as long as its header says but the last, and it must
// have decided about every byte once the input ends.
//
// Seeds in corpus/adtsframe: a run-size byte followed by the start of a tone encoded with
//   ffmpeg -f lavfi -i sine=frequency=440:duration=0.2 -c:a aac -f adts
// (44.1 kHz stereo 96k; 24 kHz mono MPEG-2 with -write_mpeg2 1, its frames given a CRC).
#include "media/adtsframe.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{

struct Result {
    std::vector<AdtsFrame::Frame> frames;
    qint64 frontier = 0;
};

Result scan(const QByteArray &stream, int run)
{
    AdtsFrame::FrameScanner scanner(true);
    for (qint64 at = 0; at < stream.size(); at += run)
        scanner.feed(stream.constData() + at, qMin<qint64>(run, stream.size() - at));
    scanner.finish();
    Result result;
    AdtsFrame::Frame frame;
    while (scanner.next(&frame))
        result.frames.push_back(frame);
    result.frontier = scanner.frontier();
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the run size.
    const int run = 1 + data[0] % 97;
    const QByteArray stream(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const Result whole = scan(stream, int(qMax<qsizetype>(1, stream.size())));
    const Result pieces = scan(stream, run);
    if (whole.frames.size() != pieces.frames.size() || whole.frontier != stream.size() ||
        pieces.frontier != stream.size())
        std::abort();
    qint64 end = 0;
    for (size_t i = 0; i < whole.frames.size(); ++i) {
        const AdtsFrame::Frame &f = whole.frames[i];
        if (f.offset != pieces.frames[i].offset || f.length != pieces.frames[i].length ||
            f.offset < end || f.length < AdtsFrame::headerSize ||
            f.offset + f.length > stream.size() || f.data != stream.mid(f.offset, f.length))
            std::abort();
        const auto header =
            AdtsFrame::parseHeader(reinterpret_cast<const uchar *>(f.data.constData()));
        if (!header || header->length != f.header.length)
            std::abort();
        // Only a frame the input ends inside of may be shorter than its header says.
        if (f.length != header->length &&
            (i + 1 != whole.frames.size() || f.offset + f.length != stream.size()))
            std::abort();
        end = f.offset + f.length;
    }
    return 0;
}
