# shellcheck shell=bash
# Real peers for end-to-end runs and the offline demo: PulseAudio with a null sink,
# MPD streaming generated MP3 tones, the ICY status-line proxy, nginx as directory and
# cover search service, and Xvfb. Source this file, then call peers_init <folder>.
#
# Every server binds 127.0.0.1 and keeps its files under the folder; every process is
# started in the background with its PID written to <folder>/pids/<name>.pid and is
# stopped by that PID (peers_stop_all). Every wait has a bound.

PEERS_HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
PEERS_PY=/usr/bin/python3
[ -x "$PEERS_PY" ] || PEERS_PY=python3
PEERS_FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
# Prefix of every server command; the demo sets (setsid) so that servers meant to outlive
# the starting script are not hit by a Ctrl+C in the terminal that started them.
PEERS_LAUNCH=()

peers_log() { printf '%s\n' "peers: $*" >&2; }
peers_die() { printf '%s\n' "peers: ERROR: $*" >&2; return 1; }

# peers_init DIR: the folder that holds every file and PID of the peers started later.
peers_init() {
    PEERS_DIR="$(mkdir -p "$1" && cd "$1" && pwd)" || return 1
    mkdir -p "$PEERS_DIR/pids" "$PEERS_DIR/logs"
}

# peers_record NAME PID
peers_record() {
    echo "$2" >"$PEERS_DIR/pids/$1.pid"
    echo "$2" >>"$PEERS_DIR/all.pids"
}

peers_pid() { [ -f "$PEERS_DIR/pids/$1.pid" ] && cat "$PEERS_DIR/pids/$1.pid"; }

