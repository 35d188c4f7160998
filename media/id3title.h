#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// Reads what an ID3v2 tag (versions 2.2 to 2.4) says about the song playing, as HLS stations
// write it: in the tag before each packed-audio segment and in the timed-ID3 packets of an
// MPEG-TS. Pure functions over bytes: the text stays undecoded, since the listener's choice of
// character set for the station decides how Latin-1 and UTF-8 text is read.
namespace Id3Title
{

// Tags larger than this (pictures) are not read for a title.
constexpr qsizetype MaxTagBytes = 1024 * 1024;
// Longer text values are cut (at a character boundary) to this many bytes.
constexpr qsizetype MaxTextBytes = 4096;
// An ID3v2 header's size; the tag's size counts from its end.
constexpr qsizetype HeaderBytes = 10;

// The encoding byte of an ID3 text frame.
enum class Encoding { Latin1 = 0, Utf16 = 1, Utf16BE = 2, Utf8 = 3 };

// A text value: its bytes up to its terminator (the first of several ID3v2.4 values),
// without it. UTF-16 text keeps its byte order mark; an odd last byte is dropped.
struct Text {
    Encoding encoding = Encoding::Latin1;
    QByteArray bytes;
    bool operator==(const Text &o) const { return encoding == o.encoding && bytes == o.bytes; }
};

// A station's own title field: the value of a TXXX frame described "StreamTitle" or "title"
// (in any case), or the data of a PRIV frame, which holds StreamTitle='...'; as ICY metadata
// writes it (icyBlock).
struct StreamTitle {
    bool icyBlock = false;
    Text text;
    bool operator==(const StreamTitle &o) const { return icyBlock == o.icyBlock && text == o.text; }
};

// The title fields of a tag: the station's own ones in the tag's order, and the last TPE1
// (artist) and TIT2 (title) frames (TP1 and TT2 in ID3v2.2).
struct Fields {
    QList<StreamTitle> streamTitles;
    std::optional<Text> artist;
    std::optional<Text> title;
    bool isEmpty() const { return streamTitles.isEmpty() && !artist && !title; }
};

// Where a tag at the start of bytes ends.
struct TagStart {
    enum Status {
        NoTag,    // the bytes start otherwise
        NeedMore, // fewer than HeaderBytes bytes
        Tag,      // a tag of size bytes, header included
        TooLarge, // a tag larger than MaxTagBytes
    } status = NoTag;
    qsizetype size = 0;
};
TagStart tagStart(QByteArrayView bytes);

// The title fields of the tag at the start of tag. Frames that run past the tag's end or the
// bytes given, compressed or encrypted frames and the frames of a tag larger than MaxTagBytes
// are not read; unsynchronised frames are read back. Empty fields when tag is no ID3v2 tag.
Fields read(QByteArrayView tag);

// The title fields give, decoded by decode (a Text to its text) and icy (a PRIV frame's data
// to the StreamTitle it holds): the last station field that decodes to a title, else
// "Artist - Title", or the one of them present. Empty when there is none.
template <typename Decode, typename Icy> QString pick(const Fields &fields, Decode decode, Icy icy)
{
    for (auto it = fields.streamTitles.crbegin(); it != fields.streamTitles.crend(); ++it) {
        const QString found = it->icyBlock ? icy(it->text.bytes) : decode(it->text);
        if (!found.isEmpty())
            return found;
    }
    const QString artist = fields.artist ? decode(*fields.artist) : QString();
    const QString title = fields.title ? decode(*fields.title) : QString();
    if (!artist.isEmpty() && !title.isEmpty())
        return artist + QStringLiteral(" - ") + title;
    return title.isEmpty() ? artist : title;
}

} // namespace Id3Title
