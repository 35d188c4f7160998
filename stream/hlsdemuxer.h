#pragma once

#include "stream/hlschannel.h"

#include <QByteArray>

#include <memory>
#include <thread>

// One HLS station read by libavformat on a thread of its own: the demuxer owns its format
// context and its thread, and hands what it reads to an HlsChannel.
//
// The demuxer blocks in the network and in name resolution (libavformat resolves host names
// with a plain getaddrinfo that nothing interrupts), so a demuxer that is done with is retired,
// never joined on its caller's thread: its channel is closed, and it finishes alone on the
// state it holds. At most MaxRetired wait at once; one more first waits for the oldest, for at
// most RetireWaitMs. waitForRetired gives the rest a bounded time at shut-down (the program's
// exit waits ExitWaitMs too), so that no demuxer outlives the libraries it runs in.
class HlsDemuxer final
{
public:
    static constexpr int MaxRetired = 4;
    static constexpr int RetireWaitMs = 1000;
    static constexpr int ExitWaitMs = 3000;

    struct Options {
        QByteArray address;
        QByteArray caFile;
        // See HlsStream's setStallTimeout, setMinReloadInterval and setStormReloads.
        qint64 stallMs = 0;
        qint64 minReloadMs = 0;
        int stormReloads = 1;
    };

    // Starts reading options.address into channel.
    HlsDemuxer(const Options &options, std::shared_ptr<HlsChannel> channel);
    // Waits for the thread: only for a demuxer that finished (see retire).
    ~HlsDemuxer();

    // Closes the demuxer's channel and lets it finish alone; returns at once unless
    // MaxRetired are still waiting (then at most RetireWaitMs later).
    static void retire(std::unique_ptr<HlsDemuxer> demuxer);
    // Waits at most ms for every retired demuxer to finish; whether all did.
    static bool waitForRetired(int ms);
    // Retired demuxers that have not finished yet.
    static int retiredCount();

private:
    Q_DISABLE_COPY(HlsDemuxer)

    struct Run;
    std::shared_ptr<Run> run;
    std::thread thread;
};
