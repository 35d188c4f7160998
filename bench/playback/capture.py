"""What came out of the private PulseAudio null sink, recorded from its monitor.

A MonitorCapture runs `parec` on nullsink.monitor (44.1 kHz, stereo, 16 bit, 20 ms latency)
and keeps every chunk with the CLOCK_MONOTONIC time it arrived, so that a frame of the
recording can be put on the same clock as the harness's "event" lines (time.monotonic() is
CLOCK_MONOTONIC on Linux). The estimate is the chunk's arrival time less the frames after
the one asked for; parec delivers chunks within its latency, so times are good to about
20 ms plus scheduling delays on a loaded machine.

An idle null sink runs at 2 s latency and a stream that starts cold stalls for up to a second:
start the capture and wait (start() waits 2.5 s) before anything plays.
"""
import array
import os
import subprocess
import threading
import time

RATE = 44100
CHANNELS = 2
FRAME_BYTES = 4
# A frame counts as sound when its left sample is above 1 % of full scale; the monitor of
# a null sink gives exact zeros when nothing plays.
THRESHOLD = 328


class MonitorCapture:
    def __init__(self, device="nullsink.monitor"):
        self.device = device
        self.proc = None
        self.thread = None
        self.chunks = []  # (arrival time, bytes)
        self.lock = threading.Lock()

    def start(self, settle=2.5):
        self.proc = subprocess.Popen(
            ["parec", "--device=" + self.device, "--latency-msec=20", "--format=s16le",
             "--rate=%d" % RATE, "--channels=%d" % CHANNELS, "--raw"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()
        time.sleep(settle)
        if self.proc.poll() is not None:
            raise RuntimeError("parec ended at once; is the private PulseAudio server running?")

    def _read(self):
        fd = self.proc.stdout.fileno()
        while True:
            data = os.read(fd, 16384)
            if not data:
                return
            now = time.monotonic()
            with self.lock:
                self.chunks.append((now, data))

    def stop(self):
        if self.proc is None:
            return
        self.proc.terminate()
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self.thread.join(timeout=10)
        self.proc = None

    def recording(self):
        """(left channel samples, list of (arrival time, frame count after the chunk))."""
        with self.lock:
            chunks = list(self.chunks)
        data = b"".join(c for _, c in chunks)
        data = data[:len(data) // FRAME_BYTES * FRAME_BYTES]
        samples = array.array("h")
        samples.frombytes(data)
        if samples.itemsize != 2:
            raise RuntimeError("array 'h' is not 16 bit here")
        ends = []
        total = 0
        for arrival, chunk in chunks:
            total += len(chunk)
            ends.append((arrival, total // FRAME_BYTES))
        return samples[0::CHANNELS], ends


def frame_time(ends, frame):
    """The monotonic time at which the frame came out of the sink."""
    for arrival, end in ends:
        if frame < end:
            return arrival - (end - frame) / RATE
    arrival, end = ends[-1]
    return arrival - (end - frame) / RATE


def first_frame_after(ends, t):
    """The first frame of the recording that came out at or after time t."""
    for arrival, end in ends:
        if arrival >= t:
            # Frames of this chunk came out during the chunk's span before its arrival.
            start = end - int(max(0.0, arrival - t) * RATE)
            return max(0, start)
    return ends[-1][1] if ends else 0


def audible_blocks(left, block=441):
    """Per block of `block` frames (10 ms): whether any sample in it is sound."""
    out = []
    for i in range(0, len(left), block):
        part = left[i:i + block]
        out.append(max(part) > THRESHOLD or -min(part) > THRESHOLD)
    return out


def audible_span(left, begin=0, end=None, block=441):
    """(first frame, frame after the last) of sound within [begin, end), or None."""
    end = len(left) if end is None else end
    flags = audible_blocks(left[begin:end], block)
    first = next((i for i, f in enumerate(flags) if f), None)
    if first is None:
        return None
    last = len(flags) - 1 - next(i for i, f in enumerate(reversed(flags)) if f)
    return begin + first * block, begin + min((last + 1) * block, end - begin)


def frequency(left, begin, end):
    """The frequency of a steady tone in frames [begin, end) from its rising zero crossings,
    each placed between two samples by linear interpolation. None without two crossings."""
    first = last = None
    count = 0
    previous = left[begin]
    for i in range(begin + 1, end):
        current = left[i]
        if previous < 0 <= current:
            at = i - 1 + (-previous) / (current - previous)
            if first is None:
                first = at
            last = at
            count += 1
        previous = current
    if count < 2:
        return None
    return (count - 1) * RATE / (last - first)


def pitch_windows(left, begin, end, seconds=1.0):
    """The tone's frequency in each whole window of the span (the first and last windows
    are left out: a fade or a cut there is not a pitch error)."""
    size = int(seconds * RATE)
    result = []
    for start in range(begin + size, end - 2 * size + 1, size):
        f = frequency(left, start, start + size)
        if f is not None:
            result.append(f)
    return result
