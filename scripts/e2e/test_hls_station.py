#!/usr/bin/python3
"""Self-test of hls_station.py, which the hls scenario trusts: its segments hold the AAC
frames it records and, first, a timed ID3 tag of the title set when the segment began, as
ffmpeg's demuxer reads them; the playlist rolls over its last segments and old ones go."""

import os
import re
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import hls_station  # noqa: E402

LIST_SIZE = 3


def ffmpeg_copy(segment, stream, fmt):
    """The packets of one kind of stream of the segment, as ffmpeg's demuxer hands them out."""
    return subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-i", segment, "-map", stream,
                           "-c", "copy", "-f", fmt, "-"], capture_output=True, timeout=30).stdout


def main():
    failures = []

    def expect(ok, what):
        print(("ok - " if ok else "FAIL - ") + what)
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory() as tmp:
        out, rec = os.path.join(tmp, "out"), os.path.join(tmp, "rec")
        title_file, log = os.path.join(tmp, "title"), os.path.join(tmp, "log")
        with open(title_file, "w") as f:
            f.write("Self Test - One\n")

        def logged():
            with open(log) as f:
                return [(int(m.group(1)), m.group(2)) for m in
                        (re.match(r"^segment (\d+) title=(.*)$", line.rstrip("\n")) for line in f)
                        if m]

        def wait_for(condition, what):
            end = time.monotonic() + 20
            while time.monotonic() < end:
                if condition():
                    return True
                time.sleep(0.05)
            expect(False, what)
            return False

        # Segments of ten frames (about a quarter second) keep the test short.
        with open(log, "w") as log_file:
            proc = subprocess.Popen(
                [sys.executable, os.path.join(HERE, "hls_station.py"), "--folder", out,
                 "--title-file", title_file, "--record", rec, "--frames", "10", "--list-size",
                 str(LIST_SIZE), "--frequency", "440"], stdout=log_file, stderr=subprocess.DEVNULL)
        try:
            if wait_for(lambda: len(logged()) >= 2, "two segments are written"):
                with open(title_file + ".part", "w") as f:
                    f.write("Self Test - Two\n")
                os.replace(title_file + ".part", title_file)
            wait_for(lambda: sum(t == "Self Test - Two" for _, t in logged()) >= LIST_SIZE + 3,
                     "segments with the new title follow")
            # Read while the station runs: the first "Two" segment is gone by now, so the last
            # one listed is taken.
            with open(os.path.join(out, "live.m3u8")) as f:
                playlist = f.read()
            listed = re.findall(r"^seg(\d+)\.ts$", playlist, re.M)
            segment = os.path.join(out, f"seg{listed[-1]}.ts") if listed else ""
            data = ffmpeg_copy(segment, "0:d", "data") if listed else b""
            audio = ffmpeg_copy(segment, "0:a", "adts") if listed else b""
        finally:
            proc.terminate()
            proc.wait(10)
        expect(proc.returncode == 0, f"SIGTERM ends the station cleanly ({proc.returncode})")
        titles = dict(logged())
        numbers = sorted(titles)
        expect(numbers == list(range(len(numbers))), "segments are numbered from 0 on")
        expect(titles[0] == "Self Test - One" and titles[numbers[-1]] == "Self Test - Two",
               "each segment carries the title set when it began")
        expect(len(listed) == LIST_SIZE, f"the playlist lists the last {LIST_SIZE} segments")
        expect(re.search(rf"^#EXT-X-MEDIA-SEQUENCE:{listed[0] if listed else -1}$", playlist,
                         re.M) is not None, "the media sequence is the first segment listed")
        expect(playlist.count("#EXTINF:0.232200,") == LIST_SIZE,
               "each segment lasts its ten frames")
        kept = sorted(int(n[3:-3]) for n in os.listdir(out) if n.endswith(".ts"))
        expect(kept[0] > 0 and len(kept) <= LIST_SIZE + 2,
               f"old segments are deleted (left: {kept})")
        expect(data == hls_station.id3_tag("Self Test - Two"),
               "the segment's timed ID3 is the tag of its title")
        recorded = b""
        if listed:
            with open(os.path.join(rec, f"seg{listed[-1]}.aac"), "rb") as f:
                recorded = f.read()
        expect(len(audio) > 0 and audio == recorded,
               "the segment's audio is the ADTS frames recorded for it")
    print(f"hls_station self-test: {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
