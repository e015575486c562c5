#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The desktop entry, the manual page and the AppStream metainfo as the build fills
# them from the catalogue:
# they name every family of calculators (the same phrases the tool writes for any
# template), no placeholder is left, and each stays valid for its reader.
#
#   packaging_texts_test.sh TOOL DESKTOP_ENTRY MAN_PAGE METAINFO
set -uo pipefail
tool=$1 desktop=$2 page=$3 metainfo=$4
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '@FAMILIES@\n@Families@\n@FAMILIES_ZH@\n' >"$work/template"
"$tool" "$work/template" "$work/families" || fail "the tool refuses a template of placeholders"
mapfile -t families <"$work/families"
[ "${#families[@]}" = 3 ] && [ -n "${families[0]}" ] || fail "the tool wrote no families: ${families[*]}"
printf 'nothing to fill\n' >"$work/plain"
"$tool" "$work/plain" "$work/out" 2>/dev/null && fail "a template naming no family is accepted"

grep -qxF "Comment=${families[1]}" "$desktop" || fail "the desktop entry's Comment is not: ${families[1]}"
grep -qxF "Comment[zh_CN]=计算${families[2]}" "$desktop" ||
  fail "the desktop entry's Chinese Comment does not name: ${families[2]}"
grep -qF "${families[0]}." "$page" || fail "the manual page does not name: ${families[0]}"
# The metainfo lists every family, in English and in Chinese, as the tool words
# them (two list items a family).
printf '@FAMILY_ITEMS@\n' >"$work/items-template"
"$tool" "$work/items-template" "$work/items" || fail "the tool refuses the list items' placeholder"
[ "$(grep -c '<li' "$work/items")" -ge 2 ] || fail "the tool wrote no list items"
while IFS= read -r item; do
  grep -qxF -- "$item" "$metainfo" || fail "the metainfo does not list: $item"
done <"$work/items"
for file in "$desktop" "$page" "$metainfo"; do
  ! grep -q '@[A-Za-z_]*@' "$file" || fail "$file keeps a placeholder: $(grep '@[A-Za-z_]*@' "$file")"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli rejects $metainfo"
fi
warnings=$(groff -K utf8 -Tutf8 -man -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns about $page: $warnings"
echo "$failures failed"
[ "$failures" = 0 ]
