#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

// One station's audio as it arrives: the states of the connection, the audio bytes as sent
// (newFrame), the song titles and why it stopped. ShoutCastStream speaks ICY over one socket;
// HlsStream reads an HLS playlist and its segments. Players and recorders hold either through
// this class.
//
// Receivers may close() the stream inside any of its signals but must delete it with
// deleteLater().
class StationStream : public QObject
{
    Q_OBJECT

public:
    enum State {
        NotConnected = 0,
        Resolving = 1,
        Connecting = 2,
        ResolveFailed = 3,
        ConnectFailed = 4,
        Connected = 5,
        SendingRequest = 6,
        ReadingHeader = 7,
        Playing = 8,
        ReadingAudio = 9,
        ReadingMetadata = 10,
        Stopped = 11,
    };
    Q_ENUM(State)

    // The last state reports for good: the stream is over once one of these is reported.
    static bool isFinal(State state)
    {
        return state == Stopped || state == ConnectFailed || state == ResolveFailed;
    }

    // The stream for an address: an HlsStream for an HLS playlist's address (see
    // HlsStream::isPlaylistAddress), else a ShoutCastStream. The caller owns it.
    static StationStream *create(const QUrl &address);

    // What the user is told when an HLS station is refused because the option that plays AAC
    // and HLS stations is off.
    static QString hlsRefusedMessage();

    virtual void connectToUrl(const QUrl &url) = 0;
    virtual void close() = 0;

    // While paused no newFrame or titleChanged goes out and the stream holds the station back
    // (it stops reading); unpausing hands out what it holds, in order.
    virtual void setReadingPaused(bool paused) = 0;
    virtual bool isReadingPaused() const = 0;

    // The address connected to (or last tried), after redirects.
    virtual QUrl currentUrl() const = 0;
    // The audio is AAC in ADTS frames (else MP3); known once the first newFrame goes out.
    virtual bool isAac() const = 0;
    // The audio is Ogg (Vorbis or Opus) in whole pages; known once the first newFrame goes out.
    virtual bool isOgg() const { return false; }
    // The station's own name, when it sends one; empty before and otherwise.
    virtual QString stationName() const { return QString(); }
    // The picture address announced with the last title; empty when none was.
    virtual QUrl announcedArtwork() const { return QUrl(); }

    // Options for every stream, applied from the next connectToUrl (the title encoding from
    // the next title); a stream ignores those that do not concern it.
    virtual void setAcceptHttp(bool) {}
    virtual void setAcceptAac(bool) {}
    virtual void setAcceptOgg(bool) {}
    virtual void setTitleEncoding(const QByteArray &) {}

signals:
    // A new title; announcedArtwork() holds the picture the station announced with it.
    void titleChanged(QString title);
    void changedState(StationStream::State newstate);
    // Audio bytes exactly as the station sent them (MP3, or ADTS frames for AAC).
    void newFrame(const char *data, qint64 len);
    // Something arrived from the station; a stream that stops receiving is stalled.
    void dataArrived();
    // Why the station does not play or stopped, for the user; emitted just before the final
    // state it explains.
    void problem(const QString &message);
    // The address answered with an HLS playlist, which this stream does not play: a player
    // plays it with an HlsStream. Emitted just before Stopped.
    void playlistAnswer(const QUrl &address);

protected:
    using QObject::QObject;
};
