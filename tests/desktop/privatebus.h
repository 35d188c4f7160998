#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A D-Bus bus of the test's own: a dbus-daemon on a socket in a temporary folder, stopped
// with the fixture. DBUS_SESSION_BUS_ADDRESS (or, for a stand-in system bus,
// DBUS_SYSTEM_BUS_ADDRESS) points at it while it runs, so client programs started by the test
// (playerctl, the notification stand-in) and QDBusConnection's own bus find it.
class PrivateBus final
{
    Q_DISABLE_COPY(PrivateBus)

public:
    enum class Kind { Session, System };
    explicit PrivateBus(Kind kind = Kind::Session);
    ~PrivateBus();

    // Starts the daemon; false (with the reason in error()) when it does not come up.
    bool start();
    QString address() const { return m_address; }
    QString error() const { return m_error; }
    // A new connection to the bus under `name` (each name is one connection).
    QDBusConnection connect(const QString &name) const;
    QProcessEnvironment environment() const;

private:
    const char *variable() const;

    Kind m_kind;
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QString m_error;
    mutable QStringList m_opened;
};

struct ProgramResult {
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs `program` against the bus while the event loop keeps running, since the service it
// talks to lives in this very process. Gives up after `timeoutMs`.
ProgramResult runOnBus(const PrivateBus &bus, const QString &program, const QStringList &args,
                       int timeoutMs = 10000);
