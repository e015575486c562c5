#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program, or explains how when there is no display to show it on.
set -euo pipefail
program="$1"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<MSG
Tavrisk is built ($program), but this session has no display to show its windows on.
Run it from a desktop session (X11 or Wayland):
    $program
or under a virtual display:
    sudo apt-get install -y xvfb && xvfb-run $program
MSG
  exit 1
fi
exec "$program"
