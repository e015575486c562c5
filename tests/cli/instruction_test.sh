#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The batch's cost, counted: the instructions tavrisk-calc batch executes per row
# (callgrind, which a busy machine cannot disturb) for a few thousand rows of
# every calculator, against a bound, so that a slip in speed cannot land unseen.
# A row's cost grows with its fields (every input read and echoed, every result
# formatted and written), so the bound is per field of a row: inputs and results.
# The rows' texts are written as an engineer writes them (one to three decimals).
#
#   instruction_test.sh TAVRISK_CALC BOUND_PER_FIELD
set -uo pipefail

calc=$1
bound=$2
rows=3000
command -v valgrind >/dev/null || { echo "valgrind is not installed (scripts/install-deps.sh)"; exit 1; }
work=$(mktemp -d /tmp/tavrisk-instructions.XXXXXX)
trap 'rm -rf "$work"' EXIT

instructions() {  # FILE CALCULATOR
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$calc" batch "$2" "$1" \
    >/dev/null 2>"$work/log"
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/log"
}

failures=0
# The inputs of each calculator with their defaults, from the program itself.
"$calc" list --json | python3 -c '
import json, sys
for c in json.load(sys.stdin)["calculators"]:
    print(c["id"], len(c["inputs"]) + len(c["results"]),
          " ".join(i["symbol"] + "=" + i["default"] for i in c["inputs"]))' >"$work/calculators"
while read -r id fields inputs; do
  read -r -a pairs <<<"$inputs"
  awk -v rows="$rows" -v defaults="${pairs[*]}" 'BEGIN {
    srand(20261213); n = split(defaults, p, " ")
    for (i = 1; i <= n; i++) { split(p[i], kv, "="); name[i] = kv[1]; value[i] = kv[2] + 0 }
    for (i = 1; i <= n; i++) printf "%s%s", (i > 1 ? "," : ""), name[i]; print ""
    for (r = 0; r < rows; r++) {
      for (i = 1; i <= n; i++) printf "%s%.*f", (i > 1 ? "," : ""), 1 + int(rand() * 3), value[i] * (0.5 + rand())
      print ""
    }
  }' >"$work/$id.csv"
  head -n 1 "$work/$id.csv" >"$work/$id-header.csv"
  all=$(instructions "$work/$id.csv" "$id")
  start=$(instructions "$work/$id-header.csv" "$id")
  if [ -z "$all" ] || [ -z "$start" ]; then
    echo "FAIL: $id: callgrind counted nothing: $(cat "$work/log")"
    failures=$((failures + 1))
    continue
  fi
  per_row=$(((all - start) / rows))
  per_field=$((per_row / fields))
  verdict=ok
  [ "$per_field" -le "$bound" ] || { verdict="FAIL (bound $bound a field)"; failures=$((failures + 1)); }
  printf '%-18s %6d instructions a row, %2d fields, %5d a field  %s\n' "$id" "$per_row" "$fields" \
    "$per_field" "$verdict"
done <"$work/calculators"
[ "$failures" = 0 ]
