#pragma once

// Builds ICY response bodies for the stream tests: runs of metaInt audio bytes, each followed
// by a metadata block, so that what a correct reader emits is known in advance.

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

struct IcyBody {
    QByteArray bytes; // what the server sends after the header
    QByteArray audio; // every audio run, concatenated: what newFrame emits while the body flows
    QByteArray tail;  // the last run, which no length byte follows: it goes out at the close
    // Everything newFrame emits once the server has closed the connection.
    QByteArray audioAtClose() const { return audio + tail; }
};

// A metadata block: the length byte and the text padded with NUL bytes to a multiple of 16.
inline QByteArray metadataBlock(const QByteArray &text)
{
    const int blocks = int((text.size() + 15) / 16);
    QByteArray block(1, char(blocks));
    block += text;
    block += QByteArray(blocks * 16 - text.size(), '\0');
    return block;
}

// One run per block. After the last block come metaInt more audio bytes, so that the last
// block is read; those trailing bytes are `tail`: while the connection stays open no byte
// follows them, so they go out only when the station closes.
inline IcyBody makeIcyBody(int metaInt, const QList<QByteArray> &texts, quint32 seed = 1)
{
    QRandomGenerator random(seed);
    auto noise = [&random](int n) {
        QByteArray bytes(n, Qt::Uninitialized);
        for (char &c : bytes)
            c = char(random.bounded(256));
        return bytes;
    };
    IcyBody body;
    for (const QByteArray &text : texts) {
        const QByteArray run = noise(metaInt);
        body.bytes += run;
        body.audio += run;
        body.bytes += metadataBlock(text);
    }
    body.tail = noise(metaInt);
    body.bytes += body.tail;
    return body;
}

// Cuts bytes into pieces at the given offsets (ascending, within bounds).
inline QList<QByteArray> cutAt(const QByteArray &bytes, const QList<int> &cuts)
{
    QList<QByteArray> pieces;
    int from = 0;
    for (int cut : cuts) {
        pieces << bytes.mid(from, cut - from);
        from = cut;
    }
    pieces << bytes.mid(from);
    return pieces;
}
