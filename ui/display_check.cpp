// SPDX-License-Identifier: MIT
#include "display_check.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tavrisk {

const char* const kNoDisplayMessage =
    "tavrisk：需要图形界面会话（X11 或 Wayland）才能显示窗口；命令行计算器 tavrisk-calc "
    "无需图形界面。 / tavrisk needs a graphical session (X11 or Wayland) to show its windows; "
    "the command-line calculator tavrisk-calc works without one.";

namespace {

std::string Value(const EnvironmentLookup& environment, const char* name)
{
    const char* value = environment(name);
    return value ? std::string(value) : std::string();
}

bool Connects(const std::string& path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(fd);
    return connected;
}

// An X server answers at DISPLAY. A local display (":0", "unix:0.0") must accept a
// connection on its socket; a display on another host ("remote:10.0", forwarded
// over SSH) is left for Qt to try.
bool XServerReachable(const EnvironmentLookup& environment)
{
    const std::string display = Value(environment, "DISPLAY");
    if (display.empty())
        return false;
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos)
        return true;
    const std::string host = display.substr(0, colon);
    if (!host.empty() && host != "unix")
        return true;
    std::string number = display.substr(colon + 1);
    number = number.substr(0, number.find('.'));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        return true;
    const std::string socketPath = "/tmp/.X11-unix/X" + number;
    return Connects(socketPath, false) || Connects(socketPath, true);
}

// A Wayland compositor listens at $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY (an absolute
// WAYLAND_DISPLAY names the socket itself), or hands over WAYLAND_SOCKET.
bool WaylandSocketPresent(const EnvironmentLookup& environment)
{
    if (!Value(environment, "WAYLAND_SOCKET").empty())
        return true;
    std::string name = Value(environment, "WAYLAND_DISPLAY");
    if (name.empty())
        return false;
    if (name.front() != '/') {
        const std::string runtime = Value(environment, "XDG_RUNTIME_DIR");
        if (runtime.empty())
            return false;
        name = runtime + "/" + name;
    }
    struct stat status {};
    return ::stat(name.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

std::string RequestedPlatform(int argc, char** argv, const EnvironmentLookup& environment)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if ((argument == "-platform" || argument == "--platform") && i + 1 < argc)
            return argv[i + 1];
        for (std::string_view prefix : {"-platform=", "--platform="}) {
            if (argument.substr(0, prefix.size()) == prefix)
                return std::string(argument.substr(prefix.size()));
        }
    }
    return Value(environment, "QT_QPA_PLATFORM");
}

bool DisplayMissing(const std::string& platform, const EnvironmentLookup& environment)
{
    // Qt tries each plugin of a list "a;b" in turn; "name:arguments" passes
    // arguments to one.
    for (const std::string& entry : Split(platform, ';')) {
        const std::string name = entry.substr(0, entry.find(':'));
        if (name.empty()) {  // Qt's default: xcb, or Wayland in a Wayland session
            if (XServerReachable(environment) || WaylandSocketPresent(environment))
                return false;
        } else if (name == "xcb") {
            if (XServerReachable(environment))
                return false;
        } else if (name.rfind("wayland", 0) == 0) {
            if (WaylandSocketPresent(environment))
                return false;
        } else {
            return false;  // offscreen, vnc, eglfs ...: no display server needed
        }
    }
    return true;
}

}  // namespace tavrisk
