#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace SongTags
{

struct ArtistTitle {
    QString artist;
    QString title;
};

// Artist and title of a stream title, split at its first " - ". Each part is kept whole
// (nothing is cut at " ("); without " - " the whole text is the title and the artist is empty.
ArtistTitle splitTitle(const QString &streamTitle);

struct Info {
    QString artist;
    QString title;
    QString station; // the station's name (icy-name)
    QDateTime recordedAt;
    QString comment;
    // The cover as a JPEG or PNG file's bytes, stored as they are; other bytes (or none): no
    // picture. Pictures of other formats are made JPEG by whoever decodes them.
    QByteArray coverData;
};

// Text fields are written without control characters (C0, DEL, C1), never cut at a NUL.
// Puts an ID3v2.4 tag (TPE1, TIT2, TRSN, TDRC, COMM, APIC front cover; empty fields left
// out) in front of the file's bytes, which stay exactly as they were after it. The file is
// replaced only once the tagged copy is complete, so a failure leaves it untouched; then
// error (when given) says why.
bool writeTags(const QString &path, const Info &info, QString *error = nullptr);

// The same fields as MP4 items of an MP4 (.m4a) file: ©ART, ©nam, ©day, ©cmt, covr, and the
// station's name as the free-form item "----:com.apple.iTunes:RADIOSTATION". The tagged file
// is made as a copy beside it and replaces it only when complete.
bool writeMp4Tags(const QString &path, const Info &info, QString *error = nullptr);

// The same fields as Vorbis comments of an Ogg Vorbis (.ogg) or Opus (.opus) file: ARTIST,
// TITLE, RADIOSTATION, DATE, COMMENT, and the cover as METADATA_BLOCK_PICTURE (front cover).
// The comments the station sent are replaced. The tagged file is made as a copy beside it and
// replaces it only when complete.
bool writeXiphTags(const QString &path, const Info &info, QString *error = nullptr);

} // namespace SongTags
