#pragma once

#include "engine/audioengine.h"
#include "engine/stationrecording.h"
#include "playback/player.h"
#include "recording/songrecorder.h"

#include <QHash>

#include <type_traits>

// For tests and benchmarks, a look into the audio engine: a function runs on the engine's
// thread with the engine's player, recorder or background recordings, and what it returns
// comes back. It must return plain values, never a pointer to what lives there; the program
// itself never uses it.
class EngineInspector
{
public:
    explicit EngineInspector(const AudioEngine &audioEngine) : engine(audioEngine) {}

    template <class F> auto onPlayer(F f) const
    {
        return run([&] { return f(*engine.enginePlayer); });
    }
    template <class F> auto onRecorder(F f) const
    {
        return run([&] { return f(*engine.engineRecorder); });
    }
    // f(const QHash<int, StationRecording *> &): the recordings by their numbers.
    template <class F> auto onRecordings(F f) const
    {
        return run([&] { return f(std::as_const(engine.recordings)); });
    }

private:
    template <class F> auto run(F f) const -> decltype(f())
    {
        using Result = decltype(f());
        static_assert(!std::is_pointer_v<Result>, "pointers into the engine stay there");
        if constexpr (std::is_void_v<Result>) {
            engine.onEngine(f);
        } else {
            Result result{};
            engine.onEngine([&] { result = f(); });
            return result;
        }
    }

    const AudioEngine &engine;
};
