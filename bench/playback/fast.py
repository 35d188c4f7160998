#!/usr/bin/env python3
"""Fast station: the soak's station (a new title every second of audio, Auto Record on, the
loopback cover service answering) sends MINUTES minutes of a steady 440 Hz tone once in real
time and once at FACTOR times real time (default 20). Each run lasts until the harness has
played out all it decoded (--drain), with the null sink's monitor recorded throughout.

Reported per run: peak RSS (the harness's own, from /usr/bin/time) and CPU of the harness, whether the song files are
byte-exact, and from the recording how long the tone sounded and its pitch in 1-second
windows. Goals: peak RSS of the fast run within 20 MiB of the real-time run, the tone at
440 Hz (within 1 %) for the whole length of the audio, every song file byte-exact.

Called by run.sh (`run.sh fast [MINUTES]`), which builds the programs, makes the tone MP3 and
starts the private PulseAudio server and session bus.
"""
import argparse
import os
import statistics
import sys
import time

import bench
import capture
import serve
from cover_service import CoverService

TONE = 440.0


def one_run(args, here, work, covers, rate, label, rec, songs, seconds):
    home = os.path.join(work, label, "home")
    music = os.path.join(work, label, "music")
    cwd = os.path.join(work, label, "cwd")
    for d in (home, music, cwd):
        os.makedirs(d, exist_ok=True)
    server, port, _, sent, titles = bench.start_server(here, args.mp3, work, rate,
                                                       title_every=1, name="server-" + label,
                                                       once=True)
    try:
        bench.write_catalog(os.path.join(cwd, "stations.db"), port)
        bench.write_settings(os.path.join(home, ".config"), music, port, covers.url())
        timeout = int(seconds * 2 + 120)
        cpu, rss, wall, _, out = bench.measure(
            [args.harness, "play", bench.GENRE, bench.STATION, str(timeout), "--drain"],
            cwd=cwd, env=bench.harness_env(home),
            log=os.path.join(work, "harness-%s.log" % label), limit=timeout + 60)
    finally:
        bench.stop_server(server)
    time.sleep(1.0)  # the last of the sound and the silence after it reach the capture
    found = bench.events(out)
    fields = bench.summary(out)
    chosen = bench.event_time(found, "choose")
    ended = bench.event_time(found, "ended")
    drained = bench.event_time(found, "drained")

    left, ends = rec.recording()
    begin = capture.first_frame_after(ends, chosen)
    stop = capture.first_frame_after(ends, time.monotonic())
    span = capture.audible_span(left, begin, stop)
    result = {
        "label": label, "cpu": cpu, "rss": rss, "wall": wall, "titles": titles,
        "seen": int(fields.get("titles", "0")),
        "files": bench.check_files(music, songs), "count": len(songs),
        "stream_s": ended - chosen if ended and chosen else float("nan"),
        "drained_s": drained - chosen if drained and chosen else float("nan"),
    }
    if span is None:
        result.update(sound_s=0.0, pitches=[])
    else:
        result.update(sound_s=(span[1] - span[0]) / capture.RATE,
                      pitches=capture.pitch_windows(left, span[0], span[1]),
                      gap_s=gaps(left, span[0], span[1]))
    return result


def gaps(left, begin, end):
    """Seconds of silence (10 ms blocks without sound) inside the sounding span: underruns."""
    flags = capture.audible_blocks(left[begin:end])
    return sum(1 for f in flags if not f) * 0.01


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--harness", required=True)
    parser.add_argument("--mp3", required=True, help="a steady 440 Hz tone, 128 kbps")
    parser.add_argument("--work", required=True)
    parser.add_argument("--factor", type=float, default=20.0)
    args = parser.parse_args()

    here = os.path.dirname(os.path.abspath(__file__))
    work = os.path.abspath(args.work)
    audio = serve.load_audio(args.mp3, 1)
    songs = serve.expected_songs(audio, 16000, 1)
    seconds = len(audio) // 16000

    covers = CoverService(os.path.join(work, "covers")).start()
    rec = capture.MonitorCapture()
    rec.start()
    results = []
    try:
        for rate, label in ((16000, "realtime"), (16000 * args.factor, "fast")):
            print("%s run: %d s of audio sent at %.0f bytes/s ..." % (label, seconds, rate),
                  flush=True)
            results.append(one_run(args, here, work, covers, rate, label, rec, songs, seconds))
    finally:
        rec.stop()
        covers.stop()

    pages, images = covers.requests()
    print()
    print("MP3: %s, %d s of a %.0f Hz tone; a title every second (%d titles), cover service "
          "answering (%d pages, %d images served in both runs)"
          % (os.path.basename(args.mp3), seconds, TONE, results[0]["titles"], pages, images))
    print("  %-9s %8s %8s %10s %10s %10s %9s %22s %s" % (
        "run", "CPU s", "wall s", "peak RSS", "stream s", "sound s", "gaps s",
        "pitch min/med/max Hz", "song files"))
    verdicts = {}
    for r in results:
        p = r["pitches"]
        pitch = ("%.1f/%.1f/%.1f" % (min(p), statistics.median(p), max(p))) if p else "none"
        files = ("%d byte-exact" % r["count"]) if not r["files"] else r["files"][0]
        print("  %-9s %8.2f %8.1f %6.1f MiB %10.1f %10.1f %9.2f %22s %s" % (
            r["label"], r["cpu"], r["wall"], r["rss"] / 1024.0, r["stream_s"], r["sound_s"],
            r.get("gap_s", 0.0), pitch, files))
        off = sum(1 for f in p if abs(f - TONE) > TONE * 0.01)
        in_tune = bool(p) and off == 0
        long_enough = r["sound_s"] >= seconds - 1.0
        verdicts[r["label"]] = (in_tune, long_enough, not r["files"], off, len(p))
    delta = (results[1]["rss"] - results[0]["rss"]) / 1024.0
    print("FAST peak RSS %.1f MiB vs real time %.1f MiB: %+.1f MiB (goal <= 20 MiB): %s"
          % (results[1]["rss"] / 1024.0, results[0]["rss"] / 1024.0, delta,
             "met" if delta <= 20 else "MISSED"))
    for label in ("fast", "realtime"):
        in_tune, long_enough, exact, off, windows = verdicts[label]
        print("%s %s run: every 1 s window within 1 %% of %.0f Hz: %s (%d of %d off); the "
              "whole %d s heard: %s; song files byte-exact: %s" % (
                  "FAST" if label == "fast" else "control", label, TONE,
                  "yes" if in_tune else "NO", off, windows, seconds,
                  "yes" if long_enough else "NO", "yes" if exact else "NO"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
