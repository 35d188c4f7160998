#!/usr/bin/env bash
# End-to-end scenarios: the real tunecatch program in a real X window (Xvfb), driven by
# keyboard and mouse with xdotool, against real peers on 127.0.0.1: MPD streaming MP3
# tones through the ICY status-line proxy, nginx as directory and cover search service,
# PulseAudio with a null sink whose monitor is recorded.
#
# Usage: tests/e2e/run.sh BUILD_DIR
# Env:   E2E_KEEP=1 keeps the temporary folder; E2E_ONLY="name ..." runs only those
#        scenarios (proxy peers demo play_record raw_rejected install icecast aac http_desktop
#        reconnect frame_cuts hls).
# Prints "ok - ..." / "FAIL - ..." per check and ends with "e2e: N passed, M failed";
# exits non-zero when a check failed. Screenshots go to BUILD_DIR/e2e/.
set -u

if [ $# -lt 1 ] || [ ! -d "$1" ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
BUILD="$(cd "$1" && pwd)"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
REPO="$(cd "$HERE/../.." && pwd)"
PY=/usr/bin/python3
[ -x "$PY" ] || PY=python3
CHECK=("$PY" "$HERE/e2e_check.py")
# shellcheck source=../../scripts/e2e/peers.sh
. "$REPO/scripts/e2e/peers.sh"

TUNECATCH=""
for f in "$BUILD/app/tunecatch" "$BUILD/tunecatch"; do
    [ -x "$f" ] && { TUNECATCH="$f"; break; }
done
CATALOG="$BUILD/tools/tunecatch-catalog/tunecatch-catalog"
SHOTS="$BUILD/e2e"
mkdir -p "$SHOTS"

WORK="$(mktemp -d /tmp/tunecatch-e2e.XXXXXX)"
# icecast2 runs as its own user and must reach its log folder below this one.
chmod 711 "$WORK"
peers_init "$WORK/peers"
PASSED=0
FAILED=0
T0=$SECONDS

finish() {
    local rc=$? leftover=""
    trap - EXIT INT TERM
    peers_stop_all
    # Nothing may stay behind: no recorded process, nothing running from our folder.
    # (A source password on ffmpeg's command line is masked.)
    leftover="$(pgrep -af -- "$WORK" 2>/dev/null | grep -v -e pgrep -e "e2e/run.sh" |
        sed 's#//source:[^@]*@#//source:***@#' || true)"
    local pid
    while read -r pid; do
        [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null &&
            leftover+=$'\n'"$(ps -o pid=,args= -p "$pid" | sed 's#//source:[^@]*@#//source:***@#')"
    done < <(cat "$PEERS_DIR/all.pids" 2>/dev/null)
    if [ -n "$leftover" ]; then
        echo "FAIL - processes left behind:"
        echo "$leftover"
        FAILED=$((FAILED + 1))
    else
        echo "ok - no process left behind"
        PASSED=$((PASSED + 1))
    fi
    if [ "${E2E_KEEP:-0}" = 1 ] || [ "$FAILED" -gt 0 ]; then
        echo "e2e: files kept in $WORK"
    else
        rm -rf "$WORK"
    fi
    echo "e2e: took $((SECONDS - T0)) s"
    echo "e2e: $PASSED passed, $FAILED failed"
    if [ "$FAILED" -gt 0 ] || [ "$rc" -ne 0 ]; then exit 1; fi
    exit 0
}
trap finish EXIT
trap 'echo "e2e: interrupted"; FAILED=$((FAILED + 1)); exit 130' INT
trap 'echo "e2e: terminated"; FAILED=$((FAILED + 1)); exit 143' TERM
peers_watchdog "${E2E_TIMEOUT:-480}"

pass() { PASSED=$((PASSED + 1)); echo "ok - $SCENARIO: $1"; }
flunk() { FAILED=$((FAILED + 1)); echo "FAIL - $SCENARIO: $1"; }
# check NAME CMD...: one named check; CMD's output is shown indented.
check() {
    local name="$1" out rc
    shift
    out="$("$@" 2>&1)"
    rc=$?
    [ -n "$out" ] && printf '%s\n' "$out" | sed 's/^/    /'
    if [ $rc -eq 0 ]; then pass "$name"; else flunk "$name"; fi
    return $rc
}
now() { date +%s.%N | cut -c1-14; }
want() { [ -z "${E2E_ONLY:-}" ] || [[ " $E2E_ONLY " == *" $1 "* ]]; }

# ---------------------------------------------------------------------------------
# Media, covers and peers shared by the scenarios

# Ten songs of 8 s, each its own tone; the playlist lasts 80 s, longer than any scenario
# listens, so every title change of a scenario names a different song.
# Every third title holds letters beyond ASCII, which MPD sends as UTF-8: each run of three
# titles has one, so every scenario that follows titles sees one.
SONG_SECONDS=8
SKIP_LENGTH=5
SONGS=(
    "330|Alpha Quartet|Grüße 330"
    "392|Beta Band|Left/Right: 392"
    "440|Gamma Trio|Quiet Hour (Live)"
    "494|Delta Drive|東京 494"
    "554|Epsilon|Five *Stars* 554"
    "622|Alpha Quartet|Second Sine 622"
    "698|Beta Band|Why? Ça 698"
    "784|Gamma Trio|Sine 784"
    "880|Delta Drive|A - B 880"
    "988|Epsilon|Last <Одна> 988"
)
ICE_TONE=523
# The HLS stations' tones: ffmpeg's playlist over http, over https, and the titled station.
HLS_TONE=659
HLS_TLS_TONE=740
HLS_TITLED_TONE=587
TONES="$(for s in "${SONGS[@]}"; do printf '%s,' "${s%%|*}"; done)"
TONES="${TONES%,}"
SONG_ARGS=()
for s in "${SONGS[@]}"; do SONG_ARGS+=(--song "$s"); done
COVERS=(
    "Alpha%20Quartet|alpha|#d62828"
    "Beta%20Band|beta|#1d4ed8"
    "Gamma%20Trio|gamma|#16a34a"
    "Delta%20Drive|delta|#f59e0b"
    "Epsilon|epsilon|#9333ea"
)

setup_peers() {
    local i=0 s freq rest artist title c re slug colour
    mkdir -p "$WORK/music" "$WORK/rec"
    for s in "${SONGS[@]}"; do
        i=$((i + 1))
        freq="${s%%|*}"
        rest="${s#*|}"
        artist="${rest%%|*}"
        title="${rest#*|}"
        peers_make_tone "$(printf '%s/%02d.mp3' "$WORK/music" "$i")" "$SONG_SECONDS" "$freq" \
            "$artist" "$title" || return 1
    done
    : >"$WORK/covermap"
    for c in "${COVERS[@]}"; do
        IFS='|' read -r re slug colour <<<"$c"
        # One artist's cover comes through a redirect.
        if [ "$slug" = beta ]; then
            echo "^$re /redirect/covers/$slug.png" >>"$WORK/covermap"
        else
            echo "^$re /covers/$slug.png" >>"$WORK/covermap"
        fi
    done

    peers_start_pulse || return 1
    MPD_HTTP_PORT="$(peers_free_port)"
    peers_start_mpd "$WORK/music" "$MPD_HTTP_PORT" || return 1
    peers_start_proxy 0 "$MPD_HTTP_PORT" "$WORK/rec" 900 || return 1
    NGINX_PORT="$(peers_free_port)"
    peers_start_nginx "$NGINX_PORT" "http://127.0.0.1:$PEERS_PROXY_PORT/" "$WORK/covermap" ||
        return 1
    for c in "${COVERS[@]}"; do
        IFS='|' read -r re slug colour <<<"$c"
        peers_make_cover "$PEERS_DIR/nginx/www/covers/$slug.png" "$colour" \
            "$(printf %s "${slug:0:1}" | tr a-z A-Z)" ||
            return 1
    done
    peers_make_cover "$PEERS_DIR/nginx/www/covers/default.png" "#6b7280" "?" || return 1
    peers_start_xvfb || return 1
    ACCESS="$PEERS_DIR/logs/nginx-access.log"

    # The scripted station's port is fixed now, so that the catalogue can name it; each
    # scenario that uses it starts it with its own plan. icecast2 answers on its own port.
    STATION_PORT="$(peers_free_port)"
    ICE_PORT="$(peers_free_port)"
    HLS_PORT="$(peers_free_port)"
    HLS_TLS_PORT="$(peers_free_port)"
    peers_make_plain_tone "$WORK/ice.mp3" 10 "$ICE_TONE" || return 1

    # The catalogue: the proxied MPD (an ICY server), MPD itself, icecast2 and the scripted
    # station, under one genre, in this order in the station list; icecast2's AAC mount and
    # the HLS stations (ffmpeg's playlist over http and https, the titled playlist) come last,
    # listed only with the AAC option.
    GENRE=Ambient
    cat >"$WORK/stations.csv" <<EOF
id,name,format,popularity,genres,urls
7,E2E proxied station,audio/mpeg,90,$GENRE,http://127.0.0.1:$PEERS_PROXY_PORT/
8,E2E raw MPD station,audio/mpeg,40,$GENRE,http://127.0.0.1:$MPD_HTTP_PORT/
9,E2E icecast station,audio/mpeg,30,$GENRE,http://127.0.0.1:$ICE_PORT/live.mp3
10,E2E scripted station,audio/mpeg,20,$GENRE,http://127.0.0.1:$STATION_PORT/
11,E2E AAC station,audio/aac,10,$GENRE,http://127.0.0.1:$ICE_PORT/live.aac
12,E2E HLS station,application/vnd.apple.mpegurl,8,$GENRE,http://127.0.0.1:$HLS_PORT/plain/live.m3u8
13,E2E HLS secure station,application/vnd.apple.mpegurl,6,$GENRE,https://127.0.0.1:$HLS_TLS_PORT/secure/live.m3u8
14,E2E HLS titled station,application/vnd.apple.mpegurl,4,$GENRE,http://127.0.0.1:$HLS_PORT/titled/live.m3u8
EOF
    "$CATALOG" -q -o "$WORK/stations.db" "$WORK/stations.csv" || return 1
}

# ---------------------------------------------------------------------------------
# The program

# app_start NAME [PROGRAM FOLDER]: a fresh HOME, settings and music folder; starts
# tunecatch on the display and waits for its window. By default the built program runs in a
# folder of its own that holds the test catalogue; otherwise PROGRAM runs in FOLDER.
app_start() {
    APP="$WORK/app-$1"
    local program="${2:-$TUNECATCH}" folder="${3:-$APP/work}"
    mkdir -p "$APP/home" "$APP/config/Brightfen" "$APP/work" "$APP/music"
    mkdir -p -m 700 "$APP/xdg"
    [ -n "${3:-}" ] || cp "$WORK/stations.db" "$APP/work/stations.db"
    cat >"$APP/config/Brightfen/Tunecatch.conf" <<EOF
[Options]
AutoRecord=${APP_AUTO:-false}
Directory=$APP/music
SkipLength=$SKIP_LENGTH
${APP_OPTIONS:-}

[Services]
DirectoryUrl=http://127.0.0.1:$NGINX_PORT
ImageSearchUrl=http://127.0.0.1:$NGINX_PORT
CoverSources=imagesearch
ITunesUrl=http://127.0.0.1:$NGINX_PORT
DeezerUrl=http://127.0.0.1:$NGINX_PORT
MusicBrainzUrl=http://127.0.0.1:$NGINX_PORT
CoverArtArchiveUrl=http://127.0.0.1:$NGINX_PORT
RadioBrowserUrl=http://127.0.0.1:$NGINX_PORT
EOF
    APPLOG="$APP/tunecatch.log"
    (
        cd "$folder" &&
            exec env HOME="$APP/home" XDG_CONFIG_HOME="$APP/config" \
                XDG_DATA_HOME="$APP/home/.local/share" XDG_RUNTIME_DIR="$APP/xdg" \
                DISPLAY="$PEERS_DISPLAY" QT_QPA_PLATFORM=xcb PULSE_SERVER="$PEERS_PULSE_SERVER" \
                LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE= \
                DBUS_SESSION_BUS_ADDRESS="${APP_DBUS:-unix:path=$APP/no-session-bus}" \
                TUNECATCH_CA_FILE="${APP_CA_FILE:-}" \
                QT_LOGGING_RULES="tunecatch.*.debug=true" QT_ACCESSIBILITY=0 \
                "$program"
    ) </dev/null >"$APPLOG" 2>&1 &
    APP_PID=$!
    peers_record tunecatch "$APP_PID"
    WID="$(timeout 20 env DISPLAY="$PEERS_DISPLAY" xdotool search --sync --onlyvisible \
        --pid "$APP_PID" 2>/dev/null | head -n1)"
    [ -n "$WID" ] || return 1
    # No window manager: give the window the keyboard focus ourselves.
    x windowfocus --sync "$WID" || return 1
    sleep 0.5
}

x() { timeout 15 env DISPLAY="$PEERS_DISPLAY" xdotool "$@"; }
keys() { x key --clearmodifiers --delay 120 "$@"; sleep 0.3; }

shot() {
    timeout 15 import -display "$PEERS_DISPLAY" -window root "$SHOTS/$1.png" 2>/dev/null
}

# count_log TEXT: lines of the program's output containing TEXT.
count_log() { grep -cF -- "$1" "$APPLOG" 2>/dev/null || true; }
log_has() { [ "$(count_log "$1")" -ge "$2" ]; }
wait_log() { peers_wait_for "$3" log_has "$1" "$2"; } # wait_log TEXT MIN SECONDS
searches() { "${CHECK[@]}" count "$ACCESS" /m/imgres; }
searches_reach() { [ "$(searches)" -ge "$1" ]; }
wait_searches() { peers_wait_for "$2" searches_reach "$1"; } # wait_searches MIN SECONDS
visible_more_than() { [ "$(visible_windows)" -gt "$1" ]; }
app_gone() { ! app_alive; }
app_alive() { kill -0 "$APP_PID" 2>/dev/null; }
visible_windows() { x search --onlyvisible --pid "$APP_PID" 2>/dev/null | wc -l; }

# The genre by keyboard navigation in the tree.
choose_genre() {
    # The tree has the focus first. Home makes "Favourites" current; "Recently played"
    # follows, then "Alternative"; six entries further down is "Electronic", whose second
    # sub-genre is "Ambient".
    keys Home
    keys Down Down Down Down Down Down Down Down
    keys Right Down Down
}

# Tab moves the focus to the station list, whose first entry then becomes current.
choose_first_station_by_keyboard() { keys Tab; }

# click_station N: a mouse click on the N-th entry of the station list, found by its
# radio icon in a screenshot of the left column.
click_station() {
    local pos
    shot "$SCENARIO-stations" || return 1
    pos="$("${CHECK[@]}" rows "$SHOTS/$SCENARIO-stations.png" 40x540+0+60 | sed -n "${1}p")"
    [ -n "$pos" ] || { echo "station $1 not found on screen"; return 1; }
    set -- $pos
    x mousemove --sync $(($1 + 30)) "$2" click 1
    sleep 0.3
}

# The Auto Record tool button: the red one in the tool bar.
click_auto_record() {
    local pos
    shot "$SCENARIO-toolbar" || return 1
    pos="$("${CHECK[@]}" locate "$SHOTS/$SCENARIO-toolbar.png" 800x44+0+16)" || return 1
    set -- $pos
    x mousemove --sync "$1" "$2" click 1
    sleep 0.3
}

# Playback menu by keyboard: Play/Stop, Auto Record, Save current song, Volume up, Volume
# down, Mute, Sleep timer (Down skips the separators).
playback_menu() { # playback_menu DOWNS
    local i
    keys alt+p
    for ((i = 0; i < $1; i++)); do keys Down; done
    keys Return
}
menu_play_stop() { playback_menu 0; }
menu_save_current() { playback_menu 2; }

# app_quit: Ctrl+Q closes the window; the question, which comes only while something
# records, is answered with Return (Yes).
app_quit() {
    local before
    before="$(visible_windows)"
    keys ctrl+q
    if peers_wait_for 5 visible_more_than "$before"; then
        shot "$SCENARIO-exit-question"
        keys Return
    fi
    if ! peers_wait_for 15 app_gone; then
        peers_stop tunecatch
        return 1
    fi
    wait "$APP_PID"
    APP_STATUS=$?
    rm -f "$PEERS_DIR/pids/tunecatch.pid"
    return 0
}

settings_value() { # settings_value KEY
    sed -n "s/^$1=//p" "$APP/config/Brightfen/Tunecatch.conf"
}

# ---------------------------------------------------------------------------------
# Scenarios

scenario_proxy() {
    SCENARIO=proxy
    check "status-line proxy self-test" "$PY" "$REPO/scripts/e2e/test_icy_proxy.py"
    check "scripted station self-test" "$PY" "$REPO/scripts/e2e/test_icy_station.py"
    check "titled HLS station self-test" "$PY" "$REPO/scripts/e2e/test_hls_station.py"
}

scenario_peers() {
    SCENARIO=peers
    check "MPD behind the proxy answers ICY 200 OK with titles" \
        "${CHECK[@]}" probe "$PEERS_PROXY_PORT" --titles 2 --timeout 20
    check "MPD itself answers HTTP/1.1 200 OK" \
        "${CHECK[@]}" probe "$MPD_HTTP_PORT" --status "HTTP/1.1 200 OK" --titles 1
    check "nginx serves the tune-in playlist" \
        test "$("${CHECK[@]}" fetch "http://127.0.0.1:$NGINX_PORT/sbin/tunein-station.pls?id=7")" = \
        "$(printf '[playlist]\nnumberofentries=1\nFile1=http://127.0.0.1:%s/' "$PEERS_PROXY_PORT")"
}

# still_running STEP: the program is alive after STEP; otherwise a failed check.
still_running() {
    if app_alive; then return 0; fi
    wait "$APP_PID"
    flunk "the program keeps running after $1 (it ended with status $?)"
    rm -f "$PEERS_DIR/pids/tunecatch.pid"
    shot "$SCENARIO-crashed"
    return 1
}

# Listen, keep one song by hand, switch Auto Record on, stop and tune in again, close.
# Sets the T_* times of the user's actions; returns early when the program dies.
drive_play_record() {
    local n
    app_start play_record || { flunk "the window appears"; return 1; }
    pass "the window appears"
    check "the music folder is created with untitled.mp3 (hidden while it is written)" \
        test -f "$APP/music/.untitled.mp3.part"
    choose_genre
    choose_first_station_by_keyboard
    check "the proxied station plays (\"Playing\" debug line)" wait_log "Playing " 1 20 ||
        return 1

    # Title 0 is the song already under way; title 1 is a whole song: keep it by hand.
    check "the first two titles are announced" wait_searches 2 $((2 * SONG_SECONDS + 6)) ||
        return 1
    sleep 1
    T_MARK="$(now)"
    menu_save_current
    still_running "Save Current song" || return 1
    # Title 2 goes by unmarked; during title 3 Auto Record goes on (tool bar button).
    check "titles 3 and 4 are announced" wait_searches 4 $((2 * SONG_SECONDS + 6)) || return 1
    sleep 1
    T_AUTO="$(now)"
    check "the Auto Record tool button is clicked" click_auto_record
    still_running "Auto Record" || return 1
    check "Auto Record is stored in the settings" test "$(settings_value AutoRecord)" = true
    check "the service settings are kept" \
        test "$(settings_value DirectoryUrl)" = "http://127.0.0.1:$NGINX_PORT"

    # During title 4: Play/Stop stops; pressed again, it tunes in through the directory.
    check "title 5 is announced" wait_searches 5 $((SONG_SECONDS + 6)) || return 1
    sleep 1.5
    shot "$SCENARIO-playing"
    check "the cover of the playing song is on screen" "${CHECK[@]}" colour \
        "$SHOTS/$SCENARIO-playing.png" "$(current_cover_colour)"
    n="$(count_log "Playing ")"
    T_STOP="$(now)"
    menu_play_stop
    sleep 0.5
    still_running "Play/Stop (stop)" || return 1
    check "Play/Stop closes the connection" peers_wait_for 5 proxy_all_closed
    sleep 4
    T_REPLAY="$(now)"
    menu_play_stop
    check "the second Play/Stop tunes in through the directory" peers_wait_for 10 tuned_in
    still_running "Play/Stop (tune in)" || return 1
    check "the tuned-in station plays again" wait_log "Playing " $((n + 1)) 20 || return 1

    # One more whole song with Auto Record on, then close while the next one plays.
    n="$(searches)"
    check "two more titles are announced" wait_searches $((n + 2)) $((2 * SONG_SECONDS + 8)) ||
        return 1
    sleep 2
    shot "$SCENARIO-before-exit"
    T_EXIT="$(now)"
    if app_quit; then
        pass "the exit question (if any) is answered Yes and the program ends"
        check "the program exits with status 0" test "$APP_STATUS" -eq 0
    else
        flunk "the exit question (if any) is answered Yes and the program ends"
    fi
}

scenario_play_record() {
    SCENARIO=play_record
    local cap="$WORK/play_record.wav" cap_end actions=()
    T_MARK="" T_AUTO="" T_STOP="" T_REPLAY="" T_EXIT=""
    rm -f "$WORK"/rec/*
    : >"$ACCESS"
    peers_start_capture "$cap" || { flunk "sound capture starts"; return; }
    drive_play_record
    [ -n "$T_EXIT" ] || T_EXIT="$(now)"
    app_alive && app_quit
    sleep 1
    cap_end="$(now)"
    peers_stop parecord
    [ -f "$APPLOG" ] && cp "$APPLOG" "$SHOTS/$SCENARIO.log"
    [ -n "$T_MARK" ] && actions+=(--action save_current="$T_MARK")
    [ -n "$T_AUTO" ] && actions+=(--action auto_record_on="$T_AUTO")
    [ -n "$T_STOP" ] && actions+=(--action stop="$T_STOP")
    [ -n "$T_REPLAY" ] && actions+=(--action replay="$T_REPLAY")
    check "the kept songs are the right ones, named and cut where the titles change" \
        "${CHECK[@]}" songs --music "$APP/music" --rec "$WORK/rec" --access "$ACCESS" \
        --skip "$SKIP_LENGTH" "${actions[@]}" --action exit="$T_EXIT" --min-saved 3
    check "every kept song decodes to its own tone" "${CHECK[@]}" decoded "$APP/music" \
        "${SONG_ARGS[@]}"
    local quiet=()
    [ -n "$T_STOP" ] && [ -n "$T_REPLAY" ] &&
        quiet=(--quiet "$(awk "BEGIN { printf \"%.3f\", $T_STOP + 2.5 }"):$T_REPLAY")
    check "the tones came out of the sound device, silent while stopped" \
        "${CHECK[@]}" sound "$cap" --end "$cap_end" --tones "$TONES" --min-seconds 25 \
        --min-tones 4 "${quiet[@]}"
    check "every title's cover was searched and downloaded" \
        "${CHECK[@]}" covers "$ACCESS" --min-searches 6 --need-redirect
}

# With the web server option turned off, the station that answers HTTP/1.1 200 OK (MPD
# itself) is not played.
scenario_raw_rejected() {
    SCENARIO=raw_rejected
    local cap="$WORK/raw.wav" cap_end
    : >"$ACCESS"
    peers_start_capture "$cap" || { flunk "sound capture starts"; return; }
    APP_OPTIONS="PlayHttpStations=false" app_start raw_rejected ||
        { flunk "the window appears"; return; }
    choose_genre
    click_station 2 || flunk "the second station is on screen"
    check "the response header is read" wait_log "HTTP/1.1 200 OK" 1 15
    check "the status bar names the option that plays it" wait_status_bar 5 refused \
        "answer as web servers"
    sleep 3
    shot "$SCENARIO"
    check "no \"Playing\" debug line" test "$(count_log "Playing ")" -eq 0
    check "the connection is closed (Stopped)" peers_wait_for 5 no_conn_to "$MPD_HTTP_PORT"
    check "nothing is recorded" test ! -s "$APP/music/.untitled.mp3.part"
    app_quit || flunk "the program ends"
    cap_end="$(now)"
    peers_stop parecord
    check "nothing is played" "${CHECK[@]}" sound "$cap" --end "$cap_end" --quiet "0:$cap_end"
    check "no song file is left" test -z "$(ls -A "$APP/music")"
    check "no cover search" test "$(searches)" -eq 0
    cp "$APPLOG" "$SHOTS/$SCENARIO.log"
}

# The offline demo's scripts: what they start answers, and stop.sh leaves nothing.
scenario_demo() {
    SCENARIO=demo
    local state="$WORK/demo" p
    for p in 18000 18080; do
        if peers_port_open "$p"; then
            echo "skip - demo: port $p is in use (a demo is running?)"
            return
        fi
    done
    check "start.sh starts the demo" env TUNECATCH_DEMO_MEDIA="$BUILD/demo-media" \
        "$REPO/scripts/demo/start.sh" "$state" || { "$REPO/scripts/demo/stop.sh" "$state"; return; }
    check "the demo station answers ICY 200 OK with titles" "${CHECK[@]}" probe 18000 --titles 1
    check "the directory names the demo station" test "$("${CHECK[@]}" fetch \
        "http://127.0.0.1:18080/sbin/tunein-station.pls?id=1")" = \
        "$(printf '[playlist]\nnumberofentries=1\nFile1=http://127.0.0.1:18000/')"
    check "the cover search finds the artist's cover" demo_cover
    check "the settings point at the demo services" grep -qx \
        "ImageSearchUrl=http://127.0.0.1:18080" "$state/config/Brightfen/Tunecatch.conf"
    echo "AutoRecord=true" >>"$state/config/Brightfen/Tunecatch.conf"
    check "stop.sh stops it" "$REPO/scripts/demo/stop.sh" "$state"
    check "a second start keeps the user's settings" env TUNECATCH_DEMO_MEDIA="$BUILD/demo-media" \
        "$REPO/scripts/demo/start.sh" "$state"
    check "... and the settings file is unchanged" grep -qx AutoRecord=true \
        "$state/config/Brightfen/Tunecatch.conf"
    "$REPO/scripts/demo/stop.sh" "$state" >/dev/null
    check "nothing of the demo runs any more" demo_gone "$state"
}

# The installed program: files in their standard places, a valid launcher and AppStream
# description, and the program started as the launcher starts it, with the catalogue
# installed beside it. Installed under DESTDIR, so the launcher's folder is read below it.
scenario_install() {
    SCENARIO=install
    local dest="$WORK/install" prefix folder f
    prefix="$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$BUILD/CMakeCache.txt")"
    check "cmake --install runs" install_into "$dest" || return
    for f in bin/tunecatch bin/tunecatch-catalog share/tunecatch/stations.db \
        share/applications/tunecatch.desktop share/metainfo/io.brightfen.Tunecatch.metainfo.xml \
        share/icons/hicolor/256x256/apps/tunecatch.png; do
        check "installs $f" test -s "$dest$prefix/$f"
    done
    check "the launcher is valid" desktop-file-validate "$dest$prefix/share/applications/tunecatch.desktop"
    check "the AppStream description is valid" appstreamcli validate --no-net \
        "$dest$prefix/share/metainfo/io.brightfen.Tunecatch.metainfo.xml"
    folder="$(sed -n 's/^Path=//p' "$dest$prefix/share/applications/tunecatch.desktop")"
    check "the launcher starts the program in the catalogue's folder" \
        test "$folder" = "$prefix/share/tunecatch"
    check "the installed catalogue lists the demo station under Misc" test \
        "$(sqlite3 "$dest$folder/stations.db" "SELECT s.name FROM stations s
            JOIN stations_genres sg ON sg.station_id = s.id JOIN genres g ON g.id = sg.genre_id
            WHERE g.genre = 'Misc'")" = "Tunecatch demo station"
    if ! app_start install "$dest$prefix/bin/tunecatch" "$dest$folder"; then
        flunk "the installed program shows its window"
        peers_stop tunecatch
        return
    fi
    pass "the installed program shows its window"
    keys m i s c
    check "typing Misc lists the demo station from the installed catalogue" \
        peers_wait_for 10 one_station_listed
    if app_quit; then
        pass "the installed program closes"
        check "... with status 0" test "$APP_STATUS" = 0
    else
        flunk "the installed program closes"
    fi
}

# The station list's rows, counted by their radio icons on a screenshot.
one_station_listed() {
    shot "$SCENARIO-stations" || return 1
    [ "$("${CHECK[@]}" rows "$SHOTS/$SCENARIO-stations.png" 40x540+0+60 | wc -l)" = 1 ]
}

install_into() {
    DESTDIR="$1" cmake --install "$BUILD" >"$WORK/install.log" 2>&1 || {
        tail -n 20 "$WORK/install.log"
        return 1
    }
}

demo_cover() {
    local page img
    page="$("${CHECK[@]}" fetch "http://127.0.0.1:18080/m/imgres?q=Kestrel%20Bay+Low%20Tide+album+cover&site=images")"
    img="$(printf '%s' "$page" | grep -o 'imgurl=[^&]*' | head -n1 | cut -c8- |
        "$PY" -c 'import sys, urllib.parse; print(urllib.parse.unquote(sys.stdin.read().strip()))')"
    echo "first image: $img"
    [ "$img" = "http://127.0.0.1:18080/covers/kestrel-bay.png" ] &&
        "${CHECK[@]}" fetch "$img" | head -c 8 | grep -q PNG
}

demo_gone() {
    local pid left=0
    while read -r pid; do
        kill -0 "$pid" 2>/dev/null && left=1
    done < <(cat "$1"/peers/pids/*.pid 2>/dev/null)
    [ $left -eq 0 ] && ! peers_port_open 18000 && ! peers_port_open 18080
}

# ---------------------------------------------------------------------------------
# Scenarios of stations that answer as web servers, of the desktop and of the recorder's
# options

# status_bar NAME TEXT...: a screenshot whose status bar (the bottom of the window) reads
# every TEXT.
status_bar() {
    local name="$1" X Y WIDTH HEIGHT WINDOW SCREEN
    shift
    shot "$SCENARIO-$name" || return 1
    eval "$(x getwindowgeometry --shell "$WID")" || return 1
    "${CHECK[@]}" ocr "$SHOTS/$SCENARIO-$name.png" "${WIDTH}x26+$X+$((Y + HEIGHT - 26))" "$@"
}
# wait_status_bar SECONDS NAME TEXT...: the same, tried until it holds or the time is over.
wait_status_bar() {
    local end=$((SECONDS + $1)) out
    shift
    while :; do
        out="$(status_bar "$@" 2>&1)" && { printf '%s\n' "$out" | head -n1; return 0; }
        [ "$SECONDS" -lt "$end" ] || { printf '%s\n' "$out"; return 1; }
        sleep 0.3
    done
}

station_log_has() { grep -qF -- "$1" "$PEERS_DIR/logs/station.out"; }

# icecast2 fed by ffmpeg answers "HTTP/1.0 200 OK": with the option on the station plays
# and records; off it is refused and the status bar names the option.
scenario_icecast() {
    SCENARIO=icecast
    local cap="$WORK/icecast.wav" cap_end songs=() t
    for t in First Second Third; do songs+=(--song "$ICE_TONE|Ice Artist|$t Ice"); done
    check "icecast2 answers HTTP/1.0 200 OK with metadata" "${CHECK[@]}" probe "$ICE_PORT" \
        --path /live.mp3 --status "HTTP/1.0 200 OK" --titles 1 --timeout 10 || return
    : >"$ACCESS"
    peers_start_capture "$cap" || { flunk "sound capture starts"; return; }
    APP_AUTO=true APP_OPTIONS="PlayHttpStations=true" app_start icecast ||
        { flunk "the window appears"; return; }
    "${CHECK[@]}" ice-title "$ICE_PORT" /live.mp3 --password-file "$PEERS_ICE_ADMIN_FILE" \
        "Ice Artist - First Ice"
    choose_genre
    click_station 3 || flunk "the third station is on screen"
    if check "the icecast station plays (\"Playing\" debug line)" wait_log "Playing " 1 20; then
        icecast_titles
    fi
    app_quit || flunk "the program ends"
    cap_end="$(now)"
    peers_stop parecord
    cp "$APPLOG" "$SHOTS/$SCENARIO.log"
    check "the song between two titles is kept" \
        bash -c 'ls "$1" | grep -q "^Ice Artist - Second Ice .*\.mp3$"' _ "$APP/music"
    check "every kept song decodes to the station's tone" "${CHECK[@]}" decoded "$APP/music" \
        "${songs[@]}"
    check "the tone came out of the sound device" "${CHECK[@]}" sound "$cap" --end "$cap_end" \
        --tones "$ICE_TONE" --min-seconds 6 --min-tones 1
    scenario_icecast_off
}

# While the icecast station plays: its titles change through the admin interface (MOUNT:
# /live.mp3 by default).
icecast_titles() {
    local ice=("${CHECK[@]}" ice-title "$ICE_PORT" "${1:-/live.mp3}")
    check "the state reads Playing" wait_status_bar 5 playing Playing
    check "the first title is announced" wait_searches 1 10
    sleep 1
    check "icecast2 takes a new title" "${ice[@]}" --password-file "$PEERS_ICE_ADMIN_FILE" \
        "Ice Artist - Second Ice"
    check "the new title is announced" wait_searches 2 10
    sleep $((SKIP_LENGTH + 2))
    "${ice[@]}" --password-file "$PEERS_ICE_ADMIN_FILE" "Ice Artist - Third Ice"
    check "the third title is announced" wait_searches 3 10
    sleep 1
}

# The option turned off (it is on by default): refused, and the status bar says which option
# plays it.
scenario_icecast_off() {
    SCENARIO=icecast_off
    local cap="$WORK/icecast-off.wav" cap_end n
    : >"$ACCESS"
    peers_start_capture "$cap" || { flunk "sound capture starts"; return; }
    APP_OPTIONS="PlayHttpStations=false" app_start icecast_off ||
        { flunk "the window appears"; return; }
    choose_genre
    click_station 3 || flunk "the third station is on screen"
    check "the HTTP/1.0 answer is refused" wait_log "answer refused" 1 15
    check "the status bar names the option" wait_status_bar 5 refused \
        "answer as web servers"
    check "no \"Playing\" debug line" test "$(count_log "Playing ")" -eq 0
    check "the connection is closed" peers_wait_for 5 no_conn_to "$ICE_PORT"
    n="$(count_log "answer refused")"
    app_quit || flunk "the program ends"
    cap_end="$(now)"
    peers_stop parecord
    cp "$APPLOG" "$SHOTS/$SCENARIO.log"
    check "one refusal, no second try" test "$n" -eq 1
    check "nothing is played" "${CHECK[@]}" sound "$cap" --end "$cap_end" --quiet "0:$cap_end"
    check "no song file is left" test -z "$(ls -A "$APP/music")"
}

# An AAC station (icecast2's /live.aac, "HTTP/1.0 200 OK", audio/aac) with the AAC and
# web-server options on: listed, played at its tone, its songs kept as ADTS files that decode
# cleanly, each song after the first title starting at an ADTS frame.
scenario_aac() {
    SCENARIO=aac
    local cap="$WORK/aac.wav" cap_end f bad="" last
    check "icecast2 answers HTTP/1.0 200 OK with AAC" "${CHECK[@]}" probe "$ICE_PORT" \
        --path /live.aac --status "HTTP/1.0 200 OK" --content-type audio/aac --titles 1 \
        --timeout 10 || return
    : >"$ACCESS"
    peers_start_capture "$cap" || { flunk "sound capture starts"; return; }
    APP_AUTO=true APP_OPTIONS=$'PlayHttpStations=true\nPlayAac=true\nCutAtFrames=true' \
        app_start aac || { flunk "the window appears"; return; }
    "${CHECK[@]}" ice-title "$ICE_PORT" /live.aac --password-file "$PEERS_ICE_ADMIN_FILE" \
        "Ice Artist - First Ice"
    choose_genre
    click_station 5 || flunk "the AAC station is listed fifth"
    if check "the AAC station plays (\"Playing\" debug line)" wait_log "Playing " 1 20; then
        icecast_titles /live.aac
    fi
    app_quit || flunk "the program ends"
    cap_end="$(now)"
    peers_stop parecord
    cp "$APPLOG" "$SHOTS/$SCENARIO.log"
    check "the song between two titles is kept as an .aac file" \
        bash -c 'ls "$1" | grep -q "^Ice Artist - Second Ice .*\.aac$"' _ "$APP/music"
    # The song in progress when the program quit ends where the quit cut the stream, inside
    # a frame; every song that a title ended must decode cleanly.
    last="$(ls -t "$APP/music" | grep '\.aac$' | head -n1)"
    for f in "$APP/music"/*.aac; do
        [ -s "$f" ] && [ "${f##*/}" != "$last" ] || continue
        [ -z "$(ffmpeg -nostdin -v error -i "$f" -f null - 2>&1)" ] || bad="$bad ${f##*/}"
    done
    check "every .aac song a title ended decodes without an error (ffmpeg)" test -z "$bad"
    check "the song after the first title starts at an ADTS frame" bash -c \
        'head -c 2 "$(ls "$1"/"Ice Artist - Second Ice "*.aac)" | od -An -tx1 | grep -Eq "ff f[019]"' \
        _ "$APP/music"
    check "the tone came out of the sound device" "${CHECK[@]}" sound "$cap" --end "$cap_end" \
        --tones "$ICE_TONE" --min-seconds 6 --min-tones 1
}

