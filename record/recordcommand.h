#pragma once

#include "engine/stationrecording.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

class PlaylistRead;
class QNetworkAccessManager;
class QTextStream;
class CutOffsets;
class StationPreferences;
struct PlaylistOutcome;

// What tunecatch-record is asked to do: the command line read over the user's settings.
struct RecordCommandLine {
    Q_DECLARE_TR_FUNCTIONS(RecordCommandLine)

public:
    enum class Action { Record, Help, Version, UsageError };

    Action action = Action::UsageError;
    // UsageError: what is wrong; Help: the usage text.
    QString message;
    QStringList addresses;
    // 0: until stopped by a signal.
    qint64 durationMs = 0;
    StationRecording::Options options;
    // The user's own database, where a station's character set for titles is kept; empty:
    // StationPreferences::defaultPath().
    QString userDatabase;

    // Reads the arguments (the program's name first); every option not given keeps its value
    // from defaults.
    static RecordCommandLine parse(const QStringList &arguments,
                                   const StationRecording::Options &defaults);
    // "90", "90s", "15m", "2h": milliseconds, or -1 when it is no such duration.
    static qint64 parseDuration(const QString &text);
};

// Records every address at once until stopped (stop(), or the duration ran out), printing
// one line per kept song on out, problems on err and, when out is a terminal, a status line
// rewritten in place. Every printed line is made safe for a terminal first: much of it
// (names, titles, reasons) comes from the stations. finished(exitCode): 0, or 2 when an
// address could not be started or a station recorded nothing because its folder cannot be
// written.
class RecordCommand final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(RecordCommand)

public:
    RecordCommand(const RecordCommandLine &commandLine, QTextStream *out, QTextStream *err,
                  bool statusLine, QObject *parent = nullptr);
    ~RecordCommand() override;

    void start();
    // Finishes every recording (songs by the rules; the song in progress is not kept).
    void stop();

    const QList<StationRecording *> &recordings() const { return stations; }

signals:
    void finished(int exitCode);

private:
    void startAddress(const QString &address);
    void playlistRead(const QString &address, const PlaylistOutcome &outcome);
    void record(const QUrl &url, const QString &given);
    QByteArray titleEncoding(const QUrl &url, const QString &given);
    int unwritableFolders();
    void notStarted(const QString &address, const QString &reason);
    void recordingStopped(StationRecording *recording, const QString &reason);
    void printLine(QTextStream *stream, const QString &line);
    void showStatus();
    void checkDone();

    RecordCommandLine command;
    QTextStream *out;
    QTextStream *err;
    bool statusLine;
    bool statusShown = false;
    bool stopping = false;
    bool done = false;
    int failedToStart = 0;
    std::unique_ptr<StationPreferences> prefs;
    std::unique_ptr<CutOffsets> cutOffsets;
    QNetworkAccessManager *network = nullptr;
    QList<PlaylistRead *> reads;
    QList<StationRecording *> stations;
    QTimer durationTimer;
    QTimer statusTimer;
};
