// Album art: a slide for every announced song, and the cover looked up through the image
// search page and put on the newest slide.
#include "app/mainwindow.h"

#include "app/logging.h"
#include "coverflow/coverflow.h"
#include "directory/resphandler.h"
#include "recording/coversearch.h"

#include <QImage>
#include <QNetworkReply>

void MainWindow::showTitleSlide(const QString &title)
{
    if (loadAlbumArt) {
        const QUrl search = CoverSearch::searchUrl(imageSearchUrl, title);
        if (!search.isEmpty())
            sendRequest(search, googleHandler);
    }
    if (coverFlow->slideCount() == maxSlides)
        coverFlow->removeSlide(0);
    if (placeholderCover.isNull())
        placeholderCover.load(QStringLiteral(":/img/cover.png"));
    coverFlow->addSlide(placeholderCover, title);
    coverFlow->showSlide(coverFlow->slideCount() - 1);
}

void MainWindow::handleImageSearchReply(QNetworkReply *reply)
{
    const QUrl image = CoverSearch::imageUrlFromPage(reply->readAll());
    if (image.isEmpty())
        return;
    sendRequest(image, imageHandler);
}

void MainWindow::handleImageReply(QNetworkReply *reply)
{
    QImage image;
    image.loadFromData(reply->readAll());
    coverFlow->setSlide(coverFlow->slideCount() - 1, image);
}
