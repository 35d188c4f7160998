#pragma once

#include <QMap>
#include <QString>

// The fields of an ICY/HTTP response header, filled line by line from raw bytes.
class ShoutCastHeader final
{
public:
    // Consumes every complete CR-terminated line of data (with the byte after its CR) and
    // stores what it recognises; stops at a line that begins with CR (the blank line that ends
    // the header, left unconsumed) or at a line whose end has not arrived. Returns the number
    // of bytes consumed.
    int parse(const char *data, int size);

    bool isIcy() const;
    // The status line names HTTP/1.0 or HTTP/1.1.
    bool isHttp() const;
    // The body comes in chunks (Transfer-Encoding ending in "chunked", any case).
    bool isChunked() const;
    int statusCode() const;
    int metaInt() const;
    int bitrate() const;
    QString genre() const;
    QString name() const;
    QString contentType() const;

    QMap<QString, QString> fields;

private:
    void classify(const char *line, int len);
    int number(const QString &key) const;
};
