#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The batch's cost, counted: the instructions tavrisk-calc batch executes per row
# (callgrind, which a busy machine cannot disturb) for a few thousand rows of
# every calculator, against a bound, so that a slip in speed cannot land unseen.
# A row's cost grows with its fields (every input read and echoed, every result
# formatted and written), so the bound is per field of a row: inputs and results.
# The rows' texts are written as an engineer writes them (one to three decimals,
# never fewer than the example: Zmin = 0.100 stays below Zmax), and they compute as
# the parts of a list do: every input of 1 or more in the worked example (sizes,
# strengths, angles, counts) scaled by one factor of the row within 5 %, so that
# sizes and strengths keep their proportions, a whole number (a count, an angle)
# kept whole; an input below 1 (a handbook coefficient, a clearance, a thin sheet)
# keeps its example. A row stopped by its first guard costs a fraction of one that
# computes, and would hide the cost of the calculation: at least nine rows in ten
# of each calculator must compute without a warning.
#
#   instruction_test.sh TAVRISK_CALC BOUND_PER_FIELD [CALCULATOR=BOUND_PER_FIELD]...
#
# A calculator named after the bound has a bound of its own, where its work per
# field is of another kind (docs/benchmarks.md says why).
set -uo pipefail

calc=$1
general_bound=$2
declare -A own_bound=()
for pair in "${@:3}"; do
  own_bound[${pair%%=*}]=${pair#*=}
done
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
      # A choice (a shape, a table row) keeps its text, quoted where it has a comma.
      whole[i] = dot == 0; places[i] = dot ? length(kv[2]) - dot : 0
      # A choice (a text) and a field left empty on purpose are kept as they are.
      kept[i] = kv[2] !~ /^-?[0-9]+(\.[0-9]+)?$/; text[i] = index(kv[2], ",") ? "\"" kv[2] "\"" : kv[2]  # a text with a comma quoted
    }
    for (i = 1; i <= n; i++) printf "%s%s", (i > 1 ? "," : ""), name[i]; print ""
    for (r = 0; r < rows; r++) {
      f = 0.95 + 0.1 * rand()
      for (i = 1; i <= n; i++) {
        v = value[i] >= 1 ? value[i] * f : value[i]
        if (kept[i]) printf "%s%s", (i > 1 ? "," : ""), text[i]
        else if (whole[i]) printf "%s%d", (i > 1 ? "," : ""), int(v + 0.5)
        else {  # never fewer decimals than the example (Zmin = 0.100 stays below Zmax)
          d = 1 + int(rand() * 3); if (d < places[i]) d = places[i]
          printf "%s%.*f", (i > 1 ? "," : ""), d, v
        }
      }
      print ""
    }
  }' >"$work/$id.csv"
  head -n 1 "$work/$id.csv" >"$work/$id-header.csv"
  # A row computed has no warning (a note beside its results is no warning).
  computed=$("$calc" batch "$id" "$work/$id.csv" 2>/dev/null | python3 -c '
import csv, sys
print(sum(1 for row in csv.DictReader(sys.stdin)
          if not row["warning"] or row["warning"].startswith("提示：")))')
  if [ "$((computed * 10))" -lt "$((rows * 9))" ]; then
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
  bound=${own_bound[$id]:-$general_bound}
  per_row=$(((all - start) / rows))
  per_field=$((per_row / fields))
  verdict=ok
  [ "$per_field" -le "$bound" ] || { verdict="FAIL (bound $bound a field)"; failures=$((failures + 1)); }
  printf '%-18s %6d instructions a row, %2d fields, %5d a field, %4d of %d rows computed  %s\n' \
    "$id" "$per_row" "$fields" "$per_field" "$computed" "$rows" "$verdict"
done <"$work/calculators"
[ "$failures" = 0 ]
