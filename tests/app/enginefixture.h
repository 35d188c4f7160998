#pragma once

#include "app/mainwindow.h"
#include "engine/audioengine.h"
#include "playback/audiooutput.h"
#include "playback/player.h"
#include "recording/songrecorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QUrl>

#include <type_traits>

// The window's player and recorder live on the audio engine's thread: the tests look at them
// and poke them there, and wait for nothing else.
namespace EngineFixture
{

// Runs f on the engine's thread and returns its result.
template <class F> auto onEngine(const MainWindow &window, F f) -> decltype(f())
{
    if constexpr (std::is_void_v<decltype(f())>) {
        window.audioEngine()->onEngine(f);
    } else {
        decltype(f()) result{};
        window.audioEngine()->onEngine([&] { result = f(); });
        return result;
    }
}

inline Player *player(const MainWindow &window)
{
    return window.audioEngine()->player();
}

inline SongRecorder *recorder(const MainWindow &window)
{
    return window.audioEngine()->recorder();
}

// The stream the player plays, null when none.
inline StationStream *stream(const MainWindow &window)
{
    return onEngine(window, [&] { return player(window)->currentStream(); });
}

// A guard of the stream the player plays, taken on the engine's thread, where the stream
// may go at any moment.
inline QPointer<StationStream> streamGuard(const MainWindow &window)
{
    return onEngine(window,
                    [&] { return QPointer<StationStream>(player(window)->currentStream()); });
}

inline AudioOutput *output(const MainWindow &window)
{
    return onEngine(window, [&] { return player(window)->output(); });
}

// The player's volume, once the commands given before have reached it.
inline float volume(const MainWindow &window)
{
    return onEngine(window, [&] { return player(window)->volume(); });
}

// The file the song being written goes to: its hidden partial name until it is kept.
inline QString songPath(const MainWindow &window)
{
    return onEngine(window, [&] { return recorder(window)->currentPath(); });
}

// Where the song being written is kept when it ends now (unless that name is taken then).
inline QString keptPath(const MainWindow &window)
{
    return onEngine(window, [&] {
        return QDir(recorder(window)->folder()).filePath(recorder(window)->currentName());
    });
}

// A title as the station's stream announces it; the window has seen it when this returns.
inline void announce(const MainWindow &window, const QString &title)
{
    onEngine(window, [&] { emit player(window)->titleChanged(title, QUrl()); });
    QCoreApplication::sendPostedEvents();
}

// Station bytes as the player hands them to the recorder.
inline void writeAudio(const MainWindow &window, const char *data, qint64 len)
{
    onEngine(window, [&] { recorder(window)->write(data, len); });
}

} // namespace EngineFixture
