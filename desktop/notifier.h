#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

// Desktop notifications (org.freedesktop.Notifications) for title changes. There is one
// title notification at a time: each new title replaces the last one, and a cover that
// arrives later updates it in place. Announcements stand apart from it. Calls never wait for
// the notification server.
class DesktopNotifier final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(DesktopNotifier)

public:
    explicit DesktopNotifier(const QDBusConnection &bus, QObject *parent = nullptr);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // `coverPath` is a local image file; empty for none yet.
    void showTitle(const QString &title, const QString &station, const QString &coverPath);
    // The cover of the title last shown.
    void updateCover(const QString &coverPath);
    // A notification of its own beside the title's (a song caught for the wishlist, say): it
    // neither replaces the title's notification nor is replaced by the next title.
    void announce(const QString &summary, const QString &body);

    // The server's id of the current notification; 0 before the first answer.
    uint notificationId() const { return m_id; }

signals:
    // The server answered a notification (for callers that want to know it was shown).
    void notified(uint id);

private:
    void send();
    QDBusMessage notifyCall(uint replaces, const QString &summary, const QString &body,
                            const QString &coverPath) const;
    void replied(QDBusPendingCallWatcher *watcher);

    QDBusConnection m_bus;
    bool m_enabled = false;
    QString m_title;
    QString m_station;
    QString m_cover;
    uint m_id = 0;
    // The server's id is needed to replace a notification, so while one call is out a newer
    // state waits for its answer instead of going out as a second notification.
    bool m_waiting = false;
    bool m_outdated = false;
};
