// SPDX-License-Identifier: MIT
// The shop's tables as files: read from and written to the user's data folder.
// Apart from the rest of the shop's data, which the Web page's module uses
// without a file system.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "shop_data.h"

namespace tavrisk {
namespace {

std::string Quote(std::string_view text) { return "“" + std::string(text) + "”"; }

}  // namespace

ShopTable ReadShopTable(ShopFile file, const std::string& folder)
{
    const std::string path = (std::filesystem::path(folder) / ShopFileName(file)).string();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::error_code error;
        const bool missing = !std::filesystem::exists(path, error) && !error;
        ShopTable table{file, path, {}, missing, {}};
        if (!missing)
            table.fileProblems.push_back(
                ShopProblem{path, 0, "", std::string("无法读取：") + std::strerror(errno)});
        return table;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        ShopTable table{file, path, {}, false, {}};
        table.fileProblems.push_back(ShopProblem{path, 0, "", "读取中断，此文件不会被改写"});
        return table;
    }
    return ParseShopTable(file, text.str(), path);
}

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    const std::filesystem::path target(path);
    std::string temporary =
        (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return "无法在 " + Quote(target.parent_path().string()) + " 中写临时文件：" +
               std::strerror(errno);
    fchmod(fd, 0644);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    const int writeError = written < bytes.size() ? errno : 0;
    const bool synced = writeError == 0 && fsync(fd) == 0;
    const int syncError = synced ? 0 : errno;
    close(fd);
    if (writeError != 0 || !synced || rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = writeError != 0 ? writeError : syncError != 0 ? syncError : errno;
        unlink(temporary.c_str());
        return "无法写入 " + Quote(path) + "：" + std::strerror(error) + "；原文件未改动";
    }
    return std::nullopt;
}

std::optional<std::string> WriteShopTable(const ShopTable& table, const std::string& folder)
{
    const std::string path = (std::filesystem::path(folder) / ShopFileName(table.file)).string();
    if (!table.writable)
        return Quote(path) + " 没有完整读出（见上面的提示），不改写它";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return "无法建立文件夹 " + Quote(folder) + "：" + error.message();
    return WriteFileAtomically(path, ShopTableText(table));
}

std::string DefaultShopDataFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return (std::filesystem::path(dataHome) / "tavrisk").string();
    const char* home = std::getenv("HOME");
    if (!home || home[0] == '\0')
        return {};
    return (std::filesystem::path(home) / ".local" / "share" / "tavrisk").string();
}

}  // namespace tavrisk
