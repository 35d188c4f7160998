#pragma once

#include "directory/userdatabase.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// A song kept in the music folder, as the Songs panel lists it.
struct KeptSong {
    qint64 id = 0; // the row's number in the list; 0 before it is listed
    QString title;
    QString station;
    QString path;
    int seconds = 0; // 0: not known
    QDateTime kept;
    // The song's cover as a small picture (a JPEG of at most thumbnailBytes, see
    // songThumbnail()); empty without one.
    QByteArray cover = QByteArray();
};

// The songs kept, listed in "user.db" (StationPreferences::defaultPath()) as they are kept,
// by the window's recorder, Save current song and the background and scheduled recordings.
// The file is made with the first song; reading a missing file finds nothing and creates
// nothing. Each song is listed once by its file: a file kept again replaces its row.
class KeptSongs final : private UserDatabase
{
    Q_DISABLE_COPY(KeptSongs)

public:
    // path empty: StationPreferences::defaultPath().
    explicit KeptSongs(const QString &path = QString());

    QString path() const { return filePath; }

    // Lists the song; its id, or 0 when it could not be written.
    qint64 add(const KeptSong &song);
    // The songs listed, newest first, at most limit.
    QList<KeptSong> songs(int limit = listLimit) const;
    static constexpr int listLimit = 5000;
    // Takes the row off the list (the file is left alone). False when it could not.
    bool remove(qint64 id);
    // Takes off the rows whose file is gone; how many.
    int dropMissing();

    // The size a cover kept with a song is scaled to fit, and the most bytes it may take.
    static constexpr int thumbnailSize = 64;
    static constexpr int thumbnailBytes = 32 * 1024;

private:
    bool open(bool create) const;
};
