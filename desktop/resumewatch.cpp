/*
 * Turns two sources, logind's sleep signal and the network's reachability, into the one signal
 * resumed(). The constructor subscribes to the first; watchNetwork() must be called for the
 * second, and feeds its changes through setReachability(), which compares each with the state
 * before. The sources do not know of each other, so one wake may emit resumed() twice.
 */
#include "desktop/resumewatch.h"

#include "desktop/desktoplogging.h"
#include "desktop/routewatch.h"

#include <QDBusError>

#include <utility>

namespace
{
const char login1Service[] = "org.freedesktop.login1";
const char login1Path[] = "/org/freedesktop/login1";
const char login1Manager[] = "org.freedesktop.login1.Manager";
} // namespace

ResumeWatch::ResumeWatch(const QDBusConnection &systemBus, QObject *parent)
    : QObject(parent), m_bus(systemBus)
{
    if (!m_bus.isConnected())
        return;
    // The slot is named by its text and looked up at run time, so a change of its name or
    // signature must be made here too.
    m_sleepWatched =
        m_bus.connect(QString::fromLatin1(login1Service), QString::fromLatin1(login1Path),
                      QString::fromLatin1(login1Manager), QStringLiteral("PrepareForSleep"), this,
                      SLOT(prepareForSleep(bool)));
    if (!m_sleepWatched)
        qCDebug(lcDesktop) << "no match for logind's PrepareForSleep:" << m_bus.lastError();
}

bool ResumeWatch::watchNetwork()
{
#ifdef Q_OS_LINUX
    // The kernel's route notifications, rather than QNetworkInformation: its plugins load GIO
    // and a thread of their own for what one socket tells.
    auto *routes = new RouteWatch(this);
    if (!routes->start()) {
        delete routes;
        return false;
    }
    const auto reachability = [](bool online) {
        return online ? QNetworkInformation::Reachability::Online
                      : QNetworkInformation::Reachability::Disconnected;
    };
    // Stored directly, not through setReachability(), because the starting state is no change.
    // start() has read the route tables by now.
    m_reachability = reachability(routes->hasDefaultRoute());
    connect(routes, &RouteWatch::defaultRouteChanged, this,
            [this, reachability](bool online) { setReachability(reachability(online)); });
    return true;
#else
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return false;
    QNetworkInformation *info = QNetworkInformation::instance();
    if (!info)
        return false;
    m_reachability = info->reachability();
    connect(info, &QNetworkInformation::reachabilityChanged, this, &ResumeWatch::setReachability);
    return true;
#endif
}

void ResumeWatch::setReachability(QNetworkInformation::Reachability reachability)
{
    using R = QNetworkInformation::Reachability;
    // Disconnected, Local, Online emits once, at the last step; Online to Online emits nothing.
    const R before = std::exchange(m_reachability, reachability);
    if (reachability != R::Online || before == R::Online || before == R::Unknown)
        return;
    qCDebug(lcDesktop, "The network is reachable again");
    emit resumed();
}

void ResumeWatch::prepareForSleep(bool sleeping)
{
    // logind sends true before the sleep and false after it.
    if (sleeping)
        return;
    qCDebug(lcDesktop, "The computer woke from sleep");
    emit resumed();
}
