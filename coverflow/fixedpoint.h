#pragma once

#include <QtGlobal>

// Signed 32-bit fixed point with 10 fraction bits: 1024 stands for 1.0. The cover flow keeps
// every position, depth, sine and ray slope in this form so that a step and a projection are
// plain integer arithmetic.
using Fixed10 = qint32;

// Angles are in 1/1024 of a full turn (256 = 90 degrees).
constexpr int kFixedSineSteps = 64;

// T[i] = floor(1024 * sin(2 pi * (16 i + 0.5) / 1024)); the half-step phase keeps every value
// away from 0, and T[64] repeats T[0] so interpolation at the top of the range needs no wrap.
extern const qint32 fixedSineTable[kFixedSineSteps + 1];

// Product in 64 bits, arithmetic shift right by 10 (rounds towards minus infinity).
constexpr Fixed10 fixedMul(Fixed10 a, Fixed10 b)
{
    return Fixed10((qint64(a) * qint64(b)) >> 10);
}

// Quotient of n * 2^20 by d in 64 bits (truncating), arithmetic shift right by 10.
// The caller guarantees d != 0. The multiplication stands in for the shift left so that a
// negative n stays well defined.
constexpr Fixed10 fixedDiv(Fixed10 n, Fixed10 d)
{
    return Fixed10(((qint64(n) * (qint64(1) << 20)) / qint64(d)) >> 10);
}

// Table sine with linear interpolation; never returns 0 (the smallest magnitudes are 3 and -4).
Fixed10 fixedSin(int angle);
Fixed10 fixedCos(int angle);
