#!/usr/bin/env python3
"""Whole-process playback benchmark: receive + decode + record against `mpg123`.

Called by run.sh, which builds the programs, makes the MP3 file and starts the private
PulseAudio server (XDG_RUNTIME_DIR/PULSE_SERVER in the environment). Each repetition
measures, in this order:

  mpg123  `mpg123 -q -w /dev/null FILE`: decode the file, write the PCM as WAV to /dev/null
  idle    the harness: start the window, list the genre's stations, quit
  play    the harness: the same, then choose the loopback station, which streams FILE as
          fast as the socket takes it; quit when the server has closed the stream

CPU is user+sys of the process from wait4() (its own threads included, the sound server
and the station server not), peak RSS is ru_maxrss. The figure compared with mpg123 is
median(play) - median(idle): the CPU of receiving, decoding, recording and feeding the
audio output, without the window's start-up and shut-down.
"""
import argparse
import os
import signal
import statistics
import subprocess
import sys
import threading
import time

GENRE = "Indie Rock"
STATION = "Bench Loopback Station"


def measure(cmd, cwd=None, env=None, log=None, limit=600):
    """Runs cmd, killed after limit seconds; returns (cpu seconds, peak RSS in KiB, wall
    seconds, minor page faults, stdout text)."""
    start = time.monotonic()
    out = open(log, "ab") if log else subprocess.DEVNULL
    proc = subprocess.Popen(cmd, cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=out)
    watchdog = threading.Timer(limit, proc.kill)
    watchdog.start()
    stdout = proc.stdout.read().decode("utf-8", "replace")
    _, status, usage = os.wait4(proc.pid, 0)
    watchdog.cancel()
    proc.returncode = os.waitstatus_to_exitcode(status)
    wall = time.monotonic() - start
    if log:
        out.close()
    if proc.returncode != 0:
        raise RuntimeError("%s exited with %d (log: %s)\n%s"
                           % (" ".join(cmd), proc.returncode, log, stdout))
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss, wall, usage.ru_minflt, stdout


def summary(stdout):
    """The harness's last line as a dict."""
    lines = [l for l in stdout.splitlines() if l.startswith("harness:")]
    if not lines:
        raise RuntimeError("harness printed no summary:\n" + stdout)
    fields = {}
    for item in lines[-1].split()[1:]:
        key, _, value = item.partition("=")
        fields[key] = value
    return fields


def write_catalog(path, port):
    if os.path.exists(path):
        os.remove(path)
    sql = """
CREATE TABLE genres (id INTEGER PRIMARY KEY, genre TEXT);
CREATE TABLE stations (id INTEGER PRIMARY KEY, name TEXT, format TEXT, popularity INTEGER);
CREATE TABLE stations_genres (genre_id INTEGER, station_id INTEGER);
CREATE TABLE stations_addr (station_id INTEGER, url TEXT);
INSERT INTO genres VALUES (1, '%s');
INSERT INTO stations VALUES (1, '%s', 'audio/mpeg', 100);
INSERT INTO stations_genres VALUES (1, 1);
INSERT INTO stations_addr VALUES (1, 'http://127.0.0.1:%d/stream');
""" % (GENRE, STATION, port)
    subprocess.run(["sqlite3", path], input=sql.encode(), check=True)


def write_settings(config_home, music, port):
    folder = os.path.join(config_home, "Brightfen")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Tunecatch.conf"), "w") as f:
        # Every song is kept whatever its length, so the recorded bytes can be counted; the
        # directory and cover search services are the loopback server (it answers 404).
        f.write("[Options]\nAutoRecord=true\nDirectory=%s/\nSkipLength=0\n\n"
                "[Services]\nDirectoryUrl=http://127.0.0.1:%d\n"
                "ImageSearchUrl=http://127.0.0.1:%d\n" % (music, port, port))


def recorded_bytes(music):
    total = 0
    files = 0
    for name in os.listdir(music):
        if name.endswith(".mp3"):
            total += os.path.getsize(os.path.join(music, name))
            files += 1
    return total, files


def clear(folder):
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))


def start_server(here, mp3, work, rate):
    port_file = os.path.join(work, "server.port")
    server = subprocess.Popen([sys.executable, os.path.join(here, "serve.py"), mp3,
                               "--port-file", port_file, "--rate", str(rate)],
                              stdout=subprocess.DEVNULL,
                              stderr=open(os.path.join(work, "server.log"), "wb"))
    deadline = time.monotonic() + 60
    while not os.path.exists(port_file):
        if server.poll() is not None or time.monotonic() > deadline:
            server.kill()
            raise RuntimeError("the loopback station did not start; see server.log")
        time.sleep(0.05)
    port, size, full_runs_bytes, titles = map(int, open(port_file).read().split())
    return server, port, size, full_runs_bytes, titles


