#!/usr/bin/env python3
"""How quiet playing is: the program against a command-line player on the same real-time stream.

Both play and (the program only) record the loopback station (serve.py, a title a minute, one
second of audio per metadata run) into the private PulseAudio server's null sink, with no
monitor capture running. The station sends a 128 kbps MP3 (--codec mp3, against
`mpg123 -q -o pulse`) or a 128 kbps ADTS AAC stream (--codec aac, content type audio/aac, the
program with Options/PlayAac on, against `ffplay -nodisp -autoexit -loglevel quiet` with
SDL_AUDIODRIVER=pulse). Over the same stretch of steady playing (WINDOW seconds, starting
SETTLE seconds after the first sound) it reads, from /proc:
- CPU of every thread of the player and of the sound server: utime + stime from
  task/*/stat (10 ms ticks), and the scheduler's own run time from task/*/schedstat
  (nanoseconds), which tells small figures apart where ticks cannot;
- context switches (voluntary + involuntary) of every thread of the player;
- for the program, how much of its CPU its main (window) thread spent, and how many titles
  arrived in the window;
Then, with the program stopped but its window open, the wake-ups (context switches) of all
its threads over IDLE seconds. The harness's summary adds how many frames the cover strip
composed and how often it was painted over the whole run (every title of the run).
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
    """{tid: (name, cpu_seconds by ticks, context_switches, cpu_seconds by schedstat)} of every
    thread of pid."""
    out = {}
    base = "/proc/%d/task" % pid
    for tid in os.listdir(base):
        try:
            stat = open("%s/%s/stat" % (base, tid)).read()
            status = open("%s/%s/status" % (base, tid)).read()
            schedstat = open("%s/%s/schedstat" % (base, tid)).read()
        except OSError:
            continue
        name = stat[stat.index("(") + 1:stat.rindex(")")]
        fields = stat[stat.rindex(")") + 2:].split()
        cpu = (int(fields[11]) + int(fields[12])) / TICK
        switches = 0
        for line in status.splitlines():
            if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                switches += int(line.split()[1])
        out[int(tid)] = (name, cpu, switches, int(schedstat.split()[0]) / 1e9)
    return out


class Delta:
    """What the threads of one process spent between two snapshots."""

    def __init__(self, before, after, pid):
        self.cpu = self.switches = self.main = 0.0
        self.run = self.main_run = 0.0
        self.switches_by_name = {}
        for tid, (name, c, s, r) in after.items():
            c0, s0, r0 = ((before[tid][1], before[tid][2], before[tid][3]) if tid in before
                          else (0.0, 0, 0.0))
            self.cpu += c - c0
            self.run += r - r0
            self.switches += s - s0
            self.switches_by_name[name] = self.switches_by_name.get(name, 0) + s - s0
            if tid == pid:
                self.main = c - c0
                self.main_run = r - r0


def pulse_pid():
    path = os.path.join(os.environ["XDG_RUNTIME_DIR"], "pulse", "pid")
    return int(open(path).read().split()[0])


def measure_window(pid, settle, window):
    """(the player's Delta, the sound server's Delta, start, end) over window seconds."""
    time.sleep(settle)
    start = time.monotonic()
    p0, s0 = threads(pid), threads(pulse_pid())
    time.sleep(window)
    p1, s1 = threads(pid), threads(pulse_pid())
    end = time.monotonic()
    return Delta(p0, p1, pid), Delta(s0, s1, pulse_pid()), start, end


def make_aac(path, seconds):
    """A 128 kbps ADTS AAC-LC file: a 440 Hz tone over pink noise, stereo 44.1 kHz, made once."""
    if os.path.exists(path):
        return path
    subprocess.run(["ffmpeg", "-v", "error", "-y",
                    "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=%d"
                    % seconds,
                    "-f", "lavfi", "-i",
                    "anoisesrc=color=pink:amplitude=0.2:sample_rate=44100:duration=%d" % seconds,
                    "-filter_complex", "amix=inputs=2,pan=stereo|c0=c0|c1=c0",
                    "-c:a", "aac", "-b:a", "128k", "-f", "adts", path + ".tmp"], check=True)
    os.replace(path + ".tmp", path)
    return path


def baseline_command(kind, url):
    if kind == "mpg123":
        return ["mpg123", "-q", "-o", "pulse", url], {}
    return (["ffplay", "-nodisp", "-autoexit", "-loglevel", "quiet", url],
            {"SDL_AUDIODRIVER": "pulse"})


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--harness", required=True)
    parser.add_argument("--mp3", required=True,
                        help="the station's MP3 (for --codec aac, its length sets the AAC's)")
    parser.add_argument("--work", required=True)
    parser.add_argument("--codec", choices=("mp3", "aac"), default="mp3")
    parser.add_argument("--baseline", choices=("auto", "mpg123", "ffplay", "none"),
                        default="auto", help="auto: mpg123 for MP3, ffplay for AAC")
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

    audio = args.mp3
    content_type = "audio/mpeg"
    rate = 16000
    baseline = args.baseline
    if args.codec == "aac":
        # As long as the MP3 (sent 8 times over like it); one metadata run is one second of it.
        seconds = round(os.path.getsize(args.mp3) / 16000)
        audio = make_aac(os.path.join(os.path.dirname(args.mp3), "bench-%ds.aac" % seconds),
                         seconds)
        content_type = "audio/aac"
        rate = round(os.path.getsize(audio) / seconds)
    if baseline == "auto":
        baseline = "mpg123" if args.codec == "mp3" else "ffplay"

    def station(name):
        return bench.start_server(here, audio, args.work, rate, loop=8,
                                  title_every=args.title_every, name=name, metaint=rate,
                                  content_type=content_type)

    # The program: playing and recording, then stopped with its window open.
    server, port, _, _, _ = station("quiet-program")
    titles_in_window = 0
    try:
        bench.write_catalog(os.path.join(cwd, "stations.db"), port, content_type)
        bench.write_settings(os.path.join(home, ".config"), music, port,
                             play_aac=args.codec == "aac")
        harness = subprocess.Popen(
            [args.harness, "play", bench.GENRE, bench.STATION, str(int(length + args.idle + 60)),
             "--stop-after", str(length), "--linger", str(args.idle + 5)],
            cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        line = harness.stdout.readline()
        while line and not line.startswith("event playing"):
            line = harness.stdout.readline()
        if not line:
            raise RuntimeError("the program did not start playing")
        program, program_server, start, end = measure_window(harness.pid, args.settle,
                                                             args.window)
        while line and not line.startswith("event stop"):
            if line.startswith("event title"):
                t = float(line.split("t=")[1].split()[0])
                titles_in_window += start <= t <= end
            line = harness.stdout.readline()
        time.sleep(2)
        before = threads(harness.pid)
        time.sleep(args.idle)
        after = threads(harness.pid)
        idle = Delta(before, after, harness.pid)
        rest = harness.stdout.read()
        harness.wait(timeout=60)
        strip = bench.summary(rest)
    finally:
        bench.stop_server(server)

    measured = None
    if baseline != "none":
        server, port, _, _, _ = station("quiet-" + baseline)
        try:
            cmd, extra_env = baseline_command(baseline, "http://127.0.0.1:%d/stream" % port)
            player = subprocess.Popen(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL, env=dict(os.environ, **extra_env))
            player_delta, player_server, _, _ = measure_window(player.pid, args.settle,
                                                               args.window)
            if player.poll() is not None:
                raise RuntimeError("%s stopped before the end of the window" % baseline)
            measured = (" ".join(cmd[:-1]), player_delta, player_server)
            player.send_signal(signal.SIGTERM)
            player.wait(timeout=10)
        finally:
            bench.stop_server(server)

    w = args.window
    p, ps = program, program_server
    print("station: %s, %d audio bytes a second; over %.0f s of steady playing (%d title%s):"
          % (content_type, rate, w, titles_in_window, "" if titles_in_window == 1 else "s"))
    print("  tunecatch: %.3f s CPU + sound server %.3f s = %.3f s (scheduler: %.4f + %.4f s); "
          "%.1f context switches/s; main thread %.0f %% of its CPU (scheduler: %.4f of %.4f s, "
          "%.1f %%)"
          % (p.cpu, ps.cpu, p.cpu + ps.cpu, p.run, ps.run, p.switches / w,
             100.0 * p.main / p.cpu if p.cpu else 0.0, p.main_run, p.run,
             100.0 * p.main_run / p.run if p.run else 0.0))
    print("    context switches/s by thread: %s"
          % ", ".join("%s %.1f" % (n, c / w)
                      for n, c in sorted(p.switches_by_name.items(), key=lambda x: -x[1])))
    print("    over the whole run: %.1f s of audio decoded, %s titles; the cover strip (%s) "
          "composed %s frames in %s paints"
          % (int(strip.get("decoded_us", "0")) / 1e6, strip.get("titles"),
             strip.get("strip_size"), strip.get("strip_frames"), strip.get("strip_paints")))
    if measured:
        name, b, bs = measured
        print("  %s: %.3f s CPU + sound server %.3f s = %.3f s (scheduler: %.4f + %.4f s); "
              "%.1f context switches/s"
              % (name, b.cpu, bs.cpu, b.cpu + bs.cpu, b.run, bs.run, b.switches / w))
        print("  ratio CPU (program + server): %.2f (scheduler: %.2f); ratio context switches: "
              "%.2f"
              % ((p.cpu + ps.cpu) / (b.cpu + bs.cpu) if b.cpu + bs.cpu else 0.0,
                 (p.run + ps.run) / (b.run + bs.run) if b.run + bs.run else 0.0,
                 p.switches / b.switches if b.switches else 0.0))
    print("stopped, window open, over %.0f s: %.2f wake-ups/s (context switches, all threads)"
          % (args.idle, idle.switches / args.idle))


if __name__ == "__main__":
    main()
