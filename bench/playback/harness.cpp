// Drives the real main window the way a user does, for the whole-process benchmarks: choose a
// genre, then a station, and let the station play until its server ends the stream. Run with
// QT_QPA_PLATFORM=offscreen from a folder that holds "stations.db".
//
//   bench_playback_harness idle  GENRE
//   bench_playback_harness play  GENRE STATION TIMEOUT_SECONDS [--drain] [--stop-after SECONDS]
//                                [--linger SECONDS]
//
// "idle" builds and shows the window, lists the genre's stations and quits: the start-up cost
// that the scripts subtract. "play" also chooses the station and quits when the stream ends:
// the window's state says "Stopped" or "Can't connect", or the player starts to reconnect
// after the server's close. With --drain it quits only once the decoded audio has been played
// out (the scripts' station answers no second stream, so a reconnect brings nothing). With
// --stop-after it presses Play/Stop that many seconds after "Playing" and quits 3 s later (or
// --linger seconds later).
// Either way the window is destroyed as on exit, so the song in progress is closed.
//
// While it runs it prints one line per event on standard output, with CLOCK_MONOTONIC
// seconds (Python's time.monotonic() on Linux), so that a script can line them up with what
// it records from the sound server: "event choose", "event playing", "event title n=N",
// "event stop", "event ended", "event drained". The last line is a summary.
#include "app/mainwindow.h"
#include "coverflow/coverflow_p.h"
#include "engine/audioengine.h"
#include "engine/engineinspector.h"
#include "playback/player.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QListView>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace
{

int usage()
{
    std::fprintf(stderr,
                 "usage: bench_playback_harness idle GENRE\n"
                 "       bench_playback_harness play GENRE STATION TIMEOUT_SECONDS [--drain]\n"
                 "                                   [--stop-after SECONDS] [--linger SECONDS]\n");
    return 2;
}

// Counts the paint events of one widget, so a run can tell how often the strip was drawn.
class PaintCounter final : public QObject
{
public:
    using QObject::QObject;
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// The widget of that class shown in the window itself; the panels' item widgets (the Songs
// and Recordings lists, QTreeWidgets) do not count as the genre tree.
template <typename T> T *inWindow(QWidget *window)
{
    const QList<T *> all = window->findChildren<T *>();
    for (T *widget : all) {
        if (widget->window() == window && !qobject_cast<QTreeWidget *>(widget))
            return widget;
    }
    return nullptr;
}

double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void event(const char *name, const QString &extra = QString())
{
    std::printf("event %s t=%.6f%s%s\n", name, monotonicSeconds(), extra.isEmpty() ? "" : " ",
                qPrintable(extra));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3)
        return usage();
    const bool play = std::strcmp(argv[1], "play") == 0;
    if (!play && std::strcmp(argv[1], "idle") != 0)
        return usage();
    if (play && argc < 5)
        return usage();
    bool drain = false;
    double stopAfter = -1;
    // Seconds the window stays open after Play/Stop (--linger), 3 by default.
    double linger = 3;
    for (int i = 5; play && i < argc; ++i) {
        if (std::strcmp(argv[i], "--drain") == 0) {
            drain = true;
        } else if (std::strcmp(argv[i], "--stop-after") == 0 && i + 1 < argc) {
            stopAfter = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--linger") == 0 && i + 1 < argc) {
            linger = std::atof(argv[++i]);
        } else {
            return usage();
        }
    }

    // The same start-up as the program's own main().
    Q_INIT_RESOURCE(tunecatch);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tunecatch"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brightfen"));

    auto *window = new MainWindow;
    QFile styleSheet(QStringLiteral(":/style.css"));
    if (styleSheet.open(QIODevice::ReadOnly | QIODevice::Text))
        window->setStyleSheet(QString::fromLatin1(styleSheet.readAll()));
    window->show();

    // The dialogs are children of the window too; take the widgets shown in the window itself.
    auto *genres = inWindow<QTreeView>(window);
    auto *stations = inWindow<QListView>(window);
    auto *strip = inWindow<CoverFlow>(window);
    AudioEngine *engine = window->audioEngine();
    const EngineInspector inspect(*engine);
    QAction *playStop = nullptr;
    for (QAction *action : window->findChildren<QAction *>()) {
        // The menu entry's text carries its access key; the tool bar's text does not.
        if (action->iconText() == QLatin1String("Play/Stop"))
            playStop = action;
    }
    if (!genres || !stations || !strip || !playStop) {
        std::fprintf(stderr, "harness: the window has no genre tree, station list, cover strip or "
                             "Play/Stop action\n");
        return 1;
    }

    const QString genre = QString::fromLocal8Bit(argv[2]);
    auto *genreModel = qobject_cast<QStandardItemModel *>(genres->model());
    const QList<QStandardItem *> found =
        genreModel ? genreModel->findItems(genre, Qt::MatchExactly | Qt::MatchRecursive)
                   : QList<QStandardItem *>();
    if (found.isEmpty()) {
        std::fprintf(stderr, "harness: no genre \"%s\" in the tree\n", argv[2]);
        return 1;
    }

    PaintCounter stripPaints;
    strip->installEventFilter(&stripPaints);

    int exitCode = 0;
    QString lastMessage;
    qint64 queuedPcm = -1;
    // Every second the decoder made: played, or still waiting to be.
    double decodedSeconds = 0;
    // Counted on the engine's thread (read once the engine is gone): the count must not wake
    // the window's thread, whose share of the CPU is measured.
    inspect.onPlayer([&](Player &player) {
        QObject::connect(&player, &Player::decoded, &player,
                         [&](double s) { decodedSeconds += s; });
    });
    int titles = 0;
    bool stopScheduled = false;
    bool stopPressed = false;
    bool ended = false;
    QTimer drainPoll;
    qint64 lastProcessed = -1;
    int stalledPolls = 0;

    if (!play) {
        // Once the window has been laid out and painted: list the stations, then quit.
        QTimer::singleShot(0, window, [&] {
            genres->setCurrentIndex(found.first()->index());
            QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
        });
    } else {
        const QString station = QString::fromLocal8Bit(argv[3]);
        const int timeoutSeconds = std::atoi(argv[4]);

        auto streamEnded = [&] {
            if (stopPressed || ended)
                return;
            ended = true;
            event("ended");
            // What the decoder produced and the output has not played yet.
            queuedPcm = inspect.onPlayer([](Player &p) { return p.queuedBytes(); });
            if (drain)
                drainPoll.start();
            else
                QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
        };
        QObject::connect(engine, &AudioEngine::songStarted, window,
                         [&] { event("title", QStringLiteral("n=%1").arg(++titles)); });
        // Played out: nothing left in the output for a second; then 3 s more for what the
        // sound server's device still holds.
        drainPoll.setInterval(100);
        QObject::connect(&drainPoll, &QTimer::timeout, window, [&] {
            qint64 queued = 0;
            queued = inspect.onPlayer([](Player &p) { return p.queuedBytes(); });
            stalledPolls = (queued == lastProcessed) ? stalledPolls + 1 : 0;
            lastProcessed = queued;
            if (queued > 0 || stalledPolls < 10)
                return;
            drainPoll.stop();
            event("drained");
            QTimer::singleShot(3000, &app, [] { QCoreApplication::exit(0); });
        });
        QObject::connect(window, &MainWindow::stateTextChanged, window, [&](const QString &text) {
            if (!text.isEmpty())
                lastMessage = text;
            if (text == QLatin1String("Playing") && stopAfter >= 0 && !stopScheduled) {
                stopScheduled = true;
                event("playing");
                QTimer::singleShot(int(stopAfter * 1000), window, [&] {
                    stopPressed = true;
                    event("stop");
                    playStop->trigger();
                    QTimer::singleShot(int(linger * 1000), &app, [] { QCoreApplication::exit(0); });
                });
                return;
            }
            if (text == QLatin1String("Playing"))
                event("playing");
            // A server that closes the stream shows "Can't connect" (remote close) or "Stopped".
            if (text == QLatin1String("Stopped") || text == QLatin1String("Can't connect"))
                streamEnded();
        });
        // With reconnecting on, the server's close makes the player try again instead: that
        // is the end of the station's stream too.
        QObject::connect(engine, &AudioEngine::reconnecting, window, [&] { streamEnded(); });
        QTimer::singleShot(0, window, [&, station] {
            genres->setCurrentIndex(found.first()->index());
            const QModelIndexList items = stations->model()->match(
                stations->model()->index(0, 0), Qt::DisplayRole, station, 1, Qt::MatchExactly);
            if (items.isEmpty()) {
                std::fprintf(stderr, "harness: no station \"%s\" listed under the genre\n",
                             argv[3]);
                exitCode = 1;
                QCoreApplication::exit(1);
                return;
            }
            event("choose");
            stations->setCurrentIndex(items.first());
        });
        QTimer::singleShot(timeoutSeconds * 1000, &app, [&, timeoutSeconds] {
            std::fprintf(stderr, "harness: the stream did not stop within %d s (last status: %s)\n",
                         timeoutSeconds, qPrintable(lastMessage));
            exitCode = 1;
            QCoreApplication::exit(1);
        });
    }

    const int loopResult = app.exec();
    const int stripFrames = CoverFlowImpl::get(strip)->renderer->composedFrames();
    const QSize stripSize = strip->size();
    // As on exit: the stream is closed, the song in progress kept or removed, the sink stopped.
    delete window;

    std::printf("harness: mode=%s status=%s queued_pcm_bytes=%lld decoded_us=%lld titles=%d "
                "strip_frames=%d strip_paints=%d strip_size=%dx%d\n",
                play ? "play" : "idle", qPrintable(QString(lastMessage).replace(u' ', u'_')),
                static_cast<long long>(queuedPcm), static_cast<long long>(decodedSeconds * 1e6),
                titles, stripFrames, stripPaints.paints, stripSize.width(), stripSize.height());
    return exitCode ? exitCode : loopResult;
}
