#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package as a user gets it: built by `make package` in the source
# tree, exactly the command docs/packaging.md gives, its contents and metadata
# checked, installed with dpkg, the installed program started until its main
# menu is on the screen, and removed.
#
#   package_test.sh SOURCE_DIR VERSION OBSERVER_LIBRARY
#
# SOURCE_DIR holds the Makefile; `make package` there writes
# build-pkg/tavrisk_VERSION_<architecture>.deb. OBSERVER_LIBRARY is the preloaded
# library that reports the first window the program paints. The install stage
# needs root and is skipped (exit 77) without it, or when a tavrisk package is
# installed already (it is not ours to remove). Whatever happens, a package this
# script installed is removed again.
set -uo pipefail

source_dir=$(cd "$1" && pwd)
project_version=$2
observer=$3
package=tavrisk
metainfo_name=io.github.tavrisk.Tavrisk.metainfo.xml

started=$(date +%s)
work=$(mktemp -d /tmp/tavrisk-package-test.XXXXXX)
installed_by_us=0

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

dpkg_retrying() {
  # Another apt or dpkg on this machine may hold the lock for a while.
  local attempt output
  for attempt in $(seq 1 30); do
    if output=$("$@" 2>&1); then
      echo "$output"
      return 0
    fi
    if ! grep -qi "lock" <<<"$output"; then
      echo "$output" >&2
      return 1
    fi
    sleep 2
  done
  echo "$output" >&2
  return 1
}

package_status() {
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true
}

cleanup() {
  local rc=$?
  if [ "$installed_by_us" = 1 ] && [ -n "$(package_status)" ] &&
     [ "$(package_status)" != "unknown ok not-installed" ]; then
    echo "cleanup: purging the $package package this test installed" >&2
    dpkg_retrying dpkg --purge "$package" >/dev/null || true
  fi
  rm -rf "$work"
  exit $rc
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# ---------------------------------------------------------------------------
# Build the package with the documented command, where the documentation says
# it goes. A make that runs this test passes its job server down; this make is
# a separate one, as when typed.
deb=$source_dir/build-pkg/${package}_${project_version}_$(dpkg --print-architecture).deb
rm -f "$deb"  # the package checked is the one this run made
env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL -u MAKEOVERRIDES -u PKG_DIR \
  make -C "$source_dir" --no-print-directory package >"$work/make.log" 2>&1 ||
  { tail -n 40 "$work/make.log" >&2; fail "make package failed"; }
[ -f "$deb" ] || { cat "$work/make.log" >&2; fail "make package wrote no $deb"; }
echo "built $(basename "$deb") ($(stat -c %s "$deb") bytes)"

# ---------------------------------------------------------------------------
# Control fields: the name, and the dependencies computed from the binary plus
# the Chinese font that every window needs and Qt's own Chinese texts.
control=$(dpkg-deb -f "$deb")
echo "$control" | sed 's/^/  /'
[ "$(dpkg-deb -f "$deb" Package)" = "$package" ] || fail "package name is not $package"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] ||
  fail "architecture is not $(dpkg --print-architecture)"
depends=$(dpkg-deb -f "$deb" Depends)
depends_names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for dependency in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 \
                  libqt6printsupport6 fonts-noto-cjk qt6-translations-l10n; do
  grep -qxF "$dependency" <<<"$depends_names" || fail "Depends lacks $dependency: $depends"
done

# ---------------------------------------------------------------------------
# Contents: the programs, the desktop entry, icon, metainfo, manual pages, licence
# and changelog, in the standard places, and nothing else (no tests, no tools,
# no headers).
dpkg-deb -c "$deb" >"$work/listing" || fail "dpkg-deb cannot list the package"
awk '{print $NF}' "$work/listing" | grep -v '/$' | LC_ALL=C sort >"$work/files"
cat >"$work/expected" <<EOF
./usr/bin/tavrisk
./usr/bin/tavrisk-calc
./usr/lib/tavrisk/modules/libtavrisk_print.so
./usr/share/applications/tavrisk.desktop
./usr/share/doc/tavrisk/changelog.gz
./usr/share/doc/tavrisk/copyright
./usr/share/icons/hicolor/scalable/apps/tavrisk.svg
./usr/share/man/man1/tavrisk-calc.1.gz
./usr/share/man/man1/tavrisk.1.gz
./usr/share/metainfo/$metainfo_name
EOF
diff -u "$work/expected" "$work/files" || fail "the package holds other files than expected"
for program in tavrisk tavrisk-calc; do
  grep -q "^-rwxr-xr-x root/root .* \./usr/bin/$program\$" "$work/listing" ||
    fail "/usr/bin/$program is not an executable owned by root"
done
grep -q '^-rw-r--r-- root/root .* \./usr/share/man/man1/tavrisk-calc\.1\.gz$' "$work/listing" ||
  fail "the manual page is not a plain file owned by root"

