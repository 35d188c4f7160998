// Feeds arbitrary bytes to the Ogg reader in runs whose sizes the input chooses. Whatever the
// bytes, every page handed on is a piece of the input, in order and not overlapping the one
// before; the same pages and packets come whatever the runs; no packet is larger than the
// reader's caps; and a chain said to be ready names a codec.
//
// Seeds in corpus/oggreader: a run-size byte followed by the start of short tones encoded with
// oggenc and opusenc (sox -n -r 44100 -c 2 t.wav synth 0.3 sine 440), one chained after the
// other.
#include "media/oggreader.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{

struct Result {
    std::vector<QByteArray> pages;
    std::vector<QByteArray> packets;
    int ready = 0;
};

Result read(const QByteArray &stream, int run)
{
    Ogg::Reader reader;
    Result result;
    for (qint64 at = 0; at < stream.size(); at += run) {
        reader.feed(stream.constData() + at, qMin<qint64>(run, stream.size() - at));
        Ogg::Reader::Item item;
        while (reader.next(item)) {
            switch (item.kind) {
            case Ogg::Reader::Item::Kind::Page:
                result.pages.push_back(item.bytes);
                break;
            case Ogg::Reader::Item::Kind::AudioPacket:
                if (item.bytes.size() > Ogg::Reader::maxPacketBytes)
                    std::abort();
                result.packets.push_back(item.bytes);
                break;
            case Ogg::Reader::Item::Kind::ChainReady: {
                if (item.chain.codec == Ogg::Codec::Unknown)
                    std::abort();
                qint64 headers = 0;
                for (const QByteArray &p : item.chain.headerPackets)
                    headers += p.size();
                if (headers > Ogg::Reader::maxHeaderBytes)
                    std::abort();
                ++result.ready;
                break;
            }
            case Ogg::Reader::Item::Kind::ChainBegins:
                break;
            }
        }
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int run = 1 + data[0] % 97;
    const QByteArray stream(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const Result small = read(stream, run);
    const Result whole = read(stream, int(qMax<qsizetype>(stream.size(), 1)));
    if (small.pages != whole.pages || small.packets != whole.packets || small.ready != whole.ready)
        std::abort();
    qsizetype at = 0;
    for (const QByteArray &page : small.pages) {
        const qsizetype found = stream.indexOf(page, at);
        if (found < 0)
            std::abort();
        at = found + page.size();
    }
    return 0;
}
