#!/usr/bin/python3
"""Self-test of icy_proxy.py against a scripted upstream server on 127.0.0.1."""

import os
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
PROXY = os.path.join(HERE, "icy_proxy.py")
TIMEOUT = 10


class ScriptedUpstream:
    """Accepts connections; answers each with the pieces of the next script."""

    def __init__(self, scripts):
        self.scripts = list(scripts)
        self.requests = []
        self.sock = socket.socket()
        self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.sock.bind(("127.0.0.1", 0))
        self.sock.listen(8)
        self.sock.settimeout(TIMEOUT)
        self.port = self.sock.getsockname()[1]
        self.thread = threading.Thread(target=self.run, daemon=True)
        self.thread.start()

    def run(self):
        for pieces in self.scripts:
            try:
                conn, _ = self.sock.accept()
            except OSError:
                return
            threading.Thread(target=self.serve, args=(conn, pieces), daemon=True).start()

    def serve(self, conn, pieces):
        conn.settimeout(TIMEOUT)
        req = b""
        try:
            while b"\r\n\r\n" not in req:
                data = conn.recv(4096)
                if not data:
                    break
                req += data
            self.requests.append(req)
            for piece in pieces:
                conn.sendall(piece)
                time.sleep(0.02)
        finally:
            conn.close()

    def close(self):
        self.sock.close()


def fetch(port, request):
    with socket.create_connection(("127.0.0.1", port), timeout=TIMEOUT) as s:
        s.sendall(request)
        out = b""
        while True:
            data = s.recv(65536)
            if not data:
                return out
            out += data


class ProxyTest(unittest.TestCase):
    def start(self, scripts):
        self.up = ScriptedUpstream(scripts)
        self.tmp = tempfile.TemporaryDirectory()
        port_file = os.path.join(self.tmp.name, "port")
        self.rec = os.path.join(self.tmp.name, "rec")
        self.proc = subprocess.Popen(
            [sys.executable, PROXY, "--upstream-port", str(self.up.port),
             "--port-file", port_file, "--record", self.rec, "--lifetime", "60"],
            stdout=subprocess.DEVNULL)
        deadline = time.monotonic() + TIMEOUT
        while not os.path.exists(port_file):
            self.assertLess(time.monotonic(), deadline, "proxy did not start")
            self.assertIsNone(self.proc.poll(), "proxy exited")
            time.sleep(0.05)
        with open(port_file) as f:
            self.port = int(f.read())

    def tearDown(self):
        self.proc.terminate()
        try:
            self.proc.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self.up.close()
        self.tmp.cleanup()

    def recorded(self, n):
        with open(os.path.join(self.rec, f"conn-{n}.bin"), "rb") as f:
            return f.read()

    def test_rewrites_only_the_status_line(self):
        rest = (b"icy-name: test stream\r\nicy-metaint:8192\r\nContent-Type: audio/mpeg\r\n\r\n"
                + bytes(range(256)) * 64 + b"HTTP/1.1 200 OK\r\n\x00\r\n\r\n")
        self.start([[b"HTTP/1.1 200 OK\r\n" + rest]])
        request = (b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nKeep-Alive:\r\n"
                   b"Connection: TE, Keep-Alive\r\nTE: trailers\r\nicy-metadata:1\r\n\r\n")
        got = fetch(self.port, request)
        self.assertEqual(got, b"ICY 200 OK\r\n" + rest)
        self.assertEqual(self.up.requests, [request])
        self.assertEqual(self.recorded(1), rest)

    def test_status_line_split_over_reads(self):
        body = b"\xff\xfb\x90\x00" * 5000
        self.start([[b"HTT", b"P/1.0 2", b"00 OK", b"\r", b"\nContent-Type: audio/mpeg\r\n\r\n",
                     body[:7], body[7:]]])
        got = fetch(self.port, b"GET /x HTTP/1.0\r\n\r\n")
        self.assertEqual(got, b"ICY 200 OK\r\nContent-Type: audio/mpeg\r\n\r\n" + body)

    def test_other_status_keeps_code_and_reason(self):
        self.start([[b"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"]])
        got = fetch(self.port, b"GET /missing HTTP/1.1\r\n\r\n")
        self.assertEqual(got, b"ICY 404 Not Found\r\nContent-Length: 0\r\n\r\n")

    def test_non_http_first_line_passes_unchanged(self):
        self.start([[b"ICY 200 OK\r\nicy-br:128\r\n\r\nabc"]])
        self.assertEqual(fetch(self.port, b"GET / HTTP/1.1\r\n\r\n"),
                         b"ICY 200 OK\r\nicy-br:128\r\n\r\nabc")

    def test_large_body_and_parallel_connections(self):
        body_a = os.urandom(1 << 20)
        body_b = os.urandom(300000)
        self.start([[b"HTTP/1.1 200 OK\r\n\r\n", body_a], [b"HTTP/1.1 200 OK\r\n\r\n", body_b]])
        results = {}

        def run(key):
            results[key] = fetch(self.port, b"GET / HTTP/1.1\r\n\r\n")

        threads = [threading.Thread(target=run, args=(k,)) for k in ("one", "two")]
        for t in threads:
            t.start()
        for t in threads:
            t.join(TIMEOUT * 2)
        bodies = sorted([results["one"][12:], results["two"][12:]], key=len)
        self.assertTrue(all(r.startswith(b"ICY 200 OK\r\n") for r in results.values()))
        self.assertEqual(bodies, sorted([b"\r\n" + body_a, b"\r\n" + body_b], key=len))
        recorded = sorted([self.recorded(1), self.recorded(2)], key=len)
        self.assertEqual(recorded, bodies)


if __name__ == "__main__":
    unittest.main(verbosity=1)
