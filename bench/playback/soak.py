#!/usr/bin/env python3
"""Soak: the real window plays a loopback station that announces a new title every second,
in real time, for MINUTES minutes (60 titles a minute), with Auto Record on and the loopback
cover service answering every title with a search page and an image. The harness's resident
set (VmRSS) is sampled every 10 s and when titles 100 and 600 arrive. Goal: VmRSS after
title 600 at most 5 MiB above VmRSS after title 100.

Called by run.sh (`run.sh soak [MINUTES]`), which builds the programs, makes the MP3 and
starts the private PulseAudio server and session bus. The station sends the 1-minute MP3
MINUTES times over as one stream. At the end the song files are compared byte for byte with
what the station sent.
"""
import argparse
import os
import subprocess
import sys
import threading
import time

import bench
import serve
from cover_service import CoverService

SAMPLE_EVERY = 10.0
MARKS = (100, 600)


def vm_status(pid):
    """(VmRSS, VmHWM) in KiB, or None once the process is gone."""
    try:
        with open("/proc/%d/status" % pid) as f:
            text = f.read()
    except OSError:
        return None
    values = {}
    for line in text.splitlines():
        key, _, rest = line.partition(":")
        if key in ("VmRSS", "VmHWM"):
            values[key] = int(rest.split()[0])
    if "VmRSS" not in values:
        return None
    return values["VmRSS"], values.get("VmHWM", 0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--harness", required=True)
    parser.add_argument("--mp3", required=True, help="the MP3 sent over and over")
    parser.add_argument("--work", required=True)
    parser.add_argument("--minutes", type=int, default=11)
    args = parser.parse_args()

    here = os.path.dirname(os.path.abspath(__file__))
    work = os.path.abspath(args.work)
    home = os.path.join(work, "home")
    music = os.path.join(work, "music")
    cwd = os.path.join(work, "cwd")
    logs = os.path.join(work, "logs")
    for d in (home, music, cwd, logs):
        os.makedirs(d, exist_ok=True)

    audio = serve.load_audio(args.mp3, args.minutes)
    songs = serve.expected_songs(audio, 16000, 1)
    covers = CoverService(os.path.join(work, "covers")).start()
    server, port, size, expected, titles = bench.start_server(
        here, args.mp3, work, 16000, title_every=1, loop=args.minutes, once=True)
    samples = []  # (seconds since start, titles so far, VmRSS KiB, VmHWM KiB, why)
    title_count = [0]
    lock = threading.Lock()
    try:
        bench.write_catalog(os.path.join(cwd, "stations.db"), port)
        bench.write_settings(os.path.join(home, ".config"), music, port, covers.url())
        env = bench.harness_env(home)
        timeout = int(args.minutes * 60 * 1.5 + 120)
        start = time.monotonic()
        with open(os.path.join(logs, "soak.log"), "wb") as err:
            proc = subprocess.Popen([args.harness, "play", bench.GENRE, bench.STATION,
                                     str(timeout)], cwd=cwd, env=env,
                                    stdout=subprocess.PIPE, stderr=err)
            watchdog = threading.Timer(timeout + 60, proc.kill)
            watchdog.start()

            def sample(why):
                status = vm_status(proc.pid)
                if status is not None:
                    with lock:
                        samples.append((time.monotonic() - start, title_count[0], status[0],
                                        status[1], why))

            def sampler():
                next_at = start
                while proc.poll() is None:
                    sample("every 10 s")
                    next_at += SAMPLE_EVERY
                    time.sleep(max(0.0, next_at - time.monotonic()))

            thread = threading.Thread(target=sampler, daemon=True)
            thread.start()
            tail = []
            for raw in proc.stdout:
                line = raw.decode("utf-8", "replace")
                tail.append(line)
                del tail[:-5]
                if line.startswith("event title "):
                    title_count[0] += 1
                    if title_count[0] in MARKS:
                        sample("title %d" % title_count[0])
                    if title_count[0] % 60 == 0:
                        last = samples[-1] if samples else None
                        print("  %4.0f s: %d titles, VmRSS %.1f MiB" % (
                            time.monotonic() - start, title_count[0],
                            last[2] / 1024.0 if last else float("nan")), flush=True)
            _, status, usage = os.wait4(proc.pid, 0)
            watchdog.cancel()
            thread.join(timeout=SAMPLE_EVERY + 5)
        code = os.waitstatus_to_exitcode(status)
    finally:
        bench.stop_server(server)
        covers.stop()

    with open(os.path.join(work, "soak-rss.csv"), "w") as f:
        f.write("seconds,titles,vmrss_kib,vmhwm_kib,why\n")
        for row in samples:
            f.write("%.1f,%d,%d,%d,%s\n" % row)

    pages, images = covers.requests()
    problems = bench.check_files(music, songs)
    print()
    if code != 0:
        # The samples so far still tell how memory went; the verdict says the run failed.
        print("the harness exited with %d; see %s\n%s"
              % (code, os.path.join(logs, "soak.log"), "".join(tail)))
    # The sampled VmHWM: ru_maxrss of a process started from Python would count Python's own
    # peak too.
    print("soak: %d titles announced, %d seen by the window, %.0f s; peak RSS (VmHWM) "
          "%.1f MiB; CPU %.1f s" % (titles, title_count[0], samples[-1][0] if samples else 0,
                                   max((r[3] for r in samples), default=0) / 1024.0,
                                   usage.ru_utime + usage.ru_stime))
    print("cover service: %d search pages and %d images served" % (pages, images))
    print("song files: %s" % ("%d files, byte-exact" % len(songs) if not problems
                              else "; ".join(problems[:5])))
    print("VmRSS every 60 s (seconds, titles, MiB):")
    periodic = [r for r in samples if r[4] == "every 10 s"]
    for row in periodic[::6]:
        print("  %5.0f %4d %7.1f" % (row[0], row[1], row[2] / 1024.0))

    def at(mark):
        """The first sample taken once `mark` titles had arrived."""
        return next((r for r in samples if r[1] >= mark), None)

    first, last = at(MARKS[0]), at(MARKS[1])
    if first is None or last is None:
        print("SOAK: fewer than %d titles seen; no verdict" % MARKS[1])
        return 1
    growth = (last[2] - first[2]) / 1024.0
    after = [r for r in periodic if r[1] >= MARKS[0]]
    slope = 0.0
    if len(after) >= 2:
        # Least-squares slope of VmRSS over titles from title 100 on: steady growth shows up
        # here even when the two marks happen to fall on a high and a low.
        n = len(after)
        mx = sum(r[1] for r in after) / n
        my = sum(r[2] for r in after) / n
        sxx = sum((r[1] - mx) ** 2 for r in after)
        if sxx > 0:
            slope = sum((r[1] - mx) * (r[2] - my) for r in after) / sxx
    print("VmRSS after title %d: %.1f MiB (at %.0f s); after title %d: %.1f MiB (at %.0f s)"
          % (MARKS[0], first[2] / 1024.0, first[0], MARKS[1], last[2] / 1024.0, last[0]))
    print("trend from title %d on: %+.1f KiB per 100 titles (least squares, %d samples); "
          "max VmRSS %.1f MiB" % (MARKS[0], slope * 100, len(after),
                                  max(r[2] for r in samples) / 1024.0))
    print("SOAK growth title %d -> %d: %+.2f MiB (goal <= 5 MiB): %s"
          % (MARKS[0], MARKS[1], growth, "met" if growth <= 5 else "MISSED"))
    return 1 if problems or code != 0 else 0


if __name__ == "__main__":
    sys.exit(main())
