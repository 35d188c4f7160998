/*
 * Runs a real nginx out of a temporary folder that holds its configuration, logs and served files.
 * start() picks a port, writes the configuration, launches the process and returns true once a
 * connection succeeds; requests() reads the access log back. Each attempt may change the port, so
 * url() is meaningful only after start() has succeeded.
 */
#include "tests/support/nginxserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

NginxServer::NginxServer()
{
    QDir().mkpath(root());
    // nginx creates the last folder of each temp path itself, such as tmp/body, but needs the
    // parent to exist.
    QDir().mkpath(dir.path() + QStringLiteral("/tmp"));
}

NginxServer::~NginxServer()
{
    // Runs before the members are destroyed, so nginx is stopped before its folder is removed.
    // terminate() gives it the chance to shut its worker down; kill() is the last resort.
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(2000);
        }
    }
}

void NginxServer::addFile(const QString &path, const QByteArray &content) const
{
    const QString full = root() + u'/' + path;
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

bool NginxServer::start(const QString &serverDirectives)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        {
            // Binding port 0 finds a free port, and the inner scope releases it before nginx binds
            // it. Another process can grab it in between, which is why there are several attempts.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            listenPort = probe.serverPort();
        }
        const QString d = dir.path();
        QFile conf(d + QStringLiteral("/nginx.conf"));
        if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        // With daemon off nginx stays the direct child, so process sees its exit and can stop it.
        // serverDirectives is inserted last, so a percent sign with a digit in it is left alone.
        conf.write(
            QStringLiteral("user root;\ndaemon off;\nworker_processes 1;\npid %1/nginx.pid;\n"
                           "error_log %1/error.log;\nevents { worker_connections 64; }\n"
                           "http {\n  access_log %1/access.log;\n"
                           "  client_body_temp_path %1/tmp/body;\n  proxy_temp_path %1/tmp/proxy;\n"
                           "  fastcgi_temp_path %1/tmp/fastcgi;\n  uwsgi_temp_path %1/tmp/uwsgi;\n"
                           "  scgi_temp_path %1/tmp/scgi;\n"
                           "  types { text/html html; image/png png; image/jpeg jpg; "
                           "audio/x-scpls pls; }\n  default_type application/octet-stream;\n"
                           "  server {\n    listen 127.0.0.1:%2;\n    root %3;\n%4\n  }\n}\n")
                .arg(d)
                .arg(listenPort)
                .arg(root(), serverDirectives)
                .toUtf8());
        conf.close();
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral("nginx"),
                      {QStringLiteral("-p"), d, QStringLiteral("-c"), d + "/nginx.conf"});
        // No retry here: if the program cannot be launched, another port would not help.
        if (!process.waitForStarted(5000)) {
            error = process.errorString();
            return false;
        }
        const QDeadlineTimer deadline(5000);
        // Ends early when nginx exits by itself, for example because the port was taken.
        while (!deadline.hasExpired() && process.state() == QProcess::Running) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, listenPort);
            if (socket.waitForConnected(200))
                return true;
            QThread::msleep(50);
        }
        // The old process must be gone before the next attempt, since a QProcess that is still
        // running refuses to start again.
        process.kill();
        process.waitForFinished(2000);
        QFile log(d + QStringLiteral("/error.log"));
        if (log.open(QIODevice::ReadOnly))
            error = QString::fromLocal8Bit(log.readAll());
    }
    return false;
}

QStringList NginxServer::requests() const
{
    QStringList lines;
    QFile log(dir.path() + QStringLiteral("/access.log"));
    if (!log.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray &line : log.readAll().split('\n')) {
        // In nginx's default log format the first quoted field is the request line. The empty
        // piece after the last newline has no quote and is skipped.
        const qsizetype open = line.indexOf('"');
        const qsizetype close = line.indexOf('"', open + 1);
        if (open >= 0 && close > open)
            lines << QString::fromLatin1(line.mid(open + 1, close - open - 1));
    }
    return lines;
}
