#!/usr/bin/env bash
# Whole-process benchmark of the playback path: the real main window receives a 128 kbps MP3
# station from a loopback server as fast as it can be sent, records it and decodes it into a
# real audio output (a private PulseAudio null sink); compared with `mpg123` decoding the same
# file in the same run. See bench/README.md.
#
# Usage: bench/playback/run.sh [MINUTES]   (default 5; the MP3 is made once and kept)
# Env:   BENCH_BUILD (default build-bench in the repository), BENCH_REPETITIONS (default 3),
#        BENCH_KEEP=1 keeps the temporary folder with the logs,
#        BENCH_PACED=1 sends the station in real time instead and compares with
#        `mpg123 -o pulse` playing the file to the same sound server (takes MINUTES x 2 x 3).
set -euo pipefail

minutes=${1:-5}
if ! [[ $minutes =~ ^[0-9]+([.][0-9]+)?$ ]] || [ "$minutes" = 0 ]; then
    echo "usage: $0 [MINUTES]   (a positive number, default 5)" >&2
    exit 2
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BENCH_BUILD:-$root/build-bench}
repetitions=${BENCH_REPETITIONS:-3}

for tool in cmake mpg123 sox lame sqlite3 pulseaudio pactl python3; do
    command -v "$tool" >/dev/null || {
        echo "run.sh: '$tool' is missing; run scripts/deps.sh" >&2
        exit 1
    }
done

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTUNECATCH_BENCH=ON \
        -DTUNECATCH_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target tunecatch bench_playback_harness -j2 >/dev/null
harness="$build/bench/playback/bench_playback_harness"

# The test signal: a sine sweep on the left channel, pink noise on the right, so the
# encoder spends its bits as on music rather than on one steady tone.
media="$build/bench/playback/media"
mp3="$media/bench-${minutes}min.mp3"
if [ ! -f "$mp3" ]; then
    mkdir -p "$media"
    seconds=$(python3 -c 'import sys; print(round(float(sys.argv[1]) * 60, 3))' "$minutes")
    sox -n -r 44100 -c 2 -b 16 "$media/tmp.wav" synth "$seconds" sine 200-2000 pinknoise vol 0.5
    lame --quiet -b 128 --cbr "$media/tmp.wav" "$mp3.tmp"
    rm -f "$media/tmp.wav"
    mv "$mp3.tmp" "$mp3"
fi

work=$(mktemp -d /tmp/tunecatch-bench-playback.XXXXXX)
# shellcheck source=../../scripts/lib/pulse.sh
. "$root/scripts/lib/pulse.sh"
cleanup() {
    pulse_stop
    if [ "${BENCH_KEEP:-0}" = 1 ]; then
        echo "run.sh: files kept in $work" >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT
pulse_start "$work/pulse"

paced=()
[ "${BENCH_PACED:-0}" = 1 ] && paced=(--paced)
python3 "$here/bench.py" --harness "$harness" --mp3 "$mp3" --work "$work" \
    --minutes "$minutes" --repetitions "$repetitions" "${paced[@]}"
