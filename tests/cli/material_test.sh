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
        assert value["kind"] in ("range", "minimum", "typical", "maximum"), (row["name"], symbol)
        assert value["source"].strip() and value["text"].strip(), (row["name"], symbol)
        assert value["low"] <= value["high"]
        if value["kind"] != "range":
            assert value["low"] == value["high"]
        if value["derived"]:
            assert symbol == "τ" and value["source"] == doc["derivedRule"]["source"]
            sb = row["properties"]["σb"]
            assert (value["low"], value["high"]) == (sb["low"] * 0.8, sb["high"] * 0.8)
        else:
            assert value["quote"].strip(), (row["name"], symbol)
    assert row["label"].startswith(row["name"]), row
    for alias in row["aliases"]:
        assert alias in row["label"], row
q235 = rows[names.index("Q235")]["properties"]
assert q235["σb"]["text"] == "375～500" and q235["σs"]["kind"] == "minimum"
# The handbook's shear table, not the 0.8·σb rule.
assert not q235["τ"]["derived"] and q235["τ"]["text"] == "310～380", q235["τ"]
assert "doczj.com" in q235["τ"]["source"]
for name in ("08F", "08", "08Al", "10", "15", "20", "DC01", "DC06", "SPCC", "SPCE", "3003-O",
             "5052-O", "304", "1Cr18Ni9Ti", "H68-M", "T2-M", "Q195", "45", "2A12-O"):
    assert name in names, name
dc01 = rows[names.index("DC01")]
assert dc01["aliases"] == ["ST12"] and dc01["label"] == "DC01（ST12）", dc01
assert dc01["properties"]["σs"]["kind"] == "maximum"
PY

# The list for people names the aliases beside the names.
listing=$("$calc" materials)
for part in "DC01（ST12）" "DC03（ST13）" "DC04（ST14）" "08F-Z" "常用材料抗剪强度"; do
  grep -qF -- "$part" <<<"$listing" || fail "materials lacks '$part'"
done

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
# explicit input wins; names are matched without regard to case and width, and
# by the aliases a source names.
same --material Q235 blanking-force L=50 -- blanking-force L=50 tau=380
same --material q235 blanking-force L=50 -- blanking-force L=50 tau=380
same --material Ｑ２３５ blanking-force -- blanking-force tau=380
same --material Q235 blanking-force 'τ=360' -- blanking-force 'τ=360'
same --material=H62-Y2 bending-force -- bending-force sigma_b=470
same --material 6061-T6 drawing-force -- drawing-force sigma_b=310
same --material 6061-T6 springback -- springback E=68900 sigma_s=276
same --material ST12 blanking-force -- blanking-force tau=328
same --material dc01 blanking-force -- blanking-force tau=328
same --material 08al bending-force -- bending-force sigma_b=410
same --material 08F cup-process -- cup-process sigma_b=380 tau=310
same --material 65Mn blanking-force tau=600 -- blanking-force tau=600
same --material Q235 springback E=206000 sigma_s=260 -- springback E=206000 sigma_s=260

# A value the table gives only as a minimum (or not at all) is no result: the
# case is that field's warning, naming it and why, with exit status 1.
waits() {  # waits 'WARNING' ARGS…: the case warns so and computes nothing
  local expected=$1
  shift
  local out rc
  out=$("$calc" "$@" 2>&1)
  rc=$?
  [ "$rc" = 1 ] || fail "tavrisk-calc $*: status $rc, expected 1:
$out"
  grep -qF -- "警告：$expected" <<<"$out" || fail "tavrisk-calc $* does not warn '$expected':
$out"
  ! grep -qE '= [0-9-]' <<<"$out" || fail "tavrisk-calc $* printed a result beside its warning:
$out"
}
waits "τ：65Mn 在材料表中只有最小值 ≥588，冲压力不能按下限计算，请输入 τ" --material 65Mn blanking-force
waits "σb：65Mn 在材料表中只有最小值 ≥735，冲压力不能按下限计算，请输入 σb" --material 65Mn bending-force
waits "σb：T2-M 在材料表中只有最小值 ≥195，冲压力不能按下限计算，请输入 σb" --material T2-M drawing-force
waits "σb：H62-T 在材料表中只有最小值 ≥585，冲压力不能按下限计算，请输入 σb" --material h62-t bending-force
waits "E：Q235 在材料表中只有范围 200～210 GPa，回弹须按典型值计算，请输入 E" --material Q235 springback
waits "σb：1070A-O 在材料表中没有此值，请输入 σb" --material 1050A-O cup-process
json=$("$calc" --json --material 65Mn blanking-force)
grep -qF '"warning":"τ：65Mn 在材料表中只有最小值 ≥588，冲压力不能按下限计算，请输入 τ"' <<<"$json" ||
  fail "--json --material 65Mn: $json"
