#!/usr/bin/env python3
"""Whole-process playback benchmark: receive + decode + record against `mpg123`.

Called by run.sh, which builds the programs, makes the MP3 file and starts the private
PulseAudio server (XDG_RUNTIME_DIR/PULSE_SERVER in the environment) and session bus. Each
repetition measures, in this order:

  mpg123  `mpg123 -q -w /dev/null FILE` (decode, write the PCM as WAV to /dev/null), or with
          --paced `mpg123 -q -o pulse FILE` playing it to the same null sink
  idle    the harness: start the window, list the genre's stations, quit
  play    the harness: the same, then choose the loopback station, which streams FILE (as
          fast as the socket takes it, or with --paced in real time); quit when the server
          has closed the stream. Auto Record is on: every song is written to disk.

CPU is user+sys of the process from wait4() (its own threads included, the sound server
and the station server not), peak RSS is its maximum resident set as /usr/bin/time
reports it. Two figures are compared with mpg123: median(play), the whole program with its
window, and median(play) - median(idle), without the window's start-up and shut-down.

With --paced a second phase follows, with the null sink's monitor recorded: the harness
chooses the station, presses Play/Stop after some seconds of "Playing" and quits; from the
recording come the time from choosing the station to the first sound and from Play/Stop to
silence.

The helpers here (running a measured process, the catalogue, the settings, the song file
check) are shared with soak.py and fast.py.
"""
import argparse
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

GENRE = "Indie Rock"
STATION = "Bench Loopback Station"


def measure(cmd, cwd=None, env=None, log=None, limit=600):
    """Runs cmd, killed after limit seconds; returns (cpu seconds, peak RSS in KiB, wall
    seconds, minor page faults, stdout text).

    The peak RSS comes from /usr/bin/time, which starts cmd itself: a process started straight
    from Python counts Python's own peak as its ru_maxrss (the kernel keeps the larger of the
    two across exec), so a benchmark that holds a big recording would inflate it. time's own
    few hundred KiB are the most it can add."""
    start = time.monotonic()
    out = open(log, "ab") if log else subprocess.DEVNULL
    rss_file = tempfile.NamedTemporaryFile(prefix="bench-rss-", delete=False)
    rss_file.close()
    proc = subprocess.Popen(["/usr/bin/time", "-q", "-f", "%M", "-o", rss_file.name] + cmd,
                            cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=out)
    watchdog = threading.Timer(limit, lambda: kill_measured(proc.pid))
    watchdog.start()
    stdout = proc.stdout.read().decode("utf-8", "replace")
    _, status, usage = os.wait4(proc.pid, 0)
    watchdog.cancel()
    proc.returncode = os.waitstatus_to_exitcode(status)
    wall = time.monotonic() - start
    with open(rss_file.name) as f:
        numbers = [l for l in f.read().split() if l.isdigit()]
    os.remove(rss_file.name)
    if log:
        out.close()
    if proc.returncode != 0:
        raise RuntimeError("%s exited with %d (log: %s)\n%s"
                           % (" ".join(cmd), proc.returncode, log, stdout))
    peak = int(numbers[-1]) if numbers else usage.ru_maxrss
    return usage.ru_utime + usage.ru_stime, peak, wall, usage.ru_minflt, stdout


def kill_measured(pid):
    """Kills the process that time started (and time with it)."""
    for child in subprocess.run(["pgrep", "-P", str(pid)], capture_output=True,
                                text=True).stdout.split():
        try:
            os.kill(int(child), signal.SIGKILL)
        except (ProcessLookupError, ValueError):
            pass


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


