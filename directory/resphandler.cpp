/*
 * Passes each reply on to the main window's method for its kind; the handlers do nothing else with
 * it.
 */
#include "directory/resphandler.h"

#include "app/mainwindow.h"

void GoogleRespHandler::handle(QNetworkReply *reply)
{
    window->handleImageSearchReply(reply);
}

void ImageRespHandler::handle(QNetworkReply *reply)
{
    window->handleImageReply(reply);
}

void StationRespHandler::handle(QNetworkReply *reply)
{
    window->handleStationReply(reply);
}
