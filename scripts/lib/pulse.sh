# Sourced by the test scripts: a private PulseAudio server with a null sink as the default
# device, so that the audio tests have a real output device and no sound reaches speakers.
# pulse_start DIR exports XDG_RUNTIME_DIR and PULSE_SERVER; pulse_stop ends the server.

pulse_start() {
    local dir=$1
    mkdir -p -m 700 "$dir/xdg"
    export XDG_RUNTIME_DIR="$dir/xdg"
    export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
    HOME="$dir" pulseaudio -D --exit-idle-time=-1 -n --use-pid-file=yes \
        --load="module-null-sink sink_name=nullsink rate=44100 channels=2" \
        --load="module-native-protocol-unix auth-anonymous=1" \
        --log-target="file:$dir/pa.log" || return 1
    local i
    for i in $(seq 1 50); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    pactl set-default-sink nullsink
}

pulse_stop() {
    [ -n "${XDG_RUNTIME_DIR:-}" ] || return 0
    local pidfile="$XDG_RUNTIME_DIR/pulse/pid"
    if [ -f "$pidfile" ]; then
        kill "$(cat "$pidfile")" 2>/dev/null || true
    fi
}
