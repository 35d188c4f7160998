/*
 * Sends the Notify call of the desktop notification protocol over D-Bus and keeps what is shown in
 * step with the latest title, station and cover. The public methods store the new state and call
 * send(), which builds the message from the stored fields. At most one call is in flight: changes
 * made meanwhile are only marked, and replied() sends them together once the server has answered.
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
    // A title that comes while disabled is not stored, so enabling later shows nothing until the
    // next title.
    if (!m_enabled || !m_bus.isConnected())
        return;
    m_title = title;
    m_station = station;
    m_cover = coverPath;
    send();
}

void DesktopNotifier::updateCover(const QString &coverPath)
{
    if (!m_enabled || !m_bus.isConnected() || m_title.isEmpty() || coverPath == m_cover)
        return;
    m_cover = coverPath;
    send();
}

void DesktopNotifier::send()
{
    // With title A in flight, B and then C only overwrite the fields; the answer to A brings the
    // id, and C goes out under it, B never.
    if (m_waiting) {
        m_outdated = true;
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("tunecatch"));
    if (!m_cover.isEmpty())
        hints.insert(QStringLiteral("image-path"), m_cover);
    // The body may carry markup on most servers; a station called "Rock & Roll" must show as
    // written. The summary is plain text by definition.
    call << QStringLiteral("Tunecatch") << m_id << QStringLiteral("tunecatch") << m_title
         << m_station.toHtmlEscaped() << QStringList() << hints << qint32(-1);
    m_waiting = true;
    m_outdated = false;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DesktopNotifier::replied);
}

void DesktopNotifier::replied(QDBusPendingCallWatcher *watcher)
{
    watcher->deleteLater();
    // Cleared before notified() is emitted, so a slot that calls showTitle() can send at once.
    m_waiting = false;
    const QDBusPendingReply<uint> reply = *watcher;
    // After an error m_id keeps its former value, and the next call still names the notification
    // to replace.
    if (reply.isError()) {
        qCDebug(lcDesktop) << "Notification not shown:" << reply.error().message();
    } else {
        m_id = reply.value();
        emit notified(m_id);
    }
    if (m_outdated && m_enabled)
        send();
}
