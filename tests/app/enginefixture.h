#pragma once

#include "app/mainwindow.h"
#include "engine/audioengine.h"
#include "engine/engineinspector.h"
#include "playback/audiooutput.h"
#include "playback/player.h"
#include "recording/songrecorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QUrl>

#include <cstddef>
#include <memory>

// The window's player and recorder live on the audio engine's thread: the tests look at them
// and poke them there (EngineInspector), take plain values back, and wait for nothing else.
namespace EngineFixture
{

// Runs f(Player &) on the engine's thread and returns its plain result.
template <class F> auto onPlayer(const MainWindow &window, F f)
{
    return EngineInspector(*window.audioEngine()).onPlayer(f);
}

// Runs f(SongRecorder &) on the engine's thread and returns its plain result.
template <class F> auto onRecorder(const MainWindow &window, F f)
{
    return EngineInspector(*window.audioEngine()).onRecorder(f);
}

// Which stream the player plays (see Player::streamSerial): compared with nullptr when none
// plays, and with another to tell whether it is the same stream.
struct StreamId {
    quint64 serial = 0;
    explicit operator bool() const { return serial != 0; }
    friend bool operator==(const StreamId &a, const StreamId &b) { return a.serial == b.serial; }
    friend bool operator!=(const StreamId &a, const StreamId &b) { return a.serial != b.serial; }
    friend bool operator==(const StreamId &a, std::nullptr_t) { return a.serial == 0; }
    friend bool operator!=(const StreamId &a, std::nullptr_t) { return a.serial != 0; }
};

// The stream the player plays, null when none.
inline StreamId stream(const MainWindow &window)
{
    return {onPlayer(window, [](Player &p) { return p.streamSerial(); })};
}

// The stream the player plays, and whether it still exists: its guard is taken and read on
// the engine's thread, where the stream may go at any moment.
class StreamGuard : public StreamId
{
public:
    explicit StreamGuard(const MainWindow &window) : engine(window.audioEngine())
    {
        EngineInspector(*engine).onPlayer([this](Player &p) {
            serial = p.streamSerial();
            *guard = p.currentStream();
            return true;
        });
    }
    // The stream was deleted (or none played).
    bool isNull() const
    {
        bool gone = true;
        engine->onEngine([&] { gone = guard->isNull(); });
        return gone;
    }

private:
    const AudioEngine *engine;
    std::shared_ptr<QPointer<StationStream>> guard = std::make_shared<QPointer<StationStream>>();
};

inline StreamGuard streamGuard(const MainWindow &window)
{
    return StreamGuard(window);
}

// An output is open.
inline StreamId output(const MainWindow &window)
{
    return {onPlayer(window, [](Player &p) { return quint64(p.output() ? 1 : 0); })};
}

// The player's volume, once the commands given before have reached it.
inline float volume(const MainWindow &window)
{
    return onPlayer(window, [](Player &p) { return p.volume(); });
}

// The file the song being written goes to: its hidden partial name until it is kept.
inline QString songPath(const MainWindow &window)
{
    return onRecorder(window, [](SongRecorder &r) { return r.currentPath(); });
}

// Where the song being written is kept when it ends now (unless that name is taken then).
inline QString keptPath(const MainWindow &window)
{
    return onRecorder(window,
                      [](SongRecorder &r) { return QDir(r.folder()).filePath(r.currentName()); });
}

// A title as the station's stream announces it; the window has seen it when this returns.
inline void announce(const MainWindow &window, const QString &title)
{
    onPlayer(window, [&](Player &p) { emit p.titleChanged(title, QUrl()); });
    QCoreApplication::sendPostedEvents();
}

// Station bytes as the player hands them to the recorder.
inline void writeAudio(const MainWindow &window, const char *data, qint64 len)
{
    onRecorder(window, [&](SongRecorder &r) { r.write(data, len); });
}

} // namespace EngineFixture
