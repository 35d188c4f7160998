#!/usr/bin/python3
"""Many stations from one tunecatch-record process: CPU, peak memory and the files.

A loopback server (127.0.0.1, asyncio) serves STATIONS paced 128 kbps MP3 stations, each
its own port, answering "ICY 200 OK" with icy-metaint and a new title every SONG seconds. The
audio is a real MP3 (sox tone, lame 128 kbps CBR) looped, each station starting at another
offset. One tunecatch-record process records them all for DURATION seconds (--duration);
its CPU (utime + stime) comes from wait4's rusage and its peak RSS from VmHWM in
/proc/PID/status, read every 0.1 s until it exits.

Then every station's files are compared with what the server sent: each kept song must hold
exactly the audio bytes between its title and the next, the songs must follow one another
from the first title on, and every song that ended before the stop must be there (the song
in progress at the stop is not kept, by the command's rule).

Usage: bench/engine/run.py BUILD_DIR [--stations 50] [--duration 30] [--song 8]
                           [--period 0.1] [--repeat 1]
Prints one line per run and a summary; exits 1 when a station's files are wrong.
"""

import argparse
import asyncio
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

METAINT = 16000
RATE = 16000  # bytes per second: 128 kbit/s


def make_audio(folder):
    wav = os.path.join(folder, "tone.wav")
    mp3 = os.path.join(folder, "tone.mp3")
    subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", wav, "synth", "20", "sine", "330",
                    "sine", "550", "vol", "0.4"], check=True, stderr=subprocess.DEVNULL)
    subprocess.run(["lame", "--quiet", "-b", "128", "--cbr", "-t", wav, mp3], check=True)
    with open(mp3, "rb") as f:
        data = f.read()
    if data[:3] == b"ID3":
        size = 0
        for b in data[6:10]:
            size = (size << 7) | (b & 0x7F)
        data = data[10 + size:]
    return data


def title_block(title):
    text = f"StreamTitle='{title}';StreamUrl='';".encode()
    n = (len(text) + 15) // 16
    return bytes([n]) + text.ljust(n * 16, b"\0")


class Station:
    """One station: audio bytes sent so far and where each title starts (audio offsets)."""

    def __init__(self, index, audio, song_seconds):
        self.index = index
        self.name = f"Bench Station {index:02d}"
        self.audio = audio
        self.offset = (index * 7919) % len(audio)
        self.song_bytes = song_seconds * RATE // METAINT * METAINT
        self.sent = bytearray()  # the audio of the one connection
        self.titles = []  # (audio offset, title)

    def audio_bytes(self, n):
        out = bytearray()
        while len(out) < n:
            take = min(n - len(out), len(self.audio) - self.offset)
            out += self.audio[self.offset:self.offset + take]
            self.offset = (self.offset + take) % len(self.audio)
        return bytes(out)

    async def serve(self, reader, writer, period):
        await reader.readuntil(b"\r\n\r\n")
        writer.write((f"ICY 200 OK\r\nicy-name:{self.name}\r\nicy-genre:Bench\r\n"
                      f"icy-br:128\r\ncontent-type:audio/mpeg\r\n"
                      f"icy-metaint:{METAINT}\r\n\r\n").encode())
        per_tick = int(RATE * period)
        start = time.monotonic()
        tick = 0
        in_block = 0  # audio bytes since the last metadata block
        song = 0
        try:
            while True:
                out = bytearray()
                left = per_tick
                while left > 0:
                    take = min(left, METAINT - in_block)
                    data = self.audio_bytes(take)
                    out += data
                    self.sent += data
                    in_block += take
                    left -= take
                    if in_block == METAINT:
                        in_block = 0
                        # A new title every song_bytes of audio; the first after one block.
                        if len(self.sent) == METAINT or (
                                len(self.sent) > METAINT and
                                (len(self.sent) - METAINT) % self.song_bytes == 0):
                            song += 1
                            title = f"{self.name} - Song {song:04d}"
                            self.titles.append((len(self.sent), title))
                            out += title_block(title)
                        else:
                            out += b"\0"
                writer.write(out)
                await writer.drain()
                tick += 1
                delay = start + tick * period - time.monotonic()
                if delay > 0:
                    await asyncio.sleep(delay)
        except (ConnectionError, asyncio.CancelledError):
            pass
        finally:
            writer.close()


def check_station(station, folder):
    """Problems found in one station's files; (songs kept, songs that had ended)."""
    problems = []
    files = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
    by_title = {}
    for name in files:
        for _, title in station.titles:
            if name.startswith(title + " "):
                by_title[title] = name
    if len(by_title) != len(files):
        problems.append(f"files with no title sent: {sorted(set(files) - set(by_title.values()))}")
    ended = len(station.titles) - 1  # the last title's song was in progress at the stop
    kept = 0
    for i, (start, title) in enumerate(station.titles[:-1]):
        end = station.titles[i + 1][0]
        name = by_title.get(title)
        if name is None:
            # The next title may have been sent but not yet read when the stop came.
            if i == ended - 1:
                ended -= 1
                continue
            problems.append(f"missing: {title}")
            continue
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        if data != bytes(station.sent[start:end]):
            problems.append(f"not byte-exact: {name} ({len(data)} bytes, {end - start} sent)")
        kept += 1
    return problems, kept, ended


