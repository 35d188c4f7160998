#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class CoverFlow;
class CoverLookup;

// The songs of the cover strip: one slide per announced title, each with an identifier of its
// own, so that a cover found later lands on the slide of the title it was looked up for, and a
// song the recorder drops as too short takes its own slide with it. The one place that says
// what happens at a new song: the strip shows its slide and the cover lookup is asked for it;
// the cover found goes to the song's tag through coverForSong.
class SongSlides final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(SongSlides)

public:
    // Slides the strip keeps; the oldest goes first.
    static constexpr int maxSlides = 15;

    SongSlides(CoverFlow *strip, CoverLookup *covers, QObject *parent = nullptr);

    // The recorder started the song numbered `song` for an announced title: a new slide
    // (shown), a cover lookup.
    void newSong(quint64 song, const QString &title, const QUrl &artwork = QUrl());
    // The recorder dropped a song as too short; its slide goes too.
    void songDroppedShort(quint64 song);
    // A cover found for a slide; its song gets it for its tag (coverForSong, and the bytes
    // to store through coverBytesForSong), and for the song now playing currentCoverFound()
    // is emitted.
    void coverFound(quint64 slideId, const QImage &cover, const QString &savedPath,
                    const QByteArray &encoded);

    int count() const { return int(slideIds.size()); }

signals:
    // The cover of the song now playing, kept in the cover cache at savedPath (empty when it
    // was not kept).
    void currentCoverFound(const QString &savedPath);
    // The cover of the song numbered `song`, for its file's tag.
    void coverForSong(quint64 song, const QImage &cover);
    // The same cover as a JPEG or PNG file's bytes, for the song's tags.
    void coverBytesForSong(quint64 song, const QByteArray &encoded);

private:
    void removeSlide(int index);

    CoverFlow *strip;
    CoverLookup *covers;
    // One identifier per slide of the strip, in the strip's order.
    QList<quint64> slideIds;
    // The slide of each song the recorder numbered (song 0, the audio before the first
    // title, has none).
    QHash<quint64, quint64> songSlides;
    quint64 nextSlideId = 1;
    // The picture of a slide whose cover is not (yet) known, decoded once and shared.
    QImage placeholderCover;
};
