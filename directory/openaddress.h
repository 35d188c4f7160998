#pragma once

#include <QCoreApplication>
#include <QString>
#include <QUrl>

// What the listener typed into "Open address...", sorted: a stream address that plays as it
// is (http or https; an .m3u8 address is a stream too), a playlist to be fetched first
// (an http or https address ending in .pls or .m3u), a playlist file on this computer (a
// path or file: address ending in .pls, .m3u or .m3u8), or nothing playable with the reason
// why, worded for the listener.
struct OpenAddress {
    Q_DECLARE_TR_FUNCTIONS(OpenAddress)

public:
    enum Kind { Invalid, Stream, RemotePlaylist, LocalPlaylist };
    Kind kind = Invalid;
    QUrl url;          // Stream and RemotePlaylist
    QString localPath; // LocalPlaylist
    QString error;     // Invalid

    static OpenAddress classify(const QString &typed);
};
