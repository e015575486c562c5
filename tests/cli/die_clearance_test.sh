#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The die-clearance calculator on the command line and in batches on real files:
# the washer in one run, the clearance read from 表2-8 and 表2-9, a part with only
# an outline or only a hole, the guards, and a batch file written when x, δ凸 and
# δ凹 were one pair for both sides.
#
#   die_clearance_test.sh TAVRISK_CALC
set -uo pipefail

calc=$1
work=$(mktemp -d /tmp/tavrisk-calc-clearance.XXXXXX)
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

# The washer: Ø40 −0.34 with δ 0.02 / 0.03 fails its check, Ø10 +0.2 with
# 0.02 / 0.02 passes it exactly; Zmin～Zmax from 表2-8, Q235 at 1.0 mm.
run die-clearance D=40 tol_D=0.34 delta_die1=0.03 d=10 tol_d=0.2 t=1.0 group=Q235 --explain
[ "$rc" = 0 ] || fail "washer: status $rc $err"
for part in "D凹 = 39.83" "D凸 = 39.73" "校核1 = 不满足" "d凸 = 10.1" "d凹 = 10.2" "校核2 = 满足" \
  "表2-8，t = 1.0 mm 一行，08、10、35、09Mn、Q235 列" "0.100～0.140"; do
  grep -qF -- "$part" <<<"$out" || fail "washer lacks $part: $out"
done

# A batch of new columns on a file: the table by group, one-sided parts, a guard.
cat >"$work/parts.csv" <<'CSV'
part,D,ΔD,d,Δd,t,group,Zmin
washer,40,0.34,10,0.2,1.0,Q235,
copper washer,40,0.34,10,0.2,1,copper,
blank,40,0.34,,,2.0,16Mn,
hole,,,10,0.2,1.1,Q235,
swapped,10,0.2,40,0.3,1,Q235,
no clearance,40,0.34,10,0.2,1,Q235,0
CSV
run batch die-clearance "$work/parts.csv"
[ "$rc" = 1 ] || fail "parts batch: status $rc $err"
expected='part,D,ΔD,d,Δd,t,材料组,Zmin,D凹,D凸,校核1,d凸,d凹,校核2
washer,40,0.34,10,0.2,1.0,Q235,,39.83,39.73,满足,10.1,10.2,满足
copper washer,40,0.34,10,0.2,1,copper,,39.83,39.78,不满足,10.1,10.15,不满足'
[ "$(head -n 3 <<<"$out" | cut -d, -f1-14)" = "$expected" ] || fail "parts batch head: $out"
grep -qF 'blank,40,0.34,,,2.0,16Mn,,39.83,39.57,满足,,,,' <<<"$out" || fail "blank only: $out"
grep -qF 'hole,,,10,0.2,1.1,Q235,,,,,10.1,10.226,满足,提示：t = 1.1 mm 在表2-8的 1.0 mm 与 1.2 mm 两行之间' \
  <<<"$out" || fail "hole only, between rows: $out"
grep -qF 'swapped,10,0.2,40,0.3,1,Q235,,,,,,,,落料件尺寸 D = 10 不大于冲孔尺寸 d = 40' <<<"$out" ||
  fail "swapped sizes: $out"
grep -qF 'no clearance,40,0.34,10,0.2,1,Q235,0,,,,,,,最小间隙 Zmin = 0' <<<"$out" || fail "Zmin 0: $out"

# A file of the old columns: x, δ凸 and δ凹 set both sides, said on standard error.
printf 'D,tol_D,d,tol_d,x,Zmin,Zmax,delta_punch,δ凹\n40,0.34,10,0.2,0.75,0.100,0.140,0.02,0.02\n' \
  >"$work/old.csv"
run batch die-clearance "$work/old.csv"
[ "$rc" = 0 ] || fail "old batch: status $rc $err"
[ "$(tail -n 1 <<<"$out")" = '40,0.34,10,0.2,0.75,0.100,0.140,0.02,0.02,39.745,39.645,满足,10.15,10.25,满足,' ] ||
  fail "old batch row: $out"
head -n 1 <<<"$out" | grep -qF 'x,Zmin,Zmax,δ凸,δ凹,D凹' || fail "old batch header: $out"
for part in "x 是旧的写法，已分为落料的 x1 和冲孔的 x2" "δ凸（delta_punch）是旧的写法，已分为 δ凸1 和 δ凸2" \
  "δ凹（delta_die）是旧的写法，已分为 δ凹1 和 δ凹2"; do
  grep -qF -- "$part" <<<"$err" || fail "old batch notice $part: $err"
done
# The old column beside one of the new ones it sets: the new one wins for its side.
printf 'D,tol_D,d,tol_d,Zmin,Zmax,x,x2\n40,0.34,10,0.2,0.100,0.140,0.5,1\n' >"$work/both.csv"
run batch die-clearance "$work/both.csv"
[ "$rc" = 0 ] || fail "old and new column together: status $rc $err"
printf 'D,tol_D,d,tol_d,Zmin,Zmax,x1,x2\n40,0.34,10,0.2,0.100,0.140,0.5,1\n' >"$work/new.csv"
both=$(tail -n 1 <<<"$out")
run batch die-clearance "$work/new.csv"
# The same cells in both files: the same rows, results included.
[ "$both" = "$(tail -n 1 <<<"$out")" ] || fail "x2 given on its own did not win over x: $both / $out"

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "die-clearance command line: all passed"