dpkg-deb -x "$deb" "$work/root"
for program in tavrisk tavrisk-calc; do
  kind=$(file -b "$work/root/usr/bin/$program")
  [[ "$kind" == ELF*executable* ]] || fail "$program is not an ELF executable: $kind"
  [[ "$kind" == *", stripped"* ]] || fail "$program is not stripped: $kind"
done
zcat "$work/root/usr/share/man/man1/tavrisk-calc.1.gz" | grep -q '^\.TH TAVRISK-CALC 1 ' ||
  fail "tavrisk-calc.1.gz is not the manual page of tavrisk-calc"

# ---------------------------------------------------------------------------
# Debian's own checks: lintian finds no error (what else it says is shown), and
# the licence is MIT in Debian's copyright format.
command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps.sh installs it)"
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
lintian_status=$?
grep -v 'root privileges' "$work/lintian.log" | sed 's/^/  lintian: /'
[ "$lintian_status" = 0 ] || fail "lintian reports errors"
grep -qx 'License: MIT' "$work/root/usr/share/doc/tavrisk/copyright" ||
  fail "the copyright file does not state the MIT licence"
grep -q '<project_license>MIT</project_license>' "$work/root/usr/share/metainfo/$metainfo_name" ||
  fail "the metainfo does not state the MIT licence"

# ---------------------------------------------------------------------------
# Desktop entry and metainfo: valid, and pointing at what the package installs.
desktop=$work/root/usr/share/applications/tavrisk.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects tavrisk.desktop"
grep -qx 'Exec=tavrisk' "$desktop" || fail "the desktop entry does not start tavrisk"
grep -qx 'Icon=tavrisk' "$desktop" || fail "the desktop entry does not name the tavrisk icon"
appstreamcli validate --no-net --pedantic "$work/root/usr/share/metainfo/$metainfo_name" ||
  fail "appstreamcli rejects $metainfo_name"
grep -q '<launchable type="desktop-id">tavrisk.desktop</launchable>' \
  "$work/root/usr/share/metainfo/$metainfo_name" || fail "the metainfo does not launch tavrisk.desktop"
grep -q 'baseProfile="tiny"' "$work/root/usr/share/icons/hicolor/scalable/apps/tavrisk.svg" ||
  fail "the icon is not SVG Tiny"

# ---------------------------------------------------------------------------
# Install, run, remove: root only.
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing needs root; the package was built and checked"
  exit 77
fi
if [ "$(package_status)" = "install ok installed" ]; then
  echo "SKIP: a $package package is installed already; it is left alone"
  exit 77
fi

installed_by_us=1
export DEBIAN_FRONTEND=noninteractive
if ! dpkg_retrying dpkg -i "$deb" >"$work/dpkg.log"; then
  echo "dpkg -i left dependencies missing; asking apt for them"
  dpkg_retrying apt-get install -f -y -q --no-install-recommends >"$work/apt.log" ||
    { cat "$work/apt.log" >&2; fail "apt-get install -f could not complete the install"; }
fi
[ "$(package_status)" = "install ok installed" ] || fail "$package is not installed: $(package_status)"
installed_files=(/usr/bin/tavrisk /usr/bin/tavrisk-calc /usr/share/applications/tavrisk.desktop
                 /usr/share/icons/hicolor/scalable/apps/tavrisk.svg
                 /usr/share/man/man1/tavrisk-calc.1.gz /usr/share/man/man1/tavrisk.1.gz
                 /usr/share/metainfo/$metainfo_name)
for f in "${installed_files[@]}"; do
  [ -f "$f" ] || fail "$f is missing after install"
done
if [[ "$(ldd /usr/bin/tavrisk)" == *"not found"* ]]; then
  ldd /usr/bin/tavrisk >&2
  fail "the installed program misses shared libraries"
fi
# Desktops start it on X11 (or through XWayland): the xcb platform plugin must load.
xcb_plugin=$(dpkg -L libqt6gui6 | grep '/platforms/libqxcb\.so$')
[ -n "$xcb_plugin" ] || fail "no xcb platform plugin installed"
if [[ "$(ldd "$xcb_plugin")" == *"not found"* ]]; then
  ldd "$xcb_plugin" >&2
  fail "the xcb platform plugin misses shared libraries"
fi

# --help and --version answer in a terminal without a display, and the manual
# page is there for man.
for option in --help --version; do
  env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 /usr/bin/tavrisk "$option" >"$work/option.out" 2>&1 ||
    { cat "$work/option.out" >&2; fail "tavrisk $option failed without a display"; }
done
grep -q '^Tavrisk [0-9]' "$work/option.out" || fail "tavrisk --version printed: $(cat "$work/option.out")"
env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 /usr/bin/tavrisk --help | grep -q -- '--version' ||
  fail "tavrisk --help does not list --version"
