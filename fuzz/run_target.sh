#!/bin/sh
# Runs one fuzz target for <seconds> from its seed corpus: run_target.sh <program> <corpus> <seconds>
# New inputs go to a scratch folder so the committed corpus never changes; a crashing input is
# written next to the program (crash-<hash>) to reproduce with "<program> <file>".
set -eu
program=$1 corpus=$2 seconds=$3
scratch=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-corpus.XXXXXX")
trap 'rm -rf "$scratch"' EXIT INT TERM
"$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
  -artifact_prefix="$(dirname "$program")/" "$scratch" "$corpus"
