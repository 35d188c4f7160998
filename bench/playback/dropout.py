#!/usr/bin/env python3
"""Dropouts under load: the program plays a steady tone while four CPU hogs run.

The loopback station sends a 440 Hz tone in real time with a title every 8 s; the program
records every song with tags, frame cuts and a 3 s silence search (Options/WriteTags,
CutAtFrames, SilenceSearch=3). Four busy loops (two a core on these machines, nice 0) run for
the whole time. The null sink's monitor is captured (parec, 20 ms latency) and every silent
stretch inside the sounding span is measured in 5 ms blocks: a gap over 20 ms is a dropout.
"""
import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bench  # noqa: E402
import capture  # noqa: E402

BLOCK = 220  # 5 ms at 44.1 kHz


def longest_gaps(left, begin, end):
    """The silent stretches (in ms, longest first) between begin and end."""
    flags = capture.audible_blocks(left[begin:end], BLOCK)
    gaps, run = [], 0
    for f in flags:
        if f:
            if run:
                gaps.append(run * 5)
            run = 0
        else:
            run += 1
    return sorted(gaps, reverse=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--harness", required=True)
    parser.add_argument("--mp3", required=True, help="a steady 440 Hz tone, 128 kbps")
    parser.add_argument("--work", required=True)
    parser.add_argument("--seconds", type=float, default=60.0)
    parser.add_argument("--hogs", type=int, default=4)
    parser.add_argument("--plain", action="store_true",
                        help="without tags, frame cuts and silence search")
    parser.add_argument("--no-baseline", action="store_true")
    args = parser.parse_args()
    here = os.path.dirname(os.path.abspath(__file__))
    home = os.path.join(args.work, "home")
    music = os.path.join(home, "music")
    cwd = os.path.join(args.work, "cwd")
    for d in (music, cwd):
        os.makedirs(d, exist_ok=True)
    env = bench.harness_env(home)

    server, port, _, _, _ = bench.start_server(here, args.mp3, args.work, 16000, title_every=8,
                                               loop=4, name="dropout")
    hogs = []
    rec = capture.MonitorCapture()
    try:
        bench.write_catalog(os.path.join(cwd, "stations.db"), port)
        bench.write_settings(os.path.join(home, ".config"), music, port)
        if not args.plain:
            with open(os.path.join(home, ".config", "Brightfen", "Tunecatch.conf"), "a") as f:
                f.write("\n[Options]\nWriteTags=true\nCutAtFrames=true\nSilenceSearch=3\n")
        rec.start()
        hogs = [subprocess.Popen(["nice", "-n", "0", "sh", "-c", "while :; do :; done"])
                for _ in range(args.hogs)]
        out = subprocess.run(
            [args.harness, "play", bench.GENRE, bench.STATION, str(int(args.seconds + 120)),
             "--stop-after", str(args.seconds)],
            cwd=cwd, env=dict(env, QT_LOGGING_RULES="tunecatch.playback.debug=true"),
            stdout=subprocess.PIPE, stderr=open(os.path.join(args.work, "harness.log"), "w"),
            text=True, timeout=args.seconds + 180).stdout
        time.sleep(1.0)
    finally:
        for h in hogs:
            h.kill()
            h.wait()
        rec.stop()
        bench.stop_server(server)
    found = bench.events(out)
    playing = bench.event_time(found, "playing")
    stop = bench.event_time(found, "stop")
    titles = sum(1 for n, _, _ in found if n == "title")
    left, ends = rec.recording()
    # From the first sound after "Playing" to Play/Stop.
    span = capture.audible_span(left, capture.first_frame_after(ends, playing),
                                capture.first_frame_after(ends, stop))
    if span is None:
        print("no sound captured")
        return 1
    gaps = longest_gaps(left, span[0], span[1])
    heard = (span[1] - span[0]) / capture.RATE
    title_times = [t - playing for n, t, _ in found if n == "title"]
    print("titles at s: %s" % ", ".join("%.1f" % t for t in title_times))
    print("gaps over 20 ms at s: %s" % ", ".join(
        "%.1f" % ((span[0] + i * BLOCK) / capture.RATE - (span[0] / capture.RATE))
        for i in gap_starts(left, span[0], span[1])))
    over = [g for g in gaps if g > 20]
    kept = len([n for n in os.listdir(music) if n.endswith(".mp3")])
    dry = open(os.path.join(args.work, "harness.log")).read().count("the output ran dry")
    print("the program's output ran dry %d times (PulseAudio underflows)" % dry)
    print("tunecatch: %.1f s heard with %d CPU hogs, %d titles, %d song files; longest "
          "silences: %s ms; gaps over 20 ms: %d"
          % (heard, args.hogs, titles, kept, ", ".join(str(g) for g in gaps[:5]) or "none",
             len(over)))
    if not args.no_baseline:
        baseline(args, here)
    return 0


def gap_starts(left, begin, end):
    """Block numbers where a silence over 20 ms starts."""
    flags = capture.audible_blocks(left[begin:end], BLOCK)
    starts, run = [], 0
    for i, f in enumerate(flags):
        if not f:
            run += 1
            continue
        if run * 5 > 20:
            starts.append(i - run)
        run = 0
    return starts


def baseline(args, here):
    """The same stream, hogs and capture with `mpg123 -o pulse` as the player: what the sound
    server and the capture themselves lose under this load."""
    server, port, _, _, _ = bench.start_server(here, args.mp3, args.work, 16000, title_every=8,
                                               loop=4, name="dropout-mpg123")
    rec = capture.MonitorCapture()
    hogs = []
    try:
        rec.start()
        hogs = [subprocess.Popen(["nice", "-n", "0", "sh", "-c", "while :; do :; done"])
                for _ in range(args.hogs)]
        player = subprocess.Popen(["mpg123", "-q", "-o", "pulse",
                                   "http://127.0.0.1:%d/stream" % port],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started = time.monotonic()
        time.sleep(args.seconds + 3)
        stopped = time.monotonic()
        player.terminate()
        player.wait(timeout=10)
        time.sleep(1.0)
    finally:
        for h in hogs:
            h.kill()
            h.wait()
        rec.stop()
        bench.stop_server(server)
    left, ends = rec.recording()
    span = capture.audible_span(left, capture.first_frame_after(ends, started),
                                capture.first_frame_after(ends, stopped))
    if span is None:
        print("mpg123: no sound captured")
        return
    gaps = longest_gaps(left, span[0], span[1])
    print("mpg123 -o pulse: %.1f s heard with %d CPU hogs; longest silences: %s ms; gaps over "
          "20 ms: %d" % ((span[1] - span[0]) / capture.RATE, args.hogs,
                         ", ".join(str(g) for g in gaps[:5]) or "none",
                         len([g for g in gaps if g > 20])))


if __name__ == "__main__":
    sys.exit(main())
