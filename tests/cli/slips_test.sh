#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The slips a user makes on the command line that once went through unremarked:
# an output appended to its own input, stray quotes that pair up over lines, a
# number below what a double holds, a zero with a sign, digits of binary noise in
# the working, an English warning in a Chinese table, a material column on a
# calculator without materials, a GBK file found from a data row, rows ended by a
# carriage return alone under an LF header, a parts list's own columns and a slip
# in a column's name, the input checks in one case and in a batch row.
#
#   slips_test.sh TAVRISK_CALC
set -uo pipefail

calc=$1
work=$(mktemp -d /tmp/tavrisk-calc-slips.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# run ARGS... : sets out, err, rc
run() {
  out=$("$calc" "$@" 2>"$work/stderr")
  rc=$?
  err=$(cat "$work/stderr")
}

# The output appended to the input file: refused before anything is read or
# written, as cat refuses it; the file stays as it was.
printf 'T,R\n0.5,0.5\n' >"$work/self.csv"
timeout 10 "$calc" batch l-bend "$work/self.csv" >>"$work/self.csv" 2>"$work/stderr"
rc=$?
[ "$rc" = 2 ] && grep -qF 'input file is output file' "$work/stderr" &&
  [ "$(cat "$work/self.csv")" = $'T,R\n0.5,0.5' ] ||
  fail "batch appending to its own input: status $rc, $(cat "$work/stderr"), file $(head -c 200 "$work/self.csv")"
# Another file, or standard output a pipe: as before.
"$calc" batch l-bend "$work/self.csv" >"$work/other.csv" || fail "batch to another file"

# Two stray quotes that pair up: no input cell spans lines, each line is its own
# row and standard error names the two broken lines.
printf 'T,R\n0.5,"0.5\n1,1\n2,2\n3,3\n0.5",1\n4,4\n' >"$work/stray.csv"
run batch l-bend "$work/stray.csv"
[ "$rc" = 1 ] && [ "$(wc -l <<<"$out")" = 7 ] &&
  grep -qF 'stray.csv": 第 2 行：引号没有闭合' <<<"$err" && grep -qF 'stray.csv": 第 6 行：字段中间有引号' <<<"$err" &&
  grep -qxF '3,3,0.41,26.6445,' <<<"$out" ||
  fail "stray paired quotes (status $rc): $out / $err"

# A value below what a double holds at full precision is out of range, as a too
# large one is; a force formed from it would show zeros.
run blanking-force tau=4.9e-324
[ "$rc" = 1 ] && grep -qxF '警告：τ 的数值超出范围' <<<"$out" ||
  fail "tau=4.9e-324 (status $rc): $out"

# A zero is written without its sign.
run blanking-force K_strip=-0
grep -qF '提示：K卸 = 0，' <<<"$out" && ! grep -qF -- '-0' <<<"$out" || fail "K卸 = -0: $out"

# The working writes what a checking colleague writes: no 16th or 17th digit.
for args in "die-clearance" "die-clearance D=1e-9" "blanking-force tau=1e-49" "cup-process" \
  "drawing-stages" "drawing-force D=77.7 d=33.3"; do
  # shellcheck disable=SC2086
  run $args --explain
  noise=$(grep -oE '[0-9]*\.?[0-9]{16,}' <<<"$out" | head -n 3)
  [ -z "$noise" ] || fail "$args --explain writes noise: $noise"
done
run die-clearance --explain
grep -qF 'Zmax - Zmin = 0.14 - 0.1 = 0.04' <<<"$out" || fail "die-clearance working: $out"

# A row's unknown material is said in the language of the table's other warnings.
printf 'material,L\nQ999,100\n' >"$work/material.csv"
run batch blanking-force "$work/material.csv"
[ "$rc" = 1 ] && grep -qF '材料表中没有“Q999”；可选的材料：Q195, Q215, Q235' <<<"$out" ||
  fail "unknown material in a row (status $rc): $out"
# A material column on a calculator without materials says so, as --material does.
printf 'material,L1\nQ235,5\n' >"$work/no-material.csv"
run batch l-bend "$work/no-material.csv"
[ "$rc" = 2 ] && grep -qF 'l-bend takes no material' <<<"$err" ||
  fail "material column on l-bend (status $rc): $err"

# A GBK file found from a data row: the output starts with the byte-order mark
# its spreadsheet needs to read UTF-8, as it does where the header decides.
printf 'material,L\nQ235,100\n\xb2\xc4\xc1\xcf,1\n' >"$work/gbk-row.csv"
"$calc" batch blanking-force "$work/gbk-row.csv" >"$work/gbk-out.csv" 2>/dev/null
[ "$(head -c 3 "$work/gbk-out.csv" | od -An -tx1 | tr -d ' ')" = efbbbf ] &&
  grep -qF '材料,1,' "$work/gbk-out.csv" ||
  fail "GBK from a data row: $(head -c 80 "$work/gbk-out.csv" | od -c | head -n 2)"

# Rows ended by a carriage return alone under a header ended by LF: a usage error
# with the hint, not one row.
printf 'T,R\n0.5,0.5\r1,1\r2,2\r' >"$work/cr.csv"
run batch l-bend "$work/cr.csv"
[ "$rc" = 2 ] && [ -z "$out" ] && grep -qF "carriage return alone" <<<"$err" ||
  fail "CR rows under an LF header (status $rc): $out / $err"

# A parts list: its own columns go through in place, each named once on standard
# error; a column one slip from an input's name stops the batch with a suggestion.
printf 'part,name,qty,d,H,r,t\nA-1,"Cup, small",100,30,60,3,0.8\nB-2,Lid,5,20,30,2,0.5\n' >"$work/parts.csv"
run batch cup-process "$work/parts.csv"
[ "$rc" = 0 ] && [ "$(head -n 1 <<<"$out" | cut -d, -f1-9)" = 'part,name,qty,d,H,r,t,D,L' ] &&
  grep -qF 'A-1,"Cup, small",100,30,60,3,0.8,92.413,' <<<"$out" &&
  grep -qF 'B-2,Lid,5,20,30,2,0.5,' <<<"$out" &&
  [ "$(grep -c '原样输出' <<<"$err")" = 3 ] && grep -qF '列 part 不是 cup-process 的输入，原样输出' <<<"$err" ||
  fail "parts list (status $rc): $out / $err"
printf 'tua\n250\n' >"$work/tua.csv"
run batch cup-process "$work/tua.csv"
[ "$rc" = 2 ] && [ -z "$out" ] && grep -qF 'unknown column "tua": did you mean τ (tau)?' <<<"$err" ||
  fail "tua column (status $rc): $err"
run cup-process tua=250
[ "$rc" = 2 ] && grep -qF 'did you mean τ (tau)?' <<<"$err" || fail "tua=250 (status $rc): $err"

# The input checks: one case and a batch row give the same warning or note.
run cup-process sigma_b=300 tau=600
[ "$rc" = 1 ] && grep -qF '警告：抗剪强度 τ = 600 大于抗拉强度 σb = 300' <<<"$out" ||
  fail "τ above σb (status $rc): $out"
run cup-process q=25
[ "$rc" = 0 ] && grep -qF '提示：q = 25，高于 10 MPa：是否按 kgf/cm² 输入了？' <<<"$out" ||
  fail "q in kgf/cm² (status $rc): $out"
printf 'part,σb,τ,q\nA,300,600,2.5\nB,30,25,2.5\n' >"$work/checks.csv"
run batch cup-process "$work/checks.csv"
[ "$rc" = 1 ] && grep -qF 'A,300,600,2.5,,' <<<"$out" && grep -q '抗剪强度 τ = 600 大于抗拉强度' <<<"$out" &&
  grep -qF '提示：σb = 30，低于 50 MPa' <<<"$out" && grep -qF 'B,30,25,2.5,92.413,' <<<"$out" ||
  fail "input checks in a batch (status $rc): $out"

echo "slips tests: $failures failed"
[ "$failures" = 0 ]
