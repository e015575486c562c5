#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The batch's cost, counted: the instructions tavrisk-calc batch executes per row
# (callgrind, which a busy machine cannot disturb) for a few thousand rows of
# every calculator, against a bound, so that a slip in speed cannot land unseen.
# A row's cost grows with its fields (every input read and echoed, every result
# formatted and written), so the bound is per field of a row: inputs and results.
# The rows' texts are written as an engineer writes them (one to three decimals),
# each input within 5 % of its worked example and a whole number (a count, an
# angle) kept whole, so that the rows compute as real parts do: a row stopped by
# its first guard costs a fraction of one that computes, and would hide the cost
# of the calculation. At least three rows in four of each calculator must compute.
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
    for (i = 1; i <= n; i++) {
      split(p[i], kv, "="); name[i] = kv[1]; value[i] = kv[2] + 0; dot = index(kv[2], ".")
      whole[i] = dot == 0; places[i] = dot ? length(kv[2]) - dot : 0
    }
    for (i = 1; i <= n; i++) printf "%s%s", (i > 1 ? "," : ""), name[i]; print ""
    for (r = 0; r < rows; r++) {
      for (i = 1; i <= n; i++) {
        v = value[i] * (0.95 + 0.1 * rand())
        if (whole[i]) printf "%s%d", (i > 1 ? "," : ""), int(v + 0.5)
        else {  # never fewer decimals than the example (Zmin = 0.100 stays below Zmax)
          d = 1 + int(rand() * 3); if (d < places[i]) d = places[i]
          printf "%s%.*f", (i > 1 ? "," : ""), d, v
        }
      }
      print ""
    }
  }' >"$work/$id.csv"
  head -n 1 "$work/$id.csv" >"$work/$id-header.csv"
  # A row computed shows its first result (a check after the results keeps them).
  computed=$("$calc" batch "$id" "$work/$id.csv" 2>/dev/null | python3 -c '
import csv, sys
rows = csv.reader(sys.stdin)
first_result = len(next(rows)) - 1 - int(sys.argv[1])
print(sum(1 for row in rows if row[first_result]))' "$((fields - ${#pairs[@]}))")
  if [ "$((computed * 4))" -lt "$((rows * 3))" ]; then
    echo "FAIL: $id: only $computed of $rows rows compute; the bound would count guards"
    failures=$((failures + 1))
  fi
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
  printf '%-18s %6d instructions a row, %2d fields, %5d a field, %4d of %d rows computed  %s\n' \
    "$id" "$per_row" "$fields" "$per_field" "$computed" "$rows" "$verdict"
done <"$work/calculators"
[ "$failures" = 0 ]
