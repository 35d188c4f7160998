// Feeds arbitrary bytes, with titles among them, to the song cutter in runs whose sizes the
// input chooses, for MP3 and for AAC, with and without frame cuts, silence search and adjusted
// cuts (with an offset from -10 to 10 s, or none). All
// bytes handed on, in order, must be exactly the bytes fed; every title must come out once,
// in order, by the end; and the cutter never holds more than its hold limit.
//
// The input: byte 0 picks the codec and the options (bit 7 adjusted cuts, bit 6 an offset
// for them from byte 1), byte 1 the run size, bytes 2 to 4 the
// places of up to three titles (as eighths of the stream), the rest is the stream. Seeds in
// corpus/songcutter: those bytes before the ADTS and MP3 seeds of corpus/adtsframe and
// corpus/mp3frame.
#include "recording/songcutter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{

class Collect final : public SongSink
{
public:
    void songStarts(const QString &title) override { titles.push_back(title); }
    void songBytes(const char *data, qint64 length) override { bytes.append(data, length); }

    QByteArray bytes;
    std::vector<QString> titles;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 5)
        return 0;
    SongCutter::Options options;
    options.codec = (data[0] & 1) ? Codec::Aac : Codec::Mp3;
    options.cutAtFrames = (data[0] & 2) != 0;
    options.silenceSeconds = (data[0] >> 2) % 3;
    options.adjustCuts = (data[0] & 0x80) != 0;
    const int run = 1 + data[1] % 211;
    const QByteArray stream(reinterpret_cast<const char *>(data + 5), qsizetype(size - 5));
    std::vector<qint64> marks;
    for (int i = 2; i < 5; ++i)
        if (data[i] & 0x80)
            marks.push_back(stream.size() * (data[i] & 7) / 8);
    std::sort(marks.begin(), marks.end());

    Collect sink;
    SongCutter cutter(&sink, options);
    if (data[0] & 0x40)
        cutter.setCutOffset((data[1] % 41 - 20) / 2.0);
    const qint64 limit = SongCutter::holdLimit(options);
    std::vector<QString> announced;
    size_t mark = 0;
    for (qint64 at = 0; at <= stream.size();) {
        while (mark < marks.size() && marks[mark] <= at) {
            announced.push_back(QString::number(mark));
            cutter.markTitle(announced.back());
            ++mark;
        }
        if (at == stream.size())
            break;
        const qint64 n = qMin<qint64>(run, stream.size() - at);
        if (mark < marks.size())
            cutter.feed(stream.constData() + at, qMin(n, marks[mark] - at));
        else
            cutter.feed(stream.constData() + at, n);
        at += mark < marks.size() ? qMin(n, marks[mark] - at) : n;
        if (cutter.heldBytes() > limit)
            std::abort();
    }
    cutter.flush();
    if (sink.bytes != stream || sink.titles != announced || cutter.heldBytes() != 0)
        std::abort();
    return 0;
}
