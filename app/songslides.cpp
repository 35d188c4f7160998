/*
 * Keeps the cover strip, the cover lookup and the recorder's songs in step. A new song gets a
 * slide id, which goes to the lookup and into slideIds at the position its slide has in the strip.
 * A cover coming back carries that id, so its slide is found even after older ones have gone.
 */
#include "app/songslides.h"

#include "coverflow/coverflow.h"
#include "covers/coverlookup.h"

SongSlides::SongSlides(CoverFlow *coverStrip, CoverLookup *coverLookup, QObject *parent)
    : QObject(parent), strip(coverStrip), covers(coverLookup)
{
}

void SongSlides::newSong(quint64 song, const QString &title, const QUrl &artwork)
{
    const quint64 id = nextSlideId++;
    covers->lookUp(title, id, artwork);
    // Room is made before adding: at 15 slides the oldest, index 0, goes, and the new one makes 15
    // again.
    if (strip->slideCount() == maxSlides)
        removeSlide(0);
    if (placeholderCover.isNull())
        placeholderCover.load(QStringLiteral(":/img/cover.png"));
    strip->addSlide(placeholderCover, title);
    slideIds.append(id);
    songSlides.insert(song, id);
    strip->showSlide(strip->slideCount() - 1);
}

void SongSlides::songDroppedShort(quint64 song)
{
    // For an unknown song take() returns 0, which matches no slide as ids start at 1, so indexOf()
    // gives -1.
    const int index = int(slideIds.indexOf(songSlides.take(song)));
    if (song != 0 && index >= 0)
        removeSlide(index);
}

void SongSlides::removeSlide(int index)
{
    strip->removeSlide(index);
    if (index < 0 || index >= slideIds.size())
        return;
    const quint64 id = slideIds.takeAt(index);
    covers->forget(id);
    // A song whose slide went (the strip keeps at most maxSlides) keeps its file.
    for (auto it = songSlides.begin(); it != songSlides.end();) {
        if (it.value() == id)
            it = songSlides.erase(it);
        else
            ++it;
    }
}

void SongSlides::coverFound(quint64 slideId, const QImage &cover, const QString &savedPath,
                            const QByteArray &encoded)
{
    const int index = int(slideIds.indexOf(slideId));
    // The slide may have gone while its cover was looked up; the cover is then dropped.
    if (index < 0)
        return;
    strip->setSlide(index, cover);
    for (auto it = songSlides.cbegin(); it != songSlides.cend(); ++it)
        if (it.value() == slideId) {
            emit coverForSong(it.key(), cover);
            emit coverBytesForSong(it.key(), encoded);
        }
    // The newest slide is the song now playing: the desktop shows its cover too.
    if (index == slideIds.size() - 1)
        emit currentCoverFound(savedPath);
}
