#!/usr/bin/env bash
# Peak memory of the window playing and recording one station with a 30,000-station catalogue,
# and of tunecatch-record with 1, 10 and 50 stations; smaps_rollup and the resident pages of
# each mapping. A private PulseAudio (null sink), session bus and X display (Xvfb); every
# station on 127.0.0.1. See README.md.
#
# Usage: bench/memory/run.sh [window|record|all] [memory.py options...]
#          e.g. bench/memory/run.sh record --stations 1,50 --seconds 30
#               bench/memory/run.sh window --wrap "heaptrack -o /tmp/window"
# Env:   BENCH_BUILD (default build-bench in the repository; built Release if missing)
set -euo pipefail

what=${1:-all}
case $what in
window | record | all) [ $# -gt 0 ] && shift ;;
*) echo "usage: $0 [window|record|all] [options]" >&2; exit 2 ;;
esac
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${BENCH_BUILD:-$root/build-bench}

for tool in cmake sox lame python3 pulseaudio pactl dbus-daemon Xvfb xdotool; do
    command -v "$tool" >/dev/null || {
        echo "run.sh: '$tool' is missing; run scripts/deps.sh" >&2
        exit 1
    }
done
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTUNECATCH_BENCH=ON \
        -DTUNECATCH_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target tunecatch tunecatch-record tunecatch-catalog -j2 >/dev/null
# The bare Qt window the window is compared with; an older build (BENCH_BUILD) may not have it.
cmake --build "$build" --target bench_memory_floor -j2 >/dev/null 2>&1 || true
media="$build/bench/memory"
mkdir -p "$media"

work=$(mktemp -d /tmp/tunecatch-bench-memory-run.XXXXXX)
# shellcheck source=../../scripts/lib/pulse.sh
. "$root/scripts/lib/pulse.sh"
bus_pid=
xvfb_pid=
cleanup() {
    pulse_stop
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
pulse_start "$work/pulse"
bus_info=$(dbus-daemon --session --fork --address="unix:path=$work/bus" --print-pid=1 \
    --print-address=1 --nopidfile)
bus_pid=$(echo "$bus_info" | sed -n 2p)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"

if [ "$what" != record ]; then
    display=
    for n in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=:$n; break; }
    done
    [ -n "$display" ] || { echo "run.sh: no free X display" >&2; exit 1; }
    Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 50); do
        [ -e "/tmp/.X11-unix/X${display#:}" ] && break
        sleep 0.1
    done
    python3 "$here/memory.py" window --build "$build" --display "$display" --media "$media" "$@"
fi
if [ "$what" != window ]; then
    python3 "$here/memory.py" record --build "$build" --media "$media" "$@"
fi
