#!/usr/bin/python3
"""Peak memory of the window and of tunecatch-record, and where it goes.

window: the real program (app/tunecatch) in an X display of its own (Xvfb), a private HOME,
settings and music folder, a generated catalogue of --catalogue stations (30,000 by default)
and a loopback MP3 station (bench/playback/serve.py, a process of its own, so its memory is
not counted) paced at 128 kbps with a new title every --title-every seconds. The genre
"Misc" is chosen by typing, the first station by Tab, as a user does with the keyboard; every
song is recorded (Options/AutoRecord). After --seconds of playing the program's VmHWM (peak
RSS), /proc/PID/smaps_rollup and the resident pages of each mapping are read.

record: tunecatch-record with the user's default options (tags, frame cuts) on N paced
128 kbps loopback stations (bench/engine/run.py's stations, served by this Python process,
not by the one measured), a title every 8 s, for --seconds; the same figures.

Usage: bench/memory/memory.py window|record --build BUILD [--seconds 60] [--stations 1,10,50]
       [--wrap "heaptrack -o FILE"]   (run.sh sets up the sound server, bus and display)
"""

import argparse
import asyncio
import html
import importlib.util
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def load(name, path):
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def status_kib(pid, key):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith(key + ":"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def rollup(pid):
    """smaps_rollup's fields in KiB."""
    out = {}
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            m = re.match(r"(\w+):\s+(\d+) kB", line)
            if m:
                out[m.group(1)] = int(m.group(2))
    return out


def mappings(pid):
    """Resident KiB by mapping name (a file's base name, [heap], [stack], or "[anon]" for
    anonymous mappings: malloc arenas, thread stacks, Qt's and the X server's buffers)."""
    totals = {}
    name = None
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            fields = line.split()
            if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
                name = os.path.basename(fields[5]) if len(fields) > 5 else "[anon]"
                if name.startswith("[stack:"):
                    name = "[stack]"
                totals.setdefault(name, [0, 0])
            elif fields[0] == "Rss:":
                totals[name][0] += int(fields[1])
            elif fields[0] == "Anonymous:":
                totals[name][1] += int(fields[1])
    return totals


def threads(pid):
    try:
        return len(os.listdir(f"/proc/{pid}/task"))
    except OSError:
        return 0


def thread_names(pid):
    """The threads' names (comm) with how many bear each, largest count first."""
    names = {}
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/comm") as f:
                name = f.read().strip()
            names[name] = names.get(name, 0) + 1
    except OSError:
        pass
    return sorted(names.items(), key=lambda kv: (-kv[1], kv[0]))


def anonymous_mappings(pid, count):
    """The COUNT largest anonymous mappings by resident KiB: (resident, size) pairs. A thread's
    stack is one of 8 MiB with a guard page before it, a malloc arena one of up to 64 MiB, a
    large allocation (an image, a sound buffer) one of its own size."""
    rows = []
    size = None
    anonymous = False
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            fields = line.split()
            if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
                start, end = (int(x, 16) for x in fields[0].split("-"))
                size = (end - start) // 1024
                anonymous = len(fields) <= 5
            elif fields[0] == "Rss:" and anonymous:
                rows.append((int(fields[1]), size))
    return sorted(rows, reverse=True)[:count]


def report(label, pid, hwm, top):
    r = rollup(pid)
    print(f"{label}: peak RSS {hwm / 1024:.1f} MiB; now RSS {r.get('Rss', 0) / 1024:.1f} MiB "
          f"(anonymous {r.get('Anonymous', 0) / 1024:.1f}, file-backed "
          f"{(r.get('Rss', 0) - r.get('Anonymous', 0)) / 1024:.1f}), PSS "
          f"{r.get('Pss', 0) / 1024:.1f} MiB; {threads(pid)} threads", flush=True)
    if top:
        rows = sorted(mappings(pid).items(), key=lambda kv: -kv[1][0])[:top]
        for name, (rss, anon) in rows:
            print(f"    {rss / 1024:7.2f} MiB  (anon {anon / 1024:6.2f})  {name}")
        print("  threads: " + ", ".join(f"{n} x{c}" if c > 1 else n
                                        for n, c in thread_names(pid)))
        print("  largest anonymous mappings (resident / size, KiB): " +
              ", ".join(f"{r}/{z}" for r, z in anonymous_mappings(pid, 12)))
    return hwm


def watch(pid, seconds, alive=lambda: True):
    """Polls VmHWM every 0.1 s for SECONDS; returns the last value seen."""
    end = time.monotonic() + seconds
    hwm = 0
    while time.monotonic() < end and alive():
        hwm = max(hwm, status_kib(pid, "VmHWM"))
        time.sleep(0.1)
    return max(hwm, status_kib(pid, "VmHWM"))


def program_pid(root, program, timeout=20):
    """The process running PROGRAM: ROOT itself or, under a wrapper (heaptrack, valgrind),
    the descendant of ROOT that runs it."""
    program = os.path.realpath(program)
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        parents = {}
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as f:
                    parents[int(entry)] = int(f.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                pass
        for pid in sorted(parents):
            up = pid
            while up in parents and up != root and up > 1:
                up = parents[up]
            if up != root:
                continue
            try:
                exe = os.path.realpath(f"/proc/{pid}/exe")
                with open(f"/proc/{pid}/cmdline", "rb") as f:
                    argv = f.read().split(b"\0")
            except OSError:
                continue
            if exe == program or (argv and os.path.realpath(argv[0].decode()) == program
                                  and "valgrind" in exe):
                return pid
        time.sleep(0.1)
    sys.exit(f"memory.py: no process runs {program}")


# ------------------------------------------------------------------------------ window


def leaf_genres():
    with open(os.path.join(ROOT, "resources", "genres.xml"), encoding="utf-8") as f:
        names = [html.unescape(n) for n in re.findall(r'<genre name="([^"]+)"></genre>', f.read())]
    return [n for n in names if n != "Misc"] or ["Pop"]


def make_catalogue(build, work, count, port):
    """A catalogue of COUNT stations over every genre of the tree, like the real one in shape
    (names, several genres, two addresses); the bench station heads Misc."""
    genres = leaf_genres()
    csv = os.path.join(work, "stations.csv")
    with open(csv, "w", encoding="utf-8") as f:
        f.write("id,name,format,popularity,genres,urls\n")
        f.write(f"1,Memory bench station,audio/mpeg,1000000,Misc,"
                f"http://127.0.0.1:{port}/stream\n")
        for i in range(2, count + 1):
            g1 = genres[i % len(genres)]
            g2 = genres[(i * 7) % len(genres)]
            fmt = "audio/aac" if i % 5 == 0 else "audio/mpeg"
            # Addresses on a loopback port nothing listens on: never contacted by this run.
            f.write(f"{i},Station {i:05d} {g1} Radio,{fmt},{(i * 7919) % 5000},{g1};{g2},"
                    f"http://127.0.0.1:9/s{i} http://127.0.0.1:9/t{i}\n")
    db = os.path.join(work, "stations.db")
    tool = os.path.join(build, "tools", "tunecatch-catalog", "tunecatch-catalog")
    subprocess.run([tool, "-q", "-o", db, csv], check=True)
    return db


def make_mp3(path, seconds):
    if os.path.exists(path):
        return path
    wav = path + ".wav"
    subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", wav, "synth",
                    str(seconds), "sine", "200-2000", "pinknoise", "vol", "0.5"], check=True)
    subprocess.run(["lame", "--quiet", "-b", "128", "--cbr", wav, path], check=True)
    os.remove(wav)
    return path


