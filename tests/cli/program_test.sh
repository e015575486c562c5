#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built tavrisk-calc as a user runs it: one case, batch files and standard
# input, JSON, decimal commas, broken files, exit statuses, and rows written while
# the input is still coming.
#
#   program_test.sh TAVRISK_CALC VERSION [yes: count work under callgrind]
set -uo pipefail

calc=$1
version=$2
work_bound=${3:-no}  # yes: the work on broken lines is counted under callgrind
# Debian's own interpreter where there is one: a version manager's shim in front
# of it costs a second a call.
python=$(command -v /usr/bin/python3 || command -v python3)
work=$(mktemp -d /tmp/tavrisk-calc-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
checks=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# expect STATUS EXPECTED_STDOUT -- ARGS...   (stdout compared exactly)
expect() {
  local status=$1 expected=$2
  shift 3
  checks=$((checks + 1))
  local out rc
  out=$("$calc" "$@" 2>"$work/stderr")
  rc=$?
  [ "$rc" = "$status" ] || fail "tavrisk-calc $*: exit status $rc, expected $status ($(cat "$work/stderr"))"
  [ "$out" = "$expected" ] || fail "tavrisk-calc $*: printed
$out
expected
$expected"
}

# expect_error STDERR_PART -- ARGS...   (exit status 2, nothing on stdout)
expect_error() {
  local part=$1
  shift 2
  checks=$((checks + 1))
  local out rc
  out=$("$calc" "$@" 2>"$work/stderr")
  rc=$?
  [ "$rc" = 2 ] || fail "tavrisk-calc $*: exit status $rc, expected 2"
  [ -z "$out" ] || fail "tavrisk-calc $*: printed on stdout: $out"
  grep -qF -- "$part" "$work/stderr" || fail "tavrisk-calc $*: stderr lacks '$part': $(cat "$work/stderr")"
}

# ---------------------------------------------------------------------------
# Every worked example: the defaults of each calculator, as one case and as the
# row of a batch whose header names every input (the defaults from list --json).
"$calc" list --json | "$python" -c '
import json, sys
for calculator in json.load(sys.stdin)["calculators"]:
    with open(sys.argv[1] + "/" + calculator["id"] + ".csv", "w") as f:
        f.write(",".join(i["symbol"] for i in calculator["inputs"]) + "\n")
        f.write(",".join(i["default"] for i in calculator["inputs"]) + "\n")' "$work"
worked_examples=(
  "l-bend|K = 0.41|L = 21.1074"
  "u-bend|K1 = 0.41|K2 = 0.41|L = 32.2148"
  "cup|D = 21.5258"
  "flanged-cup|D = 32.5527"
  "pre-hole-flanging|d0 = 2.357|Hmax = 1.057"
  "drawn-flange|h = 3.7843|h1 = 8.2157|d0 = 15.0"
  "springback|Rp = 8.4588|ap = 35.9626"
  "blanking-force|F = 74.88|F卸 = 3.37|F推 = 20.592|F顶 = 4.493|F总a = 95.472|F总b = 98.842|F总c = 82.742"
  "die-clearance|D凹 = 39.83|D凸 = 39.73|d凸 = 10.1|d凹 = 10.2|校核 = 满足"
  "bending-force|FV = 3.12|FU = 3.64"
  "drawing-force|F = 55.292|FQ = 11.339|F总 = 66.631|m = 0.55"
)
for example in "${worked_examples[@]}"; do
  IFS='|' read -r -a parts <<<"$example"
  id=${parts[0]}
  expect 0 "$(printf '%s\n' "${parts[@]:1}")" -- "$id"
  header=$(head -n 1 "$work/$id.csv")
  row=$(tail -n 1 "$work/$id.csv")
  symbols=$(printf '%s\n' "${parts[@]:1}" | sed 's/ = .*//' | paste -sd,)
  values=$(printf '%s\n' "${parts[@]:1}" | sed 's/.* = //' | paste -sd,)
  expect 0 "$header,$symbols,warning
$row,$values," -- batch "$id" "$work/$id.csv"
done

# More known cases.
expect 0 $'K = 0.41\nL = 21.1074' -- l-bend T=0.5 R=0.5
expect 0 $'K = 0.41\nL = 23.1074' -- l-bend L1=12 T=0.5
expect 1 $'K =\nL =\n警告：R/t<0.1,请用其它方法计算展开件的长度' -- l-bend R=0.04 T=0.5
expect 1 $'h = 2.7843\nh1 = 9.2157\nd0 = 17.0\n警告：D-d0<2R,计算结果是不正确的，请重新确定参数' -- drawn-flange K0=0.85
expect 0 $'Rp = 8.4588\nap = 35.9626' -- springback
expect 1 $'Rp =\nap =\n警告：t 的输入“abc”不是有效的数字' -- springback t=abc
expect 0 $'K = 0,41\nL = 21,1074' -- --decimal-comma l-bend T=0,5 R=0,5
# One draw reaches the cup: the draws it does not need stay empty, without a warning.
expect 0 "$(printf '%s\n' "100t/D = 0.8" "n = 1" "m1' = 0.6" "d1 = 60.0" "h1 = 27.9777" \
  "m2' =" "d2 =" "h2 =" "m3' =" "d3 =" "h3 =" "m4' =" "d4 =" "h4 =" "m5' =" "d5 =" "h5 =")" \
  -- drawing-stages d=60

# The press-planning sense checks. A cup exactly at a draw's limit needs no extra draw.
expect 0 "$(printf '%s\n' "100t/D = 0.8" "n = 1" "m1' = 0.55" "d1 = 55.0" "h1 = 33.0175" \
  "m2' =" "d2 =" "h2 =" "m3' =" "d3 =" "h3 =" "m4' =" "d4 =" "h4 =" "m5' =" "d5 =" "h5 =")" \
  -- drawing-stages d=55 m5=
# A result too long for its field, or rounded away, empties the case and names the field.
out=$("$calc" blanking-force L=1e300 2>/dev/null)
[ $? = 1 ] && [[ $out == *"警告：F = 4.68"*"整数部分超过 12 位"* ]] && [[ $out != *"F = 4"*$'\n'* ]] ||
  fail "blanking-force L=1e300 printed: $out"
checks=$((checks + 1))
expect 1 "$(printf '%s\n' "F =" "F卸 =" "F推 =" "F顶 =" "F总a =" "F总b =" "F总c =" \
  "警告：F = 4.68e-301，各结果按显示的位数均为零：请检查输入的数值及其单位")" \
  -- blanking-force L=1e-300
expect 1 $'FV =\nFU =\n警告：FV = 1.56e+299，整数部分超过 12 位，结果框无法完整显示：请检查输入的数值及其单位' \
  -- bending-force b=1e300
# The process card: a warning on the part itself empties every result; only the
# plan's "more draws than m1 … m5 allow" leaves the blank (D, L, 100t/D).
out=$("$calc" cup-process r=16 2>/dev/null)
[ $? = 1 ] && [[ $out == "D ="$'\n'"L ="$'\n'* ]] && [[ $out == *"警告：圆角半径 r 不能大于拉深件直径 d 的一半" ]] &&
  ! grep -q '= [0-9用不]' <<<"$out" || fail "cup-process r=16 printed: $out"
checks=$((checks + 1))
out=$("$calc" cup-process H=200 m2=0.95 m3=0.95 m4=0.95 m5=0.95 2>/dev/null)
[ $? = 1 ] && [[ $out == "D = 159.1859"$'\n'"L = 500.0973"$'\n'"100t/D = 0.503"$'\n'"n ="$'\n'* ]] &&
  [ "$(grep -c '= [0-9]' <<<"$out")" = 3 ] || fail "cup-process with too few draws printed: $out"
checks=$((checks + 1))
# Impossible parts, counts, notes, and the ASCII names of the inputs.
expect 1 $'F =\nFQ =\nF总 =\nm =\n警告：板厚 t 不小于直径 d 的一半，拉不成圆筒：请检查 t 与 d' -- drawing-force t=60
expect 1 $'F =\nFQ =\nF总 =\nm =\n警告：拉深系数 m = d/D = 0.1，小于 0.3，一次拉深拉不成：请检查 d 与 D，或分几次拉深' \
  -- drawing-force d=10
expect 1 "$(printf '%s\n' "F =" "F卸 =" "F推 =" "F顶 =" "F总a =" "F总b =" "F总c =" \
  "警告：卡在凹模刃口内的件数 n 必须是不小于零的整数")" -- blanking-force n=2.5
# A force that overflows is named, and the forces before it go too.
expect 1 "$(printf '%s\n' "F =" "F卸 =" "F推 =" "F顶 =" "F总a =" "F总b =" "F总c =" \
  "警告：无法计算推件力 F推：结果超出数值范围，请检查输入的参数" \
  "提示：K推 = 10000000000，远在手册常见范围 0.025～0.1 之外，请复核所取的值")" \
  -- blanking-force n=1e300 K_push=1e10
expect 0 "$(printf '%s\n' "F = 74.88" "F卸 = 374.4" "F推 = 20.592" "F顶 = 4.493" "F总a = 95.472" \
  "F总b = 469.872" "F总c = 453.773" "提示：K卸 = 5，远在手册常见范围 0.02～0.08 之外，请复核所取的值")" \
  -- blanking-force K_strip=5
expect 0 "$(printf '%s\n' "F = 37.44" "F卸 = 1.685" "F推 = 10.296" "F顶 = 2.246" "F总a = 47.736" \
  "F总b = 49.421" "F总c = 41.371")" -- blanking-force tau=180
"$calc" --json blanking-force K_strip=5 | python3 -c '
import json, sys
case = json.load(sys.stdin)
assert case["warning"] is None and case["results"]["F"] == "74.88", case
assert case["notes"] == ["K卸 = 5，远在手册常见范围 0.02～0.08 之外，请复核所取的值"], case' ||
  fail "--json does not carry the note"
checks=$((checks + 1))
"$calc" list | grep -qF 'K卸 (K_strip)' || fail "list does not show the ASCII alias of K卸"
checks=$((checks + 1))
printf 'sigma_b,r_die\n400,5\n' >"$work/aliases.csv"
expect 0 $'σb,r凹,F,FQ,F总,m,warning\n400,5,55.292,11.339,66.631,0.55,' -- batch drawing-force "$work/aliases.csv"

cat >"$work/known.csv" <<'CSV'
R,T
0.5,0.5
0.04,0.5
CSV
expect 1 'R,T,K,L,warning
0.5,0.5,0.41,21.1074,
0.04,0.5,,,"R/t<0.1,请用其它方法计算展开件的长度"' -- batch l-bend "$work/known.csv"
printf 'K0\r\n0.85\r\n' >"$work/flange.csv"
expect 1 'K0,h,h1,d0,warning
0.85,2.7843,9.2157,17.0,"D-d0<2R,计算结果是不正确的，请重新确定参数"' -- batch drawn-flange "$work/flange.csv"

# Standard input, and a spreadsheet's file from a comma locale (BOM, CRLF, ';').
checks=$((checks + 1))
out=$(printf 'σs;t\r\n400;0,8\r\n' | "$calc" --decimal-comma batch springback -)
[ "$out" = $'\xEF\xBB\xBF''σs;t;Rp;ap;warning'$'\n''400;0,8;8,4588;35,9626;' ] ||
  [ "$out" = 'σs;t;Rp;ap;warning'$'\n''400;0,8;8,4588;35,9626;' ] || fail "comma batch from stdin printed: $out"
printf '\xEF\xBB\xBFT;R\r\n0,5;0,5\r\n' >"$work/comma.csv"
expect 0 $'\xEF\xBB\xBF''T;R;K;L;warning
0,5;0,5;0,41;21,1074;' -- --decimal-comma batch l-bend "$work/comma.csv"

# ---------------------------------------------------------------------------
# JSON: valid, one object, values as shown, whatever the input texts hold.
checks=$((checks + 1))
{
  "$calc" --json l-bend
  "$calc" --json l-bend R=0.04
  "$calc" --json springback
  "$calc" --json drawn-flange K0=0.85
  "$calc" --json springback "σs=abc\"x\\y"
  "$calc" --json cup "d=$(printf '\x01\xff\x7f\xc2\x9b')" "H=$(printf 'a\nb\u2028')"
  "$calc" --json drawing-stages
  "$calc" list --json
} >"$work/json-lines"
"$calc" list >"$work/list-plain" || fail "list failed"
"$python" - "$work/json-lines" "$work/list-plain" <<'PY' || fail "the JSON output is not as expected: $(cat "$work/json-lines")"
import json, sys
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
assert len(lines) == 8, lines
cases = [json.loads(line) for line in lines[:7]]
for case in cases:
    # The members scripts have read from the start, and the document's version.
    assert list(case) == ["format", "calculator", "inputs", "results", "warning", "notes"], case
    assert case["format"] == "tavrisk-1", case
assert cases[0]["results"] == {"K": "0.41", "L": "21.1074"} and cases[0]["warning"] is None
assert cases[1]["results"] == {"K": "", "L": ""}, cases[1]
assert cases[1]["warning"] == "R/t<0.1,请用其它方法计算展开件的长度", cases[1]
assert cases[1]["inputs"]["R"] == "0.04" and cases[1]["inputs"]["L1"] == "10", cases[1]
assert cases[2]["results"] == {"Rp": "8.4588", "ap": "35.9626"} and cases[2]["warning"] is None
assert cases[3]["results"] == {"h": "2.7843", "h1": "9.2157", "d0": "17.0"}, cases[3]
assert cases[4]["inputs"]["σs"] == 'abc"x\\y', cases[4]
assert cases[5]["inputs"]["d"] == "\x01\ufffd\x7f\x9b", cases[5]
assert cases[5]["inputs"]["H"] == "a\nb\u2028", cases[5]
# The draws a cup does not need stay empty, without a warning.
assert cases[6]["results"]["n"] == "4" and cases[6]["results"]["d4"] == "30.0", cases[6]
assert cases[6]["results"]["m5'"] == "" and cases[6]["warning"] is None, cases[6]
catalogue = json.loads(lines[7])
assert catalogue["format"] == "tavrisk-1", list(catalogue)
calculators = catalogue["calculators"]
# Every calculator once, in menu order, as the plain list names them.
menu_order = [e["calculator"] for g in catalogue["menu"]["groups"] for e in g["entries"]]
assert [c["id"] for c in calculators] == menu_order, menu_order
assert menu_order == [line.split()[0] for line in open(sys.argv[2], encoding="utf-8")
                      if line[:1].isalpha()], menu_order
assert [i["symbol"] for i in calculators[6]["inputs"]] == ["R", "a", "t", "E", "σs"]
for calculator in calculators:
    assert set(calculator) == {"id", "title", "precision", "introduction", "inputs", "results",
                               "screen"}, calculator
    # inputGroups and sheetTable only where a screen has them (the process card).
    assert set(calculator["screen"]) - {"inputGroups", "sheetTable"} == {"exit", "diagram", "resultsGap", "cardButton", "card", "helpNote", "resultTable"}, calculator["screen"]
    assert calculator["screen"]["resultsGap"] > 0, calculator["screen"]
    assert calculator["screen"]["diagram"].startswith("diagram_"), calculator["screen"]
    for i in calculator["inputs"]:
        # A choice lists its texts besides.
        assert set(i) - {"choices"} == {"symbol", "ascii", "caption", "default", "meaning", "unit"}, i
        assert i["ascii"].isascii() and i["ascii"], i
    for r in calculator["results"]:
        assert set(r) == {"symbol", "caption", "default", "meaning", "unit", "decimals",
                          "writtenWhereItApplies"}, r
# The draws' table: whole rows of the results after 100t/D and n.
by_id = {c["id"]: c for c in calculators}
table = by_id["drawing-stages"]["screen"]["resultTable"]
assert table["firstResult"] == 2 and len(table["columnHeadings"]) == 3, table
assert table["rowCaptions"] == ["第1次", "第2次", "第3次", "第4次", "第5次"], table
assert [c["screen"]["cardButton"] for c in calculators[4:6]] == ["Kmin", "K0"]
stages = {r["symbol"]: r for r in by_id["drawing-stages"]["results"]}
assert stages["n"]["decimals"] == 0 and stages["n"]["default"] == "4", stages["n"]
assert stages["d1"]["decimals"] == 4 and not stages["d1"]["writtenWhereItApplies"], stages["d1"]
assert stages["d5"]["writtenWhereItApplies"] and stages["d5"]["default"] == "", stages["d5"]
# Each field's unit, as the screens show it; none on a coefficient.
assert stages["d1"]["unit"] == "mm" and stages["n"]["unit"] == "" and stages["m1'"]["unit"] == "", stages
assert [i["unit"] for i in by_id["blanking-force"]["inputs"][:3]] == ["mm", "mm", "MPa"], by_id["blanking-force"]
assert all(f["unit"] == "" for c in calculators[:7] for f in c["inputs"] + c["results"])
# The menu holds every calculator once, in the catalogue's order.
menu = catalogue["menu"]
assert [g["key"] for g in menu["groups"]] == ["development", "press-planning"], menu
assert [g["caption"] for g in menu["groups"]] == ["", "冲压力与拉深工序"], menu
assert [e["calculator"] for g in menu["groups"] for e in g["entries"]] == [c["id"] for c in calculators]
assert menu["exit"] == "退          出", menu
assert len(catalogue["flangingCard"]["rows"]) == 10 and catalogue["sheet"]["button"] == "计算书", catalogue
# The clearance screen opens the clearance card; its verdict is a text.
assert by_id["die-clearance"]["screen"]["cardButton"] == "间隙表", by_id["die-clearance"]["screen"]
assert by_id["die-clearance"]["screen"]["card"] == "clearance", by_id["die-clearance"]["screen"]
assert [c["screen"]["card"] for c in calculators[4:6]] == ["flanging", "flanging"]
verdict = {r["symbol"]: r for r in by_id["die-clearance"]["results"]}["校核"]
assert verdict["decimals"] is None and verdict["default"] == "满足", verdict
clearances = catalogue["clearanceCard"]
assert clearances["title"] == "表2-8 汽车拖拉机行业常用冲裁间隙值 Z", clearances
assert "https://m.wenke99.com/p-2162483.html" in clearances["source"], clearances
assert clearances["rows"][6] == {"thickness": "1.0", "acrossGroups": "",
                                 "clearances": ["0.100", "0.140", "0.100", "0.140", "0.100", "0.140", "0.090", "0.126"]}
PY

# ---------------------------------------------------------------------------
# --explain: the working after the results, the same working in JSON, and a
# last batch column that keeps one row per input row.
checks=$((checks + 1))
out=$("$calc" l-bend L1=12 T=0.5 --explain)
rc=$?
[ "$rc" = 0 ] || fail "--explain: exit status $rc"
[ "$(head -n 4 <<<"$out")" = $'K = 0.41\nL = 23.1074\n\n计算过程' ] || fail "--explain does not start with the results and the heading: $out"
grep -qx '1\. 读入输入值，按单精度（32 位）存储' <<<"$out" &&
  grep -qx '   → 显示 L = 23.1074' <<<"$out" || fail "--explain lacks the reading or the last result: $out"
checks=$((checks + 1))
out=$("$calc" --explain l-bend R=0.04)
rc=$?
[ "$rc" = 1 ] || fail "--explain with a guard: exit status $rc, expected 1"
tail -n 4 <<<"$out" | grep -qx '3\. 保护条件：R/T 低于中性层系数表' &&
  [ "$(tail -n 1 <<<"$out")" = '   → 不再计算，结果框清空；警告：R/t<0.1,请用其它方法计算展开件的长度' ] ||
  fail "--explain with a guard does not end with the guard and its message: $out"

# A right-to-left override in a typed text: written out wherever --explain shows
# the text, never raw ("1", U+202E, "05" would read "150").
checks=$((checks + 1))
out=$("$calc" --explain l-bend L1=$'1\xe2\x80\xae05')
grep -q $'\xe2\x80\xae' <<<"$out" && fail "--explain shows a right-to-left override raw: $out"
grep -qxF '警告：L1 的输入“1<U+202E>05”不是有效的数字' <<<"$out" ||
  fail "--explain does not quote the right-to-left override: $out"

# JSON with the working: valid, one line, the steps' fields, and the steps'
# texts numbered are exactly what the text form prints after its heading.
checks=$((checks + 1))
for args in "l-bend L1=12 T=0.5" "l-bend R=0.04" "drawn-flange K0=0.85" "springback t=a\"b"; do
  read -r -a words <<<"$args"
  "$calc" --json --explain "${words[@]}" >"$work/explain.json"
  "$calc" --explain "${words[@]}" >"$work/explain.txt"
  "$python" - "$work/explain.json" "$work/explain.txt" <<'PY' || fail "--json --explain $args is not as expected: $(cat "$work/explain.json")"
import json, sys
raw = open(sys.argv[1], encoding="utf-8").read()
assert raw.endswith("}\n") and raw.count("\n") == 1, raw
case = json.loads(raw)
assert list(case) == ["format", "calculator", "inputs", "results", "warning", "notes",
                      "working", "workingText"], list(case)
assert case["workingText"] == "".join(f"{i}. {s['text']}\n" for i, s in enumerate(case["working"], 1))
steps = case["working"]
assert steps and steps[0]["kind"] in ("reading", "failure"), steps
keys = ["kind", "title", "explanation", "formula", "substituted", "value", "stored", "message",
        "result", "shown", "text", "heading", "lines"]
for step in steps:
    assert list(step) == keys, step
    # The text is the laid-out step: its heading, then each line indented.
    assert step["text"] == "".join([step["heading"]] + ["\n   " + l["text"] for l in step["lines"]]), step
    assert all(l["kind"] in ("explanation", "equation", "outcome") for l in step["lines"]), step
    assert step["kind"] in ("reading", "step", "guard", "check", "failure"), step
    assert step["result"] is None or step["result"] in case["results"], step
    assert step["shown"] == "" or step["shown"] == step["result"] + " = " + case["results"][step["result"]], step
text = open(sys.argv[2], encoding="utf-8").read()
working = text.split("\n计算过程\n", 1)[1]
assert working == "".join(f"{i}. {s['text']}\n" for i, s in enumerate(steps, 1)), working
if case["warning"] is not None:
    assert any(s["message"] == case["warning"] for s in steps), steps
if case["calculator"] == "l-bend" and case["inputs"]["R"] == "0.04":
    guard = steps[-1]
    assert guard["kind"] == "guard" and guard["value"] == "成立", guard
    assert guard["message"] == "R/t<0.1,请用其它方法计算展开件的长度", guard
PY
done

# Batch: one output row per input row, the working last, as a CSV reader sees it.
checks=$((checks + 1))
printf 'T,R\n0.5,0.5\n0.5,0.04\n0.5\n1,"x""y"\n' >"$work/explain.csv"
"$calc" --explain batch l-bend "$work/explain.csv" >"$work/explain-out.csv" 2>/dev/null
rc=$?
[ "$rc" = 1 ] || fail "batch --explain: exit status $rc, expected 1"
"$python" - "$work/explain-out.csv" <<'PY' || fail "batch --explain printed: $(cat "$work/explain-out.csv")"
import csv, sys
rows = list(csv.reader(open(sys.argv[1], encoding="utf-8", newline="")))
assert rows[0] == ["T", "R", "K", "L", "warning", "working"], rows[0]
assert len(rows) == 5 and all(len(row) == 6 for row in rows), rows
assert rows[1][2:4] == ["0.41", "21.1074"] and rows[1][5].startswith("1. 读入输入值"), rows[1]
assert rows[1][5].endswith("   → 显示 L = 21.1074\n"), rows[1]
assert "3. 保护条件：R/T 低于中性层系数表\n" in rows[2][5], rows[2]
assert rows[2][5].endswith("警告：R/t<0.1,请用其它方法计算展开件的长度\n"), rows[2]
assert rows[3][4] == "第 4 行有 1 个字段，表头有 2 个" and rows[3][5] == "", rows[3]
assert rows[4][5].startswith("1. 无法完成：读入输入值") and rows[4][4] in rows[4][5], rows[4]
PY

# With --explain a row still comes out while the input is still being written.
checks=$((checks + 1))
coproc EXPLAIN { "$calc" --explain batch cup -; }
explain_pid=$EXPLAIN_PID
printf 'd\n10\n' >&"${EXPLAIN[1]}"
last=
while IFS= read -r -t 5 line <&"${EXPLAIN[0]}"; do
  last=$line
  [ "$line" = '"' ] && break
done
[ "$last" = '"' ] || fail "an explained row waited for the end of the input: last line '$last'"
exec {EXPLAIN[1]}>&-
wait "$explain_pid" || fail "the streamed batch with --explain did not end with status 0"

# ---------------------------------------------------------------------------
# Usage and input/output errors: exit status 2, the offending text quoted, nothing on stdout.
expect_error 'unknown calculator "l-bnd"' -- l-bnd
expect_error 'l-bend has no input "t"' -- l-bend t=1
expect_error 'unknown option "--jsn"' -- --jsn l-bend
expect_error 'no calculator given' --
expect_error '--explain is for one case and for batch' -- list --explain
expect_error 'cannot open "'"$work"'/missing.csv": No such file or directory' -- batch l-bend "$work/missing.csv"
expect_error 'cannot read "'"$work"'": Is a directory' -- batch l-bend "$work"
printf 'L1,t\n1,2\n' >"$work/bad-header.csv"
expect_error 'unknown column "t"' -- batch l-bend "$work/bad-header.csv"
printf 'T,T\n1,2\n' >"$work/twice.csv"
expect_error 'column "T" appears twice' -- batch l-bend "$work/twice.csv"
printf 'T;R\n0,5;0,5\n' >"$work/semicolons.csv"
expect_error "is separated by ';': a file with ';' between fields (and decimal commas) is read with --decimal-comma" -- batch l-bend "$work/semicolons.csv"
printf '\xFF\xFET\0,\0R\0\n\0' >"$work/utf16.csv"
expect_error 'the file looks like UTF-16 text' -- batch l-bend "$work/utf16.csv"
: >"$work/empty.csv"
expect_error 'the file is empty' -- batch l-bend "$work/empty.csv"
checks=$((checks + 1))
"$calc" l-bend >/dev/full 2>"$work/stderr"
[ $? = 2 ] && grep -qx 'tavrisk-calc: cannot write standard output: No space left on device' "$work/stderr" ||
  fail "writing to /dev/full is not an error: $(cat "$work/stderr")"
checks=$((checks + 1))
"$calc" batch l-bend "$work/known.csv" >/dev/full 2>"$work/stderr"
[ $? = 2 ] && grep -qx 'tavrisk-calc: cannot write standard output: No space left on device' "$work/stderr" ||
  fail "a batch writing to /dev/full is not an error: $(cat "$work/stderr")"

# A header alone: a header row out, nothing else, exit 0.
printf 'T,R\n' >"$work/header-only.csv"
expect 0 'T,R,K,L,warning' -- batch l-bend "$work/header-only.csv"

# ---------------------------------------------------------------------------
# Malformed rows: each one row out, its line number in its warning and on
# standard error, and the batch goes on.
printf 'T,R\n0.5,0.5\n0.5\n0.5,"0.5\n0.5,0.5\n' >"$work/malformed.csv"
checks=$((checks + 1))
out=$("$calc" batch l-bend "$work/malformed.csv" 2>"$work/stderr")
rc=$?
[ "$rc" = 1 ] || fail "malformed rows: exit status $rc, expected 1"
[ "$out" = 'T,R,K,L,warning
0.5,0.5,0.41,21.1074,
0.5,,,,第 3 行有 1 个字段，表头有 2 个
0.5,0.5,,,第 4 行：引号没有闭合
0.5,0.5,0.41,21.1074,' ] || fail "malformed rows printed: $out"
grep -qF 'malformed.csv": 第 3 行有 1 个字段，表头有 2 个' "$work/stderr" &&
  grep -qF '第 4 行：引号没有闭合' "$work/stderr" || fail "malformed rows not on stderr: $(cat "$work/stderr")"

# A stray quote does not swallow the lines up to the next quote: every line its
# row, the broken one named; exit 1, the output being complete.
checks=$((checks + 1))
out=$(printf 'T,R\n"0.5,0.5\n1,1\n2,2\n"3",3\n4,4\n' | "$calc" batch l-bend - 2>"$work/stderr")
rc=$?
[ "$rc" = 1 ] && [ "$(wc -l <<<"$out")" = 6 ] && [ "$(sed -n 2p <<<"$out")" = '"0.5,0.5",,,,第 2 行：引号没有闭合' ] &&
  [ "$(tail -n 1 <<<"$out")" = '4,4,0.41,28.8593,' ] || fail "a stray quote (status $rc): $out"

# A quoted cell over the size limit that spans 300,000 short lines is one row
# with a warning naming its lines, not 300,000 rows made from its text. (A cell
# over several lines is a column of the list's own: an input's never spans lines.)
checks=$((checks + 1))
{ printf 'note,T,R\n"note\n'; yes 1,1,1 | head -n 300000; printf 'end",1,1\nok,2,2\n'; } >"$work/long-cell.csv"
out=$("$calc" batch l-bend "$work/long-cell.csv" 2>"$work/stderr")
rc=$?
[ "$rc" = 1 ] && [ "$out" = 'note,T,R,K,L,warning
,,,,,第 2–300003 行太长，未读入
ok,2,2,0.41,24.4296,' ] || fail "a long quoted cell (status $rc): $(head -c 300 <<<"$out")"

# A header that never ends is an input error at the limit, not a read for ever.
checks=$((checks + 1))
timeout 20 "$calc" batch l-bend /dev/zero >"$work/out" 2>"$work/stderr"
rc=$?
[ "$rc" = 2 ] && [ ! -s "$work/out" ] && grep -qF 'the header row is malformed: it is longer than 1048576 bytes' "$work/stderr" ||
  fail "a header that never ends: status $rc, $(cat "$work/stderr")"

# Extra cells stay visible in the warning; cells a spreadsheet would run are
# written as text, escape characters visibly, numbers as written.
checks=$((checks + 1))
out=$(printf 'T,R\n1,1,7\n=cmd|%s!A0,-0.5\n\033[2J,1\n' "' /C calc'" | "$calc" batch l-bend - 2>/dev/null)
rc=$?
[ "$rc" = 1 ] && [ "$out" = "T,R,K,L,warning
1,1,,,第 2 行有 3 个字段，表头有 2 个，多出的是 “7”
'=cmd|' /C calc'!A0,-0.5,,,T 的输入“=cmd|' /C calc'!A0”不是有效的数字
<U+001B>[2J,1,,,T 的输入“<U+001B>[2J”不是有效的数字" ] || fail "extra and unsafe cells (status $rc): $out"

# As --help says: a row that cannot be computed gets empty results, every one of
# them, while a check made after the results leaves them beside its warning.
checks=$((checks + 1))
"$calc" --help | grep -qF 'that cannot be computed (a text that is no number, a case the formulas do not' ||
  fail "--help does not say which rows get empty results"
out=$(printf 'n,K推\n1e300,1e10\n2,0.05\n' | "$calc" batch blanking-force - 2>/dev/null)
[ "$(sed -n 2p <<<"$out" | cut -d, -f3-9)" = ',,,,,,' ] && [ "$(sed -n 3p <<<"$out" | cut -d, -f3)" != '' ] ||
  fail "a row that cannot be computed keeps results: $out"
expect 1 $'K0,h,h1,d0,warning\n0.85,2.7843,9.2157,17.0,"D-d0<2R,计算结果是不正确的，请重新确定参数"' -- batch drawn-flange - <<<$'K0\n0.85'

# Lines that break their record and then open a quote: each is read once, so the
# work grows with the file, not with its square (that took seconds for 100 KB).
# Counted in instructions under callgrind, which a busy machine cannot disturb;
# not under the sanitizers.
if [ "$work_bound" = yes ]; then
  checks=$((checks + 1))
  instructions() {  # FILE
    timeout 120 valgrind --tool=callgrind --callgrind-out-file=/dev/null "$calc" batch l-bend "$1" \
      >/dev/null 2>"$work/callgrind"
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/callgrind"
  }
  for lines in 10000 40000; do
    { printf 'T,R\n'; yes '1","2' | head -n "$lines"; } >"$work/broken-$lines.csv"
  done
  small=$(instructions "$work/broken-10000.csv")
  large=$(instructions "$work/broken-40000.csv")
  [ -n "$small" ] && [ -n "$large" ] && [ "$large" -le $((small * 5)) ] ||
    fail "broken lines: ${small:-?} instructions for 10,000, ${large:-?} for 40,000 (at most 5 times as many)"
fi

# Only what may be read again is copied to a temporary file, and no more than
# 16 MiB of it: a 30 MB line cannot be read again, and a quote still open after
# 16 MiB is taken for a stray one. Files over the limit kill the program.
checks=$((checks + 1))
out=$( (ulimit -f 2048
  { printf 'T,R\n'; head -c 30000000 /dev/zero | tr '\0' x; printf '\n0.5,0.5\n'; } |
    "$calc" batch l-bend - 2>"$work/stderr") )
rc=$?
[ "$rc" = 1 ] && [ "$(tail -n 1 <<<"$out")" = '0.5,0.5,0.41,21.1074,' ] ||
  fail "a 30 MB line through a pipe (status $rc): $(cat "$work/stderr")"
checks=$((checks + 1))
rows=$( (ulimit -f 20000
  { printf 'note,T,R\n"a,0.5,0.5\n'; head -c 40000000 /dev/zero | tr '\0' x | fold -w 999; } |
    "$calc" batch l-bend - 2>"$work/stderr" | wc -l) )
[ "$rows" = 40043 ] && grep -qF 'the quote that opens a field on line 2 is still open after 16777216 bytes: it is taken for a stray one' "$work/stderr" ||
  fail "a quote open for 40 MB through a pipe: $rows rows, $(cat "$work/stderr")"

# Where the copy cannot be written ($TMPDIR missing, a file size limit as a full
# disk gives one), that is said, and a stray quote still takes no other line.
{ printf 'note,T,R\n"a,0.5,0.5\n'; yes x,1,1 | head -n 400000; printf '"3",3,3\n4,4,4\n'; } >"$work/stray-long.csv"
for limit in TMPDIR=/nonexistent/tavrisk size; do
  checks=$((checks + 1))
  if [ "$limit" = size ]; then
    out=$( (trap '' XFSZ; ulimit -f 64; cat "$work/stray-long.csv" | "$calc" batch l-bend - 2>"$work/stderr" | cat) | wc -l)
    said='cannot write the temporary copy of the input: File too large'
  else
    out=$(cat "$work/stray-long.csv" | env "$limit" "$calc" batch l-bend - 2>"$work/stderr" | wc -l)
    said='cannot create a temporary file in "/nonexistent/tavrisk": No such file or directory'
  fi
  [ "$out" = 400004 ] && grep -qF "$said; so the quote that opens a field on line 2 is taken for a stray one" "$work/stderr" ||
    fail "a stray quote without a temporary copy ($limit): $out rows, $(cat "$work/stderr")"
done
# A file is read again where it lies: no copy, nothing to say.
checks=$((checks + 1))
out=$(TMPDIR=/nonexistent/tavrisk "$calc" batch l-bend "$work/stray-long.csv" 2>"$work/stderr" | wc -l)
[ "$out" = 400004 ] && ! grep -q temporary "$work/stderr" || fail "a stray quote in a file: $out rows, $(cat "$work/stderr")"

# Closed standard streams are no files of the program's: with standard output
# closed, its output is not written to a file the program opened and read back as
# input (it was, with a stray quote over 4 MB), and the batch ends with an error.
checks=$((checks + 1))
{ printf 'T,R\n"0.5,0.5\n'; yes 1,1 | head -n 1000000; } >"$work/stray-longer.csv"
"$calc" batch l-bend - <"$work/stray-longer.csv" >&- 2>"$work/stderr"
rc=$?
[ "$rc" = 2 ] && grep -qx 'tavrisk-calc: cannot write standard output: Bad file descriptor' "$work/stderr" &&
  ! grep -q warning "$work/stderr" ||
  fail "closed standard output: status $rc, $(head -c 300 "$work/stderr")"
checks=$((checks + 1))
"$calc" batch l-bend - <&- >"$work/out" 2>"$work/stderr"
rc=$?
[ "$rc" = 2 ] && [ ! -s "$work/out" ] && grep -qx 'tavrisk-calc: cannot read standard input: Bad file descriptor' "$work/stderr" ||
  fail "closed standard input: status $rc, $(cat "$work/stderr")"

# Files as Chinese spreadsheet programs save them: GBK is read as GBK and said
# once, the output UTF-8 with the byte-order mark such a spreadsheet needs.
checks=$((checks + 1))
printf '\xA6\xD3,t,L,K\xD0\xB6\n300,1,80,0.04\n350,1,80,0.04\n' >"$work/gbk.csv"
out=$("$calc" batch blanking-force "$work/gbk.csv" 2>"$work/stderr")
[ "$(head -n 1 <<<"$out")" = $'\xEF\xBB\xBFτ,t,L,K卸,F,F卸,F推,F顶,F总a,F总b,F总c,warning' ] && [ "$(wc -l <<<"$out")" = 3 ] &&
  [ "$(grep -c 'read as GBK' "$work/stderr")" = 1 ] || fail "a GBK file: $out / $(cat "$work/stderr")"
# What the usual mix-ups are taken for, and their texts shown as they are.
printf 'PK\x03\x04\x14\x00\x06\x00\x08\x00' >"$work/book.xlsx"
expect_error 'the file is a spreadsheet file (a workbook such as .xlsx or .xls), not CSV' -- batch l-bend "$work/book.xlsx"
printf '"L1";"R"\n12;0,5\n' >"$work/quoted-semicolons.csv"
expect_error "the header \"\\\"L1\\\";\\\"R\\\"\" is separated by ';'" -- batch l-bend "$work/quoted-semicolons.csv"
printf 'sep=\t\nT\tR\n' >"$work/sep-tab.csv"
expect_error 'the first line "sep=\x09" (sep= and a tab)' -- batch l-bend "$work/sep-tab.csv"
printf 'T\u3000,R\n' >"$work/full-width.csv"
expect_error 'unknown column "T\u{3000}": a full-width space (\u{3000}) is part of the name' -- batch l-bend "$work/full-width.csv"
{ printf 'T,R\r'; yes '0.5,0.5' | head -n 150000 | tr '\n' '\r'; } >"$work/cr-long.csv"
expect_error 'the lines end with a carriage return alone' -- batch l-bend "$work/cr-long.csv"
checks=$((checks + 1))
"$python" -c 'import random, sys; random.seed(26); sys.stdout.buffer.write(bytes(random.randrange(256) for _ in range(65536)))' >"$work/random.bin"
"$calc" batch l-bend "$work/random.bin" >/dev/null 2>"$work/stderr"
[ $? = 2 ] && ! grep -qE 'carriage return|UTF-16' "$work/stderr" || fail "random bytes: $(cat "$work/stderr")"

# ---------------------------------------------------------------------------
# Rows come out while the input is still being written: the program must not
# hold a computed row back while it waits for the next one.
checks=$((checks + 1))
coproc CALC { "$calc" batch cup -; }
printf 'd\n10\n' >&"${CALC[1]}"
rows=()
for _ in 1 2; do
  IFS= read -r -t 5 line <&"${CALC[0]}" || break
  rows+=("$line")
done
[ "${rows[*]:-}" = "d,D,warning 10,21.5258," ] || fail "rows waited for the end of the input: got '${rows[*]:-}'"
exec {CALC[1]}>&-
wait "$CALC_PID" || fail "the streamed batch did not end with status 0"

# ---------------------------------------------------------------------------
# Help and version.
checks=$((checks + 1))
"$calc" --help >"$work/help" || fail "--help failed"
grep -q '^Exit status:' "$work/help" && grep -q '^  1  some case' "$work/help" && grep -q '^  2  usage' "$work/help" || fail "--help lacks the exit statuses"
# Within 80 columns, as a terminal shows it (a Chinese character takes two).
checks=$((checks + 1))
"$python" -c '
import sys, unicodedata
wide = [(n, line) for n, line in enumerate(open(sys.argv[1], encoding="utf-8").read().split("\n"), 1)
        if sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line) > 80]
for n, line in wide:
    print("line %d is wider than 80 columns: %s" % (n, line))
sys.exit(1 if wide else 0)' "$work/help" || fail "--help has lines wider than 80 columns"
expect 0 "tavrisk-calc $version" -- --version

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" = 0 ]
