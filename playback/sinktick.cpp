/*
 * Finds the QPulseAudioSink among a parent's children and slows its 20 ms timer by registering it
 * anew with the event dispatcher. Qt lets timers be changed only from their own thread, so the
 * call belongs on the sink's thread.
 */
#include "playback/sinktick.h"

#include <QAbstractEventDispatcher>
#include <QLibraryInfo>
#include <QObject>
#include <QVersionNumber>

namespace
{

constexpr int pulseSinkTickMs = 20;
constexpr qint64 slowTickMs = 60 * 60 * 1000;

} // namespace

QObject *idlyTickingPulseSink(QObject *sinkParent)
{
    // The versions whose sink source was read: in them the push-mode tick does nothing.
    const QVersionNumber qt = QLibraryInfo::version();
    if (!sinkParent || qt < QVersionNumber(6, 4) || qt >= QVersionNumber(6, 5))
        return nullptr;
    // The class is private to Qt, so it can be recognised only by its name.
    for (QObject *child : sinkParent->children())
        if (qstrcmp(child->metaObject()->className(), "QPulseAudioSink") == 0)
            return child;
    return nullptr;
}

void slowPushModeSinkTick(QObject *sinkParent)
{
    QObject *sink = idlyTickingPulseSink(sinkParent);
    QAbstractEventDispatcher *dispatcher =
        sink ? QAbstractEventDispatcher::instance(sink->thread()) : nullptr;
    if (!dispatcher)
        return;
    const auto timers = dispatcher->registeredTimers(sink);
    for (const QAbstractEventDispatcher::TimerInfo &timer : timers) {
        // A timer already slowed has another interval, so a second call leaves it alone.
        if (timer.interval != pulseSinkTickMs)
            continue;
        dispatcher->unregisterTimer(timer.timerId);
        dispatcher->registerTimer(timer.timerId, slowTickMs, Qt::VeryCoarseTimer, sink);
    }
}
