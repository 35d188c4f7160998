// The size and depth a JPEG or PNG picture's header gives, for the tags' picture blocks: files
// as Qt's writers make them, and byte runs cut short or malformed as a server may send them.
#include "recording/pictureheader.h"
#include "tests/support/testimages.h"

#include <QImageWriter>
#include <QStandardPaths>
#include <QtTest>

namespace
{

using Format = PictureHeader::Format;

// The 40 by 30 default keeps width and height apart, so a reader that swaps them fails. An indexed
// picture is filled with a palette index: 1 is the same colour as in the other branch.
QByteArray image(QImage::Format pixels, const char *format, int width = 40, int height = 30)
{
    QImage picture(width, height, pixels);
    if (pixels == QImage::Format_Indexed8) {
        picture.setColorTable({qRgb(0, 0, 0), qRgb(200, 60, 20), qRgb(255, 255, 255)});
        picture.fill(1);
    } else {
        picture.fill(QColor(200, 60, 20, 128));
    }
    return TestImages::encoded(picture, format);
}

// The size of a progressive JPEG stands in a C2 frame header instead of the baseline's C0.
QByteArray progressiveJpeg()
{
    QImage picture(48, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(picture);
    return bytes;
}

// Each int is cut to its low eight bits, and zero bytes are kept.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int value : values)
        out.append(char(value));
    return out;
}

// High byte first, as JPEG and PNG store numbers: 300 gives 01 2C. Callers keep to 0..65535, as
// higher bits are lost.
QByteArray be16(int value)
{
    return bytesOf({value >> 8, value & 0xFF});
}

QByteArray be32(quint32 value)
{
    return be16(int(value >> 16)) + be16(int(value & 0xFFFF));
}

// A JPEG frame header: precision, height, width and that many components.
QByteArray jpegFrame(quint8 marker, int height, int width, int components, int precision = 8)
{
    QByteArray body = QByteArray(1, char(precision)) + be16(height) + be16(width) +
                      QByteArray(1, char(components));
    for (int c = 0; c < components; ++c)
        body += bytesOf({c + 1, 0x11, 0});
    // The length counts its own two bytes but not the marker: three components make a body of 6 +
    // 9 = 15 bytes and a length of 17.
    return QByteArray("\xFF") + char(marker) + be16(int(body.size()) + 2) + body;
}

QByteArray jpegSegment(quint8 marker, const QByteArray &body)
{
    return QByteArray("\xFF") + char(marker) + be16(int(body.size()) + 2) + body;
}

const QByteArray soi("\xFF\xD8", 2);

// 33 bytes: signature 8, chunk length and name 8, IHDR data 13, CRC 4. The CRC is left zero
// instead of computed, so the rows that expect a size from this header need a reader that does not
// check it.
QByteArray pngHeader(quint32 width, quint32 height, int bitDepth, int colourType)
{
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + be32(13) + "IHDR" + be32(width) + be32(height) +
           char(bitDepth) + char(colourType) + QByteArray(3, '\0') + be32(0);
}

} // namespace

// read() runs once for each row of read_data(); the last test needs no table, as it compares a
// file with its own prefixes.
class TestPictureHeader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void read_data();
    void read();
    void everyCutOfAFileIsSafe();
};

