#!/usr/bin/env bash
# Installs every Debian package that the build, the program, the tests and the benchmarks
# need. Idempotent and quiet when everything is already there.
set -euo pipefail

packages=(
    # build
    cmake make g++ pkg-config qt6-base-dev qt6-multimedia-dev libqt6sql6-sqlite
    qt6-l10n-tools qt6-tools-dev libmpg123-dev libgl-dev
    libavcodec-dev libavutil-dev libswresample-dev libavformat-dev libpulse-dev libogg-dev
    # program at run time: audio through PulseAudio, image formats
    qt6-image-formats-plugins libqt6multimedia6
    # Qt's own texts (standard buttons, file dialogs) in the user's language
    qt6-translations-l10n
    # tests and the demo station: real peers on loopback
    pulseaudio pulseaudio-utils mpd mpc nginx xvfb xdotool imagemagick x11-apps
    lame sox libsox-fmt-mp3 mpg123 vorbis-tools opus-tools sqlite3 python3 librsvg2-bin procps
    fonts-dejavu-core util-linux iproute2
    # packaging checks: the launcher and the AppStream metainfo are validated
    desktop-file-utils appstream lintian dpkg-dev fakeroot file
    # song tags, today's stations (icecast2 fed by ffmpeg, TLS through nginx), desktop
    # integration on a private session bus, and an independent tag reader
    libtag1-dev icecast2 ffmpeg openssl ca-certificates dbus dbus-bin dbus-daemon playerctl
    python3-dbus python3-gi gir1.2-glib-2.0 python3-mutagen tesseract-ocr tesseract-ocr-eng
    # benchmarks and fuzzing
    libbenchmark-dev clang libclang-rt-14-dev hyperfine time heaptrack valgrind
    # the format check of the test command
    clang-format
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