man -w tavrisk >/dev/null 2>&1 || fail "man does not find the tavrisk manual page"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings tavrisk 2>"$work/man.err" | grep -q 'press-work' ||
  fail "the tavrisk manual page does not render"
[ ! -s "$work/man.err" ] || { cat "$work/man.err" >&2; fail "man warns about the manual page"; }

# The installed program, untouched, on the offscreen platform. The observer
# prints the first window it paints; the program must then go on running until
# the timeout ends it (exit status 124): the main menu is up and waiting.
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
HOME=$work/home XDG_RUNTIME_DIR=$work/runtime LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen \
  TAVRISK_OBSERVE=report timeout 5 env LD_PRELOAD="$observer" /usr/bin/tavrisk \
  >"$work/run.out" 2>"$work/run.err"
rc=$?
cat "$work/run.out"
[ "$rc" = 124 ] || { cat "$work/run.err" >&2; fail "tavrisk ended by itself (exit status $rc) before the timeout"; }
# The buttons as the engine's catalogue has them (the installed tavrisk-calc writes
# it): the first group's calculators, the exit under them, then the further groups'.
buttons=$(tavrisk-calc list --json | python3 -c '
import json, sys
menu = json.load(sys.stdin)["menu"]
groups = menu["groups"]
captions = [e["caption"] for e in groups[0]["entries"]] + [menu["exit"]]
captions += [e["caption"] for g in groups[1:] for e in g["entries"]]
print("|".join(captions))') || fail "the installed tavrisk-calc list --json gave no menu"
expected_menu="window Form1 title=Tavrisk size=345x324 icon=yes buttons=$buttons"
grep -qxF "$expected_menu" "$work/run.out" ||
  { cat "$work/run.err" >&2; fail "the main menu was not painted as expected"; }
echo "the installed tavrisk painted its main menu and ran until the timeout"

# Qt's SVG library comes in with the first screen's diagram (through the image
# plugin of the libqt6svg6 the package depends on), printing support not before a
# sheet is printed; the print module is where the program looks for it.
HOME=$work/home XDG_RUNTIME_DIR=$work/runtime LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen \
  TAVRISK_OBSERVE=libraries timeout 20 env LD_PRELOAD="$observer" /usr/bin/tavrisk \
  >"$work/libraries.out" 2>"$work/run.err"
cat "$work/libraries.out"
at_menu=$(grep '^libraries Form1 ' "$work/libraries.out")
at_screen=$(grep -v '^libraries Form1 ' "$work/libraries.out")
[ -n "$at_menu" ] && ! grep -q 'libQt6Svg\|libQt6PrintSupport' <<<"$at_menu" ||
  fail "the main menu started with the SVG library or printing support loaded: $at_menu"
grep -q 'libQt6Svg\.so' <<<"$at_screen" && ! grep -q 'libQt6PrintSupport' <<<"$at_screen" ||
  fail "the first screen did not load the SVG library for its diagram alone: $at_screen"
module_libraries=$(ldd /usr/lib/tavrisk/modules/libtavrisk_print.so)
grep -q 'libQt6PrintSupport' <<<"$module_libraries" ||
  fail "the print module does not link Qt's printing support: $module_libraries"
! grep -q 'not found' <<<"$module_libraries" ||
  fail "the print module lacks a library: $module_libraries"

# The command line program, from the installed package, as found on the PATH.
version=$(dpkg-deb -f "$deb" Version)
calc_version=$(env -i PATH=/usr/bin:/bin tavrisk-calc --version) ||
  fail "the installed tavrisk-calc --version failed"
[ "$calc_version" = "tavrisk-calc $version" ] ||
  fail "tavrisk-calc --version printed '$calc_version', expected 'tavrisk-calc $version'"
[ "$(tavrisk-calc l-bend)" = $'K = 0.41\nL = 21.1074' ] ||
  fail "the installed tavrisk-calc does not compute the L bend's worked example"
if command -v man >/dev/null; then
  [ "$(man -w tavrisk-calc)" = /usr/share/man/man1/tavrisk-calc.1.gz ] ||
    fail "man does not find the manual page of tavrisk-calc"
fi
echo "the installed $calc_version computed the worked example; its manual page is installed"

# ---------------------------------------------------------------------------
dpkg_retrying dpkg -r "$package" >/dev/null || fail "dpkg -r $package failed"
status=$(package_status)
[ -z "$status" ] || [ "$status" = "unknown ok not-installed" ] ||
  fail "$package is still known to dpkg after removal: $status"
for f in "${installed_files[@]}"; do
  [ ! -e "$f" ] || fail "$f is still there after removal"
done
installed_by_us=0
echo "package test passed in $(($(date +%s) - started)) s"
