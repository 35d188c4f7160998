/*
 * Scales a cover down to the limits set in KeptSongs and encodes it in memory, giving no bytes
 * when encoding fails or the result is too large.
 */
#include "directory/songthumbnail.h"

#include "directory/keptsongs.h"

#include <QBuffer>
#include <QImage>

QByteArray songThumbnail(const QImage &cover)
{
    constexpr int size = KeptSongs::thumbnailSize;
    if (cover.isNull())
        return QByteArray();
    // A small cover is kept as it is, not blown up.
    const bool fits = cover.width() <= size && cover.height() <= size;
    // The conversion drops an alpha channel, which JPEG cannot hold.
    const QImage small =
        (fits ? cover : cover.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation))
            .convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!small.save(&buffer, "JPEG", 85) || bytes.size() > KeptSongs::thumbnailBytes)
        return QByteArray();
    return bytes;
}
