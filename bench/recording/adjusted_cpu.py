#!/usr/bin/env python3
"""Whole-process CPU of tunecatch-record with each song's true start found (--adjust-cuts).

Runs bench/engine/run.py's loopback stations and measurement unchanged, with the recorder
started with --adjust-cuts and a silence search (--silence-search, default 3) added to its
command line. Moved cuts make songs differ from the bytes between two titles, which is what
run.py checks, so only the CPU, the peak RSS and the number of songs kept are reported here;
the cuts themselves are checked by the tests (tst_songcutteradjust, tst_learnedcuts).

    bench/recording/adjusted_cpu.py BUILD [--stations N] [--duration S] [--song S] [--repeat N]
"""
import argparse
import asyncio
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location(
    "engine_run", os.path.join(here, "..", "engine", "run.py"))
engine_run = importlib.util.module_from_spec(spec)
spec.loader.exec_module(engine_run)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--stations", type=int, default=50)
    ap.add_argument("--duration", type=int, default=60)
    ap.add_argument("--song", type=int, default=20, help="seconds between titles")
    ap.add_argument("--silence-search", type=int, default=3)
    ap.add_argument("--repeat", type=int, default=1)
    ap.add_argument("--off", action="store_true", help="the same without --adjust-cuts")
    a = ap.parse_args()
    tool = os.path.join(a.build, "record", "tunecatch-record")
    if not os.access(tool, os.X_OK):
        sys.exit(f"adjusted_cpu.py: no {tool}; build the tunecatch-record target first")
    extra = [] if a.off else ["--adjust-cuts", "--silence-search", str(a.silence_search)]
    popen = subprocess.Popen

    def with_flags(args, *rest, **kw):
        if args and args[0] == tool:
            args = [args[0]] + extra + list(args[1:])
        return popen(args, *rest, **kw)

    subprocess.Popen = with_flags
    work = tempfile.mkdtemp(prefix="tunecatch-bench-adjusted.")
    try:
        for _ in range(a.repeat):
            r = asyncio.run(engine_run.run_once(tool, a.stations, a.duration, a.song, 0.1, work))
            share = 100.0 * r["cpu"] / a.duration / a.stations
            print(f"{a.stations} stations, {a.duration} s, a title every {a.song} s"
                  f"{'' if a.off else ', adjusted cuts'}: CPU {r['cpu']:.3f} s "
                  f"(user {r['utime']:.3f}, sys {r['stime']:.3f}) = {share:.4f}% of a core per "
                  f"station; peak RSS {r['maxrss_mib']:.1f} MiB; songs kept {r['kept']} of "
                  f"{r['ended']} ended; exit {r['exit']}", flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)

if __name__ == "__main__":
    main()
