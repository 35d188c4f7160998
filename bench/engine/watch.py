#!/usr/bin/python3
"""Many stations watched for a wishlist from one tunecatch-record: CPU, memory, the files.

The stations are run.py's (127.0.0.1, one port each, a looped 128 kbps MP3, icy-metaint
16000), with a new title every SONG seconds (20 by default). A wishlist file names one title
in 50 ("Bench Station 07 - Song 0001", chosen by station and song number), and one
`tunecatch-record --wishlist FILE` watches them all for DURATION seconds. Its CPU (utime +
stime from wait4) and peak RSS (VmHWM, read every 0.1 s) are measured, and then the music
folder: every wished song that ended before the stop must be there, byte for byte the audio
between its title and the next; no other file may be there, not even a hidden partial one.
With --also-one the same runs with one station, for the memory per added station.

Usage: bench/engine/watch.py BUILD_DIR [--stations 200] [--duration 90] [--song 20]
                             [--one-in 50] [--also-one]
Exits 1 when a file is missing, wrong or not wished.
"""

import argparse
import asyncio
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import run as base  # noqa: E402  (the stations and the audio of the many-stations run)


def wished(station, song, one_in):
    return (station * 7 + song) % one_in == 0


def check(stations, music, one_in):
    """Problems; (wished songs kept, wished songs that ended)."""
    problems = []
    kept = ended = 0
    expected = set()
    for st in stations:
        folder = os.path.join(music, st.name)
        files = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
        for i, (start, title) in enumerate(st.titles):
            song = i + 1
            if not wished(st.index, song, one_in) or i + 1 >= len(st.titles):
                continue  # not wished, or in progress at the stop
            end = st.titles[i + 1][0]
            ended += 1
            names = [n for n in files if n.startswith(title + " ")]
            if len(names) != 1:
                # The next title may have been sent but not yet read at the stop.
                if i + 2 == len(st.titles):
                    ended -= 1
                    continue
                problems.append(f"{title}: {len(names)} files")
                continue
            expected.add(os.path.join(folder, names[0]))
            with open(os.path.join(folder, names[0]), "rb") as f:
                data = f.read()
            if data != bytes(st.sent[start:end]):
                problems.append(f"not byte-exact: {names[0]} ({len(data)} of {end - start})")
            kept += 1
    for root, _, names in os.walk(music):
        for name in names:
            path = os.path.join(root, name)
            if path not in expected:
                problems.append(f"not wished: {path}")
    return problems, kept, ended


async def run_once(tool, count, duration, song, one_in, work, audio):
    music = tempfile.mkdtemp(dir=work, prefix="music.")
    home = tempfile.mkdtemp(dir=work, prefix="home.")
    stations = [base.Station(i + 1, audio, song) for i in range(count)]
    songs = duration // song + 2
    # A song no station plays: a wishlist is never empty, also for one station.
    lines = ["# one title in %d" % one_in, "No Such Band - No Such Song"]
    for st in stations:
        for n in range(1, songs + 1):
            if wished(st.index, n, one_in):
                lines.append(f"{st.name} - Song {n:04d}")
    wishes = os.path.join(work, "wishes.txt")
    with open(wishes, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    servers = []
    for st in stations:
        servers.append(await asyncio.start_server(
            lambda r, w, st=st: st.serve(r, w, 0.1), "127.0.0.1", 0))
    urls = [f"http://127.0.0.1:{s.sockets[0].getsockname()[1]}/" for s in servers]
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_MUSIC_DIR=os.path.join(home, "Music"))
    env.pop("QT_LOGGING_RULES", None)
    args = [tool, "--wishlist", wishes, "--folder", music, "--min-length", "5", "--no-tags",
            "--no-cut-at-frames", "--no-skip-duplicates", "--duration", str(duration)] + urls
    status, usage, hwm_kib, wall, out, err = await base.run_tool(args, env)
    for server in servers:
        server.close()
    await asyncio.sleep(0.2)
    problems, kept, ended = check(stations, music, one_in)
    titles = sum(len(st.titles) for st in stations)
    result = {
        "exit": os.waitstatus_to_exitcode(status), "wall": wall,
        "cpu": usage.ru_utime + usage.ru_stime, "utime": usage.ru_utime,
        "stime": usage.ru_stime, "maxrss_mib": hwm_kib / 1024.0, "kept": kept,
        "ended": ended, "titles": titles, "caught_lines": out.count("caught"),
        "lines": out.count("\n"), "problems": problems, "stderr": err,
        "sent_mib": sum(len(st.sent) for st in stations) / 1048576.0,
    }
    shutil.rmtree(music, ignore_errors=True)
    shutil.rmtree(home, ignore_errors=True)
    return result


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--stations", type=int, default=200)
    ap.add_argument("--duration", type=int, default=90)
    ap.add_argument("--song", type=int, default=20, help="seconds between titles")
    ap.add_argument("--one-in", type=int, default=50, help="one title in this many is wished")
    ap.add_argument("--also-one", action="store_true")
    a = ap.parse_args()
    tool = os.path.join(a.build, "record", "tunecatch-record")
    if not os.access(tool, os.X_OK):
        sys.exit(f"watch.py: no {tool}; build the tunecatch-record target first")
    work = tempfile.mkdtemp(prefix="tunecatch-bench-watch.")
    failed = False
    try:
        audio = base.make_audio(work)
        peaks = {}
        for n in [a.stations] + ([1] if a.also_one else []):
            r = asyncio.run(run_once(tool, n, a.duration, a.song, a.one_in, work, audio))
            peaks[n] = r["maxrss_mib"]
            print(f"{n} stations watched, {a.duration} s, a title every {a.song} s: exit "
                  f"{r['exit']}, CPU {r['cpu']:.3f} s (user {r['utime']:.3f}, sys "
                  f"{r['stime']:.3f}) = {r['cpu'] / n / a.duration * 100:.4f}% of a core per "
                  f"station; peak RSS {r['maxrss_mib']:.1f} MiB; {r['sent_mib']:.1f} MiB "
                  f"received; {r['titles']} titles; wished songs kept {r['kept']} of "
                  f"{r['ended']} ended, {r['caught_lines']} lines; "
                  f"{'byte-exact, nothing else written' if not r['problems'] else 'PROBLEMS'}",
                  flush=True)
            for p in r["problems"][:20]:
                print("   ", p)
            if r["problems"] or r["exit"] != 0 or r["kept"] != r["ended"] or \
                    r["caught_lines"] != r["kept"]:
                failed = True
                print(r["stderr"][-2000:])
        if a.also_one:
            print(f"peak RSS: 1 station {peaks[1]:.1f} MiB, {a.stations} stations "
                  f"{peaks[a.stations]:.1f} MiB: "
                  f"{(peaks[a.stations] - peaks[1]) / (a.stations - 1):.3f} MiB per added station")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
