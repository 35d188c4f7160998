#!/usr/bin/env python3
"""Loopback ICY station for the playback benchmark.

Serves one MP3 file (or, with --content-type audio/aac, an ADTS AAC file) (--loop times over) as a SHOUTcast stream as fast as the client takes
it: an "ICY 200 OK" header with icy-metaint, then the audio in runs of METAINT bytes with a
metadata block after each run (a title every --title-every runs, an empty block otherwise),
then closes (with --once later requests for it get 404). Only whole runs are sent, so every
audio byte sent belongs to a song that a title (or the end of the stream) closes, and the song files can be compared byte for byte.
With --rate the runs go out at that many audio bytes per second (16000 is real time at
128 kbps) instead of as fast as the client takes them, after the first --burst bytes, which go
at once. Any other request gets "404 Not
Found". Binds 127.0.0.1 on a free port, writes "PORT AUDIO_BYTES SENT_AUDIO_BYTES TITLES" to
--port-file and serves until it is terminated.
"""
import argparse
import os
import socket
import socketserver
import sys
import threading
import time


TITLE = "Bench Artist %d - Song %d"


def title_text(number):
    """The title the station announces as its number-th; each names another artist, so a
    cover lookup never finds an earlier answer in its cache."""
    return TITLE % (number, number)


def interleave(audio, metaint, title_every):
    """The stream body as a list of segments: each whole audio run of metaint bytes with the
    metadata block that follows it. A last partial run is left out."""
    parts = []
    titles = 0
    runs = len(audio) // metaint
    for run in range(runs):
        chunk = audio[run * metaint:(run + 1) * metaint]
        # No title after the last run: a song without audio would only end the stream.
        if run % title_every == 0 and run < runs - 1:
            titles += 1
            text = "StreamTitle='%s';StreamUrl='';" % title_text(titles)
            data = text.encode("utf-8")
            blocks = (len(data) + 15) // 16
            parts.append(chunk + bytes([blocks]) + data.ljust(blocks * 16, b"\0"))
        else:
            parts.append(chunk + b"\0")
    return parts, titles


def expected_songs(audio, metaint, title_every):
    """What the song files must hold, in order: (title or None for the audio before the first
    title, bytes). A title block follows run r when r % title_every == 0; the runs after it
    belong to that title's song."""
    runs = len(audio) // metaint
    songs = []
    title = None
    start = 0
    for run in range(runs - 1):
        if run % title_every == 0:
            end = (run + 1) * metaint
            if end > start:
                songs.append((title, audio[start:end]))
            title = title_text(run // title_every + 1)
            start = end
    if runs * metaint > start:
        songs.append((title, audio[start:runs * metaint]))
    return songs


def load_audio(mp3, loop):
    with open(mp3, "rb") as f:
        return f.read() * loop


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
        # With --once a station that has ended stays ended: a reconnect after the close gets
        # no second stream, so a run plays the audio once.
        again = False
        if path == server.stream_path:
            with server.lock:
                again = server.once and server.served
                server.served = True
        if path != server.stream_path or again:
            conn.sendall(b"HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n")
            return
        header = ("ICY 200 OK\r\n"
                  "icy-notice1:<BR>Tunecatch playback benchmark<BR>\r\n"
                  "icy-name:Bench Station\r\n"
                  "icy-genre:Bench\r\n"
                  "icy-url:http://127.0.0.1/\r\n"
                  "content-type:%s\r\n"
                  "icy-pub:0\r\n"
                  "icy-metaint:%d\r\n"
                  "icy-br:128\r\n\r\n" % (server.content_type, server.metaint)).encode("latin-1")
        try:
            # One run per send: the 30 s timeout then bounds each run, not the whole stream,
            # which a client that reads only as fast as it plays takes minutes to take.
            conn.sendall(header)
            start = time.monotonic()
            for i, segment in enumerate(server.segments):
                if server.rate > 0:
                    ahead = max(0, i * server.metaint - server.burst)
                    delay = start + ahead / server.rate - time.monotonic()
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
    parser.add_argument("--content-type", default="audio/mpeg",
                        help="the stream's content type (audio/aac for an ADTS file)")
    parser.add_argument("--rate", type=float, default=0,
                        help="audio bytes per second; 0 sends as fast as the client reads")
    parser.add_argument("--burst", type=int, default=0,
                        help="with --rate, audio bytes sent at once on connection before the "
                             "pace starts (icecast2 sends 64 KiB by default)")
    parser.add_argument("--once", action="store_true",
                        help="send the stream to the first request only")
    parser.add_argument("--loop", type=int, default=1,
                        help="send the file this many times over, as one stream")
    args = parser.parse_args()

    audio = load_audio(args.mp3, args.loop)
    segments, titles = interleave(audio, args.metaint, args.title_every)

    server = Server(("127.0.0.1", 0), Handler)
    server.segments = segments
    server.rate = args.rate
    server.burst = args.burst
    server.metaint = args.metaint
    server.stream_path = args.path
    server.content_type = args.content_type
    server.lock = threading.Lock()
    server.served = False
    server.once = args.once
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
