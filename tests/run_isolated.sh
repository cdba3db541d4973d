#!/bin/sh
# Runs one test program headless in its own HOME and XDG folders, so no run touches another's
# settings, logs or single-instance socket.
set -eu
dir=$(mktemp -d "${TMPDIR:-/tmp}/kelo-test.XXXXXX")
trap 'rm -rf "$dir"' EXIT INT TERM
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
"$@"
