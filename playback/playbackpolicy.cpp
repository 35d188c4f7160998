/*
 * Turns connection events into decisions from a few flags and counters; the caller does the
 * waiting and connecting. startTry() marks a connection as a retry, onBody() clears that mark and
 * onAudio() the try count, and onEnded() reads both. A start call must therefore precede each
 * connection's events.
 */
#include "playback/playbackpolicy.h"

#include <limits>
#include <utility>

PlaybackPolicy::PlaybackPolicy(Clock c) : clock(std::move(c)) {}

void PlaybackPolicy::startSession()
{
    tries = 0;
    lastTitle.clear();
}

void PlaybackPolicy::startConnection()
{
    bodyStarted = false;
    broughtAudio = false;
    retrying = false;
    checkFirstTitle = false;
}

int PlaybackPolicy::startTry()
{
    ++tries;
    bodyStarted = false;
    broughtAudio = false;
    retrying = true;
    checkFirstTitle = true;
    return tries;
}

void PlaybackPolicy::endSession()
{
    retrying = false;
    tries = 0;
}

bool PlaybackPolicy::onBody()
{
    if (bodyStarted)
        return false;
    bodyStarted = true;
    // Read before the flag is cleared, so only the first body of a try returns true.
    const bool tryPlays = retrying;
    retrying = false;
    return tryPlays;
}

void PlaybackPolicy::onAudio()
{
    if (broughtAudio)
        return;
    broughtAudio = true;
    // Reset here, not in onBody(): a station that answers but sends no audio still uses up its
    // tries.
    tries = 0;
}

void PlaybackPolicy::onData()
{
    lastByte = clock();
}

PlaybackPolicy::Decision PlaybackPolicy::onEnded()
{
    Decision decision;
    if (!retriesOnEnd())
        return decision;
    if (!reconnectEnabled) {
        decision.kind = Decision::GiveUp;
        return decision;
    }
    // Must be taken before retrying is cleared on the next line.
    decision.dropped = !retrying;
    retrying = false;
    // With the default base, tries 0 waits 1000 ms and tries 4 waits 16000; at 5 it gives up.
    if (tries >= maxReconnectTries) {
        decision.kind = Decision::GiveUp;
        return decision;
    }
    // 1, 2, 4, 8, 16 base delays; a try that brought audio starts the count over.
    const qint64 delay =
        qMin<qint64>(qint64(baseDelayMs) << qMin(tries, 16), std::numeric_limits<int>::max());
    decision.kind = Decision::Reconnect;
    decision.reconnectAt = clock() + delay;
    return decision;
}

PlaybackPolicy::Decision PlaybackPolicy::onResumed(bool waiting)
{
    Decision decision;
    if (!reconnectEnabled || !(waiting || bodyStarted || retrying))
        return decision;
    // A connection that plays drops now; a try on its way or a wait is cut short.
    decision.dropped = !waiting && !retrying;
    decision.kind = Decision::Reconnect;
    decision.reconnectAt = clock();
    retrying = false;
    tries = 0;
    return decision;
}

qint64 PlaybackPolicy::stallRemaining() const
{
    return stallTimeoutMs - (clock() - lastByte);
}

bool PlaybackPolicy::onTitle(const QString &title)
{
    if (checkFirstTitle) {
        // Spent by the first title, so a later repeat within the connection is reported.
        checkFirstTitle = false;
        if (title == lastTitle)
            return false;
    }
    lastTitle = title;
    return true;
}

PlaybackPolicy::FormatDecision PlaybackPolicy::onFormatRefused()
{
    // Counts this refusal first: two retune, the third gives up.
    return ++formatRefusals >= maxFormatRefusals ? FormatDecision::GiveUp : FormatDecision::Retune;
}
