#pragma once

// Builds 16-bit stereo PCM at 44.1 kHz piece by piece, for songs whose boundaries are known:
// tones, noise, silence and crossfades between two pieces.
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

class PcmFixture
{
public:
    static constexpr int rate = 44100;
    static constexpr int channels = 2;

    // A sine tone of peak amplitude (0 to 1).
    PcmFixture &tone(double frequency, double seconds, double amplitude = 0.5)
    {
        const size_t n = count(seconds);
        for (size_t i = 0; i < n; ++i)
            push(amplitude * std::sin(2 * M_PI * frequency * double(m_phase++) / rate));
        return *this;
    }
    // White noise of that RMS (as a fraction of full scale), the same for every run.
    PcmFixture &noise(double seconds, double rms = 0.3)
    {
        const size_t n = count(seconds);
        for (size_t i = 0; i < n; ++i)
            push(rms * std::sqrt(3.0) * (2 * uniform() - 1));
        return *this;
    }
    PcmFixture &silence(double seconds) { return tone(0, seconds, 0); }
    // A tone that fades out over seconds while noise fades in, at equal power.
    PcmFixture &crossfadeToneToNoise(double frequency, double seconds, double amplitude = 0.5,
                                     double rms = 0.3)
    {
        const size_t n = count(seconds);
        for (size_t i = 0; i < n; ++i) {
            const double x = double(i) / double(n);
            const double a = std::cos(x * M_PI / 2), b = std::sin(x * M_PI / 2);
            push(a * amplitude * std::sin(2 * M_PI * frequency * double(m_phase++) / rate) +
                 b * rms * std::sqrt(3.0) * (2 * uniform() - 1));
        }
        return *this;
    }

    double seconds() const { return double(frames()) / rate; }
    size_t frames() const { return m_samples.size() / channels; }
    const qint16 *data() const { return m_samples.data(); }
    const std::vector<qint16> &samples() const { return m_samples; }

private:
    static size_t count(double seconds) { return size_t(std::llround(seconds * rate)); }
    void push(double value)
    {
        const auto sample = qint16(std::lround(std::clamp(value, -1.0, 1.0) * 32767));
        for (int c = 0; c < channels; ++c)
            m_samples.push_back(sample);
    }
    double uniform()
    {
        m_seed = m_seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return double(m_seed >> 11) / double(1ULL << 53);
    }

    std::vector<qint16> m_samples;
    quint64 m_phase = 0;
    std::uint64_t m_seed = 42;
};
