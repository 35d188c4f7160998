#!/usr/bin/python3
"""Checks for the end-to-end run: what the stream server sent, what came out of the
sound device, which song files the program kept and what the cover service was asked.

Each subcommand prints what it found and exits 0 when the check holds, 1 when not.
"""

import argparse
import array
import datetime
import math
import os
import re
import socket
import sys
import time
import urllib.parse
import wave

FILE_RE = re.compile(
    r"^(?P<title>.*) (?P<ts>\d{4}-\d\d-\d\d \d\d-\d\d-\d\d)\.(?P<ext>mp3|aac|m4a)$")


def station_text(raw):
    """A station's title bytes as the program reads them: UTF-8 when they are valid UTF-8
    and not plain ASCII, else Latin-1."""
    try:
        text = raw.decode("utf-8")
        if not text.isascii():
            return text
    except UnicodeDecodeError:
        pass
    return raw.decode("latin-1")


def fail(msg):
    print(f"  FAIL: {msg}")
    return 1


# ------------------------------------------------------------------------------------
# ICY body: header, audio runs, metadata blocks

class IcyRecording:
    """One connection's response as the server sent it (after the status line)."""

    def __init__(self, data, name=""):
        self.name = name
        end = data.find(b"\r\n\r\n")
        if end < 0:
            raise ValueError(f"{name}: no end of header")
        self.header = data[:end].decode("latin-1")
        m = re.search(r"^icy-metaint:\s*(\d+)", self.header, re.M | re.I)
        if not m:
            raise ValueError(f"{name}: no icy-metaint")
        self.metaint = int(m.group(1))
        body = data[end + 4:]
        # events: ("run", bytes) and ("meta", text) in body order
        self.events = []
        pos = 0
        while pos + self.metaint < len(body):
            self.events.append(("run", body[pos:pos + self.metaint]))
            pos += self.metaint
            length = body[pos] * 16
            pos += 1
            if pos + length > len(body):
                break
            if length:
                # Decoded whole, so a title holds what the program shows of it.
                text = station_text(body[pos:pos + length].split(b"\0", 1)[0])
                self.events.append(("meta", text))
            pos += length
        # A run cut short at the end of the recording is left out: the client cannot
        # have emitted it either (a run goes out only once the byte after it arrived).

    def title_segments(self):
        """Yields (title, bytes of the runs that follow the block, ended) per title change,
        as a client that emits a title whenever the block text changes sees them.
        'ended' tells whether another title block closes the segment."""
        last = None
        current = None
        runs = []
        for kind, value in self.events:
            if kind == "meta":
                if value == last:
                    continue
                last = value
                m = re.search(r"StreamTitle='(.*?)(';|$)", value, re.S)
                if not m:
                    continue
                if current is not None:
                    yield current, b"".join(runs), True
                current, runs = m.group(1), []
            elif current is not None:
                runs.append(value)
        if current is not None:
            yield current, b"".join(runs), False

    def leading_audio(self):
        """The runs before the first title block."""
        out = []
        for kind, value in self.events:
            if kind == "meta" and "StreamTitle='" in value:
                break
            if kind == "run":
                out.append(value)
        return b"".join(out)


def load_recordings(folder):
    recs = []
    for name in sorted(os.listdir(folder), key=lambda n: int(re.sub(r"\D", "", n) or 0)):
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        try:
            recs.append(IcyRecording(data, name))
        except ValueError as e:
            print(f"  note: {e}")
    return recs


# ------------------------------------------------------------------------------------
# probe: the proxied server answers as a SHOUTcast server would

def cmd_probe(args):
    deadline = time.monotonic() + args.timeout
    with socket.create_connection(("127.0.0.1", args.port), timeout=args.timeout) as s:
        s.sendall(f"GET {args.path} HTTP/1.1\r\nHost: 127.0.0.1\r\nicy-metadata:1\r\n\r\n".encode())
        data = b""
        while time.monotonic() < deadline and data.count(b"StreamTitle='") < args.titles:
            s.settimeout(max(0.1, deadline - time.monotonic()))
            try:
                chunk = s.recv(65536)
            except socket.timeout:
                break
            if not chunk:
                break
            data += chunk
    status = data.split(b"\r\n", 1)[0].decode("latin-1")
    print(f"  status line: {status!r}, {len(data)} bytes")
    if status != args.status:
        return fail(f"status line {status!r}, expected {args.status!r}")
    rec = IcyRecording(data.split(b"\r\n", 1)[1], "probe")
    titles = [t for t, _, _ in rec.title_segments()]
    print(f"  metaint {rec.metaint}, titles {titles}")
    if not re.search(r"^content-type:\s*%s\s*$" % re.escape(args.content_type), rec.header,
                     re.M | re.I):
        return fail(f"no Content-Type: {args.content_type}")
    if len(titles) < args.titles:
        return fail(f"{len(titles)} titles within {args.timeout} s, expected {args.titles}")
    return 0


# ------------------------------------------------------------------------------------
# access log of nginx (format: msec status "request" bytes)

def read_access(path):
    out = []
    with open(path, encoding="latin-1") as f:
        for line in f:
            m = re.match(r'^(\d+\.\d+) (\d+) "(\S+) (\S+) [^"]*" (\d+)', line)
            if m:
                out.append((float(m.group(1)), int(m.group(2)), m.group(4), int(m.group(5))))
    return out


def search_title(target):
    """The artist and song a cover search asked for, from its request target."""
    q = urllib.parse.urlsplit(target).query
    # q=<artist>+<song>+album+cover&site=images; artist and song are percent-encoded
    # with spaces as %20, so '+' separates the parts.
    m = re.match(r"q=(.*)\+album\+cover&site=images$", q)
    if not m:
        return None
    artist, _, song = m.group(1).partition("+")
    return urllib.parse.unquote(artist), urllib.parse.unquote(song)


