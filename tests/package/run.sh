#!/usr/bin/env bash
# The Debian package end to end: a Release build for /usr, `cpack -G DEB`, its contents and
# computed dependencies, lintian, then installed on this very machine with apt, started from
# its installed launcher, and removed again (always, by a trap).
#
# Usage: tests/package/run.sh BUILD_DIR     (as root; BUILD_DIR is made if missing)
# Prints "ok - ..." / "FAIL - ..." per check and ends with "package: N passed, M failed";
# exits non-zero when a check failed. Refuses to run when a tunecatch package is already
# installed, so it never replaces or removes one it did not install itself.
set -u

if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
mkdir -p "$1"
BUILD="$(cd "$1" && pwd)"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
REPO="$(cd "$HERE/../.." && pwd)"
WORK="$(mktemp -d /tmp/tunecatch-package.XXXXXX)"
PASSED=0
FAILED=0
INSTALLED=0
APP_PID=""
BUS_PID=""
export DEBIAN_FRONTEND=noninteractive

pass() { PASSED=$((PASSED + 1)); echo "ok - $1"; }
flunk() { FAILED=$((FAILED + 1)); echo "FAIL - $1"; }
# check NAME CMD...: one named check; the command's output is shown indented on failure.
check() {
    local name="$1" out
    shift
    if out="$("$@" 2>&1)"; then
        pass "$name"
    else
        flunk "$name"
        [ -n "$out" ] && printf '%s\n' "$out" | tail -n 30 | sed 's/^/    /'
    fi
}

