#!/usr/bin/python3
"""Status-line proxy: makes an HTTP stream server look like a SHOUTcast server.

MPD's httpd output answers "HTTP/1.1 200 OK"; SHOUTcast servers answer "ICY 200 OK"
with the same header fields and body. This proxy sits in front of such a server on
127.0.0.1, forwards each client's request unchanged, rewrites only the first line of
the response ("HTTP/1.x NNN reason" -> "ICY NNN reason", so "ICY 200 OK") and passes
every other byte through unchanged, in both directions.

With --record DIR it also writes the bytes each connection received from upstream,
after the status line, to DIR/conn-<n>.bin (n counts from 1 in accept order), so a test
can compare what a client saved with what the server really sent.

The listening port is written to --port-file once the socket is bound (port 0 picks a
free one). Stops on SIGTERM/SIGINT, or by itself after --lifetime seconds.
"""

import argparse
import asyncio
import os
import re
import signal
import sys
import time

STATUS_RE = re.compile(rb"^HTTP/\d\.\d[ \t]+(\d{3})(.*?)(\r?\n)$", re.S)
MAX_STATUS_LINE = 8192
CHUNK = 65536


def log(text):
    print(f"{time.time():.3f} icy_proxy: {text}", flush=True)


def rewrite_status_line(line: bytes) -> bytes:
    """Returns the SHOUTcast form of an HTTP status line; other lines unchanged."""
    m = STATUS_RE.match(line)
    if not m:
        return line
    return b"ICY " + m.group(1) + m.group(2) + m.group(3)


class Proxy:
    def __init__(self, upstream_host, upstream_port, record_dir):
        self.upstream_host = upstream_host
        self.upstream_port = upstream_port
        self.record_dir = record_dir
        self.count = 0

    async def pump(self, reader, writer, sink=None):
        try:
            while True:
                data = await reader.read(CHUNK)
                if not data:
                    break
                if sink is not None:
                    sink.write(data)
                    sink.flush()
                writer.write(data)
                await writer.drain()
        except (ConnectionError, OSError):
            pass
        finally:
            try:
                if writer.can_write_eof():
                    writer.write_eof()
            except (ConnectionError, OSError, RuntimeError):
                pass

    async def handle(self, client_reader, client_writer):
        self.count += 1
        n = self.count
        sink = None
        try:
            up_reader, up_writer = await asyncio.wait_for(
                asyncio.open_connection(self.upstream_host, self.upstream_port), 10)
        except (OSError, asyncio.TimeoutError) as e:
            print(f"icy_proxy: conn {n}: upstream unreachable: {e}", file=sys.stderr)
            client_writer.close()
            return
        if self.record_dir:
            sink = open(os.path.join(self.record_dir, f"conn-{n}.bin"), "wb")
        log(f"conn {n} open")
        upward = asyncio.ensure_future(self.pump(client_reader, up_writer))
        try:
            # The status line ends at the first LF; a server that never sends one
            # gets the bytes passed through as they are once the cap is reached.
            first = b""
            while not first.endswith(b"\n") and len(first) < MAX_STATUS_LINE:
                data = await up_reader.read(1)
                if not data:
                    break
                first += data
            client_writer.write(rewrite_status_line(first))
            await client_writer.drain()
            await self.pump(up_reader, client_writer, sink)
        except (ConnectionError, OSError):
            pass
        finally:
            upward.cancel()
            for w in (up_writer, client_writer):
                try:
                    w.close()
                except (ConnectionError, OSError, RuntimeError):
                    pass
            if sink is not None:
                sink.close()
            log(f"conn {n} closed")


async def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--listen-port", type=int, default=0)
    ap.add_argument("--upstream-port", type=int, required=True)
    ap.add_argument("--upstream-host", default="127.0.0.1")
    ap.add_argument("--port-file")
    ap.add_argument("--record", metavar="DIR")
    ap.add_argument("--lifetime", type=float, default=3600.0,
                    help="stop by itself after this many seconds (0: never)")
    args = ap.parse_args()

    if args.record:
        os.makedirs(args.record, exist_ok=True)
    proxy = Proxy(args.upstream_host, args.upstream_port, args.record)
    server = await asyncio.start_server(proxy.handle, "127.0.0.1", args.listen_port,
                                        reuse_address=True)
    port = server.sockets[0].getsockname()[1]
    if args.port_file:
        tmp = args.port_file + ".tmp"
        with open(tmp, "w") as f:
            f.write(f"{port}\n")
        os.replace(tmp, args.port_file)

    stop = asyncio.get_running_loop().create_future()
    for sig in (signal.SIGTERM, signal.SIGINT):
        asyncio.get_running_loop().add_signal_handler(
            sig, lambda: stop.done() or stop.set_result(None))
    try:
        await asyncio.wait_for(stop, args.lifetime if args.lifetime > 0 else None)
    except asyncio.TimeoutError:
        print("icy_proxy: lifetime over, stopping", file=sys.stderr)
    server.close()


if __name__ == "__main__":
    asyncio.run(main())