def write_catalog(path, port, content_type="audio/mpeg"):
    if os.path.exists(path):
        os.remove(path)
    sql = """
CREATE TABLE genres (id INTEGER PRIMARY KEY, genre TEXT);
CREATE TABLE stations (id INTEGER PRIMARY KEY, name TEXT, format TEXT, popularity INTEGER);
CREATE TABLE stations_genres (genre_id INTEGER, station_id INTEGER);
CREATE TABLE stations_addr (station_id INTEGER, url TEXT);
INSERT INTO genres VALUES (1, '%s');
INSERT INTO stations VALUES (1, '%s', '%s', 100);
INSERT INTO stations_genres VALUES (1, 1);
INSERT INTO stations_addr VALUES (1, 'http://127.0.0.1:%d/stream');
""" % (GENRE, STATION, content_type, port)
    subprocess.run(["sqlite3", path], input=sql.encode(), check=True)


def write_settings(config_home, music, port, cover_url=None, play_aac=False):
    folder = os.path.join(config_home, "Brightfen")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Tunecatch.conf"), "w") as f:
        # Every song is kept whatever its length, so the recorded bytes can be checked; the
        # station is not connected again when its server closes, so the run ends; the
        # directory service is the loopback station's server, the cover search that server
        # too (it answers 404) unless a cover service is given. AAC stations play only with
        # PlayAac on.
        f.write("[Options]\nAutoRecord=true\nDirectory=%s/\nSkipLength=0\nReconnect=false\n"
                "PlayAac=%s\n\n"
                "[Services]\nDirectoryUrl=http://127.0.0.1:%d\n"
                "ImageSearchUrl=%s\nCoverSources=imagesearch\n"
                % (music, "true" if play_aac else "false", port,
                   cover_url or "http://127.0.0.1:%d" % port))


def harness_env(home):
    """The harness's environment: offscreen, and every user folder inside the private home."""
    return dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=home,
                XDG_CONFIG_HOME=os.path.join(home, ".config"),
                XDG_DATA_HOME=os.path.join(home, ".local/share"),
                XDG_CACHE_HOME=os.path.join(home, ".cache"))


def song_files(music):
    """The song files in the order they were announced: the audio before the first title
    ("untitled.mp3"), then by the song number in the title."""
    numbered = []
    for name in os.listdir(music):
        if not name.endswith(".mp3"):
            continue
        if name == "untitled.mp3":
            numbered.append((0, name))
            continue
        match = re.match(r"Bench Artist (\d+) - Song \d+ ", name)
        numbered.append((int(match.group(1)) if match else 10 ** 9, name))
    return [name for _, name in sorted(numbered)]


def check_files(music, songs):
    """Compares the song files with what the station sent, byte for byte. Returns a list of
    problems (empty when every file is exact)."""
    names = song_files(music)
    problems = []
    if len(names) != len(songs):
        problems.append("%d song files, expected %d" % (len(names), len(songs)))
    for name, (title, data) in zip(names, songs):
        expected_prefix = "untitled" if title is None else title + " "
        if not name.startswith(expected_prefix):
            problems.append("%s: expected a file for %r" % (name, title or "untitled"))
            continue
        with open(os.path.join(music, name), "rb") as f:
            got = f.read()
        if got != data:
            problems.append("%s: %d bytes, expected %d%s" % (
                name, len(got), len(data),
                "" if len(got) != len(data) else " (same length, other bytes)"))
    return problems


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


def start_server(here, mp3, work, rate, title_every=60, loop=1, name="server", once=False,
                 metaint=None, content_type=None, burst=0):
    """Starts serve.py on mp3 (any audio file: content_type names its kind, audio/mpeg when
    not given)."""
    port_file = os.path.join(work, name + ".port")
    if os.path.exists(port_file):
        os.remove(port_file)
    server = subprocess.Popen([sys.executable, os.path.join(here, "serve.py"), mp3,
                               "--port-file", port_file, "--rate", str(rate),
                               "--title-every", str(title_every), "--loop", str(loop)]
                              + (["--once"] if once else [])
                              + (["--metaint", str(metaint)] if metaint else [])
                              + (["--content-type", content_type] if content_type else [])
                              + (["--burst", str(burst)] if burst else []),
                              stdout=subprocess.DEVNULL,
                              stderr=open(os.path.join(work, name + ".log"), "wb"))
    deadline = time.monotonic() + 60
    while not os.path.exists(port_file):
        if server.poll() is not None or time.monotonic() > deadline:
            server.kill()
            raise RuntimeError("the loopback station did not start; see %s.log" % name)
        time.sleep(0.05)
    port, size, sent_bytes, titles = map(int, open(port_file).read().split())
    return server, port, size, sent_bytes, titles


