// A recorder that writes songs until it is killed: each kept song is printed as
// "kept PATH" the moment it has its name, so that whoever kills it knows which files are done.
#include "recording/songrecorder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    if (argc < 2)
        return 2;
    SongRecorder recorder;
    recorder.setFolder(QFile::decodeName(argv[1]));
    recorder.setAutoRecord(true);
    recorder.setMinimumSeconds(1);
    QObject::connect(&recorder, &SongRecorder::songKept,
                     [](quint64, const QString &, const QString &path) {
                         std::printf("kept %s\n", QFile::encodeName(path).constData());
                         std::fflush(stdout);
                     });
    recorder.begin();
    const QByteArray run(4096, 'x');
    // Bounded: a writer nobody kills stops by itself.
    for (int song = 1; song <= 300; ++song) {
        recorder.startSong(QStringLiteral("Band - Song %1").arg(song),
                           QDateTime::currentDateTime());
        for (int i = 0; i < 20; ++i) {
            recorder.write(run.constData(), run.size());
            recorder.addSeconds(0.1);
            QThread::msleep(2);
        }
    }
    recorder.finish();
    return 0;
}