playerctl_status() { # playerctl_status WANTED
    [ "$(DBUS_SESSION_BUS_ADDRESS="$PEERS_DBUS_ADDRESS" timeout 5 playerctl -p tunecatch status \
        2>/dev/null)" = "$1" ]
}
playerctl_do() {
    DBUS_SESSION_BUS_ADDRESS="$PEERS_DBUS_ADDRESS" timeout 5 playerctl -p tunecatch "$@"
}
notified_titles() {
    "$PY" -c 'import json, sys
print(len({json.loads(l)["summary"] for l in open(sys.argv[1]) if l.strip()}))' "$1" 2>/dev/null ||
        echo 0
}
last_notified() {
    tail -n1 "$1" | "$PY" -c 'import json, sys; print(json.loads(sys.stdin.read())["summary"])'
}
notified_at_least() { [ "$(notified_titles "$1")" -ge "$2" ]; }

# MPD's own "HTTP/1.1 200 OK" stream with the option on, seen from the desktop: a private
# session bus with a notification server stand-in and playerctl as the media-key client;
# the kept songs are tagged.
scenario_http_desktop() {
    SCENARIO=http_desktop
    local cap="$WORK/desktop.wav" cap_end nlog="$WORK/notify.log" flog="$WORK/follow.log"
    local station meta last c re slug colour covers=()
    for c in "${COVERS[@]}"; do
        IFS='|' read -r re slug colour <<<"$c"
        covers+=(--cover "${re//%20/ }=$colour")
    done
    peers_start_dbus || { flunk "a private session bus starts"; return; }
    : >"$nlog"
    DBUS_SESSION_BUS_ADDRESS="$PEERS_DBUS_ADDRESS" "$PY" "$REPO/tests/desktop/notify_standin.py" \
        "$nlog" </dev/null >"$PEERS_DIR/logs/notify.out" 2>&1 &
    peers_record notify $!
    check "the notification server stand-in owns its name" \
        peers_wait_for 10 grep -qx ready "$PEERS_DIR/logs/notify.out" || return
    station="$("${CHECK[@]}" header "$MPD_HTTP_PORT" icy-name)"
    : >"$ACCESS"
    peers_start_capture "$cap" || { flunk "sound capture starts"; return; }
    APP_AUTO=true APP_DBUS="$PEERS_DBUS_ADDRESS" \
        APP_OPTIONS=$'PlayHttpStations=true\nNotify=true\nWriteTags=true' app_start http_desktop ||
        { flunk "the window appears"; return; }
    check "the program publishes its media player service" \
        peers_wait_for 10 playerctl_status Stopped
    DBUS_SESSION_BUS_ADDRESS="$PEERS_DBUS_ADDRESS" playerctl -p tunecatch metadata \
        --format '{{artist}}|{{title}}' --follow </dev/null >"$flog" 2>>"$PEERS_DIR/logs/playerctl.out" &
    peers_record playerctl $!
    choose_genre
    click_station 2 || flunk "the second station is on screen"
    check "MPD's HTTP/1.1 answer plays (\"Playing\" debug line)" wait_log "Playing " 1 20 || {
        app_quit
        peers_stop parecord
        return
    }
    check "playerctl status: Playing" peers_wait_for 5 playerctl_status Playing
    check "three titles are notified" peers_wait_for $((3 * SONG_SECONDS + 6)) \
        notified_at_least "$nlog" 3
    sleep 1
    meta="$(playerctl_do metadata --format '{{artist}} - {{title}}')"
    last="$(grep . "$flog" | tail -n1 | sed 's/|/ - /')"
    check "playerctl metadata shows the title last notified and followed ($meta)" \
        test -n "$meta" -a "$meta" = "$last" -a "$meta" = "$(last_notified "$nlog")"
    menu_play_stop
    check "Play/Stop: playerctl status Stopped" peers_wait_for 5 playerctl_status Stopped
    check "... and the connection is closed" peers_wait_for 5 no_conn_to "$MPD_HTTP_PORT"
    playerctl_do play
    check "playerctl play tunes in again: Playing" peers_wait_for 10 playerctl_status Playing
    check "... the station plays" wait_log "Playing " 2 15
    sleep 2
    check "playerctl stop is obeyed" playerctl_do stop
    check "playerctl stop: status Stopped" peers_wait_for 5 playerctl_status Stopped
    check "... and the connection is closed" peers_wait_for 5 no_conn_to "$PEERS_PROXY_PORT"
    check "... and the state reads Stopped" wait_status_bar 5 stopped Stopped
    app_quit || flunk "the program ends"
    cap_end="$(now)"
    peers_stop parecord
    peers_stop playerctl
    cp "$APPLOG" "$SHOTS/$SCENARIO.log"
    check "playerctl --follow saw each title change in the station's order" \
        "${CHECK[@]}" follow "$flog" "${SONG_ARGS[@]}" --min-titles 3
    check "one notification per title, each replacing the last" \
        "${CHECK[@]}" notifications "$nlog" "${SONG_ARGS[@]}" --min-titles 3
    check "the kept songs carry ID3v2.4 tags with artist, title, station, date, address, cover" \
        "${CHECK[@]}" tags "$APP/music" "${SONG_ARGS[@]}" --station "$station" \
        --address "http://127.0.0.1:$MPD_HTTP_PORT/" --address "http://127.0.0.1:$PEERS_PROXY_PORT/" \
        "${covers[@]}" --min-files 1
    check "the tagged songs still decode to their tones" "${CHECK[@]}" decoded "$APP/music" \
        "${SONG_ARGS[@]}"
    check "the tones came out of the sound device" "${CHECK[@]}" sound "$cap" --end "$cap_end" \
        --tones "$TONES" --min-seconds 10 --min-tones 2
}

