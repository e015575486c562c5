#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The shop's own tables through the built tavrisk-calc: a folder with good rows and
# broken lines is listed by `materials` and `presses` (text and --json), every
# broken line named by file, line and column on standard error, the files left
# byte for byte as they were; the user's data folder is $XDG_DATA_HOME/tavrisk and
# --shop-data reads another; --material and a batch's material column find the
# shop's rows after the built-in ones.
#
#   shop_data_test.sh TAVRISK_CALC
set -uo pipefail
calc=$1
python=$(command -v /usr/bin/python3 || command -v python3)
work=$(mktemp -d /tmp/tavrisk-shop-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# No real user folder is read: the data home is the test's own.
export XDG_DATA_HOME=$work/data HOME=$work/home
folder=$XDG_DATA_HOME/tavrisk
mkdir -p "$folder" "$HOME"

printf '%s\n' \
  '名称,牌号,标准,状态,σb,σs,τ,E,δ,来源' \
  '08F-宝钢,08F,GB/T 5213-2019,冷轧 1.0 mm,275～410,≥195,,,≥36,质保书 B2026-0815' \
  '坏值,08,,,三百,,,,,证书 3' \
  'Q235,Q235,,,400,,,,,证书 4' \
  '"引号,08,,,300,,,,,证书 5' \
  '无来源,08,,,300,,,,,' \
  '"车间,304",304,,,≥520,,410,,,"证书 ""7"""' >"$folder/materials.csv"
printf '%s\r\n' \
  '型号,公称压力,公称压力行程,滑块行程,最大闭合高度,闭合高度调节量,工作台尺寸,备注' \
  'J23-63,630,5,100,250,60,710×480,二号线' \
  'J23-40,,,80,,,,' \
  'JH21-80,800,,130,,,700 x 420,' >"$folder/presses.csv"
cp "$folder/materials.csv" "$work/materials.before"
cp "$folder/presses.csv" "$work/presses.before"

# Text: the built-in rows, then the shop's, marked; the broken lines shown as such.
"$calc" materials >"$work/materials.txt" 2>"$work/materials.err"
status=$?
[ "$status" = 1 ] || fail "materials with broken lines: exit $status, expected 1"
grep -q '^08F-宝钢（车间）' "$work/materials.txt" || fail "materials does not list the shop's row marked"
grep -q '^车间,304（车间）' "$work/materials.txt" || fail "materials does not list the quoted name"
q235=$(grep -n '^Q235 ' "$work/materials.txt" | head -1 | cut -d: -f1)
shop=$(grep -n '^08F-宝钢（车间）' "$work/materials.txt" | cut -d: -f1)
[ -n "$q235" ] && [ -n "$shop" ] && [ "$q235" -lt "$shop" ] || fail "the shop's rows do not follow the built-in ones"
grep -q '^第 3 行（无法使用）：坏值,08' "$work/materials.txt" || fail "line 3 is not shown as unreadable"
for expected in \
  "$folder/materials.csv 第 3 行“σb”列：“三百”不是正数" \
  "$folder/materials.csv 第 4 行“名称”列：与内置材料“Q235”同名" \
  "$folder/materials.csv 第 5 行：“名称”列引号未闭合" \
  "$folder/materials.csv 第 6 行“来源”列：来源必填"; do
  grep -qF "tavrisk-calc: $expected" "$work/materials.err" || fail "standard error lacks: $expected"
done
[ "$(wc -l <"$work/materials.err")" = 4 ] || fail "materials: $(cat "$work/materials.err")"

"$calc" --json materials >"$work/materials.json" 2>/dev/null
"$python" - "$work/materials.json" "$folder/materials.csv" <<'PY' || fail "materials --json: see above"
import json, sys
doc = json.load(open(sys.argv[1]))
rows = doc["materials"]
shop = [row for row in rows if row.get("shop")]
assert [row["name"] for row in shop] == ["08F-宝钢", "车间,304"], shop
assert rows.index(shop[0]) > [row["name"] for row in rows].index("6061-T6")
assert shop[0]["properties"]["τ"]["derived"] is True
assert shop[0]["properties"]["τ"]["text"] == "220～328", shop[0]["properties"]["τ"]
assert shop[1]["source"] == '证书 "7"'
data = doc["shopData"]
assert data["file"] == sys.argv[2] and data["writable"] is True
assert [r["line"] for r in data["records"]] == [2, 3, 4, 5, 6, 7]
assert [r["usable"] for r in data["records"]] == [True, False, False, False, False, True]
assert data["records"][3]["verbatim"] == '"引号,08,,,300,,,,,证书 5'
assert [(p["line"], p["column"]) for p in data["problems"]] == [(3, "σb"), (4, "名称"), (5, ""), (6, "来源")], data["problems"]
PY

"$calc" presses >"$work/presses.txt" 2>"$work/presses.err"
status=$?
[ "$status" = 1 ] || fail "presses with a broken line: exit $status, expected 1"
grep -q '^J23-63,630,5,100,250,60,710×480,二号线$' "$work/presses.txt" || fail "presses: $(cat "$work/presses.txt")"
grep -q '^第 3 行（无法使用）：J23-40' "$work/presses.txt" || fail "line 3 of presses.csv is not shown as unreadable"
grep -qF "tavrisk-calc: $folder/presses.csv 第 3 行“公称压力”列：必填（kN）" "$work/presses.err" ||
  fail "presses: $(cat "$work/presses.err")"
"$calc" presses --json >"$work/presses.json" 2>/dev/null
"$python" - "$work/presses.json" <<'PY' || fail "presses --json: see above"
import json, sys
doc = json.load(open(sys.argv[1]))
assert doc["format"] == "tavrisk-1"
presses = doc["presses"]
assert [p["model"] for p in presses] == ["J23-63", "JH21-80"], presses
assert presses[0]["nominalForce"] == 630 and presses[0]["slideStroke"] == 100
assert presses[0]["maxShutHeight"] == 250 and presses[0]["shutHeightAdjustment"] == 60
assert presses[0]["bed"] == {"width": 710, "depth": 480}
assert presses[1]["nominalForceStroke"] is None and presses[1]["bed"] == {"width": 700, "depth": 420}
PY

# Reading never writes: the files are as they were, CRLF and broken lines included.
cmp -s "$folder/materials.csv" "$work/materials.before" || fail "materials.csv was changed"
cmp -s "$folder/presses.csv" "$work/presses.before" || fail "presses.csv was changed"

# --material finds the shop's row; its working names it and its source.
out=$("$calc" --material 08F-宝钢 --explain blanking-force L=100 t=1 2>&1)
grep -q '材料 08F-宝钢（08F）' <<<"$out" || fail "--material 08F-宝钢: $out"
grep -q '质保书 B2026-0815' <<<"$out" || fail "--material: the source is not named: $out"
# The shop's row whose name is a built-in one is not used: Q235 is the built-in row.
out=$("$calc" --material Q235 --explain blanking-force 2>&1)
grep -q 'GB/T 700' <<<"$out" || fail "--material Q235 did not take the built-in row"
# A row that is not used is no material, and the reason is said.
out=$("$calc" --material 坏值 blanking-force 2>&1)
status=$?
[ "$status" = 2 ] || fail "--material 坏值: exit $status"
grep -qF "第 3 行“σb”列" <<<"$out" || fail "--material 坏值 does not say why: $out"

# A batch's material column finds it too.
printf 'material,L,t\n08F-宝钢,100,1\n"车间,304",100,1\n' >"$work/batch.csv"
"$calc" batch blanking-force "$work/batch.csv" >"$work/batch.out" 2>/dev/null || fail "batch with the shop's materials: exit $?"
[ "$(grep -c ',$' "$work/batch.out")" = 2 ] || fail "batch: $(cat "$work/batch.out")"

# --shop-data reads another folder, and nothing of the user's.
other=$work/other
mkdir -p "$other"
printf '型号,公称压力,公称压力行程,滑块行程,最大闭合高度,闭合高度调节量,工作台尺寸,备注\nY-1,100,,50,,,,\n' >"$other/presses.csv"
out=$("$calc" presses --shop-data "$other" 2>&1) || fail "presses --shop-data: exit $?"
grep -q '^Y-1,100' <<<"$out" && ! grep -q 'J23' <<<"$out" || fail "presses --shop-data: $out"
out=$("$calc" materials --shop-data="$other" 2>&1) || fail "materials in a folder without materials.csv: exit $?"
grep -q '（没有车间材料）' <<<"$out" || fail "materials --shop-data: $(tail -3 <<<"$out")"
"$calc" --material 08F-宝钢 --shop-data "$other" blanking-force >/dev/null 2>&1
[ $? = 2 ] || fail "--shop-data: the user's folder was read for --material"

# A file with the wrong header is named and never taken for the table.
printf '型号,公称力\nJ23-63,630\n' >"$other/presses.csv"
out=$("$calc" presses --shop-data "$other" 2>&1)
grep -qF "$other/presses.csv 第 1 行：表头第 2 列应为“公称压力”" <<<"$out" || fail "wrong header: $out"

for bad in "presses extra" "--decimal-comma presses" "--shop-data" "--shop-data= presses"; do
  # shellcheck disable=SC2086
  "$calc" $bad >/dev/null 2>&1
  [ $? = 2 ] || fail "tavrisk-calc $bad is not a usage error"
done

[ "$failures" = 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "shop data: all passed"
