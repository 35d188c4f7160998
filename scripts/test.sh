#!/usr/bin/env bash
# Builds Tunecatch and runs the whole test suite: the unit and integration tests (ctest),
# the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, the tests that cross
# threads under ThreadSanitizer, a short run of each fuzz target, the end-to-end tests against
# real servers on 127.0.0.1, and the Debian package (built, installed on this machine, started
# and removed).
# Usage: scripts/test.sh [--quick]   (--quick: ctest only, no sanitizer, fuzz or e2e runs)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
quick=0
[ "${1:-}" = "--quick" ] && quick=1
jobs=$(nproc)

"$root/scripts/deps.sh"

# The code stays formatted by its own .clang-format.
unformatted=$(find "$root" \( -path "$root/build*" -o -path "$root/.git" \) -prune -o \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.h.in' \) -print0 |
    xargs -0 -n 20 clang-format --dry-run --Werror 2>&1 | grep -o '^[^:]*:[0-9]*:[0-9]*: error' |
    cut -d: -f1 | sort -u || true)
if [ -n "$unformatted" ]; then
    echo "Not formatted by .clang-format (clang-format -i FILE):" >&2
    echo "$unformatted" >&2
    exit 1
fi
echo "format: every source file is formatted"

work=$(mktemp -d /tmp/tunecatch-test.XXXXXX)
. "$root/scripts/lib/pulse.sh"
cleanup() { pulse_stop; rm -rf "$work"; }
trap cleanup EXIT
pulse_start "$work"
# The audio tests must not skip here: a sound server was started for them.
export TUNECATCH_REQUIRE_AUDIO=1

build="$root/build/test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUNECATCH_WERROR=ON >/dev/null
cmake --build "$build" -j"$jobs"
# A failed run also says whether the sound server lived through it.
ctest_or_report() { ctest "$@" || { pulse_report; return 1; }; }
ctest_or_report --test-dir "$build" --output-on-failure -j"$jobs"

[ $quick -eq 1 ] && exit 0

asan="$root/build/asan"
cmake -S "$root" -B "$asan" -DCMAKE_BUILD_TYPE=Debug -DTUNECATCH_SANITIZE=ON -DTUNECATCH_WERROR=ON >/dev/null
cmake --build "$asan" -j"$jobs"
# LeakSanitizer is on; tests/lsan.supp may name one-time allocations inside system libraries,
# never our code.
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1 \
    ctest_or_report --test-dir "$asan" --output-on-failure -j"$jobs"

# ThreadSanitizer on the tests that cross threads: the engine thread (player, recordings, the
# window, pause and rewind, Ogg stations), HLS demuxer threads, PulseAudio's thread, the catalogue update's worker and the
# cover thread. Only those tests are built in this tree; any report fails the run.
tsan="$root/build/tsan"
tsan_tests="tst_player tst_hlsstream tst_stationrecording tst_recordcommand tst_mainwindow
    tst_playback tst_recorder tst_recordings tst_wake tst_find tst_directorywindow
    tst_catalogupdate tst_coverlookup tst_hlsdemuxer tst_audioengine tst_pcmfeeder tst_rewind
    tst_oggplayback tst_oggstation"
cmake -S "$root" -B "$tsan" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DTUNECATCH_TSAN=ON -DTUNECATCH_WERROR=ON >/dev/null
cmake --build "$tsan" -j"$jobs" --target $tsan_tests
# die_after_fork=0: a child the tests start through QProcess may start a thread of its own
# before it runs its program, which ThreadSanitizer would otherwise kill.
TSAN_OPTIONS="suppressions=$root/tests/tsan.supp:halt_on_error=1:die_after_fork=0" \
    ctest_or_report --test-dir "$tsan" --output-on-failure -j"$jobs" \
    -R "^($(echo $tsan_tests | tr ' ' '|'))\$"

fuzz="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTUNECATCH_FUZZ=ON -DTUNECATCH_TESTS=OFF >/dev/null
# Only the fuzz targets: the rest of that tree is instrumented for them, not for use.
fuzzers=$(find "$root/fuzz" -name 'fuzz_*.cpp' -exec basename {} .cpp \; | sort)
cmake --build "$fuzz" -j"$jobs" --target $fuzzers
for name in $fuzzers; do
    target=$(find "$fuzz/fuzz" -type f -executable -name "$name")
    corpus="$work/corpus-$name"
    mkdir -p "$corpus"
    seeds=$(find "$root/fuzz" -type d -path "*/corpus/${name#fuzz_}")
    echo "fuzzing $name for 20 s"
    "$target" -max_total_time=20 -print_final_stats=0 "$corpus" $seeds >"$work/fuzz.log" 2>&1 \
        || { tail -50 "$work/fuzz.log"; exit 1; }
done

"$root/tests/e2e/run.sh" "$build"

# The Debian package: built, checked with lintian, installed on this machine, started and
# removed again (as root only: it installs a system package).
if [ "$(id -u)" -eq 0 ]; then
    "$root/tests/package/run.sh" "$root/build/package"
else
    echo "package: skipped (installing the package needs root)"
fi
