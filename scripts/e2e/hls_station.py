#!/usr/bin/env python3
"""A live HLS station whose MPEG-TS segments carry titles as timed ID3.

ffmpeg (started by this script, at real-time pace) encodes a sine tone to AAC in ADTS frames;
this script packs them into MPEG-TS segments of about one second: PAT, PMT (an ADTS audio
stream and an ID3 metadata stream, as ffmpeg's own muxer declares it), the audio PES packets
and, at the start of each segment, an ID3v2.4 tag with TPE1 and TIT2 of the current title.
The playlist keeps the last --list-size segments (older ones are deleted) and is replaced
atomically. ffmpeg's HLS muxer writes no ID3, hence this packer.

The current title is the first line of --title-file ("Artist - Title"), read before each
segment; an empty or missing file sends no tag. Each segment written is logged as
"segment N title=..." on stdout; with --record, the ADTS frames of segment N are also kept as
RECORD/segN.aac, to compare with what a client kept. Ends on SIGTERM or SIGINT, stopping
ffmpeg.
"""
import argparse
import os
import signal
import subprocess
import sys

PAT_PID, PMT_PID, AUDIO_PID, ID3_PID = 0x0000, 0x1000, 0x0100, 0x0102
SAMPLE_RATES = [96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025,
                8000, 7350]
# Timestamps start after the first second, as muxers do, so that none wraps below zero.
PTS_START = 126000


def crc32_mpeg(data):
    crc = 0xFFFFFFFF
    for byte in data:
        crc ^= byte << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7) if crc & 0x80000000 else crc << 1
            crc &= 0xFFFFFFFF
    return crc


def section(table_id, ext, body):
    """A PSI section with syntax, version 0, current, one section, and its CRC."""
    length = 5 + len(body) + 4
    head = bytes([table_id, 0xB0 | (length >> 8), length & 0xFF, ext >> 8, ext & 0xFF, 0xC1,
                  0x00, 0x00])
    data = head + body
    return data + crc32_mpeg(data).to_bytes(4, "big")


def pat():
    return section(0x00, 1, bytes([0x00, 0x01, 0xE0 | (PMT_PID >> 8), PMT_PID & 0xFF]))


def pmt():
    def es(stream_type, pid, descriptors=b""):
        return bytes([stream_type, 0xE0 | (pid >> 8), pid & 0xFF,
                      0xF0 | (len(descriptors) >> 8), len(descriptors) & 0xFF]) + descriptors
    # The metadata descriptor: ID3 in the format ffmpeg's and Apple's segmenters announce.
    id3_descriptor = bytes([0x26, 13, 0xFF, 0xFF]) + b"ID3 " + b"\xFF" + b"ID3 " + b"\x00\x0F"
    body = bytes([0xE0 | (AUDIO_PID >> 8), AUDIO_PID & 0xFF, 0xF0, 0x00])
    body += es(0x0F, AUDIO_PID) + es(0x15, ID3_PID, id3_descriptor)
    return section(0x02, 1, body)


class Packetizer:
    def __init__(self):
        self.cc = {}

    def _next_cc(self, pid):
        cc = self.cc.get(pid, 0)
        self.cc[pid] = (cc + 1) & 15
        return cc

    def psi(self, pid, data):
        payload = b"\x00" + data  # pointer field
        payload += b"\xFF" * (184 - len(payload))
        return bytes([0x47, 0x40 | (pid >> 8), pid & 0xFF, 0x10 | self._next_cc(pid)]) + payload

    def pes(self, pid, data, pcr=None):
        out = bytearray()
        first = True
        while first or data:
            body = None
            if first and pcr is not None:
                base = pcr & ((1 << 33) - 1)
                body = bytes([0x10]) + bytes([base >> 25 & 0xFF, base >> 17 & 0xFF,
                                              base >> 9 & 0xFF, base >> 1 & 0xFF,
                                              (base & 1) << 7 | 0x7E, 0x00])
            room = 184 - (0 if body is None else 1 + len(body))
            chunk = data[:room]
            stuff = room - len(chunk)
            if body is None and stuff == 0:
                adaptation = b""
            elif body is None and stuff == 1:
                adaptation = b"\x00"
            elif body is None:
                adaptation = bytes([stuff - 1, 0x00]) + b"\xFF" * (stuff - 2)
            else:
                adaptation = bytes([len(body) + stuff]) + body + b"\xFF" * stuff
            control = 0x30 if adaptation else 0x10
            out += bytes([0x47, (0x40 if first else 0) | (pid >> 8), pid & 0xFF,
                          control | self._next_cc(pid)]) + adaptation + chunk
            data = data[len(chunk):]
            first = False
        return bytes(out)


def pts_bytes(pts):
    pts &= (1 << 33) - 1
    return bytes([0x21 | (pts >> 29 & 0x0E), pts >> 22 & 0xFF, (pts >> 14 & 0xFE) | 1,
                  pts >> 7 & 0xFF, (pts << 1 & 0xFE) | 1])


def pes_packet(stream_id, pts, payload):
    header = bytes([0x80, 0x80, 5]) + pts_bytes(pts)
    length = len(header) + len(payload)
    if length > 0xFFFF:
        length = 0
    return b"\x00\x00\x01" + bytes([stream_id, length >> 8, length & 0xFF]) + header + payload


