#include "desktop/routewatch.h"

#include "desktop/desktoplogging.h"

#include <QFile>
#include <QList>
#include <QSocketNotifier>

#ifdef Q_OS_LINUX
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace
{
// Route flags of <linux/route.h> and <linux/ipv6_route.h>.
constexpr uint RouteUp = 0x0001;
constexpr uint RouteReject = 0x0200;

bool isAllZero(const QByteArray &hex)
{
    return !hex.isEmpty() && hex.count('0') == hex.size();
}

bool usable(const QByteArray &flagsHex)
{
    bool ok = false;
    const uint flags = flagsHex.toUInt(&ok, 16);
    return ok && (flags & RouteUp) && !(flags & RouteReject);
}

// Whether any line of the table, split at its blanks, matches.
template <typename Function> bool anyLine(QByteArrayView table, Function lineMatches)
{
    for (const QByteArray &line : table.toByteArray().split('\n'))
        if (lineMatches(line.simplified().split(' ')))
            return true;
    return false;
}
} // namespace

bool hasDefaultRoute(QByteArrayView ipv4Table, QByteArrayView ipv6Table)
{
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the header line has no
    // hexadecimal destination and so never matches.
    const bool v4 = anyLine(ipv4Table, [](const QList<QByteArray> &f) {
        return f.size() >= 8 && f[1].size() == 8 && isAllZero(f[1]) && isAllZero(f[7]) &&
               usable(f[3]);
    });
    // Destination, its prefix length, source, its prefix length, next hop, metric, reference
    // count, use, flags, device.
    return v4 || anyLine(ipv6Table, [](const QList<QByteArray> &f) {
               return f.size() >= 10 && f[0].size() == 32 && isAllZero(f[0]) && isAllZero(f[1]) &&
                      usable(f[8]);
           });
}

RouteWatch::RouteWatch(QObject *parent) : QObject(parent) {}

RouteWatch::~RouteWatch()
{
#ifdef Q_OS_LINUX
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

bool RouteWatch::readTables()
{
    QFile v4(QStringLiteral("/proc/net/route"));
    QFile v6(QStringLiteral("/proc/net/ipv6_route"));
    // Files of /proc have no size: read them to their end.
    const QByteArray a = v4.open(QIODevice::ReadOnly) ? v4.readAll() : QByteArray();
    const QByteArray b = v6.open(QIODevice::ReadOnly) ? v6.readAll() : QByteArray();
    return ::hasDefaultRoute(a, b);
}

bool RouteWatch::start()
{
#ifdef Q_OS_LINUX
    if (m_fd >= 0)
        return true;
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0) {
        qCDebug(lcDesktop) << "no routing notifications:" << strerror(errno);
        return false;
    }
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        qCDebug(lcDesktop) << "no routing notifications:" << strerror(errno);
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_hasDefaultRoute = readTables();
    auto *notifier = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &RouteWatch::readNotifications);
    return true;
#else
    return false;
#endif
}

// The notifications only say that the tables changed; the tables themselves say what they
// hold now, also when the kernel dropped notifications because the socket was full.
void RouteWatch::readNotifications()
{
#ifdef Q_OS_LINUX
    char discard[8192];
    for (;;) {
        if (::recv(m_fd, discard, sizeof discard, 0) >= 0)
            continue;
        // ENOBUFS: notifications were lost; the tables are read below all the same.
        if (errno != EINTR && errno != ENOBUFS)
            break;
    }
    const bool now = readTables();
    if (now == m_hasDefaultRoute)
        return;
    m_hasDefaultRoute = now;
    qCDebug(lcDesktop) << (now ? "A default route came" : "The default route went");
    emit defaultRouteChanged(now);
#endif
}
