#!/bin/bash
# Runs every fuzz target (or those named) for longer than the test suite does, a few at a time,
# each from its committed seed corpus plus a growing corpus of its own kept between runs.
#
#   bench/fuzz_long.sh [-t seconds] [-j parallel] [target...]
#
# Needs the sanitizer build (./scripts/test makes it, in build-asan/ or $KELO_BUILD_DIR-asan).
# Targets are the names of fuzz/corpus/*. New inputs go to <build>/fuzz/corpus-<target>; a crash
# is written to <build>/fuzz/crash-<hash>: reproduce it with "<build>/fuzz/fuzz_<target> <file>",
# then add it to a test (and, once fixed, to fuzz/corpus/<target>). Each run ends with libFuzzer's
# statistics (number of executions, coverage) in <build>/fuzz/<target>.log.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="${KELO_BUILD_DIR:-$root/build}-asan"
seconds=600
jobs=4
while getopts t:j: option; do
  case $option in
    t) seconds=$OPTARG ;;
    j) jobs=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || set -- $(ls "$root/fuzz/corpus")
[ -d "$build/fuzz" ] || { echo "No fuzz build in $build: run ./scripts/test first" >&2; exit 1; }

run_one() {
  target=$1
  corpus="$build/fuzz/corpus-$target"
  mkdir -p "$corpus"
  cd "$build/fuzz"
  if "$root/tests/run_isolated.sh" "./fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
      -print_final_stats=1 -artifact_prefix="$build/fuzz/" "$corpus" "$root/fuzz/corpus/$target" \
      >"$target.log" 2>&1; then
    result=ok
  else
    result="FAILED (see $build/fuzz/$target.log)"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$target.log")
  echo "$target: ${runs:-?} executions, $result"
}

summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
for target in "$@"; do
  while [ "$(jobs -r | wc -l)" -ge "$jobs" ]; do wait -n; done
  run_one "$target" | tee -a "$summary" &
done
wait
! grep -q FAILED "$summary"