void TestPictureHeader::read_data()
{
    // read() fetches these columns by name and type, so both must change together. Three zeros
    // stand for an invalid header, even where the format is still known.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Format>("format");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("depth");

    QTest::newRow("JPEG, colour") << image(QImage::Format_RGB32, "JPEG") << Format::Jpeg << 40 << 30
                                  << 24;
    QTest::newRow("JPEG, grey") << image(QImage::Format_Grayscale8, "JPEG") << Format::Jpeg << 40
                                << 30 << 8;
    QTest::newRow("JPEG, progressive") << progressiveJpeg() << Format::Jpeg << 48 << 16 << 24;
    QTest::newRow("JPEG, the largest size")
        << soi + jpegFrame(0xC0, 65535, 65535, 3) << Format::Jpeg << 65535 << 65535 << 24;
    // Depth is components times precision, 4 x 12 = 48. jpegFrame takes the height first, hence
    // 10, 20 here and 20, 10 in the answer.
    QTest::newRow("JPEG, CMYK at 12 bits")
        << soi + jpegFrame(0xC1, 10, 20, 4, 12) << Format::Jpeg << 20 << 10 << 48;
    // Segments before the frame header, fill bytes before a marker, a marker with no segment.
    QTest::newRow("JPEG, segments and fill before the frame")
        << soi + jpegSegment(0xE0, "JFIF\0\1\1") + QByteArray("\xFF\xFF\xFF") +
               jpegSegment(0xC4, QByteArray(20, '\x01')) + "\xFF\xD0" +
               jpegSegment(0xFE, "comment") + jpegFrame(0xC2, 7, 9, 1)
        << Format::Jpeg << 9 << 7 << 8;
    // The lossless and arithmetic-coding frames; DHT (C4), JPG (C8) and DAC (CC) are none.
    QTest::newRow("JPEG, arithmetic frame after DAC")
        << soi + jpegSegment(0xCC, "\x01\x02") + jpegFrame(0xC9, 5, 6, 3) << Format::Jpeg << 6 << 5
        << 24;
    // JPEG allows a height of 0, to be given after the first scan. The width of 20 is then not
    // reported either.
    QTest::newRow("JPEG, height given later")
        << soi + jpegFrame(0xC0, 0, 20, 3) << Format::Jpeg << 0 << 0 << 0;
    QTest::newRow("JPEG, scan before any frame")
        << soi + jpegSegment(0xDA, "\x01\x01\x00\x00\x3F\x00") + jpegFrame(0xC0, 5, 5, 3)
        << Format::Jpeg << 0 << 0 << 0;
    QTest::newRow("JPEG, end before any frame")
        << soi + "\xFF\xD9" + jpegFrame(0xC0, 5, 5, 3) << Format::Jpeg << 0 << 0 << 0;
    // Eight bytes end after the first half of the width.
    QTest::newRow("JPEG, frame cut short")
        << soi + jpegFrame(0xC0, 5, 5, 3).left(8) << Format::Jpeg << 0 << 0 << 0;
    // The length FF F0 claims 65520 bytes; the frame header inside that range must not be taken
    // instead.
    QTest::newRow("JPEG, segment longer than the file")
        << soi + "\xFF\xE0\xFF\xF0" + jpegFrame(0xC0, 5, 5, 3) << Format::Jpeg << 0 << 0 << 0;
    QTest::newRow("JPEG, segment length below 2")
        << soi + "\xFF\xE0\x00\x01" + jpegFrame(0xC0, 5, 5, 3) << Format::Jpeg << 0 << 0 << 0;
    // The reader gives up at the "j" where a marker is due and does not search on for the frame.
    QTest::newRow("JPEG, no marker after a segment")
        << soi + jpegSegment(0xE0, "x") + "junk" + jpegFrame(0xC0, 5, 5, 3) << Format::Jpeg << 0
        << 0 << 0;
    QTest::newRow("JPEG, fill bytes to the end")
        << soi + "\xFF\xFF\xFF" << Format::Jpeg << 0 << 0 << 0;

    QTest::newRow("PNG, RGB") << image(QImage::Format_RGB32, "PNG") << Format::Png << 40 << 30
                              << 24;
    QTest::newRow("PNG, RGBA") << image(QImage::Format_ARGB32, "PNG") << Format::Png << 40 << 30
                               << 32;
    QTest::newRow("PNG, grey") << image(QImage::Format_Grayscale8, "PNG") << Format::Png << 40 << 30
                               << 8;
    // The depth is that of the palette index, not the 24 bits of the colours in the table.
    QTest::newRow("PNG, palette") << image(QImage::Format_Indexed8, "PNG") << Format::Png << 40
                                  << 30 << 8;
    QTest::newRow("PNG, 16-bit RGBA") << pngHeader(3, 2, 16, 6) << Format::Png << 3 << 2 << 64;
    QTest::newRow("PNG, 1-bit grey") << pngHeader(3, 2, 1, 0) << Format::Png << 3 << 2 << 1;
    QTest::newRow("PNG, grey with alpha") << pngHeader(3, 2, 8, 4) << Format::Png << 3 << 2 << 16;
    // Size, depth and colour type all lie within the first 26 bytes, yet 28 are not enough: the
    // chunk's last data byte and its CRC are missing.
    QTest::newRow("PNG, header cut short")
        << pngHeader(3, 2, 8, 2).left(28) << Format::Png << 0 << 0 << 0;
    QTest::newRow("PNG, unknown colour type")
        << pngHeader(3, 2, 8, 5) << Format::Png << 0 << 0 << 0;
    // Colour type 2, RGB, exists at 8 and 16 bits a channel only.
    QTest::newRow("PNG, depth the colour type has not")
        << pngHeader(3, 2, 4, 2) << Format::Png << 0 << 0 << 0;
    QTest::newRow("PNG, width 0") << pngHeader(0, 2, 8, 2) << Format::Png << 0 << 0 << 0;
    QTest::newRow("PNG, width past 2^31 - 1")
        << pngHeader(0x80000000u, 2, 8, 2) << Format::Png << 0 << 0 << 0;
    // mid(16) drops the signature, length and name, so this differs from a good header in the
    // chunk's name alone.
    QTest::newRow("PNG, first chunk not IHDR")
        << QByteArray("\x89PNG\r\n\x1A\n", 8) + be32(13) + "IHDX" + pngHeader(3, 2, 8, 2).mid(16)
        << Format::Png << 0 << 0 << 0;

    QTest::newRow("BMP") << image(QImage::Format_RGB32, "BMP") << Format::None << 0 << 0 << 0;
    QTest::newRow("empty") << QByteArray() << Format::None << 0 << 0 << 0;
    // Two bytes do not make a JPEG yet; the rows where FF follows them do expect the format.
    QTest::newRow("SOI alone") << soi << Format::None << 0 << 0 << 0;
}