def median(values):
    return statistics.median(values)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--harness", required=True)
    parser.add_argument("--mp3", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--minutes", type=float, required=True)
    parser.add_argument("--repetitions", type=int, default=3)
    parser.add_argument("--paced", action="store_true",
                        help="send the station in real time and compare with mpg123 playing "
                             "the file to the same sound server")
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

    server, port, size, expected, titles = start_server(here, args.mp3, work,
                                                        16000 if args.paced else 0)
    if args.paced:
        baseline = ["mpg123", "-q", "-o", "pulse", args.mp3]
    else:
        baseline = ["mpg123", "-q", "-w", "/dev/null", args.mp3]
    try:
        write_catalog(os.path.join(cwd, "stations.db"), port)
        write_settings(config, music, port)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=home,
                   XDG_CONFIG_HOME=config, XDG_DATA_HOME=os.path.join(home, ".local/share"))
        # Decoding runs ahead of the real-time sink; allow ample time for a slow machine.
        timeout = str(int(120 + args.minutes * 60))

        rows = {"mpg123": [], "idle": [], "play": []}
        details = []
        for rep in range(1, args.repetitions + 1):
            cpu, rss, wall, faults, _ = measure(baseline,
                                                log=os.path.join(logs, "mpg123.log"),
                                                limit=int(timeout))
            rows["mpg123"].append((cpu, rss, wall, faults))

            cpu, rss, wall, faults, out = measure([args.harness, "idle", GENRE], cwd=cwd,
                                                  env=env, limit=120,
                                                  log=os.path.join(logs, "idle-%d.log" % rep))
            rows["idle"].append((cpu, rss, wall, faults))
            clear(music)

            cpu, rss, wall, faults, out = measure(
                [args.harness, "play", GENRE, STATION, timeout], cwd=cwd, env=env,
                log=os.path.join(logs, "play-%d.log" % rep), limit=int(timeout) + 60)
            rows["play"].append((cpu, rss, wall, faults))
            fields = summary(out)
            got, files = recorded_bytes(music)
            if got != expected:
                raise RuntimeError("repetition %d recorded %d bytes in %d files, expected %d"
                                   % (rep, got, files, expected))
            queued = int(fields.get("queued_pcm_bytes", "-1"))
            played = int(fields.get("played_us", "-1"))
            # Decoding runs ahead of the sink, so nearly all of the audio must be waiting in
            # the output device (or played) when the stream ends: proof that it was decoded.
            decoded = queued / 176400.0 + played / 1e6
            if decoded < 0.95 * expected / 16000.0:
                raise RuntimeError("repetition %d: only %.1f s of audio decoded, expected %.1f s"
                                   % (rep, decoded, expected / 16000.0))
            details.append((rep, fields.get("status"), got, files, queued, played))
            clear(music)
            print("repetition %d: mpg123 %.3f s, idle %.3f s, play %.3f s CPU"
                  % (rep, rows["mpg123"][-1][0], rows["idle"][-1][0], cpu), flush=True)
    finally:
        server.send_signal(signal.SIGTERM)
        try:
            server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()

    med = {k: tuple(median([r[i] for r in v]) for i in range(4)) for k, v in rows.items()}
    net = med["play"][0] - med["idle"][0]
    ratio = net / med["mpg123"][0]
    audio_seconds = expected / 16000.0

    print()
    print("MP3: %s, %d bytes, %.1f min at 128 kbps; %d bytes in full 16000-byte runs, "
          "%d titles" % (os.path.basename(args.mp3), size, args.minutes, expected, titles))
    print("%d repetitions, medians:" % args.repetitions)
    print("  %-34s %9s %9s %12s %12s" % ("", "CPU s", "wall s", "peak RSS", "page faults"))
    print("  delivery: %s" % ("real time (16000 audio bytes/s)" if args.paced
                              else "as fast as the socket takes it"))
    for key, label in (("mpg123", " ".join(baseline[:-1])),
                       ("idle", "tunecatch harness, start+quit"),
                       ("play", "tunecatch harness, play stream")):
        cpu, rss, wall, faults = med[key]
        print("  %-34s %9.3f %9.3f %8.1f MiB %12d" % (label, cpu, wall, rss / 1024.0, faults))
    print("  tunecatch receive+decode+record (play - idle): %.3f s CPU" % net)
    for rep, status, got, files, queued, played in details:
        print("  repetition %d: status \"%s\", recorded %d bytes in %d files, PCM queued at "
              "end %.1f s, played %.1f s" % (rep, status, got, files, queued / 176400.0,
                                             played / 1e6))
    print("RATIO tunecatch/mpg123 = %.2f (goal <= 1.25): %s"
          % (ratio, "met" if ratio <= 1.25 else "MISSED"))
    print("per audio minute: tunecatch %.1f ms, mpg123 %.1f ms CPU"
          % (net * 60000.0 / audio_seconds, med["mpg123"][0] * 60000.0 / audio_seconds))
    return 0


if __name__ == "__main__":
    sys.exit(main())
