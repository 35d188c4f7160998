#!/usr/bin/env bash
# Stops what scripts/demo/start.sh STATEDIR started, by the PIDs it wrote there.
# Keeps the settings file and the music folder.
#
# Usage: scripts/demo/stop.sh STATEDIR
set -u
if [ $# -ne 1 ] || [ -z "$1" ]; then
    echo "usage: $0 STATEDIR" >&2
    exit 2
fi
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=../e2e/peers.sh
. "$HERE/../e2e/peers.sh"

if [ ! -d "$1/peers/pids" ]; then
    echo "demo: nothing to stop in $1" >&2
    exit 0
fi
PEERS_DIR="$(cd "$1/peers" && pwd)"
stopped=()
for f in "$PEERS_DIR"/pids/*.pid; do
    [ -e "$f" ] || continue
    name="$(basename "$f" .pid)"
    peers_alive "$name" && stopped+=("$name")
done
peers_stop_all
left=()
while read -r pid; do
    [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && left+=("$pid")
done < <(cat "$PEERS_DIR/all.pids" 2>/dev/null)
if [ ${#left[@]} -gt 0 ]; then
    echo "demo: still running: ${left[*]}" >&2
    exit 1
fi
rm -f "$PEERS_DIR/all.pids"
echo "demo: stopped ${stopped[*]:-nothing (it was not running)}"