# A station that drops mid-song comes back: the song goes on in the same file with every
# byte sent; a station that stays down is given up after five tries.
scenario_reconnect() {
    SCENARIO=reconnect
    local rec="$WORK/station-reconnect" refused
    rm -rf "$rec"
    : >"$PEERS_DIR/logs/station.out"
    # 1.5 s untitled, then songs of 10, 7 and 7 s. The first connection ends 4 s into the
    # first song and the station is down for 2.5 s; the second ends 2 s into the third song
    # and the station stays down.
    peers_start_station "$STATION_PORT" "$rec" --song "$WORK/rc0.mp3=" \
        --song "$WORK/rc1.mp3=Drop Artist - Long Song" --song "$WORK/rc2.mp3=Drop Artist - Next Song" \
        --song "$WORK/rc3.mp3=Drop Artist - Last Song" \
        --drop 1:$((16000 * 11 / 2)):2.5 --drop 2:$((16000 * 15)):-1 ||
        { flunk "the scripted station starts"; return; }
    APP_AUTO=true APP_OPTIONS="ReconnectDelayMs=200" app_start reconnect ||
        { flunk "the window appears"; peers_stop station; return; }
    choose_genre
    click_station 4 || flunk "the fourth station is on screen"
    check "the station plays" wait_log "Playing " 1 20 || { app_quit; peers_stop station; return; }
    check "the station drops the connection" peers_wait_for 15 station_log_has "conn 1 dropped"
    sleep 0.6
    check "the state reads Reconnecting..." wait_status_bar 2 reconnecting "Reconnecting..."
    check "the program connects again" peers_wait_for 10 station_log_has "conn 2 open"
    check "... and plays" wait_log "Playing " 2 10
    check "the state reads Playing" wait_status_bar 5 playing Playing
    check "the station drops again and stays down" peers_wait_for 25 station_log_has "conn 2 dropped"
    refused="$(count_log "Connection Refused")"
    check "after five tries the state reads Stopped" wait_status_bar 15 stopped Stopped
    sleep 2
    check "five tries, all refused, none after" \
        test "$(($(count_log "Connection Refused") - refused))" -eq 5
    check "no third connection" test "$(grep -c ' open$' "$PEERS_DIR/logs/station.out")" -eq 2
    app_quit || flunk "the program ends"
    peers_stop station
    cp "$APPLOG" "$SHOTS/$SCENARIO.log"
    check "the song across the drop holds every audio byte sent, in order" \
        "${CHECK[@]}" stream-files --music "$APP/music" --rec "$rec" \
        --need-title "Drop Artist - Long Song" --min-bytes $((16000 * (SKIP_LENGTH + 1)))
}

