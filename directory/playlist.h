#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

// What a tune-in playlist (PLS) says, read the way the directory service's answers are
// read: lines split at LF only, the entry count from the text after the first "=" of line
// 2, the address from line 3 after "File1=".
struct TuneInPlaylist {
    int entries = 0;
    QString address;

    bool available() const { return entries >= 1; }

    static TuneInPlaylist parse(const QByteArray &body);
};

// One station of a general playlist: its stream address and, when the playlist gives one,
// its title.
struct PlaylistEntry {
    QString address;
    QString title;
};

// A playlist, local or fetched, is a few lines: one larger than this is refused as a whole,
// never read in part (a line cut at the limit would be taken for an address).
constexpr qint64 maxPlaylistBytes = 1024 * 1024;

// Reading a playlist's bytes within maxPlaylistBytes, with the reasons worded for the user.
struct PlaylistFile {
    Q_DECLARE_TR_FUNCTIONS(PlaylistFile)

public:
    // The whole file at path into *body; false with *error set when it cannot be read or is
    // larger than maxPlaylistBytes (then *body is empty).
    static bool read(const QString &path, QByteArray *body, QString *error);
    // Why a playlist larger than maxPlaylistBytes is not read.
    static QString tooLargeMessage();
};

// The entries of a .pls ("[playlist]" or FileN= lines, FileN= and TitleN= in any order,
// numbered entries sorted by number) or .m3u/.m3u8 playlist ("#EXTINF:length,title" before an
// address line; other "#" lines are comments), told apart by their text. Lines end in LF or CR LF;
// a UTF-8 byte order mark is skipped; text that is not UTF-8 is read as Latin-1. Only http and
// https addresses are kept, in the playlist's order.
QList<PlaylistEntry> parsePlaylist(const QByteArray &body);
// An extended M3U playlist of the entries, UTF-8.
QByteArray writeM3u(const QList<PlaylistEntry> &entries);
