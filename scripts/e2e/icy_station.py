#!/usr/bin/python3
"""A scripted SHOUTcast station on 127.0.0.1 for the end-to-end run.

It plays a list of MP3 files in a loop as one stream, answering "ICY 200 OK" with
icy-metaint, in real time (the files' bit rate). Each song's title goes out in the first
metadata block after the song's first byte, as MPD and SHOUTcast servers do; a connection's
first block names the song under way. A song given with an empty title has no title block
(the stream's untitled start).

The stream position is the station's, not the connection's: a client that connects again
gets the stream from where the previous connection stopped, so a song continues across a
drop (and its title is announced again in the new connection's first block).

--drop CONN:BYTES:DOWN makes connection CONN end (the station closes it) after BYTES body
bytes, metadata included, in the middle of audio, and then closes the listening socket for DOWN seconds (a station that is down:
connections are refused); a negative DOWN keeps it down for good.

With --record DIR the bytes of each connection after the status line (header and body) go
to DIR/conn-<n>.bin, in the same form as icy_proxy.py records them. The port is written to
--port-file once bound (port 0 picks one). Stops on SIGTERM/SIGINT or after --lifetime.
"""

import argparse
import asyncio
import os
import signal
import sys
import time


def log(text):
    print(f"{time.time():.3f} icy_station: {text}", flush=True)


def without_id3v2(data):
    """The MP3 bytes of a file without a leading ID3v2 tag (the stream carries none)."""
    if len(data) >= 10 and data[:3] == b"ID3":
        size = 0
        for b in data[6:10]:
            size = (size << 7) | (b & 0x7F)
        footer = 10 if data[5] & 0x10 else 0
        return data[10 + size + footer:]
    return data


def title_block(title):
    text = f"StreamTitle='{title}';StreamUrl='';".encode("utf-8")
    n = (len(text) + 15) // 16
    return bytes([n]) + text.ljust(n * 16, b"\0")


