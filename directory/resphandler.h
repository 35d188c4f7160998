#pragma once

#include <QObject>

class MainWindow;
class QNetworkReply;

// One object per kind of web reply. A request names its handler as its originating object;
// the main window's reply dispatch hands the finished reply to that handler.
class RespHandler : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(RespHandler)

public:
    explicit RespHandler(MainWindow *owner) : window(owner) {}
    virtual void handle(QNetworkReply *reply) = 0;

protected:
    MainWindow *window;
};

// Image search result pages.
class GoogleRespHandler final : public RespHandler
{
    Q_OBJECT
public:
    using RespHandler::RespHandler;
    void handle(QNetworkReply *reply) override;
};

// Downloaded cover images.
class ImageRespHandler final : public RespHandler
{
    Q_OBJECT
public:
    using RespHandler::RespHandler;
    void handle(QNetworkReply *reply) override;
};

// Tune-in playlists.
class StationRespHandler final : public RespHandler
{
    Q_OBJECT
public:
    using RespHandler::RespHandler;
    void handle(QNetworkReply *reply) override;
};