grep -qF '"τ":""' <<<"$json" || fail "--json --material 65Mn keeps a τ: $json"

explain=$("$calc" --explain --material Q235 blanking-force)
for part in "材料 Q235" "GB/T 700-1988" "lh-gg.com" "τ 310～380（范围）：取上限 380" "doczj.com" \
  "τ = 380" "F = K·L·t·τ = 1.3·160·1·380"; do
  grep -qF -- "$part" <<<"$explain" || fail "--explain --material Q235 lacks '$part':
$explain"
done
explain=$("$calc" --explain --material 08F cup-process)
for part in "材料 08F（08F）" "GB/T 13237-1991" "σb 275～380（范围）：取上限 380" \
  "τ 220～310（范围）：取上限 310" "σb = 380，τ = 310"; do
  grep -qF -- "$part" <<<"$explain" || fail "--explain --material 08F cup-process lacks '$part'"
done
explain=$("$calc" --explain --material Q235 blanking-force tau=360)
grep -qF "已修改：按输入的“360”计算" <<<"$explain" || fail "an explicit τ is not said to be modified:
$explain"
explain=$("$calc" --explain --material Q235 springback E=206000 sigma_s=260)
grep -qF "σs ≥235（最小值）：来源未给出典型值" <<<"$explain" || fail "springback's unfilled σs has no note:
$explain"
grep -qF "按输入的“260”计算" <<<"$explain" || fail "springback's typed σs is not said:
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
grep -qF 'unknown material "X"; the materials are Q195, Q215, Q235,' <<<"$("$calc" --material X blanking-force 2>&1)" ||
  fail "an unknown material does not list the known ones"

# A batch's material column: per row, an input cell that is not empty wins, an
# unknown name is that row's warning, and so is a field the material leaves to
# the user; names as users write them.
printf 'material,τ,L\nQ235,,100\n6061-T6,,100\nQ235,300,100\n,,100\nQ999,,100\nq235,,100\n65Mn,,100\n65Mn,600,100\nＳＴ１２,,100\n' >"$work/rows.csv"
"$calc" batch blanking-force "$work/rows.csv" >"$work/out.csv"
[ $? = 1 ] || fail "a batch with an unknown material does not exit 1"
"$python" - "$work/out.csv" <<'PY' || fail "batch with a material column: see above"
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1], encoding="utf-8")))
f = [row["F"] for row in rows]
assert rows[0]["material"] == "Q235" and rows[0]["τ"] == "", rows[0]
assert f[:4] == ["49.4", "26.91", "39.0", ""], f
assert rows[3]["warning"] == "τ 未输入数值", rows[3]
assert rows[4]["warning"].startswith("材料表中没有“Q999”；") and "Q235" in rows[4]["warning"], rows[4]
assert f[5] == "49.4" and rows[5]["warning"] == "", rows[5]
assert f[6] == "" and rows[6]["warning"] == "τ：65Mn 在材料表中只有最小值 ≥588，冲压力不能按下限计算，请输入 τ", rows[6]
assert f[7] == "78.0" and rows[7]["warning"] == "", rows[7]
assert f[8] == "42.64" and rows[8]["warning"] == "", rows[8]
PY
# 65Mn has no upper bound of τ: a warning, never a force below Q235's.
printf 'material,L,t\n65Mn,160,1\nQ235,160,1\n' | "$calc" batch blanking-force - >"$work/issue.csv"
[ $? = 1 ] || fail "a batch whose 65Mn row waits for τ does not exit 1"
grep -qF '65Mn,160,1,,,,,,,,τ：65Mn' "$work/issue.csv" || fail "65Mn row: $(cat "$work/issue.csv")"

echo "material tests: $failures failed"
[ "$failures" = 0 ]
