#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs every Debian package that building, testing and running Tavrisk needs,
# and only the ones that are missing. Safe to run again and again.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config
  # Qt 6: widgets, SVG diagrams, printing (Qt Print Support comes with qt6-base-dev),
  # platform plugins for X11 and Wayland desktops
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins qt6-wayland libgl-dev
  # Qt's own texts in Chinese (the OK button, the line edits' context menu)
  qt6-translations-l10n
  # tests and benchmarks; valgrind counts the batch's instructions in make test
  libgtest-dev libbenchmark-dev valgrind
  # the formatting check of make test
  clang-format
  # sanitizers and fuzzing
  clang libclang-rt-14-dev
  # a font that shows Chinese; DejaVu for the Latin letters and digits of the
  # calculation sheet, whose text Qt's PDF writer keeps
  fonts-noto-cjk fonts-dejavu-core
  # the calculation sheet's PDF read back in the tests (pdftotext, pdffonts, pdftoppm)
  poppler-utils
  # what a screen reader is told, tested on a virtual X display with the
  # accessibility bus (tests/ui/with_accessibility_bus.sh)
  xvfb xauth at-spi2-core dbus
  # packaging checks
  dpkg-dev desktop-file-utils appstream file lintian
  # the Web edition: Emscripten (it runs on Node), the two libraries that stand in
  # for floating-point charconv in its C++ library, and Chromium for the browser tests
  emscripten libfast-float-dev libfmt-dev nodejs chromium
  # tavrisk-calc tests: JSON parsed by python3, the manual page formatted by groff
  python3 groff-base
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# npm installs the browser tests' packages. Some Node builds bring their own npm,
# and Debian's would then conflict with them: only a missing npm is installed.
if ! command -v npm >/dev/null 2>&1; then
  missing+=(npm)
fi

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