def syncsafe(n):
    return bytes([n >> 21 & 0x7F, n >> 14 & 0x7F, n >> 7 & 0x7F, n & 0x7F])


def id3_tag(title):
    artist, sep, song = title.partition(" - ")
    if not sep:
        artist, song = "", title
    frames = b""
    for frame_id, text in (("TPE1", artist), ("TIT2", song)):
        if text:
            content = b"\x03" + text.encode("utf-8")
            frames += frame_id.encode() + syncsafe(len(content)) + b"\x00\x00" + content
    return b"ID3\x04\x00\x00" + syncsafe(len(frames)) + frames


def metadata_cell(tag, number):
    """A metadata AU cell around the tag (service 0, sequence number, random access), as
    ffmpeg's muxer and demuxer carry timed ID3 in a metadata stream."""
    return bytes([0x00, number & 0xFF, 0xDF, len(tag) >> 8, len(tag) & 0xFF]) + tag


def read_adts(stream):
    """Yields (frame bytes, sample rate) of each ADTS frame read."""
    while True:
        head = stream.read(7)
        if len(head) < 7:
            return
        if head[0] != 0xFF or head[1] & 0xF6 != 0xF0:
            raise ValueError("lost ADTS sync")
        length = ((head[3] & 3) << 11) | (head[4] << 3) | (head[5] >> 5)
        rest = stream.read(length - 7)
        if len(rest) < length - 7:
            return
        yield head + rest, SAMPLE_RATES[(head[2] >> 2) & 15]


def current_title(path):
    try:
        with open(path, encoding="utf-8") as f:
            return f.readline().strip()
    except OSError:
        return ""


def write_atomically(path, data):
    part = path + ".part"
    with open(part, "wb") as f:
        f.write(data)
    os.replace(part, path)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--folder", required=True, help="where the playlist and segments go")
    ap.add_argument("--playlist", default="live.m3u8")
    ap.add_argument("--title-file", required=True)
    ap.add_argument("--frequency", type=float, default=587)
    ap.add_argument("--frames", type=int, default=43, help="AAC frames a segment (about 1 s)")
    ap.add_argument("--list-size", type=int, default=6)
    ap.add_argument("--record", help="folder for the ADTS frames of each segment")
    args = ap.parse_args()

    encoder = subprocess.Popen(
        ["ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-re", "-f", "lavfi",
         "-i", f"sine=frequency={args.frequency}:sample_rate=44100,volume=4", "-ac", "2",
         "-c:a", "aac", "-b:a", "96k", "-f", "adts", "pipe:1"],
        stdout=subprocess.PIPE, stdin=subprocess.DEVNULL)

    def stop(signum, frame):
        encoder.terminate()
        sys.exit(0)

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)

    packets = Packetizer()
    segments = []  # (number, seconds)
    number, samples, tags = 0, 0, 0
    frames, count, seconds = bytearray(), 0, 0.0
    audio = bytearray()
    os.makedirs(args.folder, exist_ok=True)
    if args.record:
        os.makedirs(args.record, exist_ok=True)
    try:
        for frame, rate in read_adts(encoder.stdout):
            pts = PTS_START + samples * 90000 // rate
            if count == 0:
                title = current_title(args.title_file)
                frames += packets.psi(PAT_PID, pat()) + packets.psi(PMT_PID, pmt())
                if title:
                    frames += packets.pes(ID3_PID, pes_packet(
                        0xFC, pts, metadata_cell(id3_tag(title), tags)))
                    tags += 1
            frames += packets.pes(AUDIO_PID, pes_packet(0xC0, pts, frame), pcr=pts)
            audio += frame
            samples += 1024
            seconds += 1024 / rate
            count += 1
            if count < args.frames:
                continue
            name = f"seg{number}.ts"
            if args.record:
                write_atomically(os.path.join(args.record, f"seg{number}.aac"), bytes(audio))
            write_atomically(os.path.join(args.folder, name), bytes(frames))
            segments.append((number, seconds))
            print(f"segment {number} title={title}", flush=True)
            number += 1
            frames, count, seconds = bytearray(), 0, 0.0
            audio = bytearray()
            listed = segments[-args.list_size:]
            playlist = ["#EXTM3U", "#EXT-X-VERSION:3", "#EXT-X-TARGETDURATION:1",
                        f"#EXT-X-MEDIA-SEQUENCE:{listed[0][0]}"]
            for n, secs in listed:
                playlist += [f"#EXTINF:{secs:.6f},", f"seg{n}.ts"]
            write_atomically(os.path.join(args.folder, args.playlist),
                             ("\n".join(playlist) + "\n").encode())
            # A segment a client may still be reading stays a little after it leaves the list.
            for n, _ in segments[:-(args.list_size + 2)]:
                try:
                    os.remove(os.path.join(args.folder, f"seg{n}.ts"))
                except OSError:
                    pass
            del segments[:-(args.list_size + 2)]
    finally:
        encoder.terminate()
        encoder.wait(timeout=5)
    return 0


if __name__ == "__main__":
    sys.exit(main())
