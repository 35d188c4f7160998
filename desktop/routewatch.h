#pragma once

#include <QByteArrayView>
#include <QObject>

// Whether the route tables hold a usable default route: an IPv4 (/proc/net/route) or IPv6
// (/proc/net/ipv6_route) route to everything that is up and not a reject ("unreachable")
// route. That is the system's idea of "on a network" when no network manager says more.
// Pure: the tables' texts as the kernel writes them.
bool hasDefaultRoute(QByteArrayView ipv4Table, QByteArrayView ipv6Table);

// Follows the kernel's routing notifications (rtnetlink) and tells when a default route comes
// or goes. It needs no network manager and no helper library: one socket, read only when the
// kernel has something to say.
class RouteWatch final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(RouteWatch)

public:
    explicit RouteWatch(QObject *parent = nullptr);
    ~RouteWatch() override;

    // Opens the notification socket; false where the kernel offers none (not Linux, or a
    // sandbox without netlink).
    bool start();

    // As last read from the route tables.
    bool hasDefaultRoute() const { return m_hasDefaultRoute; }

signals:
    void defaultRouteChanged(bool hasDefaultRoute);

private:
    void readNotifications();
    static bool readTables();

    int m_fd = -1;
    bool m_hasDefaultRoute = false;
};