async def run_tool(args, env):
    """Runs the tool to its end: (wait status, rusage, peak RSS in KiB, wall seconds, out, err)."""
    started = time.monotonic()
    proc = subprocess.Popen(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    loop = asyncio.get_running_loop()
    # Read while it runs: a tool that prints more than a pipe holds (one line per song of
    # 200 stations) would otherwise wait for the reader forever.
    reading_out = loop.run_in_executor(None, proc.stdout.read)
    reading_err = loop.run_in_executor(None, proc.stderr.read)
    waiting = loop.run_in_executor(None, os.wait4, proc.pid, 0)
    # VmHWM of the process itself: wait4's ru_maxrss would also count this Python process,
    # whose pages the child had until it ran the tool.
    hwm_kib = 0
    while not waiting.done():
        try:
            with open(f"/proc/{proc.pid}/status") as f:
                for line in f:
                    if line.startswith("VmHWM:"):
                        hwm_kib = max(hwm_kib, int(line.split()[1]))
        except OSError:
            pass
        await asyncio.sleep(0.1)
    _, status, usage = await waiting
    wall = time.monotonic() - started
    out = (await reading_out).decode(errors="replace")
    err = (await reading_err).decode(errors="replace")
    return status, usage, hwm_kib, wall, out, err


async def run_once(tool, stations, duration, song, period, work):
    audio = make_audio(work) if not hasattr(run_once, "audio") else run_once.audio
    run_once.audio = audio
    music = tempfile.mkdtemp(dir=work, prefix="music.")
    home = tempfile.mkdtemp(dir=work, prefix="home.")
    station_list = [Station(i + 1, audio, song) for i in range(stations)]
    servers = []
    for st in station_list:
        server = await asyncio.start_server(
            lambda r, w, st=st: st.serve(r, w, period), "127.0.0.1", 0)
        servers.append(server)
    urls = [f"http://127.0.0.1:{s.sockets[0].getsockname()[1]}/" for s in servers]
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_MUSIC_DIR=os.path.join(home, "Music"))
    env.pop("QT_LOGGING_RULES", None)
    args = [tool, "--folder", music, "--min-length", "5", "--no-tags", "--no-cut-at-frames",
            "--no-skip-duplicates", "--duration", str(duration)] + urls
    status, usage, hwm_kib, wall, out, err = await run_tool(args, env)
    for server in servers:
        server.close()
    await asyncio.sleep(0.2)
    code = os.waitstatus_to_exitcode(status)
    problems = []
    kept = ended = 0
    for st in station_list:
        p, k, e = check_station(st, os.path.join(music, st.name))
        problems += [f"{st.name}: {x}" for x in p]
        kept += k
        ended += e
    sent = sum(len(st.sent) for st in station_list)
    result = {
        "stations": stations, "exit": code, "wall": wall,
        "cpu": usage.ru_utime + usage.ru_stime, "utime": usage.ru_utime,
        "stime": usage.ru_stime, "maxrss_mib": hwm_kib / 1024.0,
        "kept": kept, "ended": ended, "sent_mib": sent / 1048576.0,
        "lines": out.count("\n"), "problems": problems, "stderr": err,
    }
    shutil.rmtree(music, ignore_errors=True)
    shutil.rmtree(home, ignore_errors=True)
    return result


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--stations", type=int, default=50)
    ap.add_argument("--duration", type=int, default=30)
    ap.add_argument("--song", type=int, default=8, help="seconds between titles")
    ap.add_argument("--period", type=float, default=0.1, help="seconds between sends")
    ap.add_argument("--repeat", type=int, default=1)
    ap.add_argument("--also-one", action="store_true",
                    help="also run 1 station, for the memory per added station")
    a = ap.parse_args()
    tool = os.path.join(a.build, "record", "tunecatch-record")
    if not os.access(tool, os.X_OK):
        sys.exit(f"run.py: no {tool}; build the tunecatch-record target first")
    work = tempfile.mkdtemp(prefix="tunecatch-bench-engine.")
    failed = False
    try:
        counts = [a.stations] + ([1] if a.also_one else [])
        results = {}
        for n in counts:
            for _ in range(a.repeat):
                r = asyncio.run(run_once(tool, n, a.duration, a.song, a.period, work))
                results.setdefault(n, []).append(r)
                per_station = r["cpu"] / n / a.duration * 100
                print(f"{n} stations, {a.duration} s, sends every {a.period} s: exit {r['exit']}, "
                      f"CPU {r['cpu']:.3f} s (user {r['utime']:.3f}, sys {r['stime']:.3f}) = "
                      f"{per_station:.4f}% of a core per station; peak RSS "
                      f"{r['maxrss_mib']:.1f} MiB; {r['sent_mib']:.1f} MiB sent; songs kept "
                      f"{r['kept']} of {r['ended']} ended; {r['lines']} lines; "
                      f"{'byte-exact' if not r['problems'] else 'PROBLEMS'}", flush=True)
                for p in r["problems"][:20]:
                    print("   ", p)
                if r["problems"] or r["exit"] != 0 or r["kept"] != r["ended"]:
                    failed = True
                    print(r["stderr"][-2000:])
        if a.also_one and 1 in results:
            many = min(r["maxrss_mib"] for r in results[a.stations])
            one = min(r["maxrss_mib"] for r in results[1])
            print(f"peak RSS: 1 station {one:.1f} MiB, {a.stations} stations {many:.1f} MiB: "
                  f"{(many - one) / (a.stations - 1):.3f} MiB per added station")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
