// Feeds arbitrary bytes to the picture header reader: no read may go past the bytes, a size
// read is never 0 nor negative, and what was read from the bytes stays the same whatever
// follows them (the header is read where it stands, not guessed from the end).
//
// Seeds in corpus/pictureheader: small JPEG (colour, grey) and PNG files.
#include "recording/pictureheader.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const PictureHeader header = PictureHeader::read(bytes);
    if (header.format == PictureHeader::Format::None &&
        (header.width != 0 || header.height != 0 || header.depth != 0))
        std::abort();
    if (header.isValid()) {
        if (header.width <= 0 || header.height <= 0 || header.depth <= 0 ||
            header.mimeType().isEmpty())
            std::abort();
        const PictureHeader longer = PictureHeader::read(bytes + QByteArray(64, '\xFF'));
        if (longer.format != header.format || longer.width != header.width ||
            longer.height != header.height || longer.depth != header.depth)
            std::abort();
    } else if (header.width != 0 || header.height != 0 || header.depth != 0) {
        std::abort();
    }
    return 0;
}
