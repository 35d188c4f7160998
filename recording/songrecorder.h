#pragma once

#include "recording/cutoffsetlearner.h"
#include "recording/oggsongcutter.h"
#include "recording/songcutter.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <deque>
#include <memory>

class QFile;
namespace Mp4Remux
{
class Mp4Writer;
}

// Owns the song file: one file per announced title in the music folder, written as the song
// plays, kept or removed when the next song starts. A song is kept when the user chose to
// keep it (Save Current) or keeps everything (Auto Record), and never when it is shorter than
// the minimum length.
//
// A song is written under a hidden partial name (".NAME.mp3.part", see SongFile::partialName)
// and gets its name only when it is kept, after its tag (and its MP4 copy, itself written under
// a partial name): a file with a song's name is always complete. Partial files that a crash
// left behind are made playable by UnfinishedSongs::recover() at the next start.
//
// A song that cannot be written (no folder, no rights, a full disk) is reported once through
// problem(), with the system's reason, and the player plays on; a file cut short by a failed
// write is renamed to "NAME.incomplete.mp3" (".aac") so that it never looks complete. The next
// title tries again.
//
// The stream's codec (setCodec) in force at a song's first byte decides the file's suffix, the
// frames the cuts look for, the decoder of the silence search and the tag: ".mp3" with an ID3v2.4
// tag, or for AAC ".aac" (the station's ADTS frames, an ID3v2.4 tag in front) or, with aacInMp4, an
// MP4 file made from those frames, with MP4 tags. The MP4 copy is written beside the ADTS file as
// the frames come (without a name until it is complete, so that a crash leaves only the ADTS
// file); keeping the song adds only its index.
//
// The station's bytes go through a SongCutter. With every option off it passes them on at
// once and each file is exactly the bytes between two titles. With frame cuts (and a silence
// search) the cutter holds back the bytes around a title until it has chosen the cut; the song
// that ends is decided (its length counted, kept or not, tagged) only then, when the next
// song's first byte is known. The files of a session, put together, are always the stream's
// audio exactly.
//
// Songs are numbered: 0 is the audio before the first title of a session (untitled.mp3),
// every startSong() gives the next number. droppedShort() names the song it removed by that
// number, since with a held-back cut it may be decided after later titles came.
class SongRecorder final : public QObject, private OggSongSink
{
    Q_OBJECT
    Q_DISABLE_COPY(SongRecorder)

public:
    // Put before ".mp3" (".aac") in the name of a file whose writing failed.
    static constexpr char incompleteMark[] = ".incomplete";

    struct RecordOptions {
        // A kept song gets an ID3v2.4 tag when its file is closed.
        bool writeTags = false;
        // Songs start at a frame header (MP3, or ADTS for AAC)...
        bool cutAtFrames = false;
        // ...in the quietest stretch within this many seconds of it (0 to 10; 0: off; only
        // with cutAtFrames).
        int silenceSeconds = 0;
        // A song whose title names a complete file in the folder already (of any suffix) is
        // not kept again.
        bool skipDuplicates = false;
        // A kept AAC song is copied, frames as they are, into an MP4 file (".m4a") that
        // replaces its ADTS file.
        bool aacInMp4 = false;
        // Songs start where the station's songs really begin: the boundary near each title is
        // searched for and the station's delay learned (cutFindsChanged); frames are cut then.
        bool adjustCuts = false;

        bool operator==(const RecordOptions &o) const
        {
            return writeTags == o.writeTags && cutAtFrames == o.cutAtFrames &&
                   silenceSeconds == o.silenceSeconds && skipDuplicates == o.skipDuplicates &&
                   aacInMp4 == o.aacInMp4 && adjustCuts == o.adjustCuts;
        }
        bool operator!=(const RecordOptions &o) const { return !(*this == o); }
    };

    explicit SongRecorder(QObject *parent = nullptr);
    ~SongRecorder() override;

