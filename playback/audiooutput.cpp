/*
 * Chooses between PulseAudio and Qt for playing, and tells whether a format can be played. The
 * choice is made anew on each call; no earlier answer is kept.
 */
#include "playback/audiooutput.h"

#include "playback/pulseoutput.h"
#include "playback/qtaudiooutput.h"

#include <QMediaDevices>

namespace
{
bool pulseChosen()
{
    // The variable is tested first: with "qt" the server is not asked at all.
    return qgetenv("TUNECATCH_AUDIO_OUTPUT") != "qt" && PulseOutput::serverAnswers();
}

QAudioDevice resolved(const OutputDevice &device)
{
    return device.systemDefault ? QMediaDevices::defaultAudioOutput() : device.chosen;
}
} // namespace

std::unique_ptr<AudioOutput> makeAudioOutput(const OutputDevice &device, QObject *parent)
{
    // A null device tells PulseOutput to play on the server's default sink.
    if (pulseChosen())
        return std::make_unique<PulseOutput>(device.systemDefault ? QAudioDevice() : device.chosen,
                                             parent);
    return std::make_unique<QtAudioOutput>(resolved(device), parent);
}

bool outputPlays(const OutputDevice &device, const QAudioFormat &format)
{
    // A chosen device answers for itself below, even when PulseOutput will play it.
    if (device.systemDefault && pulseChosen())
        return PulseOutput::plays(format);
    return resolved(device).isFormatSupported(format);
}