# CutAtFrames: each song after the first title starts with an MPEG frame, and the files in
# order are the station's audio in order.
scenario_frame_cuts() {
    SCENARIO=frame_cuts
    local rec="$WORK/station-frames"
    rm -rf "$rec"
    : >"$PEERS_DIR/logs/station.out"
    # The body starts 100 bytes into a frame; 6 s untitled, then songs of 6.5 s.
    peers_start_station "$STATION_PORT" "$rec" --skip 100 --song "$WORK/fc0.mp3=" \
        --song "$WORK/fc1.mp3=Cut Artist - First Cut" --song "$WORK/fc2.mp3=Cut Artist - Second Cut" \
        --song "$WORK/fc3.mp3=Cut Artist - Third Cut" || { flunk "the scripted station starts"; return; }
    APP_AUTO=true APP_OPTIONS="CutAtFrames=true" app_start frame_cuts ||
        { flunk "the window appears"; peers_stop station; return; }
    choose_genre
    click_station 4 || flunk "the fourth station is on screen"
    check "the station plays" wait_log "Playing " 1 20 || { app_quit; peers_stop station; return; }
    check "three titles are sent" peers_wait_for 30 station_log_has "Third Cut"
    sleep 2
    app_quit || flunk "the program ends"
    peers_stop station
    cp "$APPLOG" "$SHOTS/$SCENARIO.log"
    check "every song after the first title starts with a frame; the files joined are the audio" \
        "${CHECK[@]}" stream-files --music "$APP/music" --rec "$rec" --frames
}

