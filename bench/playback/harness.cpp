// Drives the real main window the way a user does, for the whole-process benchmark: choose a
// genre, then a station, and let the station play until its server ends the stream. Run with
// QT_QPA_PLATFORM=offscreen from a folder that holds "stations.db".
//
//   bench_playback_harness idle  GENRE
//   bench_playback_harness play  GENRE STATION TIMEOUT_SECONDS
//
// "idle" builds and shows the window, lists the genre's stations and quits: the start-up cost
// that run.sh subtracts. "play" also chooses the station and quits when the status bar says
// "Stopped" or "Can't connect" (the server's close). Either way the window is destroyed as on exit,
// so the song in progress is closed. The last line on standard output is a summary for run.sh.
#include "app/mainwindow.h"
#include "playback/shoutcastiodevice.h"

#include <QApplication>
#include <QAudioSink>
#include <QFile>
#include <QListWidget>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <cstring>

namespace
{

int usage()
{
    std::fprintf(stderr, "usage: bench_playback_harness idle GENRE\n"
                         "       bench_playback_harness play GENRE STATION TIMEOUT_SECONDS\n");
    return 2;
}

template <typename T> T *inWindow(QWidget *window)
{
    const QList<T *> all = window->findChildren<T *>();
    for (T *widget : all) {
        if (widget->window() == window)
            return widget;
    }
    return nullptr;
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
    auto *genres = inWindow<QTreeWidget>(window);
    auto *stations = inWindow<QListWidget>(window);
    auto *status = inWindow<QStatusBar>(window);
    if (!genres || !stations || !status) {
        std::fprintf(stderr, "harness: the window has no genre tree, station list or status bar\n");
        return 1;
    }

    const QString genre = QString::fromLocal8Bit(argv[2]);
    const QList<QTreeWidgetItem *> found =
        genres->findItems(genre, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty()) {
        std::fprintf(stderr, "harness: no genre \"%s\" in the tree\n", argv[2]);
        return 1;
    }

    int exitCode = 0;
    QString lastMessage;
    qint64 queuedPcm = -1;
    qint64 playedUs = -1;

    if (!play) {
        // Once the window has been laid out and painted: list the stations, then quit.
        QTimer::singleShot(0, window, [&] {
            genres->setCurrentItem(found.first());
            QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
        });
    } else {
        const QString station = QString::fromLocal8Bit(argv[3]);
        const int timeoutSeconds = std::atoi(argv[4]);

        QObject::connect(window, &MainWindow::stateTextChanged, window, [&](const QString &text) {
            if (!text.isEmpty())
                lastMessage = text;
            // A server that closes the stream shows "Can't connect" (remote close) or "Stopped".
            if (text != QLatin1String("Stopped") && text != QLatin1String("Can't connect"))
                return;
            // What the decoder produced and the sink has not pulled yet; the sink and its
            // device are children of the window while a station plays.
            if (auto *pcm = window->findChild<ShoutCastIODevice *>())
                queuedPcm = pcm->bytesAvailable();
            if (auto *sink = window->findChild<QAudioSink *>())
                playedUs = sink->processedUSecs();
            QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
        });
        QTimer::singleShot(0, window, [&, station] {
            genres->setCurrentItem(found.first());
            const QList<QListWidgetItem *> items = stations->findItems(station, Qt::MatchExactly);
            if (items.isEmpty()) {
                std::fprintf(stderr, "harness: no station \"%s\" listed under the genre\n",
                             argv[3]);
                exitCode = 1;
                QCoreApplication::exit(1);
                return;
            }
            stations->setCurrentItem(items.first());
        });
        QTimer::singleShot(timeoutSeconds * 1000, &app, [&, timeoutSeconds] {
            std::fprintf(stderr, "harness: the stream did not stop within %d s (last status: %s)\n",
                         timeoutSeconds, qPrintable(lastMessage));
            exitCode = 1;
            QCoreApplication::exit(1);
        });
    }

    const int loopResult = app.exec();
    // As on exit: the stream is closed, the song in progress kept or removed, the sink stopped.
    delete window;

    std::printf("harness: mode=%s status=%s queued_pcm_bytes=%lld played_us=%lld\n",
                play ? "play" : "idle", qPrintable(lastMessage), static_cast<long long>(queuedPcm),
                static_cast<long long>(playedUs));
    return exitCode ? exitCode : loopResult;
}
