/*
 * Prefers PulseAudio if its server answers; setting the variable to qt short-circuits the test, so
 * no server is asked.
 */
#include "playback/audiooutput.h"

#include "playback/pulseoutput.h"
#include "playback/qtaudiooutput.h"

std::unique_ptr<AudioOutput> makeAudioOutput(const QAudioDevice &device, QObject *parent)
{
    if (qgetenv("TUNECATCH_AUDIO_OUTPUT") != "qt" && PulseOutput::serverAnswers())
        return std::make_unique<PulseOutput>(device, parent);
    return std::make_unique<QtAudioOutput>(device, parent);
}
