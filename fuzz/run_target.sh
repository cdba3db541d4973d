#!/bin/sh
# Runs one fuzz target for <seconds> from its seed corpus: run_target.sh <program> <corpus> <seconds>
# New inputs go to a scratch folder so the committed corpus never changes; a crashing input is
# written next to the program (crash-<hash>) to reproduce with "<program> <file>".
set -eu
program=$1 corpus=$2 seconds=$3
# Qt's JSON parser loses the value of a repeated key that holds an object or array. Qt is built
# without frame pointers, so only the slow unwinder reaches the parser's frame that the suppression
# names; it slows a run several times over, so only targets marked as parsing JSON pay for it.
if [ "${KELO_FUZZ_FULL_STACKS:-0}" = 1 ]; then
  export ASAN_OPTIONS="${ASAN_OPTIONS:-}:fast_unwind_on_malloc=0"
fi
scratch=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-corpus.XXXXXX")
trap 'rm -rf "$scratch"' EXIT INT TERM
"$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
  -artifact_prefix="$(dirname "$program")/" "$scratch" "$corpus"