peers_alive() {
    local pid
    pid="$(peers_pid "$1")" || return 1
    [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null
}

# peers_stop NAME [SECONDS]: SIGTERM, then SIGKILL after the grace time.
peers_stop() {
    local name="$1" grace="${2:-5}" pid i
    pid="$(peers_pid "$name")" || return 0
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill -TERM "$pid" 2>/dev/null
        for ((i = 0; i < grace * 10; i++)); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$pid" 2>/dev/null; then
            peers_log "$name ($pid) ignored SIGTERM; killing it"
            kill -KILL "$pid" 2>/dev/null
            for ((i = 0; i < 20; i++)); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        fi
    fi
    # Reap it if it is our own child, so no zombie stays behind.
    wait "$pid" 2>/dev/null
    rm -f "$PEERS_DIR/pids/$name.pid"
}

# peers_stop_all: the program and its clients first, the servers they use last.
peers_stop_all() {
    [ -n "${PEERS_DIR:-}" ] && [ -d "$PEERS_DIR/pids" ] || return 0
    local name f
    for name in tunecatch parecord playerctl notify watchdog proxy station ffmpeg ffmpeg-aac icecast nginx \
        hls-encoder hls-encoder-tls hls-station nginx-hls \
        mpd dbus pulseaudio xvfb; do
        peers_stop "$name"
    done
    for f in "$PEERS_DIR"/pids/*.pid; do
        [ -e "$f" ] || continue
        name="$(basename "$f" .pid)"
        peers_stop "$name"
    done
}

# peers_wait_for SECONDS CMD...: polls CMD every 0.1 s until it succeeds.
peers_wait_for() {
    local seconds="$1" end
    shift
    end=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
}

peers_port_open() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# peers_require_free_port PORT: fails with a clear message when something listens there.
peers_require_free_port() {
    if peers_port_open "$1"; then
        peers_die "port 127.0.0.1:$1 is already in use (another demo or server is running there?)"
        return 1
    fi
    "$PEERS_PY" - "$1" <<'EOF' || { peers_die "port 127.0.0.1:$1 cannot be bound: it is busy"; return 1; }
import socket, sys
s = socket.socket()
# As the servers do: connections of an earlier server in TIME_WAIT do not make it busy.
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("127.0.0.1", int(sys.argv[1])))
s.listen(1)
s.close()
EOF
}

# peers_free_port: prints a port that is free on 127.0.0.1 now.
peers_free_port() {
    "$PEERS_PY" -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()'
}

# peers_watchdog SECONDS: sends SIGTERM to this shell once the time is over, so a run
# that hangs still ends (and its EXIT trap still stops every peer).
peers_watchdog() {
    "$PEERS_PY" -c '
import os, signal, sys, time
pid, limit = int(sys.argv[1]), float(sys.argv[2])
time.sleep(limit)
print(f"peers: watchdog: {limit:.0f} s are over, stopping the run", file=sys.stderr)
os.kill(pid, signal.SIGTERM)' "$$" "$1" &
    peers_record watchdog $!
}

# ---------------------------------------------------------------------------------
# Test media

# peers_make_tone OUT.mp3 SECONDS FREQ ARTIST TITLE: a sine tone, CBR 128 kbps, with
# ID3v2 artist and title and no album (MPD then announces "Artist - Title"); lame reads
# non-ASCII text by the locale, so it is told UTF-8.
peers_make_tone() {
    local out="$1" secs="$2" freq="$3" artist="$4" title="$5" wav
    wav="${out%.mp3}.wav"
    sox -n -r 44100 -c 2 -b 16 "$wav" synth "$secs" sine "$freq" vol 0.5 &&
        LC_ALL=C.UTF-8 lame --quiet -b 128 --cbr --add-id3v2 --ta "$artist" --tt "$title" \
            "$wav" "$out.part" &&
        mv "$out.part" "$out" && rm -f "$wav"
}

# peers_make_cover OUT.png COLOUR TEXT: a 256x256 square with the text in white.
peers_make_cover() {
    if [ ! -f "$PEERS_FONT" ]; then
        /usr/bin/convert -size 256x256 "xc:$2" "$1.part.png" && mv "$1.part.png" "$1"
        return
    fi
    /usr/bin/convert -size 256x256 "xc:$2" -gravity center -font "$PEERS_FONT" \
        -pointsize 110 -fill white -annotate 0 "$3" "$1.part.png" && mv "$1.part.png" "$1"
}

# peers_make_plain_tone OUT.mp3 SECONDS FREQ: a sine tone, CBR 128 kbps, without tags or an
# info frame: the bytes are MPEG frames only, as a station streams them.
peers_make_plain_tone() {
    local out="$1" wav="${1%.mp3}.wav"
    sox -n -r 44100 -c 2 -b 16 "$wav" synth "$2" sine "$3" vol 0.5 &&
        lame --quiet -b 128 --cbr -t "$wav" "$out.part" && mv "$out.part" "$out" && rm -f "$wav"
}

# peers_secret: a random password for a server of this run (the run never prints it).
peers_secret() {
    "$PEERS_PY" -c 'import secrets; print(secrets.token_urlsafe(18))'
}

# ---------------------------------------------------------------------------------
# PulseAudio with a null sink as the default device. Sets PEERS_PULSE_SERVER, the
# value for PULSE_SERVER in clients (any HOME: the socket takes anonymous clients).
peers_start_pulse() {
    local d="$PEERS_DIR/pulse"
    mkdir -p "$d/home" "$d/config"
    mkdir -p -m 700 "$d/xdg"
    PEERS_PULSE_SERVER="unix:$d/native"
    HOME="$d/home" XDG_CONFIG_HOME="$d/config" XDG_RUNTIME_DIR="$d/xdg" \
        "${PEERS_LAUNCH[@]}" pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no \
        --load="module-null-sink sink_name=nullsink rate=44100 channels=2" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$d/native" \
        --log-target="file:$PEERS_DIR/logs/pulseaudio.log" \
        </dev/null >>"$PEERS_DIR/logs/pulseaudio.out" 2>&1 &
    peers_record pulseaudio $!
    if ! peers_wait_for 15 pactl --server="$PEERS_PULSE_SERVER" info >/dev/null 2>&1; then
        peers_die "PulseAudio did not start; see $PEERS_DIR/logs/pulseaudio.log"
        return 1
    fi
    pactl --server="$PEERS_PULSE_SERVER" set-default-sink nullsink
}

# peers_start_capture OUT.wav: records the null sink's monitor. An idle null sink runs at
# a long latency; a low-latency recorder attached early keeps the first sound from
# stalling, so this waits until the recorder is attached and has settled.
peers_start_capture() {
    parecord --server="$PEERS_PULSE_SERVER" --latency-msec=20 --device=nullsink.monitor \
        --file-format=wav --rate=44100 --channels=2 --format=s16le "$1" \
        </dev/null >>"$PEERS_DIR/logs/parecord.out" 2>&1 &
    peers_record parecord $!
    peers_wait_for 10 peers_capture_attached || {
        peers_die "parecord did not attach to nullsink.monitor"
        return 1
    }
    sleep 2.5
}

peers_capture_attached() {
    pactl --server="$PEERS_PULSE_SERVER" list short source-outputs 2>/dev/null | grep -q .
}

# ---------------------------------------------------------------------------------
# MPD: plays every file of MUSICDIR in name order, repeat on, through an httpd output
# with the lame encoder on HTTPPORT (and a null output that keeps real-time pace).
# peers_start_mpd MUSICDIR HTTPPORT [CONTROLPORT]
peers_start_mpd() {
    local music="$1" http_port="$2" ctl_port="${3:-}" d="$PEERS_DIR/mpd"
    [ -n "$ctl_port" ] || ctl_port="$(peers_free_port)"
    mkdir -p "$d/playlists"
    cat >"$d/mpd.conf" <<EOF
music_directory    "$music"
playlist_directory "$d/playlists"
db_file            "$d/database"
state_file         "$d/state"
pid_file           "$d/pid"
log_file           "$PEERS_DIR/logs/mpd.log"
bind_to_address    "127.0.0.1"
port               "$ctl_port"
auto_update        "no"
zeroconf_enabled   "no"
audio_output {
    type            "httpd"
    name            "stream"
    encoder         "lame"
    port            "$http_port"
    bind_to_address "127.0.0.1"
    bitrate         "128"
    format          "44100:16:2"
}
audio_output {
    type "null"
    name "null"
    sync "yes"
}
EOF
    "${PEERS_LAUNCH[@]}" mpd --no-daemon "$d/mpd.conf" </dev/null >>"$PEERS_DIR/logs/mpd.out" 2>&1 &
    peers_record mpd $!
    PEERS_MPD_CONTROL_PORT="$ctl_port"
    PEERS_MPD_HTTP_PORT="$http_port"
    if ! peers_wait_for 15 peers_port_open "$ctl_port"; then
        peers_die "MPD did not open its control port $ctl_port; see $PEERS_DIR/logs/mpd.log"
        return 1
    fi
    {
        peers_mpc update --wait && peers_mpc clear && peers_mpc add / &&
            peers_mpc repeat on && peers_mpc random off && peers_mpc play
    } >/dev/null || { peers_die "MPD did not take the playlist"; return 1; }
    # The httpd output opens its port only once something plays.
    if ! peers_wait_for 15 peers_port_open "$http_port"; then
        peers_die "MPD's httpd output did not open port $http_port"
        return 1
    fi
}

peers_mpc() {
    MPD_HOST=127.0.0.1 MPD_PORT="$PEERS_MPD_CONTROL_PORT" timeout 30 mpc "$@"
}

# ---------------------------------------------------------------------------------
# The ICY status-line proxy in front of UPSTREAMPORT. LISTENPORT 0 picks a free port;
# PEERS_PROXY_PORT tells the port. RECORDDIR (optional) gets each connection's body.
# peers_start_proxy LISTENPORT UPSTREAMPORT [RECORDDIR] [LIFETIME]
peers_start_proxy() {
    local port_file="$PEERS_DIR/proxy.port" rec=()
    rm -f "$port_file"
    [ -n "${3:-}" ] && rec=(--record "$3")
    "${PEERS_LAUNCH[@]}" "$PEERS_PY" "$PEERS_HERE/icy_proxy.py" --listen-port "$1" --upstream-port "$2" \
        --port-file "$port_file" --lifetime "${4:-3600}" "${rec[@]}" \
        </dev/null >>"$PEERS_DIR/logs/proxy.out" 2>&1 &
    peers_record proxy $!
    if ! peers_wait_for 10 test -s "$port_file"; then
        peers_die "the ICY proxy did not start; see $PEERS_DIR/logs/proxy.out"
        return 1
    fi
    PEERS_PROXY_PORT="$(cat "$port_file")"
}

# peers_nginx_head DIR ERRORLOG: the start of an nginx configuration running in the
# foreground from DIR (its pid and temporary files there), up to the opened http block.
peers_nginx_head() {
    cat <<EOF
daemon off;
master_process off;
worker_processes 1;
pid $1/nginx.pid;
error_log $2 info;
events { worker_connections 64; }
http {
    client_body_temp_path $1/tmp/body;
    proxy_temp_path $1/tmp/proxy;
    fastcgi_temp_path $1/tmp/fastcgi;
    uwsgi_temp_path $1/tmp/uwsgi;
    scgi_temp_path $1/tmp/scgi;
EOF
}

# ---------------------------------------------------------------------------------
# nginx as the station directory and the image search service, on one port.
#   /sbin/tunein-station.pls  the tune-in playlist (any id) naming STREAMURL
#   /redirect/<path>          302 to http://127.0.0.1:PORT/<path>
#   /m/imgres?q=...           a result page whose first imgurl= names the cover chosen
#                             by the start of q (the artist), see COVERMAP
#   /covers/<file>.png        the cover images
# COVERMAP is a file of lines "<regex on the raw query q> <image path on this server>",
# for example "^Alpha%20Quartet /covers/alpha.png"; queries matching no line get
# /covers/default.png.
# peers_start_nginx PORT STREAMURL COVERMAP
peers_start_nginx() {
    local port="$1" url="$2" map="$3" d="$PEERS_DIR/nginx" re path
    mkdir -p "$d/www/sbin" "$d/www/covers" "$d/tmp"
    printf '[playlist]\nnumberofentries=1\nFile1=%s\n' "$url" >"$d/www/sbin/tunein-station.pls"
    {
        peers_nginx_head "$d" "$PEERS_DIR/logs/nginx-error.log"
        cat <<EOF
    types { image/png png; text/html html; audio/x-scpls pls; }
    log_format timed '\$msec \$status "\$request" \$body_bytes_sent';
    access_log $PEERS_DIR/logs/nginx-access.log timed;
    map \$arg_q \$cover_enc {
        default %2Fcovers%2Fdefault.png;
EOF
        while read -r re path; do
            [ -n "$re" ] && [ "${re:0:1}" != "#" ] || continue
            printf '        "~%s" %s;\n' "$re" "${path//\//%2F}"
        done <"$map"
        cat <<EOF
    }
    server {
        listen 127.0.0.1:$port;
        server_name localhost;
        root $d/www;
        location = /sbin/tunein-station.pls {
            default_type audio/x-scpls;
            try_files /sbin/tunein-station.pls =404;
        }
        location ~ ^/redirect(/.*)\$ {
            return 302 http://127.0.0.1:$port\$1;
        }
        location = /m/imgres {
            default_type text/html;
            return 200 '<html><body><a href="/imgres?imgurl=http%3A%2F%2F127.0.0.1%3A$port\$cover_enc&amp;imgrefurl=x&amp;h=256">first</a> <a href="/imgres?imgurl=http%3A%2F%2F127.0.0.1%3A$port%2Fcovers%2Fdefault.png&amp;h=1">second</a></body></html>\n';
        }
        location /covers/ { }
    }
}
EOF
    } >"$d/nginx.conf"
    "${PEERS_LAUNCH[@]}" nginx -p "$d" -c "$d/nginx.conf" </dev/null >>"$PEERS_DIR/logs/nginx.out" 2>&1 &
    peers_record nginx $!
    if ! peers_wait_for 10 peers_port_open "$port"; then
        peers_die "nginx did not listen on $port; see $PEERS_DIR/logs/nginx-error.log"
        return 1
    fi
}

# ---------------------------------------------------------------------------------
# Xvfb on a display number it picks itself; sets PEERS_DISPLAY (":N").
peers_start_xvfb() {
    local f="$PEERS_DIR/xvfb.display"
    rm -f "$f"
    "${PEERS_LAUNCH[@]}" Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp \
        3>"$f" </dev/null >>"$PEERS_DIR/logs/xvfb.out" 2>&1 &
    peers_record xvfb $!
    if ! peers_wait_for 15 test -s "$f"; then
        peers_die "Xvfb did not start; see $PEERS_DIR/logs/xvfb.out"
        return 1
    fi
    PEERS_DISPLAY=":$(head -n1 "$f" | tr -dc 0-9)"
    peers_wait_for 10 env DISPLAY="$PEERS_DISPLAY" xdotool getdisplaygeometry >/dev/null 2>&1 ||
        { peers_die "display $PEERS_DISPLAY does not answer"; return 1; }
}

# ---------------------------------------------------------------------------------
# The scripted ICY station (icy_station.py): ARGS are its options (--song, --drop, ...).
# Listens on PORT (0: a free one); PEERS_STATION_PORT tells the port.
# peers_start_station PORT RECORDDIR ARGS...
peers_start_station() {
    local port_file="$PEERS_DIR/station.port" port="$1" rec="$2"
    shift 2
    rm -f "$port_file"
    "${PEERS_LAUNCH[@]}" "$PEERS_PY" "$PEERS_HERE/icy_station.py" --listen-port "$port" \
        --port-file "$port_file" --record "$rec" "$@" \
        </dev/null >>"$PEERS_DIR/logs/station.out" 2>&1 &
    peers_record station $!
    if ! peers_wait_for 10 test -s "$port_file"; then
        peers_die "the scripted station did not start; see $PEERS_DIR/logs/station.out"
        return 1
    fi
    PEERS_STATION_PORT="$(cat "$port_file")"
}

# ---------------------------------------------------------------------------------
# icecast2 on PORT with one MP3 mount /live.mp3 fed by ffmpeg from MP3FILE in a loop.
# The passwords are made for this run and kept in files only root can read;
# PEERS_ICE_ADMIN_FILE holds the admin password (user "admin").
# icecast2 refuses to run as root: it changes to its own user, which must own its logs and
# reach them (every folder above must let it pass). ffmpeg's messages name the source
# address; the password in it is masked in its log.
# peers_start_icecast PORT MP3FILE
peers_start_icecast() {
    local port="$1" mp3="$2" d="$PEERS_DIR/icecast" source admin relay url
    mkdir -p "$d/log"
    source="$(peers_secret)" && admin="$(peers_secret)" && relay="$(peers_secret)" || return 1
    (
        umask 077
        printf '%s\n' "$admin" >"$d/admin.pw"
        cat >"$d/icecast.xml" <<EOF
<icecast>
    <location>e2e</location>
    <admin>root@localhost</admin>
    <limits><clients>20</clients><sources>2</sources><burst-size>65536</burst-size></limits>
    <authentication>
        <source-password>$source</source-password>
        <relay-password>$relay</relay-password>
        <admin-user>admin</admin-user>
        <admin-password>$admin</admin-password>
    </authentication>
    <hostname>127.0.0.1</hostname>
    <listen-socket><port>$port</port><bind-address>127.0.0.1</bind-address></listen-socket>
    <fileserve>0</fileserve>
    <paths>
        <basedir>$d</basedir>
        <logdir>$d/log</logdir>
        <webroot>/usr/share/icecast2/web</webroot>
        <adminroot>/usr/share/icecast2/admin</adminroot>
    </paths>
    <logging><accesslog>access.log</accesslog><errorlog>error.log</errorlog><loglevel>3</loglevel></logging>
    <security>
        <chroot>0</chroot>
        <changeowner><user>icecast2</user><group>icecast</group></changeowner>
    </security>
</icecast>
EOF
    ) || return 1
    chown -R icecast2:icecast "$d/log" || return 1
    "${PEERS_LAUNCH[@]}" icecast2 -c "$d/icecast.xml" </dev/null >>"$PEERS_DIR/logs/icecast.out" 2>&1 &
    peers_record icecast $!
    if ! peers_wait_for 15 peers_port_open "$port"; then
        peers_die "icecast2 did not listen on $port; see $d/log/error.log"
        return 1
    fi
    PEERS_ICE_PORT="$port"
    PEERS_ICE_ADMIN_FILE="$d/admin.pw"
    url="icecast://source:$source@127.0.0.1:$port/live.mp3"
    "${PEERS_LAUNCH[@]}" ffmpeg -nostdin -hide_banner -loglevel error -re -stream_loop -1 \
        -i "$mp3" -c copy -content_type audio/mpeg -id3v2_version 0 -write_xing 0 -f mp3 "$url" \
        </dev/null > >(sed -u 's#//source:[^@]*@#//source:***@#' >>"$PEERS_DIR/logs/ffmpeg.out" 2>&1) 2>&1 &
    peers_record ffmpeg $!
    if ! peers_wait_for 15 peers_ice_mounted; then
        peers_die "ffmpeg did not feed icecast2's /live.mp3; see $PEERS_DIR/logs/ffmpeg.out"
        return 1
    fi
    # The same tone as AAC-LC in ADTS frames on /live.aac, as AAC stations send it.
    url="icecast://source:$source@127.0.0.1:$port/live.aac"
    "${PEERS_LAUNCH[@]}" ffmpeg -nostdin -hide_banner -loglevel error -re -stream_loop -1 \
        -i "$mp3" -c:a aac -b:a 128k -content_type audio/aac -f adts "$url" \
        </dev/null > >(sed -u 's#//source:[^@]*@#//source:***@#' >>"$PEERS_DIR/logs/ffmpeg-aac.out" 2>&1) 2>&1 &
    peers_record ffmpeg-aac $!
    if ! peers_wait_for 15 peers_ice_mounted /live.aac; then
        peers_die "ffmpeg did not feed icecast2's /live.aac; see $PEERS_DIR/logs/ffmpeg-aac.out"
        return 1
    fi
}

peers_ice_mounted() { # peers_ice_mounted [MOUNT]
    grep -q "Source logging in at mountpoint \"${1:-/live.mp3}\"" \
        "$PEERS_DIR/icecast/log/error.log" 2>/dev/null
}

# ---------------------------------------------------------------------------------
# A private D-Bus session bus (no service activation); PEERS_DBUS_ADDRESS is its address.
peers_start_dbus() {
    local d="$PEERS_DIR/dbus"
    mkdir -p "$d"
    cat >"$d/session.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$d/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    "${PEERS_LAUNCH[@]}" dbus-daemon --nofork --nopidfile --config-file="$d/session.conf" \
        </dev/null >>"$PEERS_DIR/logs/dbus.out" 2>&1 &
    peers_record dbus $!
    PEERS_DBUS_ADDRESS="unix:path=$d/bus"
    peers_wait_for 10 test -S "$d/bus" || { peers_die "dbus-daemon did not start"; return 1; }
}

# ---------------------------------------------------------------------------------
# HLS: a certificate authority of this run, nginx serving a folder of live playlists over
# http and https, ffmpeg writing a live playlist of MPEG-TS segments into it, and the titled
# station (hls_station.py) whose segments carry timed ID3.

# peers_make_test_ca DIR: DIR/ca.pem, a CA made now, and DIR/server.pem with DIR/server.key,
# a certificate for 127.0.0.1 that it signed.
peers_make_test_ca() {
    local d="$1" log="$PEERS_DIR/logs/openssl.out"
    mkdir -p "$d"
    printf 'basicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n' \
        >"$d/server.ext"
    {
        openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
            -keyout "$d/ca.key" -out "$d/ca.pem" -days 2 -subj "/CN=Tunecatch e2e CA" &&
            openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
                -keyout "$d/server.key" -out "$d/server.csr" -subj "/CN=127.0.0.1" &&
            openssl x509 -req -in "$d/server.csr" -CA "$d/ca.pem" -CAkey "$d/ca.key" \
                -CAcreateserial -out "$d/server.pem" -days 2 -extfile "$d/server.ext"
    } >>"$log" 2>&1 || { peers_die "openssl could not make the test CA; see $log"; return 1; }
}

# peers_start_hls_nginx HTTPPORT HTTPSPORT ROOT CADIR: nginx serving ROOT on both ports, the
# https one with CADIR's server certificate; playlists are never cached. Its access log,
# $PEERS_DIR/logs/hls-access.log, has lines "TIME PORT STATUS \"REQUEST\"".
peers_start_hls_nginx() {
    local port="$1" tls_port="$2" root="$3" ca="$4" d="$PEERS_DIR/nginx-hls"
    mkdir -p "$d/tmp" "$root"
    {
        peers_nginx_head "$d" "$PEERS_DIR/logs/nginx-hls-error.log"
        cat <<EOF
    types { application/vnd.apple.mpegurl m3u8; video/mp2t ts; }
    log_format hls '\$msec \$server_port \$status "\$request"';
    access_log $PEERS_DIR/logs/hls-access.log hls;
    server {
        listen 127.0.0.1:$port;
        listen 127.0.0.1:$tls_port ssl;
        ssl_certificate $ca/server.pem;
        ssl_certificate_key $ca/server.key;
        root $root;
        location ~ \.m3u8\$ { add_header Cache-Control no-cache; }
    }
}
EOF
    } >"$d/nginx.conf"
    "${PEERS_LAUNCH[@]}" nginx -p "$d" -c "$d/nginx.conf" </dev/null >>"$PEERS_DIR/logs/nginx-hls.out" 2>&1 &
    peers_record nginx-hls $!
    if ! peers_wait_for 10 peers_port_open "$tls_port"; then
        peers_die "nginx did not listen on $port and $tls_port; see $PEERS_DIR/logs/nginx-hls-error.log"
        return 1
    fi
}

# peers_start_hls_encoder NAME FOLDER FREQ: ffmpeg (recorded as NAME) writes FOLDER/live.m3u8,
# a live playlist of the last six one-second MPEG-TS segments of a sine tone in AAC, at
# real-time pace.
peers_start_hls_encoder() {
    mkdir -p "$2"
    "${PEERS_LAUNCH[@]}" ffmpeg -nostdin -hide_banner -loglevel error -re -f lavfi \
        -i "sine=frequency=$3:sample_rate=44100,volume=4" -ac 2 -c:a aac -b:a 96k -f hls \
        -hls_time 1 -hls_list_size 6 -hls_flags delete_segments "$2/live.m3u8" \
        </dev/null >>"$PEERS_DIR/logs/$1.out" 2>&1 &
    peers_record "$1" $!
}

# peers_start_hls_station FOLDER TITLEFILE FREQ RECORDDIR: the titled station writes
# FOLDER/live.m3u8; each segment announces the title TITLEFILE holds when the segment starts.
# RECORDDIR gets each segment's ADTS frames; $PEERS_DIR/logs/hls-station.out names each
# segment's title.
peers_start_hls_station() {
    "${PEERS_LAUNCH[@]}" "$PEERS_PY" "$PEERS_HERE/hls_station.py" --folder "$1" --title-file "$2" \
        --frequency "$3" --record "$4" </dev/null >>"$PEERS_DIR/logs/hls-station.out" 2>&1 &
    peers_record hls-station $!
}

# peers_hls_segments PLAYLIST MIN: the playlist lists at least MIN segments.
peers_hls_segments() {
    local n
    n="$(grep -c '^#EXTINF' "$1" 2>/dev/null)"
    [ "${n:-0}" -ge "$2" ]
}
