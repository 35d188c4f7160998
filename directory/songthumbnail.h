#pragma once

#include <QByteArray>

class QImage;

// The cover as kept with a song in the Songs list: scaled to fit KeptSongs::thumbnailSize, as
// JPEG, at most KeptSongs::thumbnailBytes (empty for a null image or one that would not fit).
QByteArray songThumbnail(const QImage &cover);
