#pragma once

#include <QDBusConnection>
#include <QNetworkInformation>
#include <QObject>

// Tells when connections made before are likely dead without having said so: the computer
// woke from sleep (logind's PrepareForSleep(false) on the system bus) or the network came
// back (reachability turned Online after being Disconnected, Local or Site). A station's
// socket from before the sleep may stay quiet for the whole stall timeout; whoever listens to
// resumed() connects again at once instead.
//
// Only the login manager's own signal counts: the match names org.freedesktop.login1, so a
// PrepareForSleep sent by any other connection on the bus is not delivered.
class ResumeWatch final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ResumeWatch)

public:
    // Listens on `systemBus` (without one, or without logind, nothing comes from sleep).
    explicit ResumeWatch(const QDBusConnection &systemBus, QObject *parent = nullptr);

    // True when the bus accepted the match for the sleep signal.
    bool watchesSleep() const { return m_sleepWatched; }

    // Follows the system's network reachability: on Linux whether a default route exists
    // (RouteWatch; Online or Disconnected), elsewhere through QNetworkInformation. False when
    // neither can be watched.
    bool watchNetwork();

    // The network's reachability as last reported. Back to Online from a state that was
    // known not to be online emits resumed(); the first report (from Unknown) does not.
    void setReachability(QNetworkInformation::Reachability reachability);

signals:
    void resumed();

private slots:
    void prepareForSleep(bool sleeping);

private:
    QDBusConnection m_bus;
    bool m_sleepWatched = false;
    QNetworkInformation::Reachability m_reachability = QNetworkInformation::Reachability::Unknown;
};