def cmd_count(args):
    n = sum(1 for _, _, target, _ in read_access(args.log) if target.startswith(args.prefix))
    print(n)
    return 0


# ------------------------------------------------------------------------------------
# songs: the files in the music folder against the stream and the user's actions

def cmd_songs(args):
    errors = 0
    access = read_access(args.access)
    searches = [(t, target) for t, st, target, _ in access if target.startswith("/m/imgres")]
    recs = load_recordings(args.rec)
    titles_known = {}  # "Artist - Title" by (artist, song) of the cover query
    for rec in recs:
        for title, _, _ in rec.title_segments():
            artist, _, song = title.partition(" - ")
            titles_known[(artist, song.split(" (")[0])] = title

    # Title events, in order, from the cover searches the program sent.
    events = []
    for t, target in searches:
        key = search_title(target)
        if key is None or key not in titles_known:
            errors += fail(f"cover search {target} names no title that the server sent")
            continue
        events.append((t, titles_known[key]))
    print(f"  {len(events)} title changes seen by the cover service:")
    for t, title in events:
        print(f"    {datetime.datetime.fromtimestamp(t).strftime('%H:%M:%S.%f')[:-3]}  {title}")

    actions = {}
    for item in args.action:
        name, _, value = item.partition("=")
        actions[name] = float(value)

    files = sorted(os.listdir(args.music))
    print(f"  files in the music folder: {files}")
    unmatched = set(files)
    bad_names = [f for f in files if not (m := FILE_RE.match(f)) or m.group("ext") != "mp3"]
    for f in bad_names:
        errors += fail(f"file name {f!r} is not 'Artist - Title yyyy-MM-dd hh-mm-ss.mp3'")
    if "untitled.mp3" in files:
        errors += fail("untitled.mp3 was kept although Auto Record was off at the first title")

    def file_for(title, t):
        safe = re.sub(r'[*?<>/\\:|]', "_", title)
        stamps = {datetime.datetime.fromtimestamp(t - d).strftime("%Y-%m-%d %H-%M-%S")
                  for d in (0.0, 1.0)}
        names = {f"{safe} {s}.mp3" for s in stamps}
        return [f for f in files if f in names]

    # Expected fate of each song: the user's actions are given as times.
    mark, auto_on = actions.get("save_current"), actions.get("auto_record_on")
    stop, replay = actions.get("stop"), actions.get("replay")
    exit_t = actions["exit"]
    outcomes = []
    for i, (t, title) in enumerate(events):
        end = events[i + 1][0] if i + 1 < len(events) else exit_t
        at_exit = i + 1 == len(events)
        marked = mark is not None and t < mark < end
        auto = auto_on is not None and auto_on < end
        spans_stop = stop is not None and t < stop < end
        wall = end - t
        if at_exit:
            expect = "saved" if (marked or auto) else "deleted"
        elif not (marked or auto):
            expect = "deleted"
        elif spans_stop:
            expect = "either"  # its length depends on how much audio came before the stop
        elif wall >= args.skip + 2.0:
            expect = "saved"
        elif wall < args.skip - 1.0:
            expect = "deleted"
        else:
            expect = "either"
        found = file_for(title, t)
        unmatched -= set(found)
        state = "saved" if found else "deleted"
        print(f"    song {i}: {title!r}, {wall:.1f} s, marked={marked} auto={auto}:"
              f" expected {expect}, found {found or 'no file'}")
        if len(found) > 1:
            errors += fail(f"several files for one song: {found}")
        if expect != "either" and state != expect:
            errors += fail(f"song {i} {title!r} should be {expect}, is {state}")
        outcomes.append((i, title, t, found, at_exit, spans_stop, expect))
    for f in sorted(unmatched - set(bad_names)):
        errors += fail(f"file {f!r} belongs to no title change the program announced")

    # Bytes: each kept file holds exactly the audio runs between its title block and
    # the next one, as the server sent them (spanning a stop: the runs of the old
    # connection up to the stop, then those of the new one up to its first title).
    for i, title, t, found, at_exit, spans_stop, _ in outcomes:
        for f in found:
            with open(os.path.join(args.music, f), "rb") as fh:
                data = fh.read()
            how = match_bytes(data, title, recs, at_exit, spans_stop)
            if how:
                print(f"    {f}: {len(data)} bytes, {how}")
            else:
                errors += fail(f"{f}: {len(data)} bytes that are not the audio the server"
                               f" sent between the title blocks")
    saved = [f for o in outcomes for f in o[3]]
    if args.min_saved and len(saved) < args.min_saved:
        errors += fail(f"{len(saved)} songs kept, expected at least {args.min_saved}")
    return 1 if errors else 0


def match_bytes(data, title, recs, at_exit, spans_stop):
    if not data:
        return None
    for ci, rec in enumerate(recs):
        for seg_title, seg, ended in rec.title_segments():
            if seg_title != title:
                continue
            if data == seg and ended:
                return f"identical to the audio between two title blocks of {rec.name}"
            # A song the stop interrupted goes on with the next connection's audio before its
            # first title block: ending with the old connection's runs would lose that audio.
            lead_follows = spans_stop and not ended and any(
                nxt.leading_audio() for nxt in recs[ci + 1:])
            if (at_exit or not ended) and seg.startswith(data) and not lead_follows:
                return f"identical to the start of the audio after its title block in {rec.name}"
            if spans_stop and not ended:
                # The old connection's runs up to the stop, then the next connection's
                # runs up to its first title block.
                for nxt in recs[ci + 1:]:
                    lead = nxt.leading_audio()
                    if lead and data.endswith(lead) and seg.startswith(data[:-len(lead)]):
                        return (f"the audio after its title in {rec.name} up to the stop,"
                                f" then the first audio of {nxt.name}")
    return None


