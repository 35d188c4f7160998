#include "playback/sinktick.h"

#include <QAbstractEventDispatcher>
#include <QLibraryInfo>
#include <QObject>
#include <QVersionNumber>

namespace
{

// The versions whose sink source was read: in them the push-mode tick does nothing.
bool tickIsIdleInPushMode()
{
    const QVersionNumber qt = QLibraryInfo::version();
    return qt >= QVersionNumber(6, 4) && qt < QVersionNumber(6, 5);
}

constexpr int pulseSinkTickMs = 20;
constexpr qint64 slowTickMs = 60 * 60 * 1000;

} // namespace

int slowPushModeSinkTick(QObject *sinkParent)
{
    if (!sinkParent || !tickIsIdleInPushMode())
        return 0;
    int slowed = 0;
    for (QObject *child : sinkParent->children()) {
        if (qstrcmp(child->metaObject()->className(), "QPulseAudioSink") != 0)
            continue;
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(child->thread());
        if (!dispatcher)
            continue;
        const auto timers = dispatcher->registeredTimers(child);
        for (const QAbstractEventDispatcher::TimerInfo &timer : timers) {
            if (timer.interval != pulseSinkTickMs)
                continue;
            dispatcher->unregisterTimer(timer.timerId);
            dispatcher->registerTimer(timer.timerId, slowTickMs, Qt::VeryCoarseTimer, child);
            ++slowed;
        }
    }
    return slowed;
}
