#!/usr/bin/env bash
# Builds Tunecatch (Release) and starts it with the bundled station catalogue, together with
# a local demo station and cover service on 127.0.0.1, so that it works without internet.
# The demo keeps its settings and music folder under build/release/demo; the user's own
# settings and music folder are not touched. Closing the program stops the demo services.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/deps.sh"

build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTUNECATCH_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

state="$build/demo"
mkdir -p "$state"
"$root/scripts/demo/start.sh" "$state"
trap '"$root/scripts/demo/stop.sh" "$state"' EXIT

# The program reads its settings from $XDG_CONFIG_HOME/Brightfen/Tunecatch.conf; keep the
# sound server's cookie where it was.
if [ -z "${PULSE_COOKIE:-}" ] && [ -f "$HOME/.config/pulse/cookie" ]; then
    export PULSE_COOKIE="$HOME/.config/pulse/cookie"
fi
export XDG_CONFIG_HOME="$state/config"
cd "$build"
"$build/app/tunecatch" "$@"
