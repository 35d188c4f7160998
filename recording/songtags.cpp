/*
 * Puts a song's artist, title, station, date, comment and cover into an audio file, in the tag
 * form its container uses. writeTags renders an ID3v2.4 tag and streams it with the unchanged
 * audio into a QSaveFile, while writeXiphTags and writeMp4Tags let TagLib edit a copy that
 * tagThroughCopy renames over the song. Text passes through toTag, which strips control
 * characters, and covers pass through coverBytes, which drops bytes without a recognised picture
 * header. Nothing is kept between calls, and a failed write comes back as false with a reason.
 */
#include "recording/songtags.h"

#include "recording/pictureheader.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <taglib/attachedpictureframe.h>
#include <taglib/commentsframe.h>
#include <taglib/flacpicture.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4coverart.h>
#include <taglib/mp4file.h>
#include <taglib/mp4tag.h>
#include <taglib/opusfile.h>
#include <taglib/textidentificationframe.h>
#include <taglib/vorbisfile.h>
#include <taglib/xiphcomment.h>

#include <cstdio>
#include <memory>

namespace SongTags
{

namespace
{

const QString separator = QStringLiteral(" - ");

// Station text without its control characters (C0, DEL, C1; a NUL would end the text early):
// a tag shows them as nothing or as boxes, and a terminal that prints it obeys them.
QString withoutControls(const QString &text)
{
    // Works on UTF-16 code units. Surrogates lie at 0xD800 and above, so characters outside the
    // basic plane pass through whole, while tab and line breaks (0x09, 0x0A, 0x0D) are dropped.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            continue;
        out.append(c);
    }
    return out;
}

// TagLib is not told the length and reads up to the terminating NUL. That works because
// withoutControls has already removed any NUL inside the text.
TagLib::String toTag(const QString &text)
{
    const QByteArray utf8 = withoutControls(text).toUtf8();
    return TagLib::String(utf8.constData(), TagLib::String::UTF8);
}

TagLib::ByteVector toVector(const QByteArray &bytes)
{
    return TagLib::ByteVector(bytes.constData(), static_cast<unsigned int>(bytes.size()));
}

void addText(TagLib::ID3v2::Tag &tag, const char *id, const QString &text)
{
    if (text.isEmpty())
        return;
    auto frame = std::make_unique<TagLib::ID3v2::TextIdentificationFrame>(TagLib::ByteVector(id),
                                                                          TagLib::String::UTF8);
    frame->setText(toTag(text));
    // The tag owns the frame from here and deletes it when it is destroyed; a unique_ptr that
    // still held it would free it a second time.
    tag.addFrame(frame.release());
}

// The picture as stored, and its MIME type; empty when there is none.
QByteArray coverBytes(const Info &info, QString *mime)
{
    *mime = PictureHeader::read(info.coverData).mimeType();
    // An unrecognised picture gives an empty MIME type, so callers need to test just the returned
    // array. mime is written in either case and must not be null.
    return mime->isEmpty() ? QByteArray() : info.coverData;
}

// Builds the whole tag in memory, so writeTags knows its exact length, which it needs to check the
// first write and the final size.
QByteArray renderTag(const Info &info)
{
    TagLib::ID3v2::Tag tag;
    addText(tag, "TPE1", info.artist);
    addText(tag, "TIT2", info.title);
    addText(tag, "TRSN", info.station);
    if (info.recordedAt.isValid())
        addText(tag, "TDRC", info.recordedAt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    if (!info.comment.isEmpty()) {
        auto comment = std::make_unique<TagLib::ID3v2::CommentsFrame>(TagLib::String::UTF8);
        comment->setLanguage(TagLib::ByteVector("eng"));
        comment->setText(toTag(info.comment));
        tag.addFrame(comment.release());
    }
    QString mime;
    const QByteArray cover = coverBytes(info, &mime);
    if (!cover.isEmpty()) {
        auto picture = std::make_unique<TagLib::ID3v2::AttachedPictureFrame>();
        picture->setTextEncoding(TagLib::String::UTF8);
        picture->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
        picture->setMimeType(toTag(mime));
        picture->setPicture(toVector(cover));
        tag.addFrame(picture.release());
    }
    // QByteArray copies the rendered bytes, so the result outlives the local vector.
    const TagLib::ByteVector rendered = tag.render(TagLib::ID3v2::v4);
    return QByteArray(rendered.data(), int(rendered.size()));
}

// Returns false so that a caller can report and leave in one statement; with a null error the
// reason is dropped.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

// "A - B - C" gives at = 1, so the artist is "A" and the title, from position 4, is "B - C". The
// spaces are part of the separator: "A-B" is all title. A text that starts with " - " has an empty
// artist too.
ArtistTitle splitTitle(const QString &streamTitle)
{
    const int at = int(streamTitle.indexOf(separator));
    if (at < 0)
        return {QString(), streamTitle};
    return {streamTitle.left(at), streamTitle.mid(at + separator.size())};
}

// An older tag in the file is not looked for: a second call on the same song puts another tag in
// front of the first.
bool writeTags(const QString &path, const Info &info, QString *error)
{
    const auto failure = [&](const QString &reason) {
        return fail(error,
                    QCoreApplication::translate("SongTags", "Cannot tag %1: %2").arg(path, reason));
    };
    // The song can be read while its replacement is written under the same name, because QSaveFile
    // writes to a temporary file until commit.
    QFile audio(path);
    if (!audio.open(QIODevice::ReadOnly))
        return failure(audio.errorString());
    const QByteArray tag = renderTag(info);

    // The tagged copy replaces the file only when it is whole. A short write (the disk filled
    // up in the middle of it) sets no error, and one that happens when buffered bytes are
    // flushed on commit goes unnoticed: so the copy is written unbuffered, each write checked
    // here, and its size checked before it replaces the file.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(out.errorString());
    // Tells a failure that QSaveFile reported from a write that merely came up short, which has no
    // error text of its own. Cancelling discards the temporary file, so the song stays.
    const auto shortWrite = [&] {
        const QString reason =
            out.error() != QFileDevice::NoError
                ? out.errorString()
                : QCoreApplication::translate("SongTags", "not all of it could be written");
        out.cancelWriting();
        return failure(reason);
    };
    if (out.write(tag) != tag.size())
        return shortWrite();
    // Pieces of at most 1 MiB (1 << 20 bytes) keep memory use independent of the song's length.
    // The read error is tested before the write, since a failed read gives an empty chunk, and
    // writing that would count as a success.
    while (!audio.atEnd()) {
        const QByteArray chunk = audio.read(1 << 20);
        if (audio.error() != QFileDevice::NoError) {
            out.cancelWriting();
            return failure(audio.errorString());
        }
        if (out.write(chunk) != chunk.size())
            return shortWrite();
    }
    // A tag of 2,000 bytes and a song of 5,000,000 must give 5,002,000; any other size cancels the
    // replacement.
    if (out.size() != tag.size() + audio.size())
        return shortWrite();
    // Closed before commit, because Windows can refuse to replace a file that is still open.
    audio.close();
    if (!out.commit())
        return failure(out.errorString());
    return true;
}

namespace
{

// Tags a copy of the file at path by tagCopy (TagLib rewrites a file in place), which then
// replaces it: a failure part way leaves the song as it was.
template <typename TagCopy>
bool tagThroughCopy(const QString &path, QString *error, const QString &kind, TagCopy tagCopy)
{
    const auto failure = [&](const QString &reason) {
        return fail(error,
                    QCoreApplication::translate("SongTags", "Cannot tag %1: %2").arg(path, reason));
    };
    // The copy lies in the song's own folder, so the rename below normally stays within one file
    // system, as it must to work.
    const QString copy = path + QStringLiteral(".tagging");
    // QFile::copy does not overwrite, so a copy left by an interrupted run would make it fail.
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        return failure(QCoreApplication::translate("SongTags", "cannot copy the file"));
    // tagCopy must have closed the file when it returns; the TagLib objects are locals of the
    // lambdas and are gone by then. False covers an unreadable file as well as a failed save, and
    // both are reported as kind.
    if (!tagCopy(QFile::encodeName(copy))) {
        QFile::remove(copy);
        return failure(kind);
    }
    // On POSIX systems std::rename replaces an existing target in one step, where QFile::rename
    // would refuse because path exists.
    if (std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()) !=
        0) {
        QFile::remove(copy);
        return failure(QCoreApplication::translate("SongTags", "cannot replace the file"));
    }
    return true;
}

void fillXiph(TagLib::Ogg::XiphComment &tag, const Info &info)
{
    // Cleared even when info has no value to put in their place, so none of the sender's values
    // survive. DESCRIPTION is not set below, but it is another common name for the comment. Fields
    // not listed here are kept.
    for (const char *key : {"ARTIST", "TITLE", "RADIOSTATION", "DATE", "COMMENT", "DESCRIPTION"})
        tag.removeFields(key);
    tag.removeAllPictures();
    const auto set = [&tag](const char *key, const QString &text) {
        if (!text.isEmpty())
            tag.addField(key, toTag(text));
    };
    set("ARTIST", info.artist);
    set("TITLE", info.title);
    set("RADIOSTATION", info.station);
    if (info.recordedAt.isValid())
        set("DATE", info.recordedAt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    set("COMMENT", info.comment);
    QString mime;
    const QByteArray cover = coverBytes(info, &mime);
    if (!cover.isEmpty()) {
        auto picture = std::make_unique<TagLib::FLAC::Picture>();
        picture->setType(TagLib::FLAC::Picture::FrontCover);
        picture->setMimeType(toTag(mime));
        picture->setData(toVector(cover));
        // A FLAC picture block states size and colour depth itself, and coverBytes hands on just
        // the MIME type, so the header is read again.
        const PictureHeader header = PictureHeader::read(cover);
        picture->setWidth(header.width);
        picture->setHeight(header.height);
        picture->setColorDepth(header.depth);
        tag.addPicture(picture.release());
    }
}

} // namespace

bool writeXiphTags(const QString &path, const Info &info, QString *error)
{
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        return fail(error, QCoreApplication::translate("SongTags", "Cannot tag %1: %2")
                               .arg(path, probe.errorString()));
    // The codec's identification header stands at the start of the stream, so 4096 bytes are
    // enough. Anything without "OpusHead" is tried as Vorbis, and isValid() then turns away what
    // is not.
    const bool opus = probe.read(4096).contains("OpusHead");
    probe.close();
    return tagThroughCopy(
        path, error, QCoreApplication::translate("SongTags", "not an Ogg file TagLib can write"),
        [&](const QByteArray &copy) {
            if (opus) {
                TagLib::Ogg::Opus::File file(copy.constData());
                if (!file.isValid() || !file.tag())
                    return false;
                fillXiph(*file.tag(), info);
                return file.save();
            }
            TagLib::Ogg::Vorbis::File file(copy.constData());
            if (!file.isValid() || !file.tag())
                return false;
            fillXiph(*file.tag(), info);
            return file.save();
        });
}

// Unlike fillXiph this removes nothing first: an empty field leaves the item that is already in
// the file.
bool writeMp4Tags(const QString &path, const Info &info, QString *error)
{
    return tagThroughCopy(
        path, error, QCoreApplication::translate("SongTags", "not an MP4 file TagLib can write"),
        [&](const QByteArray &copy) {
            TagLib::MP4::File file(copy.constData());
            TagLib::MP4::Tag *tag = file.isValid() ? file.tag() : nullptr;
            if (!tag)
                return false;
            // "\251" is the byte 0xA9, the © of the item names. An octal escape ends after three
            // digits, whereas in "\xA9ART" the A would be read as one more hex digit.
            if (!info.artist.isEmpty())
                tag->setItem("\251ART", TagLib::StringList(toTag(info.artist)));
            if (!info.title.isEmpty())
                tag->setItem("\251nam", TagLib::StringList(toTag(info.title)));
            if (info.recordedAt.isValid())
                tag->setItem("\251day", TagLib::StringList(toTag(info.recordedAt.toString(
                                            QStringLiteral("yyyy-MM-ddTHH:mm:ss")))));
            if (!info.comment.isEmpty())
                tag->setItem("\251cmt", TagLib::StringList(toTag(info.comment)));
            if (!info.station.isEmpty())
                tag->setItem("----:com.apple.iTunes:RADIOSTATION",
                             TagLib::StringList(toTag(info.station)));
            QString mime;
            const QByteArray cover = coverBytes(info, &mime);
            if (!cover.isEmpty()) {
                // Whatever is not PNG is labelled JPEG, so another format let through by
                // coverBytes would need a case of its own here.
                const auto format = mime == QLatin1String("image/png")
                                        ? TagLib::MP4::CoverArt::PNG
                                        : TagLib::MP4::CoverArt::JPEG;
                TagLib::MP4::CoverArtList covers;
                covers.append(TagLib::MP4::CoverArt(format, toVector(cover)));
                tag->setItem("covr", covers);
            }
            return file.save();
        });
}

} // namespace SongTags
