#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// Pictures as a server sends them, for the tests of covers and logos.
namespace TestImages
{

// The image as the bytes of a file of that format ("PNG", "JPEG", "BMP").
inline QByteArray encoded(const QImage &image, const char *format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A picture of one colour.
inline QByteArray filled(const QColor &color, const QSize &size, const char *format = "PNG",
                         QImage::Format pixels = QImage::Format_RGB32)
{
    QImage image(size, pixels);
    image.fill(color);
    return encoded(image, format);
}

} // namespace TestImages
