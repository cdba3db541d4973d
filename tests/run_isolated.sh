#!/bin/sh
# Runs one test program headless in its own HOME and XDG folders, so no run touches another's
# settings, logs or single-instance socket.
set -eu
dir=$(mktemp -d "${TMPDIR:-/tmp}/kelo-test.XXXXXX")
# A test that marks files immutable (a disk refusing writes) may end before it takes the mark back.
trap 'chattr -R -i "$dir" 2>/dev/null; rm -rf "$dir"' EXIT INT TERM
mkdir -p "$dir/home" "$dir/config" "$dir/data" "$dir/cache" "$dir/runtime"
chmod 700 "$dir/runtime"
export HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" \
       XDG_CACHE_HOME="$dir/cache" XDG_RUNTIME_DIR="$dir/runtime" TMPDIR="$dir"
# No session bus: a test never reaches the desktop's keyring (or anything else of the session).
export DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/no-session-bus"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export QTWEBENGINE_DISABLE_SANDBOX=1
export QT_QUICK_BACKEND="${QT_QUICK_BACKEND:-software}"
export KELO_SIMULATION_DELAY_MS=0
# Read only by programs built with the sanitizers: stop at the first error, check leaks at exit,
# and pass over what the suppression files name (system libraries only).
suppressions=$(cd "$(dirname "$0")" && pwd)/sanitizers
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$suppressions/ubsan.supp:${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$suppressions/lsan.supp:print_suppressions=0:${LSAN_OPTIONS:-}"
"$@"