# ---------------------------------------------------------------------------------
# HLS stations: ffmpeg's live playlists of MPEG-TS segments, served by nginx over http and
# over https (a CA made for this run, given to the program through TUNECATCH_CA_FILE), and the
# titled station (scripts/e2e/hls_station.py), whose segments carry timed ID3 titles.

start_hls_peers() {
    HLS_CA="$WORK/hls-ca"
    HLS_ROOT="$WORK/hls"
    HLS_TITLE_FILE="$WORK/hls-title"
    HLS_ACCESS="$PEERS_DIR/logs/hls-access.log"
    : >"$HLS_TITLE_FILE"
    peers_make_test_ca "$HLS_CA" &&
        peers_start_hls_nginx "$HLS_PORT" "$HLS_TLS_PORT" "$HLS_ROOT" "$HLS_CA" || return 1
    peers_start_hls_encoder hls-encoder "$HLS_ROOT/plain" "$HLS_TONE"
    peers_start_hls_encoder hls-encoder-tls "$HLS_ROOT/secure" "$HLS_TLS_TONE"
    peers_start_hls_station "$HLS_ROOT/titled" "$HLS_TITLE_FILE" "$HLS_TITLED_TONE" "$WORK/hls-rec"
    # A client starts three segments before the live end.
    local f
    for f in plain secure titled; do
        peers_wait_for 20 peers_hls_segments "$HLS_ROOT/$f/live.m3u8" 3 ||
            { peers_die "no live playlist in $HLS_ROOT/$f; see $PEERS_DIR/logs"; return 1; }
    done
}

