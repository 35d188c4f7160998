/*
 * Runs a private dbus-daemon for a test and hands out connections, environments and program runs
 * that use it. start() writes a bus configuration into the temporary folder, launches the daemon
 * and reads the address it prints. connect(), environment() and runOnBus() work with that address,
 * so start() has to succeed before them. Connection names are collected as they are opened, and
 * the destructor removes them before it stops the daemon and clears the environment variable.
 */
#include "privatebus.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

PrivateBus::PrivateBus(Kind kind) : m_kind(kind)
{
    m_daemon.setProcessChannelMode(QProcess::SeparateChannels);
}

PrivateBus::~PrivateBus()
{
    // Qt keeps named connections in a process-wide table, so they would outlast this object if
    // their names were not removed here.
    for (const QString &name : std::as_const(m_opened))
        QDBusConnection::disconnectFromBus(name);
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }
    qunsetenv(variable());
}

const char *PrivateBus::variable() const
{
    return m_kind == Kind::System ? "DBUS_SYSTEM_BUS_ADDRESS" : "DBUS_SESSION_BUS_ADDRESS";
}

bool PrivateBus::start()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString config = m_dir.filePath(QStringLiteral("session.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The two arguments fill the markers by number, not by their place in the text: %1 is the
    // socket path and %2 the bus type.
    file.write(
        QStringLiteral(
            R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>%2</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
            .arg(m_dir.filePath(QStringLiteral("bus")),
                 m_kind == Kind::System ? QStringLiteral("system") : QStringLiteral("session"))
            .toUtf8());
    file.close();

    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(5000)) {
        m_error = QStringLiteral("dbus-daemon did not start: ") + m_daemon.errorString();
        return false;
    }
    // The address may come in pieces, so output is collected up to the newline. All waits share
    // this one deadline, and a daemon that exits early ends the loop too.
    const QDeadlineTimer deadline(10000);
    QByteArray line;
    while (!line.contains('\n') && !deadline.hasExpired()) {
        if (!m_daemon.waitForReadyRead(int(deadline.remainingTime())))
            break;
        line += m_daemon.readAllStandardOutput();
    }
    m_address = QString::fromUtf8(line).trimmed();
    if (m_address.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon printed no address: ") +
                  QString::fromLocal8Bit(m_daemon.readAllStandardError());
        return false;
    }
    qputenv(variable(), m_address.toUtf8());
    return true;
}

QDBusConnection PrivateBus::connect(const QString &name) const
{
    m_opened << name;
    return QDBusConnection::connectToBus(m_address, name);
}

QProcessEnvironment PrivateBus::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variable()), m_address);
    return env;
}

ProgramResult runOnBus(const PrivateBus &bus, const QString &program, const QStringList &args,
                       int timeoutMs)
{
    ProgramResult result;
    QProcess process;
    process.setProcessEnvironment(bus.environment());
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // Armed before the program starts, so the limit covers launching as well.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    process.start(program, args);
    loop.exec();
    // Still running after the loop: finished stays false and exitCode -1, and only the error
    // output is kept.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
        result.err = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }
    // A program that never started also reports NormalExit, hence the second test. A non-zero exit
    // code still counts as finished; callers check it themselves.
    result.finished =
        process.exitStatus() == QProcess::NormalExit && process.error() != QProcess::FailedToStart;
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}
