#pragma once

#include <QByteArray>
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
