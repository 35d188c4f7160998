#pragma once

#include "playback/audiooutput.h"

#include <QTimer>

class QAudioSink;
class QIODevice;

// An output on Qt's QAudioSink, for systems without a PulseAudio server. The sink is written
// in push mode; a coarse timer asks for more a few times per buffer.
class QtAudioOutput final : public AudioOutput
{
    Q_OBJECT
    Q_DISABLE_COPY(QtAudioOutput)

public:
    explicit QtAudioOutput(const QAudioDevice &device, QObject *parent = nullptr);
    ~QtAudioOutput() override;

    bool start(const QAudioFormat &format) override;
    qint64 bytesFree() override;
    qint64 write(const char *data, qint64 len) override;
    qint64 bytesBuffered() override;
    void setVolume(float linear) override;
    const char *driverName() const override { return "qt"; }
    void waitForRoom() override;

private:
    void close();

    QAudioDevice device;
    QAudioSink *sink = nullptr;
    QIODevice *sinkInput = nullptr;
    // Asks again a quarter of the granted buffer after the writer found it full.
    QTimer askTimer;
    float volume = 1.0f;
};