hls_title() { # hls_title TEXT: the titled station announces TEXT from its next segment on
    printf '%s\n' "$1" >"$HLS_TITLE_FILE.part" && mv "$HLS_TITLE_FILE.part" "$HLS_TITLE_FILE"
}

# ffprobe reads the playlist (with the run's CA for https) and finds STREAMS, the codec names.
hls_probe() { # hls_probe URL STREAMS
    local found
    found="$(timeout 20 ffprobe -v error -ca_file "$HLS_CA/ca.pem" -tls_verify 1 \
        -show_entries stream=codec_name -of csv=p=0 "$1" 2>&1 | grep . | sort -u | paste -sd,)"
    echo "  streams: $found"
    [ "$found" = "$2" ]
}

# Segments of FOLDER fetched on PORT so far.
hls_fetched() { # hls_fetched PORT FOLDER
    # libavformat asks for each segment with a range from its first byte: 206.
    grep -cE " $1 20[06] \"GET /$2/[^ ]*\.ts " "$HLS_ACCESS" 2>/dev/null || true
}
hls_fetched_reach() { [ "$(hls_fetched "$1" "$2")" -ge "$3" ]; }

# hls_station_plays HOW PORT FOLDER NAME: chooses a station, HOW being "click N" (the N-th
# in the list) or "next" (the Down key: each row the list's current entry moves to plays; a
# click would need the row's radio icon, which the selection's colour hides), and checks that
# it plays and keeps fetching its live playlist's new segments.
hls_station_plays() {
    local n seen
    n="$(count_log "Playing ")"
    case "$1" in
    click*) click_station "${1#click }" || flunk "the $4 is listed as number ${1#click }" ;;
    *) keys Down ;;
    esac
    check "the $4 plays (\"Playing\" debug line)" wait_log "Playing " $((n + 1)) 20 || return 1
    check "... the state reads Playing" wait_status_bar 5 "playing-$3" Playing
    # The first segments come at once; three more follow at the live pace of one a second.
    seen="$(hls_fetched "$2" "$3")"
    check "... its new segments are fetched as they appear" peers_wait_for 10 \
        hls_fetched_reach "$2" "$3" $((seen + 3))
}

