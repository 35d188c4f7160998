#pragma once

#include "directory/playlist.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class WebFetch;

// Where an address leads, told from its text alone: a stream address (http or https), an HLS
// playlist (an .m3u8 web address, played and recorded as a stream), a playlist to fetch and
// read first (an http or https address ending in .pls or .m3u), a playlist file on this
// computer, or nothing playable with the reason why, worded for the user.
//
// Who gives the address decides two rules. Typed into the window ("Open address...", a
// schedule): a file is a path starting with "/" or "~/" or a file: address, and a local
// .m3u8 is read as a playlist. On tunecatch-record's command line: any text that is no web
// address is a path (relative ones too), and an .m3u8 is always HLS, recorded only from the
// web.
struct OpenAddress {
    Q_DECLARE_TR_FUNCTIONS(OpenAddress)

public:
    enum Kind { Invalid, Stream, Hls, RemotePlaylist, LocalPlaylist };
    enum class From { Window, CommandLine };
    Kind kind = Invalid;
    QUrl url;          // Stream, Hls and RemotePlaylist
    QString localPath; // LocalPlaylist
    QString error;     // Invalid

    bool isStream() const { return kind == Stream || kind == Hls; }

    static OpenAddress classify(const QString &text, From from = From::Window);
};

// A playlist read to its first station.
struct PlaylistOutcome {
    enum Status {
        Read,       // first holds the first http or https address of the playlist
        Unreadable, // the file cannot be read (error says why)
        NotFetched, // the web address gave no playlist (error says why)
        TooLarge,   // larger than maxPlaylistBytes, not read
        NoStream,   // read, but it holds no http or https address
    };
    Status status = Unreadable;
    // The playlist's path or web address, as shown to the user.
    QString source;
    QString error;
    PlaylistEntry first;
};

// Reads the playlist a classified address names: a local file at once (done() is emitted
// before start() returns), a web address fetched within maxPlaylistBytes. One read per
// object; it is not deleted by itself.
class PlaylistRead final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(PlaylistRead)

public:
    // network: lent, used only for a web playlist.
    PlaylistRead(const OpenAddress &address, QNetworkAccessManager *network,
                 QObject *parent = nullptr);
    ~PlaylistRead() override;

    void start();
    // Stops a fetch in progress; done() is not emitted after this.
    void abort();

signals:
    void done(const PlaylistOutcome &outcome);

private:
    OpenAddress address;
    QNetworkAccessManager *network;
    QPointer<WebFetch> fetch;
};
