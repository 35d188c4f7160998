#!/usr/bin/env python3
"""Loopback ICY station for the playback benchmark.

Serves one MP3 file as a SHOUTcast stream as fast as the client takes it: an "ICY 200 OK"
header with icy-metaint, then the file's bytes in runs of METAINT with a metadata block after
each run (a title every --title-every runs, an empty block otherwise), then closes. With
--rate the runs go out at that many audio bytes per second (16000 is real time at 128 kbps)
instead of as fast as the client takes them. Any other
request (the cover search) gets "404 Not Found". Binds 127.0.0.1 on a free port, writes the
port to --port-file and serves until it is terminated.
"""
import argparse
import os
import socket
import socketserver
import sys
import time


def interleave(audio, metaint, title_every):
    """The stream body as a list of segments: each audio run of metaint bytes with the
    metadata block that follows it."""
    parts = []
    titles = 0
    for run, start in enumerate(range(0, len(audio), metaint)):
        chunk = audio[start:start + metaint]
        if len(chunk) < metaint:
            parts.append(chunk)  # a last partial run has no block after it
            break
        if run % title_every == 0:
            titles += 1
            text = "StreamTitle='Bench Artist - Song %d';StreamUrl='';" % titles
            data = text.encode("utf-8")
            blocks = (len(data) + 15) // 16
            parts.append(chunk + bytes([blocks]) + data.ljust(blocks * 16, b"\0"))
        else:
            parts.append(chunk + b"\0")
    return parts, titles


class Handler(socketserver.BaseRequestHandler):
    def handle(self):
        conn = self.request
        conn.settimeout(30)
        request = b""
        while b"\r\n\r\n" not in request and len(request) < 65536:
            data = conn.recv(4096)
            if not data:
                return
            request += data
        line = request.split(b"\r\n", 1)[0].decode("latin-1")
        fields = line.split()
        path = fields[1] if len(fields) > 1 else ""
        server = self.server
        if path != server.stream_path:
            conn.sendall(b"HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n")
            return
        header = ("ICY 200 OK\r\n"
                  "icy-notice1:<BR>Tunecatch playback benchmark<BR>\r\n"
                  "icy-name:Bench Station\r\n"
                  "icy-genre:Bench\r\n"
                  "icy-url:http://127.0.0.1/\r\n"
                  "content-type:audio/mpeg\r\n"
                  "icy-pub:0\r\n"
                  "icy-metaint:%d\r\n"
                  "icy-br:128\r\n\r\n" % server.metaint).encode("latin-1")
        try:
            if server.rate <= 0:
                conn.sendall(header + b"".join(server.segments))
            else:
                conn.sendall(header)
                start = time.monotonic()
                for i, segment in enumerate(server.segments):
                    delay = start + i * server.metaint / server.rate - time.monotonic()
                    if delay > 0:
                        time.sleep(delay)
                    conn.sendall(segment)
            conn.shutdown(socket.SHUT_WR)
            # Wait for the client to close, so that every byte is delivered before the close.
            while conn.recv(65536):
                pass
        except OSError:
            pass


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mp3")
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--metaint", type=int, default=16000)
    parser.add_argument("--title-every", type=int, default=60,
                        help="runs between two title blocks (60 runs = 1 minute at 128 kbps)")
    parser.add_argument("--path", default="/stream")
    parser.add_argument("--rate", type=float, default=0,
                        help="audio bytes per second; 0 sends as fast as the client reads")
    args = parser.parse_args()

    with open(args.mp3, "rb") as f:
        audio = f.read()
    segments, titles = interleave(audio, args.metaint, args.title_every)

    server = Server(("127.0.0.1", 0), Handler)
    server.segments = segments
    server.rate = args.rate
    server.metaint = args.metaint
    server.stream_path = args.path
    full_runs = len(audio) // args.metaint
    with open(args.port_file + ".tmp", "w") as f:
        f.write("%d %d %d %d\n" % (server.server_address[1], len(audio),
                                   full_runs * args.metaint, titles))
    os.replace(args.port_file + ".tmp", args.port_file)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