# ------------------------------------------------------------------------------------
# sound captured from the null sink's monitor

def read_windows(path, step):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError("capture is not 16-bit")
        ch, rate = w.getnchannels(), w.getframerate()
        frames = w.readframes(w.getnframes())
    samples = array.array("h")
    samples.frombytes(frames)
    left = samples[0::ch]
    n = int(rate * step)
    for start in range(0, len(left) - n + 1, n):
        win = left[start:start + n]
        rms = math.sqrt(sum(s * s for s in win) / n) / 32768.0
        crossings = sum(1 for a, b in zip(win, win[1:]) if (a < 0) != (b < 0))
        yield start / rate, rms, crossings / 2.0 / step


def cmd_sound(args):
    tones = [float(x) for x in args.tones.split(",")] if args.tones else []
    loud, matched, heard = 0, 0, set()
    off_run, off_runs = [], []  # loud windows in a row at no tone's frequency
    quiet_violations = []
    gaps = []
    for item in args.quiet:
        a, _, b = item.partition(":")
        gaps.append((float(a), float(b)))
    start = args.start
    if args.end is not None:
        # The recorder stopped right at --end; its first sample is the length before.
        with wave.open(args.wav, "rb") as w:
            start = args.end - w.getnframes() / float(w.getframerate())
    for t, rms, freq in read_windows(args.wav, 0.5):
        abs_t = start + t
        in_gap = any(a <= abs_t and abs_t + 0.5 <= b for a, b in gaps)
        if in_gap and rms > 0.01:
            quiet_violations.append((abs_t, rms))
        near = []
        if rms > 0.1:
            loud += 1
            near = [f for f in tones if abs(freq - f) <= 0.015 * f]
            if near:
                matched += 1
                heard.add(near[0])
            else:
                off_run.append((abs_t, freq))
        if near or rms <= 0.1:
            if len(off_run) >= 4:
                off_runs.append(off_run)
            off_run = []
    secs = loud * 0.5
    print(f"  {secs:.1f} s of sound; {matched} of {loud} loud half-seconds at a tone's"
          f" frequency; tones heard: {sorted(heard)}")
    errors = 0
    if secs < args.min_seconds:
        errors += fail(f"{secs:.1f} s of sound, expected at least {args.min_seconds}")
    if len(off_run) >= 4:
        off_runs.append(off_run)
    # A window that holds the end of one song and the start of the next is at neither
    # tone; two seconds in a row at no tone's frequency is wrong sound (pitch, noise).
    if loud and matched < 0.7 * loud:
        errors += fail("the sound is mostly not at the tones' frequencies")
    for run in off_runs:
        t0 = datetime.datetime.fromtimestamp(run[0][0]).strftime('%H:%M:%S.%f')[:-3]
        freqs = ", ".join(f"{f:.0f}" for _, f in run[:8])
        errors += fail(f"{len(run) * 0.5:.1f} s from {t0} at no tone's frequency: {freqs} Hz")
    if len(heard) < args.min_tones:
        errors += fail(f"{len(heard)} distinct tones heard, expected {args.min_tones}")
    for abs_t, rms in quiet_violations:
        errors += fail(f"sound (RMS {rms:.3f}) at "
                       f"{datetime.datetime.fromtimestamp(abs_t).strftime('%H:%M:%S.%f')[:-3]}"
                       f" where it should be silent")
    return 1 if errors else 0


# ------------------------------------------------------------------------------------
# covers: every cover search led to an image download

def cmd_covers(args):
    access = read_access(args.access)
    errors = 0
    searches = [a for a in access if a[2].startswith("/m/imgres")]
    images = [a for a in access if a[2].startswith("/covers/") and a[1] == 200]
    redirects = [a for a in access if a[2].startswith("/redirect/") and a[1] == 302]
    print(f"  {len(searches)} cover searches, {len(images)} image downloads,"
          f" {len(redirects)} redirected downloads")
    for t, st, target, size in searches:
        if st != 200:
            errors += fail(f"search {target} answered {st}")
    if len(searches) < args.min_searches:
        errors += fail(f"{len(searches)} cover searches, expected at least {args.min_searches}")
    if len(images) < len(searches) - args.allow_missing:
        errors += fail("not every cover search was followed by the image download")
    for t, st, target, size in redirects:
        final = "/covers/" + target.split("/covers/", 1)[1]
        if not any(a[2] == final and a[0] >= t for a in images):
            errors += fail(f"the redirect {target} was not followed to {final}")
    if args.need_redirect and not redirects:
        errors += fail("no cover was fetched through a redirect")
    return 1 if errors else 0


# ------------------------------------------------------------------------------------
# screenshot colour: the cover now shown is in the picture

