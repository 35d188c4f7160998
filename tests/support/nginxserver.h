#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// An nginx instance on 127.0.0.1 serving the files under root(), with extra server-block
// directives (locations, redirects). Stopped by its PID when the object goes.
class NginxServer
{
public:
    NginxServer();
    ~NginxServer();
    NginxServer(const NginxServer &) = delete;
    NginxServer &operator=(const NginxServer &) = delete;

    QString root() const { return dir.path() + QStringLiteral("/www"); }
    // Writes a file under root(), making folders as needed.
    void addFile(const QString &path, const QByteArray &content) const;
    bool start(const QString &serverDirectives = QString());
    quint16 port() const { return listenPort; }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(listenPort); }
    // The request lines ("GET /path?query HTTP/1.1") seen so far, oldest first.
    QStringList requests() const;
    QString errorText() const { return error; }

private:
    QTemporaryDir dir;
    QProcess process;
    quint16 listenPort = 0;
    QString error;
};