    void setFolder(const QString &folder) { musicFolder = folder; }
    QString folder() const { return musicFolder; }
    void setAutoRecord(bool on) { autoRecord = on; }
    bool isAutoRecord() const { return autoRecord; }
    void setMinimumSeconds(int seconds) { minimumSeconds = seconds; }
    int minimumLength() const { return minimumSeconds; }
    // Takes effect from the next title (or begin()/endSong()): the song announced last keeps
    // the options it started with, and a changed cut waits for the next title so that the
    // cut already pending is made the way it was begun.
    void setRecordOptions(const RecordOptions &options) { requestedOptions = options; }
    RecordOptions recordOptions() const { return requestedOptions; }
    // The codec of the station's bytes from now on. One file holds one codec: when the song
    // being written has bytes already (in its file or held for a cut), it ends as at a title
    // (kept or removed by the rules) and what follows goes to a fresh "untitled" file. A song
    // with no byte yet (also one whose title came before the codec was known) takes the new
    // codec's suffix, cutter and tag.
    void setCodec(Codec codec);
    Codec codec() const { return requestedCodec; }
    // The station now playing, for the tag (TRSN and the comment) of the songs announced from
    // now on, and of the audio before its first title.
    void setStation(const QString &name, const QString &address);

    // The file the song being written goes to (its partial name); empty when it could not be
    // opened. While a cut is pending this is still the file of the song before the title.
    QString currentPath() const;
    // The name the song being written gets when it is kept ("TITLE yyyy-MM-dd hh-mm-ss.mp3",
    // "untitled.mp3"; a " (N)" may be added then when that name is taken).
    QString currentName() const { return songName; }
    // Whether a song file could ever be created in the folder since this recorder was made;
    // false when every attempt failed (the folder cannot be written), each one reported
    // through problem().
    bool hasOpenedFile() const { return openedAny; }
    // Seconds of audio counted for the song being written, up to the bytes in its file.
    double seconds() const { return songSeconds; }
    // Whether Save Current was chosen for the song announced last.
    bool isSaveCurrentRequested() const { return newest().keepRequested; }
    // True while the current song's bytes are written; false after a failure, until the
    // next title.
    bool isWriting() const;
    // Bytes given to write() and not yet in a file, waiting for a cut.
    qint64 heldBytes() const
    {
        return oggCutter ? oggCutter->heldBytes() : cutter ? cutter->heldBytes() : 0;
    }

    // What the station playing taught so far (CutOffsetLearner::finds, as cutFindsChanged
    // gave them) and the offset the listener set for it, which wins; for the cuts not made yet.
    // station names the station they belong to (its key in user.db) for cutFindsChanged.
    void setCutOffsets(const QString &station, const QList<double> &finds,
                       std::optional<double> manual);
    // The offset the cuts use with adjustCuts: the manual one, else the learned one, if any.
    std::optional<double> cutOffset() const;
    QList<double> cutFinds() const { return learner.finds(); }

public slots:
    // Makes the folder and opens "untitled.mp3" for the audio before the first title.
    void begin();
    // A title came, after all bytes written so far: ends the current song (kept or removed
    // by the rules) and opens the file of the next, at once or, when the cut is held back,
    // once it is made. The file name carries `when`. Returns the new song's number.
    quint64 startSong(const QString &title, const QDateTime &when = QDateTime::currentDateTime());
    void write(const char *data, qint64 len);
    // Decoded seconds of the bytes written so far; counted for the song those bytes end up in.
    void addSeconds(double seconds);
    // Keep the song announced last whatever the rules say, except the minimum length.
    void saveCurrent() { newest().keepRequested = true; }
    // The cover found for the song announced last, a JPEG or PNG file's bytes; goes into
    // its tag.
    void setCover(const QByteArray &cover) { newest().cover = cover; }
    // The same for the song numbered `song` (see startSong), while its file is not closed
    // yet; a song already decided is left as it is.
    void saveSong(quint64 song);
    void setCover(quint64 song, const QByteArray &cover);
    // The station stopped or gave up: every pending cut is made, the song in progress ends as
    // at a title change, and the audio that follows goes to a fresh "untitled.mp3".
    void endSong();
    // The program ends: pending cuts are made and the song in progress stays only when the
    // user chose to keep it (or Auto Record is on), unless dropSongInProgress: a recording that
    // is stopped never keeps the song its stop cut short.
    void finish(bool dropSongInProgress = false);

signals:
    // The song numbered `song` (see startSong) was shorter than the minimum length and was
    // removed; title is empty for the audio before a session's first title.
    void droppedShort(quint64 song, const QString &title);
    // The song numbered `song` was kept, as the file at path (tagged, or copied to MP4, as the
    // options say); title is empty for the audio before a session's first title; seconds:
    // its length as counted while it was written.
    void songKept(quint64 song, const QString &title, const QString &path, double seconds);
    // A song could not be recorded: a message for the user naming the file and the reason.
    void problem(const QString &message);
    // Something the user should know about a song that ended (not kept as a duplicate, a tag
    // that could not be written).
    void notice(const QString &message);
    // With adjustCuts, a boundary found near a title counted for the station's offset: the
    // finds to keep for it (see setCutOffsets).
    void cutFindsChanged(const QString &station, const QList<double> &finds);

private:
    // A song as announced, with what its file and tag need.
    struct Song {
        quint64 number = 0;
        QString title; // empty: the audio before the first title
        QDateTime announced;
        QString station;
        QString address;
        QByteArray cover;
        bool keepRequested = false;
        bool writeTags = false;
        bool skipDuplicates = false;
        bool aacInMp4 = false;
        Codec codec = Codec::Mp3;
    };
    // Decoded seconds reported when the stream had reached byte `end` (counted in bytes given
    // to write()); not yet counted for a song because those bytes are still held.
    struct Decoded {
        qint64 end = 0;
        double seconds = 0;
    };

