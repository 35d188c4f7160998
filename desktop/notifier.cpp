/*
 * Sends title notifications and separate announcements over D-Bus without blocking. showTitle()
 * and updateCover() store the newest state and call send(), which lets one title call be out at a
 * time. replied() keeps the id the server gave, so the next call replaces that notification, and
 * sends once more if the state changed meanwhile.
 */
#include "desktop/notifier.h"

#include "desktop/desktoplogging.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

DesktopNotifier::DesktopNotifier(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus)
{
}

void DesktopNotifier::setEnabled(bool enabled)
{
    m_enabled = enabled;
}

void DesktopNotifier::showTitle(const QString &title, const QString &station,
                                const QString &coverPath)
{
    if (!m_enabled || !m_bus.isConnected())
        return;
    m_title = title;
    m_station = station;
    m_cover = coverPath;
    send();
}

void DesktopNotifier::updateCover(const QString &coverPath)
{
    // With no title stored there is nothing to update, and an unchanged path would only repeat the
    // last call.
    if (!m_enabled || !m_bus.isConnected() || m_title.isEmpty() || coverPath == m_cover)
        return;
    m_cover = coverPath;
    send();
}

void DesktopNotifier::send()
{
    if (m_waiting) {
        // Only the newest state survives the wait: with A out, B and then C set this one flag, and
        // replied() sends C alone.
        m_outdated = true;
        return;
    }
    m_waiting = true;
    m_outdated = false;
    auto *watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(notifyCall(m_id, m_title, m_station, m_cover)), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DesktopNotifier::replied);
}

void DesktopNotifier::announce(const QString &summary, const QString &body)
{
    if (!m_enabled || !m_bus.isConnected())
        return;
    // Id 0 replaces nothing, and the id in the reply is not kept, so m_id stays the title's.
    auto *watcher =
        new QDBusPendingCallWatcher(m_bus.asyncCall(notifyCall(0, summary, body, QString())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError())
            qCDebug(lcDesktop) << "Notification not shown:" << reply.error().message();
    });
}

QDBusMessage DesktopNotifier::notifyCall(uint replaces, const QString &summary, const QString &body,
                                         const QString &coverPath) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("tunecatch"));
    if (!coverPath.isEmpty())
        hints.insert(QStringLiteral("image-path"), coverPath);
    // The body may carry markup on most servers; a station called "Rock & Roll" must show as
    // written. The summary is plain text by definition.
    call << QStringLiteral("Tunecatch") << replaces << QStringLiteral("tunecatch") << summary
         << body.toHtmlEscaped() << QStringList() << hints << qint32(-1);
    return call;
}

void DesktopNotifier::replied(QDBusPendingCallWatcher *watcher)
{
    watcher->deleteLater();
    // Cleared before notified() goes out, so a slot that calls showTitle() can send at once;
    // send() then also clears m_outdated, which keeps the check at the end from sending twice.
    m_waiting = false;
    const QDBusPendingReply<uint> reply = *watcher;
    // On an error m_id stays as it was, so the next call still names the last known notification.
    if (reply.isError()) {
        qCDebug(lcDesktop) << "Notification not shown:" << reply.error().message();
    } else {
        m_id = reply.value();
        emit notified(m_id);
    }
    if (m_outdated && m_enabled)
        send();
}