finish() {
    local rc=$?
    trap - EXIT INT TERM
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null && wait "$APP_PID" 2>/dev/null
    [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null && wait "$BUS_PID" 2>/dev/null
    if [ "$INSTALLED" = 1 ]; then
        if apt-get remove -y tunecatch >"$WORK/remove.log" 2>&1 &&
            ! dpkg-query -W -f='${db:Status-Status}' tunecatch 2>/dev/null | grep -qx installed &&
            [ ! -e /usr/bin/tunecatch ]; then
            pass "apt-get remove takes the package off again"
        else
            flunk "apt-get remove takes the package off again"
            tail -n 20 "$WORK/remove.log" | sed 's/^/    /'
        fi
    fi
    if [ "$FAILED" -gt 0 ]; then
        echo "package: files kept in $WORK"
    else
        rm -rf "$WORK"
    fi
    echo "package: $PASSED passed, $FAILED failed"
    if [ "$FAILED" -gt 0 ] || [ "$rc" -ne 0 ]; then exit 1; fi
    exit 0
}
trap finish EXIT
trap 'echo "package: interrupted"; FAILED=$((FAILED + 1)); exit 130' INT
trap 'echo "package: terminated"; FAILED=$((FAILED + 1)); exit 143' TERM

if dpkg-query -W -f='${db:Status-Status}' tunecatch 2>/dev/null | grep -qx installed; then
    flunk "a tunecatch package is installed already; not touching it"
    exit 1
fi
for tool in cpack dpkg-deb dpkg-shlibdeps lintian apt-get appstreamcli desktop-file-validate \
    dbus-daemon playerctl sqlite3; do
    command -v "$tool" >/dev/null || { flunk "$tool is installed"; exit 1; }
done

# --- Build and pack ---------------------------------------------------------------------
configure() {
    cmake -S "$REPO" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
        -DTUNECATCH_TESTS=OFF -DTUNECATCH_WERROR=ON >"$WORK/configure.log" 2>&1 ||
        { tail -n 30 "$WORK/configure.log"; return 1; }
}
build() {
    cmake --build "$BUILD" -j2 >"$WORK/build.log" 2>&1 || { tail -n 30 "$WORK/build.log"; return 1; }
}
pack() {
    rm -f "$BUILD"/tunecatch_*.deb
    (cd "$BUILD" && cpack -G DEB) >"$WORK/cpack.log" 2>&1 || { tail -n 30 "$WORK/cpack.log"; return 1; }
}
check "a Release build for /usr configures" configure || exit 1
check "it builds" build || exit 1
check "cpack -G DEB packs it" pack || exit 1
DEB="$(ls "$BUILD"/tunecatch_*.deb 2>/dev/null | head -n1)"
check "the package is named tunecatch_VERSION_ARCH.deb" test -n "$DEB" || exit 1
echo "package: $DEB"

# --- What is in it ----------------------------------------------------------------------
dpkg-deb --contents "$DEB" >"$WORK/contents.txt"
for f in usr/bin/tunecatch usr/bin/tunecatch-catalog usr/bin/tunecatch-record \
    usr/share/tunecatch/stations.db usr/share/applications/tunecatch.desktop \
    usr/share/metainfo/io.brightfen.Tunecatch.metainfo.xml \
    usr/share/icons/hicolor/256x256/apps/tunecatch.png \
    usr/share/icons/hicolor/scalable/apps/tunecatch.svg \
    usr/share/doc/tunecatch/copyright usr/share/doc/tunecatch/changelog.gz \
    usr/share/man/man1/tunecatch.1.gz usr/share/man/man1/tunecatch-catalog.1.gz \
    usr/share/man/man1/tunecatch-record.1.gz \
    usr/share/doc/tunecatch/examples/tunecatch-record.service; do
    check "the package holds /$f" grep -q " \./$f\$" "$WORK/contents.txt"
done
check "nothing outside /usr" test -z "$(awk '{print $6}' "$WORK/contents.txt" | grep -v -e '^\./$' -e '^\./usr/')"
check "nothing of the build tree or the tests" test -z "$(grep -e 'tst_' -e '/build/' "$WORK/contents.txt")"

depends="$(dpkg-deb --field "$DEB" Depends)"
echo "package: Depends: $depends"
# Computed by dpkg-shlibdeps from the linked libraries, plus the plugins loaded at run time.
for dep in libqt6widgets6 libqt6multimedia6 libqt6sql6 libqt6dbus6 libmpg123-0 libc6 \
    libqt6sql6-sqlite qt6-qpa-plugins libavcodec59 libavformat59 libswresample4; do
    check "Depends names $dep" grep -Eq "(^|, )$dep( |,|\$)" <<<"$depends"
done
check "Section is sound" test "$(dpkg-deb --field "$DEB" Section)" = sound

# lintian's verdict. Every tag it still gives is listed; errors and warnings fail.
# Suppressed, with the reason:
#   (none)
lintian --tag-display-limit 0 --display-info --display-experimental "$DEB" >"$WORK/lintian.txt" 2>&1
grep -v -e 'root privileges' "$WORK/lintian.txt" | sed 's/^/    lintian: /'
check "lintian finds no error or warning" test -z "$(grep -E '^[EW]: ' "$WORK/lintian.txt")"

mkdir -p "$WORK/unpacked"
dpkg-deb -x "$DEB" "$WORK/unpacked"
check "the AppStream description is valid" appstreamcli validate --no-net \
    "$WORK/unpacked/usr/share/metainfo/io.brightfen.Tunecatch.metainfo.xml"
check "the launcher is valid" desktop-file-validate \
    "$WORK/unpacked/usr/share/applications/tunecatch.desktop"

# --- Installed on this machine ----------------------------------------------------------
cp "$DEB" "$WORK/"
install_package() {
    (cd "$WORK" && apt-get install -y "./$(basename "$DEB")") >"$WORK/install.log" 2>&1 ||
        { tail -n 30 "$WORK/install.log"; return 1; }
}
INSTALLED=1 # from here on the trap removes it, also after a half-done install
check "apt-get install ./$(basename "$DEB") installs it with its dependencies" install_package || exit 1
check "dpkg lists it as installed" dpkg-query -W -f='${db:Status-Status}\n' tunecatch
for f in /usr/bin/tunecatch /usr/bin/tunecatch-catalog /usr/share/tunecatch/stations.db \
    /usr/share/applications/tunecatch.desktop; do
    check "$f is in place" test -s "$f"
done
check "the installed catalogue tool runs" /usr/bin/tunecatch-catalog --version
check "the installed recorder runs without a display" env -u DISPLAY -u WAYLAND_DISPLAY \
    /usr/bin/tunecatch-record --version
recorder_usage() { # bad usage: exit status 1 and the usage text
    local out rc=0
    out="$(env -u DISPLAY HOME="$WORK/recorder-home" /usr/bin/tunecatch-record 2>&1)" || rc=$?
    [ "$rc" = 1 ] && grep -q 'Usage:' <<<"$out"
}
check "the installed recorder refuses a call without an address" recorder_usage
check "the installed catalogue lists the demo station" test \
    "$(sqlite3 -readonly /usr/share/tunecatch/stations.db \
        "SELECT name FROM stations WHERE name = 'Tunecatch demo station'" 2>&1)" = "Tunecatch demo station"

# Start it as the menu does: the launcher's Exec in the launcher's Path, here with a
# private home, the offscreen platform and a private session bus.
desktop=/usr/share/applications/tunecatch.desktop
exec_line="$(sed -n 's/^Exec=//p' "$desktop" | head -n1)"
folder="$(sed -n 's/^Path=//p' "$desktop" | head -n1)"
check "the launcher starts the program in the catalogue's folder" test "$folder" = /usr/share/tunecatch
check "the launcher's program is the installed one" test "$(command -v "${exec_line%% *}")" = /usr/bin/tunecatch

mkdir -p "$WORK/home/.config" "$WORK/home/.local/share" "$WORK/home/.cache" "$WORK/bus"
mkdir -p -m 700 "$WORK/runtime"
cat >"$WORK/bus/session.conf" <<EOF
<busconfig>
  <type>session</type>
  <listen>unix:path=$WORK/bus/socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
dbus-daemon --config-file="$WORK/bus/session.conf" --nofork --print-address=1 \
    >"$WORK/bus/address" 2>"$WORK/bus/log" &
BUS_PID=$!
for _ in $(seq 50); do [ -s "$WORK/bus/address" ] && break; sleep 0.1; done
BUS_ADDRESS="$(head -n1 "$WORK/bus/address")"

(
    cd "$folder" || exit 1
    # shellcheck disable=SC2086 # the launcher's Exec line is split as a launcher splits it
    exec env HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" \
        XDG_DATA_HOME="$WORK/home/.local/share" XDG_CACHE_HOME="$WORK/home/.cache" \
        XDG_RUNTIME_DIR="$WORK/runtime" DBUS_SESSION_BUS_ADDRESS="$BUS_ADDRESS" QT_QPA_PLATFORM=offscreen \
        QT_LOGGING_RULES="tunecatch.*=true" $exec_line
) >"$WORK/app.log" 2>&1 &
APP_PID=$!

catalogue_open() { # SQLite keeps the catalogue open while the window lives
    ls -l "/proc/$APP_PID/fd" 2>/dev/null | grep -q -- "-> $folder/stations.db\$"
}
for _ in $(seq 100); do catalogue_open && break; sleep 0.1; done
check "the installed program opens the installed catalogue" catalogue_open
check "the installed program publishes its media player on the session bus" \
    env DBUS_SESSION_BUS_ADDRESS="$BUS_ADDRESS" timeout 10 playerctl -p tunecatch status
sleep 3
check "the installed program still runs after 5 s" kill -0 "$APP_PID"
check "... and reported no failure" test -z "$(grep -e 'Failed to connect' -e 'Could not' "$WORK/app.log")"
kill "$APP_PID" 2>/dev/null
wait "$APP_PID" 2>/dev/null
APP_PID=""
sed 's/^/    app: /' "$WORK/app.log" | head -n 20
