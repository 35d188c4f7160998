#!/usr/bin/env bash
# Starts the offline demo: a local radio station and the two web services Tunecatch
# talks to, all on 127.0.0.1, so the program can be tried without the internet.
#
#   MPD plays four generated songs (tones with artist and title tags), repeat on,
#   behind the ICY status-line proxy on 127.0.0.1:18000 -- the "Tunecatch demo station"
#   of the bundled catalogue (genre "Misc").
#   nginx on 127.0.0.1:18080 is the station directory (tune-in playlist naming the demo
#   station) and the cover search service (one generated cover per demo artist).
#
# Usage: scripts/demo/start.sh STATEDIR
#   Everything the demo keeps goes under STATEDIR: server files and logs, the PIDs that
#   scripts/demo/stop.sh STATEDIR stops, the settings file
#   STATEDIR/config/Brightfen/Tunecatch.conf (written once, never overwritten) and the
#   music folder STATEDIR/music/. Run the program with XDG_CONFIG_HOME=STATEDIR/config so
#   the demo never touches the user's own settings or music folder.
# The songs and covers are generated once into TUNECATCH_DEMO_MEDIA (default
# build/demo-media in the source tree) and reused.
set -u

STATION_PORT=18000
SERVICE_PORT=18080

if [ $# -ne 1 ] || [ -z "$1" ]; then
    echo "usage: $0 STATEDIR" >&2
    exit 2
fi
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
REPO="$(cd "$HERE/../.." && pwd)"
# shellcheck source=../e2e/peers.sh
. "$REPO/scripts/e2e/peers.sh"

mkdir -p "$1" || exit 1
STATE="$(cd "$1" && pwd)"
MEDIA="${TUNECATCH_DEMO_MEDIA:-$REPO/build/demo-media}"

for tool in mpd mpc nginx sox lame /usr/bin/convert "$PEERS_PY"; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "demo: '$tool' is missing; run scripts/deps.sh" >&2
        exit 1
    }
done

# A demo of this folder that is still running (no stop.sh after it) is stopped first:
# those are our own processes, known by the PIDs we wrote.
peers_init "$STATE/peers" || exit 1
if compgen -G "$STATE/peers/pids/*.pid" >/dev/null; then
    echo "demo: stopping the demo that still runs from $STATE" >&2
    peers_stop_all
fi
rm -f "$STATE/peers/all.pids"

for port in "$STATION_PORT" "$SERVICE_PORT"; do
    if ! peers_require_free_port "$port" 2>/dev/null; then
        echo "demo: port 127.0.0.1:$port is busy; the demo needs it free." >&2
        echo "demo: stop what listens there (ss -ltnp 'sport = :$port' shows it) and try again." >&2
        exit 1
    fi
done

# frequency Hz | seconds | artist | title | cover colour | initials
SONGS=(
    "220|75|Northern Lights Ensemble|Aurora Hum|#1e6091|NL"
    "330|62|The Sine Waves|Pure Tone Parade|#c1121f|SW"
    "262|88|Kestrel Bay|Low Tide (Radio Edit)|#2a9d8f|KB"
    "392|70|Marigold Static|Open Circuit|#e76f51|MS"
)
MEDIA_VERSION=1

make_media() {
    local tmp="$MEDIA.tmp.$$" i=0 s freq secs artist title colour initials
    rm -rf "$tmp"
    mkdir -p "$tmp/music" "$tmp/covers" || return 1
    for s in "${SONGS[@]}"; do
        i=$((i + 1))
        IFS='|' read -r freq secs artist title colour initials <<<"$s"
        echo "demo: making song $i of ${#SONGS[@]}: $artist - $title" >&2
        # A soft tone with a slow tremolo, faded in and out.
        sox -n -r 44100 -c 2 -b 16 "$tmp/music/$i.wav" synth "$secs" sine "$freq" \
            vol 0.35 tremolo 0.5 30 fade 2 "$secs" 3 &&
            lame --quiet -b 128 --cbr --add-id3v2 --ta "$artist" --tt "$title" \
                "$tmp/music/$i.wav" "$tmp/music/$(printf %02d "$i").mp3" &&
            rm -f "$tmp/music/$i.wav" || return 1
        peers_make_cover "$tmp/covers/$(cover_slug "$artist").png" "$colour" "$initials" ||
            return 1
    done
    peers_make_cover "$tmp/covers/default.png" "#6c757d" "?" || return 1
    echo "$MEDIA_VERSION" >"$tmp/version"
    rm -rf "$MEDIA"
    mkdir -p "$(dirname "$MEDIA")" && mv "$tmp" "$MEDIA"
}

cover_slug() { printf '%s' "$1" | tr 'A-Z ' 'a-z-' | tr -cd 'a-z0-9-'; }

# The cover search asks q=<artist>+<song>+album+cover with the artist percent-encoded
# (letters, digits and -._~ kept); nginx picks the cover by the start of q.
encoded_artist() {
    "$PEERS_PY" -c 'import re, sys, urllib.parse
print(re.escape(urllib.parse.quote(sys.argv[1], safe="-._~")).replace("\\%", "%"))' "$1"
}

if [ "$(cat "$MEDIA/version" 2>/dev/null)" != "$MEDIA_VERSION" ]; then
    make_media || { echo "demo: could not generate the demo songs in $MEDIA" >&2; exit 1; }
fi

fail() {
    echo "demo: $*; logs in $STATE/peers/logs" >&2
    peers_stop_all
    exit 1
}

PEERS_LAUNCH=(setsid)
: >"$STATE/covermap"
for s in "${SONGS[@]}"; do
    IFS='|' read -r freq secs artist title colour initials <<<"$s"
    echo "^$(encoded_artist "$artist") /covers/$(cover_slug "$artist").png" >>"$STATE/covermap"
done

MPD_HTTP_PORT="$(peers_free_port)"
peers_start_mpd "$MEDIA/music" "$MPD_HTTP_PORT" || fail "MPD did not start"
peers_start_proxy "$STATION_PORT" "$MPD_HTTP_PORT" "" 0 || fail "the station proxy did not start"
peers_start_nginx "$SERVICE_PORT" "http://127.0.0.1:$STATION_PORT/" "$STATE/covermap" ||
    fail "nginx did not start"
cp "$MEDIA"/covers/*.png "$STATE/peers/nginx/www/covers/" || fail "covers missing"

# The program's settings: written once, so later choices in the Options dialog stay.
CONF="$STATE/config/Brightfen/Tunecatch.conf"
if [ ! -e "$CONF" ]; then
    mkdir -p "$(dirname "$CONF")" "$STATE/music"
    cat >"$CONF" <<EOF
[Options]
Directory=$STATE/music/

[Services]
DirectoryUrl=http://127.0.0.1:$SERVICE_PORT
ImageSearchUrl=http://127.0.0.1:$SERVICE_PORT
EOF
fi
mkdir -p "$STATE/music"

cat <<EOF
Tunecatch demo is running (stop it with scripts/demo/stop.sh $STATE):
  station       Tunecatch demo station, genre Misc: http://127.0.0.1:$STATION_PORT/
  directory     http://127.0.0.1:$SERVICE_PORT  (tune-in playlist)
  cover search  http://127.0.0.1:$SERVICE_PORT
  settings      $CONF
  music folder  $STATE/music/
Run the program with:
  XDG_CONFIG_HOME=$STATE/config
EOF