def cmd_decoded(args):
    """Each song file decodes (mpg123, ffmpeg for AAC) to the tone of the song its name
    gives."""
    import subprocess
    tones = {}
    for spec in args.song:
        freq, artist, title = spec.split("|", 2)
        tones[re.sub(r'[*?<>/\\:|]', "_", f"{artist} - {title}")] = float(freq)
    errors, n = 0, 0
    for name in sorted(os.listdir(args.music)):
        m = FILE_RE.match(name)
        path = os.path.join(args.music, name)
        if not m or os.path.getsize(path) == 0:
            continue
        n += 1
        want = tones.get(m.group("title"))
        if m.group("ext") == "mp3":
            decoder = ["mpg123", "-q", "-s", "-e", "s16", "-r", "44100", "-m", path]
        else:
            decoder = ["ffmpeg", "-nostdin", "-v", "error", "-i", path, "-f", "s16le", "-ac", "1",
                       "-ar", "44100", "-"]
        raw = subprocess.run(decoder, capture_output=True, timeout=60).stdout
        samples = array.array("h")
        samples.frombytes(raw[:len(raw) // 2 * 2])
        secs = len(samples) / 44100.0
        freqs = []
        step = 22050
        for start in range(0, len(samples) - step + 1, step):
            win = samples[start:start + step]
            if math.sqrt(sum(v * v for v in win) / step) / 32768.0 > 0.1:
                freqs.append(sum(1 for a, b in zip(win, win[1:]) if (a < 0) != (b < 0)))
        freq = sorted(freqs)[len(freqs) // 2] if freqs else 0.0
        print(f"  {name}: {secs:.1f} s of sound at {freq:.0f} Hz (tone {want})")
        if want is None:
            errors += fail(f"{name} names no song of the station")
        elif secs < 2.0 and m.group("title") == last_title(args.music):
            # The song in progress when the program quit: a second or so that starts and ends
            # inside frames is too little to measure a pitch on.
            print(f"  {name}: the song in progress at the end, too short to judge")
        elif secs < 0.4 or abs(freq - want) > 0.03 * want:
            errors += fail(f"{name} does not decode to its song's tone")
    if n == 0:
        errors += fail("no song file")
    return 1 if errors else 0


def last_title(music):
    """The title of the newest song file (by its time stamp): the song in progress at exit."""
    stamped = [(m.group("ts"), m.group("title")) for m in
               (FILE_RE.match(n) for n in os.listdir(music)) if m]
    return max(stamped)[1] if stamped else None


# ------------------------------------------------------------------------------------
# HLS: a kept song against the segments the titled station sent

def cmd_hls_song(args):
    """The song file of the title holds exactly the ADTS frames of the segments the station
    sent with that title, in order."""
    titles = {}
    with open(args.log, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"^segment (\d+) title=(.*)$", line.rstrip("\n"))
            if m:
                titles[int(m.group(1))] = m.group(2)

    def segment(n):
        with open(os.path.join(args.rec, f"seg{n}.aac"), "rb") as f:
            return f.read()
    mine = [n for n in sorted(titles) if titles[n] == args.title]
    files = [n for n in os.listdir(args.music)
             if (m := FILE_RE.match(n)) and m.group("title") == args.title]
    if not mine or len(files) != 1:
        return fail(f"{len(mine)} segments titled {args.title!r}, song files {files}")
    with open(os.path.join(args.music, files[0]), "rb") as f:
        kept = f.read()
    sent = b"".join(segment(n) for n in mine)
    print(f"  {files[0]}: {len(kept)} bytes; segments {mine[0]}-{mine[-1]} with its title:"
          f" {len(sent)} bytes")
    if kept == sent:
        return 0
    # Where the song lies in everything sent, to tell a cut in the wrong place.
    everything, starts = b"", {}
    for n in sorted(titles):
        starts[len(everything)] = n
        everything += segment(n)
    at = everything.find(kept)
    if at < 0:
        return fail("the song is not a stretch of the audio sent")
    end = at + len(kept)
    return fail(f"the song is the audio sent from byte {at} to {end}; segment starts:"
                f" {sorted((o, n) for o, n in starts.items() if at - 20000 < o < end + 20000)}")


def cmd_colour(args):
    import subprocess
    if not re.match(r"^#[0-9a-fA-F]{6}$", args.colour):
        return fail(f"no cover colour known ({args.colour})")
    rgb = tuple(int(args.colour[i:i + 2], 16) for i in (1, 3, 5))
    out = subprocess.run(["/usr/bin/convert", args.png, "-depth", "8", "rgb:-"],
                         check=True, capture_output=True).stdout
    n = 0
    for i in range(0, len(out) - 2, 3):
        if (abs(out[i] - rgb[0]) < 24 and abs(out[i + 1] - rgb[1]) < 24
                and abs(out[i + 2] - rgb[2]) < 24):
            n += 1
    print(f"  {n} pixels near {args.colour}")
    if n < args.min_pixels:
        return fail(f"fewer than {args.min_pixels} pixels of the cover's colour on screen")
    return 0


def read_rgb(png, crop=None):
    import subprocess
    cmd = ["/usr/bin/convert", png]
    if crop:
        cmd += ["-crop", crop, "+repage"]
    out = subprocess.run(cmd + ["-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    size = subprocess.run(["/usr/bin/identify", "-format", "%w %h", png + ("[" + crop + "]" if crop else "")],
                          check=True, capture_output=True, text=True).stdout.split()
    return out, int(size[0]), int(size[1])


def red_pixels(png, region):
    w, h, x0, y0 = (int(v) for v in re.split(r"[x+]", region))
    out, iw, ih = read_rgb(png)
    for y in range(y0, min(y0 + h, ih)):
        row = y * iw * 3
        for x in range(x0, min(x0 + w, iw)):
            r, g, b = out[row + 3 * x], out[row + 3 * x + 1], out[row + 3 * x + 2]
            if r > 150 and r - max(g, b) > 90:
                yield x, y


def cmd_rows(args):
    """Prints "x y" per red icon of a list column, top to bottom (the station list's
    radio icons), separated by rows without red."""
    by_row = {}
    for x, y in red_pixels(args.png, args.region):
        by_row.setdefault(y, []).append(x)
    clusters, current = [], []
    for y in sorted(by_row):
        if current and y - current[-1] > 2:
            clusters.append(current)
            current = []
        current.append(y)
    if current:
        clusters.append(current)
    for ys in clusters:
        xs = [x for y in ys for x in by_row[y]]
        print(f"{sum(xs) // len(xs)} {(ys[0] + ys[-1]) // 2}")
    return 0 if clusters else 1


def cmd_locate(args):
    """Prints the centre "x y" of the pixels of a strongly red thing in a region."""
    pts = list(red_pixels(args.png, args.region))
    if len(pts) < args.min_pixels:
        print(f"  only {len(pts)} red pixels in {args.region}", file=sys.stderr)
        return 1
    print(f"{sum(p[0] for p in pts) // len(pts)} {sum(p[1] for p in pts) // len(pts)}")
    return 0


def cmd_fetch(args):
    """Prints the body of an HTTP GET (curl is not needed for the run)."""
    import urllib.request
    try:
        with urllib.request.urlopen(args.url, timeout=10) as r:
            sys.stdout.buffer.write(r.read())
    except OSError as e:
        print(f"  {args.url}: {e}", file=sys.stderr)
        return 1
    return 0


def cmd_conns(args):
    """Prints how many established TCP connections the process holds to the port."""
    inodes = set()
    fd_dir = f"/proc/{args.pid}/fd"
    for fd in os.listdir(fd_dir):
        try:
            target = os.readlink(os.path.join(fd_dir, fd))
        except OSError:
            continue
        m = re.match(r"socket:\[(\d+)\]$", target)
        if m:
            inodes.add(m.group(1))
    n = 0
    for table in ("/proc/net/tcp", "/proc/net/tcp6"):
        try:
            lines = open(table).read().splitlines()[1:]
        except OSError:
            continue
        for line in lines:
            f = line.split()
            remote_port = int(f[2].rsplit(":", 1)[1], 16)
            if f[3] == "01" and remote_port == args.port and f[9] in inodes:
                n += 1
    print(n)
    return 0


# ------------------------------------------------------------------------------------
# stream-files: song files of a scripted station's connections, across drops and frame cuts

def parse_body(data, name):
    """(header, events) of one recorded connection; unlike IcyRecording it keeps the audio
    after the last metadata block, since a station that closes the connection has sent it."""
    end = data.find(b"\r\n\r\n")
    if end < 0:
        raise ValueError(f"{name}: no end of header")
    header = data[:end].decode("latin-1")
    metaint = int(re.search(r"^icy-metaint:\s*(\d+)", header, re.M | re.I).group(1))
    body = data[end + 4:]
    events, pos = [], 0
    while pos < len(body):
        run = body[pos:pos + metaint]
        events.append(("run", run))
        pos += len(run)
        if len(run) < metaint or pos >= len(body):
            break
        length = body[pos] * 16
        pos += 1
        if length:
            text = body[pos:pos + length].split(b"\0", 1)[0].decode("utf-8", "replace")
            m = re.search(r"StreamTitle='(.*?)';", text, re.S)
            if m:
                events.append(("title", m.group(1)))
        pos += length
    return events


def station_songs(rec_dir):
    """The songs a client that continues a song across reconnects sees: a list of
    [title, bytes, ended, first_title_of_connection]; title "" is the audio before the first
    title. Also returns the whole audio in order."""
    songs = [["", bytearray(), False, False]]
    audio = bytearray()
    starts = []  # audio offset of each song's start
    names = sorted((n for n in os.listdir(rec_dir) if n.startswith("conn-")),
                   key=lambda n: int(re.sub(r"\D", "", n)))
    for name in names:
        with open(os.path.join(rec_dir, name), "rb") as f:
            events = parse_body(f.read(), name)
        first = True
        for kind, value in events:
            if kind == "run":
                songs[-1][1] += value
                audio += value
            else:
                if value != songs[-1][0]:
                    songs[-1][2] = True
                    songs.append([value, bytearray(), False, first])
                    starts.append(len(audio))
                first = False
    return songs, bytes(audio), starts, names


def mp3_frame_length(b, i):
    """The length of the MPEG audio frame whose header starts at b[i], or 0 if none does."""
    if i + 4 > len(b) or b[i] != 0xFF or (b[i + 1] & 0xE0) != 0xE0:
        return 0
    version = (b[i + 1] >> 3) & 3
    layer = (b[i + 1] >> 1) & 3
    br_index = b[i + 2] >> 4
    sr_index = (b[i + 2] >> 2) & 3
    padding = (b[i + 2] >> 1) & 1
    if version == 1 or layer == 0 or br_index in (0, 15) or sr_index == 3:
        return 0
    mpeg1 = version == 3
    rates = {3: (44100, 48000, 32000), 2: (22050, 24000, 16000), 0: (11025, 12000, 8000)}
    sr = rates[version][sr_index]
    if layer == 3:  # layer I
        table = ([32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448] if mpeg1
                 else [32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256])
        return (12 * table[br_index - 1] * 1000 // sr + padding) * 4
    if mpeg1:
        table = ([32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384] if layer == 2
                 else [32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320])
        return 144 * table[br_index - 1] * 1000 // sr + padding
    table = [8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160]
    return (144 if layer == 2 else 72) * table[br_index - 1] * 1000 // sr + padding


def starts_with_frames(data):
    """True when data starts with a frame header followed by another one right after it."""
    n = mp3_frame_length(data, 0)
    return n > 0 and (len(data) < n + 4 or mp3_frame_length(data, n) > 0)


def cmd_stream_files(args):
    songs, audio, starts, names = station_songs(args.rec)
    print(f"  the station sent {len(audio)} audio bytes over {len(names)} connection(s);"
          f" titles: {[s[0] for s in songs[1:]]}")
    files = sorted(os.listdir(args.music))
    print(f"  files in the music folder: {files}")
    errors = 0
    by_song = []
    left = set(files)
    for title, data, ended, first in songs:
        if title == "":
            found = [f for f in files if f == "untitled.mp3"]
        else:
            safe = re.sub(r'[*?<>/\\:|]', "_", title)
            found = [f for f in files if (m := FILE_RE.match(f)) and m.group("title") == safe]
        left -= set(found)
        if len(found) > 1:
            errors += fail(f"several files for {title or 'the untitled start'}: {found}")
        by_song.append(found[0] if found else None)
    for f in sorted(left):
        errors += fail(f"{f!r} belongs to no song the station sent")
    contents = []
    for (title, data, ended, first), f in zip(songs, by_song):
        label = repr(title) if title else "the start before the first title"
        if f is None:
            print(f"    {label}: {len(data)} bytes sent, no file")
            contents.append(None)
            continue
        with open(os.path.join(args.music, f), "rb") as fh:
            got = fh.read()
        contents.append(got)
        print(f"    {label}: {len(data)} bytes sent, {f!r} holds {len(got)}")
    if args.frames:
        # Cut at frame boundaries: the files in order are the audio in order, every titled
        # file starts with a frame, and each cut lies within a frame of its title block.
        if any(c is None for c in contents[:-1]):
            errors += fail("a song before the last one has no file")
        joined = b"".join(c for c in contents if c is not None)
        done = starts[-1] if starts else 0
        if not audio.startswith(joined):
            common = next((i for i, (a, b) in enumerate(zip(audio, joined)) if a != b),
                          min(len(audio), len(joined)))
            errors += fail(f"the files joined ({len(joined)} bytes) differ from the audio sent"
                           f" at byte {common}")
        elif len(joined) < done:
            errors += fail(f"the files joined hold {len(joined)} bytes; the last title came"
                           f" after {done}")
        else:
            print(f"  the files joined are the first {len(joined)} audio bytes sent")
        offset = 0
        for i, ((title, data, ended, first), c) in enumerate(zip(songs, contents)):
            if c is None:
                continue
            if i > 0:
                cut = offset - starts[i - 1]
                print(f"    {title!r} starts {cut:+d} bytes from its title block,"
                      f" with {c[:4].hex()}")
                if not starts_with_frames(c):
                    errors += fail(f"{by_song[i]!r} does not start with an MPEG frame header")
                if abs(cut) > args.max_shift:
                    errors += fail(f"{by_song[i]!r} is cut {cut} bytes from its title block")
            offset += len(c)
    else:
        # Every byte of a song, across reconnects, in its file; the last song may still run.
        for i, ((title, data, ended, first), c) in enumerate(zip(songs, contents)):
            label = repr(title) if title else "the start before the first title"
            if c is None or (not title and not c):
                # (An empty untitled.mp3 is the file the next untitled start would go to.)
                if ended and title and len(data) >= args.min_bytes:
                    errors += fail(f"no file for {label}")
                continue
            if ended and c != bytes(data):
                errors += fail(f"{by_song[i]!r} is not every audio byte sent for {label}"
                               f" ({len(c)} bytes, {len(data)} sent)")
            elif not ended and not bytes(data).startswith(c):
                errors += fail(f"{by_song[i]!r} is not the start of the audio sent for {label}")
        spanning = [s[0] for s in songs if s[0]]
        if args.need_title and args.need_title not in spanning:
            errors += fail(f"the station never announced {args.need_title!r}")
    return 1 if errors else 0


# ------------------------------------------------------------------------------------
# desktop: notifications, playerctl's view and the song tags

def song_titles(specs):
    """The station's titles in playlist order, from freq|artist|title specs."""
    out = []
    for spec in specs:
        _, artist, title = spec.split("|", 2)
        out.append(f"{artist} - {title}")
    return out


def check_sequence(seen, playlist, minimum, what):
    """seen: titles in the order they were reported. Each must be a title of the playlist,
    each the one after the one before."""
    errors = 0
    for t in seen:
        if t not in playlist:
            errors += fail(f"{what}: {t!r} is no title the station sent")
    for a, b in zip(seen, seen[1:]):
        if a in playlist and b in playlist and playlist[(playlist.index(a) + 1) % len(playlist)] != b:
            errors += fail(f"{what}: {b!r} follows {a!r}, which is not the station's order")
    if len(seen) < minimum:
        errors += fail(f"{what}: {len(seen)} titles, expected at least {minimum}")
    return errors


def cmd_notifications(args):
    import json
    calls = [json.loads(line) for line in open(args.log, encoding="utf-8") if line.strip()]
    playlist = song_titles(args.song)
    errors = 0
    shown = []
    last_id = 0
    for i, c in enumerate(calls):
        print(f"  Notify({c['app_name']!r}, replaces {c['replaces_id']}, {c['summary']!r},"
              f" {c['body']!r}) -> {c['id']}")
        if c["app_name"] != "Tunecatch":
            errors += fail(f"call {i}: application name {c['app_name']!r}")
        if c["replaces_id"] != last_id:
            errors += fail(f"call {i} replaces {c['replaces_id']}, the last notification was"
                           f" {last_id}")
        last_id = c["id"]
        if not shown or shown[-1] != c["summary"]:
            shown.append(c["summary"])
        if args.station and args.station not in c["body"]:
            errors += fail(f"call {i}: the body does not name the station {args.station!r}")
    print(f"  titles notified: {shown}")
    errors += check_sequence(shown, playlist, args.min_titles, "notifications")
    return 1 if errors else 0


def cmd_follow(args):
    """playerctl --follow lines "artist|title": each change is the station's next song."""
    playlist = song_titles(args.song)
    seen = []
    for line in open(args.log, encoding="utf-8"):
        line = line.rstrip("\n")
        if not line.strip():
            continue
        artist, _, title = line.partition("|")
        if not artist.strip() and not title.strip():
            continue  # no track (before the first title, or stopped)
        text = f"{artist} - {title}" if artist else title
        if not seen or seen[-1] != text:
            seen.append(text)
    print(f"  playerctl --follow saw: {seen}")
    return 1 if check_sequence(seen, playlist, args.min_titles, "playerctl --follow") else 0


def cmd_tags(args):
    """The kept songs' ID3v2.4 tags, read with mutagen."""
    import subprocess
    from mutagen.id3 import ID3, ID3NoHeaderError
    playlist = {re.sub(r'[*?<>/\\:|]', "_", t): t for t in song_titles(args.song)}
    covers = dict(c.split("=", 1) for c in args.cover)
    errors, n = 0, 0
    for name in sorted(os.listdir(args.music)):
        m = FILE_RE.match(name)
        if not m:
            continue
        path = os.path.join(args.music, name)
        full = playlist.get(m.group("title"))
        if full is None:
            errors += fail(f"{name} names no song of the station")
            continue
        n += 1
        artist, _, title = full.partition(" - ")
        try:
            tag = ID3(path)
        except ID3NoHeaderError:
            errors += fail(f"{name} has no ID3v2 tag")
            continue
        text = {k: str(tag[k].text[0]) if hasattr(tag[k], "text") and tag[k].text else ""
                for k in ("TPE1", "TIT2", "TRSN", "TDRC") if k in tag}
        comm = [str(f.text[0]) for f in tag.getall("COMM") if f.text]
        pics = tag.getall("APIC")
        print(f"  {name}: ID3v2.{tag.version[1]} {text} COMM {comm}"
              f" APIC {[(p.mime, p.type, len(p.data)) for p in pics]}")
        want = {"TPE1": artist, "TIT2": title, "TRSN": args.station}
        if tag.version[:2] != (2, 4):
            errors += fail(f"{name}: ID3v2.{tag.version[1]}, expected 2.4")
        for k, v in want.items():
            if text.get(k) != v:
                errors += fail(f"{name}: {k} is {text.get(k)!r}, expected {v!r}")
        day = m.group("ts")[:10]
        if not text.get("TDRC", "").startswith(day):
            errors += fail(f"{name}: TDRC {text.get('TDRC')!r} is not the recording's day {day}")
        if not any(a in c for c in comm for a in args.address):
            errors += fail(f"{name}: no comment with the station address (one of {args.address})")
        colour = covers.get(artist)
        if colour:
            fronts = [p for p in pics if p.type == 3]
            if not fronts:
                errors += fail(f"{name}: no front cover picture")
                continue
            rgb = subprocess.run(["/usr/bin/convert", "-", "-crop", "1x1+12+12", "-depth", "8",
                                  "rgb:-"], input=fronts[0].data, capture_output=True).stdout
            want_rgb = tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))
            print(f"    cover pixel {rgb.hex()}, the artist's cover {colour}")
            if len(rgb) != 3 or any(abs(a - b) > 24 for a, b in zip(rgb, want_rgb)):
                errors += fail(f"{name}: the picture is not {artist}'s cover")
    if n < args.min_files:
        errors += fail(f"{n} tagged song files, expected at least {args.min_files}")
    return 1 if errors else 0


def cmd_header(args):
    """Prints the value of one header field of the server's answer."""
    with socket.create_connection(("127.0.0.1", args.port), timeout=10) as s:
        s.sendall(f"GET {args.path} HTTP/1.0\r\nHost: 127.0.0.1\r\nicy-metadata:1\r\n\r\n".encode())
        data = b""
        while b"\r\n\r\n" not in data and len(data) < 65536:
            chunk = s.recv(4096)
            if not chunk:
                break
            data += chunk
    for line in data.split(b"\r\n\r\n", 1)[0].decode("latin-1").split("\r\n")[1:]:
        k, _, v = line.partition(":")
        if k.strip().lower() == args.field.lower():
            print(v.strip())
            return 0
    return 1


def cmd_ice_title(args):
    """Sets the title of an icecast mount through its admin interface; the admin password
    is read from a file so that it appears on no command line."""
    import base64
    import urllib.request
    password = open(args.password_file).read().strip()
    q = urllib.parse.urlencode({"mount": args.mount, "mode": "updinfo", "song": args.title})
    req = urllib.request.Request(f"http://127.0.0.1:{args.port}/admin/metadata?{q}")
    req.add_header("Authorization", "Basic " +
                   base64.b64encode(f"admin:{password}".encode()).decode())
    try:
        with urllib.request.urlopen(req, timeout=10) as r:
            body = r.read().decode("utf-8", "replace")
    except OSError as e:
        print(f"  title not set: {e}", file=sys.stderr)
        return 1
    return 0 if "success" in body.lower() or "<return>1</return>" in body else 1


def cmd_ocr(args):
    """Reads a region of a screenshot with tesseract; succeeds when every text is in it."""
    import subprocess
    img = subprocess.run(["/usr/bin/convert", args.png, "-crop", args.region, "+repage",
                          "-resize", "300%", "-colorspace", "Gray", "png:-"],
                         check=True, capture_output=True).stdout
    out = subprocess.run(["tesseract", "stdin", "stdout", "--psm", "6"], input=img,
                         capture_output=True, timeout=60).stdout.decode("utf-8", "replace")
    norm = " ".join(out.split()).lower()
    print(f"  read: {' '.join(out.split())!r}")
    missing = [t for t in args.text if " ".join(t.split()).lower() not in norm]
    for t in missing:
        fail(f"{t!r} is not on screen")
    return 1 if missing else 0


def main():
    ap = argparse.ArgumentParser()
    sub = ap.add_subparsers(dest="cmd", required=True)
    p = sub.add_parser("probe")
    p.add_argument("port", type=int)
    p.add_argument("--content-type", default="audio/mpeg")
    p.add_argument("--status", default="ICY 200 OK")
    p.add_argument("--titles", type=int, default=1)
    p.add_argument("--timeout", type=float, default=15)
    p.add_argument("--path", default="/")
    p.set_defaults(fn=cmd_probe)
    p = sub.add_parser("count")
    p.add_argument("log")
    p.add_argument("prefix")
    p.set_defaults(fn=cmd_count)
    p = sub.add_parser("songs")
    p.add_argument("--music", required=True)
    p.add_argument("--rec", required=True)
    p.add_argument("--access", required=True)
    p.add_argument("--skip", type=float, required=True)
    p.add_argument("--action", action="append", default=[],
                   help="name=epoch seconds: save_current, auto_record_on, stop, replay, exit")
    p.add_argument("--min-saved", type=int, default=0)
    p.set_defaults(fn=cmd_songs)
    p = sub.add_parser("sound")
    p.add_argument("wav")
    p.add_argument("--start", type=float, default=0.0, help="epoch time of the first sample")
    p.add_argument("--end", type=float, help="epoch time the recorder was stopped")
    p.add_argument("--tones", default="")
    p.add_argument("--min-seconds", type=float, default=0.0)
    p.add_argument("--min-tones", type=int, default=0)
    p.add_argument("--quiet", action="append", default=[], help="from:to epoch seconds")
    p.set_defaults(fn=cmd_sound)
    p = sub.add_parser("covers")
    p.add_argument("access")
    p.add_argument("--min-searches", type=int, default=1)
    p.add_argument("--allow-missing", type=int, default=1)
    p.add_argument("--need-redirect", action="store_true")
    p.set_defaults(fn=cmd_covers)
    p = sub.add_parser("colour")
    p.add_argument("png")
    p.add_argument("colour")
    p.add_argument("--min-pixels", type=int, default=500)
    p.set_defaults(fn=cmd_colour)
    p = sub.add_parser("decoded")
    p.add_argument("music")
    p.add_argument("--song", action="append", default=[], help="freq|artist|title")
    p.set_defaults(fn=cmd_decoded)
    p = sub.add_parser("hls-song")
    p.add_argument("--music", required=True)
    p.add_argument("--rec", required=True)
    p.add_argument("--log", required=True)
    p.add_argument("--title", required=True)
    p.set_defaults(fn=cmd_hls_song)
    p = sub.add_parser("fetch")
    p.add_argument("url")
    p.set_defaults(fn=cmd_fetch)
    p = sub.add_parser("conns")
    p.add_argument("pid", type=int)
    p.add_argument("port", type=int)
    p.set_defaults(fn=cmd_conns)
    p = sub.add_parser("rows")
    p.add_argument("png")
    p.add_argument("region", help="WxH+X+Y")
    p.set_defaults(fn=cmd_rows)
    p = sub.add_parser("locate")
    p.add_argument("png")
    p.add_argument("region", help="WxH+X+Y")
    p.add_argument("--min-pixels", type=int, default=40)
    p.set_defaults(fn=cmd_locate)
    p = sub.add_parser("stream-files")
    p.add_argument("--music", required=True)
    p.add_argument("--rec", required=True)
    p.add_argument("--frames", action="store_true")
    p.add_argument("--max-shift", type=int, default=1500)
    p.add_argument("--min-bytes", type=int, default=0)
    p.add_argument("--need-title", default="")
    p.set_defaults(fn=cmd_stream_files)
    p = sub.add_parser("notifications")
    p.add_argument("log")
    p.add_argument("--song", action="append", default=[])
    p.add_argument("--station", default="")
    p.add_argument("--min-titles", type=int, default=2)
    p.set_defaults(fn=cmd_notifications)
    p = sub.add_parser("follow")
    p.add_argument("log")
    p.add_argument("--song", action="append", default=[])
    p.add_argument("--min-titles", type=int, default=2)
    p.set_defaults(fn=cmd_follow)
    p = sub.add_parser("tags")
    p.add_argument("music")
    p.add_argument("--song", action="append", default=[])
    p.add_argument("--station", required=True)
    p.add_argument("--address", action="append", required=True,
                   help="an address the station was played from (repeatable)")
    p.add_argument("--cover", action="append", default=[], help="Artist=#rrggbb")
    p.add_argument("--min-files", type=int, default=1)
    p.set_defaults(fn=cmd_tags)
    p = sub.add_parser("header")
    p.add_argument("port", type=int)
    p.add_argument("field")
    p.add_argument("--path", default="/")
    p.set_defaults(fn=cmd_header)
    p = sub.add_parser("ice-title")
    p.add_argument("port", type=int)
    p.add_argument("mount")
    p.add_argument("title")
    p.add_argument("--password-file", required=True)
    p.set_defaults(fn=cmd_ice_title)
    p = sub.add_parser("ocr")
    p.add_argument("png")
    p.add_argument("region", help="WxH+X+Y")
    p.add_argument("text", nargs="+")
    p.set_defaults(fn=cmd_ocr)
    args = ap.parse_args()
    sys.exit(args.fn(args))


if __name__ == "__main__":
    main()