class Station:
    def __init__(self, songs, metaint, rate, record_dir, drops, name):
        self.data = b"".join(d for d, _ in songs)
        starts, pos = [], 0
        for d, title in songs:
            starts.append((pos, title))
            pos += len(d)
        self.starts = starts
        self.metaint = metaint
        self.rate = rate
        self.record_dir = record_dir
        self.drops = drops
        self.name = name
        self.pos = 0  # the stream position, shared by the connections one after the other
        self.count = 0
        self.server = None
        self.port = 0

    def title_at(self, pos):
        pos %= len(self.data)
        title = ""
        for start, t in self.starts:
            if start <= pos:
                title = t
        return title

    def take(self, n):
        out = b""
        while len(out) < n:
            i = self.pos % len(self.data)
            piece = self.data[i:i + (n - len(out))]
            out += piece
            self.pos += len(piece)
        return out

    async def handle(self, reader, writer):
        self.count += 1
        n = self.count
        sink = open(os.path.join(self.record_dir, f"conn-{n}.bin"), "wb") if self.record_dir else None
        log(f"conn {n} open")
        drop = self.drops.get(n)
        sent = 0
        dropped = False
        try:
            request = await asyncio.wait_for(reader.readuntil(b"\r\n\r\n"), 10)
            wants_meta = b"icy-metadata:1" in request.lower().replace(b" ", b"")
            header = (f"icy-name:{self.name}\r\nicy-genre:Test\r\nicy-br:128\r\n"
                      f"content-type:audio/mpeg\r\n"
                      + (f"icy-metaint:{self.metaint}\r\n" if wants_meta else "") + "\r\n").encode()
            writer.write(b"ICY 200 OK\r\n" + header)
            if sink:
                sink.write(header)
            await writer.drain()
            last_title = None
            until_block = self.metaint
            chunk = max(1, self.rate // 10)
            t0 = time.monotonic()
            audio = 0
            while not dropped:
                # One tenth of a second of audio, with the metadata blocks that fall in it;
                # a drop point ends the piece (it always lies in audio, never in a block).
                out = b""
                want = chunk
                while want > 0:
                    take = min(want, until_block) if wants_meta else want
                    if drop is not None and sent + len(out) + take >= drop[0]:
                        take = drop[0] - sent - len(out)
                        dropped = True
                    out += self.take(take)
                    want -= take
                    audio += take
                    until_block -= take
                    if dropped:
                        break
                    if wants_meta and until_block == 0:
                        title = self.title_at(self.pos)
                        if title and title != last_title:
                            out += title_block(title)
                            last_title = title
                            log(f"conn {n} title {title!r} after {sent + len(out)} body bytes")
                        else:
                            out += b"\0"
                        until_block = self.metaint
                writer.write(out)
                if sink:
                    sink.write(out)
                    sink.flush()
                sent += len(out)
                await writer.drain()
                # Real-time pace: never ahead of the bytes' playing time.
                delay = t0 + audio / self.rate - time.monotonic()
                if delay > 0 and not dropped:
                    await asyncio.sleep(delay)
        except (ConnectionError, OSError, asyncio.IncompleteReadError, asyncio.TimeoutError):
            pass
        finally:
            if sink:
                sink.close()
            if dropped:
                log(f"conn {n} dropped after {sent} body bytes")
            try:
                writer.close()
            except (ConnectionError, OSError, RuntimeError):
                pass
            log(f"conn {n} closed")
        if dropped:
            await self.go_down(drop[1])

    async def go_down(self, seconds):
        if self.server is None:
            return
        self.server.close()
        self.server = None
        log("listener down")
        if seconds < 0:
            return
        await asyncio.sleep(seconds)
        await self.listen()

    async def listen(self):
        self.server = await asyncio.start_server(self.handle, "127.0.0.1", self.port,
                                                 reuse_address=True)
        self.port = self.server.sockets[0].getsockname()[1]
        log(f"listener up on {self.port}")


async def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--song", action="append", required=True, metavar="FILE=TITLE",
                    help="an MP3 file and its stream title (empty: no title)")
    ap.add_argument("--listen-port", type=int, default=0)
    ap.add_argument("--port-file")
    ap.add_argument("--metaint", type=int, default=8192)
    ap.add_argument("--rate", type=int, default=16000, help="bytes per second")
    ap.add_argument("--skip", type=int, default=0,
                    help="the stream starts this many bytes into the first file")
    ap.add_argument("--name", default="E2E scripted station")
    ap.add_argument("--drop", action="append", default=[], metavar="CONN:BYTES:DOWN")
    ap.add_argument("--record", metavar="DIR")
    ap.add_argument("--lifetime", type=float, default=600.0)
    args = ap.parse_args()

    songs = []
    for spec in args.song:
        path, _, title = spec.partition("=")
        with open(path, "rb") as f:
            songs.append((without_id3v2(f.read()), title))
    drops = {}
    for spec in args.drop:
        conn, nbytes, down = spec.split(":")
        drops[int(conn)] = (int(nbytes), float(down))
    if args.record:
        os.makedirs(args.record, exist_ok=True)
    station = Station(songs, args.metaint, args.rate, args.record, drops, args.name)
    station.pos = args.skip
    station.port = args.listen_port
    await station.listen()
    if args.port_file:
        tmp = args.port_file + ".tmp"
        with open(tmp, "w") as f:
            f.write(f"{station.port}\n")
        os.replace(tmp, args.port_file)

    stop = asyncio.get_running_loop().create_future()
    for sig in (signal.SIGTERM, signal.SIGINT):
        asyncio.get_running_loop().add_signal_handler(
            sig, lambda: stop.done() or stop.set_result(None))
    try:
        await asyncio.wait_for(stop, args.lifetime if args.lifetime > 0 else None)
    except asyncio.TimeoutError:
        print("icy_station: lifetime over, stopping", file=sys.stderr)
    if station.server is not None:
        station.server.close()


if __name__ == "__main__":
    asyncio.run(main())
