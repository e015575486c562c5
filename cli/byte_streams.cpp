// SPDX-License-Identifier: MIT
#include "byte_streams.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace tavrisk::cli {

FileSource::FileSource(int fd, std::string name, std::function<void()> beforeWaiting)
    : fd_(fd), name_(std::move(name)), beforeWaiting_(std::move(beforeWaiting))
{
    struct stat status {};
    if (fstat(fd_, &status) == 0 && S_ISREG(status.st_mode)) {
        const off_t start = lseek(fd_, 0, SEEK_CUR);
        if (start >= 0)
            start_ = start;
    }
}

std::size_t FileSource::ReadAgain(std::uint64_t offset, char* buffer, std::size_t capacity)
{
    for (;;) {
        const ssize_t count = pread(fd_, buffer, capacity,
                                    static_cast<off_t>(start_ + static_cast<long long>(offset)));
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "cannot read " + name_);
    }
}

std::size_t FileSource::Read(char* buffer, std::size_t capacity)
{
    if (beforeWaiting_) {
        pollfd ready{fd_, POLLIN, 0};
        if (poll(&ready, 1, 0) == 0)  // nothing to read yet: we are about to wait
            beforeWaiting_();
    }
    for (;;) {
        const ssize_t count = read(fd_, buffer, capacity);
        if (count >= 0)
            return static_cast<std::size_t>(count);
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "cannot read " + name_);
    }
}

void FileSink::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = write(fd_, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category(), "cannot write " + name_);
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

std::size_t ByteSource::ReadAgain(std::uint64_t, char*, std::size_t)
{
    throw std::system_error(ESPIPE, std::generic_category(), "cannot read the input again");
}

std::size_t StringSource::Read(char* buffer, std::size_t capacity)
{
    const std::size_t count = std::min({capacity, largestPiece_, text_.size() - offset_});
    std::memcpy(buffer, text_.data() + offset_, count);
    offset_ += count;
    return count;
}

std::size_t StringSource::ReadAgain(std::uint64_t offset, char* buffer, std::size_t capacity)
{
    if (!readAgain_ || offset > offset_)
        return ByteSource::ReadAgain(offset, buffer, capacity);
    const std::size_t count = std::min({capacity, largestPiece_, text_.size() - offset});
    std::memcpy(buffer, text_.data() + offset, count);
    return count;
}

BufferedOutput::BufferedOutput(ByteSink& sink, std::size_t capacity)
    : sink_(sink), capacity_(capacity)
{
    buffer_.reserve(capacity + 4096);
}

BufferedOutput::~BufferedOutput()
{
    try {
        Flush();
    } catch (const std::system_error&) {
        // Reported by the explicit Flush of a normal run; a destructor must not throw.
    }
}

void BufferedOutput::Flush()
{
    if (buffer_.empty())
        return;
    // Emptied whether or not the write succeeds: failed bytes are not tried again.
    struct EmptyAfterwards {
        std::string& buffer;
        ~EmptyAfterwards() { buffer.clear(); }
    } emptyAfterwards{buffer_};
    sink_.Write(buffer_);
}

}  // namespace tavrisk::cli
