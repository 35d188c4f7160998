#include "recording/pictureheader.h"

#include <QtEndian>

namespace
{

const QByteArray pngSignature("\x89PNG\r\n\x1A\n", 8);

// Callers check that the bytes are there.
quint16 be16(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

quint32 be32(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// The frame header (SOFn) gives the size: markers C0-CF except DHT (C4), JPG (C8) and DAC (CC).
bool isFrameHeader(quint8 marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Size and depth from the frame header into header; left at 0 when not found.
void readJpeg(const QByteArray &bytes, PictureHeader &header)
{
    qsizetype at = 2; // past SOI
    while (at < bytes.size()) {
        if (quint8(bytes.at(at)) != 0xFF)
            return;
        // Any number of fill bytes may stand before a marker.
        while (at < bytes.size() && quint8(bytes.at(at)) == 0xFF)
            ++at;
        if (at >= bytes.size())
            return;
        const quint8 marker = quint8(bytes.at(at++));
        // Markers without a segment: TEM and RSTn. SOI again, EOI and the start of the
        // scan before any frame header leave the size unknown.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA || marker == 0x00)
            return;
        if (at + 2 > bytes.size())
            return;
        const quint32 length = be16(bytes, at);
        if (length < 2 || at + qsizetype(length) > bytes.size())
            return;
        if (isFrameHeader(marker)) {
            if (length < 8)
                return;
            const int height = int(be16(bytes, at + 3));
            const int width = int(be16(bytes, at + 5));
            const int depth = quint8(bytes.at(at + 2)) * quint8(bytes.at(at + 7));
            // A height of 0 is given later (DNL): not a size to write down.
            if (width > 0 && height > 0 && depth > 0) {
                header.width = width;
                header.height = height;
                header.depth = depth;
            }
            return;
        }
        at += length;
    }
}

void readPng(const QByteArray &bytes, PictureHeader &header)
{
    // The first chunk is IHDR: length 13, then width, height, bit depth, colour type.
    if (bytes.size() < 8 + 8 + 13 || be32(bytes, 8) != 13 ||
        bytes.mid(12, 4) != QByteArrayLiteral("IHDR"))
        return;
    const quint32 width = be32(bytes, 16);
    const quint32 height = be32(bytes, 20);
    const int bitDepth = quint8(bytes.at(24));
    const int colourType = quint8(bytes.at(25));
    // Samples a pixel has, and the bit depths each colour type allows.
    int samples = 0;
    bool depthAllowed = false;
    switch (colourType) {
    case 0: // greyscale
        samples = 1;
        depthAllowed =
            bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
        break;
    case 3: // palette: each pixel an index
        samples = 1;
        depthAllowed = bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
        break;
    case 2: // RGB
        samples = 3;
        depthAllowed = bitDepth == 8 || bitDepth == 16;
        break;
    case 4: // greyscale with alpha
        samples = 2;
        depthAllowed = bitDepth == 8 || bitDepth == 16;
        break;
    case 6: // RGB with alpha
        samples = 4;
        depthAllowed = bitDepth == 8 || bitDepth == 16;
        break;
    default:
        return;
    }
    // Width and height are at most 2^31 - 1 and never 0.
    if (!depthAllowed || width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu)
        return;
    header.width = int(width);
    header.height = int(height);
    header.depth = samples * bitDepth;
}

} // namespace

QString PictureHeader::mimeType() const
{
    switch (format) {
    case Format::Jpeg:
        return QStringLiteral("image/jpeg");
    case Format::Png:
        return QStringLiteral("image/png");
    case Format::None:
        break;
    }
    return QString();
}

PictureHeader PictureHeader::read(const QByteArray &bytes)
{
    PictureHeader header;
    if (bytes.startsWith("\xFF\xD8\xFF")) {
        header.format = Format::Jpeg;
        readJpeg(bytes, header);
    } else if (bytes.startsWith(pngSignature)) {
        header.format = Format::Png;
        readPng(bytes, header);
    }
    return header;
}
