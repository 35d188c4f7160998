#pragma once

#include "media/adtsframe.h"

#include <QString>

#include <memory>
#include <vector>

namespace Mp4Remux
{

// Makes an MP4 file of the AAC frames of an ADTS byte stream fed as it comes, frames as they
// are (no re-encoding): "ftyp", then "mdat" with each frame's audio data (its ADTS header
// left out) written as it is fed, and "moov" at finish(), with the audio configuration of the
// first frame header and one size a frame. Memory grows by two bytes a frame (about 300 KB an
// hour of 44.1 kHz audio) and by nothing else with the length of the song.
//
// The file is made in the folder of the path given, without a name where the file system
// can (O_TMPFILE: a crash or an abandoned copy leaves nothing behind), else under that path
// from the start; finish() gives it its path.
//
// Junk between frames is skipped (as AdtsFrame::FrameScanner does), and so is a last frame
// that the bytes end inside of. What an MP4 file cannot hold as it is makes the copy fail: no
// AAC frame at all, frames whose configuration (profile, rate, channels) changes, a channel
// configuration that the audio data itself holds (0), more than one raw data block a frame.
class Mp4Writer
{
public:
    explicit Mp4Writer(const QString &path);
    ~Mp4Writer();
    Mp4Writer(const Mp4Writer &) = delete;
    Mp4Writer &operator=(const Mp4Writer &) = delete;

    // The next bytes of the ADTS stream.
    void feed(const char *data, qint64 length);
    // No more bytes come: the file is completed and put at path (which must not exist then;
    // empty: the path given at construction). On failure nothing is left at that path and
    // error says why.
    bool finish(const QString &path = QString(), QString *error = nullptr);
    // Whether the copy failed already (error() says why); finish() will fail too.
    bool hasFailed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }
    // AAC frames taken so far.
    qint64 frames() const { return qint64(m_sizes.size()); }

private:
    void take(const AdtsFrame::Frame &frame);
    void fail(const QString &why);
    void writeOut(const char *data, qint64 length);
    void flushOut();
    bool writeAll(const char *data, qint64 length);
    void close();

    QString m_path;
    int m_fd = -1;
    bool m_named = false; // the file has m_path as its name already
    bool m_finished = false;
    QString m_error;
    AdtsFrame::FrameScanner m_scanner{true};
    AdtsFrame::Header m_first;
    QByteArray m_out;             // written audio data waiting for the next write
    qint64 m_mdatStart = 0;       // where the mdat box begins
    qint64 m_written = 0;         // bytes of the file so far, waiting ones included
    std::vector<quint16> m_sizes; // of each sample (a frame fits in 13 bits)
    std::vector<qint64> m_chunks; // where each chunk of samples begins
    qint64 m_maxSize = 0;
    qint64 m_samples = 0;        // audio samples of the frames taken (1024 a frame)
    qint64 m_secondBytes = 0;    // bytes of the frames in the current second...
    qint64 m_secondSamples = 0;  // ...and their audio samples
    qint64 m_maxSecondBytes = 0; // the most bytes in one second
};

// Copies the AAC frames of the ADTS file at source into a new MP4 file at target with an
// Mp4Writer, reading the source in runs. An ID3v2 tag in front of the ADTS frames is skipped.
// target must not exist; on failure nothing is left there and error (when given) says why.
bool adtsToMp4(const QString &source, const QString &target, QString *error = nullptr);

} // namespace Mp4Remux