def xdo(display, *args):
    return subprocess.run(["timeout", "15", "xdotool", *args], env=dict(os.environ,
                          DISPLAY=display), capture_output=True, text=True)


def sink_inputs():
    out = subprocess.run(["pactl", "list", "short", "sink-inputs"], capture_output=True,
                         text=True).stdout
    return len(out.strip().splitlines())


def window_env(home, display):
    """A Qt program's environment on the benchmark's display with a private HOME and XDG
    folders under it, English texts, no accessibility bridge and no debug output asked for."""
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local/share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"), QT_QPA_PLATFORM="xcb",
               DISPLAY=display, LANG="C.UTF-8", LC_ALL="C.UTF-8", LANGUAGE="",
               QT_ACCESSIBILITY="0")
    env.pop("QT_LOGGING_RULES", None)
    return env


def run_floor(args):
    """The bare Qt Widgets window (bench_memory_floor) in the same display and session, for
    --floor-seconds: what any window of Qt 6 costs here before a program does anything."""
    program = os.path.join(args.build, "bench", "memory", "bench_memory_floor")
    if not os.path.exists(program):
        print("floor: bench_memory_floor is not built in this build; skipped", flush=True)
        return
    home = tempfile.mkdtemp(prefix="tunecatch-bench-floor.")
    floor = subprocess.Popen([program], env=window_env(home, args.display), stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wid = xdo(args.display, "search", "--sync", "--onlyvisible", "--pid",
                  str(floor.pid)).stdout.split()
        if not wid:
            sys.exit("memory.py: the floor window did not show")
        hwm = watch(floor.pid, args.floor_seconds, lambda: floor.poll() is None)
        report(f"floor: a bare Qt Widgets window of the same size, {args.floor_seconds} s",
               floor.pid, hwm, min(args.top, 10))
    finally:
        floor.terminate()
        try:
            floor.wait(timeout=10)
        except subprocess.TimeoutExpired:
            floor.kill()
        shutil.rmtree(home, ignore_errors=True)


def run_window(args):
    work = tempfile.mkdtemp(prefix="tunecatch-bench-memory.")
    os.chmod(work, 0o711)
    server = app = None
    try:
        mp3 = make_mp3(os.path.join(args.media, "memory-bench.mp3"), args.seconds + 60)
        port_file = os.path.join(work, "port")
        server = subprocess.Popen([sys.executable, os.path.join(ROOT, "bench/playback/serve.py"),
                                   mp3, "--port-file", port_file, "--rate", "16000",
                                   "--title-every", str(args.title_every)],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(port_file):
                break
            time.sleep(0.1)
        port = int(open(port_file).read().split()[0])
        home = os.path.join(work, "home")
        config = os.path.join(home, ".config")
        music = os.path.join(work, "music")
        cwd = os.path.join(work, "app")
        for d in (os.path.join(config, "Brightfen"), music, cwd):
            os.makedirs(d)
        started = time.monotonic()
        make_catalogue(args.build, cwd, args.catalogue, port)
        print(f"catalogue of {args.catalogue} stations made in "
              f"{time.monotonic() - started:.1f} s", flush=True)
        with open(os.path.join(config, "Brightfen", "Tunecatch.conf"), "w") as f:
            f.write(f"[Options]\nAutoRecord=true\nDirectory={music}/\nSkipLength=0\n\n"
                    f"[Services]\nDirectoryUrl=http://127.0.0.1:{port}\n"
                    f"ImageSearchUrl=http://127.0.0.1:{port}\nCoverSources=imagesearch\n")
        env = window_env(home, args.display)
        program = os.path.join(args.build, "app", "tunecatch")
        cmd = shlex.split(args.wrap) + [program] if args.wrap else [program]
        app = subprocess.Popen(cmd, cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        pid = program_pid(app.pid, program)
        wid = xdo(args.display, "search", "--sync", "--onlyvisible", "--pid", str(pid)).stdout
        wid = wid.split()[0] if wid.split() else ""
        if not wid:
            sys.exit("memory.py: the window did not show")
        xdo(args.display, "windowfocus", "--sync", wid)
        time.sleep(0.5)
        xdo(args.display, "type", "--delay", "120", "misc")
        time.sleep(0.5)
        xdo(args.display, "key", "Tab")
        deadline = time.monotonic() + 20
        while sink_inputs() == 0 and time.monotonic() < deadline:
            time.sleep(0.1)
        if sink_inputs() == 0:
            sys.exit("memory.py: the station did not play (no sink input)")
        playing = time.monotonic()
        hwm = watch(pid, args.seconds, lambda: app.poll() is None)
        files = [n for n in os.listdir(music)] if os.path.isdir(music) else []
        songs = sum(len(fs) for _, _, fs in os.walk(music))
        report(f"window, {args.catalogue} stations, {time.monotonic() - playing:.0f} s playing "
               f"and recording ({songs} song files)", pid, hwm, args.top)
        if songs < 2:
            sys.exit(f"memory.py: too few song files ({files})")
    finally:
        for p in (app, server):
            if p and p.poll() is None:
                p.send_signal(signal.SIGTERM)
                try:
                    p.wait(timeout=20)
                except subprocess.TimeoutExpired:
                    p.kill()
        if args.keep:
            print(f"memory.py: files kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


# ------------------------------------------------------------------------------ record


async def record_once(args, engine, audio, stations, work):
    music = tempfile.mkdtemp(dir=work, prefix="music.")
    home = tempfile.mkdtemp(dir=work, prefix="home.")
    station_list = [engine.Station(i + 1, audio, 8) for i in range(stations)]
    servers = []
    for st in station_list:
        servers.append(await asyncio.start_server(
            lambda r, w, st=st: st.serve(r, w, 0.1), "127.0.0.1", 0))
    urls = [f"http://127.0.0.1:{s.sockets[0].getsockname()[1]}/" for s in servers]
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
               LANG="C.UTF-8", LC_ALL="C.UTF-8")
    env.pop("QT_LOGGING_RULES", None)
    tool = os.path.join(args.build, "record", "tunecatch-record")
    cmd = (shlex.split(args.wrap) if args.wrap else []) + [
        tool, "--folder", music, "--min-length", "5", "--duration", str(args.seconds + 5)] + urls
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    loop = asyncio.get_running_loop()
    pid = await loop.run_in_executor(None, program_pid, proc.pid, tool)
    hwm = await loop.run_in_executor(None, watch, pid, args.seconds, lambda: proc.poll() is None)
    songs = sum(len(fs) for _, _, fs in os.walk(music))
    if proc.poll() is None:
        report(f"tunecatch-record, {stations} station(s), {args.seconds} s ({songs} song files)",
               pid, hwm, args.top if stations == 1 or args.top_all else 0)
    waiting = loop.run_in_executor(None, proc.wait)
    await waiting
    err = proc.stderr.read().decode(errors="replace")
    for server in servers:
        server.close()
    shutil.rmtree(music, ignore_errors=True)
    shutil.rmtree(home, ignore_errors=True)
    if songs < stations:
        print(f"memory.py: only {songs} song files for {stations} stations\n{err[-2000:]}")
        return None
    return hwm


def run_record(args):
    engine = load("engine_bench", os.path.join(ROOT, "bench/engine/run.py"))
    work = tempfile.mkdtemp(prefix="tunecatch-bench-memory.")
    try:
        audio = engine.make_audio(work)
        peaks = {}
        for n in args.stations:
            peaks[n] = asyncio.run(record_once(args, engine, audio, n, work))
            if peaks[n] is None:
                sys.exit(1)
        counts = sorted(peaks)
        if len(counts) > 1:
            one = peaks[counts[0]]
            for n in counts[1:]:
                print(f"peak RSS {counts[0]} -> {n} stations: "
                      f"{(peaks[n] - one) / 1024 / (n - counts[0]):+.3f} MiB per added station")
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("what", choices=["window", "record"])
    ap.add_argument("--build", required=True)
    ap.add_argument("--seconds", type=int, default=60)
    ap.add_argument("--catalogue", type=int, default=30000)
    ap.add_argument("--title-every", type=int, default=10,
                    help="seconds between titles of the window's station")
    ap.add_argument("--stations", default="1,10,50")
    ap.add_argument("--display", default=os.environ.get("DISPLAY", ""))
    ap.add_argument("--media", default=tempfile.gettempdir())
    ap.add_argument("--wrap", default="", help="a command the program runs under")
    ap.add_argument("--top", type=int, default=14, help="mappings listed by resident size")
    ap.add_argument("--top-all", action="store_true", help="list mappings for every count")
    ap.add_argument("--keep", action="store_true")
    ap.add_argument("--floor-seconds", type=int, default=10,
                    help="how long the bare Qt window runs before the window (0: not at all)")
    args = ap.parse_args()
    args.stations = [int(x) for x in args.stations.split(",")]
    if args.what == "window":
        if args.floor_seconds > 0:
            run_floor(args)
        run_window(args)
    else:
        run_record(args)


if __name__ == "__main__":
    main()
