#!/usr/bin/python3
"""Self-test of icy_station.py, which the reconnect and frame-cut scenarios trust: the
stream goes on across a drop exactly where it stopped, the station refuses connections
while it is down, titles follow the songs, and the recording is what a client received."""

import os
import socket
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))
import e2e_check  # noqa: E402


def receive(port, limit=None, seconds=10):
    data = b""
    with socket.create_connection(("127.0.0.1", port), timeout=seconds) as s:
        s.sendall(b"GET / HTTP/1.0\r\nicy-metadata:1\r\n\r\n")
        end = time.monotonic() + seconds
        while time.monotonic() < end and (limit is None or len(data) < limit):
            chunk = s.recv(65536)
            if not chunk:
                break
            data += chunk
    return data


def main():
    failures = []

    def expect(ok, what):
        print(("ok - " if ok else "FAIL - ") + what)
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory() as tmp:
        # Two "songs" of distinct bytes (the station does not decode them).
        a = bytes(range(256)) * 100  # 25600 bytes
        b = bytes(reversed(range(256))) * 100
        for name, data in (("a.mp3", a), ("b.mp3", b)):
            with open(os.path.join(tmp, name), "wb") as f:
                f.write(data)
        port_file = os.path.join(tmp, "port")
        rec = os.path.join(tmp, "rec")
        proc = subprocess.Popen(
            [sys.executable, os.path.join(HERE, "icy_station.py"), "--port-file", port_file,
             "--record", rec, "--metaint", "1000", "--rate", "40000", "--skip", "7",
             "--song", os.path.join(tmp, "a.mp3") + "=", "--song",
             os.path.join(tmp, "b.mp3") + "=Bee - Song", "--drop", "1:10050:1.0",
             "--lifetime", "60"], stdout=subprocess.DEVNULL)
        try:
            for _ in range(100):
                if os.path.exists(port_file):
                    break
                time.sleep(0.05)
            port = int(open(port_file).read())
            first = receive(port)
            expect(first.startswith(b"ICY 200 OK\r\n"), "the status line is ICY 200 OK")
            refused = False
            try:
                socket.create_connection(("127.0.0.1", port), timeout=2).close()
            except ConnectionRefusedError:
                refused = True
            expect(refused, "while down, connections are refused")
            time.sleep(1.2)
            second = receive(port, limit=40000)
        finally:
            proc.terminate()
            proc.wait(10)
        expect(first.split(b"\r\n", 1)[1] == open(os.path.join(rec, "conn-1.bin"), "rb").read(),
               "the recording is what the client received")
        expect(len(open(os.path.join(rec, "conn-1.bin"), "rb").read())
               - first.split(b"\r\n", 1)[1].find(b"\r\n\r\n") - 4 == 10050,
               "the first connection ends after the given body bytes")
        songs, audio, starts, names = e2e_check.station_songs(rec)
        stream = (a + b) * 3
        expect(audio == stream[7:7 + len(audio)],
               "the audio of both connections joined is the stream without a gap")
        titles = [t for t, _, _, _ in songs]
        expect(titles[:2] == ["", "Bee - Song"], f"titles follow the songs ({titles})")
        expect(len(starts) >= 1 and stream[7 + starts[0] - 1000:7 + starts[0]].find(b[:16]) >= 0,
               "a title comes in the first block after its song begins")
    print(f"icy_station self-test: {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
