#pragma once

#include <QByteArray>
#include <QString>

// What the header of a JPEG or PNG picture says of it, read from its bytes without decoding
// them: the format (by its signature), the size in pixels and the bits a pixel takes
// (components times bits per component). The bytes may come from anywhere: every length is
// checked against them; a header cut short or malformed leaves size and depth at 0.
struct PictureHeader {
    enum class Format { None, Jpeg, Png };

    Format format = Format::None;
    int width = 0;
    int height = 0;
    int depth = 0;

    // A JPEG or PNG picture whose size and depth were read.
    bool isValid() const { return format != Format::None && width > 0; }
    // "image/jpeg", "image/png" by the signature; empty for other bytes.
    QString mimeType() const;

    static PictureHeader read(const QByteArray &bytes);
};
