#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>

class QFile;

// Owns the song file: one file per announced title in the music folder, written as the song
// plays, kept or removed when the next title comes. A song is kept when the user chose to
// keep it (Save Current) or keeps everything (Auto Record), and never when it is shorter than
// the minimum length.
//
// A song that cannot be written (no folder, no rights, a full disk) is reported once through
// problem() and the player plays on; a file cut short by a failed write is renamed to
// "NAME.incomplete.mp3" so that it never looks complete. The next title tries again.
class SongRecorder final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(SongRecorder)

public:
    // Put before ".mp3" in the name of a file whose writing failed.
    static constexpr char incompleteMark[] = ".incomplete";

    explicit SongRecorder(QObject *parent = nullptr);
    ~SongRecorder() override;

    void setFolder(const QString &folder) { musicFolder = folder; }
    QString folder() const { return musicFolder; }
    void setAutoRecord(bool on) { autoRecord = on; }
    bool isAutoRecord() const { return autoRecord; }
    void setMinimumSeconds(int seconds) { minimumSeconds = seconds; }
    int minimumLength() const { return minimumSeconds; }

    // The file the current song goes to; empty when it could not be opened.
    QString currentPath() const;
    // Seconds of audio counted for the current song.
    double seconds() const { return songSeconds; }
    bool isSaveCurrentRequested() const { return saveCurrentRequested; }
    // True while the current song's bytes are written; false after a failure, until the
    // next title.
    bool isWriting() const;

public slots:
    // Makes the folder and opens "untitled.mp3" for the audio before the first title.
    void begin();
    // Ends the current song (kept or removed by the rules) and opens the file of the next.
    void startSong(const QString &title, const QDateTime &when = QDateTime::currentDateTime());
    void write(const char *data, qint64 len);
    void addSeconds(double seconds) { songSeconds += seconds; }
    // Keep the song now playing whatever its length was at the user's choice.
    void saveCurrent() { saveCurrentRequested = true; }
    // The program ends: the song in progress stays only when the user chose to keep it.
    void finish();

signals:
    // The song that just ended was shorter than the minimum length and was removed.
    void droppedShort();
    // A song could not be recorded: a message for the user naming the file and the reason.
    void problem(const QString &message);

private:
    void openSongFile(const QString &fileName);
    void writeFailed();

    std::unique_ptr<QFile> songFile;
    QString musicFolder;
    bool autoRecord = false;
    bool saveCurrentRequested = false;
    bool failed = false;
    int minimumSeconds = 30;
    double songSeconds = 0.0;
    bool finished = false;
};
