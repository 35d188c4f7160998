#!/usr/bin/env python3
"""How quiet playing is: the program against `mpg123 -o pulse` on the same real-time stream.

Both play and (the program only) record the loopback station (serve.py, 16,000 audio bytes a
second, a title a minute) into the private PulseAudio server's null sink, with no monitor
capture running. Over the same stretch of steady playing (WINDOW seconds, starting SETTLE
seconds after the first sound) it reads, from /proc:
- CPU (utime + stime of every thread) of the player and of the sound server;
- context switches (voluntary + involuntary) of every thread of the player;
- for the program, how much of its CPU its main (window) thread spent.
Then, with the program stopped but its window open, the wake-ups (context switches) of all
its threads over IDLE seconds.
"""
import argparse
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bench  # noqa: E402

TICK = os.sysconf("SC_CLK_TCK")


def threads(pid):
    """{tid: (name, cpu_seconds, context_switches)} of every thread of pid."""
    out = {}
    base = "/proc/%d/task" % pid
    for tid in os.listdir(base):
        try:
            stat = open("%s/%s/stat" % (base, tid)).read()
            status = open("%s/%s/status" % (base, tid)).read()
        except OSError:
            continue
        name = stat[stat.index("(") + 1:stat.rindex(")")]
        fields = stat[stat.rindex(")") + 2:].split()
        cpu = (int(fields[11]) + int(fields[12])) / TICK
        switches = 0
        for line in status.splitlines():
            if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                switches += int(line.split()[1])
        out[int(tid)] = (name, cpu, switches)
    return out


def delta(before, after, pid):
    """CPU, switches and main-thread CPU of pid between two snapshots."""
    cpu = switches = main = 0.0
    for tid, (name, c, s) in after.items():
        c0, s0 = (before[tid][1], before[tid][2]) if tid in before else (0.0, 0)
        cpu += c - c0
        switches += s - s0
        if tid == pid:
            main = c - c0
    return cpu, switches, main


def pulse_pid():
    path = os.path.join(os.environ["XDG_RUNTIME_DIR"], "pulse", "pid")
    return int(open(path).read().split()[0])


def measure_window(pid, settle, window):
    time.sleep(settle)
    p0, s0 = threads(pid), threads(pulse_pid())
    time.sleep(window)
    p1, s1 = threads(pid), threads(pulse_pid())
    cpu, switches, main = delta(p0, p1, pid)
    server, _, _ = delta(s0, s1, pulse_pid())
    per_name = {}
    for tid, (name, c, sw) in p1.items():
        sw0 = p0[tid][2] if tid in p0 else 0
        per_name[name] = per_name.get(name, 0) + sw - sw0
    return cpu, switches, main, server, per_name


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--harness", required=True)
    parser.add_argument("--mp3", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--settle", type=float, default=5.0)
    parser.add_argument("--window", type=float, default=60.0)
    parser.add_argument("--idle", type=float, default=20.0)
    parser.add_argument("--title-every", type=int, default=60,
                        help="seconds of audio between two titles of the station")
    args = parser.parse_args()
    here = os.path.dirname(os.path.abspath(__file__))
    home = os.path.join(args.work, "home")
    music = os.path.join(home, "music")
    os.makedirs(music, exist_ok=True)
    cwd = os.path.join(args.work, "cwd")
    os.makedirs(cwd, exist_ok=True)
    env = bench.harness_env(home)
    length = args.settle + args.window + 10

    # The program: playing and recording, then stopped with its window open.
    server, port, _, _, _ = bench.start_server(here, args.mp3, args.work, 16000, loop=8,
                                               title_every=args.title_every,
                                               name="quiet-program")
    try:
        bench.write_catalog(os.path.join(cwd, "stations.db"), port)
        bench.write_settings(os.path.join(home, ".config"), music, port)
        harness = subprocess.Popen(
            [args.harness, "play", bench.GENRE, bench.STATION, str(int(length + args.idle + 60)),
             "--stop-after", str(length), "--linger", str(args.idle + 5)],
            cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = harness.stdout.readline()
        while line and not line.startswith("event playing"):
            line = harness.stdout.readline()
        if not line:
            raise RuntimeError("the program did not start playing")
        program = measure_window(harness.pid, args.settle, args.window)
        while line and not line.startswith("event stop"):
            line = harness.stdout.readline()
        time.sleep(2)
        before = threads(harness.pid)
        time.sleep(args.idle)
        after = threads(harness.pid)
        _, idle_switches, _ = delta(before, after, harness.pid)
        harness.stdout.read()
        harness.wait(timeout=60)
    finally:
        bench.stop_server(server)

    # The baseline: mpg123 playing the same stream to the same sink.
    server, port, _, _, _ = bench.start_server(here, args.mp3, args.work, 16000, loop=8,
                                               title_every=args.title_every,
                                               name="quiet-mpg123")
    try:
        player = subprocess.Popen(["mpg123", "-q", "-o", "pulse",
                                   "http://127.0.0.1:%d/stream" % port],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        baseline = measure_window(player.pid, args.settle, args.window)
        player.send_signal(signal.SIGTERM)
        player.wait(timeout=10)
    finally:
        bench.stop_server(server)

    cpu, switches, main_cpu, server_cpu, names = program
    b_cpu, b_switches, _, b_server, _ = baseline
    w = args.window
    print("over %.0f s of steady playing:" % w)
    print("  tunecatch: %.3f s CPU + sound server %.3f s = %.3f s; %.1f context switches/s; "
          "main thread %.0f %% of its CPU"
          % (cpu, server_cpu, cpu + server_cpu, switches / w,
             100.0 * main_cpu / cpu if cpu else 0.0))
    print("    context switches/s by thread: %s"
          % ", ".join("%s %.1f" % (n, c / w) for n, c in sorted(names.items(), key=lambda x: -x[1])))
    print("  mpg123 -o pulse: %.3f s CPU + sound server %.3f s = %.3f s; %.1f context switches/s"
          % (b_cpu, b_server, b_cpu + b_server, b_switches / w))
    print("  ratio CPU (program + server): %.2f; ratio context switches: %.2f"
          % ((cpu + server_cpu) / (b_cpu + b_server), switches / b_switches if b_switches else 0))
    print("stopped, window open, over %.0f s: %.2f wake-ups/s (context switches, all threads)"
          % (args.idle, idle_switches / args.idle))


if __name__ == "__main__":
    main()
