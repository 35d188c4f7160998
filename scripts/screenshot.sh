#!/usr/bin/env bash
# Makes docs/screenshot.png: Tunecatch playing the demo station in a real X window (Xvfb),
# with PulseAudio's null sink as the sound device. Chooses "Misc" and the demo station by
# keyboard, as a person would, turns Auto Record on, waits until a song was kept (the Songs
# panel then shows it) and the next title's cover came, and grabs the window at its default
# size.
# Usage: scripts/screenshot.sh [BUILD_DIR]   (default build/release, built by scripts/run.sh)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" 2>/dev/null && pwd) || build=${1:-$root/build/release}
[ -x "$build/app/tunecatch" ] && [ -f "$build/stations.db" ] ||
    { echo "screenshot: build first (scripts/run.sh builds $root/build/release)" >&2; exit 1; }

work=$(mktemp -d /tmp/tunecatch-shot.XXXXXX)
. "$root/scripts/e2e/peers.sh"
peers_init "$work/peers" || exit 1
cleanup() {
    peers_stop_all
    "$root/scripts/demo/stop.sh" "$work/demo" >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT

"$root/scripts/demo/start.sh" "$work/demo" >/dev/null || exit 1
peers_start_pulse || exit 1
peers_start_xvfb || exit 1

mkdir -p "$work/home" "$work/xdg"
chmod 700 "$work/xdg"
(
    cd "$build" &&
        exec env HOME="$work/home" XDG_CONFIG_HOME="$work/demo/config" XDG_RUNTIME_DIR="$work/xdg" \
            DISPLAY="$PEERS_DISPLAY" QT_QPA_PLATFORM=xcb PULSE_SERVER="$PEERS_PULSE_SERVER" \
            LANG=C.UTF-8 LC_ALL=C.UTF-8 "$build/app/tunecatch"
) </dev/null >"$work/tunecatch.log" 2>&1 &
peers_record tunecatch $!

x() { timeout 15 env DISPLAY="$PEERS_DISPLAY" xdotool "$@"; }
wid=$(x search --sync --onlyvisible --pid "$(peers_pid tunecatch)" | head -n1)
[ -n "$wid" ] || { echo "screenshot: no window" >&2; cat "$work/tunecatch.log" >&2; exit 1; }
x windowfocus --sync "$wid"
sleep 1
# "Misc" is the sixteenth row of the genre tree (after Favourites and Recently played); Tab
# then makes the first station of the list current.
x key --clearmodifiers --delay 150 Home Down Down Down Down Down Down Down Down Down Down Down \
    Down Down Down Down Tab
# Auto Record (Playback menu, its second entry): the song playing is kept when the next title
# comes, and the first song kept shows the Songs panel. The demo's songs are 62 to 88 s long;
# by then the now-playing area names the station, the next title and the state, and its cover
# has arrived.
x key --clearmodifiers --delay 200 alt+p Down Return
sleep 100
x mousemove 1279 799
timeout 15 import -display "$PEERS_DISPLAY" -window "$wid" "$root/docs/screenshot.png" || exit 1
echo "screenshot: wrote docs/screenshot.png"
