#!/usr/bin/env bash
# Whole-process benchmarks of the playback path: the real main window (offscreen) plays a
# loopback station into a private PulseAudio null sink, recording every song. See README.md.
#
# Usage: bench/playback/run.sh [MINUTES]        receive + decode + record a station sent as
#                                               fast as the socket takes it, vs `mpg123`
#        bench/playback/run.sh paced [MINUTES]  the same in real time vs `mpg123 -o pulse`,
#                                               then Play/Stop to silence (default 1 minute)
#        bench/playback/run.sh soak [MINUTES]   a title every second for MINUTES (default 11),
#                                               VmRSS every 10 s
#        bench/playback/run.sh fast [MINUTES]   MINUTES (default 2) of a tone at 20x real time
#                                               and in real time: peak RSS, pitch, files
#        bench/playback/run.sh quiet            60 s of steady playing vs `mpg123 -o pulse`:
#                                               CPU with the sound server's, context switches,
#                                               the main thread's share; then 20 s stopped
#        bench/playback/run.sh quiet-aac        the same on a 128 kbps AAC (ADTS) station vs
#                                               `ffplay -nodisp -autoexit` (Options/PlayAac on)
#        bench/playback/run.sh dropout          60 s of a tone beside four CPU hogs, with tags,
#                                               frame cuts and silence search: the silences
#        bench/playback/run.sh firstsound       click to first sound at the null sink, vs
#                                               `mpg123 -o pulse`, without and with a burst
# Env:   BENCH_BUILD (default build-bench in the repository), BENCH_REPETITIONS (default 3),
#        BENCH_KEEP=1 keeps the temporary folder with the logs, BENCH_PACED=1 is the same as
#        "paced", BENCH_FACTOR (default 20) is the fast run's speed, BENCH_HARNESS=PATH
#        runs that harness binary (say, one kept from an older build) and builds nothing.
set -euo pipefail

mode=decode
case "${1:-}" in
paced | soak | fast | quiet | dropout | firstsound) mode=$1; shift ;;
quiet-aac) mode=quiet; shift; set -- --codec aac "$@" ;;
esac
[ "${BENCH_PACED:-0}" = 1 ] && [ "$mode" = decode ] && mode=paced
case $mode in
decode) minutes=${1:-5} ;;
paced) minutes=${1:-1} ;;
soak) minutes=${1:-11} ;;
fast) minutes=${1:-2} ;;
quiet) minutes=1 ;;
dropout) minutes=1 ;;
firstsound) minutes=1 ;;
esac
if ! [[ $minutes =~ ^[0-9]+([.][0-9]+)?$ ]] || [ "$minutes" = 0 ]; then
    echo "usage: $0 [paced|soak|fast] [MINUTES]   (a positive number)" >&2
    exit 2
fi
if [ "$mode" = soak ] && ! [[ $minutes =~ ^[0-9]+$ ]]; then
    echo "run.sh: soak takes whole minutes" >&2
    exit 2
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BENCH_BUILD:-$root/build-bench}
repetitions=${BENCH_REPETITIONS:-3}

for tool in cmake mpg123 sox lame sqlite3 pulseaudio pactl parec python3 nginx dbus-daemon \
    ffmpeg ffplay; do
    command -v "$tool" >/dev/null || {
        echo "run.sh: '$tool' is missing; run scripts/deps.sh" >&2
        exit 1
    }
done

if [ -n "${BENCH_HARNESS:-}" ]; then
    # A harness built elsewhere (an older build kept for comparison): nothing is built.
    harness=$(cd "$(dirname "$BENCH_HARNESS")" && pwd)/$(basename "$BENCH_HARNESS")
    media="$(dirname "$harness")/media"
else
    if [ ! -f "$build/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTUNECATCH_BENCH=ON \
            -DTUNECATCH_TESTS=OFF >/dev/null
    fi
    cmake --build "$build" --target tunecatch bench_playback_harness -j2 >/dev/null
    harness="$build/bench/playback/bench_playback_harness"
    media="$build/bench/playback/media"
fi

# make_mp3 NAME SECONDS SOX_SYNTH_ARGS...: encodes a sox signal once, kept for later runs.
make_mp3() {
    local mp3="$media/$1" seconds=$2
    shift 2
    if [ ! -f "$mp3" ]; then
        mkdir -p "$media"
        sox -n -r 44100 -c 2 -b 16 "$media/tmp.wav" synth "$seconds" "$@"
        lame --quiet -b 128 --cbr "$media/tmp.wav" "$mp3.tmp"
        rm -f "$media/tmp.wav"
        mv "$mp3.tmp" "$mp3"
    fi
    echo "$mp3"
}
seconds_of() { python3 -c 'import sys; print(round(float(sys.argv[1]) * 60, 3))' "$1"; }

# The test signal: a sine sweep on the left channel, pink noise on the right, so the encoder
# spends its bits as on music rather than on one steady tone. The fast run plays a steady
# 440 Hz tone instead, whose pitch can be measured on the sink.
case $mode in
decode | paced | quiet | firstsound) mp3=$(make_mp3 "bench-${minutes}min.mp3" "$(seconds_of "$minutes")" \
    sine 200-2000 pinknoise vol 0.5) ;;
soak) mp3=$(make_mp3 bench-1min.mp3 60 sine 200-2000 pinknoise vol 0.5) ;;
dropout) mp3=$(make_mp3 tone-1min.mp3 60 sine 440 vol 0.5) ;;
fast) mp3=$(make_mp3 "tone-${minutes}min.mp3" "$(seconds_of "$minutes")" sine 440 vol 0.5) ;;
esac

work=$(mktemp -d /tmp/tunecatch-bench-playback.XXXXXX)
# The cover service's nginx worker (another user) passes through to its own pages.
chmod 711 "$work"
# shellcheck source=../../scripts/lib/pulse.sh
. "$root/scripts/lib/pulse.sh"
bus_pid=
cleanup() {
    pulse_stop
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
    if [ "${BENCH_KEEP:-0}" = 1 ]; then
        echo "run.sh: files kept in $work" >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT
pulse_start "$work/pulse"
# A private session bus, so the window publishes its media player service as on a desktop
# without reaching the user's own session.
bus_info=$(dbus-daemon --session --fork --address="unix:path=$work/bus" --print-pid=1 \
    --print-address=1 --nopidfile)
bus_pid=$(echo "$bus_info" | sed -n 2p)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"

case $mode in
decode) python3 "$here/bench.py" --harness "$harness" --mp3 "$mp3" --work "$work" \
    --minutes "$minutes" --repetitions "$repetitions" ;;
paced) python3 "$here/bench.py" --harness "$harness" --mp3 "$mp3" --work "$work" \
    --minutes "$minutes" --repetitions "$repetitions" --paced ;;
soak) python3 "$here/soak.py" --harness "$harness" --mp3 "$mp3" --work "$work" \
    --minutes "$minutes" ;;
dropout) python3 "$here/dropout.py" --harness "$harness" --mp3 "$mp3" --work "$work" "$@" ;;
quiet) python3 "$here/quiet.py" --harness "$harness" --mp3 "$mp3" --work "$work" "$@" ;;
firstsound) python3 "$here/firstsound.py" --harness "$harness" --mp3 "$mp3" --work "$work" \
    --repetitions "$repetitions" ;;
fast) python3 "$here/fast.py" --harness "$harness" --mp3 "$mp3" --work "$work" \
    --factor "${BENCH_FACTOR:-20}" ;;
esac