# Open address... with a playlist whose segment is a file: address (a file of this run): the
# program says so in the status bar, and nothing of it plays.
hls_local_segment_refused() {
    local n segment
    segment="file://$HLS_ROOT/plain/$(sed -n 's/^\(live[0-9]*\.ts\)$/\1/p' \
        "$HLS_ROOT/plain/live.m3u8" | tail -n1)"
    mkdir -p "$HLS_ROOT/local"
    printf '#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:1.0,\n%s\n#EXT-X-ENDLIST\n' \
        "$segment" >"$HLS_ROOT/local/live.m3u8"
    n="$(count_log "Playing ")"
    keys ctrl+l
    x type --delay 20 "http://127.0.0.1:$HLS_PORT/local/live.m3u8"
    keys Return
    x windowfocus --sync "$WID"
    check "a playlist naming a file: segment is refused in the status bar" wait_status_bar 10 \
        local-refused "neither http nor https"
    check "... and it does not play" test "$(count_log "Playing ")" -eq "$n"
}

# With the AAC option on: ffmpeg's playlist plays over http and over https; the titled
# station's song between two titles is kept as an .aac file of exactly the ADTS frames sent
# with its title; every kept song decodes cleanly, the titled ones to the station's tone; a
# playlist naming a file: segment is refused; the three tones came out of the sound device.
scenario_hls() {
    SCENARIO=hls
    local cap="$WORK/hls.wav" cap_end f bad="" n songs=() t
    for t in First Second Third; do songs+=(--song "$HLS_TITLED_TONE|Hls Artist|$t Hls"); done
    check "ffmpeg's live playlist is served over http" \
        hls_probe "http://127.0.0.1:$HLS_PORT/plain/live.m3u8" aac || return
    check "... and over https with the run's CA" \
        hls_probe "https://127.0.0.1:$HLS_TLS_PORT/secure/live.m3u8" aac || return
    hls_title "Hls Artist - First Hls"
    check "the titled playlist holds AAC and timed ID3" \
        hls_probe "http://127.0.0.1:$HLS_PORT/titled/live.m3u8" aac,timed_id3 || return
    : >"$ACCESS"
    peers_start_capture "$cap" || { flunk "sound capture starts"; return; }
    APP_AUTO=true APP_CA_FILE="$HLS_CA/ca.pem" APP_OPTIONS=$'PlayAac=true' app_start hls ||
        { flunk "the window appears"; return; }
    choose_genre
    hls_station_plays "click 6" "$HLS_PORT" plain "HLS station"
    hls_station_plays next "$HLS_TLS_PORT" secure "HLS station over https"
    n="$(searches)"
    if hls_station_plays next "$HLS_PORT" titled "titled HLS station"; then
        check "the first title is announced" wait_searches $((n + 1)) 15
        sleep 1
        hls_title "Hls Artist - Second Hls"
        check "the new title is announced" wait_searches $((n + 2)) 15
        sleep $((SKIP_LENGTH + 2))
        hls_title "Hls Artist - Third Hls"
        check "the third title is announced" wait_searches $((n + 3)) 15
        sleep 1
        hls_local_segment_refused
    fi
    app_quit || flunk "the program ends"
    cap_end="$(now)"
    peers_stop parecord
    cp "$APPLOG" "$SHOTS/$SCENARIO.log"
    ls -l "$APP/music"
    check "the song between two titles is kept as an .aac file" \
        bash -c 'ls "$1" | grep -q "^Hls Artist - Second Hls .*\.aac$"' _ "$APP/music"
    check "... starting at an ADTS frame" bash -c \
        'head -c 2 "$(ls "$1"/"Hls Artist - Second Hls "*.aac)" | od -An -tx1 | grep -Eq "ff f[019]"' \
        _ "$APP/music"
    check "... holding exactly the audio of the segments sent with its title" "${CHECK[@]}" \
        hls-song --music "$APP/music" --rec "$WORK/hls-rec" --log "$PEERS_DIR/logs/hls-station.out" \
        --title "Hls Artist - Second Hls"
    # The stream hands out whole frames: every song decodes cleanly, the one the quit ended too.
    n=0
    for f in "$APP/music"/*.aac; do
        [ -s "$f" ] || continue
        n=$((n + 1))
        [ -z "$(ffmpeg -nostdin -v error -i "$f" -f null - 2>&1)" ] || bad="$bad ${f##*/}"
    done
    check "every .aac song ($n) decodes without an error (ffmpeg)" test -z "$bad" -a "$n" -gt 0
    check "every titled song decodes to the station's tone" "${CHECK[@]}" decoded "$APP/music" \
        "${songs[@]}"
    check "the three stations' tones came out of the sound device" "${CHECK[@]}" sound "$cap" \
        --end "$cap_end" --tones "$HLS_TONE,$HLS_TLS_TONE,$HLS_TITLED_TONE" --min-seconds 15 \
        --min-tones 3
    scenario_hls_off
}

