#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The cup's process card choosing its presses through the built tavrisk-calc: a
# press list of six presses written here, one case (text, --json, --explain), a
# batch with 首工序 and the factors as columns, the old k压 setting both factors
# with a note on standard error, a list too small and none at all.
#
#   press_choice_test.sh TAVRISK_CALC
set -uo pipefail
calc=$1
python=$(command -v /usr/bin/python3 || command -v python3)
work=$(mktemp -d /tmp/tavrisk-press-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
export XDG_DATA_HOME=$work/data HOME=$work/home
mkdir -p "$work/shop" "$work/small" "$HOME"
printf '%s\n' \
  '型号,公称压力,公称压力行程,滑块行程,最大闭合高度,闭合高度调节量,工作台尺寸,备注' \
  'J23-6.3,63,3,50,170,40,315×200,' \
  'J23-10,100,4,60,180,50,360×240,' \
  'J23-16,160,5,110,220,60,450×300,' \
  'J23-25,250,6,130,250,70,560×360,' \
  'J23-40,400,7,200,300,80,710×440,' \
  'J31-100,1000,10,250,400,100,900×600,' >"$work/shop/presses.csv"
head -5 "$work/shop/presses.csv" >"$work/small/presses.csv"

# One case: the worked example, each operation's press.
"$calc" --shop-data "$work/shop" cup-process >"$work/one.txt" 2>"$work/one.err"
status=$?
[ "$status" = 0 ] || fail "one case: exit $status"
for line in '工序0 = 落料拉深' 'P0 = 267.568' '压力机0 = J23-40' 'P1 =' '压力机1 =' \
  'S1 = 71.695' 'P2 = 57.787' '压力机2 = J23-16' '压力机3 = J23-40' '压力机4 = J23-40'; do
  grep -qxF "$line" "$work/one.txt" || fail "one case lacks: $line"
done
[ ! -s "$work/one.err" ] || fail "one case wrote to standard error: $(cat "$work/one.err")"

# --json: the choice given in ASCII, the results as the text shows them.
"$calc" --shop-data "$work/shop" --json cup-process first_op=separate k_blank=1.5 >"$work/one.json"
"$python" - "$work/one.json" <<'PY' || fail "--json results"
import json, sys
case = json.load(open(sys.argv[1], encoding="utf-8"))
r = case["results"]
assert case["inputs"]["首工序"] == "separate", case["inputs"]
assert r["工序0"] == "落料" and r["P0"] == "149.458" and r["压力机0"] == "J23-16", r
assert r["P1"] == "88.218" and r["压力机1"] == "J23-16", r
PY

# --explain: the rule with its values and the chosen press's shut height.
"$calc" --shop-data "$work/shop" --explain cup-process >"$work/explain.txt"
grep -qF 'Fg ≥ 267.568 kN 且 Sg ≥ 71.695 mm' "$work/explain.txt" || fail "--explain lacks the rule's values"
grep -qF '闭合高度 220～300 mm' "$work/explain.txt" || fail "--explain lacks the shut-height range"

# The old k压 sets both factors and says so; a factor given on its own wins.
"$calc" --shop-data "$work/shop" cup-process k_press=1.5 k冲=1.4 >"$work/old.txt" 2>"$work/old.err"
grep -qxF 'P0 = 222.974' "$work/old.txt" || fail "k_press did not set k拉: $(grep P0 "$work/old.txt")"
"$calc" --shop-data "$work/shop" cup-process 首工序=单独落料 k压=1.5 k冲=1.4 >"$work/old2.txt" 2>/dev/null
grep -qxF 'P0 = 139.495' "$work/old2.txt" || fail "k冲 given did not win over k压: $(grep P0 "$work/old2.txt")"
grep -qF 'k压（k_press）已分为落料的 k冲（k_blank）和拉深的 k拉（k_draw）' "$work/old.err" ||
  fail "no note on k压: $(cat "$work/old.err")"

# A list whose largest press is too small; no list at all.
"$calc" --shop-data "$work/small" cup-process >"$work/small.txt" 2>"$work/small.err"
grep -qxF '压力机0 = 无合适压力机' "$work/small.txt" || fail "small list: $(grep 压力机0 "$work/small.txt")"
grep -qxF '压力机2 = J23-16' "$work/small.txt" || fail "small list, second draw"
"$calc" --shop-data "$work/none" cup-process >"$work/none.txt"
grep -qxF '压力机0 = 未设压力机表' "$work/none.txt" || fail "no list: $(grep 压力机0 "$work/none.txt")"
grep -qxF 'P0 = 267.568' "$work/none.txt" || fail "no list: the force must stand"

# A batch with the choice and the factors as columns, and one with the old k压.
printf '%s\n' 'd,H,t,首工序,k冲,k拉,k_stroke' '30,60,0.8,落料拉深复合,1.3,1.8,2.5' \
  '30,60,0.8,separate,1.3,1.8,2.5' '80,50,1.5,单独落料,1.3,2,3' '30,60,0.8,复合,1.3,1.8,2.5' \
  >"$work/parts.csv"
"$calc" --shop-data "$work/shop" batch cup-process "$work/parts.csv" >"$work/out.csv" 2>"$work/batch.err"
status=$?
[ "$status" = 1 ] || fail "batch with one unknown choice: exit $status, expected 1"
"$python" - "$work/out.csv" <<'PY' || fail "batch results"
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1], encoding="utf-8")))
assert [r["工序0"] for r in rows] == ["落料拉深", "落料", "落料", ""], [r["工序0"] for r in rows]
assert rows[0]["P0"] == "267.568" and rows[0]["压力机0"] == "J23-40", rows[0]
assert rows[1]["P0"] == "129.531" and rows[1]["压力机1"] == "J23-16", rows[1]
assert rows[2]["S1"] != "" and rows[2]["压力机0"] != "", rows[2]
assert rows[3]["warning"].startswith("首工序 的输入“复合”不是可选的值"), rows[3]["warning"]
PY
printf '%s\n' 'd,H,k压' '30,60,1.5' >"$work/old.csv"
"$calc" --shop-data "$work/shop" batch cup-process "$work/old.csv" >"$work/old-out.csv" 2>"$work/old-batch.err"
"$python" - "$work/old-out.csv" <<'PY' || fail "batch with k压"
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1], encoding="utf-8")))
assert list(rows[0].keys())[:3] == ["d", "H", "k压"], list(rows[0].keys())[:3]
assert rows[0]["P0"] == "222.974" and rows[0]["P2"] == "48.156", rows[0]
PY
grep -qF 'k压（k_press）已分为' "$work/old-batch.err" || fail "batch: no note on k压"

[ "$failures" = 0 ] && echo "press choice: all passed"
exit $((failures > 0))