void TestPictureHeader::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Format, format);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, depth);
    // Empty bytes in a row that expects a format mean that its picture could not be made.
    QVERIFY(!bytes.isEmpty() || format == Format::None);
    const PictureHeader header = PictureHeader::read(bytes);
    QCOMPARE(header.format, format);
    QCOMPARE(header.width, width);
    QCOMPARE(header.height, height);
    QCOMPARE(header.depth, depth);
    QCOMPARE(header.isValid(), width > 0);
    QCOMPARE(header.mimeType(), format == Format::Jpeg  ? QStringLiteral("image/jpeg")
                                : format == Format::Png ? QStringLiteral("image/png")
                                                        : QString());
    // What the header says is what the picture is.
    if (header.isValid() && format == Format::Png && width < 100) {
        // The hand-made headers carry no pixels, so they decode to a null image and are passed
        // over.
        const QImage decoded = QImage::fromData(bytes);
        if (!decoded.isNull())
            QCOMPARE(decoded.size(), QSize(width, height));
    }
}

// Every prefix of a real file reads without reading past its end (the sanitizer builds catch
// that), and gives either nothing or the whole header's answer.
void TestPictureHeader::everyCutOfAFileIsSafe()
{
    for (const QByteArray &file :
         {image(QImage::Format_RGB32, "JPEG"), image(QImage::Format_ARGB32, "PNG")}) {
        const PictureHeader whole = PictureHeader::read(file);
        QVERIFY(whole.isValid());
        for (qsizetype length = 0; length < file.size(); ++length) {
            // left() copies, so the bytes after the cut are not there to be read by chance. An
            // invalid answer is accepted at any length; a valid one must be complete.
            const PictureHeader cut = PictureHeader::read(file.left(length));
            if (cut.isValid()) {
                QCOMPARE(cut.width, whole.width);
                QCOMPARE(cut.height, whole.height);
                QCOMPARE(cut.depth, whole.depth);
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestPictureHeader)
#include "tst_pictureheader.moc"
