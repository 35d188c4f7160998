#pragma once

#include <QAudioDevice>
#include <QMediaDevices>
#include <QtTest>

// For tests that play through a sound device. Without one the test is skipped, unless the
// test run started a sound server for it (scripts/test.sh sets TUNECATCH_REQUIRE_AUDIO): then a
// missing device is a failure, not a reason to skip.
#define SKIP_WITHOUT_SOUND_OUTPUT()                                                                \
    do {                                                                                           \
        if (QMediaDevices::defaultAudioOutput().isNull()) {                                        \
            if (qEnvironmentVariableIsSet("TUNECATCH_REQUIRE_AUDIO"))                              \
                QFAIL("no audio output device, but the test run started a sound server");          \
            QSKIP("no audio output device (run through scripts/test.sh for a null sink)");         \
        }                                                                                          \
    } while (false)