# The AAC option turned off (it is on by default): an HLS address typed into Open address...
# is refused, the status bar names the option, nothing is fetched, played or kept.
scenario_hls_off() {
    SCENARIO=hls_off
    local cap="$WORK/hls-off.wav" cap_end fetched
    peers_start_capture "$cap" || { flunk "sound capture starts"; return; }
    APP_CA_FILE="$HLS_CA/ca.pem" APP_OPTIONS="PlayAac=false" app_start hls_off ||
        { flunk "the window appears"; return; }
    fetched="$(hls_fetched "$HLS_PORT" plain)"
    keys ctrl+l
    x type --delay 20 "http://127.0.0.1:$HLS_PORT/plain/live.m3u8"
    keys Return
    # No window manager hands the keyboard back once the dialog closes.
    x windowfocus --sync "$WID"
    check "the status bar names the option that plays it" wait_status_bar 10 refused \
        "AAC and HLS stations"
    check "... and so does the debug output" log_has "AAC and HLS stations" 1
    check "no \"Playing\" debug line" test "$(count_log "Playing ")" -eq 0
    check "no segment is fetched" test "$(hls_fetched "$HLS_PORT" plain)" -eq "$fetched"
    app_quit || flunk "the program ends"
    cap_end="$(now)"
    peers_stop parecord
    cp "$APPLOG" "$SHOTS/$SCENARIO.log"
    check "nothing is played" "${CHECK[@]}" sound "$cap" --end "$cap_end" --quiet "0:$cap_end"
    check "no song file is left" test -z "$(ls -A "$APP/music")"
}

make_station_songs() {
    peers_make_plain_tone "$WORK/rc0.mp3" 1.5 330 && peers_make_plain_tone "$WORK/rc1.mp3" 10 587 &&
        peers_make_plain_tone "$WORK/rc2.mp3" 7 740 && peers_make_plain_tone "$WORK/rc3.mp3" 7 880 &&
        peers_make_plain_tone "$WORK/fc0.mp3" 6 330 && peers_make_plain_tone "$WORK/fc1.mp3" 6.5 440 &&
        peers_make_plain_tone "$WORK/fc2.mp3" 6.5 554 && peers_make_plain_tone "$WORK/fc3.mp3" 6.5 659
}

# ---------------------------------------------------------------------------------
# Helpers of the checks

# The proxy logs "conn N open"/"conn N closed"; all closed means the client hung up.
proxy_all_closed() {
    local log="$PEERS_DIR/logs/proxy.out" opened closed
    opened="$(grep -c ' open$' "$log")"
    closed="$(grep -c ' closed$' "$log")"
    [ "$opened" -eq "$closed" ]
}

tuned_in() {
    grep -q '"GET /sbin/tunein-station.pls?id=7 ' "$ACCESS" && grep -q ' open$' \
        <(tail -n1 "$PEERS_DIR/logs/proxy.out")
}

no_conn_to() { # the program holds no TCP connection to the port
    local n
    n="$("${CHECK[@]}" conns "$APP_PID" "$1")" || return 1
    [ "$n" -eq 0 ]
}


# The colour of the cover of the latest title searched.
current_cover_colour() {
    local last c re slug colour
    last="$(grep -o 'q=[^+]*' "$ACCESS" | tail -n1 | cut -c3-)"
    for c in "${COVERS[@]}"; do
        IFS='|' read -r re slug colour <<<"$c"
        [ "$re" = "$last" ] && { echo "$colour"; return; }
    done
    echo "none"
}


# ---------------------------------------------------------------------------------

SCENARIO=setup
if [ ! -x "$CATALOG" ]; then
    flunk "the catalogue tool is built ($CATALOG)"
    exit 1
fi
if ! setup_peers; then
    flunk "the peers start (logs in $PEERS_DIR/logs)"
    exit 1
fi
pass "the peers start (display $PEERS_DISPLAY, proxy $PEERS_PROXY_PORT, MPD $MPD_HTTP_PORT, nginx $NGINX_PORT)"

want proxy && scenario_proxy
want peers && scenario_peers
want demo && scenario_demo
if want play_record || want raw_rejected || want install || want icecast || want aac || want http_desktop ||
    want reconnect || want frame_cuts || want hls; then
    if [ -z "$TUNECATCH" ]; then
        flunk "the program is built ($BUILD/app/tunecatch)"
        exit 1
    fi
    want play_record && scenario_play_record
    want raw_rejected && scenario_raw_rejected
    want install && scenario_install
    if want icecast || want aac; then
        SCENARIO=setup
        if peers_start_icecast "$ICE_PORT" "$WORK/ice.mp3"; then
            pass "icecast2 starts, fed by ffmpeg"
            want icecast && scenario_icecast
            want aac && scenario_aac
        else
            flunk "icecast2 starts, fed by ffmpeg"
        fi
    fi
    want http_desktop && scenario_http_desktop
    if want reconnect || want frame_cuts; then
        SCENARIO=setup
        check "the scripted station's songs are made" make_station_songs
        want reconnect && scenario_reconnect
        want frame_cuts && scenario_frame_cuts
    fi
    if want hls; then
        SCENARIO=setup
        if start_hls_peers; then
            pass "the HLS stations start (nginx $HLS_PORT and https $HLS_TLS_PORT)"
            scenario_hls
        else
            flunk "the HLS stations start"
        fi
    fi
fi
exit 0
