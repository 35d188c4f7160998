// Throughput of the metadata interleave: a 32 MiB ICY body is appended to the receive buffer in
// reads of a given size, and the MetadataInterleaver that ShoutCastStream runs on each read
// cuts out every audio run and metadata block. The baseline copies the same bytes in reads of
// the same size with memcpy, the least any receiver has to do with them.
#include "stream/metadatainterleaver.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QMap>
#include <QRandomGenerator>
#include <cstring>
#include <vector>

namespace
{

constexpr qint64 BodySize = 32 << 20;

// Audio runs of random bytes; every interval a length byte, mostly 0, and every 16th a
// StreamTitle block as a station sends at each song change.
const QByteArray &icyBody(qint64 metaInt)
{
    static QMap<qint64, QByteArray> bodies;
    auto it = bodies.find(metaInt);
    if (it != bodies.end())
        return *it;
    QByteArray body;
    body.reserve(BodySize + metaInt + 4096);
    QRandomGenerator random(1);
    for (int interval = 0; body.size() < BodySize; ++interval) {
        const qsizetype at = body.size();
        body.resize(at + metaInt);
        random.fillRange(reinterpret_cast<quint32 *>(body.data() + at), metaInt / 4);
        if (interval % 16 == 15) {
            const QByteArray text =
                "StreamTitle='Artist " + QByteArray::number(interval) + " - Title';StreamUrl='';";
            const int blocks = int((text.size() + 15) / 16);
            body += char(blocks);
            body += text;
            body += QByteArray(blocks * 16 - text.size(), '\0');
        } else {
            body += '\0';
        }
    }
    return *bodies.insert(metaInt, body);
}

void BM_Interleave(benchmark::State &state)
{
    const qint64 metaInt = state.range(0);
    const qint64 readSize = state.range(1);
    const QByteArray &body = icyBody(metaInt);
    qint64 audio = 0;
    qsizetype titles = 0;
    // One buffer for the whole run, as a stream keeps its buffer for its whole life.
    ReceiveBuffer buffer;
    MetadataInterleaver interleaver(metaInt);
    const auto onAudio = [&](const char *data, qint64 len) {
        benchmark::DoNotOptimize(data);
        audio += len;
    };
    const auto onTitle = [&](const QString &title) { titles += title.size(); };
    for (auto _ : state) {
        interleaver.restart(metaInt);
        for (qint64 at = 0; at < body.size(); at += readSize) {
            buffer.append(body.constData() + at, qMin(readSize, body.size() - at));
            while (interleaver.step(buffer, onAudio, onTitle) !=
                   MetadataInterleaver::Status::NeedMore) {
            }
        }
        buffer.consume(buffer.size());
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(audio);
    benchmark::DoNotOptimize(titles);
    state.SetBytesProcessed(state.iterations() * body.size());
}

void BM_Memcpy(benchmark::State &state)
{
    const qint64 metaInt = state.range(0);
    const qint64 readSize = state.range(1);
    const QByteArray &body = icyBody(metaInt);
    std::vector<char> target(static_cast<size_t>(readSize));
    for (auto _ : state) {
        for (qint64 at = 0; at < body.size(); at += readSize) {
            std::memcpy(target.data(), body.constData() + at,
                        size_t(qMin(readSize, body.size() - at)));
            benchmark::ClobberMemory();
        }
    }
    state.SetBytesProcessed(state.iterations() * body.size());
}

void readSizes(benchmark::internal::Benchmark *b)
{
    for (qint64 metaInt : {8192, 16000})
        for (qint64 read : {1 << 10, 64 << 10, 4 << 20})
            b->Args({metaInt, read});
    b->ArgNames({"metaint", "read"})->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_Interleave)->Apply(readSizes);
BENCHMARK(BM_Memcpy)->Apply(readSizes);

BENCHMARK_MAIN();
