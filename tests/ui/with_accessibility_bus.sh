#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a Qt program as a screen reader's user would: on a virtual X display (xcb),
# with a session bus and the accessibility bus up, so that Qt's AT-SPI bridge is
# on and its accessibility events are sent.
# usage: with_accessibility_bus.sh <program> [arguments]
set -eu
for tool in dbus-run-session xvfb-run /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "with_accessibility_bus.sh: $tool is missing (scripts/install-deps.sh installs it)" >&2
    exit 77
  fi
done
# The program starts only once the accessibility bus answers: on a loaded machine
# the launcher can take seconds, and a program started before it has no bridge.
exec dbus-run-session -- xvfb-run -a sh -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  tries=0
  until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -lt 60 ] || { echo "the accessibility bus did not come up" >&2; exit 1; }
    sleep 0.5
  done
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
' with_accessibility_bus "$@"
