// SPDX-License-Identifier: MIT
#pragma once
// Whether this session can show windows, asked before QApplication exists: Qt
// itself only aborts ("could not connect to display", SIGABRT) when it cannot.

#include <functional>
#include <string>

namespace tavrisk {

// Looks up an environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The platform plugins Qt will try: the "-platform" argument, else QT_QPA_PLATFORM,
// else empty (Qt's default, xcb or Wayland on a desktop).
std::string RequestedPlatform(int argc, char** argv, const EnvironmentLookup& environment);

// True when every platform requested needs a display server and none of them
// can reach one: no X server at DISPLAY, no Wayland socket.
bool DisplayMissing(const std::string& platform, const EnvironmentLookup& environment);

// The one line that says so, in Chinese and English.
extern const char* const kNoDisplayMessage;

}  // namespace tavrisk