def stop_server(server):
    server.send_signal(signal.SIGTERM)
    try:
        server.wait(timeout=10)
    except subprocess.TimeoutExpired:
        server.kill()
        server.wait()


def events(stdout):
    """The harness's "event NAME t=T ..." lines as a list of (name, time, fields)."""
    found = []
    for line in stdout.splitlines():
        parts = line.split()
        if len(parts) < 3 or parts[0] != "event":
            continue
        fields = dict(p.partition("=")[::2] for p in parts[2:])
        found.append((parts[1], float(fields.get("t", "nan")), fields))
    return found


def event_time(found, name):
    return next((t for n, t, _ in found if n == name), None)


def median(values):
    return statistics.median(values)


def stop_latencies(harness, cwd, env, logs, repetitions, stop_after, timeout):
    """The Play/Stop phase: per repetition the time from choosing the station to the first
    sound on the null sink and from pressing Play/Stop to the last."""
    import capture

    rec = capture.MonitorCapture()
    rec.start()
    results = []
    try:
        for rep in range(1, repetitions + 1):
            cpu, rss, wall, faults, out = measure(
                [harness, "play", GENRE, STATION, str(timeout), "--stop-after", str(stop_after)],
                cwd=cwd, env=env, log=os.path.join(logs, "stop-%d.log" % rep), limit=timeout + 60)
            found = events(out)
            results.append((event_time(found, "choose"), event_time(found, "stop")))
            time.sleep(1.0)  # the silence after the stop reaches the capture
    finally:
        rec.stop()
    left, ends = rec.recording()
    rows = []
    for chosen, stopped in results:
        if chosen is None or stopped is None:
            rows.append(None)
            continue
        begin = capture.first_frame_after(ends, chosen)
        limit = capture.first_frame_after(ends, stopped + 3.0)
        span = capture.audible_span(left, begin, limit)
        if span is None:
            rows.append(None)
            continue
        first = capture.frame_time(ends, span[0])
        last = capture.frame_time(ends, span[1])
        rows.append((first - chosen, last - stopped))
    return rows


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--harness", required=True)
    parser.add_argument("--mp3", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--minutes", type=float, required=True)
    parser.add_argument("--repetitions", type=int, default=3)
    parser.add_argument("--paced", action="store_true",
                        help="send the station in real time and compare with mpg123 playing "
                             "the file to the same sound server; then time Play/Stop")
    parser.add_argument("--stop-after", type=float, default=10.0,
                        help="seconds of play before Play/Stop in the --paced stop phase")
    args = parser.parse_args()

    here = os.path.dirname(os.path.abspath(__file__))
    sys.path.insert(0, here)
    import serve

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
    songs = serve.expected_songs(serve.load_audio(args.mp3, 1), 16000, 60)
    if args.paced:
        baseline = ["mpg123", "-q", "-o", "pulse", args.mp3]
    else:
        baseline = ["mpg123", "-q", "-w", "/dev/null", args.mp3]
    latencies = []
    try:
        write_catalog(os.path.join(cwd, "stations.db"), port)
        write_settings(config, music, port)
        env = harness_env(home)
        # Decoding may run ahead of the real-time sink, or be held to it; allow ample time
        # for a slow machine either way.
        timeout = int(120 + args.minutes * 60 * 1.5)

        rows = {"mpg123": [], "idle": [], "play": []}
        details = []
        for rep in range(1, args.repetitions + 1):
            cpu, rss, wall, faults, _ = measure(baseline,
                                                log=os.path.join(logs, "mpg123.log"),
                                                limit=timeout)
            rows["mpg123"].append((cpu, rss, wall, faults))

            cpu, rss, wall, faults, out = measure([args.harness, "idle", GENRE], cwd=cwd,
                                                  env=env, limit=120,
                                                  log=os.path.join(logs, "idle-%d.log" % rep))
            rows["idle"].append((cpu, rss, wall, faults))
            clear(music)

            cpu, rss, wall, faults, out = measure(
                [args.harness, "play", GENRE, STATION, str(timeout)], cwd=cwd, env=env,
                log=os.path.join(logs, "play-%d.log" % rep), limit=timeout + 60)
            rows["play"].append((cpu, rss, wall, faults))
            fields = summary(out)
            got, files = recorded_bytes(music)
            problems = check_files(music, songs)
            if problems:
                raise RuntimeError("repetition %d: the song files differ from what was sent:\n  %s"
                                   % (rep, "\n  ".join(problems[:10])))
            queued = int(fields.get("queued_pcm_bytes", "-1"))
            played = int(fields.get("decoded_us", "-1"))
            decoded = played / 1e6
            if decoded < 0.95 * expected / 16000.0:
                raise RuntimeError("repetition %d: only %.1f s of audio decoded, expected %.1f s"
                                   % (rep, decoded, expected / 16000.0))
            details.append((rep, fields.get("status"), got, files, queued, played))
            clear(music)
            print("repetition %d: mpg123 %.3f s, idle %.3f s, play %.3f s CPU"
                  % (rep, rows["mpg123"][-1][0], rows["idle"][-1][0], cpu), flush=True)

        if args.paced:
            latencies = stop_latencies(args.harness, cwd, env, logs, args.repetitions,
                                       args.stop_after, timeout)
            clear(music)
    finally:
        stop_server(server)

    med = {k: tuple(median([r[i] for r in v]) for i in range(4)) for k, v in rows.items()}
    net = med["play"][0] - med["idle"][0]
    ratio = net / med["mpg123"][0]
    whole = med["play"][0] / med["mpg123"][0]
    audio_seconds = expected / 16000.0
    goal = 0.9 if args.paced else 1.25

    print()
    print("MP3: %s, %d bytes, %.1f min at 128 kbps; %d bytes sent in whole 16000-byte runs, "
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
        print("  repetition %d: status \"%s\", %d bytes in %d song files, byte-exact; PCM "
              "queued at end %.1f s, played %.1f s" % (rep, status, got, files,
                                                      queued / 176400.0, played / 1e6))
    print("RATIO tunecatch/mpg123 = %.2f without start-up (goal <= %.2f): %s"
          % (ratio, goal, "met" if ratio <= goal else "MISSED"))
    print("RATIO whole program (window, start-up and shut-down included)/mpg123 = %.2f: %s"
          % (whole, "met" if whole <= goal else "MISSED"))
    print("per audio minute: tunecatch %.1f ms, mpg123 %.1f ms CPU"
          % (net * 60000.0 / audio_seconds, med["mpg123"][0] * 60000.0 / audio_seconds))
    if args.paced:
        print("Play/Stop on the null sink's monitor (%d runs, Play/Stop after %.0f s of "
              "\"Playing\"; times good to about 20 ms, the capture's latency):"
              % (len(latencies), args.stop_after))
        good = [r for r in latencies if r is not None]
        for i, r in enumerate(latencies, 1):
            if r is None:
                print("  run %d: no sound recorded" % i)
            else:
                print("  run %d: station chosen -> first sound %.0f ms; Play/Stop -> silence "
                      "%.0f ms" % (i, r[0] * 1000, r[1] * 1000))
        if good:
            print("STOP to silence: median %.0f ms (max %.0f ms); choose to sound: median %.0f ms"
                  % (median([r[1] for r in good]) * 1000, max(r[1] for r in good) * 1000,
                     median([r[0] for r in good]) * 1000))
        if len(good) < len(latencies):
            print("STOP phase: %d of %d runs gave no sound" % (len(latencies) - len(good),
                                                               len(latencies)))
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
