#include "coverflow/fixedpoint.h"

const qint32 fixedSineTable[kFixedSineSteps + 1] = {
    3,    103,  202,  300,  394,  485,  571,  652,   726,   793,   853,   904,   947,
    980,  1004, 1019, 1023, 1018, 1003, 978,  944,   901,   849,   789,   721,   647,
    566,  479,  388,  294,  196,  97,   -4,   -104,  -203,  -301,  -395,  -486,  -572,
    -653, -727, -794, -854, -905, -948, -981, -1005, -1020, -1024, -1019, -1004, -979,
    -945, -902, -850, -790, -722, -648, -567, -480,  -389,  -295,  -197,  -98,   3};

namespace
{

Fixed10 sineOfTurnFraction(quint32 angle)
{
    // Adding whole turns until the angle is positive and then masking is the same as masking
    // the two's complement bits, so very negative angles need no loop.
    const int a = int(angle & 1023u);
    const int i = a >> 4;
    const int p = fixedSineTable[i];
    const int q = fixedSineTable[i + 1];
    return p + ((a - 16 * i) * (q - p)) / 16;
}

} // namespace

Fixed10 fixedSin(int angle)
{
    return sineOfTurnFraction(quint32(angle));
}

Fixed10 fixedCos(int angle)
{
    return sineOfTurnFraction(quint32(angle) + 256u);
}
