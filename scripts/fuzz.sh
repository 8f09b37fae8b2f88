#!/usr/bin/env bash
# Runs every fuzz target of a QBX_FUZZ build for a bounded time: scripts/fuzz.sh BUILD SECONDS.
# Each target starts from tests/fuzz/corpus/<target>/; what it finds is worked on in a scratch
# corpus under BUILD and merged back into the kept corpus only where it adds coverage. An input
# that crashes a target is kept as tests/fuzz/corpus/<target>/crash-<hash> (the replay test of
# `make test` reads it again). Ends with a line per target: seconds, runs, crashes.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/fuzz}
seconds=${2:-60}
targets=(par_file xif values director_script wire_messages)
summary=()
failed=0
for t in "${targets[@]}"; do
  kept=tests/fuzz/corpus/$t
  scratch=$build/corpus/$t
  mkdir -p "$kept" "$scratch"
  before=$(ls "$kept" | grep -c '^crash-' || true)
  log=$build/fuzz_$t.log
  "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -timeout=20 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$kept/crash-" \
    "$scratch" "$kept" >"$log" 2>&1
  rc=$?
  "$build/tests/fuzz/fuzz_$t" -merge=1 -max_len=65536 "$kept" "$scratch" >>"$log" 2>&1
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  after=$(ls "$kept" | grep -c '^crash-' || true)
  crashes=$((after - before))
  [ "$rc" -ne 0 ] || [ "$crashes" -ne 0 ] && failed=1
  summary+=("$(printf '%-16s %5ss %10s runs %3s crashes (exit %s, log %s)' "$t" "$seconds" "${runs:-?}" "$crashes" "$rc" "$log")")
done
printf '%s\n' "${summary[@]}"
exit $failed
