#pragma once

class QObject;

// Qt 6.4's PulseAudio sink starts a 20 ms timer when it opens and, in push mode, never stops
// it. Its handler only feeds the sink in pull mode, so in push mode every tick is a wasted
// wake-up of the thread that owns the sink: fifty a second, about a third of the CPU the
// player needs while a station plays.

// Qt's PulseAudio sink object behind a QAudioSink (Qt creates it as a child of the QAudioSink's
// parent), on the Qt versions whose sink is known to tick for nothing in push mode; else null.
QObject *idlyTickingPulseSink(QObject *sinkParent);

// Re-registers that sink's 20 ms timer, under the same id, at an interval of an hour. The
// timer stays known to the event dispatcher, so the sink's own stop(), reset(), close on a
// lost sound server and destruction go on working unchanged. Only call it for a sink started
// in push mode; for any other backend or Qt version it does nothing.
void slowPushModeSinkTick(QObject *sinkParent);
