#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The material table through the built tavrisk-calc: the table with a source for
# every row and value, --material filling the inputs of a case (an explicit input
# winning), a batch's material column, and the usage errors.
#
#   material_test.sh TAVRISK_CALC
set -uo pipefail
calc=$1
python=$(command -v /usr/bin/python3 || command -v python3)
work=$(mktemp -d /tmp/tavrisk-material-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The JSON table: every row names its source, every value its kind and source; a
# derived τ says so and comes from σb by 0.8.
"$calc" materials --json >"$work/table.json" || fail "materials --json failed"
"$python" - "$work/table.json" <<'PY' || fail "materials --json: see above"
import json, sys
doc = json.load(open(sys.argv[1]))
assert doc["format"] == "tavrisk-1"
assert doc["derivedRule"]["source"].strip()
rows = doc["materials"]
names = [row["name"] for row in rows]
assert len(names) == len(set(names)), names
for row in rows:
    for key in ("grade", "standard", "condition", "source"):
        assert row[key].strip(), (row["name"], key)
    assert row["properties"], row["name"]
    for symbol, value in row["properties"].items():
        assert symbol in ("σb", "σs", "τ", "E", "δ"), symbol
        assert value["kind"] in ("range", "minimum", "typical"), (row["name"], symbol)
        assert value["source"].strip() and value["text"].strip(), (row["name"], symbol)
        assert value["low"] <= value["high"]
        if value["kind"] != "range":
            assert value["low"] == value["high"]
        if value["derived"]:
            assert symbol == "τ" and value["source"] == doc["derivedRule"]["source"]
            sb = row["properties"]["σb"]
            assert (value["low"], value["high"]) == (sb["low"] * 0.8, sb["high"] * 0.8)
q235 = rows[names.index("Q235")]["properties"]
assert q235["σb"]["text"] == "375～500" and q235["σs"]["kind"] == "minimum"
assert q235["τ"]["derived"] and q235["τ"]["high"] == 400
PY

# same ARGS_A -- ARGS_B: both print the same results (and exit 0)
same() {
  local a=() b=()
  while [ "$1" != "--" ]; do a+=("$1"); shift; done
  shift
  b=("$@")
  local out_a out_b
  out_a=$("$calc" "${a[@]}" 2>&1) || fail "tavrisk-calc ${a[*]} failed: $out_a"
  out_b=$("$calc" "${b[@]}" 2>&1) || fail "tavrisk-calc ${b[*]} failed: $out_b"
  [ "$out_a" = "$out_b" ] || fail "tavrisk-calc ${a[*]} printed
$out_a
but tavrisk-calc ${b[*]} printed
$out_b"
}

# A force takes the upper end of the range, springback a typical value; an
# explicit input wins; a value the source gives only as a minimum is not filled.
same --material Q235 blanking-force L=50 -- blanking-force L=50 tau=400
same --material Q235 blanking-force 'τ=360' -- blanking-force 'τ=360'
same --material=H62-Y2 bending-force -- bending-force sigma_b=470
same --material 6061-T6 drawing-force -- drawing-force sigma_b=310
same --material 6061-T6 springback -- springback E=68900 sigma_s=276
same --material Q235 springback -- springback
same --material T2-M drawing-force -- drawing-force

explain=$("$calc" --explain --material Q235 blanking-force)
for part in "材料 Q235" "GB/T 700-1988" "lh-gg.com" "τ 300～400（范围，由 σb 按 τ≈0.8·σb 推得）：取上限 400" \
  "τ = 400" "F = K·L·t·τ = 1.3·160·1·400"; do
  grep -qF -- "$part" <<<"$explain" || fail "--explain --material Q235 lacks '$part':
$explain"
done
explain=$("$calc" --explain --material Q235 blanking-force tau=360)
grep -qF "已修改：按输入的“360”计算" <<<"$explain" || fail "an explicit τ is not said to be modified:
$explain"
explain=$("$calc" --explain --material Q235 springback)
grep -qF "σs ≥235（最小值）：来源未给出典型值" <<<"$explain" || fail "springback's unfilled σs has no note:
$explain"
json=$("$calc" --json --material 5052-H32 blanking-force)
grep -qF '"material":"5052-H32","inputs":{"L":"160","t":"1","τ":"138"' <<<"$json" ||
  fail "--json --material: $json"
[ "$("$calc" --json blanking-force | grep -c material)" = 0 ] || fail "a case without a material names one"

# Usage errors, listing what is known.
for args in "--material X blanking-force" "--material Q235 l-bend" "--material" \
  "--material Q235 --material Q235 blanking-force" "--material Q235 list" "--explain materials"; do
  out=$("$calc" $args 2>"$work/stderr")
  rc=$?
  [ "$rc" = 2 ] && [ -z "$out" ] || fail "tavrisk-calc $args: status $rc, stdout '$out'"
done
grep -qF 'unknown material "X"; the materials are Q235, 65Mn,' <<<"$("$calc" --material X blanking-force 2>&1)" ||
  fail "an unknown material does not list the known ones"

# A batch's material column: per row, an input cell that is not empty wins, an
# unknown name is that row's warning.
printf 'material,τ,L\nQ235,,100\n6061-T6,,100\nQ235,300,100\n,,100\nQ999,,100\n' >"$work/rows.csv"
"$calc" batch blanking-force "$work/rows.csv" >"$work/out.csv"
[ $? = 1 ] || fail "a batch with an unknown material does not exit 1"
"$python" - "$work/out.csv" <<'PY' || fail "batch with a material column: see above"
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1], encoding="utf-8")))
f = [row["F"] for row in rows]
assert rows[0]["material"] == "Q235" and rows[0]["τ"] == "", rows[0]
assert f[:4] == ["52.0", "26.91", "39.0", ""], f
assert rows[3]["warning"] == "τ 未输入数值", rows[3]
assert rows[4]["warning"].startswith("材料表中没有“Q999”；") and "Q235" in rows[4]["warning"], rows[4]
PY

echo "material tests: $failures failed"
[ "$failures" = 0 ]
