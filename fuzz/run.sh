#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each for
# FUZZ_SECONDS (default 60), starting from the committed seeds in fuzz/corpus/.
# What the fuzzer learns is kept in <build>/corpus/<target>/ for the next run;
# anything that breaks a promise is saved in <build>/findings/<target>/.
#
#   make fuzz                               every target, 60 s each
#   FUZZ_SECONDS=600 make fuzz              longer
#   FUZZ_TARGETS="read_input" make fuzz     some targets only
#   <build>/recalculate_pre_hole_flanging <file>        reproduce a finding
#
# With FUZZ_RUNS=N (`make test` does this), each target instead runs N executions
# with a fixed seed from the committed seeds alone, and what it learns is thrown
# away: the same inputs every time, a short run that fails on a broken promise.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
runs=${FUZZ_RUNS:-}
if [ -n "$runs" ]; then
  limit=(-runs="$runs" -seed=1)
  what="$runs executions"
else
  limit=(-max_total_time="$seconds")
  what="${seconds} s"
fi

CC=clang CXX=clang++ cmake -S "$root/fuzz" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"
# Every target fuzz/CMakeLists.txt defines, unless FUZZ_TARGETS names some.
mapfile -t all_targets < "$build/targets.txt"
targets=(${FUZZ_TARGETS:-${all_targets[@]}})

summary=()
total_findings=0
failed=0
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  findings=$build/findings/$target
  log=$build/logs/$target.log
  if [ -n "$runs" ]; then
    # Nothing from earlier runs: the seeds alone, and a fresh place for what is found.
    corpus=$build/short-run/corpus/$target
    findings=$build/short-run/findings/$target
    log=$build/short-run/logs/$target.log
    rm -rf "$corpus" "$findings"
  fi
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  # Findings of an earlier run are tried first, as inputs: one that still breaks
  # its promise stops this run and is saved again; a mended one no longer counts.
  earlier=()
  if [ -n "$(ls -A "$findings")" ]; then
    rm -rf "$build/earlier-findings/$target"
    mkdir -p "$build/earlier-findings"
    mv "$findings" "$build/earlier-findings/$target"
    mkdir -p "$findings"
    earlier=("$build/earlier-findings/$target")
  fi
  echo "== $target: $what"
  status=0
  "$build/$target" "$corpus" "$root/fuzz/corpus/$target" "${earlier[@]}" \
    "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1 || status=$?
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  found=$(find "$findings" -type f | wc -l)
  total_findings=$((total_findings + found))
  line=$(printf '%-20s %12s executions  %3d findings  corpus %5d files' \
    "$target" "${executions:-?}" "$found" "$(find "$corpus" -type f | wc -l)")
  if [ "$status" -ne 0 ]; then
    line="$line  (stopped on a finding, exit $status: see $log)"
    failed=$((failed + 1))
  fi
  summary+=("$line")
  echo "$line"
done

echo
echo "Fuzzing summary ($what per target):"
printf '  %s\n' "${summary[@]}"
if [ "$total_findings" -gt 0 ] || [ "$failed" -gt 0 ]; then
  echo "Findings saved under $(dirname "$findings")/; reproduce one with: $build/<target> <file>"
  exit 1
fi
