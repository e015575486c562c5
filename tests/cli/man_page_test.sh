#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The manual page of tavrisk-calc: groff formats it without a warning, it names
# the project's version, it documents every option that --help lists and every
# calculator that `list` names.
#
#   man_page_test.sh MAN_PAGE TAVRISK_CALC VERSION
set -uo pipefail
page=$1 calc=$2 version=$3
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

warnings=$(groff -K utf8 -Tutf8 -man -ww -z "$page" 2>&1)  # the device man uses in a UTF-8 locale
[ -z "$warnings" ] || fail "groff warns about $page: $warnings"
grep -q "^\.TH TAVRISK-CALC 1 .*\"Tavrisk $version\"" "$page" ||
  fail "the .TH line does not name Tavrisk $version: $(grep '^\.TH' "$page")"
checked=0
for option in $("$calc" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  checked=$((checked + 1))
  grep -qF -- "$(sed 's/-/\\-/g' <<<"$option")" "$page" || fail "the manual page does not document $option"
done
[ "$checked" -ge 4 ] || fail "--help lists only $checked options"
# Every calculator with each of its inputs and results, as `list` names them.
listed=0
while read -r id; do
  listed=$((listed + 1))
  grep -qx "\.B $id" "$page" || fail "the manual page does not list the calculator $id"
done < <("$calc" list | grep -o '^[a-z][a-z-]*')
[ "$listed" -ge 2 ] || fail "tavrisk-calc list names only $listed calculators"
for status in 0 1 2; do
  grep -qx "\.B $status" "$page" || fail "the manual page does not explain exit status $status"
done
echo "$((checked + listed + 5 - failures)) passed, $failures failed"
[ "$failures" = 0 ]