    void songStarts(const QString &title) override;
    void songBytes(const char *data, qint64 length) override;
    void songLength(double seconds) override { songSeconds = seconds; }
    void untitledChainStarts() override;
    QString suffixFor(Codec codec) const;
    void boundaryFound(double offsetSeconds, double confidence) override;

    Song &newest() { return announced.empty() ? current : announced.back(); }
    const Song &newest() const { return announced.empty() ? current : announced.back(); }
    Song newSong(const QString &title, const QDateTime &when) const;
    // The song numbered `number` whose file is still open or to come; null when decided.
    Song *songNumbered(quint64 number);
    void applyCutOptions();
    void endCurrentSong(bool programEnds);
    // The kept file's path; empty when it was not kept after all.
    QString keepFile();
    void tagFile(const QString &path, bool mp4, const QString &target);
    void retarget(Codec codec);
    void removeSongFile();
    void startMp4Copy();
    QString finishMp4Copy(const QString &path);
    void openSongFile(const QString &fileName);
    QString untitledName() const;
    void writeFailed();
    void countSecondsUpTo(qint64 offset);

    std::unique_ptr<QFile> songFile;
    std::unique_ptr<Mp4Remux::Mp4Writer> mp4Copy; // of the song in songFile, while it is written
    std::unique_ptr<SongCutter> cutter;
    // Ogg stations are cut by their pages instead (the SongCutter then passes nothing).
    std::unique_ptr<OggSongCutter> oggCutter;
    SongCutter::Options cutOptions;
    RecordOptions requestedOptions;
    CutOffsetLearner learner;
    QString cutStation;
    std::optional<double> manualOffset;
    Codec requestedCodec = Codec::Mp3;
    QString musicFolder;
    QString stationName;
    QString stationAddress;
    bool autoRecord = false;
    bool failed = false;
    bool openedAny = false;
    QString songName;        // the name the song in songFile gets when kept
    qint64 currentBytes = 0; // of the song in songFile, passed on by the cutter
    int minimumSeconds = 30;
    bool finished = false;

    Song current;               // the song being written to songFile
    std::deque<Song> announced; // titles given to the cutter whose cut is not made yet
    quint64 lastNumber = 0;

    double songSeconds = 0.0;
    qint64 bytesIn = 0;  // given to write()
    qint64 bytesOut = 0; // passed on by the cutter
    std::deque<Decoded> waitingSeconds;
    qint64 waitingFrom = 0; // where the first waiting entry's bytes begin
};
