// Cost of one cover-flow frame against the cost of filling the same frame with one colour,
// and the one-off cost of preparing a slide surface.
//
//   cmake -S . -B build-coverflow-rel -DCMAKE_BUILD_TYPE=Release -DTUNECATCH_BENCH=ON
//   cmake --build build-coverflow-rel --target bench_coverflow -j2
//   build-coverflow-rel/bench/coverflow/bench_coverflow

#include "coverflow/coverflowanimation.h"
#include "coverflow/coverflowrenderer.h"
#include "coverflow/coverflowscene.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace
{

QImage coverPicture(int w, int h, int seed)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] =
                qRgb((x * 7 + seed * 31) & 255, (y * 5 + seed * 17) & 255, ((x ^ y) + seed) & 255);
    }
    return img;
}

// Thirteen slides with the centre at 6: the rest layout draws the centre, four opaque and one
// half-faded slide on each side (the sixth on each side is invisible at rest).
struct Stage {
    Stage(int w, int h)
    {
        host.resize(w, h);
        for (int i = 0; i < 13; ++i)
            scene.appendSlide(coverPicture(500, 500, i),
                              QStringLiteral("Artist %1 - Title %1").arg(i));
        scene.centerIndex = 6;
        scene.resetPlacements();
        renderer.scene = &scene;
        renderer.widget = &host;
        renderer.initialize();
        renderer.updateFrame(); // prepares and caches every surface
    }

    QWidget host;
    CoverFlowScene scene;
    CoverFlowSoftwareRenderer renderer;
};

void composeRestLayout(benchmark::State &state)
{
    Stage stage(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        stage.renderer.needsCompose = true;
        const QImage &frame = stage.renderer.updateFrame();
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * state.range(1) * 4);
}

// Every frame of a one-slide move (what the strip composes when a new title arrives), each
// over the frame before it, as the widget composes them.
void composeMove(benchmark::State &state)
{
    Stage stage(int(state.range(0)), int(state.range(1)));
    CoverFlowAnimation animation(&stage.scene);
    qint64 frames = 0;
    for (auto _ : state) {
        stage.scene.centerIndex = 6;
        stage.scene.resetPlacements();
        animation.halt(6);
        animation.animateTo(7);
        while (animation.isMoving()) {
            animation.advance();
            stage.renderer.needsCompose = true;
            const QImage &frame = stage.renderer.updateFrame();
            benchmark::DoNotOptimize(frame.constBits());
            ++frames;
        }
    }
    state.counters["frames_per_move"] =
        benchmark::Counter(double(frames) / double(state.iterations()));
}

void fillBaseline(benchmark::State &state)
{
    QImage frame(int(state.range(0)), int(state.range(1)), QImage::Format_RGB32);
    QRgb colour = 0xff000000u;
    for (auto _ : state) {
        frame.fill(colour);
        colour ^= 1; // keep the fill from being folded away
        benchmark::DoNotOptimize(frame.constBits());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * state.range(1) * 4);
}

void buildSurface(benchmark::State &state)
{
    const int size = int(state.range(0));
    const QImage picture = coverPicture(size, size, 3);
    for (auto _ : state) {
        auto surface = CoverFlowSoftwareRenderer::buildSurface(picture, 250, 250, 0xff000000u,
                                                               ReflectionStyle::Blurred);
        benchmark::DoNotOptimize(surface->constBits());
    }
}

} // namespace

BENCHMARK(composeRestLayout)->Args({800, 600})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
BENCHMARK(composeMove)->Args({753, 622})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(fillBaseline)->Args({800, 600})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
// From a picture already at slide size (no scaling work) and from a typical 500 x 500 cover.
BENCHMARK(buildSurface)->Arg(250)->Arg(500)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
