#!/usr/bin/env python3
"""Time to first sound: the program against `mpg123 -o pulse` on the same loopback station.

Called by run.sh (mode `firstsound`), which builds the harness, makes the MP3 file and starts
the private PulseAudio server and session bus. The station (serve.py) sends a 128 kbps MP3 in
real time in runs of 1600 bytes (a tenth of a second each, as a server that sends as it
encodes does), first with no burst at connection, then with a burst of 64 KiB (about 4 s, as
icecast2 sends by default). For each kind and repetition:

  tunecatch  the harness starts the window, lists the genre and chooses the station (its
             "choose" event is the click); the station plays for a few seconds, Play/Stop, quit
  mpg123     `mpg123 -q -o pulse URL` started (the command's start is its click), killed after
             a few seconds

The null sink's monitor is recorded throughout (capture.py); the time to first sound is the
first audible frame after the click, good to about 20 ms (the capture's latency). Afterwards
the monitor is searched for silences inside each sounding span (5 ms blocks, as dropout.py
does), so that a fast start that stutters shows as such.
"""
import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bench  # noqa: E402
import capture  # noqa: E402

PLAY_SECONDS = 6.0
BURSTS = (("no burst", 0), ("64 KiB burst", 65536))


def gaps(left, begin, end, block=220, limit_ms=20):
    """Silences longer than limit_ms inside frames [begin, end) of the left channel."""
    found = []
    run = 0
    for start in range(begin, end - block, block):
        chunk = left[start:start + block]
        if max(abs(v) for v in chunk) < capture.THRESHOLD:
            run += block
        else:
            if run * 1000 / capture.RATE > limit_ms:
                found.append(run * 1000 / capture.RATE)
            run = 0
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--harness", required=True)
    parser.add_argument("--mp3", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--repetitions", type=int, default=3)
    args = parser.parse_args()

    here = os.path.dirname(os.path.abspath(__file__))
    work = os.path.abspath(args.work)
    home = os.path.join(work, "home")
    config = os.path.join(home, ".config")
    music = os.path.join(work, "music")
    cwd = os.path.join(work, "cwd")
    logs = os.path.join(work, "logs")
    for d in (home, config, music, cwd, logs):
        os.makedirs(d, exist_ok=True)
    env = bench.harness_env(home)

    rec = capture.MonitorCapture()
    rec.start()
    runs = []  # (kind, player, click time, stop time)
    try:
        for kind, burst in BURSTS:
            server, port, _, _, _ = bench.start_server(here, args.mp3, work, 16000, loop=3,
                                                      metaint=1600, burst=burst,
                                                      name="firstsound")
            try:
                bench.write_catalog(os.path.join(cwd, "stations.db"), port)
                bench.write_settings(config, music, port)
                url = "http://127.0.0.1:%d/stream" % port
                for rep in range(args.repetitions):
                    _, _, _, _, out = bench.measure(
                        [args.harness, "play", bench.GENRE, bench.STATION, "60",
                         "--stop-after", str(PLAY_SECONDS)],
                        cwd=cwd, env=env, log=os.path.join(logs, "tc-%d.log" % rep), limit=120)
                    found = bench.events(out)
                    runs.append((kind, "tunecatch", bench.event_time(found, "choose"),
                                 bench.event_time(found, "stop")))
                    time.sleep(1.0)
                    bench.clear(music)

                    click = time.monotonic()
                    player = subprocess.Popen(["mpg123", "-q", "-o", "pulse", url],
                                              stdout=subprocess.DEVNULL,
                                              stderr=subprocess.DEVNULL)
                    time.sleep(PLAY_SECONDS + 1.0)
                    stop = time.monotonic()
                    player.terminate()
                    player.wait(timeout=10)
                    runs.append((kind, "mpg123 -o pulse", click, stop))
                    time.sleep(1.0)
            finally:
                bench.stop_server(server)
    finally:
        rec.stop()

    left, ends = rec.recording()
    table = {}
    print("Time from the click to the first sound on the null sink (capture good to ~20 ms);")
    print("silences over 20 ms between the first sound and the stop:")
    for kind, player, click, stop in runs:
        if click is None or stop is None:
            print("  %-12s %-16s no click or stop seen" % (kind, player))
            continue
        begin = capture.first_frame_after(ends, click)
        limit = capture.first_frame_after(ends, stop)
        span = capture.audible_span(left, begin, limit)
        if span is None:
            print("  %-12s %-16s no sound" % (kind, player))
            continue
        first = capture.frame_time(ends, span[0]) - click
        silences = gaps(left, span[0], span[1])
        table.setdefault((kind, player), []).append(first)
        print("  %-12s %-16s first sound %5.0f ms, %d silences%s"
              % (kind, player, first * 1000, len(silences),
                 " (longest %.0f ms)" % max(silences) if silences else ""))
    print("Medians:")
    for (kind, player), values in sorted(table.items()):
        print("  %-12s %-16s %5.0f ms" % (kind, player, bench.median(values) * 1000))
    for kind, _ in BURSTS:
        ours = table.get((kind, "tunecatch"))
        theirs = table.get((kind, "mpg123 -o pulse"))
        if ours and theirs:
            diff = bench.median(ours) - bench.median(theirs)
            print("FIRSTSOUND %s: tunecatch - mpg123 = %+.0f ms (goal <= +300 ms): %s"
                  % (kind, diff * 1000, "met" if diff <= 0.3 else "MISSED"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
