"""A loopback image search service for the soak and fast-station benchmarks: nginx on
127.0.0.1 answers every search ("/m/imgres?q=...") with the same result page, whose first
result points at a 500 x 500 JPEG it serves too, so every announced title costs the program
a page, an image, a decode, a scale and a cache file, as with the real service.
"""
import os
import signal
import socket
import subprocess
import time

CONF = """daemon off;
worker_processes 1;
pid %(dir)s/nginx.pid;
error_log %(dir)s/error.log;
events { worker_connections 256; }
http {
    access_log %(dir)s/access.log;
    client_body_temp_path %(dir)s/body;
    proxy_temp_path %(dir)s/proxy;
    fastcgi_temp_path %(dir)s/fastcgi;
    uwsgi_temp_path %(dir)s/uwsgi;
    scgi_temp_path %(dir)s/scgi;
    types { text/html html; image/jpeg jpg; }
    server {
        listen 127.0.0.1:%(port)d;
        root %(dir)s/www;
        location = /m/imgres { default_type text/html; try_files /search.html =404; }
        location = /cover.jpg { }
        location / { return 404; }
    }
}
"""

PAGE = """<html><body><div class="result">
<a href="/imgres?imgurl=http://127.0.0.1:%d/cover.jpg&amp;imgrefurl=http://127.0.0.1/">
<img src="/thumb.jpg"></a></div></body></html>
"""


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class CoverService:
    def __init__(self, folder):
        self.dir = os.path.abspath(folder)
        self.proc = None
        self.port = None

    def start(self):
        www = os.path.join(self.dir, "www")
        os.makedirs(www, exist_ok=True)
        # nginx's worker runs as another user than its master: it must be able to reach the
        # pages (run.sh lets others pass through, not list, its temporary folder).
        os.chmod(self.dir, 0o755)
        os.chmod(www, 0o755)
        image = os.path.join(www, "cover.jpg")
        subprocess.run(["/usr/bin/convert", "-size", "500x500", "plasma:fractal", "-blur",
                        "0x2", "-quality", "85", image], check=True)
        for attempt in range(5):
            self.port = free_port()
            with open(os.path.join(www, "search.html"), "w") as f:
                f.write(PAGE % self.port)
            os.chmod(os.path.join(www, "search.html"), 0o644)
            os.chmod(image, 0o644)
            with open(os.path.join(self.dir, "nginx.conf"), "w") as f:
                f.write(CONF % {"dir": self.dir, "port": self.port})
            self.proc = subprocess.Popen(["nginx", "-p", self.dir, "-c",
                                          os.path.join(self.dir, "nginx.conf")],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline and self.proc.poll() is None:
                try:
                    socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                    return self
                except OSError:
                    time.sleep(0.1)
            self.stop()  # the port was taken meanwhile, or nginx failed: try another
        raise RuntimeError("nginx did not start; see %s/error.log" % self.dir)

    def url(self):
        return "http://127.0.0.1:%d" % self.port

    def requests(self):
        """(search pages, images) served so far."""
        pages = images = 0
        try:
            with open(os.path.join(self.dir, "access.log")) as f:
                for line in f:
                    if '"GET /m/imgres?' in line and '" 200 ' in line:
                        pages += 1
                    elif '"GET /cover.jpg ' in line and '" 200 ' in line:
                        images += 1
        except FileNotFoundError:
            pass
        return pages, images

    def stop(self):
        if self.proc is None:
            return
        self.proc.send_signal(signal.SIGQUIT)
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self.proc = None
