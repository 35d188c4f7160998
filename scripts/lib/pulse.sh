# Sourced by the test scripts: a private PulseAudio server with a null sink as the default
# device, so that the audio tests have a real output device and no sound reaches speakers.
# pulse_start DIR exports XDG_RUNTIME_DIR and PULSE_SERVER; pulse_stop ends the server;
# pulse_report tells whether the server still runs and shows the end of its log (for a run
# that failed).
#
# The server runs in the foreground of a background shell that writes how it ended into
# DIR/pa.log, so that a server killed by a signal (the kernel's real-time limit, say) says so.
# Its own CPU limiter is off: on a machine loaded by parallel tests it must not end itself.

pulse_start() {
    local dir=$1
    mkdir -p -m 700 "$dir/xdg"
    export XDG_RUNTIME_DIR="$dir/xdg"
    export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
    PULSE_LOG="$dir/pa.log"
    (
        HOME="$dir" pulseaudio --exit-idle-time=-1 -n --use-pid-file=yes --no-cpu-limit=yes \
            --load="module-null-sink sink_name=nullsink rate=44100 channels=2" \
            --load="module-native-protocol-unix auth-anonymous=1" \
            --log-target="file:$PULSE_LOG" </dev/null >/dev/null 2>&1
        echo "pulseaudio ended with status $? at $(date +%T)" >>"$PULSE_LOG"
    ) </dev/null >/dev/null 2>&1 &
    local i
    for i in $(seq 1 50); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    pactl set-default-sink nullsink
}

pulse_report() {
    if pactl info >/dev/null 2>&1; then
        echo "pulseaudio: still running"
    else
        echo "pulseaudio: not answering"
    fi
    [ -n "${PULSE_LOG:-}" ] && [ -f "$PULSE_LOG" ] && tail -20 "$PULSE_LOG"
    return 0
}

pulse_stop() {
    [ -n "${XDG_RUNTIME_DIR:-}" ] || return 0
    local pidfile="$XDG_RUNTIME_DIR/pulse/pid"
    if [ -f "$pidfile" ]; then
        kill "$(cat "$pidfile")" 2>/dev/null || true
    fi
}
