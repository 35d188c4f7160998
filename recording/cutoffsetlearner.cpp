/*
 * Both add and setFinds maintain a bounded list of offsets, dropping the oldest first, and
 * estimate works the answer out afresh from it. Restored finds carry no confidence, so setFinds
 * checks only that they are finite and in range.
 */
#include "recording/cutoffsetlearner.h"

#include <algorithm>
#include <cmath>

bool CutOffsetLearner::add(double offsetSeconds, double confidence)
{
    // NaN needs its own test, because it would pass the range comparison.
    if (!std::isfinite(offsetSeconds) || confidence < minConfidence ||
        std::abs(offsetSeconds) > maxOffsetSeconds)
        return false;
    m_finds.append(offsetSeconds);
    while (m_finds.size() > keptFinds)
        m_finds.removeFirst();
    return true;
}

void CutOffsetLearner::setFinds(const QList<double> &finds)
{
    m_finds.clear();
    for (double find : finds)
        if (std::isfinite(find) && std::abs(find) <= maxOffsetSeconds)
            m_finds.append(find);
    while (m_finds.size() > keptFinds)
        m_finds.removeFirst();
}

std::optional<double> CutOffsetLearner::estimate() const
{
    if (m_finds.size() < neededFinds)
        return std::nullopt;
    QList<double> sorted = m_finds;
    std::sort(sorted.begin(), sorted.end());
    const qsizetype n = sorted.size();
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    // The median of the finds that agree with it, so that one stray find moves it not at all.
    QList<double> agreeing;
    for (double find : sorted)
        if (std::abs(find - median) <= agreeSeconds)
            agreeing.append(find);
    // Exactly half is not enough: of 6 finds 4 must agree, of 9 at least 5.
    if (agreeing.size() < neededFinds || agreeing.size() * 2 <= n)
        return std::nullopt;
    const qsizetype m = agreeing.size();
    return m % 2 ? agreeing[m / 2] : (agreeing[m / 2 - 1] + agreeing[m / 2]) / 2;
}
