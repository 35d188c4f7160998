#pragma once

#include <QList>

#include <optional>

// Learns one station's delay between a title and its song's true start from the boundaries
// found near its titles: offset = boundary - title, in seconds (positive: the title comes
// early). Only confident finds count; the estimate is the median of the last keptFinds and
// stands only once at least neededFinds of them agree with it within agreeSeconds, so that a
// station whose songs run into each other (a crossfade) never gets one. Pure.
class CutOffsetLearner final
{
public:
    static constexpr int keptFinds = 9;
    static constexpr int neededFinds = 3;
    static constexpr double agreeSeconds = 1.0;
    static constexpr double minConfidence = 0.6;
    static constexpr double maxOffsetSeconds = 10;

    CutOffsetLearner() = default;
    explicit CutOffsetLearner(const QList<double> &finds) { setFinds(finds); }

    // Takes a find; true when it counted (confident and within maxOffsetSeconds).
    bool add(double offsetSeconds, double confidence);
    // The finds that counted, oldest first (at most keptFinds), as kept between runs.
    QList<double> finds() const { return m_finds; }
    void setFinds(const QList<double> &finds);
    // The learned offset, when the finds agree.
    std::optional<double> estimate() const;

private:
    QList<double> m_finds;
};
